/*
 * Lets weapon code query and affect the battle through free functions that look up the current
 * singletons on each call and keep nothing themselves. With no player, roster or arena the lookups
 * give null or an empty optional, and hitting or stunning the player does nothing.
 */
#include "game/weapons/battle_state.h"

#include "game/battle/battle_data.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"

namespace BattleState {
bool Running() {
    return InGameManager::Instance != nullptr;
}

bool Started() {
    return InGameManager::BattleStarted();
}

std::optional<Vector2> ArenaLimits() {
    const InGameManager* manager = InGameManager::Instance;
    if (!manager) return std::nullopt;
    return Vector2{manager->f_xLimit, manager->f_yLimit};
}

int SelectedStage() {
    return BattleData::SelectedStage();
}

GameObject* PlayerShip() {
    PlayerMoveManager* player = PlayerMoveManager::Instance;
    return player ? player->gameObject : nullptr;
}

GameObject* PlayerHull() {
    PlayerMoveManager* player = PlayerMoveManager::Instance;
    if (!player) return nullptr;
    // The body reference can be empty; the player's own object then serves as the hull.
    GameObject* hull = player->go_body.get();
    return hull ? hull : player->gameObject;
}

void HitPlayer(float damage) {
    if (PlayerMoveManager* player = PlayerMoveManager::Instance) player->HitEnemy(damage);
}

void StunPlayer() {
    if (PlayerMoveManager* player = PlayerMoveManager::Instance) player->EMPHitted();
}

const std::vector<Ref<GameObject>>* EnemyRoster() {
    EnemyManager* roster = EnemyManager::Instance;
    // Hands out the manager's own list, not a copy, so don't keep the pointer beyond the manager's
    // life.
    return roster ? &roster->go_enemy : nullptr;
}

void HitEnemyShip(GameObject& ship, float damage) {
    if (EnemyStatus* status = ship.GetComponent<EnemyStatus>()) status->HPChange(damage);
}

float EnemyDamageReach() {
    return EnemyStatus::kDamageReach;
}
}  // namespace BattleState
