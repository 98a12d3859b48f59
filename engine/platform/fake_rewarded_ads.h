#pragma once
// Rewarded ads for tests: loads answer as told, and a shown ad waits until the test plays it to the
// end, closes it early or repeats an event. Events still arrive through the main loop, a frame later.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/rewarded_ad.h"

class FakeRewardedAds;

class FakeRewardedAd : public IRewardedAd {
  public:
    FakeRewardedAd(FakeRewardedAds& owner, std::string unitId);
    ~FakeRewardedAd() override;

    std::string unitId;
    int loads = 0;
    int shows = 0;
    bool showing = false;

    void Load() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    /// The video ran to the end and the player closed it: earned reward, then closed.
    void WatchToEnd() {
        EarnReward();
        CloseVideo();
    }
    void EarnReward(AdReward reward = {"Reward", 1}) {
        Emit([reward](RewardedAdHandlers& h) {
            if (h.earnedReward) h.earnedReward(reward);
        });
    }
    void CloseVideo() {
        showing = false;
        Emit([](RewardedAdHandlers& h) {
            if (h.closed) h.closed();
        });
    }

  private:
    FakeRewardedAds& owner_;
    bool loaded_ = false;
};

class FakeRewardedAds : public IRewardedAds {
  public:
    bool loadSucceeds = true;
    bool showSucceeds = true;
    std::string loadFailure = "No fill";
    std::string showFailure = "Show failed";
    std::vector<std::string> initialisedWith;
    int created = 0;
    std::vector<FakeRewardedAd*> live;  ///< ads not yet destroyed, oldest first

    void Initialize(std::string_view appId) override { initialisedWith.emplace_back(appId); }
    std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string_view unitId) override {
        ++created;
        return std::make_unique<FakeRewardedAd>(*this, std::string(unitId));
    }
    /// The newest live ad, or null.
    FakeRewardedAd* Latest() const { return live.empty() ? nullptr : live.back(); }
};

inline FakeRewardedAd::FakeRewardedAd(FakeRewardedAds& owner, std::string id)
    : unitId(std::move(id)), owner_(owner) {
    owner_.live.push_back(this);
}

inline FakeRewardedAd::~FakeRewardedAd() {
    std::erase(owner_.live, this);
}

inline void FakeRewardedAd::Load() {
    ++loads;
    if (owner_.loadSucceeds) {
        loaded_ = true;
        Emit([](RewardedAdHandlers& h) {
            if (h.loaded) h.loaded();
        });
    } else {
        Emit([message = owner_.loadFailure](RewardedAdHandlers& h) {
            if (h.failedToLoad) h.failedToLoad(message);
        });
    }
}

inline void FakeRewardedAd::Show() {
    ++shows;
    const bool ok = loaded_ && owner_.showSucceeds;
    loaded_ = false;
    if (!ok) {
        Emit([message = owner_.showFailure](RewardedAdHandlers& h) {
            if (h.failedToShow) h.failedToShow(message);
        });
        return;
    }
    showing = true;
    Emit([](RewardedAdHandlers& h) {
        if (h.opening) h.opening();
    });
}
