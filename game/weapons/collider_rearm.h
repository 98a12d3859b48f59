#pragma once
// The hit timing of the weapon parts that stay out and hit again and again (saw blades, steady beams,
// assist weapons): a contact closes the part's collider and it reopens kRearmSeconds later, so a target
// that stays in contact is hit about every 0.1 s. Several contacts in one step close it once and reopen
// it once. Each weapon keeps its own OnTriggerEnter: which tag it hits and what a hit does.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

class ColliderRearm : public Component {
  public:
    static constexpr float kRearmSeconds = 0.1f;

    /// Looks the collider up on first activation, runs BeforeOpen, then opens the collider.
    void OnEnable() override;

    void ColOn();
    /// Closes the collider now and reopens it kRearmSeconds later (a pending reopening is replaced).
    void ColOff();

  protected:
    /// The collider switched, kept in the weapon's own field; with `lookUp` an empty field is first
    /// filled from the object.
    virtual Collider* RearmedCollider(bool lookUp) = 0;
    /// What the weapon does at each activation before its collider opens.
    virtual void BeforeOpen() {}

    template <typename T>
    Collider* Rearmed(Ref<T>& field, bool lookUp) {
        if (lookUp && !field) field = gameObject->GetComponent<T>();
        return field.get();
    }
};
