#pragma once
// Platform services behind interfaces; the desktop build installs real ones, tests install fakes.
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/rewarded_ad.h"

class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    /// Opens an https address with the system; anything else is refused with a log line.
    virtual bool Open(std::string_view url) = 0;
};

class INetworkStatus {
  public:
    virtual ~INetworkStatus() = default;
    virtual bool IsReachable() = 0;
};

class IClock {
  public:
    virtual ~IClock() = default;
    /// Local date and time.
    virtual std::tm LocalNow() = 0;
};

namespace Platform {
IUrlOpener& Url();
INetworkStatus& Network();
IClock& Clock();
/// The rewarded-advertising SDK; until one is installed, every load fails with a log-worthy message.
IRewardedAds& Ads();
void Install(std::unique_ptr<IUrlOpener> opener);
void Install(std::unique_ptr<INetworkStatus> network);
void Install(std::unique_ptr<IClock> clock);
void Install(std::unique_ptr<IRewardedAds> ads);
/// Checks that an address is https and well formed (no spaces or control characters).
bool IsSafeHttpsUrl(std::string_view url);
/// Called by the app when the window loses focus or the app goes to the background.
void NotifyFocusLost();
/// Subscribe to focus loss (the battle opens its pause menu on it); returns an id for Unsubscribe.
int OnFocusLost(void (*callback)(void*), void* context);
void UnsubscribeFocusLost(int id);
/// Set by a platform whose saved files live in memory and are copied to lasting storage afterwards (the
/// browser): true while that copy is failing or stuck, so the player is told progress is not being kept.
void SetSavedDataBehind(bool behind);
bool SavedDataBehind();
}  // namespace Platform
