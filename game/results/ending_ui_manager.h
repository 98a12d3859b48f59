#pragma once
// The end-of-battle popup: rank, trophies (paid and reported on opening), the base coin reward, the
// reward roulette that pays the coins, the coin burst, and the bottom buttons. It sits inactive in the
// battle scene until the HUD opens it.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/pool/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

class EndingUIManager : public Component {
  public:
    static inline EndingUIManager* Instance = nullptr;

    Ref<Image> img_fade;
    Ref<GameObject> go_endingPopupGroup;
    Ref<Label> text_rewardValueTrophy;
    Ref<Label> text_rewardValueCoin;
    Ref<Label> text_btnRewardCoinValue;
    Ref<Label> text_btnRewardCoinValueAds;
    Ref<Label> text_rankingValue;
    Ref<Label> text_rankingSecondText;
    Ref<RectTransform> rt_textRanking;
    Ref<RectTransform> rt_textReward;
    Ref<RectTransform> rt_btnNormalRulletStart;
    Ref<RectTransform> rt_btnAdsRulletStart;
    Ref<RectTransform> rt_rulletNormal;
    Ref<RectTransform> rt_rulletAds;
    Ref<RectTransform> rt_btnRanking;
    Ref<RectTransform> rt_btnHome;
    Ref<RectTransform> rt_btnRate;
    std::vector<Ref<Image>> imgRulletNormal;  ///< the normal wheel's quarters, in quarter order
    Ref<Label> text_xNum;
    int resultCoinValue = 0;
    bool isBottomAnimationOnce = false;
    bool isRated = false;
    bool isBothWheelsPaid = false;  ///< set once the ad wheel's result has been paid too
    Ref<RectTransform> rt_btn_resultCoinGet;
    Ref<Image> imgCoinResultBG;
    Ref<RectTransform> rtRulletCoinBG;
    Ref<Label> text_resultCoin;
    Ref<Label> txt_xNum;                  ///< the same label as text_xNum
    Ref<RectTransform> rt_resultCoinGet;  ///< the same button as rt_btn_resultCoinGet
    std::vector<Ref<RectTransform>> rtCoinUIList;
    ObjectPool pool_coinUI;
    Ref<RectTransform> rtCoinTop;
    Ref<GameObject> go_rateGroup;
    Ref<RectTransform> rt_ratePopup;
    Ref<GameObject> go_leaveGroup;  ///< the question before leaving a result uncollected, with its dimmer
    Ref<RectTransform> rt_leavePopup;
    Ref<Label> text_leaveQuestion;

    static constexpr int kBurstCoins = 40;
    /// The rate prompt opens once more battles than this have been finished, until the game is rated.
    static constexpr int kBattlesBeforeRatePrompt = 10;
    static constexpr float kBottomButtonY = 320;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The back button: the same as HOME once HOME is shown; it closes a question or the rate prompt.
    void Update() override;

    // Opening and rewards.
    void Init();
    int TrohphyRewardValue() const;
    /// Base coins of the stage and the player's rank.
    int CoinRewardValue() const;
    static std::string_view str_rankSecondWord(int _rank);
    /// The player's finish: live enemy count + 1 as it stood when the screen opened. Enemies that die
    /// while the screen is up change nothing, so every value shown is the value paid.
    int Rank() const;
    void LeaderboardUpload();
    void StartAnimation();
    void ButtonAnimation();

    // A roulette result: presentation, collection, payment.
    Routine resultCoinAnimation();
    void ResultCointGetBtnOn();
    void GetBtnResultCoinGetBtn();
    Routine CoinUIIMGAnim();
    void CoinListAnim();
    Routine rulletCoinAnim();
    void ClearCoinList();

    // Bottom buttons.
    void BottomAnimation();
    void GetBtnRanking();
    /// HOME: leaves for the hangar, after asking when a landed result has not been collected yet.
    void GetBtnHome();
    /// A result has landed and its collect button has not been pressed: leaving now forfeits it.
    bool isResultWaiting() const { return isResultWaiting_; }

    // The question before leaving a result uncollected.
    void LeaveQuestionOn();
    void GetBtnLeaveStay();
    void GetBtnLeaveConfirm();

    // The roulette.
    void GetBtnRulletNormal();
    Routine GetRotate();
    void Result();
    void GetBtnRulletStartAd();
    Routine GetRotateAds();
    void ResultAds();
    void CloseRulletResult();
    /// The ad wheel's result has been paid too: the results are settled (an unattended run quits here).
    void BothWheelsPaid();

    // The rate prompt. Its rate button, like the screen's own RATE button, counts as rating the game.
    void RatePopupOn();
    void RatePopupOff();
    void GetBtnRateBtn();

  private:
    Routine Spin(Ref<RectTransform> wheel, bool isNormal);
    void Land(const Ref<RectTransform>& wheel, bool isNormal);
    /// Pays a collected result that the scene's end cut off before its payment step.
    void PayPendingResult();
    /// Adds resultCoinValue to the saved balance, once per collected result.
    void PayResult();

    bool isNormalRulletStarted_ = false;
    bool isAdsRulletStarted_ = false;
    bool isPaymentPending_ = false;  ///< collected, not yet paid
    bool isResultWaiting_ = false;   ///< landed, not yet collected
    int openingRank_ = 0;            ///< the rank fixed at opening; 0 before the screen first opens
};
