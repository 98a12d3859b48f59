#pragma once
// Stand-in for the hangar controller until the hangar shell lands: only what the daily reward and the
// free gift reach.
#include <ctime>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

class HomeUI : public Component {
  public:
    static inline HomeUI* Instance = nullptr;

    int i_prevCoinValue = 0;
    Ref<GameObject> go_freeGift;
    Ref<GameObject> go_adLoading;
    Ref<GameObject> go_adsFail;

    void OnEnable() override;
    void OnDestroy() override;

    void GetCoinByINAPP(int amount);
    void AdLoading();
    void AdLoadingClose();
    void AdloadingFalse();
    void AdsFail();
    void AdsFailClose();

    // The daily reward (home_ui_daily.cpp).
    static constexpr int kDailyGifts = 3;
    static constexpr float kDailyDimAlpha = 0.8f;
    Ref<Image> img_fade_daily;
    Ref<RectTransform> rt_dailyPopup;
    std::vector<Ref<GameObject>> go_dayGot;  ///< collected marks of the first and second gift
    int i_day = 1;                           ///< the gift to give next, 1..3; above 3: all given
    int i_dailyCoin = 0;
    std::tm time{};                          ///< when the hangar read the date
    int i_previus_day = -1;                  ///< day of the month of the last collection; -1 before the first
    Ref<Button> btn_dailyGot;                ///< the popup's collect button
    bool isDailyOffered = false;             ///< the popup is open and its gift not yet paid

    /// The daily check, run at activation once the tutorial is finished.
    void Daily();
    void TimeLoad();
    void DailyPopupOpen();
    void GetBtnDailyGot();
    /// Coins of gift `day` (1..3); 0 for any other.
    static int DailyCoin(int day);

  private:
    void StartCoinFly();
};
