/*
 * Opens and reads plain files by descriptor, and turns a failure into a FileProblem plus a text
 * that starts with the path to show. The descriptor from OpenFolderBelow can serve as the dirFd of
 * the At functions, so their lookups start from the folder already open and not from a path walked
 * again. Type and size are checked with fstat on the opened descriptor, so the answer concerns the
 * very file that is then used. Both read functions end in ReadCapped, which enforces the size cap.
 * FileDescriptor owns its number and closes it, so early returns need no cleanup.
 */
#include "engine/core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// A first reading of errno that callers refine: OpenFolderBelow looks again to tell a link from a
// file, and OpenForWriteAt adds ENXIO and EISDIR.
FileProblem ProblemOf(int error) {
    switch (error) {
        case ENOENT:
            return FileProblem::Missing;
        case ELOOP:
        case EMLINK:  // what some systems answer O_NOFOLLOW with
            return FileProblem::Link;
        case ENOTDIR:
            return FileProblem::NotRegular;
        default:
            return FileProblem::Failed;
    }
}

// Only Missing and Failed use the system's text; for a refused link, ELOOP would read as too many
// levels of links.
std::string Why(FileProblem problem, int error) {
    if (problem == FileProblem::Failed || problem == FileProblem::Missing) return std::strerror(error);
    return DescribeProblem(problem);
}

// Reads everything up to one byte past the cap, so that a file grown after fstat is still caught.
ReadResult ReadCapped(int fd, const std::string& shownPath, std::size_t maxBytes, std::string& out) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return {FileProblem::Failed, shownPath + ": " + std::strerror(errno)};
    if (!S_ISREG(info.st_mode))
        return {FileProblem::NotRegular, shownPath + ": " + DescribeProblem(FileProblem::NotRegular)};
    const auto tooLarge = [&] {
        return ReadResult{FileProblem::TooLarge, shownPath + ": larger than the " + std::to_string(maxBytes) +
                                                     " bytes a file of its kind may hold"};
    };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();
    // Refusals above leave out as it was; failures from here on leave it empty.
    out.clear();
    // The spare byte lets the read that finds the end run without growing: a 10-byte file gets 11,
    // reads 10, then reads 0.
    out.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) {
            if (done > maxBytes) return out.clear(), tooLarge();
            // Doubles up to one byte past the cap. With a cap of 100 and a file that was 10 bytes
            // at fstat, the sizes run 11, 22, 44, 88, 101; filling all 101 proves the file too
            // large.
            out.resize(std::min(out.size() * 2, maxBytes + 1));
        }
        const ssize_t n = read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return out.clear(), ReadResult{FileProblem::Failed, shownPath + ": " + std::strerror(errno)};
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) return out.clear(), tooLarge();
    out.resize(done);
    return {};
}
}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test, self-assignment would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
}

// Hands ownership to the caller, who must close the number; -1 keeps the destructor from closing
// it too.
int FileDescriptor::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

// Cuts at the last ": " because a path may contain one itself: "a: b.txt: is too large" gives "is
// too large".
std::string ReadResult::Reason() const {
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

std::string DescribeProblem(FileProblem problem) {
    switch (problem) {
        case FileProblem::None:
            return "a plain file";
        case FileProblem::Missing:
            return "does not exist";
        case FileProblem::Link:
            return "is a symbolic link, which is not followed";
        case FileProblem::NotRegular:
            return "is not a plain file";
        case FileProblem::TooLarge:
            return "is too large";
        case FileProblem::Failed:
            return "cannot be opened";
    }
    return "cannot be opened";
}

// Unlike the At functions, this follows a link at path and judges the file it leads to.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and is then refused by its type.
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.IsOpen()) {
        const int error = errno;
        const FileProblem problem = error == ENOENT ? FileProblem::Missing : FileProblem::Failed;
        return {problem, path + ": " + std::strerror(error)};
    }
    return ReadCapped(fd.Get(), path, maxBytes, out);
}

