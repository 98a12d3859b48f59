/*
 * Runs the hangar's four card lists: it builds the cards, stacks them in their scroll contents and
 * switches between the tabs. Choosing a tab removes that tab's old cards, shows its view alone and
 * builds its cards again from current data, while the other tabs keep theirs, hidden. The chosen
 * tab has no field of its own; it is the one whose button is not interactable, and TapUpdate reads
 * it back from there. ButtonsUpdate is the lighter path, which refreshes existing cards in place.
 */
#include "game/hangar/turret_button_manager.h"

#include <algorithm>
#include <climits>

#include "engine/core/number_format.h"
#include "engine/ui/scroll_view.h"
#include "game/hangar/assist_upgrade.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/owned_turret_card.h"
#include "game/hangar/ship_hp_upgrade.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/stored_level.h"
#include "game/saved/turret_data_manager.h"

void TurretButtonManager::OnEnable() {
    Instance = this;
    UpgradeButtonSpawn();
    StoreButtonSpawn();
    SellButtonSpawn();
    // The delayed call goes through SelectTab, which sets the tab buttons and views and replaces
    // the upgrade cards built above. The change list gets its first cards only when its tab is
    // chosen.
    Invoke(&TurretButtonManager::GetBtnUpgrade, 0.1f);
}

void TurretButtonManager::OnDestroy() {
    // The test keeps a manager that is destroyed late from clearing the pointer after another one
    // has taken it over.
    if (Instance == this) Instance = nullptr;
}

void TurretButtonManager::GetBtnUpgrade() {
    SelectTab(Tab::Upgrade);
}
void TurretButtonManager::GetBtnStore() {
    SelectTab(Tab::Store);
}
void TurretButtonManager::GetBtnSell() {
    SelectTab(Tab::Sell);
}
void TurretButtonManager::GetBtnChange() {
    SelectTab(Tab::Change);
}

// Hands out pointers to the Ref fields, not to the widgets, so callers must still resolve each one
// and test it for null. Change leaves the switch and is served by the final return, which gives
// each path a value.
TurretButtonManager::TabParts TurretButtonManager::PartsOf(Tab tab) {
    switch (tab) {
        case Tab::Upgrade:
            return {&btn_upgradeTap, &img_btn_upgrade_active, &img_btn_upgrade_inactive, &go_upgradeScroll};
        case Tab::Store:
            return {&btn_storeTap, &img_btn_store_active, &img_btn_store_inactive, &go_storeScroll};
        case Tab::Sell:
            return {&btn_sellTap, &img_btn_sell_active, &img_btn_sell_inactive, &go_sellScroll};
        case Tab::Change:
            break;
    }
    return {&btn_changeTap, &img_btn_change_active, &img_btn_change_inactive, &go_changeScroll};
}

void TurretButtonManager::SelectTab(Tab tab) {
    HangarSound::Play("btn");
    // Removal has to come before the spawn at the end: the spawn clears the list first, and after
    // that no removal here could reach the old cards. Choosing the tab that is already shown takes
    // the same steps, which makes this the way to rebuild it.
    switch (tab) {
        case Tab::Upgrade:
            UpgradeButtonRemove();
            break;
        case Tab::Store:
            StoreButtonRemove();
            break;
        case Tab::Sell:
            SellButtonRemove();
            break;
        case Tab::Change:
            ChangeButtonRemove();
            break;
    }
    const auto showImage = [](const Ref<Image>& image, bool shown) {
        if (image) image->gameObject->SetActive(shown);
    };
    for (Tab each : {Tab::Upgrade, Tab::Store, Tab::Sell, Tab::Change}) {
        const TabParts parts = PartsOf(each);
        const bool chosen = each == tab;
        // Turning the chosen button off blocks a second press and also records the choice for
        // TapUpdate.
        if (Button* button = parts.button->get()) button->interactable = !chosen;
        showImage(*parts.active, chosen);
        showImage(*parts.inactive, !chosen);
    }
    // The chosen view last, so nothing it starts sees the others still active.
    for (Tab each : {Tab::Upgrade, Tab::Store, Tab::Sell, Tab::Change})
        if (each != tab)
            if (GameObject* scroll = PartsOf(each).scroll->get()) scroll->SetActive(false);
    if (GameObject* scroll = PartsOf(tab).scroll->get()) scroll->SetActive(true);
    switch (tab) {
        case Tab::Upgrade:
            UpgradeButtonSpawn();
            break;
        case Tab::Store:
            StoreButtonSpawn();
            break;
        case Tab::Sell:
            SellButtonSpawn();
            break;
        case Tab::Change:
            ChangeButtonSpawn();
            break;
    }
}

// Rebuilds the tab that is showing. At most one branch runs after a selection: with Store chosen
// only the second test holds, and its call leaves the other three buttons interactable, so the
// later tests fail.
void TurretButtonManager::TapUpdate() {
    if (btn_upgradeTap && !btn_upgradeTap->interactable) GetBtnUpgrade();
    if (btn_storeTap && !btn_storeTap->interactable) GetBtnStore();
    if (btn_sellTap && !btn_sellTap->interactable) GetBtnSell();
    if (btn_changeTap && !btn_changeTap->interactable) GetBtnChange();
}

