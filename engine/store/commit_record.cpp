/*
 * Packs a store id and a commit number into a 64-byte slot with its own hash, and keeps two such
 * slots at offsets 0 and 64 of one file. Write picks the slot by the parity of the sequence; Read
 * decodes both and takes the higher one. Read also works out slotStale, which tells a later Write
 * whether the other slot needs filling. Write leaves the file open for the next call, while Read
 * closes what it opened.
 */
#include "engine/store/commit_record.h"

#include <sodium.h>

#include <cstring>
#include <memory>

namespace {
constexpr std::array<uint8_t, 4> kMagic = {'T', 'A', 'C', '1'};
constexpr int kSlotBytes = 64;
constexpr size_t kHashBytes = 16;
// 4 bytes of magic, 16 of store id and 8 of sequence make 28. The hash sits at 28 to 43, and the
// last 20 bytes of a slot stay zero.
constexpr size_t kBodyBytes = kMagic.size() + 16 + 8;

using Slot = std::array<uint8_t, kSlotBytes>;

Slot Encode(const CommitMark& mark) {
    Slot slot{};
    std::memcpy(slot.data(), kMagic.data(), kMagic.size());
    std::memcpy(slot.data() + 4, mark.storeId.data(), mark.storeId.size());
    // Lowest byte first whatever the machine's byte order: sequence 258 is stored as 2, 1 and six
    // zeros.
    for (int i = 0; i < 8; ++i) slot[20 + i] = static_cast<uint8_t>(mark.sequence >> (8 * i));
    crypto_generichash(slot.data() + kBodyBytes, kHashBytes, slot.data(), kBodyBytes, nullptr, 0);
    return slot;
}

// Touches `mark` only after both the magic and the hash match.
bool Decode(const Slot& slot, CommitMark& mark) {
    std::array<uint8_t, kHashBytes> hash{};
    crypto_generichash(hash.data(), hash.size(), slot.data(), kBodyBytes, nullptr, 0);
    if (std::memcmp(slot.data(), kMagic.data(), kMagic.size()) != 0 ||
        std::memcmp(hash.data(), slot.data() + kBodyBytes, kHashBytes) != 0)
        return false;
    std::memcpy(mark.storeId.data(), slot.data() + 4, mark.storeId.size());
    mark.sequence = 0;
    for (int i = 0; i < 8; ++i) mark.sequence |= uint64_t{slot[20 + i]} << (8 * i);
    return true;
}

std::string Describe(int rc) {
    return sqlite3_errstr(rc);
}
}  // namespace

CommitRecord::CommitRecord(sqlite3_vfs* vfs_, std::string path_) : vfs(vfs_), path(std::move(path_)) {}

// Closes while `path` still exists, because a VFS may keep the name pointer it was opened with.
CommitRecord::~CommitRecord() {
    Close();
}

void CommitRecord::Close() {
    if (!file) return;
    if (file->pMethods) file->pMethods->xClose(file);
    sqlite3_free(file);
    file = nullptr;
}

std::string CommitRecord::OpenFile(int flags) {
    // A file that is already open keeps its old flags, which is why Read calls Close first.
    if (file) return {};
    file = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    if (!file) return "out of memory";
    // A VFS may set pMethods even when xOpen fails, and then xClose is still due. Starting from
    // zero makes that pointer a reliable test.
    std::memset(file, 0, static_cast<size_t>(vfs->szOsFile));
    // Opened as a journal of prefs.db, so it takes the database's permissions.
    int outFlags = 0;
    const int rc = vfs->xOpen(vfs, path.c_str(), file, flags | SQLITE_OPEN_MAIN_JOURNAL, &outFlags);
    if (rc != SQLITE_OK) {
        if (file->pMethods) file->pMethods->xClose(file);
        sqlite3_free(file);
        file = nullptr;
        return "cannot open " + path + ": " + Describe(rc);
    }
    return {};
}

CommitRecord::State CommitRecord::Read(CommitMark& mark, std::string& error) {
    int exists = 0;
    if (int rc = vfs->xAccess(vfs, path.c_str(), SQLITE_ACCESS_EXISTS, &exists); rc != SQLITE_OK) {
        error = "cannot look for " + path + ": " + Describe(rc);
        return State::Unreadable;
    }
    if (!exists) return State::Missing;
    Close();
    if (error = OpenFile(SQLITE_OPEN_READONLY); !error.empty()) return State::Unreadable;
    sqlite3_int64 size = 0;
    if (int rc = file->pMethods->xFileSize(file, &size); rc != SQLITE_OK) {
        error = "cannot read " + path + ": " + Describe(rc);
        Close();
        return State::Unreadable;
    }
    bool found = false;
    for (int i = 0; i < 2; ++i) {
        Slot slot{};
        slotStale[i] = 1;
        // A 100-byte file holds only slot 0 whole; slot 1 needs 128 bytes, so it is skipped and
        // stays stale.
        if (size < (i + 1) * kSlotBytes) continue;
        const int rc = file->pMethods->xRead(file, slot.data(), kSlotBytes, i * kSlotBytes);
        if (rc != SQLITE_OK) {
            error = "cannot read " + path + ": " + Describe(rc);
            Close();
            return State::Unreadable;
        }
        CommitMark candidate;
        if (!Decode(slot, candidate)) continue;
        slotStale[i] = 0;
        // On equal sequences the first slot's mark is kept.
        if (!found || candidate.sequence > mark.sequence) mark = candidate;
        found = true;
    }
    Close();
    if (!found) {
        error = path + " holds no sound copy";
        return State::Damaged;
    }
    return State::Ok;
}

std::string CommitRecord::Rewrite(const CommitMark& mark) {
    slotStale = {1, 1};
    return Write(mark);
}

std::string CommitRecord::Write(const CommitMark& mark, bool sync) {
    if (std::string error = OpenFile(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); !error.empty())
        return error;
    const Slot slot = Encode(mark);
    // Sequence 7 goes to slot 1 and 8 to slot 0, so a mark one newer than the last leaves that
    // last one intact.
    const int index = static_cast<int>(mark.sequence % 2);
    int rc = file->pMethods->xWrite(file, slot.data(), kSlotBytes, index * kSlotBytes);
    // A copy that has never been sound (a new file) is filled too, so both slots always hold a mark.
    if (rc == SQLITE_OK && slotStale[1 - index])
        rc = file->pMethods->xWrite(file, slot.data(), kSlotBytes, (1 - index) * kSlotBytes);
    if (rc == SQLITE_OK && sync) rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL | SQLITE_SYNC_DATAONLY);
    if (rc != SQLITE_OK) {
        Close();
        return "cannot write " + path + ": " + Describe(rc);
    }
    // Reached only when every write succeeded; after a failure the flags stand, so the next Write
    // fills a stale slot again.
    slotStale[1 - index] = 0;
    slotStale[index] = 0;
    return {};
}
