/*
 * Chooses the resource folder from the clues by trying them in a fixed order and returning at the
 * first that fits.
 */
#include "app/ResourceFolder.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The path without "." or ".." steps, symbolic links or a trailing slash.
fs::path resolved(const fs::path& path) {
    // weakly_canonical accepts a path whose last parts do not exist; if it fails, the path is only
    // tidied as text.
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    if (error) {
        result = path.lexically_normal();
    }
    return result.has_filename() ? result : result.parent_path();
}

// The error_code form answers false where the other would throw.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Compares whole path steps: from "/b", "/b/bin" is "bin" and inside, but "/b2/bin" is "../b2/bin"
// and outside. The folder itself gives "." and counts as inside.
bool isInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = resolved(path).lexically_relative(resolved(folder));
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

std::string findResourceFolder(const ResourceFolderClues& clues) {
    if (!clues.override.empty()) {
        return clues.override;
    }
    if (clues.programFolder.empty()) {
        return {};
    }
    const fs::path installed = resolved(fs::path(clues.programFolder) / clues.installedFromProgram);
    if (isFolder(installed)) {
        return installed.string();
    }
    if (!clues.buildTree.empty() && isInside(clues.programFolder, clues.buildTree)) {
        return clues.sourceResources;
    }
    return installed.string();
}
