#include "app/GameDirectories.h"

#include "engine/core/FileUtils.h"
#include "engine/media/UserDataPath.h"

#include <cstdlib>

std::string setUpGameDirectories() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const char* resources = std::getenv("QUILLORA_RESOURCES");
    files.setSearchPaths(
        {resources != nullptr && *resources != '\0' ? resources : QUILLORA_RESOURCES_DIR});
    files.setWritablePath(engine::getUserDataPath("Marrowbay", "Quillora"));
    files.setWritablePathOverrideVariable("QUILLORA_DATA_DIR");
    return files.getWritablePath();
}
