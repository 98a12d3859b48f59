#include "game/autopilot/hangar_shopper.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/autopilot/hangar_shopping.h"
#include "game/hangar/turret_button_manager.h"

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

GameObject* HangarShopper::Target(const char*& source) {
    source = nullptr;
    TurretButtonManager* lists = TurretButtonManager::Instance;
    if (!lists) return nullptr;
    const std::optional<HangarShopping::Choice> choice = HangarShopping::Next(*lists);
    if (!choice) {
        done_ = true;
        return nullptr;
    }
    const bool store = choice->tab == HangarShopping::Tab::Store;
    const Ref<Button>& tab = store ? lists->btn_storeTap : lists->btn_upgradeTap;
    if (!IsSelected(tab)) return tab ? tab->gameObject : nullptr;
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

bool HangarShopper::Step() {
    if (done_) return true;
    if (isTapDown_) {
        Input::Push({PointerPhase::Up, kPointerId, tapAt_});
        isTapDown_ = false;
        settle_.Restart();
        return false;
    }
    coins_.End();  // the press released last frame has acted by now
    if (presses_ >= kMaxPresses) done_ = true;
    const TurretButtonManager* lists = TurretButtonManager::Instance;
    // Wait for the lists' first tab selection, which follows the hangar's opening.
    if (done_ || !lists ||
        !(IsSelected(lists->btn_upgradeTap) || IsSelected(lists->btn_storeTap) ||
          IsSelected(lists->btn_sellTap) || IsSelected(lists->btn_changeTap)))
        return done_;
    const char* source = nullptr;
    GameObject* target = Target(source);
    if (done_) return true;
    if (!target) return false;
    if (target_.get() != target) {
        target_ = target;
        settle_.Restart();
    }
    if (!settle_.Ready(*target, tapAt_)) return false;
    if (source) coins_.Begin(source);
    Input::Push({PointerPhase::Down, kPointerId, tapAt_});
    isTapDown_ = true;
    ++presses_;
    return false;
}
