#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The game's read-only files (puzzle packs, catalogues) are reached by name through this
// lookup. The engine's search paths are installed at start-up; until then, and in the tools
// and tests, names are read below one resource directory.
class ResourceFiles {
public:
    virtual ~ResourceFiles() = default;

    // The whole content of the named file; empty when it is missing, unreadable, no regular
    // file or larger than largestSize, the most its format can need. Never blocks or throws.
    virtual std::vector<unsigned char> readWhole(const std::string& name,
                                                 std::size_t largestSize) const = 0;
};

// Reads names relative to one directory.
class DirectoryResourceFiles : public ResourceFiles {
public:
    explicit DirectoryResourceFiles(std::string root);

    std::vector<unsigned char> readWhole(const std::string& name,
                                         std::size_t largestSize) const override;

private:
    std::string root;
};

// Installs the lookup that resourceFiles() returns (not owned); null restores the default.
void setResourceFiles(const ResourceFiles* files);

// The installed lookup; by default a DirectoryResourceFiles over $QUILLORA_RESOURCES, or over
// the source tree's resources/ folder when that variable is not set.
const ResourceFiles& resourceFiles();
