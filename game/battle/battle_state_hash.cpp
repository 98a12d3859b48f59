#include "game/battle/battle_state_hash.h"

#include <cstring>

#include "engine/core/game_object.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/player_move_manager.h"

namespace {
// FNV-1a over the floats' bits: any difference, however small, changes the value.
uint64_t Mix(uint64_t h, float v) {
    uint32_t bits;
    // Copies the raw bits, so even 0.0 and -0.0 give different hashes.
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
}
}  // namespace

std::optional<uint64_t> BattleStateHash() {
    const PlayerMoveManager* ship = PlayerMoveManager::Instance;
    const EnemyManager* roster = EnemyManager::Instance;
    // The hangar and the intro show a ship too, but only a battle has a roster: nothing to tell apart there.
    if (!roster) return std::nullopt;
    uint64_t h = 1469598103934665603ull;
    if (ship) {
        const Vector3 p = ship->transform().position();
        h = Mix(Mix(Mix(h, p.x), p.y), ship->f_myHP);
    }
    if (roster)
        for (const auto& e : roster->go_enemy)
            if (const GameObject* o = e.get()) {
                const Vector3 p = o->transform.position();
                h = Mix(Mix(h, p.x), p.y);
                if (const auto* s = o->GetComponent<EnemyStatus>()) h = Mix(h, s->f_hp);
            }
    return h;
}
