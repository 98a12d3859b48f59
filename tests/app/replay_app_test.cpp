// Replays from the real executable: every battle of a run is recorded into the data folder and named in
// the log as it starts; another process replays it to the same state hash and the same statistics; a
// changed input shows as a difference; foreign or damaged files are refused; the newest 20 are kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"
#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

namespace {
fs::path Scratch(const std::string& name) {
    const auto dir = ScratchRoot() / ("ta-replay-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// The files the log named at each battle's start, in order.
std::vector<std::string> NamedReplays(const std::string& output) {
    std::vector<std::string> files;
    const std::regex line("Battle replay: (\\S+\\.replay)");
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        files.push_back((*it)[1]);
    return files;
}

/// Re-seals the first record that starts with `prefix` after applying `edit` to it.
std::string EditRecord(const std::string& text, const std::string& prefix, const std::string& replacement) {
    const std::size_t at = text.find("\n" + prefix);
    if (at == std::string::npos) return text;
    const std::size_t end = text.find('\n', at + 1);
    return text.substr(0, at + 1) + ReplayFile::Seal(replacement) + text.substr(end + 1);
}

/// Two battles through the hangar with its pilot, the second after a whole visit of the hangar.
struct RecordedRun {
    fs::path dir;
    AppRun run;
    std::vector<std::string> replays;
};
const RecordedRun& Recorded() {
    static const RecordedRun recorded = [] {
        RecordedRun r;
        r.dir = Scratch("recorded");
        r.run = RunGame("--headless --autoplay --battles 2 --seed 21 --frames 40000 --data-dir " +
                        (r.dir / "data").string() + " --stats " + (r.dir / "stats.json").string());
        r.replays = NamedReplays(r.run.output);
        return r;
    }();
    return recorded;
}

TEST(ReplayAppTest, EveryBattleIsRecordedAndReplaysToTheSameHashAndStatistics) {
    const RecordedRun& r = Recorded();
    ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
    ASSERT_EQ(r.replays.size(), 2u) << r.run.output;
    for (const std::string& file : r.replays) {
        EXPECT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(fs::path(file).parent_path(), r.dir / "data" / "replays");
    }

    // The second battle, in a fresh process with a data folder of its own: the player's is never touched.
    const fs::path stats = r.dir / "replayed.json";
    const AppRun replay = RunGame("--headless --replay " + r.replays[1] + " --data-dir " +
                                  (r.dir / "other").string() + " --stats " + stats.string());
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("matches the recording"), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find(" replay=match"), std::string::npos) << replay.output;
    // The run's --stats file was last written by its second battle.
    EXPECT_EQ(ReadText(stats), ReadText(r.dir / "stats.json"));
    EXPECT_FALSE(fs::exists(r.dir / "other" / "replays")) << "a replay records nothing";
    EXPECT_FALSE(fs::exists(r.dir / "other" / "prefs.db")) << "a replay keeps its progress in memory";
}

TEST(ReplayAppTest, OneChangedPointerEventMakesTheReplayDiffer) {
    const RecordedRun& r = Recorded();
    ASSERT_EQ(r.replays.size(), 2u) << r.run.output;
    const std::string text = ReadText(r.replays[0]);
    // Move one drag of the battle far to the side, well after the countdown.
    const std::regex drag("\nptr (\\d+) move 0 ([0-9a-f]+) ([0-9a-f]+) #");
    std::string changed;
    for (std::sregex_iterator it(text.begin(), text.end(), drag), end; it != end; ++it) {
        if (std::stoi((*it)[1]) < 600) continue;
        const std::string record = "ptr " + (*it)[1].str() + " move 0 " + (*it)[2].str() + " ";
        changed = EditRecord(text, record,
                             record.substr(0, record.size() - 1 - (*it)[2].length()) + "0 " + (*it)[3].str());
        break;
    }
    ASSERT_FALSE(changed.empty());
    ASSERT_NE(changed, text);
    const fs::path file = r.dir / "changed.replay";
    WriteText(file, changed);
    const AppRun replay =
        RunGame("--headless --replay " + file.string() + " --data-dir " + (r.dir / "o2").string());
    EXPECT_EQ(replay.exitCode, 1) << replay.output;
    EXPECT_NE(replay.output.find("differs"), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find(" replay=differs"), std::string::npos) << replay.output;
}

TEST(ReplayAppTest, StoppingBeforeTheEndComparesNothingAndCountsItsOwnFrames) {
    const RecordedRun& r = Recorded();
    ASSERT_EQ(r.replays.size(), 2u) << r.run.output;
    // The second battle starts well into the recorded run: its frames must not count here.
    const AppRun replay = RunGame("--headless --replay " + r.replays[1] + " --frames 200 --data-dir " +
                                  (r.dir / "o5").string());
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("nothing was compared"), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find(" replay=stopped"), std::string::npos) << replay.output;
    EXPECT_EQ(SummaryField(replay.output, "frames"), 200) << replay.output;
}

TEST(ReplayAppTest, ForeignOrDamagedReplaysAreRefusedClearly) {
    const RecordedRun& r = Recorded();
    ASSERT_FALSE(r.replays.empty()) << r.run.output;
    const std::string text = ReadText(r.replays[0]);
    std::string damaged = text;
    damaged[damaged.size() / 2] ^= 0x01;
    struct Case {
        std::string name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"build", EditRecord(text, "build ", "build 0123456789abcdef"),
         "was recorded by another build of the game"},
        {"tuning", EditRecord(text, "tuning ", "tuning 0123456789abcdef"),
         "was recorded with another version of the tuning files"},
        {"flipped", damaged, "damaged"},
        {"junk",
         "\x7f"
         "ELF not a replay at all",
         "not a replay file"},
    };
    for (const Case& c : cases) {
        const fs::path file = r.dir / (c.name + ".replay");
        WriteText(file, c.text);
        const AppRun replay =
            RunGame("--headless --replay " + file.string() + " --data-dir " + (r.dir / "o3").string());
        EXPECT_EQ(replay.exitCode, 2) << c.name << "\n" << replay.output;
        EXPECT_NE(replay.output.find("Cannot start: --replay " + file.string()), std::string::npos)
            << replay.output;
        EXPECT_NE(replay.output.find(c.message), std::string::npos) << c.name << "\n" << replay.output;
    }
    const AppRun missing = RunGame("--headless --replay " + (r.dir / "none.replay").string());
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_NE(missing.output.find("cannot be read"), std::string::npos) << missing.output;
}

