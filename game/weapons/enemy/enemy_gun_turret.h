#pragma once
// Shared firing routine of the enemy gun turrets. Unlike the player's guns the cadence is fixed by the
// class, there is no battle-start condition and no sound; shots come from the enemy pools tagged
// "EnemyMissile" and carry the turret's damage. The routine first waits for the end of the frame,
// because the turret is activated while the loadout is still creating it, before its damage is written.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class EnemyDMGSetting;
class ObjectPool;

class EnemyGunTurret : public Component {
  public:
    void OnEnable() override;

    /// The firing routine; started by activation, ends with the object.
    Routine ShootingStart();
    float GetDegree(Vector3 from, Vector3 to) const;

    virtual void MissilePositionSetting() = 0;
    virtual void Shooting() = 0;
    /// Seconds between firings.
    virtual float Cadence() const = 0;
    /// What one firing does (the missile launcher shows its missile first).
    virtual void Fire() { Shooting(); }

    /// The topmost object above `o` (an enemy ship is a top-level object, so this is its root).
    static GameObject* RootOf(GameObject* o);

    float f_enemyMissileDMG = 0;  ///< damage given to every shot, copied when the routine starts
    Ref<EnemyDMGSetting> enemyDMGSetting;

    // State of the firing routine, readable by tests.
    float duration = 0;
    float total = 0;

  protected:
    /// Step 2 of the routine for the one-barrel kinds: find the ship's root.
    virtual void FindOrigin() {}
    /// Requests a shot and gives it heading, tag, step and damage; null when the pool is empty.
    GameObject* Launch(ObjectPool& pool, Vector3 at, float heading, Vector2 step);
};
