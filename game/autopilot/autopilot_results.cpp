// The pilot's part of the results screen: it taps each button the way a finger would, once the button
// has popped in and stopped moving, and moves on when the tap took (the button greys itself out).
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "game/autopilot/autopilot.h"
#include "game/results/ending_ui_manager.h"

namespace {
bool Interactable(const GameObject& o) {
    const Button* button = o.GetComponent<Button>();
    return button && button->interactable;
}

bool IsUnder(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

GameObject* ObjectOf(const Ref<RectTransform>& rt) {
    return rt ? rt->gameObject : nullptr;
}
}  // namespace

void Autopilot::PlayResults(EndingUIManager& results) {
    if (!isResultsCounted_) {
        isResultsCounted_ = true;
        resultsCoins_.Begin("results");
    }
    if (results.isBothWheelsPaid) resultsCoins_.End();
    if (isDown_) {  // lift the steering finger first
        Input::Push({PointerPhase::Up, kPointerId, finger_});
        isDown_ = false;
        return;
    }
    if (tap_.Lift()) {
        isCheckingTap_ = true;
        return;
    }
    // The click runs on release, in the input step after the up was pushed: look the frame after.
    if (isCheckingTap_) {
        isCheckingTap_ = false;
        GameObject* button = tapped_.get();
        const bool took = !button || !Interactable(*button);
        if (took && button && !IsUnder(button, results.go_rateGroup.get())) {
            resultsStep_ = static_cast<ResultsStep>(static_cast<int>(resultsStep_) + 1);
        }
        tapped_ = nullptr;
        return;
    }

    // A rate prompt covers the screen: close it ("later") before anything else.
    if (results.go_rateGroup && results.go_rateGroup->activeInHierarchy()) {
        GameObject* close =
            results.rt_ratePopup ? results.rt_ratePopup->gameObject->FindChild("BtnRateClose") : nullptr;
        if (close) TapWhenSettled(*close);
        return;
    }

    GameObject* target = nullptr;
    switch (resultsStep_) {
        case ResultsStep::SpinNormal:
            target = ObjectOf(results.rt_btnNormalRulletStart);
            break;
        case ResultsStep::SpinAds:
            target = ObjectOf(results.rt_btnAdsRulletStart);
            break;
        case ResultsStep::CollectNormal:
        case ResultsStep::CollectAds:
            target = ObjectOf(results.rt_resultCoinGet);
            break;
        case ResultsStep::Home:
            // Only once the results are settled: an unattended run with --exit-on-results ends there.
            if (results.isBothWheelsPaid) target = ObjectOf(results.rt_btnHome);
            break;
        case ResultsStep::Done:
            return;
    }
    if (target) TapWhenSettled(*target);
}

void Autopilot::TapWhenSettled(GameObject& button) {
    if (tap_.PressWhenSettled(button)) tapped_ = &button;
}
