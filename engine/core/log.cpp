/*
 * Sends a line to stderr, then to the open file, then to an in-memory list, each step switched by
 * its own global. Before a file write, the byte count in gBytes decides whether the file is first
 * renamed and reopened, so the count must follow what is written.
 */
#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
FILE* gFile = nullptr;
std::string gPath;
long gMaxBytes = 0;
long gBytes = 0;
bool gEcho = true;
bool gCapture = false;
std::vector<std::string> gCaptured;
}  // namespace

namespace Logger {
void OpenFile(const std::string& path, long maxBytes) {
    CloseFile();
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info {};
    // Testing the open descriptor rather than the path means the type checked is that of the very
    // file written to; a device, for example, is turned down.
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fprintf(stderr, "Cannot open log file %s: %s\n", path.c_str(),
                     fd < 0 ? std::strerror(errno) : "not a plain file");
        if (fd >= 0) close(fd);
        return;
    }
    gFile = fdopen(fd, "a");
    if (!gFile) {
        close(fd);
        return;
    }
    gPath = path;
    gMaxBytes = maxBytes;
    // Appending continues an existing file, so its present size counts towards the limit from the
    // start.
    gBytes = static_cast<long>(info.st_size);
}
void CloseFile() {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
}
void SetEcho(bool echo) {
    gEcho = echo;
}
void StartCapture() {
    gCapture = true;
    gCaptured.clear();
}
void StopCapture() {
    gCapture = false;
    gCaptured.clear();
}
const std::vector<std::string>& Captured() {
    return gCaptured;
}
bool CapturedContains(std::string_view text) {
    for (const auto& line : gCaptured)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace Logger

namespace {
// Keeps one old file: the current one moves over it, then a fresh one starts.
void RotateIfFull(size_t adding) {
    // With a limit of 100 and 95 bytes used, a 4-character line plus its newline just fits, while
    // a 5-character line rotates first.
    if (!gFile || gBytes + static_cast<long>(adding) <= gMaxBytes) return;
    const std::string path = gPath;
    const long maxBytes = gMaxBytes;
    Logger::CloseFile();
    std::rename(path.c_str(), (path + ".old").c_str());
    Logger::OpenFile(path, maxBytes);
}
}  // namespace

void Log(std::string_view line) {
    if (gEcho) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    RotateIfFull(line.size() + 1);
    if (gFile) {
        gBytes += static_cast<long>(line.size()) + 1;
        std::fprintf(gFile, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(gFile);
    }
    if (gCapture) gCaptured.emplace_back(line);
}
