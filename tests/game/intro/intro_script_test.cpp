#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/intro/intro_enemy_status.h"
#include "game/intro/intro_formation.h"
#include "tests/game/intro/intro_fixture.h"

namespace {
class IntroScriptTest : public IntroTest {
  protected:
    // Advanced only by At(), so a test that mixes in Step() would make later At() times wrong.
    // Time cannot go back: an earlier t steps nothing.
    float elapsed = 0;
    /// Steps whole 1/60 s frames until `t` seconds have passed since the scene was built.
    void At(float t) {
        // The small tolerance absorbs the rounding error of summing 1/60, which could otherwise
        // add a frame at times that are whole numbers of frames.
        while (elapsed + 1e-4f < t) {
            Step();
            elapsed += 1 / 60.f;
        }
    }
    static Intro& Script() { return *Intro::Instance; }
    // Tests the hierarchy, not just the object's own flag, so a hand under a hidden guide counts
    // as not shown. A null reference is false.
    static bool Active(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
};

// The sampled times sit about 0.05 s, or three frames, either side of most changes, so a shift of
// a few frames in the script's schedule fails here.
TEST_F(IntroScriptTest, GuideThenBattleFollowTheScheduleAndTheFlagIsSavedAtTheBattleStart) {
    IntroScene::Build();
    ASSERT_NE(Intro::Instance, nullptr);
    Intro& intro = Script();
    RectTransform& guide = *intro.rt_handle;
    const Vector2 start = guide.anchoredPosition;
    // The enemies are counted as soon as the scene is built, although they stay hidden until the
    // battle.
    EXPECT_EQ(intro.i_count, 3);

    At(0.95f);
    EXPECT_FALSE(guide.gameObject->activeSelf());
    At(1.05f);
    EXPECT_TRUE(guide.gameObject->activeSelf());
    EXPECT_TRUE(Active(intro.go_hand0));
    EXPECT_FALSE(Active(intro.go_hand1));
    At(2.5f);  // first move: x only, finger dragging
    EXPECT_TRUE(Active(intro.go_hand1));
    EXPECT_FALSE(Active(intro.go_hand0));
    // Strictly between the two ends: the hand is partway through a leftward move, neither waiting
    // nor arrived.
    EXPECT_LT(guide.anchoredPosition.x, start.x);
    EXPECT_GT(guide.anchoredPosition.x, Intro::kFirstMoveEndX);
    EXPECT_EQ(guide.anchoredPosition.y, start.y);
    At(3.7f);  // the move ended at 3.6 s: finger resting
    EXPECT_EQ(guide.anchoredPosition.x, Intro::kFirstMoveEndX);
    EXPECT_TRUE(Active(intro.go_hand0));
    At(3.9f);
    EXPECT_TRUE(Active(intro.go_hand1));
    At(6.0f);
    EXPECT_NEAR(guide.anchoredPosition.x, Intro::kSecondMoveEnd.x, 1e-3f);
    EXPECT_NEAR(guide.anchoredPosition.y, Intro::kSecondMoveEnd.y, 1e-3f);
    At(6.15f);
    EXPECT_FALSE(guide.gameObject->activeSelf());

    // The battle starts between this sample and the next, about 0.5 s after the guide disappears.
    At(6.55f);
    EXPECT_FALSE(IntroSaved());
    for (const Ref<GameObject>& enemy : intro.go_enemy) EXPECT_FALSE(enemy->activeSelf());
    At(6.65f);
    EXPECT_TRUE(IntroSaved()) << "saved as the battle starts, not when it ends";
    for (const Ref<GameObject>& enemy : intro.go_enemy) {
        EXPECT_TRUE(enemy->activeSelf());
        EXPECT_LT(enemy->transform.localScale.x, 0.5f) << "pops in from zero";
    }
    // By now the pop-in has finished and the scale is exactly 1, with no overshoot left.
    At(7.2f);
    for (const Ref<GameObject>& enemy : intro.go_enemy) EXPECT_EQ(enemy->transform.localScale.x, 1);
}

struct ScreenCase {
    const char* name;
    int width, height;
};

// Shots die at the screen's edge and the ship stays inside it: every enemy must still sit on a line
// of fire from the ship's starting place, whatever the screen's shape, or the intro never ends.
TEST_F(IntroScriptTest, APlayerWhoDoesNothingReachesTheHangarOnEveryScreenShape) {
    // The width-to-height ratios are 0.45, 0.5625 and 0.75, which change only the half-width, as
    // the half-height is fixed.
    for (const ScreenCase c : {ScreenCase{"tall phone", 1080, 2400}, ScreenCase{"desktop window", 540, 960},
                               ScreenCase{"tablet", 1536, 2048}}) {
        SCOPED_TRACE(c.name);
        FreshScene();  // leave any earlier case's scene
        Screen::width = c.width;
        Screen::height = c.height;
        IntroScene::Build();
        Intro& intro = Script();
        EXPECT_NEAR(intro.f_wideEndY, IntroScene::kViewHalfHeight, 1e-4f);
        EXPECT_NEAR(intro.f_wideEndX, IntroScene::kViewHalfHeight * c.width / c.height, 1e-3f);
        for (const Ref<GameObject>& enemy : intro.go_enemy) {
            const Vector3 p = enemy->transform.position();
            // The limit is a share of the half-width, so on the narrow phone the enemies must
            // stand closer to the middle than on the tablet.
            EXPECT_LE(std::abs(p.x), IntroFormation::kEnemyMaxX * intro.f_wideEndX + 1e-3f);
            EXPECT_LE(p.y, IntroFormation::kEnemyMaxY * intro.f_wideEndY + 1e-3f);
        }
        bool left = false;
        // Allows 20 s of play and stops on the frame the scene changes. No input is pushed, so the
        // ship has to win from where it starts.
        for (int frame = 0; frame < 60 * 20 && !left; ++frame) {
            Step();
            left = SceneManager::ActiveSceneName() == "Upgrade";
        }
        EXPECT_TRUE(left) << "the intro never ended";
    }
}

TEST_F(IntroScriptTest, LastEnemyDownDimsShowsTheCaptionAndOpensTheHangar) {
    IntroScene::Build();
    Intro& intro = Script();
    // Just after the battle's start and past the enemies' 0.1 s set-up, so that the damage below
    // counts.
    At(6.8f);
    Image& fade = *intro.img_fade;
    Label* caption = intro.rt_text->gameObject->GetComponent<Label>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, IntroScene::kCaption);
    // 30 is an enemy's full health, so one call each is enough and the count drops to 0 at once,
    // starting the ending's clock at 6.8 s.
    for (const Ref<GameObject>& enemy : intro.go_enemy) enemy->GetComponent<IntroEnemyStatus>()->HPChange(30);
    EXPECT_EQ(intro.i_count, 0);
    At(6.8f + 0.45f);
    EXPECT_FALSE(fade.gameObject->activeSelf()) << "the ending waits 0.5 s";
    At(6.8f + 0.55f);
    EXPECT_TRUE(fade.gameObject->activeSelf());
    EXPECT_TRUE(caption->gameObject->activeSelf());
    At(6.8f + 1.1f);
    // The dimmer settles at three quarters, so the scene stays faintly visible behind the caption.
    EXPECT_NEAR(fade.color.a, 0.75f, 1e-4f);
    EXPECT_GT(caption->gameObject->transform.localScale.x, 0.5f);
    EXPECT_EQ(caption->color.a, 1) << "the text holds until 1 s into the ending";
    // The exit is due 2.3 s after the last kill; this sample and the next lie 0.1 s either side of
    // it.
    At(6.8f + 2.2f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), kStart);
    At(6.8f + 2.4f);  // 0.5 + 1 + 0.8 s: the text has faded out
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Upgrade");
}

