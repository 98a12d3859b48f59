/*
 * Keeps the turret inventory in memory as a copy of the preference store and derives prices and
 * damage from it. Buying, upgrading and selling write their keys first and then run the full load
 * again. The load fills the type and level lists and then runs a fixed chain: upgrade prices,
 * damage per entry, damage per ship slot, assist damage. The per-entry lists share one index, the
 * entry number, so each step adds exactly one element per entry. Slot and assist damage also need
 * a loaded PlayerDataManager.
 */
#include "game/saved/turret_data_manager.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/stored_level.h"

namespace {
// Products are worked out in 64 bits and pinned here, so a huge stored level gives INT_MAX rather
// than wrapping to a negative price.
int SaturateToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
}  // namespace

void TurretDataManager::OnEnable() {
    Instance = this;
    TurretDataManagerLoading();
    DontDestroyOnLoad(gameObject);
}

void TurretDataManager::OnDestroy() {
    // Only the current instance clears the pointer; an older manager destroyed after a newer one
    // took over leaves the newer one in place.
    if (Instance == this) Instance = nullptr;
}

void TurretDataManager::TurretDataManagerLoading() {
    PrefStore& store = PrefStore::Current();
    list_BoughtTurretIndex.clear();
    list_TurretLevel.clear();

    const int storedCount = store.GetInt(SavedKeys::kCountTurret, SavedKeys::kCountTurretDefault);
    // A stored count of -5 becomes 0 and one of 700 becomes 500, which bounds both the reserves
    // and the loop below.
    i_countTurret = std::clamp(storedCount, 0, kMaxInventoryEntries);
    if (i_countTurret != storedCount)
        LogWarning(
            "Saved turret count {} is outside 0..{}; {} entries are used, and the stored count and the "
            "entries beyond them are kept as they are",
            storedCount, kMaxInventoryEntries, i_countTurret);

    list_BoughtTurretIndex.reserve(static_cast<size_t>(i_countTurret));
    list_TurretLevel.reserve(static_cast<size_t>(i_countTurret));
    for (int n = 0; n < i_countTurret; ++n) {
        const int type =
            store.GetInt(SavedKeys::Indexed(SavedKeys::kTurretType, n), SavedKeys::kTurretTypeDefault);
        const int level =
            store.GetInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, n), SavedKeys::kTurretLevelLoadDefault);
        if (!TurretType::IsTypeOrNone(type)) {
            LogWarning(
                "Saved turret entry {} has type {}, outside -1..{}; the entry is used as sold and the stored "
                "value is kept",
                n, type, TurretType::kCount - 1);
            // An entry with an unknown type still takes a place in both lists. Skipping it would
            // shift every later entry away from its number.
            list_BoughtTurretIndex.push_back(TurretType::kNone);
            list_TurretLevel.push_back(TurretType::kNone);
            continue;
        }
        list_BoughtTurretIndex.push_back(type);
        // A sold entry keeps -1 as its level; an owned one is at least level 0.
        list_TurretLevel.push_back(type == TurretType::kNone
                                       ? level
                                       : StoredLevel::AtLeast(SavedKeys::Indexed(SavedKeys::kTurretLevel, n),
                                                              level, StoredLevel::kLeastTurretLevel));
    }
    TurretPriceSetting();
}

void TurretDataManager::BUYNEWTurret(int i_buyIndex) {
    if (i_buyIndex < 0 || i_buyIndex >= TurretType::kCount) {
        LogWarning("BUYNEWTurret: {} is not a turret type; nothing bought", i_buyIndex);
        return;
    }
    if (i_countTurret >= kMaxInventoryEntries) {
        LogWarning("BUYNEWTurret: the inventory is full ({} entries); nothing bought", i_countTurret);
        return;
    }
    PrefStore& store = PrefStore::Current();
    // The old count is the new entry's number, so both keys are written before it is raised: with
    // 3 entries the keys end in 3 and the count becomes 4.
    store.SetInt(SavedKeys::Indexed(SavedKeys::kTurretType, i_countTurret), i_buyIndex);
    store.SetInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, i_countTurret), 1);
    i_countTurret += 1;
    store.SetInt(SavedKeys::kCountTurret, i_countTurret);
    TurretDataManagerLoading();
}

void TurretDataManager::UpgradeTurret(int i_upgradeIndex) {
    // After a load the lists hold exactly i_countTurret elements, so this check also makes the
    // list access below valid.
    if (!IsEntry(i_upgradeIndex)) {
        LogWarning("UpgradeTurret: {} is not an inventory entry (0..{}); nothing upgraded", i_upgradeIndex,
                   i_countTurret - 1);
        return;
    }
    PrefStore& store = PrefStore::Current();
    const std::string key = SavedKeys::Indexed(SavedKeys::kTurretLevel, i_upgradeIndex);
    // A missing level counts as 1 here and is written back as 2, whereas the load reads a missing
    // level as 0.
    const int stored = store.GetInt(key, SavedKeys::kTurretLevelUpgradeDefault);
    const bool sold = list_BoughtTurretIndex[static_cast<size_t>(i_upgradeIndex)] == TurretType::kNone;
    const int level = sold ? stored : StoredLevel::AtLeast(key, stored, StoredLevel::kLeastTurretLevel);
    // At INT_MAX the level stays where it is, since adding 1 would overflow a signed int.
    store.SetInt(key, level == INT_MAX ? level : level + 1);
    TurretDataManagerLoading();
}

