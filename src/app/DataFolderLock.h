#pragma once

#include <string>

// One game at a time on a data folder: two games would write over each other's saves. The
// lock is a lock file in the folder, held while this object lives; the system lets it go when
// the game ends, however it ends, so a crash never leaves the folder locked.
class DataFolderLock {
public:
    static constexpr const char* fileName = "quillora.lock";

    // folder ends with a slash, or is empty for the working directory.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // True when another game holds the folder. A folder where no lock file can be made (one
    // that cannot be written) takes no saves either, and is not held by anyone.
    bool isHeldByAnotherGame() const { return heldElsewhere; }

private:
    int descriptor = -1;
    bool heldElsewhere = false;
};
