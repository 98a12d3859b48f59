#pragma once
// Keeps one rewarded ad loaded and shows it when the free gift asks; pays the gift when the SDK reports
// the reward earned. Lives on a persistent object of "Load", woken after the games service; the first
// manager keeps Instance and a second one (a reset's "Load") destroys itself on waking.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/rewarded_ad.h"

class FreeGift;

class AdmobAdManager : public Component {
  public:
    static inline AdmobAdManager* Instance = nullptr;

    /// `appId` and `rewardedUnitId` come from the settings.
    AdmobAdManager(std::string appId, std::string rewardedUnitId);

    std::unique_ptr<IRewardedAd> rewardedAd;
    int32_t i_adType = 0;  ///< reward type of the ad being shown: 0 = free gift

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RequestRewardedAd();
    void ShowRewardedAd(int _type);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleRewardedAdClosed();

    void Reward_freeGift();

    const std::string& appId() const { return appId_; }
    const std::string& rewardedUnitId() const { return unitId_; }

  private:
    std::string appId_;
    std::string unitId_;
    bool isShowing_ = false;      ///< an ad was asked to show and has not closed or failed yet
    bool isRewardPaid_ = false;   ///< the ad being shown has already paid its reward
    Ref<FreeGift> rewardTarget_;  ///< the gift that asked for the ad being shown
};
