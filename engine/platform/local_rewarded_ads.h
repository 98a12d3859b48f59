#pragma once
// The desktop build's rewarded ads: no network, no third party. A load succeeds in the next frame
// unless the settings force "no fill"; a show hands a session to the presenter the game installs (a
// full-screen card with a countdown and a close button) unless the settings force a failure to show.
// The session reports back: Earn when the countdown has run out, Close when the player closes it.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/rewarded_ad.h"

struct LocalAdOptions {
    bool noFill = false;      ///< every load fails as an SDK without an ad to offer would
    bool failToShow = false;  ///< every show fails
    float watchSeconds = 5;   ///< the countdown before the reward is earned
};

/// One showing of a local ad, shared by the ad and its overlay. Each report is taken once; reports
/// after the ad is gone go nowhere.
class LocalAdSession {
  public:
    static constexpr const char* kRewardType = "Reward";
    static constexpr double kRewardAmount = 1;

    float watchSeconds = 5;

    /// The countdown has run out: the reward is earned (once; never after Close).
    void Earn();
    /// The player closed the ad (once); the ad is done.
    void Close();
    bool earned() const { return earned_; }
    bool closed() const { return closed_; }

  private:
    friend class LocalRewardedAd;
    std::function<void()> onEarn_, onClose_;
    bool earned_ = false;
    bool closed_ = false;
};

class LocalRewardedAds : public IRewardedAds {
  public:
    using Presenter = std::function<void(std::shared_ptr<LocalAdSession>)>;

    explicit LocalRewardedAds(LocalAdOptions options = {});
    void Initialize(std::string_view appId) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string_view unitId) override;

    /// Shows sessions on screen; without one every show fails.
    void SetPresenter(Presenter presenter);
    const LocalAdOptions& options() const { return *options_; }

  private:
    std::shared_ptr<LocalAdOptions> options_;
    std::shared_ptr<Presenter> presenter_;
};
