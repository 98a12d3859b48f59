/*
 * Simulates a rewarded ad's life through a session shared with the presenter. Load and Show change
 * state at once but report through Emit, so handlers hear of it in a later frame. The session's
 * Earn and Close come back through callbacks that first check that the ad still exists. Ads share
 * their factory's options and presenter.
 */
#include "engine/platform/local_rewarded_ads.h"

#include <utility>

#include "engine/core/log.h"

void LocalAdSession::Earn() {
    if (earned_ || closed_) return;
    // Set before the callback, so a nested call can't report twice.
    earned_ = true;
    if (onEarn_) onEarn_();
}

void LocalAdSession::Close() {
    if (closed_) return;
    closed_ = true;
    if (onClose_) onClose_();
}

class LocalRewardedAd : public IRewardedAd {
  public:
    LocalRewardedAd(std::shared_ptr<const LocalAdOptions> options,
                    std::shared_ptr<const LocalRewardedAds::Presenter> presenter)
        : options_(std::move(options)), presenter_(std::move(presenter)), alive_(std::make_shared<int>(0)) {}

    void Load() override {
        if (options_->noFill) {
            Emit([](RewardedAdHandlers& h) {
                if (h.failedToLoad) h.failedToLoad("No fill");
            });
            return;
        }
        // IsLoaded turns true immediately, ahead of the loaded event.
        loaded_ = true;
        Emit([](RewardedAdHandlers& h) {
            if (h.loaded) h.loaded();
        });
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        const char* failure = nullptr;
        if (!loaded_) {
            failure = "Ad not loaded";
        } else if (options_->failToShow) {
            // Checked after loading, so an unloaded ad reports that reason even when failures are
            // forced.
            failure = "Ad failed to show";
        } else if (!*presenter_) {
            failure = "No ad overlay available";
        }
        // Cleared on failure too, so another Show needs a new Load first.
        loaded_ = false;  // used up, shown or not
        if (failure) {
            Emit([message = std::string(failure)](RewardedAdHandlers& h) {
                if (h.failedToShow) h.failedToShow(message);
            });
            return;
        }
        auto session = std::make_shared<LocalAdSession>();
        session->watchSeconds = options_->watchSeconds;
        // The callbacks hold a raw this, and the presenter may keep the session after the ad is
        // destroyed. Emit's own token can't help there, because calling Emit already touches the
        // ad.
        std::weak_ptr<int> alive = alive_;
        session->onEarn_ = [this, alive] {
            if (alive.expired()) return;
            Emit([](RewardedAdHandlers& h) {
                if (h.earnedReward)
                    h.earnedReward({LocalAdSession::kRewardType, LocalAdSession::kRewardAmount});
            });
        };
        session->onClose_ = [this, alive] {
            if (alive.expired()) return;
            Emit([](RewardedAdHandlers& h) {
                if (h.closed) h.closed();
            });
        };
        // Posted before the presenter runs, so opening stays ahead of earnedReward in the queue
        // even if the presenter calls Earn straight away.
        Emit([](RewardedAdHandlers& h) {
            if (h.opening) h.opening();
        });
        (*presenter_)(std::move(session));
    }

  private:
    std::shared_ptr<const LocalAdOptions> options_;
    std::shared_ptr<const LocalRewardedAds::Presenter> presenter_;
    std::shared_ptr<int> alive_;  ///< lets a session outlive this ad safely
    bool loaded_ = false;
};

LocalRewardedAds::LocalRewardedAds(LocalAdOptions options)
    : options_(std::make_shared<LocalAdOptions>(options)), presenter_(std::make_shared<Presenter>()) {}

void LocalRewardedAds::Initialize(std::string_view appId) {
    Log("Local ads: initialised for {}{}{}", appId, options_->noFill ? " (no fill)" : "",
        options_->failToShow ? " (shows fail)" : "");
}

std::unique_ptr<IRewardedAd> LocalRewardedAds::CreateRewardedAd(std::string_view) {
    return std::make_unique<LocalRewardedAd>(options_, presenter_);
}

// Replaces the function inside the shared object, so ads created earlier use the new presenter at
// their next Show.
void LocalRewardedAds::SetPresenter(Presenter presenter) {
    *presenter_ = std::move(presenter);
}
