/*
 * Wraps SQLite's default file layer and forwards calls to it, after first asking a shared counter
 * whether the call should fail. Reset must run before a connection names this layer, since it
 * finds the real layer and registers the wrapper. While tracking is on, writes and truncations
 * first save the old bytes under the file's path, a successful sync drops them, and PowerCut puts
 * back whatever is left. All state sits in one global, so it spans connections and outlives closed
 * files.
 */
#include "tests/support/fault_vfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {
// What it takes to return one file to its last synced state: the old bytes go back first, then the
// file is cut to syncedSize. Appended bytes are never saved, because the cut removes them.
struct Undo {
    sqlite3_int64 syncedSize = 0;
    std::vector<std::pair<sqlite3_int64, std::vector<uint8_t>>> replaced;  ///< in write order
};

// Failure points are absolute call numbers on the same scale as calls, and -1 means none. The undo
// map is keyed by path rather than by open file, so its entries survive Close.
struct State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    bool registered = false;
    int calls = 0;
    int failAt = -1;
    int failFrom = -1;
    bool failed = false;
    bool track = false;
    std::map<std::string, Undo> undo;
    std::set<std::string> databases;  ///< main database files opened, for their shared-memory index
} g;

// True when this call is to fail.
bool Fails() {
    // The count rises before the comparison, so FailCall(1) hits the very next call: with calls at
    // 10, failAt is 11 and this call becomes 11. The failFrom > 0 test is needed because every
    // count is above -1.
    ++g.calls;
    const bool fail = g.calls == g.failAt || (g.failFrom > 0 && g.calls >= g.failFrom);
    g.failed = g.failed || fail;
    return fail;
}

// SQLite allocates this as raw memory of szOsFile bytes and sees only base, which must stay the
// first member for the casts to work. Open constructs path in place and Close destroys it by hand.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    std::string path;
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}
const std::string& PathOf(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->path;
}

// Before a file changes: remember its synced size the first time, then what the change replaces.
void RememberBefore(sqlite3_file* f, sqlite3_int64 offset, sqlite3_int64 length) {
    // Files opened without a name have an empty path and are skipped, as PowerCut could not reopen
    // them.
    if (!g.track || PathOf(f).empty()) return;
    sqlite3_file* real = Real(f);
    sqlite3_int64 size = 0;
    // The real file is asked directly, so tracking does not shift the call numbers a test counts
    // on.
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) return;
    auto [it, fresh] = g.undo.try_emplace(PathOf(f));
    if (fresh) it->second.syncedSize = size;
    // Only bytes that already exist can be replaced. With a size of 8192, writing 4096 bytes at
    // 4096 saves 4096 old bytes, while the same write at 8192 saves none and relies on syncedSize
    // alone.
    const sqlite3_int64 end = std::min(size, offset + length);
    if (end <= offset) return;
    std::vector<uint8_t> old(static_cast<size_t>(end - offset));
    if (real->pMethods->xRead(real, old.data(), static_cast<int>(old.size()), offset) == SQLITE_OK)
        it->second.replaced.emplace_back(offset, std::move(old));
}

