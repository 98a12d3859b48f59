#pragma once
// The battle's option menu: a panel over a dark overlay with the music and effects toggles, the store
// page, the way home and a close button. While the panel is open game time stands still; the panel's
// own PausePopupTime binding stops and restores it. The menu also opens by itself when the window
// loses focus or the app goes to the background, and on the back button (Escape); a background pause
// never resumes by itself.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class Pause : public Component {
  public:
    static constexpr float kCheckTimeScaleDelay = 0.1f;  ///< scaled seconds after closing
    static constexpr float kMusicFadeSeconds = 5;

    Ref<Image> imgFade;               ///< dark overlay behind the panel
    Ref<RectTransform> rtPausePopup;  ///< the panel; the menu is open while it is active
    Ref<GameObject> goBtnEffectON, goBtnEffectOFF;
    Ref<GameObject> goBtnBGMON, goBtnBGMOFF;
    /// The "reduced motion" switch's faces: ON while the view does not shake and hits do not flash.
    Ref<GameObject> goBtnMotionON, goBtnMotionOFF;
    /// The damage-numbers switch's faces: ON while hits show their numbers.
    Ref<GameObject> goBtnDamageNumbersON, goBtnDamageNumbersOFF;

    void GetBtnOption();
    void GetBtnBGM();
    void GetBtnEffect();
    /// Flips "reduced motion" and saves it at once.
    void GetBtnMotion();
    /// Flips the damage numbers and saves it at once.
    void GetBtnDamageNumbers();
    void GetBtnRate();
    void GetBtnClose();
    void GetBtnHome();

    void TimePause();
    void TimeResume();
    void CheckTimeScale();
    /// Shows the ON or OFF face of each toggle from the sound manager's flags: music first, then effects;
    /// then the reduced-motion switch.
    void LoadUpdate();

    bool isOpen() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    /// Shows the overlay and the panel; the option button adds its sound, a focus loss does not.
    void Open();
    /// The battle is over and the results screen is in charge: no pause over it.
    static bool ResultsShowing();
    static void OnFocusLost(void* self);
    int focusSubscription_ = 0;
};

/// Sits on the pause panel: opening the panel stops game time, closing it restores it.
class PausePopupTime : public Component {
  public:
    Ref<Pause> pause;
    void OnEnable() override;
    void OnDisable() override;
};
