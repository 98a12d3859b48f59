// The data folder attacked from inside: a symbolic link or a FIFO planted at the name of each file and
// folder the game writes there. The game refuses each with a line saying so and runs on without that
// feature (or, for the store's own files, refuses to play a run it could not keep); nothing outside the
// folder is created, changed or deleted, and no run waits forever.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/app_runner.h"
#include "tests/support/store_test_support.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kBattle = "--headless --scene Game --stage 1 --frames 90 --seed 4 --data-dir ";

// Everything under `root`: each path with its kind and bytes (links as their target).
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_symlink()) {
            out[name] = "link:" + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            const std::vector<uint8_t> bytes = ReadWholeFile(entry.path().string());
            out[name] = "file:" + std::string(bytes.begin(), bytes.end());
        } else {
            out[name] = entry.is_directory() ? "folder" : "other";
        }
    }
    return out;
}

AppRun RunBounded(const std::string& args) {
    // A run that waited on a FIFO would end here as exit code 124, not hang the suite.
    return RunExecutable("timeout", std::string("60 ") + TA_BINARY_DIR "/turret-arena " + args);
}

struct Plant {
    const char* name;  ///< in the data folder
    bool fifo;         ///< a FIFO; else a link to the same name outside
    int exitCode;      ///< 4: the store's own file, so the run is not played
    const char* says;  ///< in the run's output
};

TEST(PlantedFilesApp, NothingOutsideTheDataFolderIsTouchedAndNoRunWaits) {
    StoreTestDir dir;
    const fs::path original = fs::path(dir.Path()) / "original";
    // A played folder with everything in it: store, log, cache, leaderboard and a replay.
    const AppRun first = RunBounded(kBattle + original.string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(fs::exists(original / "replays")) << first.output;
    ASSERT_TRUE(fs::exists(original / "cache" / "atlas.bin")) << first.output;

    const Plant plants[] = {
        {"replays", false, 0, "replays: is a symbolic link, which is not followed; battles are not recorded"},
        {"cache", false, 0, "cache: is a symbolic link, which is not followed; the cache is off this run"},
        {"cache/atlas.bin", false, 0, "atlas.bin: is a symbolic link, which is not followed"},
        {"turret-arena.log", false, 0, "turret-arena.log: it is not a plain file"},
        {"leaderboard.json", false, 0, "leaderboard.json is a symbolic link, which is not followed"},
        {"turret-arena.lock", false, 0, "Cannot hold the data folder"},
        {"prefs.db", false, 4, "prefs.db is a symbolic link"},
        {"prefs.db-wal", false, 4, "prefs.db-wal is a symbolic link"},
        {"prefs.db-seq", false, 4, "prefs.db-seq is a symbolic link"},
        {"store.key", false, 4, "store.key is a symbolic link"},
        {"cache/atlas.bin", true, 0, "atlas.bin: is not a plain file; the cache is off this run"},
        {"turret-arena.log", true, 0, "turret-arena.log: it is not a plain file"},
        {"leaderboard.json", true, 0, "leaderboard.json is not a plain file"},
        {"prefs.db-seq", true, 4, "prefs.db-seq is not a plain file"},
        {"store.key", true, 4, "store.key is not a plain file"},
    };
    int number = 0;
    for (const Plant& p : plants) {
        SCOPED_TRACE(std::string(p.fifo ? "FIFO at " : "link at ") + p.name);
        const fs::path data = fs::path(dir.Path()) / ("data-" + std::to_string(++number));
        const fs::path outside = fs::path(dir.Path()) / ("outside-" + std::to_string(number));
        fs::copy(original, data, fs::copy_options::recursive);
        // Outside: a copy of the folder's own files, and old replays for pruning to be tempted by.
        fs::copy(original, outside, fs::copy_options::recursive);
        fs::create_directories(outside / "replays");
        for (int i = 0; i < 25; ++i)
            WriteWholeFile(
                (outside / "replays" / ("battle-20000101-000000-000-" + std::to_string(100 + i) + ".replay"))
                    .string(),
                {'o', 'l', 'd'});
        fs::remove_all(data / p.name);
        if (p.fifo) {
            ASSERT_EQ(mkfifo((data / p.name).c_str(), 0600), 0);
        } else {
            fs::create_symlink(outside / p.name, data / p.name);
        }
        const auto before = Snapshot(outside);

        const AppRun run = RunBounded(kBattle + data.string());
        EXPECT_EQ(run.exitCode, p.exitCode) << run.output;
        EXPECT_NE(run.output.find(p.says), std::string::npos) << run.output;
        EXPECT_EQ(Snapshot(outside), before) << run.output;
        EXPECT_TRUE(p.fifo ? fs::is_fifo(fs::symlink_status(data / p.name)) : fs::is_symlink(data / p.name))
            << "what was planted is left as it was";
    }
}
}  // namespace
