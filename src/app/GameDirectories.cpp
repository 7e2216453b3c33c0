/*
 * Settles the resource folder first and the writable folder second, both on the engine's shared
 * FileUtils, from environment variables, the program's own folder and paths fixed at build time.
 */
#include "app/GameDirectories.h"

#include "app/ResourceFolder.h"
#include "engine/core/FileUtils.h"
#include "engine/media/UserDataPath.h"

#include <cstdlib>

std::string setUpGameDirectories() {
    ResourceFolderClues clues;
    if (const char* resources = std::getenv("QUILLORA_RESOURCES")) {
        clues.override = resources;
    }
    clues.programFolder = engine::getProgramFolder();
    clues.installedFromProgram = QUILLORA_RESOURCES_FROM_PROGRAM;
    clues.buildTree = QUILLORA_BUILD_DIR;
    clues.sourceResources = QUILLORA_RESOURCES_DIR;
    const std::string resources = findResourceFolder(clues);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    // An unknown resource folder gives an empty list, not a list holding one empty path.
    files.setSearchPaths(resources.empty() ? std::vector<std::string>() : std::vector{resources});
    files.setWritablePath(engine::getUserDataPath("Marrowbay", "Quillora"));
    files.setWritablePathOverrideVariable("QUILLORA_DATA_DIR");
    // Read back instead of repeating the path set above, so that $QUILLORA_DATA_DIR counts.
    return files.getWritablePath();
}
