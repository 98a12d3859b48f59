/*
 * Checks the overlay that shows the local service's leaderboard or achievements. A test writes a
 * records file, opens the service on it, asks for a screen and then inspects the object tree by
 * child path, or sends pointer events through Input and steps frames. One screen is current at a
 * time, held in static state next to the input, event and number format state, which the fixture
 * resets around each test. Closing takes effect for callers at once, but the objects leave the
 * world at the end of the frame.
 */
#include "game/services/games_service_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/number_format.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "game/services/games_service_local.h"
#include "tests/support/scratch.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

class GamesServiceScreenTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
        EventSystem::Reset();
        NumberFormat::Reset();
        // Screen size is static state, so it is set to the reference size here to give the canvas
        // points below the same screen positions in each test.
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        folder =
            ScratchRoot() / ("ta_games_screen_" + std::to_string(::getpid()) + "_" +
                             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The world goes first, so its objects are gone before the input and event state they use
        // is reset.
        WorldTest::TearDown();
        Input::Reset();
        EventSystem::Reset();
        fs::remove_all(folder);
    }

    // With empty records no file is written, but one from an earlier call in the same test stays.
    // The written stream closes before the service is constructed and reads it. "player" names the
    // row that counts as the player's own.
    std::unique_ptr<LocalGamesService> Open(const std::string& records = "") {
        if (!records.empty())
            std::ofstream(folder / LocalGamesService::kFileName, std::ios::binary) << records;
        return std::make_unique<LocalGamesService>(folder.string(), true, "player");
    }

    /// Every overlay root in the world.
    static int Overlays() {
        int n = 0;
        for (GameObject* o : World::Roots())
            if (o->name == GamesServiceScreen::kRootName) ++n;
        return n;
    }
    // A missing object gives a readable mismatch instead of a crash. An object that exists must
    // have a Label, since the result is used unchecked.
    static std::string TextOf(GameObject* o) { return o ? o->GetComponent<Label>()->text : "<missing>"; }
    /// Presses and releases the primary pointer at the centre of `target`, one frame each.
    static void Tap(Vector2 canvasPoint) {
        // Press and release each get a frame of their own, so the UI handles them as two separate
        // events.
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::Push({phase, 0, Canvas::CanvasToScreen(canvasPoint)});
            Step();
        }
    }
    static Vector2 CentreOf(const GameObject& o) { return UiGeometry::LocalToCanvas(o).Apply({0, 0}); }

    fs::path folder;
};

TEST_F(GamesServiceScreenTest, LeaderboardListsEveryScoreBestFirstWithThePlayersRowHighlighted) {
    auto service = Open(R"({"format":1,"leaderboards":{"trophies":{
        "ace":3000,"player":1500,"bob":12000,"cat":1500}}})");
    service->ShowLeaderboardUI();
    GameObject* root = GamesServiceScreen::Current();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, GamesServiceScreen::kSortingOrder);
    EXPECT_GT(GamesServiceScreen::kSortingOrder, 20) << "above the results screen";
    EXPECT_EQ(TextOf(root->FindChild("Panel/Title")), "Leaderboard");

    struct Expected {
        const char* rank;
        const char* name;
        long long score;
        bool highlighted;
    };
    // Equal scores share a rank; among them the order of the records holds.
    const std::vector<Expected> expected = {{"1", "bob", 12000, false},
                                            {"2", "ace", 3000, false},
                                            {"3", "cat", 1500, false},
                                            {"3", "player", 1500, true}};
    GameObject* content = root->FindChild("Panel/List/Content");
    ASSERT_NE(content, nullptr);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Row names count from 1, while the index counts from 0.
        GameObject* row = content->FindChild("Row" + std::to_string(i + 1));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->FindChild("Rank")), expected[i].rank);
        EXPECT_EQ(TextOf(row->FindChild("Name")), expected[i].name);
        EXPECT_EQ(TextOf(row->FindChild("Value")), FormatN0(expected[i].score));
        const Color back = row->GetComponent<Image>()->color;
        // Alpha is left out, so a row may differ from the highlight colour in transparency and
        // still count as highlighted.
        EXPECT_EQ(back.r == GamesServiceScreen::kHighlightRow.r &&
                      back.g == GamesServiceScreen::kHighlightRow.g &&
                      back.b == GamesServiceScreen::kHighlightRow.b,
                  expected[i].highlighted);
    }
    // Four records give exactly four rows, and the empty-state line is absent when there are rows.
    EXPECT_EQ(content->FindChild("Row5"), nullptr);
    EXPECT_EQ(root->FindChild("Panel/Empty"), nullptr);
    EXPECT_EQ(FormatN0(12000LL), "12,000");
}

