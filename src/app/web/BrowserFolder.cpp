/*
 * Passes the folder calls on to JavaScript functions, which do the mounting and the writing.
 */
#include "app/web/BrowserFolder.h"

// BrowserFolder.js
extern "C" {
void quilloraMountFolder(const char* path);
void quilloraWriteFolder();
int quilloraIsFolderSettled();
}

namespace BrowserFolder {

void open(const std::string& path) {
    // "/save/" is mounted as "/save"; a lone "/" is left as it is.
    std::string mountPoint = path;
    while (mountPoint.size() > 1 && mountPoint.back() == '/') {
        mountPoint.pop_back();
    }
    quilloraMountFolder(mountPoint.c_str());
}

void keepChanges() {
    quilloraWriteFolder();
}

bool isSettled() {
    return quilloraIsFolderSettled() != 0;
}

} // namespace BrowserFolder
