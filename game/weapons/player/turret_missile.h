#pragma once
// The missile launcher: every 1.5 s it grows a missile on the launcher and launches it once shown.
#include "game/weapons/player/gun_turret.h"

class ParticleSystem;

class TurretMissile : public GunTurret {
  public:
    static constexpr float kCadence = 1.5f;

    Ref<ParticleSystem> ptcl_fire;
    Ref<TurretIndex> turretIndex;
    float z = 0;
    Vector2 moveDir{0, 1};
    Ref<GameObject> go_missileImg;  ///< the missile shown before launch; its position is the launch point

    void MissilePositionSetting() override;
    void Shooting() override;
    /// Shows the missile on the launcher and launches it once fully shown.
    void SettingFake();
    void Fire() override { SettingFake(); }
    float Cadence() const override { return kCadence; }
    float StartDelay() const override { return 0.1f; }
    int TurretTypeIndex() const override;

  protected:
    Ref<TurretIndex> IndexRef() const override { return turretIndex; }
};
