#include "game/autopilot/hangar_shopper.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/autopilot/hangar_shopping.h"
#include "game/autopilot/settled_tap.h"
#include "game/config/pilot_kinds.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_changer.h"
#include "game/ui/hold_repeat.h"

namespace {
bool IsSelected(const Ref<Button>& tab) {
    return tab && !tab->interactable;
}

/// Scrolls the list holding `card` so the card sits in the middle of the view.
void ScrollIntoView(GameObject& card) {
    GameObject* content = card.parent();
    GameObject* view = content ? content->parent() : nullptr;
    ScrollView* scroll = view ? view->GetComponent<ScrollView>() : nullptr;
    const RectTransform* rt = card.GetComponent<RectTransform>();
    if (!scroll || !rt) return;
    const float top = -rt->anchoredPosition.y;
    scroll->velocity = 0;
    scroll->SetScrollOffset(top - (scroll->viewportHeight() - rt->size().y) / 2);
}
}  // namespace

GameObject* HangarShopper::Target(const char*& source, int& spot) {
    source = nullptr;
    spot = -1;
    TurretButtonManager* lists = TurretButtonManager::Instance;
    if (!lists) return nullptr;
    const std::optional<HangarShopping::Choice> choice = HangarShopping::Next(*lists, PilotKinds::policy);
    if (!choice) {
        Finish();
        return nullptr;
    }
    const bool store = choice->tab == HangarShopping::Tab::Store;
    const bool change = choice->tab == HangarShopping::Tab::Change;
    const Ref<Button>& tab = store    ? lists->btn_storeTap
                             : change ? lists->btn_changeTap
                                      : lists->btn_upgradeTap;
    if (!IsSelected(tab)) return tab ? tab->gameObject : nullptr;
    if (choice->spot >= 0) {
        spot = choice->spot;
        return nullptr;
    }
    // The selected list was built before the turret was bought: leave the tab and come back.
    if (!choice->button) return lists->btn_upgradeTap ? lists->btn_upgradeTap->gameObject : nullptr;
    const Button* button = choice->button->GetComponent<Button>();
    if (!button || !button->interactable) {
        // A store card stays disabled until its tab is built again: leave the tab and come back.
        const Ref<Button>& other = store ? lists->btn_upgradeTap : lists->btn_storeTap;
        return other ? other->gameObject : nullptr;
    }
    ScrollIntoView(*choice->card);
    source = choice->source;
    return choice->button;
}

void HangarShopper::Finish() {
    if (done_) return;
    done_ = true;
    Log("Career: gestures={}", presses_);
}

bool HangarShopper::Hold() {
    // Book each repeat as it comes: a run may end with the finger still down.
    coins_.End();
    coins_.Begin(holdSource_);
    GameObject* held = target_.get();
    const TurretButtonManager* lists = TurretButtonManager::Instance;
    const HoldRepeat* repeat = held ? held->GetComponent<HoldRepeat>() : nullptr;
    // Before the first repeat nothing has changed: keep the finger down until one has come.
    if (held && lists && repeat && repeat->repeats() == 0 && held->GetComponent<Button>()->interactable)
        return true;
    if (held && lists && repeat && HangarShopping::KeepHolding(*lists, PilotKinds::policy, *held))
        return true;
    holding_ = false;
    tap_.Lift();
    return false;
}

bool HangarShopper::Step() {
    if (done_) return true;
    if (holding_) {
        Hold();
        return false;
    }
    if (tap_.Lift()) return false;
    coins_.End();  // the press released last frame has acted by now
    const int cap = PilotKinds::policy == PilotKinds::Policy::Lazy ? PilotKinds::kLazyGestures : kMaxPresses;
    if (presses_ >= cap) Finish();
    const TurretButtonManager* lists = TurretButtonManager::Instance;
    // Wait for the lists' first tab selection, which follows the hangar's opening.
    if (done_ || !lists ||
        !(IsSelected(lists->btn_upgradeTap) || IsSelected(lists->btn_storeTap) ||
          IsSelected(lists->btn_sellTap) || IsSelected(lists->btn_changeTap)))
        return done_;
    const char* source = nullptr;
    int spot = -1;
    GameObject* target = Target(source, spot);
    if (done_) return true;
    if (spot >= 0) {
        target_ = nullptr;
        Vector2 at;
        if (!SpotReady(spot, at)) return false;
        tap_.PressAt(at);
        ++presses_;
        return false;
    }
    spot_ = -1;
    if (!target) return false;
    if (target_.get() != target) {
        target_ = target;
        tap_.Restart();
    }
    if (!tap_.PressWhenSettled(*target)) return false;
    if (source) coins_.Begin(source);
    ++presses_;
    // An upgrade button repeats while held: the finger stays down until the policy has had its fill.
    if (source) holdSource_ = source;
    holding_ = source && target->GetComponent<HoldRepeat>() &&
               (std::string_view(source) == "upgrade" || std::string_view(source) == "ship" ||
                std::string_view(source) == "assist");
    return false;
}

bool HangarShopper::SpotReady(int slot, Vector2& at) {
    const TurretChanger* changer = TurretChanger::Instance;
    const Camera* camera = Camera::main;
    const auto index = static_cast<size_t>(slot);
    GameObject* spot =
        changer && index < changer->tr_turretPos.size() ? changer->tr_turretPos[index].get() : nullptr;
    if (!spot || !camera) return false;
    // The ship turns and glides: tap once the spot has stopped moving on the screen.
    const Vector2 screen = camera->WorldToScreenPoint(spot->transform.position());
    if (spot_ != slot || Vector2::Distance(screen, spotLast_) > SettledTap::kStill)
        spotStillFrames_ = 0;
    else
        ++spotStillFrames_;
    spot_ = slot;
    spotLast_ = screen;
    if (spotStillFrames_ < SettledTap::kSettleFrames) return false;
    at = screen;
    return true;
}
