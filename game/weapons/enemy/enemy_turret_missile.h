#pragma once
// The enemy missile launcher: every 1.5 s it grows a missile on the launcher and launches it once
// shown. The launched shot grows to twice its size from whatever scale it has; a pooled missile that
// reached 2 in an earlier life stays at 2.
#include "game/weapons/enemy/enemy_gun_turret.h"

class ParticleSystem;

class EnemyTurretMissile : public EnemyGunTurret {
  public:
    static constexpr float kCadence = 1.5f;

    Ref<ParticleSystem> ptcl_fire;
    float z = 0;
    Vector2 moveDir{0, 1};
    Ref<GameObject> go_missileImg;  ///< the missile shown before launch; its position is the launch point
    Ref<GameObject> tr_Parent;      ///< the ship's root, origin of the heading

    void MissilePositionSetting() override;
    void Shooting() override;
    /// Shows the missile on the launcher and launches it once fully shown.
    void SettingFake();
    void Fire() override { SettingFake(); }
    float Cadence() const override { return kCadence; }

  protected:
    void FindOrigin() override { tr_Parent = RootOf(gameObject); }
};
