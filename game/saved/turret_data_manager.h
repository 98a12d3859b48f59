#pragma once
// The player's turret inventory and the numbers that turn a turret's type and level into money and
// damage. The inventory is append-only: entries are numbered in order of purchase and a sold entry keeps
// its number with type and level -1, because ship slots refer to entries by number. Every change goes to
// the store first and is then reloaded from it in full, so these tables always mirror the store.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/saved/turret_type.h"

class TurretDataManager : public Component {
  public:
    static inline TurretDataManager* Instance = nullptr;

    /// The inventory's cap (entries ever bought, sold ones included): with every entry an owned card, a
    /// hangar visit's own work takes half a 60 fps frame here, leaving the other half for drawing
    /// (hangar_inventory_bench). Entries stored beyond it are neither read nor written, and buying stops.
    static constexpr int kMaxInventoryEntries = 500;

    // Per turret type (0..9): fixed settings of the game, filled from tuning by the scene.
    std::vector<std::string> str_turretName;
    std::vector<int> i_turretBuyPrice;
    std::vector<int> i_turretUpgradeAddedPrice;  ///< the next upgrade at level L costs L × this
    int i_countTurret = 0;                       ///< inventory entries, sold ones included
    std::vector<float> f_reloadTime;             ///< seconds between two shots
    std::vector<float> f_defaultDMG;             ///< damage of one hit at level 1
    float f_assistDMG = 10;
    std::vector<float> f_addtionalDMGByLevel;  ///< damage added per level above 1
    // Per inventory entry.
    std::vector<int> list_BoughtTurretIndex;   ///< type; -1 = sold
    std::vector<int> list_TurretLevel;         ///< level; -1 = sold
    std::vector<int> list_TurretUpgradePrice;  ///< next upgrade's price; 0 when sold
    /// Per ship slot: damage of one hit by the turret mounted there.
    std::vector<float> f_turretDMG = std::vector<float>(TurretType::kMaxShipSlots, 0.0f);
    std::vector<float> list_allTurretDMG;  ///< per inventory entry; 0 when sold

    void OnEnable() override;
    void OnDestroy() override;

    void TurretDataManagerLoading();
    /// Adds an entry of type `i_buyIndex` at level 1; the caller has already taken the coins.
    void BUYNEWTurret(int i_buyIndex);
    /// Raises entry `i_upgradeIndex` by one level; the caller has already taken the price.
    void UpgradeTurret(int i_upgradeIndex);
    /// Marks entry `index` as sold; the caller pays the sell price.
    void TurretSell(int index);

    void TurretPriceSetting();
    void TurretDamageSetting();
    void AssistDMGSetting();
    float DMGCauclator(int type, int lv) const;
    int SellPriceCaculator(int type, int lv) const;

  private:
    bool HasTypeTables(int type) const;
    bool IsEntry(int entry) const { return entry >= 0 && entry < i_countTurret; }
    void CheckSlotsAgainstInventory();
};
