// The game started from its atlas cache draws the same picture as one that drew its sprites, and
// a damaged cache costs nothing but the drawing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"
#include "tests/support/store_test_support.h"

// Compares the bytes of whole PNG files, with the first picture as the reference. The order of the
// starts matters: the first must find an empty data folder so that it draws its sprites, and the
// second must find the cache the first one left.
TEST(AtlasCacheApp, ACachedStartDrawsTheSamePictureAndADamagedCacheIsRedrawn) {
    // The process id keeps test processes running side by side apart. Removing the folder first
    // clears what an earlier process with the same id may have left.
    const std::filesystem::path root = ScratchRoot() / ("ta-atlas-app-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const std::string data = (root / "data").string(), cache = data + "/cache/atlas.bin";
    // Returns the picture's bytes together with the run's output. The exit code is checked with
    // EXPECT, because a lambda that returns a value cannot use ASSERT.
    auto shot = [&](const std::string& name, const std::string& flags) {
        const std::string png = (root / name).string();
        const AppRun run =
            RunGame("--headless --scene Gallery --frames 6 --screenshot " + png + " --at 5 " + flags);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return std::make_pair(ReadWholeFile(png), run.output);
    };

    const auto drawn = shot("drawn.png", "--data-dir " + data);
    // An empty reference would match another empty read, and the comparisons below would prove
    // nothing.
    ASSERT_FALSE(drawn.first.empty());
    ASSERT_TRUE(std::filesystem::exists(cache)) << "the first start leaves the atlas in its data folder";
    EXPECT_EQ(shot("cached.png", "--data-dir " + data).first, drawn.first);

    // A data folder of its own, so that no cache from the starts above is there to be read or
    // mistaken for one this run wrote.
    const std::string other = (root / "other").string();
    EXPECT_EQ(shot("uncached.png", "--no-atlas-cache --data-dir " + other).first, drawn.first);
    EXPECT_FALSE(std::filesystem::exists(other + "/cache")) << "--no-atlas-cache leaves no cache";

    std::vector<uint8_t> bytes = ReadWholeFile(cache);
    // XOR with 0xFF flips all eight bits, so the byte changes whatever it held, while the file
    // keeps its length. The damage must therefore be noticed from the contents, not the size.
    bytes[bytes.size() / 3] ^= 0xFF;
    WriteWholeFile(cache, bytes);
    const auto redrawn = shot("redrawn.png", "--data-dir " + data);
    EXPECT_EQ(redrawn.first, drawn.first);
    EXPECT_NE(redrawn.second.find("is damaged"), std::string::npos) << redrawn.second;
    // A second start on the same folder tells a replaced cache from one that was merely passed
    // over: the latter would be reported as damaged again.
    const auto again = shot("again.png", "--data-dir " + data);
    EXPECT_EQ(again.second.find("is damaged"), std::string::npos) << "the damaged file was replaced";
    std::filesystem::remove_all(root);
}

TEST(AtlasCacheApp, ASharedCacheFolderIsReadAndNeverWritten) {
    const std::filesystem::path root = ScratchRoot() / ("ta-atlas-shared-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "empty");
    // The run named "maker" below gets root/maker-data as its data folder, so its atlas lands at
    // this path.
    const std::string shared = (root / "maker-data/cache").string(), atlas = shared + "/atlas.bin";
    // The name serves twice: as the picture file, and with "-data" added as the run's own data
    // folder, so no two runs share one.
    auto shot = [&](const std::string& name, const std::string& flags) {
        const std::string png = (root / name).string();
        const AppRun run = RunGame("--headless --scene Gallery --frames 6 --screenshot " + png + " --at 5 " +
                                   flags + " --data-dir " + (root / name).string() + "-data");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return std::make_pair(ReadWholeFile(png), run.output);
    };
    const auto made = shot("maker", "");  // an ordinary run leaves its atlas in its data folder
    const std::vector<uint8_t> bytes = ReadWholeFile(atlas);
    ASSERT_FALSE(bytes.empty());

    struct Case {
        const char* what;
        std::string folder;
        bool corrupt;
        const char* logged;  // "" when the shared atlas serves
    };
    // The damaged case must stay last: it changes the shared file and nothing restores it, so a
    // good case after it would fail.
    const Case cases[] = {
        {"a good shared atlas serves", shared, false, ""},
        {"an empty shared folder", (root / "empty").string(), false, "is missing"},
        {"a damaged shared atlas", shared, true, "is damaged"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Becomes what the file must still hold after the run, flipped byte included, so a reader
        // that repaired the shared atlas would fail the comparison below.
        std::vector<uint8_t> before = ReadWholeFile(atlas);
        if (c.corrupt) {
            before[before.size() / 3] ^= 0xFF;
            WriteWholeFile(atlas, before);
        }
        const std::string name = "reader" + std::to_string(n++);
        const auto read = shot(name, "--atlas-cache-dir " + c.folder);
        EXPECT_EQ(read.first, made.first) << "the same picture either way";
        if (*c.logged)
            EXPECT_NE(read.second.find(std::string(c.logged) + "; the sprites were drawn afresh"),
                      std::string::npos)
                << read.second;
        else
            EXPECT_EQ(read.second.find("drawn afresh"), std::string::npos) << read.second;
        EXPECT_EQ(ReadWholeFile(atlas), before) << "the shared file is left as it was";
        EXPECT_TRUE(std::filesystem::is_empty(root / "empty")) << "nothing is written to a shared folder";
        EXPECT_FALSE(std::filesystem::exists(root / (name + "-data/cache"))) << "nor a cache of its own";
    }
    // Naming a cache folder while switching the cache off is a contradiction, refused with the
    // same exit code 2 as a bad flag value.
    const AppRun refused = RunGame("--headless --frames 1 --no-atlas-cache --atlas-cache-dir " + shared);
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    std::filesystem::remove_all(root);
}
