#pragma once
// The demonstration's triple gun: the battle's triple gun without a slot or a battle-start gate. Its
// firing routine starts when the ship starts it and fires left, right and centre every 0.8 s.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class ParticleSystem;

class IntroTripleTurret : public Component {
  public:
    static constexpr float kStartWait = 0.1f;
    static constexpr float kDuration = 0.8f;

    Ref<ParticleSystem> ptcl_fireL;
    Ref<ParticleSystem> ptcl_fireR;
    Ref<GameObject> trCenterFire;  ///< centre muzzle (no particle effect)
    Ref<GameObject> trCenterPosition;
    float zL = 0, zR = 0, zC = 0;
    Vector2 moveDirL{0, 1}, moveDirR{0, 1}, moveDirC{0, 1};

    // State of the firing routine, readable by tests.
    float duration = 0;
    float total = 0;

    /// The firing routine; the ship starts it.
    Routine ShootingStart();
    float GetDegree(Vector3 from, Vector3 to) const;
    void MissilePositionSetting();
    void Shooting();

    /// World direction of a barrel's shot: its step turned by its heading.
    static Vector2 FlightDirection(float heading, Vector2 step) { return Mathf::Rotate(step, heading); }
};
