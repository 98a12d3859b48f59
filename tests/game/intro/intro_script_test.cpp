#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/config/weapon_tuning.h"
#include "game/intro/intro_enemy_status.h"
#include "game/intro/intro_formation.h"
#include "game/intro/intro_idle_help.h"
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

TEST_F(IntroScriptTest, GuideThenBattleFollowTheScheduleAndTheFlagIsSavedAtTheBattleStart) {
    IntroScene::Build();
    ASSERT_NE(Intro::Instance, nullptr);
    Intro& intro = Script();
    RectTransform& guide = *intro.rt_handle;
    const Vector2 start = guide.anchoredPosition;
    EXPECT_EQ(intro.i_count, 3);

    At(0.95f);
    EXPECT_FALSE(guide.gameObject->activeSelf());
    EXPECT_FALSE(Active(intro.go_guideCaption));
    At(1.05f);
    EXPECT_TRUE(guide.gameObject->activeSelf());
    EXPECT_TRUE(Active(intro.go_guideCaption)) << "the hand comes with what it teaches";
    EXPECT_EQ(intro.go_guideCaption->GetComponent<Label>()->text, "Drag anywhere to steer");
    EXPECT_TRUE(Active(intro.go_hand0));
    EXPECT_FALSE(Active(intro.go_hand1));
    At(2.5f);  // first move: x only, finger dragging
    EXPECT_TRUE(Active(intro.go_hand1));
    EXPECT_FALSE(Active(intro.go_hand0));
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
    EXPECT_FALSE(Active(intro.go_guideCaption));

    At(6.55f);
    EXPECT_FALSE(IntroSaved());
    for (const Ref<GameObject>& enemy : intro.go_enemy) EXPECT_FALSE(enemy->activeSelf());
    At(6.65f);
    EXPECT_TRUE(IntroSaved()) << "saved as the battle starts, not when it ends";
    for (const Ref<GameObject>& enemy : intro.go_enemy) {
        EXPECT_TRUE(enemy->activeSelf());
        EXPECT_LT(enemy->transform.localScale.x, 0.5f) << "pops in from zero";
    }
    At(7.2f);
    for (const Ref<GameObject>& enemy : intro.go_enemy) EXPECT_EQ(enemy->transform.localScale.x, 1);
}

struct ScreenCase {
    const char* name;
    int width, height;
};
constexpr ScreenCase kShapes[] = {{"tall phone", 1080, 2400}, {"tablet", 1536, 2048}};

/// Whether `enemy` stands clear of a barrel's line: its hull misses every shot along it.
bool OffLine(Vector2 enemy, const IntroFormation::Line& line) {
    const Vector2 to = enemy - line.muzzle;
    const float along = to.x * line.dir.x + to.y * line.dir.y;
    if (along <= 0) return true;  // behind the muzzle
    const float across = std::abs(to.x * line.dir.y - to.y * line.dir.x);
    return across > WeaponTuning::Get().enemyShipRadius + WeaponTuning::Get().playerNormal.radius;
}

/// Steps until the hangar opens, `each` running before every frame; the frames it took, or -1.
int FramesToHangar(const std::function<void(int)>& each = {}) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (SceneManager::ActiveSceneName() == "Upgrade") return frame;
        if (each) each(frame);
        World::Frame(1 / 60.f);
    }
    return -1;
}

