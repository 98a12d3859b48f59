#pragma once
// Shared cadence of the timed gun turrets: time counts from activation, a firing happens on the
// first frame of the running battle at which more than `duration` has passed since the last one,
// and the excess is dropped.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/weapons/barrel_geometry.h"

class ObjectPool;
class TurretIndex;

class GunTurret : public Component {
  public:
    void OnEnable() override;

    /// The firing routine; started by activation, ends with the object.
    Routine ShootingStart();
    float GetDegree(Vector3 from, Vector3 to) const { return GunGetDegree(from, to); }

    virtual void MissilePositionSetting() = 0;
    virtual void Shooting() = 0;

    /// Seconds between firings, from the reload table entry of `TurretTypeIndex()`.
    virtual float Cadence() const;
    /// Wait before the routine reads its cadence (the missile launcher waits 0.1 s).
    virtual float StartDelay() const { return 0; }
    /// What one firing does (the missile launcher shows its missile first).
    virtual void Fire() { Shooting(); }
    virtual int TurretTypeIndex() const = 0;

    /// The slot this turret is mounted in (from its TurretIndex), 0 when unknown.
    int Slot() const;
    /// The player's ship centre, or this turret's position when there is no ship.
    Vector3 ShipCentre() const;

    // State of the firing routine, readable by tests.
    float duration = 0;
    float total = 0;

  protected:
    /// Requests a projectile and gives it heading, tag and step; null when the pool is empty.
    GameObject* Launch(ObjectPool& pool, Vector3 at, float heading, Vector2 step);
    virtual Ref<TurretIndex> IndexRef() const = 0;
};
