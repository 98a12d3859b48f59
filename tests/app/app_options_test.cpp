/*
 * Checks how a list of command-line arguments becomes an AppOptions value, and which message a
 * refused flag, value or combination leaves in its errors list. The parsing tests hand their
 * arguments to the local Parse helper, which lays them out as an argv, and then read the fields or
 * errors that come back. Refusals are kept in tables of arguments and expected text, and a row
 * passes only if it yields exactly one error. The last test leaves the parser aside and exercises
 * the shared quit request, which it resets before and after use.
 */
#include "game/config/app_options.h"
#include "engine/platform/app_quit.h"
#include "game/saved/turret_type.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {
// Takes the list by value because it puts a program name in front, as argv[0] is by convention not
// an option. Parse({}) therefore still passes an argc of 1.
AppOptions Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "turret-arena");
    // The pointers are gathered after the insert, which may move the strings. They point into
    // args, which ends with this call, so whatever the returned options keep must be a copy. The
    // array has no null entry at its end, so argc alone bounds it.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return AppOptions::Parse(static_cast<int>(argv.size()), argv.data());
}
}  // namespace

TEST(AppOptions, ParsesEveryFlag) {
    // Values are given in both spellings: as the next argument, and joined with an equals sign as
    // in --settings=my.json.
    const AppOptions o = Parse({"--headless",
                                "--frames",
                                "30",
                                "--seed",
                                "18446744073709551615",
                                "--scene",
                                "Game",
                                "--stage",
                                "3",
                                "--autoplay",
                                "--screenshot",
                                "out.png",
                                "--at",
                                "5",
                                "--data-dir",
                                "/tmp/d",
                                "--settings=my.json",
                                "--loadout",
                                "0,1,-1,2,-1,-1,3,4@2",
                                "--exit-on-results",
                                "--battles",
                                "2",
                                "--stats",
                                "s.json",
                                "--no-atlas-cache",
                                "--date",
                                "2027-03-05T23:59"});
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(o.errors.empty()) << o.errors.front();
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    // This is 2^64 - 1, the largest unsigned 64-bit value, which a parser working through a signed
    // type or a double could not return intact.
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.stage, 3);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.screenshotFile, "out.png");
    EXPECT_EQ(o.screenshotAt, 5);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.settingsFile, "my.json");
    // Stops the test if the loadout is absent, as the next lines dereference it.
    ASSERT_TRUE(o.loadout);
    // In 0,1,-1,2,-1,-1,3,4@2 the eight numbers before the @ fill the slots in order, with -1 kept
    // as a slot value, and the 2 after it becomes the level.
    EXPECT_EQ(o.loadout->types, (std::array<int, 8>{0, 1, -1, 2, -1, -1, 3, 4}));
    EXPECT_EQ(o.loadout->level, 2);
    EXPECT_TRUE(o.exitOnResults);
    EXPECT_FALSE(o.atlasCache);
    EXPECT_EQ(o.battles, 2);
    ASSERT_TRUE(o.date);
    EXPECT_EQ(o.date->tm_mday, 5);
    EXPECT_EQ(o.date->tm_hour, 23);
    EXPECT_EQ(o.statsFile, "s.json");
}

// The counterpart of the --replay row in the error table below: these flags may accompany a
// replay, while --seed, --stage and --autoplay may not.
TEST(AppOptions, ReplayKeepsTheFlagsThatOnlyShapeTheRun) {
    const AppOptions o = Parse({"--replay", "b.replay", "--headless", "--frames", "100", "--stats", "s.json",
                                "--data-dir", "/tmp/d"});
    EXPECT_TRUE(o.errors.empty()) << o.errors.front();
    EXPECT_EQ(o.replayFile, "b.replay");
}

// The -1 defaults lie outside what the command line accepts (--frames starts at 0, --at and
// --battles at 1), so "not given" cannot be mistaken for a given number. The seed is an optional
// instead, since even the largest unsigned 64-bit value is a valid seed.
TEST(AppOptions, DefaultsWhenNothingIsGiven) {
    const AppOptions o = Parse({});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_TRUE(o.atlasCache);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_TRUE(o.scene.empty());
    EXPECT_EQ(o.screenshotAt, -1);
    EXPECT_EQ(o.battles, -1);
}

