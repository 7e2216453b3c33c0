#include "common/ResourceFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

DirectoryResourceFiles::DirectoryResourceFiles(std::string root) : root(std::move(root)) {}

std::vector<unsigned char> DirectoryResourceFiles::readWhole(const std::string& name) const {
    std::ifstream in(root + "/" + name, std::ios::binary);
    if (!in) {
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {
const ResourceFiles* installedFiles = nullptr;

const ResourceFiles& defaultFiles() {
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
