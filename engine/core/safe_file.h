#pragma once
// Opening files that someone else may have planted: never blocking on a FIFO or a device, never reading
// more than a cap, and, below a folder of ours, never following a symbolic link.
//
// A folder the user names (the data folder, --settings, a key file) is the user's choice and may be a
// link. What the game makes inside the data folder is opened relative to that folder's descriptor, one
// name at a time, with O_NOFOLLOW: a link planted there is refused, never followed.
#include <cstddef>
#include <string>
#include <string_view>

/// Owns one descriptor; closes it when it goes.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    /// Hands the descriptor over; this object no longer closes it.
    int Release();

  private:
    int fd_ = -1;
};

enum class FileProblem {
    None,
    Missing,     ///< no such file
    Link,        ///< a symbolic link where a file or folder of ours belongs
    NotRegular,  ///< a FIFO, a device, a socket or a folder where a plain file belongs
    TooLarge,    ///< over the cap for its kind
    Failed,      ///< any other system error
};

struct ReadResult {
    FileProblem problem = FileProblem::None;
    std::string error;  ///< "PATH: why", for a log line; empty when read
    bool Ok() const { return problem == FileProblem::None; }
    /// The "why" of the error alone.
    std::string Reason() const;
};

struct OpenResult {
    FileDescriptor fd;
    FileProblem problem = FileProblem::None;
    std::string error;  ///< "PATH: why"; empty when open
    bool Ok() const { return fd.IsOpen(); }
};

/// Reads a plain file the user named (links followed) into `out`, refusing anything that is not a
/// regular file and anything over `maxBytes`. Never blocks on a FIFO.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out);

/// Opens `base` (followed if it is a link: it is the user's choice), then each folder of `relative` below
/// it without following links, creating the missing ones with mode 0700 when `create`.
OpenResult OpenFolderBelow(const std::string& base, std::string_view relative, bool create);

/// Opens `name` in the folder `dirFd` for reading: no link, no FIFO, a regular file only.
OpenResult OpenRegularAt(int dirFd, const std::string& name, const std::string& shownPath);

/// Reads `name` in the folder `dirFd` into `out` as OpenRegularAt does, refusing it over `maxBytes`.
ReadResult ReadRegularFileAt(int dirFd, const std::string& name, const std::string& shownPath,
                             std::size_t maxBytes, std::string& out);

/// Opens (creating when missing, mode 0600) `name` in the folder `dirFd` for writing with `flags`
/// (O_APPEND, O_TRUNC, O_EXCL...): refuses a link or anything that is not a regular file.
OpenResult OpenForWriteAt(int dirFd, const std::string& name, const std::string& shownPath, int flags);

/// What lies at `path` without following a final link: Missing, Link, NotRegular (for anything but a plain
/// file) or None for a plain file. Failed when it cannot be told.
FileProblem InspectPath(const std::string& path);

/// "is a symbolic link", "is not a plain file"... for a log line.
std::string DescribeProblem(FileProblem problem);
