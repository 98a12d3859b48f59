#pragma once
// Tells a mounted turret which inventory entry it is and which ship slot it sits in; the slot names
// its projectiles' tag "PlayerMissile<slot>" and so the damage they carry.
#include "engine/core/component.h"

class TurretIndex : public Component {
  public:
    int i_myIndex = -1;          ///< inventory entry of the mounted turret
    int i_myEquippedIndex = -1;  ///< ship slot 0..7
};
