/*
 * Decides the next purchase or mounting step in the hangar from the saved data and the card lists
 * on screen, and changes nothing itself. Next tries three stages in order: fill an empty slot with
 * a waiting turret, buy a turret for an empty slot, then upgrade. The pilot policy matters only in
 * the last stage. HangarShopper asks again for each tap and carries out the returned Choice, so
 * nothing is remembered between calls. While its finger is down on an upgrade button, it asks
 * KeepHolding instead, which weighs the held upgrade against a fresh answer from Next.
 */
#include "game/autopilot/hangar_shopping.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "game/hangar/assist_upgrade.h"
#include "game/hangar/ship_hp_upgrade.h"
#include "game/hangar/store_price.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_button_setting_self.h"
#include "game/hangar/turret_change_button_self_setting.h"
#include "game/hangar/turret_changer.h"
#include "game/hangar/turrret_change_tap_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_data_manager.h"

namespace HangarShopping {
namespace {
// `entry` is a position in list_BoughtTurretIndex, not a turret type, so two owned turrets of the
// same type are told apart.
bool IsMounted(const PlayerDataManager& player, int entry) {
    const auto& entries = player.i_player_turret_equipped_upgradebutton_index;
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// Scans from the last slot down, so slots fill from the highest index to the lowest; -1 means none
// is empty.
int HighestEmptySlot(const PlayerDataManager& player) {
    const auto& types = player.i_player_turret_equipped_index;
    for (int s = static_cast<int>(types.size()) - 1; s >= 0; --s)
        if (types[static_cast<size_t>(s)] == TurretType::kNone) return s;
    return -1;
}

/// The first owned turret that no slot holds, or -1.
int WaitingEntry(const PlayerDataManager& player, const TurretDataManager& turrets) {
    // Entries holding kNone carry no turret and are skipped; the position n is what gets returned,
    // since cards and slots refer to turrets by it.
    for (size_t n = 0; n < turrets.list_BoughtTurretIndex.size(); ++n)
        if (turrets.list_BoughtTurretIndex[n] != TurretType::kNone && !IsMounted(player, static_cast<int>(n)))
            return static_cast<int>(n);
    return -1;
}

// Pairs the highest empty slot with the first waiting turret. Gives nothing when either is
// lacking, which lets Next go on to buying and upgrading.
std::optional<Choice> Mount(const TurretButtonManager& lists, const PlayerDataManager& player,
                            const TurretDataManager& turrets) {
    const int slot = HighestEmptySlot(player);
    const int entry = WaitingEntry(player, turrets);
    if (!TurretChanger::Instance || slot < 0 || entry < 0) return std::nullopt;
    Choice choice{Tab::Change, nullptr, nullptr, 0, "equip"};
    // If no card matches the entry, button and card stay null but the choice is still returned:
    // HangarShopper reads a null button as a list built too early, and leaves the tab to come
    // back.
    for (const Ref<GameObject>& ref : lists.list_btn_change) {
        GameObject* card = ref.get();
        const auto* change = card ? card->GetComponent<TurretChangeButtonSelfSetting>() : nullptr;
        if (!change || change->i_myIndex != entry || !change->go_equipBTN) continue;
        choice.card = card;
        choice.button = change->go_equipBTN.get();
    }
    const TurrretChangeTapUI* selector = TurrretChangeTapUI::Instance;
    // With the selector active on a different slot, the ship spot has to be tapped first.
    // HangarShopper looks at `spot` before the button, so the equip button is not pressed while
    // the selector still points elsewhere.
    if (selector && selector->isActiveAndEnabled() && selector->i_coverIndex != slot) choice.spot = slot;
    return choice;
}

// True only with an empty slot and no owned turret left over. At most one turret is therefore
// bought ahead of its mounting, and coins don't go into turrets that no slot can take.
bool WantsTurret(const PlayerDataManager& player, const TurretDataManager& turrets) {
    const auto& types = player.i_player_turret_equipped_index;
    if (std::find(types.begin(), types.end(), TurretType::kNone) == types.end()) return false;
    for (size_t n = 0; n < turrets.list_BoughtTurretIndex.size(); ++n)
        if (turrets.list_BoughtTurretIndex[n] != TurretType::kNone && !IsMounted(player, static_cast<int>(n)))
            return false;  // one is still waiting for a slot
    return true;
}

// Picks the dearest turret the coins can pay, not the cheapest. With 500 coins and prices 200, 450
// and 600, the 200 is taken first, the 450 replaces it and the 600 is passed over. On equal prices
// the later card wins.
std::optional<Choice> BestTurret(const TurretButtonManager& lists, const TurretDataManager& turrets,
                                 int coins) {
    std::optional<Choice> best;
    for (const Ref<GameObject>& ref : lists.list_btn_store) {
        GameObject* card = ref.get();
        const auto* store = card ? card->GetComponent<StoreTurretButtonSettingSelf>() : nullptr;
        if (!store || !store->btn_buy) continue;
        const auto type = static_cast<size_t>(store->i_myIndex);
        if (store->i_myIndex < 0 || type >= turrets.i_turretBuyPrice.size()) continue;
        // The price depends on how many of this type are already owned, so it is worked out per
        // card from the current list.
        const auto owned = static_cast<int>(std::count(
            turrets.list_BoughtTurretIndex.begin(), turrets.list_BoughtTurretIndex.end(), store->i_myIndex));
        const StorePrice price = StoreTurretPrice(turrets.i_turretBuyPrice[type], owned);
        if (!price.AffordableWith(coins) || (best && best->price > price.value)) continue;
        best = Choice{Tab::Store, store->btn_buy->gameObject, card, price.value, "buy"};
    }
    return best;
}

/// Every upgrade the balance pays now: the ship's hit points, the assist weapon and the mounted turrets
/// (an unmounted one adds nothing in battle), in that order.
std::vector<Choice> Upgrades(const TurretButtonManager& lists, const PlayerDataManager& player,
                             const TurretDataManager& turrets, int coins) {
    std::vector<Choice> out;
    // Single gate for all upgrades: one without a button, or priced above the coins, never becomes
    // an option. A price equal to the coins passes.
    const auto consider = [&](GameObject* button, GameObject* card, int price, const char* source,
                              int level) {
        if (button && price <= coins)
            out.push_back(Choice{Tab::Upgrade, button, card, price, source, -1, level});
    };
    // Ship and assist carry level -1, which makes KeepHolding compare them by price even under the
    // even policy.
    if (const ShipHPUpgrade* ship = lists.shipHPupgrade.get(); ship && ship->btn_upgrade)
        consider(ship->btn_upgrade->gameObject, ship->gameObject, ship->upgradePrice(), "ship", -1);
    if (const Button* assist = lists.btn_assistUpgrade.get(); assist && lists.assistUpgrade)
        consider(assist->gameObject, lists.assistUpgrade->gameObject,
                 TurretButtonManager::AssistUpgradePrice(player.i_playerAssistLv), "assist", -1);
    for (const Ref<GameObject>& ref : lists.list_btn_turret) {
        GameObject* card = ref.get();
        const auto* upgrade = card ? card->GetComponent<TurretButtonSettingSelf>() : nullptr;
        if (!upgrade || !upgrade->btn_upgrade || !IsMounted(player, upgrade->i_myIndex)) continue;
        // A negative index turns into a huge value here, so the size checks below reject it too.
        const auto entry = static_cast<size_t>(upgrade->i_myIndex);
        if (entry >= turrets.list_TurretUpgradePrice.size() || entry >= turrets.list_TurretLevel.size())
            continue;
        consider(upgrade->btn_upgrade->gameObject, card, turrets.list_TurretUpgradePrice[entry], "upgrade",
                 turrets.list_TurretLevel[entry]);
    }
    return out;
}

/// The one mounted turret gun and even consider: the strongest (most damage a hit), or the lowest level
/// (the cheaper on a tie); null when none is mounted. Affordable or not.
const TurretButtonSettingSelf* FavouredTurret(const TurretButtonManager& lists,
                                              const PlayerDataManager& player,
                                              const TurretDataManager& turrets, PilotKinds::Policy policy) {
    const TurretButtonSettingSelf* best = nullptr;
    // Strict comparisons: on a full tie neither is better, and the earlier card in the list is
    // kept.
    auto better = [&](size_t a, size_t b) {
        if (policy == PilotKinds::Policy::Gun)
            return turrets.list_allTurretDMG[a] > turrets.list_allTurretDMG[b];
        if (turrets.list_TurretLevel[a] != turrets.list_TurretLevel[b])
            return turrets.list_TurretLevel[a] < turrets.list_TurretLevel[b];
        return turrets.list_TurretUpgradePrice[a] < turrets.list_TurretUpgradePrice[b];
    };
    for (const Ref<GameObject>& ref : lists.list_btn_turret) {
        const GameObject* card = ref.get();
        const auto* upgrade = card ? card->GetComponent<TurretButtonSettingSelf>() : nullptr;
        if (!upgrade || !IsMounted(player, upgrade->i_myIndex)) continue;
        const auto entry = static_cast<size_t>(upgrade->i_myIndex);
        // Checked before `better` runs, so each index it receives, including that of the current
        // best, is valid in all three lists.
        if (entry >= turrets.list_allTurretDMG.size() || entry >= turrets.list_TurretLevel.size() ||
            entry >= turrets.list_TurretUpgradePrice.size())
            continue;
        if (!best || better(entry, static_cast<size_t>(best->i_myIndex))) best = upgrade;
    }
    return best;
}

std::optional<Choice> ChooseUpgrade(const TurretButtonManager& lists, const PlayerDataManager& player,
                                    const TurretDataManager& turrets, int coins, PilotKinds::Policy policy) {
    using PilotKinds::Policy;
    const std::vector<Choice> options = Upgrades(lists, player, turrets, coins);
    // Nothing affordable means no choice at all; when Next passes this on, HangarShopper ends the
    // visit's shopping.
    if (options.empty()) return std::nullopt;
    // Ship-first, gun and even take their favourite whenever the balance pays it, else as base.
    const TurretButtonSettingSelf* favoured = policy == Policy::Gun || policy == Policy::Even
                                                  ? FavouredTurret(lists, player, turrets, policy)
                                                  : nullptr;
    const GameObject* favourite =
        favoured && favoured->btn_upgrade ? favoured->btn_upgrade->gameObject : nullptr;
    // Options hold only affordable upgrades, so a favourite that costs too much isn't found here
    // and the price rule below decides instead of saving up for it.
    for (const Choice& c : options)
        if ((policy == Policy::Ship && std::string_view(c.source) == "ship") ||
            (favourite && c.button == favourite))
            return c;
    // Ties go to the first: ship, assist, then the turrets in list order.
    const bool dearest = policy == Policy::Lazy;
    const Choice* best = &options.front();
    // Lazy takes the highest price, the others the lowest. For ship 100, assist 100 and a turret
    // at 80, lazy picks the ship and the rest pick the turret.
    for (const Choice& c : options)
        if (dearest ? c.price > best->price : c.price < best->price) best = &c;
    return *best;
}
}  // namespace

std::optional<Choice> Next(const TurretButtonManager& lists, PilotKinds::Policy policy) {
    const GameDataManager* data = GameDataManager::Instance;
    const PlayerDataManager* player = PlayerDataManager::Instance;
    const TurretDataManager* turrets = TurretDataManager::Instance;
    if (!data || !player || !turrets) return std::nullopt;
    if (auto mount = Mount(lists, *player, *turrets)) return mount;
    // When no turret is affordable this falls through to upgrades, so coins aren't held back for
    // an empty slot.
    if (WantsTurret(*player, *turrets))
        if (auto turret = BestTurret(lists, *turrets, data->i_coin)) return turret;
    return ChooseUpgrade(lists, *player, *turrets, data->i_coin, policy);
}

// Asked by HangarShopper on frames of a hold once the first repeat has come; false lifts the
// finger. Prices, levels and coins are read anew on each call, because every repeat may have
// changed them.
bool KeepHolding(const TurretButtonManager& lists, PilotKinds::Policy policy, const GameObject& held) {
    using PilotKinds::Policy;
    const Button* button = held.GetComponent<Button>();
    if (!button || !button->interactable || !held.activeInHierarchy()) return false;
    const GameDataManager* data = GameDataManager::Instance;
    const PlayerDataManager* player = PlayerDataManager::Instance;
    const TurretDataManager* turrets = TurretDataManager::Instance;
    if (!data || !player || !turrets) return false;
    const std::vector<Choice> options = Upgrades(lists, *player, *turrets, data->i_coin);
    const auto self =
        std::find_if(options.begin(), options.end(), [&](const Choice& c) { return c.button == &held; });
    if (self == options.end()) return false;  // no longer paid by the balance
    // Lazy spends all it can on its biggest purchase; ship-first holds its hit points to the end (and gun
    // its strongest turret, which stays its choice while the balance pays it).
    if (policy == Policy::Lazy || (policy == Policy::Ship && std::string_view(self->source) == "ship"))
        return true;
    const std::optional<Choice> fresh = Next(lists, policy);
    if (!fresh || fresh->button == &held) return true;
    if (!fresh->isUpgrade()) return false;  // a slot to fill or a turret to buy comes first
    // The held turret may run past the level of the one now favoured: by one level, or by a
    // quarter once that is more. In whole numbers, a fresh level of 4 allows 5, and 10 allows 12.
    // Without this slack the finger would hop between turrets after nearly each level, and every
    // new press counts as a gesture.
    if (policy == Policy::Even && self->level >= 0 && fresh->level >= 0)
        return self->level <= std::max(fresh->level + 1, fresh->level * 5 / 4);
    // Otherwise the hold lasts until the held price exceeds twice the fresh choice's: against 100
    // it continues at 200 and stops at 201. The long long factor keeps the doubling from
    // overflowing an int.
    return self->price <= 2LL * fresh->price;
}
}  // namespace HangarShopping
