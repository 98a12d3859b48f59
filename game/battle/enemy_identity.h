#pragma once
// Says at a glance what an enemy carries: the kind of its dearest turret (by the buy-price table) tints
// a diamond on its hull's core, and the ranking board marks its row in the same hue. Read from the loadout
// once it is built each time the ship is shown; it changes nothing.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SpriteRenderer;
class EnemyTurretSpawner;

class EnemyIdentity : public Component {
  public:
    static constexpr int kNone = -1;

    Ref<SpriteRenderer> spr_kindMark;
    Ref<EnemyTurretSpawner> spawner;
    float markAlpha = 1;

    void OnEnable() override;
    void LateUpdate() override;

    /// The dearest turret kind of the loadout as it stands (kNone while it has none).
    int dearestKind() const { return kind_; }
    /// The dearest kind among `spawner`'s mounted turrets; ties go to the higher type.
    static int DearestKind(const EnemyTurretSpawner& spawner);

  private:
    void Resolve();
    int kind_ = kNone;
    bool resolved_ = false;
};
