#include "engine/media/UserDataPath.h"

#include <SDL.h>

namespace engine {

namespace {

// The path SDL made, released; empty for none.
std::string takePath(char* path) {
    if (path == nullptr) {
        return {};
    }
    std::string found = path;
    SDL_free(path);
    return found;
}

} // namespace

std::string getUserDataPath(const std::string& organisation, const std::string& application) {
    return takePath(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
}

std::string getProgramFolder() {
    return takePath(SDL_GetBasePath());
}

} // namespace engine
