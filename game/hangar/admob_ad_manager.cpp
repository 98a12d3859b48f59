#include "game/hangar/admob_ad_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/ui/label.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/home_ui.h"

namespace {
constexpr int32_t kFreeGiftAd = 0;

constexpr const char* kNoticeLabel = "AdsFailText";
constexpr const char* kNoVideoText = "No video is available\nright now.";
constexpr const char* kClosedEarlyText = "The video was closed early:\nno reward this time.";

// The hangar's two ad overlays tell the player what happened; outside the hangar there are none. The
// notice says why, so a player who closed the video knows the coins were not lost to a fault.
void ShowNotice(const char* text) {
    HomeUI* home = HomeUI::Instance;
    if (!home) return;
    if (GameObject* notice = home->go_adsFail.get())
        if (GameObject* labelObject = notice->FindChild(kNoticeLabel))
            if (auto* label = labelObject->GetComponent<Label>()) label->text = text;
    home->AdloadingFalse();
}

void ShowNoVideo() {
    ShowNotice(kNoVideoText);
}
}  // namespace

AdmobAdManager::AdmobAdManager(std::string appId, std::string rewardedUnitId)
    : appId_(std::move(appId)), unitId_(std::move(rewardedUnitId)) {}

void AdmobAdManager::Awake() {
    if (Instance && Instance != this) {
        Destroy(gameObject);
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject);
}

void AdmobAdManager::Start() {
    if (Instance != this) return;  // a second copy, on its way out
    Platform::Ads().Initialize(appId_);
    RequestRewardedAd();
}

void AdmobAdManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    rewardedAd.reset();  // its undelivered events go with it
}

void AdmobAdManager::RequestRewardedAd() {
    // The new ad replaces the old one at once; the old one's pending events are dropped with it.
    rewardedAd = Platform::Ads().CreateRewardedAd(unitId_);
    if (!rewardedAd) return;
    Ref<AdmobAdManager> self = this;
    RewardedAdHandlers& h = rewardedAd->handlers;
    h.loaded = [self] {
        if (self) self->HandleRewardedAdLoaded();
    };
    h.failedToLoad = [self](const std::string& message) {
        if (self) self->HandleRewardedAdFailedToLoad(message);
    };
    h.opening = [self] {
        if (self) self->HandleRewardedAdOpening();
    };
    h.failedToShow = [self](const std::string& message) {
        if (self) self->HandleRewardedAdFailedToShow(message);
    };
    h.earnedReward = [self](const AdReward& reward) {
        if (self) self->HandleUserEarnedReward(reward);
    };
    h.closed = [self] {
        if (self) self->HandleRewardedAdClosed();
    };
    rewardedAd->Load();
}

void AdmobAdManager::ShowRewardedAd(int _type) {
    if (!rewardedAd || !rewardedAd->IsLoaded()) {
        Log("NOT Loaded Interstitial");
        RequestRewardedAd();
        // Nothing is shown; the player is told so rather than left with a dead button.
        ShowNoVideo();
        return;
    }
    i_adType = _type;
    isShowing_ = true;
    isRewardPaid_ = false;
    rewardTarget_ = _type == kFreeGiftAd ? FreeGift::Instance : nullptr;
    // The loading overlay covers the moment until the ad opens (or fails to).
    if (HomeUI* home = HomeUI::Instance) home->AdLoading();
    rewardedAd->Show();
}

void AdmobAdManager::HandleRewardedAdLoaded() {
    Log("HandleRewardedAdLoaded event received");
}

void AdmobAdManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    Log("HandleRewardedAdFailedToLoad event received with message: {}", message);
}

void AdmobAdManager::HandleRewardedAdOpening() {
    Log("HandleRewardedAdOpening event received");
    if (HomeUI* home = HomeUI::Instance) home->AdLoadingClose();
}

void AdmobAdManager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log("HandleRewardedAdFailedToShow event received with message: {}", message);
    if (isShowing_) {
        isShowing_ = false;
        ShowNoVideo();
    }
}

void AdmobAdManager::HandleUserEarnedReward(const AdReward& reward) {
    Log("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
    // One reward per showing, however many times the SDK reports it.
    if (!isShowing_ || isRewardPaid_) return;
    isRewardPaid_ = true;
    if (i_adType == kFreeGiftAd) Reward_freeGift();
}

void AdmobAdManager::HandleRewardedAdClosed() {
    Log("HandleRewardedAdClosed event received");
    const bool closedEarly = isShowing_ && !isRewardPaid_;
    isShowing_ = false;
    if (closedEarly) {
        Log("Rewarded ad closed before its end: no reward");
        ShowNotice(kClosedEarlyText);
    }
    RequestRewardedAd();
}

void AdmobAdManager::Reward_freeGift() {
    // Only the gift that asked, and only while it is still there: a reward that arrives after the
    // hangar was left, or in a later visit, pays no one.
    FreeGift* gift = FreeGift::Instance;
    if (!gift || rewardTarget_.get() != gift) {
        Log("Rewarded ad: no free gift to pay");
        return;
    }
    gift->ClosePopupByAd();
}
