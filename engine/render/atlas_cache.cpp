/*
 * Stores the built sprite atlas on disk and restores it on a later start, so the art need not be
 * drawn again. Save writes the magic, the key, the sprite records with their borders, the pages'
 * pixels and a closing checksum; Load reads the same fields in the same order, so the two must
 * change together. Numbers are stored in the machine's own byte order. Load touches the sprite
 * library only after the whole file has passed its checks, and Save replaces the old file only
 * once the new one is complete.
 */
#include "engine/render/atlas_cache.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <elf.h>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/safe_file.h"
#include "engine/render/raster/sprite_atlas.h"
#include "engine/render/sprite_library.h"
#include "engine/store/data_dir.h"

namespace {
constexpr char kMagic[8] = {'T', 'A', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr uint32_t kMaxCount = 1 << 16;  ///< sprites or pages: far beyond any real atlas
constexpr int kMaxSide = PixelImage::kMaxSide;

// Not a defence against tampering (the file is the user's own), only against damage: a word-wise
// multiply-rotate hash that a cut or flipped byte changes.
uint64_t Checksum(const uint8_t* data, std::size_t size) {
    // The size is part of the seed, so inputs of different lengths start from different states.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    std::size_t i = 0;
    // Whole 8-byte words first, then the tail byte by byte: 20 bytes make two words and four
    // single steps.
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        // Copied rather than cast, since the bytes need not be aligned for a 64-bit read.
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        // Multiplication carries changes only towards the high bits; this folds them back into the
        // low ones.
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 31);
}

// Appends fields back to back without padding. The type given to Put decides the width in the
// file, so it must match the type the Reader asks for, and it must be trivially copyable.
class Writer {
  public:
    std::vector<uint8_t> bytes;
    void PutRaw(const void* data, std::size_t size) {
        // An empty span may have a null pointer, which memcpy must not receive even for zero
        // bytes.
        if (size == 0) return;
        const std::size_t at = bytes.size();
        bytes.resize(at + size);
        std::memcpy(bytes.data() + at, data, size);
    }
    template <typename T>
    void Put(T value) {
        PutRaw(&value, sizeof(T));
    }
    void PutString(std::string_view text) {
        Put(static_cast<uint32_t>(text.size()));
        PutRaw(text.data(), text.size());
    }
};

// A bounds-checked cursor over borrowed bytes, which must outlive it. Once `ok` is false it stays
// false and later reads return zero or empty values without moving, so a caller can read several
// fields and check once.
class Reader {
  public:
    Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool ok = true;
    template <typename T>
    T Get() {
        T value{};
        // `at_` never passes `size_`, so the subtraction cannot wrap, whereas adding a large
        // length to `at_` could.
        if (!ok || size_ - at_ < sizeof(T)) {
            ok = false;
            return value;
        }
        std::memcpy(&value, data_ + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    float GetFinite() {
        const float v = Get<float>();
        // NaN and infinity fail the read like a short file, though the value is still returned.
        if (!std::isfinite(v)) ok = false;
        return v;
    }
    std::string GetString(uint32_t maxLength) {
        const uint32_t length = Get<uint32_t>();
        // The length is checked before the string is built, so a damaged one cannot ask for a huge
        // allocation.
        if (!ok || length > maxLength || size_ - at_ < length) {
            ok = false;
            return {};
        }
        std::string text(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return text;
    }
    bool GetBytes(uint8_t* out, std::size_t count) {
        if (!ok || size_ - at_ < count) return ok = false;
        std::memcpy(out, data_ + at_, count);
        at_ += count;
        return true;
    }
    std::size_t left() const { return size_ - at_; }

  private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

/// The cache's folder, opened for the file at `file`: its own folder (the last one of the path) is opened
/// below its parent without following a link, and created there when `create`. The parent is the user's
/// (the data folder, the cache home). Every open of the cache goes through here.
struct CacheFolder {
    OpenResult folder;
    std::string name;  ///< the file's name inside it
};
// For "/a/b/atlas" the name is "atlas", and "b" is opened below "/a". A bare file name uses the
// current folder.
CacheFolder OpenCacheFolder(const std::string& file, bool create) {
    CacheFolder cache;
    const std::size_t slash = file.rfind('/');
    const std::string folderPath = slash == std::string::npos ? "." : file.substr(0, slash);
    cache.name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t parentSlash = folderPath.rfind('/');
    if (parentSlash == std::string::npos) {
        cache.folder = OpenFolderBelow(".", folderPath, create);
    } else {
        const std::string parent = folderPath.substr(0, parentSlash);
        // Only the saving path creates anything; a load leaves the disk as it was.
        if (create) CreatePrivateDirectories(parent.empty() ? "/" : parent);
        cache.folder =
            OpenFolderBelow(parent.empty() ? "/" : parent, folderPath.substr(parentSlash + 1), create);
    }
    return cache;
}

/// The whole file, read without following a symbolic link and never waiting on a FIFO; false when missing;
/// `damaged` when it exists but cannot be read as a regular file of at most the cap.
/// `refusal` is set when a link or a file that is not plain sits where the cache belongs.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out, bool& damaged, std::string& refusal) {
    damaged = false;
    CacheFolder cache = OpenCacheFolder(path, false);
    if (!cache.folder.Ok()) {
        // A missing folder is an ordinary miss; any other problem with it is passed on as a
        // refusal.
        if (cache.folder.problem != FileProblem::Missing) refusal = cache.folder.error;
        return false;
    }
    std::string bytes;
    const ReadResult read =
        ReadRegularFileAt(cache.folder.fd.Get(), cache.name, path, AtlasCache::kMaxFileBytes, bytes);
    if (!read.Ok()) {
        if (read.problem == FileProblem::Link || read.problem == FileProblem::NotRegular)
            refusal = read.error;
        // Also set for a link or a file that is not regular, but Load looks at `refusal` first.
        damaged = read.problem != FileProblem::Missing;
        return false;
    }
    if (bytes.empty()) {
        damaged = true;
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

#ifndef __EMSCRIPTEN__
// Callback for dl_iterate_phdr: walks the notes of the object's PT_NOTE segments and appends the
// GNU build id to the string behind `out` as hex. Returning nonzero ends the iteration.
int FindBuildId(dl_phdr_info* info, size_t, void* out) {
    // The first object listed is the executable itself.
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        // Segment addresses are relative to where the object was loaded, so the load base is
        // added.
        const auto* p = reinterpret_cast<const uint8_t*>(info->dlpi_addr + ph.p_vaddr);
        const uint8_t* end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
            const uint8_t* name = p + sizeof(ElfW(Nhdr));
            // Names and descriptors are padded to 4 bytes: a size of 5 advances by 8, a size of 4
            // by 4.
            const uint8_t* desc = name + ((note->n_namesz + 3) & ~3u);
            if (desc + note->n_descsz > end) break;
            // The 4 counts the terminating null, which the comparison covers too.
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                static const char* const kHex = "0123456789abcdef";
                for (uint32_t b = 0; b < note->n_descsz; ++b) {
                    id += kHex[desc[b] >> 4];
                    id += kHex[desc[b] & 15];
                }
                return 1;
            }
            p = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    return 1;  // only the executable is of interest
}
#endif
}  // namespace

namespace AtlasCache {

// The build id ties a cache file to the executable that wrote it. The key is empty when the
// executable carries no such note.
std::string BuildKey() {
#ifdef __EMSCRIPTEN__
    return {};  // a WebAssembly module has no ELF build id: the browser build draws its art each start
#else
    std::string id;
    dl_iterate_phdr(&FindBuildId, &id);
    return id.empty() ? std::string() : "atlas1-" + id;
#endif
}

std::string Folder(const std::string& dataDir, const std::string& appName) {
    // A given data folder wins over the environment. Relative values of either variable are
    // skipped, and an empty result means that no folder was found.
    if (!dataDir.empty()) return dataDir + "/cache";
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + appName;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/.cache/" + appName;
    return {};
}

// Refusal is decided first, then missing or damaged, and only an intact file can be Stale.
// `refusal` may be null and is written only for Refused.
LoadResult Load(const std::string& file, const std::string& key, std::string* refusal) {
    std::vector<uint8_t> bytes;
    bool damaged = false;
    std::string refused;
    if (!ReadFile(file, bytes, damaged, refused)) {
        if (!refused.empty()) {
            if (refusal) *refusal = refused;
            return LoadResult::Refused;
        }
        return damaged ? LoadResult::Damaged : LoadResult::Missing;
    }
    // The 16-byte minimum also keeps the subtractions below from wrapping.
    if (bytes.size() < sizeof(kMagic) + sizeof(uint64_t) ||
        std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        return LoadResult::Damaged;
    const std::size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t stored;
    std::memcpy(&stored, bytes.data() + body, sizeof(stored));
    // The checksum covers everything before it, magic and key included, so it is tested before any
    // field is trusted.
    if (stored != Checksum(bytes.data(), body)) return LoadResult::Damaged;

    Reader in(bytes.data() + sizeof(kMagic), body - sizeof(kMagic));
    // A failed read also yields an empty string, so `ok` tells a broken file from one written
    // under another key.
    if (in.GetString(4096) != key) return in.ok ? LoadResult::Stale : LoadResult::Damaged;

    const uint32_t spriteCount = in.Get<uint32_t>();
    // Capped before the vectors are sized from it.
    if (!in.ok || spriteCount > kMaxCount) return LoadResult::Damaged;
    std::vector<SpriteInfo> sprites(spriteCount);
    std::vector<Image::Border> borders(spriteCount);
    for (uint32_t i = 0; i < spriteCount && in.ok; ++i) {
        SpriteInfo& s = sprites[i];
        s.name = in.GetString(4096);
        s.page = in.Get<int32_t>();
        // Braced initialisers are evaluated left to right, so these reads follow the order Save
        // wrote; function arguments would not guarantee that.
        s.rect = {in.Get<int32_t>(), in.Get<int32_t>(), in.Get<int32_t>(), in.Get<int32_t>()};
        s.u0 = in.GetFinite(), s.v0 = in.GetFinite(), s.u1 = in.GetFinite(), s.v1 = in.GetFinite();
        s.pivot = {in.GetFinite(), in.GetFinite()};
        Image::Border& b = borders[i];
        b.left = in.GetFinite(), b.bottom = in.GetFinite(), b.right = in.GetFinite(), b.top = in.GetFinite();
    }
    const uint32_t pageCount = in.Get<uint32_t>();
    if (!in.ok || pageCount > kMaxCount) return LoadResult::Damaged;
    std::vector<PixelImage> pages;
    pages.reserve(pageCount);
    for (uint32_t p = 0; p < pageCount; ++p) {
        const int32_t w = in.Get<int32_t>(), h = in.Get<int32_t>();
        // Checked before the page is allocated, at four bytes per pixel: a 2 by 3 page needs 24
        // bytes left. The product is computed in size_t to avoid int overflow.
        if (!in.ok || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide ||
            in.left() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
            return LoadResult::Damaged;
        PixelImage page(w, h);
        if (!in.GetBytes(page.Data().data(), page.Data().size())) return LoadResult::Damaged;
        pages.push_back(std::move(page));
    }
    // Leftover bytes mean that the counts do not describe this file.
    if (!in.ok || in.left() != 0) return LoadResult::Damaged;
    for (const SpriteInfo& s : sprites) {
        // Sprite records come before the pages in the file, so their page numbers and rectangles
        // can only be checked here.
        if (s.name.empty() || s.page < 0 || s.page >= static_cast<int>(pageCount)) return LoadResult::Damaged;
        const PixelImage& page = pages[static_cast<std::size_t>(s.page)];
        // Subtracting avoids overflow in x + width. On a page 64 wide with x at 60, a width of 4
        // passes and 5 fails.
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.width < 1 || s.rect.height < 1 ||
            s.rect.width > page.Width() - s.rect.x || s.rect.height > page.Height() - s.rect.y)
            return LoadResult::Damaged;
    }
    if (!SpriteLibrary::Adopt(SpriteAtlas(std::move(sprites), std::move(pages)), std::move(borders)))
        return LoadResult::Damaged;
    return LoadResult::Loaded;
}

// Returns an empty string on success, otherwise the reason. The data goes to a temporary file in
// the same folder and is then renamed, so a reader finds either the old file or the complete new
// one.
std::string Save(const std::string& file, const std::string& key) {
    if (!SpriteLibrary::IsBuilt()) return "the atlas is not built";
    const SpriteAtlas& atlas = SpriteLibrary::Atlas();
    const std::vector<Image::Border>& borders = SpriteLibrary::SliceBorders();
    Writer out;
    out.PutRaw(kMagic, sizeof(kMagic));
    out.PutString(key);
    out.Put(static_cast<uint32_t>(atlas.SpriteCount()));
    for (int i = 0; i < atlas.SpriteCount(); ++i) {
        const SpriteInfo& s = atlas.Info(i);
        out.PutString(s.name);
        out.Put<int32_t>(s.page);
        for (int v : {s.rect.x, s.rect.y, s.rect.width, s.rect.height}) out.Put<int32_t>(v);
        for (float v : {s.u0, s.v0, s.u1, s.v1, s.pivot.x, s.pivot.y}) out.Put(v);
        // A sprite without a border entry gets a default one, because Load expects four border
        // values in every record.
        const Image::Border b = static_cast<std::size_t>(i) < borders.size()
                                    ? borders[static_cast<std::size_t>(i)]
                                    : Image::Border{};
        for (float v : {b.left, b.bottom, b.right, b.top}) out.Put(v);
    }
    out.Put(static_cast<uint32_t>(atlas.PageCount()));
    for (const PixelImage& page : atlas.Pages()) {
        out.Put<int32_t>(page.Width());
        out.Put<int32_t>(page.Height());
        out.PutRaw(page.Data().data(), page.Data().size());
    }
    // Must stay the last field: it covers all bytes written so far.
    out.Put(Checksum(out.bytes.data(), out.bytes.size()));

    CacheFolder cache = OpenCacheFolder(file, true);
    if (!cache.folder.Ok()) return cache.folder.error;
    // Creating, renaming and removing all go through this descriptor, so they act on the same
    // folder even if its path changes meanwhile.
    const int folderFd = cache.folder.fd.Get();
    // A name no other process or run uses; O_EXCL refuses anything already there, links included.
    static std::atomic<unsigned> counter{0};
    const std::string tempName = cache.name + ".tmp-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(++counter) + "-" +
                                 std::to_string(static_cast<unsigned>(std::rand()));
    // The full path serves only the error messages.
    const std::string temp = file.substr(0, file.size() - cache.name.size()) + tempName;
    const int fd =
        ::openat(folderFd, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot create " + temp + ": " + std::strerror(errno);
    std::size_t written = 0;
    while (written < out.bytes.size()) {
        // write may accept only part of the data, so the loop continues from what was taken; an
        // interrupted call is repeated.
        const ssize_t n = ::write(fd, out.bytes.data() + written, out.bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Closing counts as part of writing, since some file systems report a failed write only then.
    const bool ok = written == out.bytes.size() && ::close(fd) == 0;
    if (!ok) {
        // After a full write the descriptor was already closed above, even if that reported an
        // error; closing it again could hit a reused number.
        if (written != out.bytes.size()) ::close(fd);
        ::unlinkat(folderFd, tempName.c_str(), 0);
        return "cannot write " + temp;
    }
    // rename replaces whatever sits at `file` (a link is replaced, never followed).
    if (::renameat(folderFd, tempName.c_str(), folderFd, cache.name.c_str()) != 0) {
        // Built before the unlink, which may overwrite errno.
        const std::string error = "cannot move " + temp + " into place: " + std::strerror(errno);
        ::unlinkat(folderFd, tempName.c_str(), 0);
        return error;
    }
    return {};
}

}  // namespace AtlasCache