TEST(AppOptions, BadInputGivesOneClearErrorEach) {
    struct Case {
        std::vector<std::string> args;
        // Searched for as a fragment, so a row may hold the whole message or just the part that
        // matters.
        std::string error;
    };
    // Several rows sit one past a limit: 257 where 256 is the maximum, 1000000000001 where
    // 1000000000000 is, and -2 for a slot that may hold -1. The row built from TurretType::kCount
    // follows the constant, so it stays the first type past the end when types are added.
    // 2027-02-30 is well formed but not a day of the calendar, so the date must be checked beyond
    // its shape.
    const std::vector<Case> cases = {
        {{"--frames", "ten"},
         "--frames: expected a whole number of at least 0 and at most 1000000000000, got 'ten'"},
        {{"--frames", "-5"},
         "--frames: expected a whole number of at least 0 and at most 1000000000000, got '-5'"},
        {{"--frames", "12x"}, "--frames: expected a whole number"},
        {{"--seed", "-1"}, "--seed: expected a whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed: expected a whole number"},
        {{"--stage", "two"}, "--stage: expected a whole number"},
        {{"--battles", "0"}, "--battles: expected a whole number of at least 1 and at most 1000000, got '0'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--scene", ""}, "--scene needs a non-empty value"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--autoplay", "--policy", "greedy"},
         "--policy: expected base, ship, gun, even or lazy, got 'greedy'"},
        {{"--autoplay", "--skill", "pro"}, "--skill: expected novice, steady or expert, got 'pro'"},
        {{"--autoplay", "--policies", "some"}, "--policies: expected 'all', got 'some'"},
        {{"--skill", "novice"}, "they need --autoplay"},
        {{"--autoplay", "--policies", "all"}, "--policies all needs --career N"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screenshot", "a.png"}, "--screenshot needs --at N"},
        {{"--at", "3"}, "--at needs --screenshot FILE"},
        {{"--screenshot", "a.png", "--at", "0"},
         "--at: expected a whole number of at least 1 and at most 1000000000000, got '0'"},
        {{"--screenshot", "a.png", "--at", "9", "--frames", "5"},
         "--at 9 is after the last frame (--frames 5)"},
        {{"--loadout", "1,2,3"}, "--loadout '1,2,3': 3 slots given; expected eight turret types"},
        {{"--loadout", "0,1,2,3,4,5,6,7@0"}, "--loadout '0,1,2,3,4,5,6,7@0': bad level '0'"},
        {{"--loadout", "0,1,2,3,4,5,6,7@101"}, "bad level '101'"},
        {{"--loadout", "0,1,2,3,4,5,6,-2"}, "bad turret type '-2' for slot 7"},
        {{"--loadout", "0,1,2,3,4,5,6," + std::to_string(TurretType::kCount)},
         "bad turret type '" + std::to_string(TurretType::kCount) + "' for slot 7"},
        {{"--loadout", "0,1,2,3,4,5,6,x"}, "bad turret type 'x' for slot 7"},
        {{"--replay", ""}, "--replay needs a non-empty value"},
        {{"--career", "0"}, "--career: expected a whole number of at least 1 and at most 10000, got '0'"},
        // Past its maximum a counted flag is refused, never wrapped nor handed to an allocation.
        {{"--career", "2147483648"}, "--career: expected a whole number of at least 1 and at most 10000"},
        {{"--careers", "2147483647"}, "--careers: expected a whole number of at least 1 and at most 10000"},
        {{"--jobs", "257"}, "--jobs: expected a whole number of at least 1 and at most 256, got '257'"},
        {{"--battle-runs", "2147483648"},
         "--battle-runs: expected a whole number of at least 1 and at most 1000000"},
        {{"--frames", "1000000000001"}, "--frames: expected a whole number of at least 0 and at most"},
        {{"--career", "5"}, "--career needs --headless --autoplay and --data-dir DIR"},
        {{"--career", "5", "--headless", "--autoplay", "--data-dir", "d", "--stats", "s.json"},
         "--career plays whole careers from a first start; it takes no"},
        {{"--career", "5", "--headless", "--autoplay", "--data-dir", "d", "--date", "2027-01-02"},
         "--career plays whole careers from a first start; it takes no"},
        // A replay brings its own seed, stage, loadout and pilot: flags that would choose them are refused.
        {{"--replay", "b.replay", "--seed", "3", "--autoplay", "--stage", "2"},
         "--replay plays a recorded battle as it was; it takes no --seed, --stage, --autoplay"},
        {{"--date", "2027-02-30"},
         "--date: expected a real local date YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '2027-02-30'"},
        {{"--date=tomorrow"}, "--date: expected a real local date"},
        // Headless frames are stepped, not waited for: there is nothing to time.
        {{"--headless", "--frame-times", "t.txt"},
         "--frame-times times a window's frames; it takes no --headless"},
    };
    for (const Case& c : cases) {
        const AppOptions o = Parse(c.args);
        // Must be an ASSERT, because front() below needs an element. It also ends the test at the
        // first row with a wrong count, so later rows are then not tried.
        ASSERT_EQ(o.errors.size(), 1u) << c.args.front();
        EXPECT_NE(o.errors.front().find(c.error), std::string::npos) << o.errors.front();
    }
}

