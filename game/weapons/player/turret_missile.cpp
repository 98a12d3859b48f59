/*
 * Launches in two steps. The clock's Fire leads to SettingFake, which grows the waiting image, and
 * the end of that growth calls Shooting, which swaps the image for a pooled shot.
 */
#include "game/weapons/player/turret_missile.h"

#include "engine/fx/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/saved/turret_type.h"
#include "game/weapons/missile_launch.h"
#include "game/weapons/pool_manager.h"

int TurretMissile::TurretTypeIndex() const {
    return TurretType::kMissile;
}

void TurretMissile::MissilePositionSetting() {
    if (ParticleSystem* muzzle = ptcl_fire.get())
        z = GetDegree(ShipCentre(), muzzle->transform().position()) - 90;
}

void TurretMissile::SettingFake() {
    GameObject* image = go_missileImg.get();
    if (!image) return;
    // The growth can outlast the turret, so the callback holds a Ref and checks it rather than
    // capturing a raw pointer.
    Ref<TurretMissile> self = this;
    MissileLaunch::GrowThenLaunch(*image, [self] {
        if (TurretMissile* launcher = self.get()) launcher->Shooting();
    });
}

void TurretMissile::Shooting() {
    GameObject* image = go_missileImg.get();
    if (!image) return;
    MissileLaunch::HideImage(*image);
    // Aiming waits until launch, so the heading takes in any turn the ship made during the 0.5 s
    // of growth.
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    if (!pools) return;
    GameObject* shot = Launch(pools->pool_playerMissieMissile, image->transform.position(), z, moveDir);
    if (!shot) return;
    shot->transform.localScale = {1, 1, 1};
    Tweens::Scale(shot->transform, 2, 1);
    if (ParticleSystem* muzzle = ptcl_fire.get()) muzzle->Play();
}
