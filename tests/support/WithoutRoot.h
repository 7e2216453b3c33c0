#pragma once

#include <cstdlib>
#include <grp.h>
#include <unistd.h>

// Tests may run as root, whom file permissions never stop. A death test's statement runs in a
// child process; calling this first gives that child the powers of an ordinary player (the
// user "nobody"), so that a file without read permission really cannot be read.
inline void dropRootInThisProcess() {
    constexpr uid_t nobody = 65534;
    if (::geteuid() != 0) {
        return;
    }
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
        std::_Exit(98);
    }
}
