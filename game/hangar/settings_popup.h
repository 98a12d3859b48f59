#pragma once
// The hangar's settings: music, effects, reduced motion and damage numbers, flipped and saved as the
// pause menu does, and the way to erase all progress (through the hangar's own confirmation). The
// hangar plays no music: the music switch decides the battle's. Lives and dies with the hangar scene.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class SettingsPopup : public Component {
  public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kDimAlpha = 0.7f;

    Ref<Image> img_fade;  ///< the dimmer that takes every press around the popup
    Ref<RectTransform> rt_settingsPopup;
    Ref<GameObject> goBtnBGMON, goBtnBGMOFF;
    Ref<GameObject> goBtnEffectON, goBtnEffectOFF;
    Ref<GameObject> goBtnMotionON, goBtnMotionOFF;
    Ref<GameObject> goBtnDamageON, goBtnDamageOFF;

    /// The back button closes the popup while it is open.
    void Update() override;

    bool isOpen() const;
    /// The gear button: reads the switches and pops the popup in over the dimmer.
    void GetBtnSettings();
    void GetBtnClose();
    void GetBtnBGM();
    void GetBtnEffect();
    void GetBtnMotion();
    void GetBtnDamageNumbers();
    /// Asks the hangar's erase confirmation, over this popup (cancelling comes back here).
    void GetBtnErase();
    /// Shows the one face of each switch that matches its saved state.
    void LoadUpdate();
};
