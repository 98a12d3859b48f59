/*
 * Finds the highest-priced turret kind in an enemy's slots once per showing of the ship and tints
 * the hull mark with its colour. OnEnable clears the result and hides the mark; the first
 * LateUpdate with a spawner present reads the loadout and keeps the answer, even kNone, until the
 * next OnEnable.
 */
#include "game/battle/enemy_identity.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/cue_art.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/config/tuning.h"
#include "game/weapons/weapon_kind.h"

void EnemyIdentity::OnEnable() {
    resolved_ = false;  // the loadout is built again each time the ship is shown
    kind_ = kNone;
    if (SpriteRenderer* mark = spr_kindMark.get()) mark->SetEnabled(false);
}

void EnemyIdentity::LateUpdate() {
    if (!resolved_) Resolve();
}

void EnemyIdentity::Resolve() {
    const EnemyTurretSpawner* loadout = spawner.get();
    // resolved_ stays false here, so the next LateUpdate tries again.
    if (!loadout) return;
    kind_ = DearestKind(*loadout);
    resolved_ = true;
    if (SpriteRenderer* mark = spr_kindMark.get()) {
        mark->color = CueArt::KindColor(kind_).WithAlpha(markAlpha);
        mark->SetEnabled(kind_ != kNone);
    }
}

int EnemyIdentity::DearestKind(const EnemyTurretSpawner& spawner) {
    const std::vector<int>& prices = Tuning::Current().turret.i_turretBuyPrice;
    int best = kNone, bestPrice = -1;
    for (const Ref<GameObject>& slot : spawner.tr_slot) {
        const GameObject* s = slot.get();
        if (!s) continue;
        for (const GameObject* turret : s->children()) {
            const int type = WeaponKind::Of(*turret);
            if (type < 0 || type >= static_cast<int>(prices.size())) continue;
            const int price = prices[static_cast<std::size_t>(type)];
            // Starting from -1 lets a turret priced 0 still win. With types 2 and 5 both at 300, 5
            // wins in whichever order the slots hold them.
            if (price > bestPrice || (price == bestPrice && type > best)) best = type, bestPrice = price;
        }
    }
    return best;
}