void TurretDataManager::TurretSell(int index) {
    if (!IsEntry(index)) {
        LogWarning("TurretSell: {} is not an inventory entry (0..{}); nothing sold", index,
                   i_countTurret - 1);
        return;
    }
    PrefStore& store = PrefStore::Current();
    // The count is left alone so that other entries keep their numbers. A slot still naming this
    // entry passes the slot check, because the number is in range, and gets damage 0.
    store.SetInt(SavedKeys::Indexed(SavedKeys::kTurretType, index), TurretType::kNone);
    store.SetInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, index), TurretType::kNone);
    TurretDataManagerLoading();
}

void TurretDataManager::TurretPriceSetting() {
    list_TurretUpgradePrice.clear();
    list_TurretUpgradePrice.reserve(list_TurretLevel.size());
    for (size_t n = 0; n < list_TurretLevel.size(); ++n) {
        const int level = list_TurretLevel[n];
        const int type = list_BoughtTurretIndex[n];
        if (level == TurretType::kNone || !HasTypeTables(type)) {
            list_TurretUpgradePrice.push_back(0);
            continue;
        }
        // With an added price of 200, level 3 costs 600 to upgrade and level 0 costs nothing.
        list_TurretUpgradePrice.push_back(SaturateToInt(
            static_cast<long long>(level) * i_turretUpgradeAddedPrice[static_cast<size_t>(type)]));
    }
    TurretDamageSetting();
}

void TurretDataManager::TurretDamageSetting() {
    list_allTurretDMG.clear();
    list_allTurretDMG.reserve(list_TurretLevel.size());
    for (size_t n = 0; n < list_TurretLevel.size(); ++n)
        list_allTurretDMG.push_back(DMGCauclator(list_BoughtTurretIndex[n], list_TurretLevel[n]));

    if (PlayerDataManager* player = PlayerDataManager::Instance) {
        // This has to come before the loop below, which uses the slots' entry numbers as indexes
        // into list_allTurretDMG without checking them again.
        CheckSlotsAgainstInventory();
        const auto& types = player->i_player_turret_equipped_index;
        const auto& entries = player->i_player_turret_equipped_upgradebutton_index;
        for (size_t s = 0; s < types.size() && s < entries.size() && s < f_turretDMG.size(); ++s) {
            if (types[s] == TurretType::kNone) continue;  // an emptied slot keeps its last damage
            f_turretDMG[s] = list_allTurretDMG[static_cast<size_t>(entries[s])];
        }
    } else {
        LogWarning("TurretDataManager: no PlayerDataManager is loaded; slot damage is left as it was");
    }
    AssistDMGSetting();
}

void TurretDataManager::AssistDMGSetting() {
    PlayerDataManager* player = PlayerDataManager::Instance;
    // Without a player the assist damage keeps its last value, which is 10 at first.
    if (!player) return;
    // Level 1 gives 10 and each further level adds 2, so level 5 gives 18.
    f_assistDMG = static_cast<float>((2LL * player->i_playerAssistLv - 2) + 10);
}

float TurretDataManager::DMGCauclator(int type, int lv) const {
    if (type == TurretType::kNone || lv == TurretType::kNone) return 0;
    if (!HasTypeTables(type)) return 0;
    const auto t = static_cast<size_t>(type);
    // The base damage belongs to level 1: with base 10 and 2 per level, level 4 gives 16 and level
    // 0 gives 8.
    return f_defaultDMG[t] + f_addtionalDMGByLevel[t] * static_cast<float>(static_cast<long long>(lv) - 1);
}

int TurretDataManager::SellPriceCaculator(int type, int lv) const {
    if (!HasTypeTables(type)) return 0;
    const auto t = static_cast<size_t>(type);
    // Both shares are cut to whole coins before they are combined. A buy price of 1005 gives 301
    // and an added price of 255 gives 25 per level, so level 3 sells for 301 + 75 = 376. Below
    // level 2 only the base is paid.
    const auto base = static_cast<long long>(i_turretBuyPrice[t] * 0.3);
    if (lv < 2) return SaturateToInt(base);
    const auto perLevel = static_cast<long long>(i_turretUpgradeAddedPrice[t] * 0.1);
    return SaturateToInt(base + static_cast<long long>(lv) * perLevel);
}

// A type counts only when all four tables reach it, so one short table makes its prices and damage
// 0 instead of being read past its end. The name and reload tables are not covered by this check.
bool TurretDataManager::HasTypeTables(int type) const {
    if (type < 0) return false;
    const auto t = static_cast<size_t>(type);
    return t < i_turretBuyPrice.size() && t < i_turretUpgradeAddedPrice.size() && t < f_defaultDMG.size() &&
           t < f_addtionalDMGByLevel.size();
}

void TurretDataManager::CheckSlotsAgainstInventory() {
    PlayerDataManager* player = PlayerDataManager::Instance;
    if (!player) return;
    const auto& types = player->i_player_turret_equipped_index;
    const auto& entries = player->i_player_turret_equipped_upgradebutton_index;
    for (size_t s = 0; s < types.size(); ++s) {
        if (types[s] == TurretType::kNone) continue;
        // A slot with no matching element in the entry list gets -1, which fails the check below
        // like any other bad number.
        const int entry = s < entries.size() ? entries[s] : TurretType::kNone;
        if (IsEntry(entry)) continue;
        LogWarning(
            "Saved ship slot {} names inventory entry {}, outside 0..{}; the slot is used as empty and the "
            "stored values are kept",
            s, entry, i_countTurret - 1);
        player->ClearSlotInMemory(static_cast<int>(s));
    }
}
