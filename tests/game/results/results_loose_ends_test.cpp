// Where the results screen's wheels rest, and what its rate buttons do with the saved flag.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/platform/fake_services.h"
#include "engine/platform/services.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/pause.h"
#include "game/config/settings.h"
#include "game/results/rullet_landing.h"
#include "game/results/rullet_resting.h"
#include "tests/game/results/results_fixture.h"

namespace {
// A wheel spun at a steady 60 frames per second turns the same total every time, so where it lands
// depends only on where it rested.
int NormalLanding(float restingAngle) {
    RulletSpin spin;
    // The angle is never wrapped, so it ends below zero after the spin. Segment has to bring it
    // back into one turn: -90 counts as 270, which is quarter 2.
    float angle = restingAngle;
    while (!spin.landed) angle -= spin.Step(1 / 60.f);
    return RulletLanding::NormalMultiplier(RulletLanding::Segment(angle));
}

TEST(RulletResting, WheelsRestWhereTheBattlesOwnStreamSaysAndLandOnEveryQuarter) {
    std::set<int> multipliers;
    std::set<int> quarters;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        // Read straight after seeding, so each seed gives one fixed state and For can be called
        // twice on the same value.
        const uint64_t state = Random::State();
        const RulletResting::Angles a = RulletResting::For(state);
        // A replay of the battle rests its wheels the same.
        EXPECT_EQ(RulletResting::For(state).normal, a.normal);
        EXPECT_GE(a.normal, 0);
        EXPECT_LT(a.normal, 360);
        EXPECT_GE(a.ads, 0);
        EXPECT_LT(a.ads, 360);
        quarters.insert(RulletLanding::Segment(a.normal));
        multipliers.insert(NormalLanding(a.normal));
    }
    EXPECT_EQ(quarters.size(), 4u);
    // Four quarters give only three multipliers because quarters 0 and 2 both pay x1; quarter 1
    // pays x2 and quarter 3 pays x3.
    EXPECT_EQ(multipliers, (std::set<int>{1, 2, 3}));
}

TEST_F(ResultsTest, OpeningRestsTheWheelsWithoutDrawingFromTheBattlesStream) {
    Random::Seed(77);
    RulletResting::NoteBattleStart();
    // Worked out from the state that stood at NoteBattleStart, before the battle or the screen is
    // built.
    const RulletResting::Angles expected = RulletResting::For(Random::State());
    MakeBattle(2, 4);
    // Taken after MakeBattle, so the comparison below covers Open alone.
    const uint64_t before = Random::State();
    Open();
    EXPECT_EQ(Random::State(), before);
    EXPECT_FLOAT_EQ(ui->rt_rulletNormal->transform().localRotation(), expected.normal);
    EXPECT_FLOAT_EQ(ui->rt_rulletAds->transform().localRotation(), expected.ads);
}

class RateButtons : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        Settings settings = Settings::Current();
        settings.storePageUrl = "https://store.example/turret-arena";
        Settings::Install(settings);
        auto fake = std::make_unique<FakeUrlOpener>();
        // The raw pointer must be taken before the move, which leaves `fake` empty.
        opener = fake.get();
        Platform::Install(std::move(fake));
        // Written after the base SetUp, which installs a fresh store, and before Open.
        store().SetInt(SavedKeys::kAdCount, 20);  // the prompt opens with this screen
        MakeBattle(1, 3);
        Open();
        Step(40);
    }
    void TearDown() override {
        Settings::Install(saved);
        ResultsTest::TearDown();
    }
    bool Rated() { return store().GetBool(SavedKeys::kRated, false); }
    // Copied when the fixture is constructed, before SetUp changes the page address, so TearDown
    // can put the earlier settings back.
    Settings saved = Settings::Current();
    FakeUrlOpener* opener = nullptr;  // owned by the platform until the next test installs another
};

TEST_F(RateButtons, PromptsRateButtonOpensTheStorePageSavesTheFlagAndCloses) {
    ASSERT_TRUE(ui->go_rateGroup->activeSelf());
    ui->GetBtnRateBtn();
    EXPECT_TRUE(Rated());
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0], "https://store.example/turret-arena");
    // The flag and the page are checked in the same frame as the press; the prompt is given half a
    // second to close.
    Step(30);
    EXPECT_FALSE(ui->go_rateGroup->activeSelf());
}

TEST_F(RateButtons, ResultsScreensOwnRateButtonCountsAsRating) {
    // The prompt is dismissed first; the single opened page counted at the end shows that
    // dismissing it opened none.
    ui->RatePopupOff();
    Step(30);
    Button* rate = ui->rt_btnRate->gameObject->GetComponent<Button>();
    ASSERT_NE(rate, nullptr);
    // Runs the handler attached to the button, so the screen's wiring is tested as well as the
    // action.
    rate->onClick();
    EXPECT_TRUE(Rated());
    EXPECT_EQ(opener->opened.size(), 1u);
}

TEST_F(RateButtons, PauseMenuAndHudRateActionsLeaveTheFlagAlone) {
    hud->GetBtnRating();
    GameObject::Create("Pause", nullptr, false)->AddComponent<Pause>()->GetBtnRate();
    // Two opened pages prove that both actions ran, so the unset flag below is not just the result
    // of presses that did nothing.
    EXPECT_EQ(opener->opened.size(), 2u);
    EXPECT_FALSE(Rated());
}
}  // namespace
