#pragma once
// Builds an enemy ship's turret loadout when the ship is shown. The loadout patterns come with the
// enemy weapons; for now the spawner holds the ship's level and slots.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class EnemyTurretSpawner : public Component {
  public:
    int i_turretLv = 1;                    ///< the ship's level 1..5, set by the roster
    std::vector<Ref<GameObject>> tr_slot;  ///< turret slots; a slot is free while it has no child

    void OnEnable() override;
    /// Chooses and applies a loadout pattern (hook: the enemy weapons fill it in).
    void SpawnAuto();
    /// Free slots in slot order.
    std::vector<GameObject*> FreeSlots() const;
};
