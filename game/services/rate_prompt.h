#pragma once
// The prompt that asks the player to rate the game on its store page. It opens on results screens
// after more than ten finished battles until the player has pressed its rate button once; pressing
// the button is what counts. The store page address comes from the settings and only https opens.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

class RatePrompt : public Component {
  public:
    static constexpr int kBattlesBeforePrompt = 10;

    Ref<GameObject> go_rateGroup;     ///< the prompt's root, inactive while closed
    Ref<RectTransform> rt_ratePopup;  ///< its panel, the part that scales
    bool isRated = false;             ///< the saved flag as read when the screen opened
    std::string str_storeUrl;
    /// Saves "isRated" = true; set by whoever owns the preference store.
    std::function<void()> SaveRated;

    /// Tested once when the results screen opens, after this battle has been counted.
    static bool ShouldOpen(int adCount, bool rated) { return adCount > kBattlesBeforePrompt && !rated; }
    /// Opens the store page with the system; an address that is not https is refused with a log line.
    /// Shared with the other rate buttons, which leave the saved flag alone.
    static bool OpenStorePage(std::string_view url);

    void RatePopupOn();
    void RatePopupOff();
    void GetBtnRateBtn();
};