int Close(sqlite3_file* f) {
    File* file = reinterpret_cast<File*>(f);
    const int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    sqlite3_free(file->real);
    file->path.~basic_string();
    return rc;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    if (Fails()) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (Fails()) return SQLITE_FULL;
    // This must come before the real write, while the old bytes can still be read. A call made to
    // fail returns earlier and records nothing.
    RememberBefore(f, offset, amount);
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (Fails()) return SQLITE_IOERR_TRUNCATE;
    // The huge length means "to the end of the file"; half of INT64_MAX leaves room to add the
    // offset without overflow.
    RememberBefore(f, size, INT64_MAX / 2);
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (Fails()) return SQLITE_IOERR_FSYNC;
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    // Once synced, the current contents are what a power cut keeps. The next change starts a new
    // entry with the size at that time.
    if (rc == SQLITE_OK) g.undo.erase(PathOf(f));
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    if (Fails()) return SQLITE_IOERR_FSTAT;
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    if (Fails()) return SQLITE_IOERR_LOCK;
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    if (Fails()) return SQLITE_IOERR_CHECKRESERVEDLOCK;
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    if (Fails()) return SQLITE_IOERR_SHMMAP;
    return Real(f)->pMethods->xShmMap(Real(f), page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    // Unlocking cannot fail in a way SQLite could act on.
    if ((flags & SQLITE_SHM_LOCK) && Fails()) return SQLITE_IOERR_SHMLOCK;
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Version 2 offers the shared-memory methods that write-ahead logging uses; the two null entries
// belong to version 3, so SQLite does not call them.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose only when pMethods is set, so it stays null until the open has fully
    // succeeded and path exists.
    file->base.pMethods = nullptr;
    if (Fails()) return SQLITE_CANTOPEN;
    file->real = static_cast<sqlite3_file*>(sqlite3_malloc(g.real->szOsFile));
    if (!file->real) return SQLITE_NOMEM;
    std::memset(file->real, 0, static_cast<size_t>(g.real->szOsFile));
    const int rc = g.real->xOpen(g.real, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (file->real->pMethods) file->real->pMethods->xClose(file->real);
        sqlite3_free(file->real);
        return rc;
    }
    new (&file->path) std::string(name ? name : "");
    if ((flags & SQLITE_OPEN_MAIN_DB) && name) g.databases.insert(name);
    file->base.pMethods = &kMethods;
    return SQLITE_OK;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (Fails()) return SQLITE_IOERR_DELETE;
    // A new file made later under this name must not get the deleted file's old bytes back.
    g.undo.erase(name);
    return g.real->xDelete(g.real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    if (Fails()) return SQLITE_IOERR_ACCESS;
    return g.real->xAccess(g.real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g.real->xFullPathname(g.real, name, size, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
    return g.real->xRandomness(g.real, n, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return g.real->xSleep(g.real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return g.real->xCurrentTime(g.real, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
    return g.real->xGetLastError ? g.real->xGetLastError(g.real, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return g.real->xCurrentTimeInt64(g.real, out);
}
}  // namespace

namespace FaultVfs {
void Reset() {
    if (!g.registered) {
        g.real = sqlite3_vfs_find(nullptr);
        g.vfs.iVersion = 2;
        g.vfs.szOsFile = sizeof(File);
        g.vfs.mxPathname = g.real->mxPathname;
        g.vfs.zName = kName;
        g.vfs.xOpen = Open;
        g.vfs.xDelete = Delete;
        g.vfs.xAccess = Access;
        g.vfs.xFullPathname = FullPathname;
        g.vfs.xRandomness = Randomness;
        g.vfs.xSleep = Sleep;
        g.vfs.xCurrentTime = CurrentTime;
        g.vfs.xGetLastError = GetLastError;
        g.vfs.xCurrentTimeInt64 = CurrentTimeInt64;
        // The 0 keeps the real layer as the default, so only connections that ask for kName pass
        // through here.
        sqlite3_vfs_register(&g.vfs, 0);
        g.registered = true;
    }
    g.calls = 0;
    g.failAt = g.failFrom = -1;
    g.failed = false;
    g.track = false;
    g.undo.clear();
}
int Calls() {
    return g.calls;
}
void FailCall(int n) {
    g.failAt = g.calls + n;
}
void FailFrom(int n) {
    g.failFrom = g.calls + n;
}
bool Failed() {
    return g.failed;
}
void TrackUnsynced(bool on) {
    g.track = on;
}
void PowerCut() {
    for (auto& [path, undo] : g.undo) {
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        // Newest first, so overlapping writes end at the oldest bytes: if A became B and then C,
        // this restores B, then A.
        for (auto it = undo.replaced.rbegin(); it != undo.replaced.rend(); ++it)
            if (pwrite(fd, it->second.data(), it->second.size(), it->first) < 0) break;
        // The cut comes last because restoring bytes can itself lengthen the file.
        const int truncated = ftruncate(fd, undo.syncedSize);
        (void)truncated;  // nothing more a test could do about it
        close(fd);
    }
    g.undo.clear();
    for (const std::string& db : g.databases) unlink((db + "-shm").c_str());
    // Failures are switched off so the database can be reopened after the cut.
    g.failAt = g.failFrom = -1;
}
}  // namespace FaultVfs
