/*
 * Fades the ranking board when a ship that matters is behind it. Each frame LateUpdate tests the
 * player's ship first, then live enemies within damage reach, and picks a target alpha from the
 * result. Covers does the geometry by bringing the ship's box into the canvas space of the board's
 * rectangle.
 */
#include "game/battle/ranking_board_fade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_geometry.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/player_move_manager.h"
#include "game/services/motion_prefs.h"

bool RankingBoardFade::Covers(Vector3 world) const {
    const RectTransform* board = rt_board.get();
    const Camera* camera = Camera::main;
    if (!board || !camera) return false;
    const Rect r = UiGeometry::CanvasRectOf(*board);
    // The ship's box on the canvas: its centre and margin through the camera, then the canvas.
    const Vector2 lo =
        Canvas::ScreenToCanvas(camera->WorldToScreenPoint(world - Vector3{kShipMargin, kShipMargin, 0}));
    const Vector2 hi =
        Canvas::ScreenToCanvas(camera->WorldToScreenPoint(world + Vector3{kShipMargin, kShipMargin, 0}));
    // Strict comparisons, so boxes that merely touch do not overlap. A board from x 100 to 300
    // covers a ship from 290 to 330, but not one from 300 to 340.
    return hi.x > r.x && lo.x < r.x + r.width && hi.y > r.y && lo.y < r.y + r.height;
}

void RankingBoardFade::LateUpdate() {
    CanvasGroup* fade = group.get();
    if (!fade) return;
    // With no ship in the scene this stays false and the board comes back.
    behind_ = false;
    if (const PlayerMoveManager* ship = PlayerMoveManager::Instance) {
        const Vector3 at = ship->transform().position();
        behind_ = Covers(at);
        if (const EnemyManager* roster = EnemyManager::Instance; roster && !behind_)
            for (const Ref<GameObject>& enemy : roster->go_enemy) {
                const GameObject* o = enemy.get();
                const EnemyStatus* status =
                    o && o->activeInHierarchy() ? o->GetComponent<EnemyStatus>() : nullptr;
                if (!status || !status->isLive) continue;
                const Vector3 e = o->transform.position();
                // Reach is tested first, which spares distant enemies the camera conversions.
                if (Vector2::Distance(Vector2(e), Vector2(at)) < EnemyStatus::kDamageReach && Covers(e)) {
                    behind_ = true;
                    break;
                }
            }
    }
    const float target = behind_ ? kBehindAlpha : kShownAlpha;
    if (MotionPrefs::Reduced()) {
        fade->alpha = target;
        return;
    }
    // Unscaled: the board is the HUD's, and it should clear the view even while paused.
    const float step = Time::unscaledDeltaTime / kFadeSeconds;
    fade->alpha =
        fade->alpha < target ? std::min(target, fade->alpha + step) : std::max(target, fade->alpha - step);
}
