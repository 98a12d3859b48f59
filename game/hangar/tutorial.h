#pragma once
// The first-run tutorial over the hangar: a dimmer, a consent popup, then a first turret bought in the
// store tab, mounted in the change tab and upgraded in the upgrade tab, each time with a blinking hand
// on the one control that may be pressed, and a reward at the end. It drives the real tabs, cards and
// slot selector; its own buttons lie exactly over theirs. Every activation starts again at step 0; the
// hangar activates it only while the tutorial has not been finished.
//
// Each press is taken once, and only in its own step: a tab copy or an overlay button stops taking
// presses once pressed, so no step can run twice (a second equip into the next empty slot, a reward
// paid twice). A step whose list has no card goes on to the next one, so the tutorial always ends.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

class TurretChangeButtonSelfSetting;

class Tutorial : public Component {
  public:
    static constexpr float kNextStepDelay = 0.5f;
    static constexpr int kTurretPrice = 500;  ///< the tutorial's turret, whatever the store card shows
    static constexpr int kTurretType = 0;     ///< the single gun
    static constexpr int kReward = 3000;
    static constexpr float kFadeAlpha = 0.6f;
    static constexpr float kFingerDelay = 0.3f, kAnFingerDelay = 0.5f;
    /// Where the fingertip points on a target: near the right end of its lower edge, just inside, clear
    /// of a caption or a price in its middle.
    static constexpr Vector2 kHandAnchor{0.88f, 0};
    static constexpr float kHandTipInset = 6;
    /// The point sequence between the change tab and the equip button, seconds after its start.
    static constexpr float kPointSteps[] = {0.4f, 0.8f, 0.4f, 0.8f, 0.4f, 1.2f};

    Ref<GameObject> go_tutorial;
    int i_tutorial_step = 0;
    Ref<Image> img_fade;
    Ref<RectTransform> rt_handle;
    Ref<GameObject> go_handle0, go_handle1;
    Ref<RectTransform> rt_gdpr_popup;
    Ref<GameObject> go_menu_upgrade, go_menu_change, go_menu_sell, go_menu_buy;
    Ref<GameObject> go_btn_BUY;
    Ref<GameObject> go_btn_equip;
    Ref<GameObject> go_point0, go_point1;
    Ref<GameObject> go_btn_upgrade;
    Ref<RectTransform> rt_finishPopup;
    /// Price labels of the overlay buy and upgrade buttons.
    Ref<Label> text_buyPrice, text_upgradePrice;
    /// The tab copies' selected and unselected faces, in tab order (upgrade, store, sell, change).
    std::array<Ref<Image>, 4> img_menu_active, img_menu_inactive;

    void OnEnable() override;

    // The tutorial's own controls.
    void GetBtnGDPRClose();
    void GetBtnStore();
    void GetBtnTurretBuy();
    void GetBtnEquipTap();
    void GetBtnEquip();
    void GetBtnUpgradeTap();
    void GetBtnUpgrade();
    void GetBtnFinishReward();

    // Steps.
    void InActiveAll();
    void OrderStart();
    void GDPROn();
    void ImgFade();
    void MenuAllON();
    void MenuAllOff();
    void MenuInActiveAll();
    void Step_Stroe();
    void Step_Change();
    void Step_Upgrade();
    void SlotChange();
    void Point1_On();
    void Point0_On();
    void Point1_On1();
    void Point0_On2();
    void Point1_On3();
    void PointNextStep();
    void EquipStep();
    void RewardPopupOpen();
    void FinishRewardPopupClose();

    /// Shows the hand and restarts its blink: `fingerDelay` on the first frame, `anFingDelay` on the
    /// second, over and over; only one blink runs at a time.
    void handleFinger(float fingerDelay, float anFingDelay);
    void HandleOff();
    Routine Finger(float delay, float anDelay);
    Routine AnFinger(float delay, float returnDelay);

    /// Whether a blink is running (for tests).
    bool IsBlinking() const { return isBlinking_; }
    /// The reward has been collected: nothing is left to press.
    bool IsOver() const { return i_tutorial_step == 4 && pressesTaken_ > 0; }

  private:
    /// Makes the hand a child of `target`, its tip just inside the target's lower edge, and starts the
    /// blink.
    void PointAt(GameObject* target);
    /// Lays `overlay` over `target` (a card's button) and shows it.
    void PlaceOver(GameObject* overlay, GameObject* target);
    void SetInteractable(const Ref<GameObject>& o, bool interactable);
    /// The tab copies mirror the real tabs' faces (selected or not) and lie over them.
    void MenuMirror();
    /// The point marks: one on the selected slot's cover, one on the card's turret.
    void PlacePoints(const TurretChangeButtonSelfSetting& card);
    /// Steps 2 and 3 with nothing to point at go straight on.
    void SkipToUpgrade();
    void Finish();
    bool TakePress(int step, int press);

    RoutineHandle cor_finger_;
    bool isBlinking_ = false;
    int pressesTaken_ = 0;  ///< presses taken in the current step
    int equipEntry_ = -1, equipType_ = -1;
    int upgradeEntry_ = -1;
};
