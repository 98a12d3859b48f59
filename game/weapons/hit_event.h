#pragma once
// What one hit did, as the damage rules decided it, for the looks that show it (damage numbers, a hull's
// flash, the "no damage" ring, the player's hit vignette). The ships' damage rules publish an event after
// they have run; listeners only draw, and never change a rule's result. A weapon names where its hit
// comes from with a `From` scope around its charge, as it names its kind with `BattleStats::ChargeFrom`.
#include <optional>

#include "engine/core/math.h"

class GameObject;

struct HitEvent {
    float amount = 0;       ///< hit points the hit carried (taken only when `inReach`)
    bool inReach = true;    ///< false: an enemy out of the player's reach, which took nothing
    bool onPlayer = false;  ///< the player's ship was hit (else an enemy ship)
    bool lethal = false;    ///< the hit took the last hit points
    int weaponKind = -1;    ///< turret type 0..9, the assist weapon, or unknown (battle statistics' kinds)
    Vector3 at;             ///< the hit ship's position
    std::optional<Vector3> from;  ///< where the hit came from, when the weapon said so
    GameObject* ship = nullptr;   ///< the enemy ship hit (null for the player's), valid only during the call
};

namespace HitEvents {
class Listener {
  public:
    virtual ~Listener() = default;
    virtual void OnHit(const HitEvent& hit) = 0;
};

/// Listeners add themselves while enabled and remove themselves when disabled.
void Add(Listener* listener);
void Remove(Listener* listener);
/// Hands `hit` to every listener, in the order they were added.
void Publish(const HitEvent& hit);
/// Forgets every listener (the reset).
void Reset();

/// Marks where the hits inside its scope come from (a weapon's position). Nested scopes restore the
/// outer one.
class From {
  public:
    explicit From(Vector3 where);
    ~From();
    From(const From&) = delete;
    From& operator=(const From&) = delete;

  private:
    std::optional<Vector3> previous_;
};
/// The innermost `From` scope's point, if any.
std::optional<Vector3> CurrentSource();
}  // namespace HitEvents
