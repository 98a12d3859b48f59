#pragma once
// Rewarded advertisements as the game sees an advertising SDK: the SDK is initialised once with the
// app id and makes one ad object per request; each object loads once and shows once. Every event of an
// ad object reaches its handlers on the main loop, in a later frame than the call that caused it, and
// never after the object is destroyed: replacing an ad drops whatever it still had to say.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// What the SDK reports with an earned reward.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// The six events of one rewarded ad. Empty handlers are skipped.
struct RewardedAdHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(const AdReward& reward)> earnedReward;
    std::function<void()> closed;
};

class IRewardedAd {
  public:
    virtual ~IRewardedAd();

    /// Set before Load; read when each event is delivered.
    RewardedAdHandlers handlers;

    /// Starts loading with a default request (no targeting, no extras): then loaded or failedToLoad.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded ad: opening, earnedReward once the video has played to the end, closed when the
    /// player closes it; or failedToShow (also when nothing is loaded). An ad is used up by showing it.
    virtual void Show() = 0;

  protected:
    IRewardedAd();
    /// Delivers one event to the handlers on the main loop, unless this ad is gone by then.
    void Emit(std::function<void(RewardedAdHandlers&)> event);

  private:
    std::shared_ptr<int> token_;  ///< lives exactly as long as this ad
};

class IRewardedAds {
  public:
    virtual ~IRewardedAds() = default;
    virtual void Initialize(std::string_view appId) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string_view unitId) = 0;
};

/// What runs when no advertising SDK is installed: every load fails with a message saying so.
class NoRewardedAds : public IRewardedAds {
  public:
    void Initialize(std::string_view) override {}
    std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string_view unitId) override;
};
