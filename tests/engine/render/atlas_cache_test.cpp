// The atlas cache gives back exactly the atlas it was given, and never trusts a file that is
// damaged, cut short, written by another build or planted as a link.
#include "engine/render/atlas_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "tests/support/store_test_support.h"

namespace {
// Every test here starts with a built library and a valid file saved under "key-1", so a test only
// has to spoil the file, the key or the path it is about.
class AtlasCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
        // Four different margins, so a load that dropped one or swapped two sides would change the
        // coordinates that Take() collects.
        SpriteLibrary::SetSliceBorder(SpriteLibrary::Find("rounded_box"), {3, 4, 5, 6});
        SpriteLibrary::Build();
        file = dir.File("cache/atlas.bin");
        // Save answers with an error text, empty on success. A fatal failure in SetUp also keeps
        // the test body from running without its file.
        ASSERT_EQ(AtlasCache::Save(file, "key-1"), "");
    }
    // The library is static state, so without this reset a built atlas would carry over into the
    // next test.
    void TearDown() override { SpriteLibrary::Reset(); }
    StoreTestDir dir;
    std::string file;
};

// Everything a renderer reads from the library, so two atlases can be compared.
struct Snapshot {
    std::vector<std::string> names;
    std::vector<int> numbers;
    std::vector<float> coordinates;
    std::vector<std::vector<uint8_t>> pages;
    // Floats are compared with no tolerance, so texture coordinates, pivots and margins must come
    // back from the file unrounded.
    bool operator==(const Snapshot&) const = default;
};
// Copies everything out of the library, so a snapshot outlives a Reset. Sprites are read in index
// order, which makes a changed order a difference too.
Snapshot Take() {
    Snapshot s;
    const SpriteAtlas& atlas = SpriteLibrary::Atlas();
    for (int i = 0; i < atlas.SpriteCount(); ++i) {
        const SpriteInfo& info = atlas.Info(i);
        const Image::Border b = SpriteLibrary::SliceBorder(i);
        s.names.push_back(info.name);
        // The last number is the index found by name, so the name lookup is compared as well as
        // the sprite table.
        s.numbers.insert(s.numbers.end(), {info.page, info.rect.x, info.rect.y, info.rect.width,
                                           info.rect.height, SpriteLibrary::Find(info.name)});
        s.coordinates.insert(s.coordinates.end(), {info.u0, info.v0, info.u1, info.v1, info.pivot.x,
                                                   info.pivot.y, b.left, b.bottom, b.right, b.top});
    }
    for (const PixelImage& page : atlas.Pages()) s.pages.push_back(page.Data());
    return s;
}
}  // namespace

TEST_F(AtlasCacheTest, GivesBackTheSameAtlasAndMarginsWithoutDrawingAnything) {
    const Snapshot drawn = Take();
    SpriteLibrary::Reset();
    ASSERT_EQ(AtlasCache::Load(file, "key-1"), AtlasCache::LoadResult::Loaded);
    EXPECT_TRUE(SpriteLibrary::IsBuilt());
    EXPECT_EQ(Take(), drawn);
    RegisterBuiltInSprites();  // the art's registration sees a built atlas and draws nothing
    EXPECT_EQ(Take(), drawn);
    // Written under a temporary name and renamed: nothing else is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("cache")))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(AtlasCacheTest, AMissingStaleOrDamagedFileIsNeverTrusted) {
    const std::vector<uint8_t> good = ReadWholeFile(file);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
        std::string key;
        AtlasCache::LoadResult expected;
    };
    // The first case leaves the bytes alone, so the key by itself must give Stale rather than
    // Damaged. Flipping one bit with XOR is certain to change the byte and keeps the length, so a
    // size check alone would not notice it.
    const Case cases[] = {
        {"another build", [](std::vector<uint8_t>&) {}, "key-2", AtlasCache::LoadResult::Stale},
        {"a pixel flipped", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x40; }, "key-1",
         AtlasCache::LoadResult::Damaged},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 100); }, "key-1",
         AtlasCache::LoadResult::Damaged},
        {"only the header", [](std::vector<uint8_t>& b) { b.resize(12); }, "key-1",
         AtlasCache::LoadResult::Damaged},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "key-1", AtlasCache::LoadResult::Damaged},
        {"another kind of file", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "key-1",
         AtlasCache::LoadResult::Damaged},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        WriteWholeFile(file, bytes);
        // Emptied before each load, so a built library afterwards could only have come from the
        // spoiled file.
        SpriteLibrary::Reset();
        EXPECT_EQ(AtlasCache::Load(file, c.key), c.expected) << c.what;
        EXPECT_FALSE(SpriteLibrary::IsBuilt()) << c.what << ": nothing is taken from a bad file";
    }
    std::filesystem::remove(file);
    EXPECT_EQ(AtlasCache::Load(file, "key-1"), AtlasCache::LoadResult::Missing);
}

