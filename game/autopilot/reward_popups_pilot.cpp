#include "game/autopilot/reward_popups_pilot.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/home_ui.h"
#include "game/scenes/reward_popups_template.h"
#include "game/services/local_ad_overlay.h"

namespace RewardPopupsPilot {
namespace {
constexpr const char* kAdsFailOk = "BtnAdsFailClose";

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

GameObject* Named(GameObject* root, const char* name) {
    return root ? root->FindChild(name) : nullptr;
}
}  // namespace

GameObject* NextTap() {
    // The local ad lies over everything: wait for its reward, then close it.
    if (GameObject* ad = LocalAdOverlay::Current()) {
        const auto* view = ad->GetComponent<LocalAdCountdown>();
        const bool earned = view && view->session && view->session->earned();
        return earned ? Named(ad, LocalAdOverlay::kCloseButtonName) : nullptr;
    }
    HomeUI* home = HomeUI::Instance;
    if (!home) return nullptr;
    if (GameObject* fail = home->go_adsFail.get(); Shown(fail)) return World::Find(kAdsFailOk);
    if (Shown(home->go_adLoading.get())) return nullptr;  // an ad is on its way
    // The daily popup opens last and lies on top.
    if (home->isDailyOffered && home->btn_dailyGot) return home->btn_dailyGot->gameObject;
    FreeGift* gift = FreeGift::Instance;
    if (!gift || !gift->isOffered()) return nullptr;
    if (gift->isFree) return gift->go_btnFree.get();
    GameObject* ads = gift->go_btnAds.get();
    const Button* adsButton = ads ? ads->GetComponent<Button>() : nullptr;
    if (adsButton && adsButton->interactable) return ads;
    // The ad could not be shown: close the popup without coins.
    return gift->rt_btnClose ? gift->rt_btnClose->gameObject : nullptr;
}

void Pressed(const GameObject& button) {
    Log("Autopilot: pressed {}", button.name);
}
}  // namespace RewardPopupsPilot
