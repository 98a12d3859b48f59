#include "game/battle/enemy_turret_spawner.h"

void EnemyTurretSpawner::OnEnable() {
    SpawnAuto();
}

void EnemyTurretSpawner::SpawnAuto() {
    // The loadout patterns arrive with the enemy weapons.
}

std::vector<GameObject*> EnemyTurretSpawner::FreeSlots() const {
    std::vector<GameObject*> free;
    for (const Ref<GameObject>& slot : tr_slot)
        if (GameObject* s = slot.get(); s && s->children().empty()) free.push_back(s);
    return free;
}
