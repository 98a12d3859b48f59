/*
 * Puts whole files on disk through POSIX descriptors, reads and classifies key files, and finds
 * unused names for files that are moved aside. The functions that create, replace or copy a file
 * return error text, with an empty string for success. They share one order: write the bytes,
 * fsync the file, then sync the parent folder so that the name survives a crash too. No state is
 * kept between calls except errno, so its text has to be taken before a later call can overwrite
 * it.
 */
#include "engine/store/store_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/log.h"

namespace {
std::string Errno() {
    return std::strerror(errno);
}

// Writes all of `bytes`, retrying short writes and interruptions.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 counts as failure as well, since retrying a write that makes no progress
        // could loop forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads up to `limit` bytes; false on a read error.
bool ReadUpTo(int fd, size_t limit, std::vector<uint8_t>& out) {
    // The buffer is sized for the full limit first and cut to the bytes received at the end, so
    // its size means something only after a true return. An empty buffer then means end of file,
    // which ends the loop in CopyFilePrivately.
    out.resize(limit);
    size_t done = 0;
    while (done < limit) {
        ssize_t n = read(fd, out.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    out.resize(done);
    return true;
}
}  // namespace

// Works on the text alone: "prefs.db" gives ".", "/prefs.db" gives "/", and "/data/prefs.db" gives
// "/data".
std::string ParentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling link still counts as an existing name.
    return lstat(path.c_str(), &info) == 0;
}

// Best effort: a failure here is not reported, and callers still return success.
void SyncParentFolder(const std::string& path) {
    const int fd = open(ParentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

KeyFileRead ReadKeyFile(const std::string& path, bool mayNarrow) {
    KeyFileRead result;
    // Never waiting on a FIFO; the key beside the store (mayNarrow) is never reached through a link.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (mayNarrow ? O_NOFOLLOW : 0));
    if (fd < 0) {
        // Only ENOENT counts as missing, because SettleKey may answer a missing key by making a
        // new one. A link refused by O_NOFOLLOW is therefore unreadable, not missing.
        result.state = errno == ENOENT ? KeyFileState::Missing : KeyFileState::Unreadable;
        result.detail = Errno();
        return result;
    }
    struct stat info {};
    struct stat link {};
    // The mask 077 picks out group and other permissions: 0644 leaves 044 and enters this branch,
    // 0600 leaves 0 and skips it.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) {
        // Never through a link: the mode of a file the store did not make is not its to change.
        const bool plainFile = lstat(path.c_str(), &link) == 0 && S_ISREG(link.st_mode) &&
                               link.st_ino == info.st_ino && info.st_uid == geteuid();
        // fchmod acts on the open descriptor, so the file narrowed is the one being read even if
        // the path is replaced meanwhile.
        if (mayNarrow && plainFile && fchmod(fd, 0600) == 0)
            LogWarning("Preference store: key file {} was readable by others; narrowed it to the owner",
                       path);
        else
            LogWarning("Preference store: key file {} is readable by others; make it private (chmod 600)",
                       path);
    }

    std::vector<uint8_t> bytes;
    // Reading one byte past the key size exposes a file that is too long without loading it all: a
    // 40-byte file stops at 33 bytes. If fstat failed, the zeroed mode is not a regular file and
    // nothing is read.
    const bool read = S_ISREG(info.st_mode) && ReadUpTo(fd, kSealKeyBytes + 1, bytes);
    // Taken before close, which may change errno.
    const std::string readError = read ? std::string() : (S_ISREG(info.st_mode) ? Errno() : "not a file");
    close(fd);
    if (!read) {
        result.state = KeyFileState::Unreadable;
        result.detail = readError;
    } else if (auto key = SealKey::FromBytes(bytes)) {
        result.state = KeyFileState::Ok;
        result.key = std::move(key);
    } else {
        result.state = KeyFileState::WrongSize;
        result.detail = bytes.size() > kSealKeyBytes ? "longer than 32 bytes"
                                                     : std::to_string(bytes.size()) + " bytes instead of 32";
    }
    std::fill(bytes.begin(), bytes.end(), uint8_t{0});
    return result;
}

std::string WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, unsigned mode) {
    std::string temp = path + ".tmp-XXXXXX";
    // The temporary file sits beside the target because rename cannot cross file systems.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return "cannot create a temporary file beside " + path + ": " + Errno();
    std::string error;
    if (fchmod(fd, static_cast<mode_t>(mode)) != 0) error = "cannot set the mode of " + temp + ": " + Errno();
    if (error.empty() && !WriteAll(fd, bytes)) error = "cannot write " + temp + ": " + Errno();
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (error.empty() && fsync(fd) != 0) error = "cannot sync " + temp + ": " + Errno();
    if (close(fd) != 0 && error.empty()) error = "cannot close " + temp + ": " + Errno();
    if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        error = "cannot rename " + temp + " to " + path + ": " + Errno();
    if (!error.empty()) {
        unlink(temp.c_str());
        return error;
    }
    SyncParentFolder(path);
    return {};
}

std::string CreateFileExclusively(const std::string& path, std::span<const uint8_t> bytes, unsigned mode) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return "cannot create " + path + ": " + Errno();
    std::string error;
    if (!WriteAll(fd, bytes)) error = "cannot write " + path + ": " + Errno();
    if (error.empty() && fsync(fd) != 0) error = "cannot sync " + path + ": " + Errno();
    if (close(fd) != 0 && error.empty()) error = "cannot close " + path + ": " + Errno();
    if (!error.empty()) {
        // O_EXCL guarantees that this call created the file, so removing it cannot delete an
        // earlier one.
        unlink(path.c_str());
        return error;
    }
    SyncParentFolder(path);
    return {};
}

