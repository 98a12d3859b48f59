/*
 * Keeps the demonstration ship on screen and starts its guns and beams in pairs. The clamp runs in
 * the fixed step, so a position set elsewhere may lie past the edges until the next one.
 */
#include "game/intro/intro_player_move.h"

#include "engine/core/log.h"
#include "game/intro/intro.h"
#include "game/intro/intro_triple_turret.h"
#include "game/intro/intro_turret_stay_lazor.h"
#include "game/weapons/projectiles/arena_bounds.h"

void IntroPlayerMove::OnEnable() {
    Instance = this;
}

void IntroPlayerMove::OnDestroy() {
    // A ship enabled later may already have taken Instance, and its entry must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void IntroPlayerMove::FixedUpdate() {
    const Intro* intro = Intro::Instance;
    if (!intro) return;
    transform().SetPosition(
        ArenaBounds::KeepInside(transform().position(), intro->f_wideEndX, intro->f_wideEndY, kEdgeMargin));
}

void IntroPlayerMove::ShootingStart() {
    // The gun list sets the count: beams beyond its end are not started, and a missing beam is
    // logged while its gun still fires.
    for (std::size_t i = 0; i < go_tripleturret.size(); ++i) {
        GameObject* gunObject = go_tripleturret[i].get();
        IntroTripleTurret* gun = gunObject ? gunObject->GetComponent<IntroTripleTurret>() : nullptr;
        if (gun) gun->StartRoutine(gun->ShootingStart());
        GameObject* beamObject = i < go_stayLazor.size() ? go_stayLazor[i].get() : nullptr;
        IntroTurretStayLazor* beam = beamObject ? beamObject->GetComponent<IntroTurretStayLazor>() : nullptr;
        if (beam) {
            beam->ShootingStart();
        } else {
            LogWarning("IntroPlayerMove: no steady laser at entry {}", i);
        }
    }
}
