// The hangar's settings through the shipped hangar scene, with a finger: the gear opens them, each
// switch flips and saves the flag the pause menu reads, the erase button asks the hangar's question
// over them, and the back button or CLOSE puts them away.
#include <string>

#include "engine/core/world.h"
#include "game/battle/pause_menu_template.h"
#include "game/hangar/settings_popup.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "tests/game/hangar/hangar_fixture.h"

namespace {
GameObject* FindDeep(GameObject* root, const std::string& name) {
    if (root->name == name) return root;
    for (GameObject* child : root->children())
        if (GameObject* found = FindDeep(child, name)) return found;
    return nullptr;
}

class SettingsPopupTest : public HangarTest {
  protected:
    SettingsPopup* OpenSettings() {
        OpenHangar();
        StepSeconds(0.5f);
        TapUi(World::Find("BtnSettings"));
        StepSeconds(0.4f);
        auto* settings = World::Find("Settings")->GetComponent<SettingsPopup>();
        EXPECT_TRUE(settings->isOpen());
        return settings;
    }
    static bool Shown(const Ref<GameObject>& face) { return face->activeInHierarchy(); }
};

TEST_F(SettingsPopupTest, EachSwitchFlipsItsFaceAndSavesItsFlag) {
    store().SetBool(SavedKeys::kEffectOn, true);
    store().SetBool(MotionPrefs::kReducedMotionKey, true);  // saved by an earlier battle's pause menu
    SettingsPopup* settings = OpenSettings();
    struct Switch {
        const char* button;
        std::string_view key;
        bool before;
        Ref<GameObject>& on;
        Ref<GameObject>& off;
    };
    Switch switches[] = {
        {"BtnBGM", SavedKeys::kBGMOn, true, settings->goBtnBGMON, settings->goBtnBGMOFF},
        {"BtnEffect", SavedKeys::kEffectOn, true, settings->goBtnEffectON, settings->goBtnEffectOFF},
        {"BtnMotion", MotionPrefs::kReducedMotionKey, true, settings->goBtnMotionON,
         settings->goBtnMotionOFF},
        {"BtnDamageNumbers", DamageNumberPrefs::kDamageNumbersKey, true, settings->goBtnDamageON,
         settings->goBtnDamageOFF},
    };
    for (Switch& s : switches) {
        SCOPED_TRACE(s.button);
        EXPECT_EQ(Shown(s.on), s.before);
        EXPECT_NE(Shown(s.off), s.before);
        // Off and on again: the store follows every press.
        for (const bool after : {!s.before, s.before}) {
            TapUi(World::Find(s.button));
            EXPECT_EQ(Shown(s.on), after);
            EXPECT_NE(Shown(s.off), after);
            EXPECT_EQ(store().GetBool(s.key, !after), after);
        }
        TapUi(World::Find(s.button));
    }
    // What a battle reads at its start.
    MotionPrefs::Load();
    DamageNumberPrefs::Load();
    EXPECT_FALSE(MotionPrefs::Reduced());
    EXPECT_FALSE(DamageNumberPrefs::Shown());
    EXPECT_FALSE(SoundManager::Instance->isBGMOn);
    EXPECT_FALSE(SoundManager::Instance->isEffectOn);
}

TEST_F(SettingsPopupTest, EraseAsksOverTheSettingsAndCancelComesBack) {
    store().SetInt(SavedKeys::kCoin, 777);
    SettingsPopup* settings = OpenSettings();
    TapUi(World::Find("BtnErase"));
    StepSeconds(0.4f);
    ASSERT_TRUE(home->go_resetConfirm->activeInHierarchy());
    TapUi(World::Find("BtnResetCancel"));
    EXPECT_FALSE(home->go_resetConfirm->activeInHierarchy());
    EXPECT_TRUE(settings->isOpen());
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 777);
}

TEST_F(SettingsPopupTest, CloseAndTheBackButtonPutItAway) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "close");
        WorldTest::TearDown();
        SetUp();
        SettingsPopup* settings = OpenSettings();
        if (back) {
            Input::PushBack();
            Step();
        } else {
            TapUi(World::Find("BtnSettingsClose"));
        }
        StepSeconds(SettingsPopup::kCloseSeconds + 0.05f);
        EXPECT_FALSE(settings->isOpen());
        EXPECT_FALSE(settings->rt_settingsPopup->gameObject->activeSelf());
        // The hangar takes presses again.
        TapUi(home->go_battleBTN.get());
        EXPECT_FALSE(home->go_battleBTN->activeSelf());
    }
}
// The pause menu and the settings build their switches alike: every caption in one size.
TEST_F(SettingsPopupTest, EverySwitchCaptionHasOneSize) {
    OpenHangar();
    GameObject* pause = PauseMenu::Build();
    std::vector<float> sizes;
    for (const char* name :
         {"BtnBGMCaption", "BtnEffectCaption", "BtnMotionCaption", "BtnDamageNumbersCaption"})
        for (GameObject* root : {World::Find("Settings"), pause})
            if (GameObject* caption = FindDeep(root, name))
                sizes.push_back(caption->GetComponent<Label>()->fontSize);
    ASSERT_GE(sizes.size(), 7u);
    for (const float size : sizes) EXPECT_EQ(size, sizes[0]);
}
}  // namespace
