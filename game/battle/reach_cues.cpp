/*
 * Shows which enemies are within damage reach of the player. Each frame LateUpdate measures every
 * active enemy, counts those inside, tells each one's ReachMark to show or hide its bracket, and
 * then sets the ring's alpha from the count.
 */
#include "game/battle/reach_cues.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"
#include "game/services/motion_prefs.h"

void ReachMark::Show(bool inReach) {
    // LateUpdate calls this every frame, so the bracket is touched when the state changes and not
    // otherwise.
    if (inReach == shown_) return;
    shown_ = inReach;
    if (GameObject* bracket = go_bracket.get()) bracket->SetActive(inReach);
}

void ReachCues::LateUpdate() {
    inReach_ = 0;
    const PlayerMoveManager* ship = PlayerMoveManager::Instance;
    const EnemyManager* roster = EnemyManager::Instance;
    // Before the start or after the player's death the loop still runs, with every enemy counted
    // as outside, which takes down brackets left showing.
    const bool running = ship && ship->isPlayerLive && InGameManager::BattleStarted();
    if (roster) {
        const Vector2 at = running ? Vector2(ship->transform().position()) : Vector2{};
        for (const Ref<GameObject>& enemy : roster->go_enemy) {
            GameObject* o = enemy.get();
            if (!o || !o->activeInHierarchy()) continue;
            const EnemyStatus* status = o->GetComponent<EnemyStatus>();
            const bool inside =
                running && status && status->isLive &&
                Vector2::Distance(Vector2(o->transform.position()), at) < EnemyStatus::kDamageReach;
            if (inside) ++inReach_;
            if (ReachMark* mark = o->GetComponent<ReachMark>()) mark->Show(inside);
        }
    }
    clock_ += Time::deltaTime;
    float alpha = kRingIdleAlpha;
    if (inReach_ > 0) {
        alpha = kRingActiveAlpha;
        // Dips between 0 and 0.1 below the active alpha, about once a second (2 pi / 6 = 1.05 s).
        // The clock uses scaled time, so the pulse freezes during a pause.
        if (!MotionPrefs::Reduced()) alpha -= 0.1f * (0.5f + 0.5f * std::sin(clock_ * 6.0f));
    }
    SetRing(alpha);
}

void ReachCues::OnDisable() {
    inReach_ = 0;
    SetRing(kRingIdleAlpha);
}

void ReachCues::SetRing(float alpha) {
    for (Ref<SpriteRenderer>& arc : spr_ring)
        if (SpriteRenderer* s = arc.get()) s->color = ringColor.WithAlpha(alpha);
}