std::string CopyFilePrivately(const std::string& from, const std::string& to) {
    const int in = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return "cannot open " + from + ": " + Errno();
    struct stat info {};
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(in);
        return "cannot copy " + from + ": it is not a plain file";
    }
    // The copy has mode 0600 from its creation, so there is no moment when others can open it, and
    // an existing target makes the call fail.
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        std::string error = "cannot create " + to + ": " + Errno();
        close(in);
        return error;
    }
    std::string error;
    std::vector<uint8_t> chunk;
    // Copies in 64 KiB pieces until a read comes back empty: a 70000-byte file takes reads of
    // 65536, 4464 and 0 bytes.
    for (;;) {
        if (!ReadUpTo(in, 64 * 1024, chunk)) {
            error = "cannot read " + from + ": " + Errno();
            break;
        }
        if (chunk.empty()) break;
        if (!WriteAll(out, chunk)) {
            error = "cannot write " + to + ": " + Errno();
            break;
        }
    }
    if (error.empty() && fsync(out) != 0) error = "cannot sync " + to + ": " + Errno();
    close(out);
    close(in);
    std::fill(chunk.begin(), chunk.end(), uint8_t{0});
    if (!error.empty()) {
        unlink(to.c_str());
        return error;
    }
    SyncParentFolder(to);
    return {};
}

std::string FreeDamagedSuffix(std::span<const std::string> paths) {
    return FreeAsideSuffix("damaged", paths);
}

// Finds one suffix that is free for every path, so files moved together keep matching names. With
// the word "damaged" the first try is ".damaged-" plus the UTC time to the second; if any path
// already has it, the next tries append "-2", "-3" and so on.
std::string FreeAsideSuffix(std::string_view word, std::span<const std::string> paths) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    for (int attempt = 1;; ++attempt) {
        std::string suffix = ".";
        suffix.append(word).append("-").append(stamp);
        if (attempt > 1) suffix.append("-").append(std::to_string(attempt));
        bool taken = false;
        for (const auto& path : paths) taken = taken || FileExists(path + suffix);
        if (!taken) return suffix;
    }
}
