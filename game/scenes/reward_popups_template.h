#pragma once
// The hangar's reward popups: the daily reward (three day tiles and a gold COLLECT) and the free gift
// (the amount, COLLECT or WATCH VIDEO, a close button that appears after the popup). Both are built
// inactive under the hangar's canvas; build the gift before the daily popup so that the daily one,
// opened second on a visit that offers both, lies on top.
#include "engine/core/game_object.h"

class HomeUI;
class FreeGift;

namespace RewardPopups {
inline constexpr const char* kDailyCollectName = "BtnDailyCollect";
inline constexpr const char* kGiftFreeName = "BtnGiftCollect";
inline constexpr const char* kGiftAdsName = "BtnGiftWatchVideo";
inline constexpr const char* kGiftCloseName = "BtnGiftClose";

/// The daily popup's dimmer and body under `canvas`, wired into `home`'s daily fields.
void BuildDailyPopup(GameObject* canvas, HomeUI& home);
/// The free-gift panel under `canvas`, inactive, its FreeGift wired to its popup; returns the panel
/// (the hangar's go_freeGift).
GameObject* BuildFreeGiftPanel(GameObject* canvas);
}  // namespace RewardPopups
