#include "engine/media/UserDataPath.h"

#include <SDL.h>

namespace engine {

std::string getUserDataPath(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return {};
    }
    std::string found = path;
    SDL_free(path);
    return found;
}

} // namespace engine
