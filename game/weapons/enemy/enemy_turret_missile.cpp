/*
 * A firing has two steps: SettingFake grows the missile shown on the launcher, and the end of that
 * growth calls Shooting, which hides it and launches a pooled missile from the same place. The 0.5
 * s of growth fits within the 1.5 s cadence.
 */
#include "game/weapons/enemy/enemy_turret_missile.h"

#include "engine/fx/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/weapons/missile_launch.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretMissile::MissilePositionSetting() {
    GameObject* origin = tr_Parent.get();
    ParticleSystem* muzzle = ptcl_fire.get();
    if (origin && muzzle) z = GetDegree(origin->transform.position(), muzzle->transform().position()) - 90;
}

void EnemyTurretMissile::SettingFake() {
    GameObject* image = go_missileImg.get();
    if (!image) return;
    // The callback keeps a Ref and asks it again on completion, since the turret may be gone by
    // then.
    Ref<EnemyTurretMissile> self = this;
    MissileLaunch::GrowThenLaunch(*image, [self] {
        // Tweens outlive deactivation: a launcher whose ship went down meanwhile launches nothing.
        EnemyTurretMissile* launcher = self.get();
        if (launcher && launcher->gameObject->activeInHierarchy()) launcher->Shooting();
    });
}

void EnemyTurretMissile::Shooting() {
    GameObject* image = go_missileImg.get();
    if (!image) return;
    // Hidden before the pool is asked, so the shown missile disappears even if no shot leaves.
    MissileLaunch::HideImage(*image);
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    if (!pools) return;
    GameObject* shot = Launch(pools->pool_EnemyMissieMissile, image->transform.position(), z, moveDir);
    if (!shot) return;
    Tweens::Scale(shot->transform, 2, 1);  // from the shot's current scale, not reset
    // The effect is optional here: without it the missile still launches, on the last heading.
    if (ParticleSystem* muzzle = ptcl_fire.get()) muzzle->Play();
}
