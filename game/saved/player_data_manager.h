#pragma once
// The player's ship: hit-point and assist levels, the hit points they give, and which owned turret sits
// in each slot. Long-lived like GameDataManager; the slot arrays have no setters: the slot editor and
// the cards write an entry and its key themselves, type key first.
#include <vector>

#include "engine/core/component.h"
#include "game/saved/turret_type.h"

class PlayerDataManager : public Component {
  public:
    static inline PlayerDataManager* Instance = nullptr;

    int i_playerHPLv = 1;
    int i_playerAssistLv = 1;
    float f_playerHP = 100;
    /// Per slot: turret type mounted there; -1 = empty.
    std::vector<int> i_player_turret_equipped_index =
        std::vector<int>(TurretType::kMaxShipSlots, TurretType::kNone);
    /// Per slot: inventory entry mounted there; -1 = empty.
    std::vector<int> i_player_turret_equipped_upgradebutton_index =
        std::vector<int>(TurretType::kMaxShipSlots, TurretType::kNone);

    void Awake() override;
    void OnDestroy() override;

    /// Levels, then every slot's type, then the inventory entry of every slot that holds a turret.
    void PlayerDataLoad();
    void PlayerUpgradeSave();
    /// f_playerHP = 95 + 5 × i_playerHPLv.
    void PlayerHPSetting();
    void Initialize();

    /// Makes slot `slot` empty in memory (both arrays -1); the stored keys are not touched.
    void ClearSlotInMemory(int slot);
};
