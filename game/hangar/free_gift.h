#pragma once
// The free coin gift of the hangar: every visit after the tutorial counts, and from the third to the
// twenty-fifth count a small popup offers coins, collected either for free or after a rewarded ad.
// Lives on the gift panel, which the hangar activates once per visit; the advertising manager reaches
// it through Instance to pay an ad's reward.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

class FreeGift : public Component {
  public:
    static inline FreeGift* Instance = nullptr;

    static constexpr int kFirstShownCount = 3;
    static constexpr int kLastShownCount = 25;

    Ref<GameObject> go_popupGroup;
    Ref<RectTransform> rt_popup;
    Ref<RectTransform> rt_btnClose;
    Ref<Label> text_coinValue;
    Ref<GameObject> go_btnFree;
    Ref<GameObject> go_btnAds;
    int i_coinValue = 3000;
    int i_rewardCount = 0;
    bool isFree = false;

    /// One visit's offer.
    struct Offer {
        int coins;
        bool isFree;
    };
    /// The schedule for visit `count`: `draw` is a uniform number in [0, 1] (used from count 11 on),
    /// `isFree` what the flag held before (kept on the counts that leave it alone).
    static Offer Schedule(int count, float draw, bool isFree);

    void OnEnable() override;
    void OnDestroy() override;

    void SettingInit();
    void Coculate();
    void PopupOpen();
    void ClsoePopup();
    void GetBtnCoinGetFree();
    void GetBtnAds();
    /// The advertising manager: the player has earned a type-0 ad's reward.
    void ClosePopupByAd();
    void AdClosePopup();

    /// The popup is open and its gift not yet paid or dismissed.
    bool isOffered() const { return isOffered_; }

  private:
    void SetButtonsInteractable(bool interactable);

    bool isOffered_ = false;
    bool isAdRewardDue_ = false;  ///< an earned reward waits for AdClosePopup
};
