/*
 * Holds an exclusive flock on a file in the data folder by keeping its descriptor open in one
 * process-wide variable; closing that descriptor gives the lock up.
 */
#include "engine/store/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
int gFd = -1;
}

namespace DataDirLock {
Result Acquire(const std::string& dataDir, std::string& error) {
    // A second open of the file would conflict with this process's own flock and report InUse, so
    // the old descriptor goes first.
    Release();
    const std::string path = dataDir + "/" + kFileName;
    // O_NONBLOCK keeps a FIFO at this path from stalling the open before the file type is checked;
    // O_CLOEXEC stops an exec'd program from keeping the lock.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        error = "cannot use " + path + ": it is not a plain file";
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may overwrite errno.
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) {
            error = "another process holds " + path;
            return Result::InUse;
        }
        error = "cannot lock " + path + ": " + std::strerror(why);
        return Result::Failed;
    }
    gFd = fd;
    return Result::Held;
}

void Release() {
    if (gFd >= 0) close(gFd);
    gFd = -1;
}
}  // namespace DataDirLock
