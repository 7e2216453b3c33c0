/*
 * Creates a directory with a unique name when constructed and deletes the whole tree when
 * destroyed. Copying is disabled, since two objects with one path would both delete it.
 */
#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>

// A fresh directory under the system's temporary folder, removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // mkdtemp replaces the six trailing X characters in place, so the pattern needs a writable
        // buffer and must end in them.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? pattern + "/" : std::string();
    }
    ~TemporaryDirectory() {
        // Taking the error code keeps remove_all from throwing file system errors out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    // The path already ends in a slash, so joining is plain concatenation. The file itself is not
    // created.
    std::string file(const std::string& name) const { return path + name; }

    std::string path;
};
