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
bool gConsoleEverything = false;
bool gCapture = false;
std::vector<std::string> gCaptured;
// Lines logged before the file opens (the start-up's first lines), written into it when it does.
// Bounded: a process that never opens a file (a test, a tool) keeps only the first ones.
constexpr std::size_t kMaxPendingLines = 2000;
struct PendingLine {
    std::string text;
    bool onConsole;  ///< already shown there as it was logged
};
std::vector<PendingLine> gPending;
bool gFileTried = false;

void Write(FILE* to, std::string_view line) {
    std::fprintf(to, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// Keeps one old file: the current one moves over it, then a fresh one starts. When something other than
// a plain file sits at the old name (a folder, a link), the log is emptied instead, so it never passes
// its cap, and the fresh file says why.
void RotateIfFull(size_t adding) {
    if (!gFile || gBytes + static_cast<long>(adding) <= gMaxBytes) return;
    const std::string path = gPath;
    const std::string old = path + ".old";
    const long maxBytes = gMaxBytes;
    Logger::CloseFile();
    struct stat info {};
    const bool oldIsFree = lstat(old.c_str(), &info) != 0 ? errno == ENOENT : S_ISREG(info.st_mode);
    std::string why;
    if (!oldIsFree)
        why = "is not a plain file";
    else if (std::rename(path.c_str(), old.c_str()) != 0)
        why = std::string("cannot be replaced: ") + std::strerror(errno);
    Logger::OpenFileWith(path, maxBytes, !why.empty());
    if (!why.empty() && gFile) {
        const std::string note = "Log file " + old + " " + why + "; the log was emptied at its cap of " +
                                 std::to_string(maxBytes) + " bytes instead";
        std::fprintf(gFile, "%s\n", note.c_str());
        std::fflush(gFile);
        gBytes += static_cast<long>(note.size()) + 1;
        if (gEcho) std::fprintf(stderr, "%s\n", note.c_str());
    }
}

void ToFile(std::string_view line, bool onConsole) {
    RotateIfFull(line.size() + 1);
    if (gFile) {
        gBytes += static_cast<long>(line.size()) + 1;
        Write(gFile, line);
        std::fflush(gFile);
    } else if (!gFileTried && gPending.size() < kMaxPendingLines) {
        gPending.push_back({std::string(line), onConsole});
    }
}

// A file that cannot be opened: what was held for it, and everything from now on, goes to the console.
void FileUnavailable() {
    if (gEcho)
        for (const PendingLine& line : gPending)
            if (!line.onConsole) Write(stderr, line.text);
    gPending.clear();
    gConsoleEverything = true;
}
}  // namespace

namespace Logger {
void OpenFile(const std::string& path, long maxBytes) {
    OpenFileWith(path, maxBytes, false);
}
void OpenFileWith(const std::string& path, long maxBytes, bool truncate) {
    CloseFile();
    gFileTried = true;
    // Never through a link, and never waiting on a FIFO planted in its place.
    const int flags =
        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (truncate ? O_TRUNC : 0);
    const int fd = open(path.c_str(), flags, 0600);
    const int openError = errno;
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool notPlain = fd >= 0 || openError == ENXIO || openError == ELOOP || openError == EISDIR;
        std::fprintf(stderr, "Cannot open log file %s: %s; the log goes to the terminal only this run\n",
                     path.c_str(), notPlain ? "it is not a plain file" : std::strerror(openError));
        if (fd >= 0) close(fd);
        FileUnavailable();
        return;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    gFile = fdopen(fd, "a");
    if (!gFile) {
        close(fd);
        FileUnavailable();
        return;
    }
    gPath = path;
    gMaxBytes = maxBytes;
    gBytes = static_cast<long>(info.st_size);
    std::vector<PendingLine> pending;
    pending.swap(gPending);
    for (const PendingLine& line : pending) ToFile(line.text, line.onConsole);
}
void CloseFile() {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
}
void SetEcho(bool echo) {
    gEcho = echo;
}
void SetConsoleEverything(bool everything) {
    gConsoleEverything = everything;
}
void Reset() {
    CloseFile();
    gPending.clear();
    gFileTried = false;
    gConsoleEverything = false;
    gEcho = true;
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

void Log(std::string_view line) {
    const bool onConsole = gEcho && gConsoleEverything;
    if (onConsole) Write(stderr, line);
    ToFile(line, onConsole);
    if (gCapture) gCaptured.emplace_back(line);
}

void LogWarning(std::string_view line) {
    if (gEcho) Write(stderr, line);
    ToFile(line, gEcho);
    if (gCapture) gCaptured.emplace_back(line);
}