TEST_F(AtlasCacheTest, ALinkAtTheCachePathIsNeitherReadNorWrittenThrough) {
    const std::string elsewhere = dir.File("someone-elses-file");
    WriteWholeFile(elsewhere, ReadWholeFile(file));  // a valid atlas, but reached through a link
    std::filesystem::remove(file);
    std::filesystem::create_symlink(elsewhere, file);
    SpriteLibrary::Reset();
    std::string refusal;
    EXPECT_EQ(AtlasCache::Load(file, "key-1", &refusal), AtlasCache::LoadResult::Refused);
    EXPECT_NE(refusal.find("symbolic link"), std::string::npos) << refusal;

    const std::vector<uint8_t> before = ReadWholeFile(elsewhere);
    // Different contents from what Save writes, so a save that followed the link would show in the
    // comparison below.
    WriteWholeFile(elsewhere, {'m', 'i', 'n', 'e'});
    // The refused load left the library empty, so the atlas has to be drawn again before there is
    // anything to save.
    RegisterBuiltInSprites();
    SpriteLibrary::Build();
    ASSERT_EQ(AtlasCache::Save(file, "key-1"), "");
    EXPECT_EQ(ReadWholeFile(elsewhere), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}))
        << "the link's target is untouched";
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the link itself was replaced";
    SpriteLibrary::Reset();
    EXPECT_EQ(AtlasCache::Load(file, "key-1"), AtlasCache::LoadResult::Loaded);
}

TEST_F(AtlasCacheTest, AFifoOrAFileOverTheCapIsNeverReadWhole) {
    // A FIFO would block the start; a sparse file of gigabytes would be read whole before its checks.
    std::filesystem::remove(file);
    // Opening a FIFO for reading normally waits for a writer, and there is none here: a load that
    // did so would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    SpriteLibrary::Reset();
    std::string refusal;
    EXPECT_EQ(AtlasCache::Load(file, "key-1", &refusal), AtlasCache::LoadResult::Refused);
    EXPECT_NE(refusal.find("not a plain file"), std::string::npos) << refusal;
    std::filesystem::remove(file);

    WriteWholeFile(file, {'T', 'A'});
    // The cast comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit int
    // holds.
    std::filesystem::resize_file(file, std::uintmax_t{2} << 30);  // 2 GiB, sparse
    EXPECT_EQ(AtlasCache::Load(file, "key-1"), AtlasCache::LoadResult::Damaged);
    EXPECT_FALSE(SpriteLibrary::IsBuilt());
}

TEST(AtlasCacheKey, NamesTheRunningBuildAndTheCacheFolder) {
    const std::string key = AtlasCache::BuildKey();
    EXPECT_FALSE(key.empty()) << "this build carries a linker build id";
    // The key must be stable, or a file saved under one call's key would be stale under the next.
    EXPECT_EQ(key, AtlasCache::BuildKey());
    // A folder given as the first argument wins over the environment, and the game's name is then
    // not part of the path.
    EXPECT_EQ(AtlasCache::Folder("/data/here", "game"), "/data/here/cache");
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // Copied because the setenv calls below may invalidate the pointer getenv returned; afterwards
    // xdg only tells whether the variable was set.
    const std::string saved = xdg ? xdg : "";
    ::setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    EXPECT_EQ(AtlasCache::Folder("", "game"), "/xdg/cache/game");
    ::setenv("XDG_CACHE_HOME", "relative/not/allowed", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/someone", 1);
    // A relative XDG_CACHE_HOME is ignored, so the path falls back to .cache under HOME.
    EXPECT_EQ(AtlasCache::Folder("", "game"), std::string(std::getenv("HOME")) + "/.cache/game");
    // Tests the pointer, not the copy: saved is empty both for an unset variable and for one set
    // to nothing.
    if (xdg)
        ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}
