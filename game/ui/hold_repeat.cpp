#include "game/ui/hold_repeat.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

HoldRepeat* HoldRepeat::Wire(Button& button, std::function<void()> action) {
    auto* hold = button.gameObject->AddComponent<HoldRepeat>();
    hold->button_ = &button;
    hold->action_ = std::move(action);
    Ref<HoldRepeat> self = hold;
    button.onClick = [self] {
        if (HoldRepeat* h = self.get()) h->Click();
    };
    return hold;
}

void HoldRepeat::Click() {
    // The release of a hold that repeated: its upgrades are done.
    if (repeats_ > 0) return;
    if (action_) action_();
}

void HoldRepeat::Update() {
    Button* button = button_.get();
    if (!button || !button->pressed()) {
        // Released: its click (if any) has been handled in this frame's input step, before Update.
        holding_ = false;
        repeats_ = 0;
        return;
    }
    if (!holding_) {
        holding_ = true;
        held_ = 0;
        nextRepeat_ = kFirstDelay;
        interval_ = kFirstInterval;
        repeats_ = 0;
    }
    held_ += static_cast<float>(Time::unscaledDeltaTime);
    // One repeat a frame at most; none once the button no longer allows the action.
    if (held_ < nextRepeat_ || !button->interactable || !action_) return;
    ++repeats_;
    action_();
    nextRepeat_ += interval_;
    interval_ = std::max(kShortestInterval, interval_ * kSpeedUp);
}

void HoldRepeat::OnDisable() {
    holding_ = false;
    repeats_ = 0;
}
