/*
 * Assembles the tab bar and four scroll lists and wires them to a single TurretButtonManager. Tabs
 * and views are created in the order upgrade, store, sell, change, and their references are
 * written straight into the manager's fields. A press on a tab calls the manager's matching select
 * method, which is bound at compile time. The card templates are handed over at the end for the
 * manager to use, while the two ship rows are built at once. The manager's object is returned
 * still inactive, so the caller has to activate it when the rest is ready.
 */
#include "game/scenes/turret_list_template.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/art/art_kit.h"
#include "game/art/list_art.h"
#include "game/art/results_art.h"
#include "game/hangar/turret_button_manager.h"
#include "game/scenes/turret_card_templates.h"
#include "game/scenes/turret_preview_templates.h"
#include "game/ui/ui_kit.h"

namespace TurretListTemplate {
namespace {
using UiKit::kCentre;

// The strings are borrowed pointers, so entries need text that outlives them, such as the literals
// in kTabs.
struct TabLook {
    const char* name;
    const char* caption;
    const char* icon;
};

// Both faces of a tab come from here with the same layout, so switching between them changes
// colours without moving the icon or caption.
Image* TabFace(GameObject* tab, const char* name, const TabLook& look, Color face, Color text, bool shown) {
    GameObject* o = UiKit::Element(name, tab, kCentre, {0, 0}, {kTabWidth, kTabHeight}, shown)->gameObject;
    Image* image = UiKit::Sprite(o, ResultsArt::kButton, face);
    image->sliceBorder = {ResultsArt::kButtonSlice, ResultsArt::kButtonSlice, ResultsArt::kButtonSlice,
                          ResultsArt::kButtonSlice};
    UiKit::Icon("Icon", o, look.icon, {-88, 0}, {48, 48}, text);
    UiKit::Text("Caption", o, {24, 0}, {170, 60}, 28, look.caption, text)->fontStyle = FontStyle::Bold;
    return image;
}

/// One tab: a button whose selected state (not interactable) is drawn at full strength, with its
/// selected (cyan, dark text) and unselected (panel colour, 70 % text) faces.
Button* Tab(GameObject* bar, int index, const TabLook& look, Ref<Image>& active, Ref<Image>& inactive) {
    // Centres four tabs around x 0 with 6 units between them: index 0 lands at -1.5 steps and
    // index 3 at +1.5, a step being the tab width plus 6.
    const float x = (static_cast<float>(index) - 1.5f) * (kTabWidth + 6);
    GameObject* tab = UiKit::Element(look.name, bar, kCentre, {x, 0}, {kTabWidth, kTabHeight})->gameObject;
    auto* button = tab->AddComponent<Button>();
    // Keeps a non-interactable tab from fading, since that state marks the selected tab here.
    button->dimmedAlpha = 1;
    // Tabs start with the unselected face shown; none is selected until the references written
    // here are used to switch faces.
    active = TabFace(tab, "Active", look, ArtKit::kPlayerCyan, ArtKit::kNavy, false);
    inactive = TabFace(tab, "Inactive", look, ArtKit::kPanel, Color(1, 1, 1, 0.7f), true);
    return button;
}

/// A scroll view over the area under the tab bar; returns its content.
RectTransform* ListView(GameObject* area, const char* name, Ref<GameObject>& view) {
    // Views start inactive, so lists stay out of sight until one is chosen.
    GameObject* o = GameObject::Create(name, area, false);
    // The top inset of one tab bar height keeps the list from covering the tabs.
    o->AddComponent<RectTransform>()->Stretch(0, 0, 0, kTabBarHeight);
    // Catches presses between the cards, so a drag anywhere in the list scrolls it.
    UiKit::Fill(o, Color(0, 0, 0, 0));
    view = o;
    return UiKit::ScrollList(o)->content.get();
}

// The order is the index passed to TabButton, so moving an entry here would put its caption on
// another tab's button.
const TabLook kTabs[] = {{"TabUpgrade", "UPGRADE", ListArt::kIconUpgrade},
                         {"TabStore", "STORE", ListArt::kIconStore},
                         {"TabSell", "SELL", ListArt::kIconSell},
                         {"TabChange", "CHANGE", ListArt::kIconChange}};

// The method is a template argument, so one function serves the four tabs and the callback has
// only the manager to store.
template <void (TurretButtonManager::*Select)()>
void BindTab(Button* button, TurretButtonManager* lists) {
    Ref<TurretButtonManager> self = lists;
    // The captured Ref is checked on each press, so a tab that outlives its manager does nothing.
    button->onClick = [self] {
        if (TurretButtonManager* m = self.get()) (m->*Select)();
    };
}
}  // namespace

Button* TabButton(GameObject* bar, int index, Ref<Image>& active, Ref<Image>& inactive) {
    // An index outside the table is pulled to the nearest end, for instance -1 to 0 and 7 to 3.
    // The position still uses the raw index.
    return Tab(bar, index, kTabs[std::clamp(index, 0, 3)], active, inactive);
}

TurretButtonManager* Build(GameObject* managerParent, GameObject* area) {
    GameObject* managerObject = GameObject::Create("TurretButtonManager", managerParent, false);
    auto* lists = managerObject->AddComponent<TurretButtonManager>();

    GameObject* bar = GameObject::Create("TabBar", area);
    // Four tabs and the three 6 unit gaps between them give the extra 18.
    bar->AddComponent<RectTransform>()->Place({0.5f, 1}, {0, 0}, {4 * kTabWidth + 18, kTabHeight}, {0.5f, 1});
    lists->btn_upgradeTap = TabButton(bar, 0, lists->img_btn_upgrade_active, lists->img_btn_upgrade_inactive);
    lists->btn_storeTap = TabButton(bar, 1, lists->img_btn_store_active, lists->img_btn_store_inactive);
    lists->btn_sellTap = TabButton(bar, 2, lists->img_btn_sell_active, lists->img_btn_sell_inactive);
    lists->btn_changeTap = TabButton(bar, 3, lists->img_btn_change_active, lists->img_btn_change_inactive);
    // Binding reads the button fields, so it has to follow the TabButton calls that fill them.
    BindTab<&TurretButtonManager::GetBtnUpgrade>(lists->btn_upgradeTap.get(), lists);
    BindTab<&TurretButtonManager::GetBtnStore>(lists->btn_storeTap.get(), lists);
    BindTab<&TurretButtonManager::GetBtnSell>(lists->btn_sellTap.get(), lists);
    BindTab<&TurretButtonManager::GetBtnChange>(lists->btn_changeTap.get(), lists);

    lists->rt_turretScrollParent = ListView(area, "UpgradeScroll", lists->go_upgradeScroll);
    lists->rt_storeTurretScrollParent = ListView(area, "StoreScroll", lists->go_storeScroll);
    lists->rt_turretSellScrollParent = ListView(area, "SellScroll", lists->go_sellScroll);
    lists->rt_changeTurretScrollParent = ListView(area, "ChangeScroll", lists->go_changeScroll);
    // The upgrade view shows its two ship rows even before any card is built.
    lists->go_upgradeScroll->SetActive(true);
    TurretCardTemplates::ShipRows(lists->rt_turretScrollParent->gameObject, *lists);
    // Adds up the same top gap, card height and card gap that ShipRows uses to place its rows,
    // plus a bottom gap. The row count must agree with the rows built there, or the last one would
    // be cut off or followed by empty space.
    const float shipRowsHeight =
        TurretButtonManager::kUpgradeTopGap +
        TurretButtonManager::kShipRows * (TurretCardTemplates::kCardHeight + TurretButtonManager::kCardGap) +
        TurretButtonManager::kBottomGap;
    lists->go_upgradeScroll->GetComponent<ScrollView>()->SetContentHeight(shipRowsHeight);

    // These are templates, not cards: assigning them creates no objects.
    lists->go_upgradeBtn = &TurretCardTemplates::UpgradeCard;
    lists->go_storeBtn = &TurretCardTemplates::StoreCard;
    lists->go_sellBtn = &TurretCardTemplates::SellCard;
    lists->go_changeBtn = &TurretCardTemplates::ChangeCard;
    lists->img_turret_button = TurretPreviewTemplates::All();
    return lists;
}
}  // namespace TurretListTemplate