TEST_F(GamesServiceScreenTest, NothingStoredShowsTheEmptyStateLine) {
    // The three cases are no file, a board without scores, and scores stored while achievements
    // are asked for. The case without a file has to come first, because Open leaves an earlier
    // file in place when its records are empty.
    const struct {
        const char* records;
        bool achievements;
        const char* title;
    } cases[] = {
        {"", false, "Leaderboard"},
        {R"({"format":1,"leaderboards":{"trophies":{}}})", false, "Leaderboard"},
        {R"({"format":1,"leaderboards":{"trophies":{"player":5}}})", true, "Achievements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        auto service = Open(c.records);
        c.achievements ? service->ShowAchievementsUI() : service->ShowLeaderboardUI();
        GameObject* root = GamesServiceScreen::Current();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(TextOf(root->FindChild("Panel/Title")), c.title);
        EXPECT_NE(TextOf(root->FindChild("Panel/Empty")).find("No "), std::string::npos);
        // The empty-state line replaces the list, but the close button must remain or the player
        // could not leave.
        EXPECT_EQ(root->FindChild("Panel/List"), nullptr);
        EXPECT_NE(root->FindChild("Panel/BtnClose"), nullptr);
        // Each pass closes its screen and steps a frame, so the next one starts without an
        // overlay.
        GamesServiceScreen::Close();
        Step();
    }
}

TEST_F(GamesServiceScreenTest, AchievementsShowANameAndTheProgress) {
    auto service =
        Open(R"({"format":1,"leaderboards":{},"achievements":{"first_win":100,"ten_battles":40}})");
    service->ShowAchievementsUI();
    GameObject* content = GamesServiceScreen::Current()->FindChild("Panel/List/Content");
    ASSERT_NE(content, nullptr);
    // The label is made from the record's id: underscores become spaces and the first letter a
    // capital, so "first_win" reads "First win".
    EXPECT_EQ(TextOf(content->FindChild("Row1/Name")), "First win");
    EXPECT_EQ(TextOf(content->FindChild("Row1/Value")), "100%");
    EXPECT_EQ(TextOf(content->FindChild("Row2/Name")), "Ten battles");
    EXPECT_EQ(TextOf(content->FindChild("Row2/Value")), "40%");
}

TEST_F(GamesServiceScreenTest, CloseRemovesTheScreenAtTheEndOfTheFrame) {
    auto service = Open(R"({"format":1,"leaderboards":{"trophies":{"player":5}}})");
    service->ShowLeaderboardUI();
    Step(30);  // the panel has popped in
    GameObject* close = GamesServiceScreen::Current()->FindChild("Panel/BtnClose");
    ASSERT_NE(close, nullptr);
    Input::Push({PointerPhase::Down, 0, Canvas::CanvasToScreen(CentreOf(*close))});
    Step();
    // Pressing alone must not close the screen; the release does, and the overlay is gone by the
    // end of that same frame.
    EXPECT_EQ(Overlays(), 1);
    Input::Push({PointerPhase::Up, 0, Canvas::CanvasToScreen(CentreOf(*close))});
    Step();
    EXPECT_EQ(GamesServiceScreen::Current(), nullptr);
    EXPECT_EQ(Overlays(), 0);

    // Closed from code: gone for callers at once, from the world after the frame.
    service->ShowLeaderboardUI();
    // The Ref turns false once its object is destroyed, so it can be tested after the step, where
    // a raw pointer would dangle.
    const Ref<GameObject> open = GamesServiceScreen::Current();
    GamesServiceScreen::Close();
    EXPECT_EQ(GamesServiceScreen::Current(), nullptr);
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->activeInHierarchy());
    Step();
    EXPECT_FALSE(open);
    GamesServiceScreen::Close();  // nothing open: nothing happens
}

TEST_F(GamesServiceScreenTest, ShowingAgainReplacesTheOpenScreen) {
    auto service = Open(R"({"format":1,"leaderboards":{"trophies":{"player":5}}})");
    service->ShowLeaderboardUI();
    GameObject* first = GamesServiceScreen::Current();
    const Ref<GameObject> firstRef = first;
    // Both further screens are asked for in the same frame, before the replaced ones have been
    // removed.
    service->ShowLeaderboardUI();
    service->ShowAchievementsUI();
    GameObject* last = GamesServiceScreen::Current();
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last, first);
    // `first` may be dereferenced here because no frame has ended yet; after the step only
    // `firstRef` can tell its state.
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(TextOf(last->FindChild("Panel/Title")), "Achievements");
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(GamesServiceScreen::Current(), last);
}

TEST_F(GamesServiceScreenTest, TheDimmerTakesPressesMeantForWhatItCovers) {
    GameObject* results = GameObject::Create("Results");
    results->AddComponent<Canvas>()->sortingOrder = 20;
    results->AddComponent<RectTransform>()->Stretch();
    GameObject* buttonObject = GameObject::Create("Below", results);
    const Vector2 at{0, 880};  // outside the panel: only the dimmer covers it
    // The button is centred on `at` and 120 high, so it spans 820 to 940 vertically and a tap at
    // 880 hits its middle.
    buttonObject->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, {300, 120});
    buttonObject->AddComponent<Image>();
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick = [&clicks] { ++clicks; };
    Step();
    Tap(at);
    // Without this proof that the button works, the unchanged count further down could also mean
    // that it cannot be pressed at all.
    ASSERT_EQ(clicks, 1) << "the button below can be pressed on its own";

    auto service = Open(R"({"format":1,"leaderboards":{"trophies":{"player":5}}})");
    service->ShowLeaderboardUI();
    // The panel reaches its resting size before the taps, so one lands on the dimmer and the other
    // on the panel.
    Step(30);
    Tap(at);
    Tap({0, 0});  // the middle of the panel
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(GamesServiceScreen::Current(), nullptr) << "a press on the dimmer does not close it";

    GamesServiceScreen::Close();
    Step();
    // With the overlay removed the same point reaches the button again, so the earlier taps were
    // stopped by the screen and not by a lasting change to the button.
    Tap(at);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
