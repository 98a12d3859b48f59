/*
 * Opens and closes the settings panel with a fade and a scale tween, and flips four saved
 * switches. The dimmer's active flag is the only record of being open, so the popup counts as open
 * until the closing fade has ended. Each switch handler changes its setting first and calls
 * LoadUpdate afterwards, so the faces are redrawn from the new state.
 */
#include "game/hangar/settings_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/services/settings_switches.h"
#include "game/services/sound_manager.h"

namespace {
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* go = o.get()) go->SetActive(shown);
}
}  // namespace

void SettingsPopup::Update() {
    if (isOpen() && Input::BackPressedThisFrame()) GetBtnClose();
}

bool SettingsPopup::isOpen() const {
    return img_fade && img_fade->gameObject->activeSelf();
}

void SettingsPopup::GetBtnSettings() {
    // Also ignores a press while the popup is still fading out, since the dimmer stays active
    // until that tween completes.
    if (isOpen()) return;
    HangarSound::Play("popupopen");
    // Both switches are otherwise read at a battle's start.
    MotionPrefs::Load();
    DamageNumberPrefs::Load();
    LoadUpdate();
    if (Image* fade = img_fade.get()) {
        Tweens::Kill(fade->gameObject);
        fade->color.a = 0;
        fade->gameObject->SetActive(true);
        Tweens::Alpha(fade->gameObject, &fade->color, kDimAlpha, kOpenSeconds);
    }
    if (RectTransform* popup = rt_settingsPopup.get()) {
        Tweens::Kill(popup->gameObject);
        // The scale is zeroed before the object is activated, so the popup never shows at full
        // size before it grows.
        popup->transform().localScale = {0, 0, 0};
        popup->gameObject->SetActive(true);
        Tweens::Scale(popup->transform(), 1.0f, kOpenSeconds).SetEase(Ease::OutBack);
    }
}

void SettingsPopup::GetBtnClose() {
    HangarSound::Play("btn");
    if (RectTransform* popup = rt_settingsPopup.get()) {
        // The callback keeps a Ref instead of the raw popup pointer, and Show resolves it again
        // when the tween ends; a Ref that no longer resolves is skipped.
        Ref<GameObject> object = popup->gameObject;
        Tweens::Kill(popup->gameObject);
        Tweens::Scale(popup->transform(), 0.0f, kCloseSeconds).OnComplete([object] { Show(object, false); });
    }
    if (Image* fade = img_fade.get()) {
        Ref<GameObject> object = fade->gameObject;
        Tweens::Kill(fade->gameObject);
        // The end of this fade is what turns isOpen false. A back press before that runs the close
        // again, and the new tweens take over from the current alpha and scale.
        Tweens::Alpha(fade->gameObject, &fade->color, 0, kCloseSeconds).OnComplete([object] {
            Show(object, false);
        });
    }
}

void SettingsPopup::GetBtnBGM() {
    HangarSound::Play("btn");
    // Without a sound manager nothing is flipped or saved, but the faces are still redrawn below.
    if (SoundManager* sound = SoundManager::Instance) {
        sound->isBGMOn = !sound->isBGMOn;
        sound->DataSave();
    }
    LoadUpdate();
}

void SettingsPopup::GetBtnEffect() {
    HangarSound::Play("btn");
    if (SoundManager* sound = SoundManager::Instance) {
        sound->isEffectOn = !sound->isEffectOn;
        sound->DataSave();
    }
    LoadUpdate();
}

void SettingsPopup::GetBtnMotion() {
    HangarSound::Play("btn");
    MotionPrefs::SetReduced(!MotionPrefs::Reduced());
    LoadUpdate();
}

void SettingsPopup::GetBtnDamageNumbers() {
    HangarSound::Play("btn");
    DamageNumberPrefs::SetShown(!DamageNumberPrefs::Shown());
    LoadUpdate();
}

void SettingsPopup::GetBtnErase() {
    if (HomeUI::Instance) HomeUI::Instance->GetBtnResetAsk();
}

void SettingsPopup::LoadUpdate() {
    ShowSettingsSwitches({goBtnBGMON, goBtnBGMOFF, goBtnEffectON, goBtnEffectOFF, goBtnMotionON,
                          goBtnMotionOFF, goBtnDamageON, goBtnDamageOFF});
}
