/*
 * Reads named files below a root directory and keeps the one lookup that the game reads through.
 * resourceFiles() decides anew on each call, so an installed lookup takes effect at once, but a
 * reference taken earlier still points at the old one.
 */
#include "common/ResourceFiles.h"

#include "files/RegularFile.h"

#include <cstdlib>
#include <utility>

DirectoryResourceFiles::DirectoryResourceFiles(std::string root) : root(std::move(root)) {}

std::vector<unsigned char> DirectoryResourceFiles::readWhole(const std::string& name,
                                                             std::size_t largestSize) const {
    return readRegularFile(root + "/" + name, largestSize).bytes;
}

namespace {
const ResourceFiles* installedFiles = nullptr;

const ResourceFiles& defaultFiles() {
    // Built on first use and then kept, so a later change of the environment variable has no
    // effect.
    static const DirectoryResourceFiles files([] {
        const char* fromEnvironment = std::getenv("QUILLORA_RESOURCES");
        return std::string(fromEnvironment != nullptr ? fromEnvironment : QUILLORA_RESOURCES_DIR);
    }());
    return files;
}
} // namespace

void setResourceFiles(const ResourceFiles* files) {
    installedFiles = files;
}

const ResourceFiles& resourceFiles() {
    return installedFiles != nullptr ? *installedFiles : defaultFiles();
}
