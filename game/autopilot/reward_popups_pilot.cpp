#include "game/autopilot/reward_popups_pilot.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/home_ui.h"
#include "game/services/local_ad_overlay.h"

namespace RewardPopupsPilot {
namespace {
constexpr const char* kAdsFailOk = "BtnAdsFailClose";

template <typename T>
bool Shown(const Ref<T>& ref) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return ref && ref->activeInHierarchy();
    } else {
        return ref && ref->gameObject->activeInHierarchy();
    }
}

constexpr const char* kDaily = "daily";
constexpr const char* kGift = "gift";
}  // namespace

Next NextTap() {
    // The local ad lies over everything: wait for its reward, then close it.
    if (GameObject* ad = LocalAdOverlay::Current()) {
        const auto* view = ad->GetComponent<LocalAdCountdown>();
        const bool earned = view && view->session && view->session->earned();
        return {true, earned ? ad->FindChild(LocalAdOverlay::kCloseButtonName) : nullptr, kGift};
    }
    HomeUI* home = HomeUI::Instance;
    if (!home) return {};
    if (Shown(home->go_adsFail)) return {true, World::Find(kAdsFailOk), kGift};
    if (Shown(home->go_adLoading)) return {true, nullptr, kGift};  // an ad is on its way
    // The daily popup opens last and lies on top.
    if (home->isDailyOffered)
        return {true, home->btn_dailyGot ? home->btn_dailyGot->gameObject : nullptr, kDaily};
    if (Shown(home->img_fade_daily)) return {true, nullptr, kDaily};  // still closing
    FreeGift* gift = FreeGift::Instance;
    if (!gift || !Shown(gift->go_popupGroup)) return {};
    if (!gift->isOffered()) return {true, nullptr, kGift};  // closing, or paying after its ad
    if (gift->isFree) return {true, gift->go_btnFree.get(), kGift};
    GameObject* ads = gift->go_btnAds.get();
    const Button* adsButton = ads ? ads->GetComponent<Button>() : nullptr;
    if (adsButton && adsButton->interactable) return {true, ads, kGift};
    // The ad could not be shown (or was cut short): close the popup without coins.
    return {true, gift->rt_btnClose ? gift->rt_btnClose->gameObject : nullptr, kGift};
}

void Pressed(const GameObject& button) {
    Log("Autopilot: pressed {}", button.name);
}
}  // namespace RewardPopupsPilot
