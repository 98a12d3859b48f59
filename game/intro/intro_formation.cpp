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

Vector2 IntroFormation::PointOnLine(Vector2 from, Vector2 dir, float maxX, float maxY) {
    float t = std::numeric_limits<float>::infinity();
    if (dir.x > 0) t = std::min(t, (maxX - from.x) / dir.x);
    if (dir.x < 0) t = std::min(t, (-maxX - from.x) / dir.x);
    if (dir.y > 0) t = std::min(t, (maxY - from.y) / dir.y);
    if (!(t > 0) || t == std::numeric_limits<float>::infinity()) return from;
    return from + dir * t;
}

void IntroFormation::Place() {
    const Intro* intro = Intro::Instance;
    IntroPlayerMove* player = ship.get();
    if (!intro || !player) return;
    player->transform().SetPosition({0, kShipStartY * intro->f_wideEndY, 0});

    GameObject* gunObject = player->go_tripleturret.empty() ? nullptr : player->go_tripleturret[0].get();
    IntroTripleTurret* gun = gunObject ? gunObject->GetComponent<IntroTripleTurret>() : nullptr;
    if (!gun || !gun->ptcl_fireL || !gun->ptcl_fireR || !gun->trCenterFire) {
        LogWarning("IntroFormation: the ship has no triple gun to line the enemies up with");
        return;
    }
    gun->MissilePositionSetting();
    struct Line {
        Vector2 muzzle;
        Vector2 dir;
    };
    const Line lines[] = {
        {gun->ptcl_fireL->transform().position(), IntroTripleTurret::FlightDirection(gun->zL, gun->moveDirL)},
        {gun->trCenterFire->transform.position(), IntroTripleTurret::FlightDirection(gun->zC, gun->moveDirC)},
        {gun->ptcl_fireR->transform().position(), IntroTripleTurret::FlightDirection(gun->zR, gun->moveDirR)},
    };
    const float maxX = kEnemyMaxX * intro->f_wideEndX;
    const float maxY = kEnemyMaxY * intro->f_wideEndY;
    const std::size_t count = std::min(intro->go_enemy.size(), std::size(lines));
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* enemy = intro->go_enemy[i].get();
        if (!enemy) continue;
        const Vector2 at = PointOnLine(lines[i].muzzle, lines[i].dir, maxX, maxY);
        enemy->transform.SetPosition({at.x, at.y, 0});
    }
}
