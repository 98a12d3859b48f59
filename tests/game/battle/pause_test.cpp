/*
 * Drives the battle's pause menu as a player would, by clicks, the back button and loss of focus,
 * and checks what each does to the time scale, the dimmer, the saved switches and the active
 * scene. The fixture builds the menu in one object tree and the option button in another, then
 * tests advance whole frames and compare state before and after. Most of what is checked lives in
 * process-wide state such as Time::timeScale, the preference stores and the Instance pointers, so
 * a test that plays a restart resets the world and builds everything again. Frames run at 60 per
 * second of real time, also while game time stands still.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/fake_services.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/pause.h"
#include "game/battle/pause_menu_template.h"
#include "game/config/settings.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/services/sound_manager.h"
#include "game/services/sound_prefs.h"
#include "game/weapons/projectiles/missile_move.h"
#include "tests/support/test_world.h"

namespace {
// Depth-first search that tests a parent before its children and returns the first match, or null
// when no name fits. Hidden objects are found too, which Shown relies on to report a face that is
// switched off.
GameObject* FindDeep(GameObject* root, const std::string& name) {
    if (root->name == name) return root;
    for (GameObject* child : root->children())
        if (GameObject* found = FindDeep(child, name)) return found;
    return nullptr;
}

/// Counts scaled-time work that a pause must hold: a delayed call and a routine waiting for seconds.
class Clockwork : public Component {
  public:
    int invoked = 0;
    int ticks = 0;
    void Fire() { ++invoked; }
    // Both timers start on activation: one call due after 0.5 s, and a routine that ticks every
    // 0.25 s.
    void OnEnable() override {
        Invoke(&Clockwork::Fire, 0.5f);
        StartRoutine(Ticking());
    }

  private:
    Routine Ticking() {
        for (;;) {
            co_await Seconds(0.25f);
            ++ticks;
        }
    }
};

// MakePause fills root and hud, so a test calls it before Click or Shown.
class PauseTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
        SoundPrefs::Clear();
        // Absolute paths into the source tree let the clips load whatever folder the tests are
        // started from.
        AudioClips::SetAssetRoot(TA_SOURCE_DIR "/assets");
        SoundManager::str_assetRoot = TA_SOURCE_DIR "/assets";
        // The tests for a missing home scene and for the store page read their messages from this
        // capture.
        Logger::StartCapture();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Input::Reset();
        SoundPrefs::Clear();
    }

    /// A sound manager with a music channel holding the battle track and three effect channels.
    static SoundManager* MakeSound() {
        // The object stays inactive until every channel is assigned, so the manager wakes with all
        // of them in place. The clips are looked up in its dictionaries only after that.
        GameObject* o = GameObject::Create("SoundManager", nullptr, false);
        auto* sound = o->AddComponent<SoundManager>();
        sound->bgmChannel = o->AddComponent<AudioSource>();
        for (int i = 0; i < 3; ++i) sound->effectChannel.push_back(o->AddComponent<AudioSource>());
        sound->loopPlaySaw = o->AddComponent<AudioSource>();
        o->SetActive(true);
        sound->bgmChannel->clip = sound->bgmDic["BGM1"];
        sound->loopPlaySaw->clip = sound->effectDic["loopsaw"];
        sound->loopPlaySaw->loop = true;
        return sound;
    }

    /// The menu as the battle scene has it, with the HUD's option button.
    Pause* MakePause() {
        // The HUD is a root of its own, so the option button is not part of the menu's tree. The
        // menu is activated last, once that button is wired to it.
        root = PauseMenu::Build();
        hud = GameObject::Create("Hud");
        Pause* pause = root->GetComponent<Pause>();
        PauseMenu::OptionButton(hud, *pause);
        root->SetActive(true);
        return pause;
    }

    // The option button is looked up under the HUD, any other name under the menu. A missing name
    // fails the test, but the assertion returns from this helper only, and the caller carries on.
    void Click(const std::string& name) {
        GameObject* o = FindDeep(name == "BtnOption" ? hud : root, name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<Button>()->SimulateClick();
    }
    // Reads the object's own flag, not that of its parents, so a face can count as shown while the
    // panel around it is closed. The name must exist under root.
    bool Shown(const std::string& name) { return FindDeep(root, name)->activeSelf(); }

    GameObject* root = nullptr;
    GameObject* hud = nullptr;
};

TEST_F(PauseTest, StartsClosedAndTheOptionButtonOpensItOverTheDimmer) {
    Pause* pause = MakePause();
    EXPECT_FALSE(pause->isOpen());
    EXPECT_FALSE(pause->imgFade->gameObject->activeSelf());
    // A few frames with the closed menu show that its mere presence does not stop time.
    Step(3);
    EXPECT_EQ(Time::timeScale, 1);

    Click("BtnOption");
    EXPECT_TRUE(pause->isOpen());
    EXPECT_TRUE(pause->imgFade->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(pause->imgFade->color.a, 0.7f);
    EXPECT_EQ(Time::timeScale, 0);

    Click("BtnClose");
    EXPECT_FALSE(pause->isOpen());
    EXPECT_FALSE(pause->imgFade->gameObject->activeSelf());
    EXPECT_EQ(Time::timeScale, 1) << "closing the panel restores time at once";
}

TEST_F(PauseTest, PauseFreezesTheArenaTweensAndDelaysWhileShotsStillFly) {
    // The arena is held inactive until the player and all four walls are set, because it starts
    // working with them when activated.
    GameObject* arenaObject = GameObject::Create("InGameManager", nullptr, false);
    auto* arena = arenaObject->AddComponent<InGameManager>();
    arena->go_player = GameObject::Create("Player", nullptr, false);
    for (Ref<GameObject>* wall :
         {&arena->tr_Xlimit, &arena->tr_NegXlimit, &arena->tr_Ylimit, &arena->tr_NegYlimit})
        *wall = GameObject::Create("Wall");
    arenaObject->SetActive(true);

    auto* clock = GameObject::Create("Clockwork")->AddComponent<Clockwork>();
    GameObject* tweened = GameObject::Create("Tweened");
    Tweens::LocalMove(tweened->transform, {10, 0, 0}, 4);

    // The shot waits inactive through the first frames, so it flies for just one frame before the
    // pause.
    GameObject* shot = GameObject::Create("Shot", nullptr, false);
    auto* missile = shot->AddComponent<MissileMove>();
    missile->moveSpeed = 0.1f;
    Pause* pause = MakePause();
    Step(12);  // 0.2 s: the limits have started closing, the tween has started, no delay is due yet

    shot->SetActive(true);
    Step(1);  // the shot flies from the frame after it is fired
    pause->GetBtnOption();
    const float limit = arena->f_xLimit;
    const float wallX = arena->tr_Xlimit->transform.position().x;
    const float tweenX = tweened->transform.localPosition.x;
    // Thirteen frames, about 0.217 s, have passed by now, short of both the 0.25 s tick and the
    // 0.5 s call.
    const int ticks = clock->ticks;
    const float shotY = shot->transform.position().y;
    // Proves that the limit and the tween were already moving. Without this, the equality checks
    // below would also pass for things that never started.
    ASSERT_LT(limit, 20.0f);
    ASSERT_GT(tweenX, 0.0f);

    Step(120);  // two seconds with the menu open
    EXPECT_EQ(arena->f_xLimit, limit);
    EXPECT_EQ(arena->tr_Xlimit->transform.position().x, wallX);
    EXPECT_EQ(tweened->transform.localPosition.x, tweenX);
    EXPECT_EQ(clock->invoked, 0);
    EXPECT_EQ(clock->ticks, ticks);
    // The missile moves 0.1 per frame without regard to the time scale, so 120 frames carry it 12
    // units.
    EXPECT_NEAR(shot->transform.position().y - shotY, 120 * 0.1f, 1e-3f) << "shots keep their per-frame step";

    pause->GetBtnClose();
    // One more second of running time brings the clock to about 1.2 s, past the single call at 0.5
    // s and several ticks.
    Step(60);
    EXPECT_LT(arena->f_xLimit, limit);
    EXPECT_GT(tweened->transform.localPosition.x, tweenX);
    EXPECT_EQ(clock->invoked, 1);
    EXPECT_GT(clock->ticks, ticks);
}

TEST_F(PauseTest, MusicOffStopsAtOnceAndOnFadesInOverFiveSecondsWhilePaused) {
    SoundManager* sound = MakeSound();
    sound->PlayBGM(false);
    AudioSource* music = sound->bgmChannel.get();
    Pause* pause = MakePause();
    Click("BtnOption");
    ASSERT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Shown("BtnBGMON"));

    Click("BtnBGM");
    EXPECT_FALSE(sound->isBGMOn);
    // No frame is stepped after the click, so the music must stop within the click itself.
    EXPECT_FALSE(music->isPlaying());
    // The fallback passed to GetBool is the opposite of the expected value, here and in the other
    // store checks, so a key that was never written fails the test.
    EXPECT_FALSE(SoundPrefs::GetBool("BGMOn", true));
    EXPECT_TRUE(Shown("BtnBGMOFF"));
    EXPECT_FALSE(Shown("BtnBGMON"));

    Click("BtnBGM");
    EXPECT_TRUE(sound->isBGMOn);
    EXPECT_TRUE(SoundPrefs::GetBool("BGMOn", false));
    EXPECT_TRUE(music->isPlaying());
    // The music plays again at once, but from silence; the fade raises the volume from here.
    EXPECT_EQ(music->volume, 0);
    // Half of the five seconds, so the volume must lie strictly between its ends; a linear fade
    // would stand near 0.5.
    Step(150);  // 2.5 s of real time, none of game time
    EXPECT_GT(music->volume, 0.3f);
    EXPECT_LT(music->volume, 1.0f);
    // Makes 302 frames in all, about 5.03 s, two frames beyond the end of the fade.
    Step(152);
    EXPECT_FLOAT_EQ(music->volume, 1);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(pause->isOpen());
}

TEST_F(PauseTest, EffectsToggleIsSavedAndLeavesARunningLoopAlone) {
    SoundManager* sound = MakeSound();
    // Started before the switch is touched, so the check further down can tell a loop that keeps
    // running from one that never began.
    sound->LoopPlay_saw();
    MakePause();
    Click("BtnOption");

    Click("BtnEffect");
    EXPECT_FALSE(sound->isEffectOn);
    EXPECT_FALSE(SoundPrefs::GetBool("EffectOn", true));
    EXPECT_TRUE(SoundPrefs::GetBool("BGMOn", false)) << "both switches are written";
    EXPECT_TRUE(Shown("BtnEffectOFF"));
    EXPECT_FALSE(Shown("BtnEffectON"));
    EXPECT_TRUE(sound->loopPlaySaw->isPlaying());

    Click("BtnEffect");
    EXPECT_TRUE(sound->isEffectOn);
    EXPECT_TRUE(SoundPrefs::GetBool("EffectOn", false));
    EXPECT_TRUE(Shown("BtnEffectON"));
}

// Says which switches are clicked off before the restart; the faces expected afterwards follow
// directly from it.
struct RestartCase {
    bool turnMusicOff, turnEffectsOff;
};

TEST_F(PauseTest, FacesMatchTheSavedSwitchesAfterARestart) {
    for (const RestartCase c : {RestartCase{false, false}, RestartCase{true, false}, RestartCase{false, true},
                                RestartCase{true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.turnMusicOff << c.turnEffectsOff);
        // All four cases share one test body, so each begins by wiping the world and the saved
        // switches left by the previous one.
        World::Reset();
        SoundPrefs::Clear();
        MakeSound();
        MakePause();
        Click("BtnOption");
        if (c.turnMusicOff) Click("BtnBGM");
        if (c.turnEffectsOff) Click("BtnEffect");

        World::Reset();  // the application ends; the store keeps the switches
        // With the old manager gone, the switches shown below can only come from the store.
        ASSERT_EQ(SoundManager::Instance, nullptr);
        MakeSound();
        MakePause();
        Click("BtnOption");
        // Both faces of each switch are checked, so showing the two together, or neither, fails as
        // well.
        EXPECT_EQ(Shown("BtnBGMON"), !c.turnMusicOff);
        EXPECT_EQ(Shown("BtnBGMOFF"), c.turnMusicOff);
        EXPECT_EQ(Shown("BtnEffectON"), !c.turnEffectsOff);
        EXPECT_EQ(Shown("BtnEffectOFF"), c.turnEffectsOff);
    }
}

TEST_F(PauseTest, ReducedMotionIsSavedInItsOwnKeyAndShownAfterARestart) {
    MakeSound();
    MakePause();
    Click("BtnOption");
    // The ON face stands for reduced motion being on, so a fresh store shows OFF.
    EXPECT_TRUE(Shown("BtnMotionOFF"));
    EXPECT_FALSE(Shown("BtnMotionON"));
    Click("BtnMotion");
    EXPECT_TRUE(MotionPrefs::Reduced());
    EXPECT_TRUE(PrefStore::Current().GetBool(MotionPrefs::kReducedMotionKey, false));
    EXPECT_TRUE(Shown("BtnMotionON"));
    // The sound switches are untouched by it.
    EXPECT_TRUE(SoundManager::Instance->isBGMOn);
    EXPECT_TRUE(SoundManager::Instance->isEffectOn);

    World::Reset();  // the application ends: the next battle reads the switch back from the store
    // The preference is also held in memory outside the world. Reset drops that value, so Load has
    // to fetch it from the store.
    MotionPrefs::Reset();
    MotionPrefs::Load();
    MakeSound();
    MakePause();
    Click("BtnOption");
    EXPECT_TRUE(Shown("BtnMotionON"));
    EXPECT_FALSE(Shown("BtnMotionOFF"));
    Click("BtnMotion");
    EXPECT_FALSE(PrefStore::Current().GetBool(MotionPrefs::kReducedMotionKey, true));
}

TEST_F(PauseTest, TheDamageNumbersSwitchIsOnByDefaultSavedAtOnceAndShownAfterARestart) {
    MakeSound();
    MakePause();
    Click("BtnOption");
    EXPECT_TRUE(Shown("BtnDamageNumbersON"));
    EXPECT_FALSE(Shown("BtnDamageNumbersOFF"));
    Click("BtnDamageNumbers");
    EXPECT_FALSE(DamageNumberPrefs::Shown());
    EXPECT_FALSE(PrefStore::Current().GetBool(DamageNumberPrefs::kDamageNumbersKey, true));
    EXPECT_TRUE(Shown("BtnDamageNumbersOFF"));
    EXPECT_FALSE(MotionPrefs::Reduced()) << "the other switches are untouched";

    World::Reset();
    // As with reduced motion, the value in memory is dropped first so that the store alone decides
    // the face.
    DamageNumberPrefs::Reset();
    DamageNumberPrefs::Load();
    MakeSound();
    MakePause();
    Click("BtnOption");
    EXPECT_TRUE(Shown("BtnDamageNumbersOFF"));
    Click("BtnDamageNumbers");
    EXPECT_TRUE(PrefStore::Current().GetBool(DamageNumberPrefs::kDamageNumbersKey, false));
}

// Panel state and time scale going in, and the scale expected after the check.
struct CheckCase {
    bool open;
    float scale, expect;
};

TEST_F(PauseTest, CheckTimeScaleRestartsOnlyStoppedTimeBehindAClosedPanel) {
    Pause* pause = MakePause();
    for (const CheckCase c : {CheckCase{false, 0, 1}, CheckCase{true, 0, 0}, CheckCase{false, 0.5f, 0.5f},
                              CheckCase{true, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.open << " " << c.scale);
        // The panel is switched directly rather than through the menu's buttons, which would set
        // the time scale themselves.
        pause->rtPausePopup->gameObject->SetActive(c.open);
        Time::timeScale = c.scale;
        pause->CheckTimeScale();
        EXPECT_EQ(Time::timeScale, c.expect);
    }
}

TEST_F(PauseTest, CloseChecksTheTimeScaleAfterATenthOfRunningTime) {
    Pause* pause = MakePause();
    pause->GetBtnOption();
    pause->GetBtnClose();
    EXPECT_TRUE(pause->IsInvoking(&Pause::CheckTimeScale));

    // Reopened at once: the pending check waits while time stands still and never resumes the battle.
    pause->GetBtnOption();
    // A second of real time adds nothing to the delay, which counts game time. No frame ran
    // between closing and reopening either, so the whole tenth is still ahead.
    Step(60);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(pause->IsInvoking(&Pause::CheckTimeScale));

    pause->GetBtnClose();
    Step(5);  // 0.083 s
    EXPECT_TRUE(pause->IsInvoking(&Pause::CheckTimeScale));
    // Seven frames in all, about 0.117 s, just past the tenth.
    Step(2);
    EXPECT_FALSE(pause->IsInvoking(&Pause::CheckTimeScale));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(PauseTest, FocusLossOpensTheMenuAndPlayNeverResumesByItself) {
    Pause* pause = MakePause();
    Step();
    Platform::NotifyFocusLost();
    EXPECT_TRUE(pause->isOpen());
    EXPECT_EQ(Time::timeScale, 0);
    // Ten seconds of real time, to show that no timer closes the menu.
    Step(600);
    EXPECT_TRUE(pause->isOpen());
    EXPECT_EQ(Time::timeScale, 0);
    Platform::NotifyFocusLost();  // again while open: still open, still stopped
    EXPECT_TRUE(pause->isOpen());

    root->SetActive(false);  // the menu is gone: a later focus loss reaches nothing
    // Set by hand so that a menu still listening would give itself away by stopping time again.
    Time::timeScale = 1;
    Platform::NotifyFocusLost();
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(PauseTest, FocusLossAndBackLeaveTheResultsScreenRunning) {
    // The component is added to an inactive object, so Instance is set by hand for the menu to
    // find.
    auto* ui = GameObject::Create("InGameUIMgr", nullptr, false)->AddComponent<InGameUIMgr>();
    InGameUIMgr::Instance = ui;
    ui->EndingPopupOpen();
    Pause* pause = MakePause();
    Platform::NotifyFocusLost();
    // Back is pressed on top of the focus loss, so one frame covers both ways of opening the menu
    // without its button.
    Input::PushBack();
    Step();
    EXPECT_FALSE(pause->isOpen());
    EXPECT_EQ(Time::timeScale, 1);
    // Cleared by hand, as it was set by hand, so that it does not outlast this test's object.
    InGameUIMgr::Instance = nullptr;
}

TEST_F(PauseTest, BackButtonOpensTheMenuAndClosesItAgain) {
    Pause* pause = MakePause();
    Step();
    Input::PushBack();
    // The press is read during a frame, so the menu reacts only once one has run.
    Step();
    EXPECT_TRUE(pause->isOpen());
    EXPECT_EQ(Time::timeScale, 0);
    Step(10);
    EXPECT_TRUE(pause->isOpen()) << "one press, one action";
    Input::PushBack();
    Step();
    EXPECT_FALSE(pause->isOpen());
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(PauseTest, HomeLoadsTheHomeSceneWhichRunsAtFullSpeed) {
    // Stays at -1 if the scene is never built, which the check for 1 would then report.
    float scaleWhenBuilt = -1;
    Clockwork* clock = nullptr;
    SceneManager::Register("Home", [&] {
        // Taken while the scene is being built, so time must be running again before its first
        // frame.
        scaleWhenBuilt = Time::timeScale;
        clock = GameObject::Create("Clockwork")->AddComponent<Clockwork>();
    });
    MakePause();
    Click("BtnOption");
    ASSERT_EQ(Time::timeScale, 0);
    Click("BtnHome");
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    EXPECT_EQ(scaleWhenBuilt, 1);
    ASSERT_NE(clock, nullptr);
    // Forty frames are about 0.67 s, enough for the 0.5 s call to come due once.
    Step(40);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(clock->invoked, 1) << "the new scene's timers run";
}

// No home scene is registered here. The refused load must leave the battle as it was, with time
// stopped behind the open menu.
TEST_F(PauseTest, HomeWithoutAHomeSceneIsLoggedAndTheMenuStaysOpen) {
    Pause* pause = MakePause();
    Click("BtnOption");
    Click("BtnHome");
    Step();
    EXPECT_TRUE(Logger::CapturedContains("Scene 'Home' is not registered; load ignored"));
    EXPECT_TRUE(pause->isOpen());
    EXPECT_EQ(Time::timeScale, 0);
}

TEST_F(PauseTest, RateOpensTheConfiguredStorePageOnlyWhenItIsHttps) {
    auto fake = std::make_unique<FakeUrlOpener>();
    // Ownership moves to Platform on the next line; this plain pointer stays behind to read what
    // was opened.
    FakeUrlOpener* opener = fake.get();
    Platform::Install(std::move(fake));
    const Settings saved = Settings::Current();
    Settings settings = saved;
    MakePause();
    Click("BtnOption");
    for (const std::string url :
         {"https://store.example/turret-arena", "http://store.example/turret-arena"}) {
        // Only the address changes between turns; the other settings keep their current values in
        // the copy that is installed.
        settings.storePageUrl = url;
        Settings::Install(settings);
        Click("BtnRate");
    }
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0], "https://store.example/turret-arena");
    EXPECT_TRUE(Logger::CapturedContains("is not an https address"));
    Settings::Install(saved);
}
}  // namespace
