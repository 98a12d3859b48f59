/*
 * Finds the control the running tutorial offers, presses it once settled and books the coin
 * change. A press spans several Step calls: one pushes Down, the next lifts, and the one after
 * closes the coin entry.
 */
#include "game/autopilot/tutorial_pilot.h"

#include "engine/ui/button.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/tutorial.h"

namespace {
Tutorial* RunningTutorial() {
    const HomeUI* home = HomeUI::Instance;
    GameObject* script = home ? home->go_tutorialScript.get() : nullptr;
    return script && script->activeInHierarchy() ? script->GetComponent<Tutorial>() : nullptr;
}

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}
}  // namespace

GameObject* TutorialPilot::Target(const Tutorial& tutorial, const char*& source) {
    source = nullptr;
    // The popups are checked before the hand, so while one is shown the control the hand points at
    // is left alone.
    if (tutorial.rt_gdpr_popup && Shown(tutorial.rt_gdpr_popup->gameObject))
        return tutorial.rt_gdpr_popup->gameObject->FindChild("ConsentClose");
    if (tutorial.rt_finishPopup && Shown(tutorial.rt_finishPopup->gameObject)) {
        source = "tutorial";
        return tutorial.rt_finishPopup->gameObject->FindChild("RewardCollect");
    }
    if (!tutorial.rt_handle || !Shown(tutorial.rt_handle->gameObject)) return nullptr;
    // The hand is parented to the control it points at, so its parent is the target; a parent
    // without a Button yields null.
    GameObject* pointed = tutorial.rt_handle->gameObject->parent();
    if (!pointed || !pointed->GetComponent<Button>()) return nullptr;
    if (pointed == tutorial.go_btn_BUY.get()) source = "buy";
    if (pointed == tutorial.go_btn_upgrade.get()) source = "upgrade";
    return pointed;
}

bool TutorialPilot::Step() {
    // Returning here leaves a frame for the release to act before End reads the balance.
    if (tap_.Lift()) return false;
    coins_.End();  // the press released last frame has acted by now
    const Tutorial* tutorial = RunningTutorial();
    if (!tutorial) return true;
    // Over once the reward is collected and the dimmer has faded away (it would take the next press).
    if (tutorial->IsOver()) return !(tutorial->img_fade && Shown(tutorial->img_fade->gameObject));
    const char* source = nullptr;
    GameObject* target = Target(*tutorial, source);
    if (!target) return false;
    // A new target starts its own count, even if it lies exactly where the old one did.
    if (target_.get() != target) {
        target_ = target;
        tap_.Restart();
    }
    if (!tap_.PressWhenSettled(*target)) return false;
    if (source) coins_.Begin(source);
    ++presses_;
    return false;
}
