/*
 * Once a frame, matches each marker by index to a roster enemy and shows, places, turns and tints
 * it while that enemy is alive and less than kRange world units outside the camera's view. The
 * visibility test works in world units around the camera, the placement in canvas units around the
 * canvas centre. Markers without such an enemy are switched off, and shown_ is counted afresh on
 * each pass.
 */
#include "game/battle/edge_markers.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "game/art/cue_art.h"
#include "game/battle/enemy_identity.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"

void EdgeMarkers::LateUpdate() {
    shown_ = 0;
    const EnemyManager* roster = EnemyManager::Instance;
    const Camera* camera = Camera::main;
    const bool running = roster && camera && InGameManager::BattleStarted();
    const Vector2 half = camera ? camera->HalfExtents() : Vector2{};
    const Vector3 view = camera ? camera->transform().position() : Vector3{};
    const Rect canvas = UiGeometry::CanvasRect();
    for (std::size_t i = 0; i < img_markers.size(); ++i) {
        Image* marker = img_markers[i].get();
        if (!marker) continue;
        // Before the battle starts, or without a roster or camera, the enemy stays null, so the
        // loop still runs and hides markers left on.
        const GameObject* enemy =
            running && i < roster->go_enemy.size() ? roster->go_enemy[i].get() : nullptr;
        const EnemyStatus* status =
            enemy && enemy->activeInHierarchy() ? enemy->GetComponent<EnemyStatus>() : nullptr;
        bool show = false;
        if (status && status->isLive) {
            const Vector3 at = enemy->transform.position();
            const Vector2 off{at.x - view.x, at.y - view.y};
            // How far beyond the view's edge, in world units (0 or less: on screen).
            const float beyond = std::max(std::abs(off.x) - half.x, std::abs(off.y) - half.y);
            if (beyond > 0 && beyond < kRange) {
                show = true;
                // Along the line from the view's centre to the enemy, stopped at the inset edge.
                const Vector2 c = Canvas::ScreenToCanvas(camera->WorldToScreenPoint(at)) - canvas.center();
                const float hx = canvas.width / 2 - kInset, hy = canvas.height / 2 - kInset;
                // The tighter axis sets the scale. With hx 596, hy 316 and c = (900, 100) the
                // ratios are 0.66 and 3.16, so the marker lands near (596, 66). An axis near zero
                // gets 1e9 to avoid the division and leave the choice to the other one.
                const float scale = std::min(std::abs(c.x) > 1e-3f ? hx / std::abs(c.x) : 1e9f,
                                             std::abs(c.y) > 1e-3f ? hy / std::abs(c.y) : 1e9f);
                if (RectTransform* rt = marker->gameObject->GetComponent<RectTransform>())
                    rt->anchoredPosition = c * std::min(scale, 1.0f);
                marker->transform().SetLocalRotation(Mathf::Angle(off));
                const EnemyIdentity* identity = enemy->GetComponent<EnemyIdentity>();
                // Fades linearly with distance: at 4.5 of 9 units beyond the edge, alpha is 0.95 -
                // 0.65 * 0.5 = 0.625.
                const float alpha = kNearAlpha - (kNearAlpha - kFarAlpha) * (beyond / kRange);
                marker->color = CueArt::KindColor(identity ? identity->dearestKind() : EnemyIdentity::kNone)
                                    .WithAlpha(alpha);
            }
        }
        if (marker->gameObject->activeSelf() != show) marker->gameObject->SetActive(show);
        if (show) ++shown_;
    }
}
