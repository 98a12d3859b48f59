#pragma once
// Builds an enemy ship's turret loadout each time the ship is shown: one draw picks a pattern for the
// stage (most often a random mix), every free slot gets a turret from the roster's templates, and each
// turret's damage comes from its kind, the ship's level and the stage.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class EnemyTurretSpawner : public Component {
  public:
    /// The loadout patterns, each filling every free slot in slot order.
    enum class Pattern { None, AllRandom, Lazor, Saw, AllTriple, ManyEMP, AllMissile, Power };

    int i_turretLv = 1;                    ///< the ship's level 1..5, set by the roster
    std::vector<Ref<GameObject>> tr_slot;  ///< turret slots; a slot is free while it has no child

    void OnEnable() override;
    /// Chooses and applies a loadout pattern.
    void SpawnAuto();
    void ApplyPattern(Pattern pattern);

    void TurretSpawnAllRandom();
    void TurretSpawnLazor();
    void TurretSpawnSaw();
    void TurretSpawnAllTriple();
    void TurretManyEMP();
    void TurretSpawnAllMissile();
    void TurretSpawnPower();

    /// Creates one turret of `turretType` in slot `slotNum` and gives it its damage (and a steady
    /// laser its beam length); null when the slot or the template is missing.
    GameObject* TurretSpawn(int slotNum, int turretType);
    /// Lowest type of a random mix, drawn once per ship.
    int TurretMinIndex();
    /// Exclusive upper type bound of a random mix, drawn per slot.
    int TurretSpawnPercent();
    /// Damage per hit of a turret of `turretType` on this ship.
    float turretDMGSetting(int turretType) const;
    /// Base beam length level of a steady laser.
    int StayLazorLevelSetting();

    /// Free slots in slot order.
    std::vector<GameObject*> FreeSlots() const;

    /// The roster's stage, 0 without a roster.
    static int Stage();
    /// The pattern table as a pure function of stage and a draw r in [0, 1].
    static Pattern PatternForDraw(int stage, float r);
    /// The upper-bound table as a pure function of stage and a draw t in [0, 1].
    static int HighForDraw(int stage, float t);
    /// The damage table as a pure function.
    static float DamageFor(int turretType, int level, int stage);

  private:
    /// Fills every free slot with the type `pick()` returns (called once per slot).
    template <typename Pick>
    void FillFree(Pick pick);
};
