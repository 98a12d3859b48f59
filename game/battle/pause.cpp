/*
 * Keeps the battle's option menu, whose state is simply whether the panel object is active. The
 * option button, the back button and a focus loss all end in Open, and the panel's activation then
 * stops game time through PausePopupTime; hiding the panel starts it again. The switch handlers
 * change a setting first and call LoadUpdate last, so the faces are drawn from the new value.
 * After the results have opened, the back button and a focus loss no longer bring the menu up.
 */
#include "game/battle/pause.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/services.h"
#include "engine/ui/input.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/config/settings.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/services/settings_switches.h"
#include "game/services/sound_manager.h"
#include "game/services/store_page.h"

namespace {
void PlayButton() {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("normal_button");
}
}  // namespace

void Pause::OnEnable() {
    if (imgFade) imgFade->gameObject->SetActive(false);
    if (rtPausePopup) rtPausePopup->gameObject->SetActive(false);
    // The faces are drawn here and again in Open, so a setting changed elsewhere while the menu
    // was closed shows correctly.
    LoadUpdate();
    // The subscription holds a bare pointer to this component, so OnDisable has to drop it before
    // the component goes away.
    focusSubscription_ = Platform::OnFocusLost(&Pause::OnFocusLost, this);
}

void Pause::OnDisable() {
    Platform::UnsubscribeFocusLost(focusSubscription_);
    focusSubscription_ = 0;
}

void Pause::Update() {
    if (!Input::BackPressedThisFrame()) return;
    // The back button works like the option button, and like the close button once the menu is open.
    if (isOpen()) {
        GetBtnClose();
    } else if (!ResultsShowing()) {
        GetBtnOption();
    }
}

void Pause::OnFocusLost(void* self) {
    auto* pause = static_cast<Pause*>(self);
    // Leaving the app mid-battle stops the battle behind the menu; coming back leaves it stopped.
    if (!pause->isOpen() && !ResultsShowing()) pause->Open();
}

bool Pause::ResultsShowing() {
    return InGameUIMgr::Instance && InGameUIMgr::Instance->resultsOpenCount() > 0;
}

// Without a panel the menu counts as closed.
bool Pause::isOpen() const {
    return rtPausePopup && rtPausePopup->gameObject->activeSelf();
}

void Pause::Open() {
    if (imgFade) imgFade->gameObject->SetActive(true);
    if (rtPausePopup) rtPausePopup->gameObject->SetActive(true);
    LoadUpdate();
}

void Pause::GetBtnOption() {
    PlayButton();
    Open();
}

void Pause::GetBtnBGM() {
    PlayButton();
    if (SoundManager* sound = SoundManager::Instance) {
        if (sound->isBGMOn) {
            sound->isBGMOn = false;
            sound->StopBGM(false);
        } else {
            sound->isBGMOn = true;
            // The fade runs on real time, so the music comes in while the battle stands still.
            sound->PlayBGM(true, kMusicFadeSeconds);
        }
        sound->DataSave();
    }
    LoadUpdate();
}

void Pause::GetBtnEffect() {
    PlayButton();
    if (SoundManager* sound = SoundManager::Instance) {
        sound->isEffectOn = !sound->isEffectOn;
        sound->DataSave();
    }
    LoadUpdate();
}

void Pause::GetBtnDamageNumbers() {
    PlayButton();
    DamageNumberPrefs::SetShown(!DamageNumberPrefs::Shown());
    LoadUpdate();
}

void Pause::GetBtnMotion() {
    PlayButton();
    MotionPrefs::SetReduced(!MotionPrefs::Reduced());
    LoadUpdate();
}

void Pause::GetBtnRate() {
    PlayButton();
    StorePage::Open(Settings::Current().storePageUrl);
}

void Pause::GetBtnClose() {
    PlayButton();
    if (imgFade) imgFade->gameObject->SetActive(false);
    if (rtPausePopup) rtPausePopup->gameObject->SetActive(false);
    Invoke(&Pause::CheckTimeScale, kCheckTimeScaleDelay);
}

void Pause::GetBtnHome() {
    // The next scene starts with time running: the scene load resets the time scale.
    SceneManager::LoadScene("Home");
}

void Pause::TimePause() {
    Time::timeScale = 0;
}
// Sets the scale to 1 whatever it was before the pause; no earlier value is remembered.
void Pause::TimeResume() {
    Time::timeScale = 1;
}

// Acts on a scale of exactly 0 with the menu closed, so a reopened menu keeps its pause and any
// other scale is left alone.
void Pause::CheckTimeScale() {
    if (!isOpen() && Time::timeScale == 0) Time::timeScale = 1;
}

void Pause::LoadUpdate() {
    // The list goes by position: ON before OFF for music, effects, motion, then damage numbers.
    ShowSettingsSwitches({goBtnBGMON, goBtnBGMOFF, goBtnEffectON, goBtnEffectOFF, goBtnMotionON,
                          goBtnMotionOFF, goBtnDamageNumbersON, goBtnDamageNumbersOFF});
}

void PausePopupTime::OnEnable() {
    if (pause) pause->TimePause();
}

void PausePopupTime::OnDisable() {
    if (pause) pause->TimeResume();
}
