/*
 * Checks how the game starts from its command options: which store and log it opens, how stage,
 * loadout and settings take effect, and how bad options are refused. Each test fills in
 * AppOptions, whose data folder lies inside the test's temporary folder, and calls GameSetup or
 * LoadStartupConfig. Loading the Load scene then creates the managers whose values are compared.
 */
#include "game/game_setup.h"
#include "game/saved/turret_type.h"

#include <filesystem>

#include "config_files.h"
#include "engine/core/display_settings.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/store/pref_store.h"
#include "engine/store/sqlite_pref_store.h"
#include "game/config/startup.h"
#include "game/saved/battle_rank.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_data_manager.h"
#include "game/scenes/load_scene.h"

namespace {
class GameSetupTest : public ConfigFilesTest {
  protected:
    // The base runs first because it creates dir, from which the data folder's path is made.
    void SetUp() override {
        ConfigFilesTest::SetUp();
        World::Reset();
        SceneManager::ClearRegistry();
        options.dataDir = (dir / "data").string();
    }
    // The world goes first, then the store is replaced, and the base comes last because it deletes
    // the folder that the store's database lies in.
    void TearDown() override {
        World::Reset();
        SceneManager::ClearRegistry();
        SetLoadSceneStart({});
        ClearBattleRank();
        GameShutdown();
        PrefStore::Install(nullptr);
        NumberFormat::Reset();
        ConfigFilesTest::TearDown();
    }
    AppOptions options;
};
}  // namespace

TEST_F(GameSetupTest, StartsOnTheStoreInTheDataFolderAndAppliesStageAndLoadout) {
    options.stage = 3;
    // Turret 0 goes into slot 0 and turret 9 into slot 7; -1 leaves a slot empty.
    options.loadout = Loadout{{0, -1, -1, -1, -1, -1, -1, 9}, 2, {}, {}};
    ASSERT_EQ(GameSetup(options), "Load");

    auto* sqlite = dynamic_cast<SqlitePrefStore*>(&PrefStore::Current());
    ASSERT_NE(sqlite, nullptr);
    EXPECT_EQ(sqlite->DatabasePath(), options.dataDir + "/prefs.db");
    Log("a line for the log file");
    EXPECT_TRUE(std::filesystem::exists(options.dataDir + "/turret-arena.log"));

    SceneManager::LoadSceneNow("Load");
    ASSERT_NE(GameDataManager::Instance, nullptr);
    EXPECT_EQ(GameDataManager::Instance->i_selectLevel, 3);
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_index[0], 0);
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_index[7], 9);
    EXPECT_EQ(TurretDataManager::Instance->list_TurretLevel, (std::vector<int>{2, 2}));
    EXPECT_EQ(TurretDataManager::Instance->str_turretName.size(),
              static_cast<std::size_t>(TurretType::kCount));
    EXPECT_EQ(GameSummaryLine(), "summary: scene=Load stage=3 coins=5000 trophies=0 frames=0 scenes=Load");

    // The loadout went through to the database on disk.
    PrefStore::Install(SqlitePrefStore::Open(options.dataDir));
    // The store has just been opened anew from the folder, so these values come from disk and not
    // from memory.
    EXPECT_EQ(PrefStore::Current().GetInt("i_player_turret_equipped_index7", -1), 9);
    EXPECT_EQ(PrefStore::Current().GetInt("i_countTurret", 0), 2);

    ReportBattleRank(2);
    // One frame moves the summary's count from 0 to 1, and the reported rank now appears in the
    // line.
    World::Frame(1.0f / 60);
    EXPECT_EQ(GameSummaryLine(),
              "summary: scene=Load stage=3 rank=2 coins=5000 trophies=0 frames=1 scenes=Load");
}

TEST_F(GameSetupTest, SummaryLeavesOutWhatDoesNotApply) {
    // Before the managers exist there are no coins or trophies to report.
    EXPECT_EQ(GameSummaryLine(), "summary: scene=" + SceneManager::ActiveSceneName() + " frames=0");
    GameSetup(options);
    SceneManager::LoadSceneNow("Load");
    EXPECT_EQ(GameSummaryLine(), "summary: scene=Load coins=5000 trophies=0 frames=0 scenes=Load");
}

TEST_F(GameSetupTest, BadStartOptionsAreRefusedWithAClearMessage) {
    struct Case {
        // A plain function pointer is enough, since the lambdas capture nothing and receive the
        // folder as an argument.
        void (*change)(AppOptions&, const std::string& dir);
        const char* says;
    };
    const Case cases[] = {
        {[](AppOptions& o, const std::string&) { o.stage = 0; }, "--stage 0: expected a stage from 1 to 5"},
        {[](AppOptions& o, const std::string&) { o.stage = 6; }, "--stage 6"},
        {[](AppOptions& o, const std::string& d) { o.settingsFile = d + "/none.json"; },
         "none.json: cannot be read"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy, so the error can only come from that one option.
        AppOptions o = options;
        c.change(o, dir.string());
        std::string error;
        EXPECT_FALSE(LoadStartupConfig(o, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(GameSetupTest, InvalidSettingsOrUnknownSceneStopTheGameWithExitCodeTwo) {
    // GameSetup ends the process here, so it runs in a child. This style starts the child afresh
    // and runs the test in it up to the exit, instead of only forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    options.settingsFile = Write("mine.json", R"({"window": {"width": "wide"}})");
    EXPECT_EXIT(GameSetup(options), ::testing::ExitedWithCode(2), "mine.json: field 'window.width'");

    AppOptions unknownScene;
    unknownScene.dataDir = options.dataDir;
    unknownScene.scene = "Nowhere";
    // The expected text is a regular expression matched against the error output, hence the
    // escaped brackets.
    EXPECT_EXIT(GameSetup(unknownScene), ::testing::ExitedWithCode(2),
                "--scene Nowhere: no scene of that name \\(the scenes: Game, Home, Intro, Load, Upgrade\\)");
}

TEST_F(GameSetupTest, WindowSizeAndFontOfTheSettingsReachTheDisplay) {
    constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    options.settingsFile =
        Write("mine.json",
              std::string(R"({"window": {"width": 600, "height": 800}, "fontPath": ")") + kFont + "\"}");
    GameSetup(options);
    EXPECT_EQ(DisplaySettings::windowWidth, 600);
    EXPECT_EQ(DisplaySettings::windowHeight, 800);
    EXPECT_EQ(DisplaySettings::fontPath, kFont);
    // The settings name only one font, and the bold face falls back to it.
    EXPECT_EQ(DisplaySettings::boldFontPath, kFont);
    // These values are static and outlive the test body, so they are put back by hand.
    DisplaySettings::windowWidth = 540;
    DisplaySettings::windowHeight = 960;
    DisplaySettings::fontPath.clear();
    DisplaySettings::boldFontPath.clear();
}
