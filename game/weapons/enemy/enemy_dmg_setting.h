#pragma once
// The damage per hit of one enemy turret. The loadout writes it right after creating the turret, in
// the same frame; the turret's weapon copies it when its routine starts.
#include "engine/core/component.h"

class EnemyDMGSetting : public Component {
  public:
    float DMG = 0;  ///< damage per hit of this turret
};
