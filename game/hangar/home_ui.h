#pragma once
// The hangar's controller: the coin and trophy counters and their animations, the coin grant, the
// switch between the upgrade panel and the stage-select panel (the ship preview glides between two
// camera anchors), the stage locks, the battle start, the sell confirmation, the two ad overlays and
// the reset behind its confirmation. Lives and dies with the hangar scene; others reach it through
// Instance.
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/pool/object_pool.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

class HomeUI : public Component {
  public:
    static inline HomeUI* Instance = nullptr;

    static constexpr int kFlyCoins = 40;
    static constexpr float kSwitchSeconds = 0.5f;
    static constexpr float kRestartDelay = 0.5f;

    Ref<Label> text_coinValue;
    Ref<Label> text_trophyValue;
    int i_prevCoinValue = 0;
    RoutineHandle cor_CoinAnim;
    bool hasCoinAnim = false;  ///< cor_CoinAnim holds a handle (once set, never cleared)
    bool isTutorialFinished = false;
    Ref<GameObject> go_tutorialScript;
    Ref<GameObject> go_freeGift;
    Ref<GameObject> go_tutorialGroup;

    // The sell confirmation.
    int i_sellIndex = -1;
    int i_sellPrice = 0;
    Ref<Image> imgFade;
    Ref<RectTransform> rt_SellPopup;
    Ref<RectTransform> rt_SellCloseBtn;
    Ref<Image> img_sellTurretBG;
    Ref<Label> text_Title;
    Ref<Label> text_Lv;
    Ref<Label> text_DMG;
    Ref<Label> text_Price;

    // The coin fly.
    ObjectPool pool_coinUI;
    std::vector<Ref<RectTransform>> rtCoinUIList;  ///< coins of flies still spawning
    Ref<RectTransform> rtCoinTop;

    Ref<GameObject> go_adLoading;
    Ref<GameObject> go_adsFail;

    // The panel switch.
    Ref<GameObject> tr_cam_select;
    Ref<GameObject> tr_cam_upgrade;
    Ref<GameObject> go_battleBTN;
    Ref<GameObject> go_backBTN;
    Ref<RectTransform> rt_selectGroup;
    Ref<RectTransform> rt_upgradeGroup;
    std::vector<Ref<GameObject>> go_selectLock;  ///< lock covers of stages 2..5
    std::vector<Ref<Button>> btn_SelectLock;     ///< their stage buttons, parallel to go_selectLock

    // The reset: a confirmation first, then an overlay that swallows every press until "Load" opens.
    Ref<GameObject> go_resetConfirm;
    Ref<RectTransform> rt_resetPopup;
    Ref<GameObject> go_resetBlock;

    void OnEnable() override;
    void OnDestroy() override;

    // Coins.
    /// Adds `amount` coins, saves, then plays the coin fly and the count-up.
    void GetCoinByINAPP(int amount);
    /// Shows a balance the caller has just lowered and saved.
    void CoinUse();

    // Panels and battle.
    void GetBtnSelect();
    void GetBtnBackToUpgrade();
    void GetBtnSelectGame(int index);
    void GetBtnGame();

    // The sell confirmation; `name`, `lv` and `dmg` are the card's label texts as shown.
    void SellPopupOpen(const std::string& name, const std::string& lv, const std::string& dmg, int price,
                       int index, int type);
    void SellPopupClose();
    void GetBtnSell();

    // Ad overlays.
    void AdLoading();
    void AdLoadingClose();
    void AdloadingFalse();
    void AdsFail();
    void AdsFailClose();

    // Reset.
    /// The reset button: asks first.
    void GetBtnResetAsk();
    void GetBtnResetCancel();
    /// The confirmation's Erase: blocks every press, erases the store, reloads "Load" after 0.5 s.
    void GetBtnReset();
    void Restart();

    /// Coin counter text: the whole number with group separators.
    void ShowCoins(long long value);

    // The turret lists' part (each does nothing while the scene has no lists).
    /// Refreshes every card after the balance changed.
    void CardsRefresh();
    /// Rebuilds the sell list after a sale.
    void SellListRebuild();
    /// A fresh copy of turret `type`'s list preview under `parent`, or null (logged) when there is none.
    GameObject* MakeSellPreview(int type, GameObject* parent);

    // The daily reward (home_ui_daily.cpp).
    static constexpr int kDailyGifts = 3;
    static constexpr float kDailyDimAlpha = 0.8f;
    Ref<Image> img_fade_daily;
    Ref<RectTransform> rt_dailyPopup;
    std::vector<Ref<GameObject>> go_dayGot;    ///< collected marks of the first and second gift
    std::vector<Ref<GameObject>> go_dayToday;  ///< per day tile: the edge that marks the gift on offer
    int i_day = 1;                             ///< the gift to give next, 1..3; above 3: all given
    int i_dailyCoin = 0;
    std::tm time{};               ///< when the hangar read the date
    int i_previus_day = -1;       ///< day of the month of the last collection; -1 before the first
    Ref<Button> btn_dailyGot;     ///< the popup's collect button
    bool isDailyOffered = false;  ///< the popup is open and its gift not yet paid

    /// The daily check, run at activation once the tutorial is finished.
    void Daily();
    void TimeLoad();
    void DailyPopupOpen();
    void GetBtnDailyGot();
    /// Coins of gift `day` (1..3); 0 for any other.
    static int DailyCoin(int day);

  private:
    void Setting();
    void SelectLockSetting();
    void StartCoinFly();
    Routine CoinUIIMGAnim();
    void CoinListAnim(std::vector<Ref<RectTransform>> coins);
    Routine CoinAnimation();
    Routine CoinUpdateAnim(int prevCValue);
    /// Stops both panels' running tweens, so an earlier switch can never hide the panel this one shows.
    void KillPanelTweens();
    void MovePreviewTo(GameObject* anchor);

    bool isSellOffered_ = false;  ///< the open sell popup has not been confirmed yet
    bool isSellShown_ = false;    ///< the sell popup is open and not yet closing
};