// Shots die at the screen's edge and the ship stays inside it: every enemy sits inside the view, one
// of them off every line of fire from the ship's start, and a player who never touches the screen is
// still shown the way there by the hand, on every screen shape.
TEST_F(IntroScriptTest, IdleFinishesOnEveryScreenShapeWithTheHandsHelp) {
    for (const ScreenCase c : kShapes) {
        SCOPED_TRACE(c.name);
        FreshScene();  // leave any earlier case's scene
        Screen::width = c.width;
        Screen::height = c.height;
        IntroScene::Build();
        Intro& intro = Script();
        EXPECT_NEAR(intro.f_wideEndY, IntroScene::kViewHalfHeight, 1e-4f);
        EXPECT_NEAR(intro.f_wideEndX, IntroScene::kViewHalfHeight * c.width / c.height, 1e-3f);
        std::array<IntroFormation::Line, 3> lines;
        ASSERT_TRUE(IntroFormation::LinesOfFire(*IntroPlayerMove::Instance, lines));
        int offEveryLine = 0;
        for (const Ref<GameObject>& enemy : intro.go_enemy) {
            const Vector3 p = enemy->transform.position();
            EXPECT_LE(std::abs(p.x), IntroFormation::kEnemyMaxX * intro.f_wideEndX + 1e-3f);
            EXPECT_LE(std::abs(p.y), IntroFormation::kEnemyMaxY * intro.f_wideEndY + 1e-3f);
            offEveryLine += std::all_of(lines.begin(), lines.end(),
                                        [&](const IntroFormation::Line& l) { return OffLine(p, l); });
        }
        EXPECT_GE(offEveryLine, 1);

        // Read while the scene lives: the hangar's load takes the intro away.
        const auto* help = World::Find("Intro")->GetComponent<IntroIdleHelp>();
        bool captionWithHand = false;
        int helps = 0;
        const int frames = FramesToHangar([&](int) {
            helps = help->helpCount();
            if (help->isHelping() && intro.rt_handle->gameObject->activeSelf())
                captionWithHand = captionWithHand || intro.go_guideCaption->activeSelf();
        });
        EXPECT_GT(frames, 0) << "the intro never ended";
        EXPECT_GE(helps, 1);
        EXPECT_TRUE(captionWithHand);
    }
}

// The guide teaches to steer to what the guns do not reach: a player who drags the ship below the
// enemy aside as the battle begins is in the hangar sooner than one who waits for the hand. A touch
// while the hand drags hands the ship back at once.
TEST_F(IntroScriptTest, APlayerWhoFollowsTheHandFinishesSooner) {
    for (const ScreenCase c : kShapes) {
        SCOPED_TRACE(c.name);
        FreshScene();
        Screen::width = c.width;
        Screen::height = c.height;
        IntroScene::Build();
        const int idle = FramesToHangar();
        ASSERT_GT(idle, 0);

        FreshScene();
        IntroScene::Build();
        Intro& intro = Script();
        const Vector3 aside = intro.go_enemy[2]->transform.position();
        Vector2 finger{0.5f * static_cast<float>(c.width), 0.25f * static_cast<float>(c.height)};
        Vector2 step;
        int dragged = -1;  // frames into the drag
        const int followed = FramesToHangar([&](int) {
            // Once the guns have done what they can from the start, under the enemy aside, as the hand
            // would bring the ship: the drag on the screen is the ship's way there over the pad's speed.
            if (dragged < 0 && intro.i_count == 1) {
                const Vector3 ship = IntroPlayerMove::Instance->transform().position();
                const Vector3 goal{aside.x, aside.y - IntroIdleHelp::kAimDistance - 0.5f, 0};
                step = (Camera::main->WorldToScreenPoint(goal) - Camera::main->WorldToScreenPoint(ship)) /
                       (1.2f * 20);
                Input::Push({PointerPhase::Down, 0, finger});
                dragged = 0;
            } else if (dragged >= 0 && dragged < 20) {
                finger = finger + step;
                Input::Push({PointerPhase::Move, 0, finger});
                ++dragged;
            } else if (dragged == 20) {
                Input::Push({PointerPhase::Up, 0, finger});
                ++dragged;
            }
        });
        ASSERT_GT(followed, 0);
        EXPECT_LT(followed, idle - 60 * 3) << "followed " << followed << ", idle " << idle;
    }

    // The hand comes back for a player who waits; a touch takes the ship back from it.
    FreshScene();
    IntroScene::Build();
    const auto* help = World::Find("Intro")->GetComponent<IntroIdleHelp>();
    for (int i = 0; i < 60 * 40 && !help->isHelping(); ++i) Step();
    ASSERT_TRUE(help->isHelping());
    Step(40);
    Input::Push({PointerPhase::Down, 0, {540, 400}});
    Step();
    EXPECT_FALSE(help->isHelping());
    EXPECT_FALSE(Script().rt_handle->gameObject->activeSelf());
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
