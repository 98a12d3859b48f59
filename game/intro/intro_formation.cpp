/*
 * Lays out the demonstration in proportion to the view measured by the intro. Place moves the ship
 * first, asks LinesOfFire for the barrels' world-space lines, and has PointOnLine cut the outer
 * two at the enemy limits. The order matters, because the muzzles move with the ship.
 */
#include "game/intro/intro_formation.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/fx/particle_system.h"
#include "game/intro/intro.h"
#include "game/intro/intro_player_move.h"
#include "game/intro/intro_triple_turret.h"

void IntroFormation::OnEnable() {
    Place();
}

// Takes the smallest step t at which a limit is met, so `dir` need not have unit length. From (0,
// -2) along (1, 2) with limits 3 and 2, the side gives t = 3 and the top t = 2, so the result is
// (2, 2).
Vector2 IntroFormation::PointOnLine(Vector2 from, Vector2 dir, float maxX, float maxY) {
    float t = std::numeric_limits<float>::infinity();
    if (dir.x > 0) t = std::min(t, (maxX - from.x) / dir.x);
    if (dir.x < 0) t = std::min(t, (-maxX - from.x) / dir.x);
    if (dir.y > 0) t = std::min(t, (maxY - from.y) / dir.y);
    // A start already on or beyond a limit it is heading for gives t of zero or less and is
    // returned unchanged, not pulled backwards.
    if (!(t > 0) || t == std::numeric_limits<float>::infinity()) return from;
    return from + dir * t;
}

bool IntroFormation::LinesOfFire(IntroPlayerMove& ship, std::array<Line, 3>& lines) {
    GameObject* gunObject = ship.go_tripleturret.empty() ? nullptr : ship.go_tripleturret[0].get();
    IntroTripleTurret* gun = gunObject ? gunObject->GetComponent<IntroTripleTurret>() : nullptr;
    if (!gun || !gun->ptcl_fireL || !gun->ptcl_fireR || !gun->trCenterFire) return false;
    gun->MissilePositionSetting();
    lines = {{
        {gun->ptcl_fireL->transform().position(), IntroTripleTurret::FlightDirection(gun->zL, gun->moveDirL)},
        {gun->trCenterFire->transform.position(), IntroTripleTurret::FlightDirection(gun->zC, gun->moveDirC)},
        {gun->ptcl_fireR->transform().position(), IntroTripleTurret::FlightDirection(gun->zR, gun->moveDirR)},
    }};
    return true;
}

void IntroFormation::Place() {
    const Intro* intro = Intro::Instance;
    IntroPlayerMove* player = ship.get();
    if (!intro || !player) return;
    const Vector2 start{0, kShipStartY * intro->f_wideEndY};
    player->transform().SetPosition({start.x, start.y, 0});

    std::array<Line, 3> lines;
    // On failure the ship has already moved, but the enemies keep their positions.
    if (!LinesOfFire(*player, lines)) {
        LogWarning("IntroFormation: the ship has no triple gun to line the enemies up with");
        return;
    }
    const float maxX = kEnemyMaxX * intro->f_wideEndX;
    const float maxY = kEnemyMaxY * intro->f_wideEndY;
    const Vector2 spots[] = {
        PointOnLine(lines[0].muzzle, lines[0].dir, maxX, maxY),
        PointOnLine(lines[2].muzzle, lines[2].dir, maxX, maxY),
        {kAsideX * intro->f_wideEndX, start.y},
    };
    // Enemies beyond the third stay where they are, and a shorter list leaves the later spots
    // unused.
    const std::size_t count = std::min(intro->go_enemy.size(), std::size(spots));
    for (std::size_t i = 0; i < count; ++i)
        if (GameObject* enemy = intro->go_enemy[i].get())
            enemy->transform.SetPosition({spots[i].x, spots[i].y, 0});
}
