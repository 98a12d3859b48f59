#include "engine/platform/rewarded_ad.h"

#include <utility>

#include "engine/platform/main_loop_queue.h"

IRewardedAd::IRewardedAd() : token_(std::make_shared<int>(0)) {}
IRewardedAd::~IRewardedAd() = default;

void IRewardedAd::Emit(std::function<void(RewardedAdHandlers&)> event) {
    // The queue holds the token weakly and checks it before calling, so the raw this is used only
    // while the ad exists. Handlers are read at delivery, so ones assigned after Load but before
    // then still count.
    MainLoopQueue::Post(token_, [this, event = std::move(event)] {
        // A copy: a handler may replace (destroy) this very ad while it runs.
        RewardedAdHandlers handlers = this->handlers;
        // Nothing after this line may touch this.
        event(handlers);
    });
}

namespace {
class UnavailableRewardedAd : public IRewardedAd {
  public:
    void Load() override {
        Emit([](RewardedAdHandlers& h) {
            if (h.failedToLoad) h.failedToLoad("No advertising SDK installed");
        });
    }
    bool IsLoaded() const override { return false; }
    void Show() override {
        Emit([](RewardedAdHandlers& h) {
            if (h.failedToShow) h.failedToShow("No advertising SDK installed");
        });
    }
};
}  // namespace

std::unique_ptr<IRewardedAd> NoRewardedAds::CreateRewardedAd(std::string_view) {
    return std::make_unique<UnavailableRewardedAd>();
}
