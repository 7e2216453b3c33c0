/*
 * Takes an exclusive flock without waiting and keeps the descriptor open for as long as the lock
 * has to last.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::DataFolderLock(const std::string& folder) {
    descriptor =
        ::open((folder + fileName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // errno is read before close, which may change it. Other failures do not count as another
        // game.
        heldElsewhere = errno == EWOULDBLOCK;
        ::close(descriptor);
        descriptor = -1;
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}