TEST(AppOptions, BattleRunsTakeOneStageAndLoadoutAndRefuseWhatTheyWouldIgnore) {
    // Holds the count and all the companions that --battle-runs demands, so rows built on it can
    // fail only through what they add.
    const std::vector<std::string> base = {"--battle-runs", "4", "--headless", "--autoplay",
                                           "--stage",       "5", "--loadout",  "0,-1,-1,-1,-1,-1,-1,-1@2",
                                           "--data-dir",    "d"};
    // Works on its own copy of the extra flags and puts base before them, leaving base unchanged
    // for the next row.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), base.begin(), base.end());
        return more;
    };
    const AppOptions o = Parse(with({"--jobs", "3", "--seed", "7", "--frames", "600"}));
    ASSERT_TRUE(o.errors.empty()) << o.errors.front();
    EXPECT_EQ(o.battleRuns, 4);
    EXPECT_EQ(o.jobs, 3);
    // The text is kept as typed beside the parsed loadout, so the two can be checked separately.
    EXPECT_EQ(o.loadoutSpec, "0,-1,-1,-1,-1,-1,-1,-1@2") << "handed on to each battle as given";

    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Shared by two rows, one without --loadout and one without --headless and --autoplay: the
    // message lists the full set whichever part is absent.
    const std::string needs =
        "--battle-runs needs --headless --autoplay, --stage S, --loadout L and --data-dir DIR";
    // Several unwanted flags are gathered into one message, as in "it takes no --career,
    // --careers". The --frame-times row also carries --headless from base, a pair refused by
    // itself in the table above, yet only the --battle-runs refusal may appear.
    const std::vector<Case> cases = {
        {{"--battle-runs", "0"},
         "--battle-runs: expected a whole number of at least 1 and at most 1000000, got '0'"},
        {{"--battle-runs", "4", "--headless", "--autoplay", "--stage", "5", "--data-dir", "d"}, needs},
        {{"--battle-runs", "4", "--stage", "5", "--loadout", "0,-1,-1,-1,-1,-1,-1,-1", "--data-dir", "d"},
         needs},
        {with({"--stats", "s.json"}),
         "--battle-runs plays single battles and keeps each one's statistics "
         "itself; it takes no --stats"},
        {with({"--career", "5", "--careers", "2"}), "it takes no --career, --careers"},
        {with({"--scene", "Game", "--battles", "1"}), "it takes no --scene, --battles"},
        {with({"--screenshot", "a.png", "--at", "3"}), "it takes no --screenshot"},
        {with({"--date", "2027-01-02", "--frame-times", "t.txt"}), "it takes no --date, --frame-times"},
        {{"--careers", "3"}, "--careers needs --career N"},
        {{"--jobs", "3"}, "--jobs needs --career N or --battle-runs B"},
    };
    for (const Case& c : cases) {
        const AppOptions bad = Parse(c.args);
        // Prints the expected text rather than the first argument, which is --battle-runs in most
        // rows and would not tell them apart.
        ASSERT_EQ(bad.errors.size(), 1u) << c.error;
        EXPECT_NE(bad.errors.front().find(c.error), std::string::npos) << bad.errors.front();
    }
}

// The quit request outlives a single test, so it is cleared first to drop what an earlier test
// left, and cleared again so that later tests in the process do not start with a quit pending. The
// code 3 is non-zero, so a plain default of 0 would not pass.
TEST(AppOptions, QuitRequestKeepsItsExitCode) {
    App::ResetQuit();
    EXPECT_FALSE(App::QuitRequested());
    App::RequestQuit(3);
    EXPECT_TRUE(App::QuitRequested());
    EXPECT_EQ(App::ExitCode(), 3);
    App::ResetQuit();
}