void TurretButtonManager::ButtonsUpdate() {
    // Each list is walked as a copy, so no refresh can disturb the walk.
    for (const std::vector<Ref<GameObject>>* cards :
         {&list_btn_turret, &list_btn_store, &list_btn_turretSell, &list_btn_change}) {
        const std::vector<Ref<GameObject>> walk = *cards;
        for (const Ref<GameObject>& ref : walk) {
            GameObject* card = ref.get();
            // Looks at the card's own flag, so cards of a tab whose view is hidden are refreshed
            // as well. No card is added or removed here; a changed inventory needs a rebuild
            // through SelectTab.
            if (!card || !card->activeSelf()) continue;
            // The lookup by base class covers the upgrade, sell and equip cards alike.
            if (auto* owned = card->GetComponent<OwnedTurretCard>()) owned->ButtonUpdate();
            if (auto* store = card->GetComponent<StoreTurretButtonSettingSelf>()) store->ButtonUpdate();
        }
    }
    if (ShipHPUpgrade* ship = shipHPupgrade.get()) ship->ButtonUpdate();
    if (AssistUpgrade* assist = assistUpgrade.get()) assist->ButtonUpdate();
}

// Destroys the cards but leaves their refs in the list, which the next spawn clears. Refs that no
// longer resolve are skipped, so calling this twice does no harm.
void TurretButtonManager::RemoveCards(std::vector<Ref<GameObject>>& cards) {
    for (const Ref<GameObject>& ref : cards) {
        GameObject* card = ref.get();
        if (!card) continue;
        if (auto* owned = card->GetComponent<OwnedTurretCard>()) {
            owned->RemoveThisButton();
        } else if (auto* store = card->GetComponent<StoreTurretButtonSettingSelf>()) {
            store->RemoveThisButton();
        } else {
            Destroy(card);
        }
    }
}

void TurretButtonManager::UpgradeButtonRemove() {
    RemoveCards(list_btn_turret);
}
void TurretButtonManager::StoreButtonRemove() {
    RemoveCards(list_btn_store);
}
void TurretButtonManager::SellButtonRemove() {
    RemoveCards(list_btn_turretSell);
}
void TurretButtonManager::ChangeButtonRemove() {
    RemoveCards(list_btn_change);
}

void TurretButtonManager::SetContentHeight(RectTransform& content, float height) {
    GameObject* view = content.gameObject->parent();
    ScrollView* scroll = view ? view->GetComponent<ScrollView>() : nullptr;
    // The scroll view is used only when it drives this very content; otherwise the rect is resized
    // directly and keeps its width.
    if (scroll && scroll->content == &content) {
        scroll->SetContentHeight(height);
    } else {
        content.SetSize({content.size().x, height});
    }
}

namespace {
/// Places a card at (0, y) from the top of its scroll content, scale 1.
void PlaceCard(GameObject& card, float y) {
    card.transform.localScale = {1, 1, 1};
    if (auto* rt = card.GetComponent<RectTransform>()) {
        rt->anchoredPosition = {0, y};
        rt->Refresh();
    } else {
        card.transform.localPosition = {0, y, 0};
    }
}

// A card without a rect counts as 0 high, so its rows end up only kCardGap apart.
float CardHeight(const GameObject& card) {
    const auto* rt = card.GetComponent<RectTransform>();
    return rt ? rt->size().y : 0;
}
}  // namespace

// Builds one card per owned inventory entry, from the top down, and sizes the content to fit.
// rowsAbove keeps whole rows free over the first card, and topGap pushes the cards down further.
// When the turret data, the content or the template is missing, the list is left empty.
void TurretButtonManager::SpawnOwnedCards(const Template& card, Ref<RectTransform>& content,
                                          std::vector<Ref<GameObject>>& cards, int rowsAbove, float topGap) {
    cards.clear();
    const TurretDataManager* turrets = TurretDataManager::Instance;
    RectTransform* parent = content.get();
    if (!turrets || !parent || !card) return;
    // Taking the smaller of the two counts keeps the walk inside the list even if i_countTurret is
    // larger.
    const int count =
        std::min<int>(turrets->i_countTurret, static_cast<int>(turrets->list_BoughtTurretIndex.size()));
    float height = 0;  // of the last card built
    int built = 0;
    for (int i = 0; i < count; ++i) {
        const int type = turrets->list_BoughtTurretIndex[static_cast<size_t>(i)];
        // Entries of kNone get no card but still advance i, because i_myIndex must be the index in
        // the inventory. built counts the rows, so no hole appears: types 3, kNone, 5 give cards
        // for entries 0 and 2 in rows 0 and 1.
        if (type != TurretType::kNone) {
            GameObject* copy = Instantiate(card, parent->gameObject, [&](GameObject& o) {
                if (auto* owned = o.GetComponent<OwnedTurretCard>()) {
                    owned->i_myIndex = i;
                    owned->i_myTurretType = type;
                }
            });
            // Needs the index and type that the callback has just set, since it picks the preview
            // by type and then fills the labels by both.
            if (auto* owned = copy->GetComponent<OwnedTurretCard>()) owned->PreviewSetting();
            height = CardHeight(*copy);
            // Down is negative. With a height of 100, a gap of 10, two rows above and no top gap,
            // the first card sits at -220 and the second at -330.
            PlaceCard(*copy, -topGap - (height + kCardGap) * static_cast<float>(built + rowsAbove));
            cards.push_back(copy);
            ++built;
        }
        // Placed outside the kNone test, so the height is set even when the last entry has no
        // card. Two cards 100 high with gaps of 10, a bottom gap of 20 and no rows above give 110
        // × 2 + 120 = 340, which leaves a spare card's height at the end.
        if (i == count - 1)
            SetContentHeight(
                *parent, (height + kCardGap) * static_cast<float>(built + rowsAbove) + (height + kBottomGap));
    }
}

