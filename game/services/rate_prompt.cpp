/*
 * Opens and closes the rating popup with scale tweens, and handles its rate button by saving the
 * flag, opening the store page and closing the popup.
 */
#include "game/services/rate_prompt.h"

#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/tween/tweens.h"
#include "game/services/sound_manager.h"

bool RatePrompt::OpenStorePage(std::string_view url) {
    if (!Platform::IsSafeHttpsUrl(url)) {
        Log("Store page not opened: '{}' is not an https address", url);
        return false;
    }
    return Platform::Url().Open(url);
}

void RatePrompt::RatePopupOn() {
    if (go_rateGroup) go_rateGroup->SetActive(true);
    if (RectTransform* popup = rt_ratePopup.get()) {
        popup->transform().localScale = {0, 0, 0};
        Tweens::Scale(popup->transform(), 1, 0.5f).SetEase(Ease::OutBack);
    }
}

void RatePrompt::RatePopupOff() {
    Ref<GameObject> group = go_rateGroup;
    RectTransform* popup = rt_ratePopup.get();
    // With no panel to shrink, no tween would ever hide the group, so it is hidden at once.
    if (!popup) {
        if (group) group->SetActive(false);
        return;
    }
    // The group stays active until the shrink ends, and the callback holds its own Ref, not this
    // component.
    Tweens::Scale(popup->transform(), 0, 0.3f).OnComplete([group] {
        if (group) group->SetActive(false);
    });
}

void RatePrompt::GetBtnRateBtn() {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("normal_button");
    // Saved before the page is opened, so the press counts even if the address is refused.
    if (SaveRated) SaveRated();
    OpenStorePage(str_storeUrl);
    if (go_rateGroup && go_rateGroup->activeSelf()) RatePopupOff();
}