TEST_F(IntroScriptTest, WithoutEnemiesTheScriptNeverReachesItsEnding) {
    // A bare script: the scene's own enemies would be shot down.
    GameObject* fadeObject = GameObject::Create("Fade", nullptr, false);
    Image* fade = fadeObject->AddComponent<Image>();
    GameObject* root = GameObject::Create("Intro", nullptr, false);
    auto* intro = root->AddComponent<Intro>();
    // Set before activation, so the script has its dimmer from its first frame. The guide, hands
    // and caption stay unset, and the script has to run without them.
    intro->img_fade = fade;
    root->SetActive(true);
    EXPECT_EQ(intro->i_count, 0);
    // Far longer than the battle's start and the ending together, about 9 s. A count that is 0
    // from the outset does not set off the ending; only the last kill does.
    StepSeconds(30);
    EXPECT_TRUE(IntroSaved()) << "the battle still started";
    EXPECT_FALSE(fadeObject->activeSelf());
    EXPECT_EQ(SceneManager::ActiveSceneName(), kStart);
}

// Dragging moves the ship freely on input, and the limit is applied in the fixed step, so between
// the two the ship may briefly be outside.
TEST_F(IntroScriptTest, DraggingPastTheEdgeIsUndoneAtTheNextFixedStep) {
    IntroScene::Build();
    IntroPlayerMove& ship = *IntroPlayerMove::Instance;
    const Intro& intro = Script();
    const Vector3 start = ship.transform().position();
    // A finger from the first frame, during the guide: the whole screen is the drag area.
    Input::Push({PointerPhase::Down, 0, {540, 300}});
    Step();
    Input::Push({PointerPhase::Move, 0, {640, 300}});
    Step();
    EXPECT_GT(ship.transform().position().x, start.x) << "a drag moves the ship by the finger's displacement";
    Input::Push({PointerPhase::Move, 0, {5000, 300}});
    World::Frame(0.001f);  // an input step with no fixed step: the ship is past the edge
    EXPECT_GT(ship.transform().position().x, intro.f_wideEndX);
    // Two normal frames are long enough to include a fixed step, which brings the ship back to
    // kEdgeMargin inside the edge, not onto it.
    Step(2);
    EXPECT_NEAR(ship.transform().position().x, intro.f_wideEndX - IntroPlayerMove::kEdgeMargin, 1e-4f);
    // The same finger with x unchanged, so this move tests the lower limit alone.
    Input::Push({PointerPhase::Move, 0, {5000, -9000}});
    Step(2);
    EXPECT_NEAR(ship.transform().position().y, -(intro.f_wideEndY - IntroPlayerMove::kEdgeMargin), 1e-4f);
}
}  // namespace