TEST(ReplayAppTest, AReplayCutShortByACrashPlaysUpToItsLastInput) {
    const RecordedRun& r = Recorded();
    ASSERT_FALSE(r.replays.empty()) << r.run.output;
    const std::string text = ReadText(r.replays[0]);
    // What a kill mid-battle leaves: no end record, and the last line torn inside a write.
    const std::string cut = text.substr(0, text.size() * 2 / 3);
    const fs::path file = r.dir / "cut.replay";
    WriteText(file, cut);
    const AppRun replay = RunGame("--headless --replay " + file.string() + " --frames 40000 --data-dir " +
                                  (r.dir / "o4").string());
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("without an end"), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find(" replay=cut-short"), std::string::npos) << replay.output;
}

TEST(ReplayAppTest, TheNewestTwentyAreKept) {
    const fs::path dir = Scratch("kept");
    const fs::path folder = dir / "data" / "replays";
    fs::create_directories(folder);
    for (int i = 0; i < 22; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "battle-20200101-0000%02d-000-001.replay", i);
        WriteText(folder / name, "old\n");
    }
    WriteText(folder / "notes.txt", "kept: not a replay\n");
    const AppRun run =
        RunGame("--headless --autoplay --seed 3 --scene Game --stage 1 --frames 300 --data-dir " +
                (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> replays;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".replay") replays.push_back(entry.path().filename().string());
    std::sort(replays.begin(), replays.end());
    ASSERT_EQ(replays.size(), 20u);
    EXPECT_EQ(replays.front(), "battle-20200101-000003-000-001.replay") << "the three oldest went";
    EXPECT_EQ(NamedReplays(run.output).size(), 1u);
    EXPECT_EQ(fs::path(NamedReplays(run.output)[0]).filename().string(), replays.back());
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    fs::remove_all(dir);
}
}  // namespace