// Opens one name at a time, each relative to the folder before it, so O_NOFOLLOW covers every step
// below base; base itself may be a link. Empty names and "." are skipped, so "a//./b" opens a,
// then b, and an empty relative gives base.
OpenResult OpenFolderBelow(const std::string& base, std::string_view relative, bool create) {
    OpenResult result;
    result.fd = FileDescriptor(open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!result.fd.IsOpen()) {
        const int error = errno;
        result.problem = ProblemOf(error);
        result.error = base + ": " + std::strerror(error);
        return result;
    }
    std::string shown = base;
    std::size_t at = 0;
    while (at < relative.size()) {
        std::size_t slash = relative.find('/', at);
        if (slash == std::string_view::npos) slash = relative.size();
        const std::string name(relative.substr(at, slash - at));
        at = slash + 1;
        if (name.empty() || name == ".") continue;
        shown += "/" + name;
        // O_NOFOLLOW would let ".." through, since it is a real folder and not a link.
        if (name == "..") {
            result.fd = FileDescriptor();
            result.problem = FileProblem::Link;
            result.error = shown + ": leads out of its folder";
            return result;
        }
        // A failed mkdirat is ignored, as the folder often exists already; the openat below
        // decides. Only a folder just made has its mode changed.
        if (create && mkdirat(result.fd.Get(), name.c_str(), 0700) == 0)
            fchmodat(result.fd.Get(), name.c_str(), 0700, 0);  // in case the umask took owner bits away
        FileDescriptor next(
            openat(result.fd.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.IsOpen()) {
            const int error = errno;
            // O_DIRECTORY answers a link with ENOTDIR, as it does a file: a look at the name tells them
            // apart.
            struct stat info {};
            // Needs the parent descriptor, so it must run before result.fd is reset; errno was
            // saved first because this call may change it.
            const bool link = fstatat(result.fd.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISLNK(info.st_mode);
            result.fd = FileDescriptor();
            result.problem = link ? FileProblem::Link : ProblemOf(error);
            result.error = shown + ": " + Why(result.problem, error);
            // The general text, "is not a plain file", would be wrong here, where a plain file is
            // a likely cause.
            if (result.problem == FileProblem::NotRegular) result.error = shown + ": is not a folder";
            return result;
        }
        // The assignment closes the parent, so a deep path does not pile up descriptors.
        result.fd = std::move(next);
    }
    return result;
}

// O_NOFOLLOW guards only the last part of a path, so name should be a single entry of dirFd.
OpenResult OpenRegularAt(int dirFd, const std::string& name, const std::string& shownPath) {
    OpenResult result;
    result.fd = FileDescriptor(openat(dirFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!result.fd.IsOpen()) {
        const int error = errno;
        result.problem = ProblemOf(error);
        result.error = shownPath + ": " + Why(result.problem, error);
        return result;
    }
    struct stat info {};
    if (fstat(result.fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.fd = FileDescriptor();
        result.problem = FileProblem::NotRegular;
        result.error = shownPath + ": " + DescribeProblem(result.problem);
    }
    return result;
}

ReadResult ReadRegularFileAt(int dirFd, const std::string& name, const std::string& shownPath,
                             std::size_t maxBytes, std::string& out) {
    OpenResult opened = OpenRegularAt(dirFd, name, shownPath);
    if (!opened.Ok()) return {opened.problem, opened.error};
    return ReadCapped(opened.fd.Get(), shownPath, maxBytes, out);
}

// The caller's flags, such as O_EXCL or O_APPEND, are added to the fixed ones. Mode 0600 matters
// only when the file is created.
OpenResult OpenForWriteAt(int dirFd, const std::string& name, const std::string& shownPath, int flags) {
    OpenResult result;
    result.fd = FileDescriptor(
        openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | flags, 0600));
    if (!result.fd.IsOpen()) {
        const int error = errno;
        result.problem = error == EEXIST ? FileProblem::Failed : ProblemOf(error);
        // A FIFO without a reader answers ENXIO to a non-blocking open for writing.
        if (error == ENXIO || error == EISDIR) result.problem = FileProblem::NotRegular;
        result.error = shownPath + ": " + Why(result.problem, error);
        return result;
    }
    struct stat info {};
    // Still needed after the ENXIO case: a FIFO that has a reader opens without error.
    if (fstat(result.fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.fd = FileDescriptor();
        result.problem = FileProblem::NotRegular;
        result.error = shownPath + ": " + DescribeProblem(result.problem);
        return result;
    }
    // Writes to a plain file never block; the flag only served the open.
    fcntl(result.fd.Get(), F_SETFL, fcntl(result.fd.Get(), F_GETFL) & ~O_NONBLOCK);
    return result;
}

// Uses lstat to see a link itself and opens nothing, so the answer holds only for that moment.
FileProblem InspectPath(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? FileProblem::Missing : FileProblem::Failed;
    if (S_ISLNK(info.st_mode)) return FileProblem::Link;
    if (!S_ISREG(info.st_mode)) return FileProblem::NotRegular;
    return FileProblem::None;
}