void TurretButtonManager::UpgradeButtonSpawn() {
    // Also sets i_assistUpgradePrice, the amount AssistLvUP spends, so the price is current
    // whenever this tab has been built.
    AssistLvSetting();
    SpawnOwnedCards(go_upgradeBtn, rt_turretScrollParent, list_btn_turret, kShipRows, kUpgradeTopGap);
}

void TurretButtonManager::SellButtonSpawn() {
    SpawnOwnedCards(go_sellBtn, rt_turretSellScrollParent, list_btn_turretSell, 0, 0);
}

void TurretButtonManager::ChangeButtonSpawn() {
    SpawnOwnedCards(go_changeBtn, rt_changeTurretScrollParent, list_btn_change, 0, 0);
}

// The number of pictures decides how many cards there are, and each position serves as the turret
// type, whatever the player owns. A list of 21 pictures would make the last one, index 20, the
// secret card.
void TurretButtonManager::StoreButtonSpawn() {
    list_btn_store.clear();
    RectTransform* parent = rt_storeTurretScrollParent.get();
    if (img_turret_button.empty() || !parent || !go_storeBtn) return;
    float height = 0;
    const int count = static_cast<int>(img_turret_button.size());
    for (int t = 0; t < count; ++t) {
        GameObject* copy = Instantiate(go_storeBtn, parent->gameObject, [&](GameObject& o) {
            if (auto* store = o.GetComponent<StoreTurretButtonSettingSelf>()) store->i_myIndex = t;
        });
        if (auto* store = copy->GetComponent<StoreTurretButtonSettingSelf>()) store->PreviewSetting();
        height = CardHeight(*copy);
        PlaceCard(*copy, -(height + kCardGap) * static_cast<float>(t));
        list_btn_store.push_back(copy);
    }
    SetContentHeight(*parent, (height + kCardGap) * static_cast<float>(count) + (height + kBottomGap));
}

int TurretButtonManager::AssistUpgradePrice(int assistLevel) {
    // Priced from the least valid level at worst: no level makes an upgrade pay the player.
    const long long level = std::max(assistLevel, StoredLevel::kLeastShipLevel);
    // Above the floor, level 5 costs 200 × 5 + 800 = 1800. The 64-bit product keeps a huge level
    // from wrapping before the clamp holds it at INT_MAX.
    return static_cast<int>(std::clamp<long long>(200LL * level + 800, 0, INT_MAX));
}

void TurretButtonManager::AssistLvSetting() {
    HangarSound::Play("btn");
    const PlayerDataManager* player = PlayerDataManager::Instance;
    if (!player) return;
    if (Label* label = text_assitLv.get()) label->text = "Level." + std::to_string(player->i_playerAssistLv);
    if (Label* label = text_assitDMG.get())
        label->text =
            "DMG : " +
            FormatGeneral(TurretDataManager::Instance ? TurretDataManager::Instance->f_assistDMG : 0);
    // Kept in a field because AssistLvUP charges this stored amount, so the player pays what the
    // label shows.
    i_assistUpgradePrice = AssistUpgradePrice(player->i_playerAssistLv);
    if (Label* label = text_assistUpgradePrice.get()) label->text = FormatN0(i_assistUpgradePrice);
    if (Button* button = btn_assistUpgrade.get())
        button->interactable =
            GameDataManager::Instance && GameDataManager::Instance->i_coin >= i_assistUpgradePrice;
}

void TurretButtonManager::AssistLvUP() {
    HangarSound::Play("btn");
    GameDataManager* data = GameDataManager::Instance;
    PlayerDataManager* player = PlayerDataManager::Instance;
    // The spend is the last test, so a missing manager or a short balance returns with nothing
    // changed.
    if (!data || !player || !data->TrySpend(i_assistUpgradePrice)) return;
    if (player->i_playerAssistLv < INT_MAX) player->i_playerAssistLv += 1;
    // Runs between the level change and AssistLvSetting; any later and the label would show the
    // old damage beside the new level.
    if (TurretDataManager::Instance) TurretDataManager::Instance->AssistDMGSetting();
    // Follows the spend, so the button is judged against the reduced balance and the next, higher
    // price.
    AssistLvSetting();
    if (HomeUI::Instance) HomeUI::Instance->CoinUse();
    player->PlayerUpgradeSave();
}
