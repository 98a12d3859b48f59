#pragma once
// Templates of the enemy turrets, in turret type order, drawn in the enemies' warm colours. Each
// carries an EnemyDMGSetting that the loadout writes when it creates the turret.
#include <array>

#include "engine/core/game_object.h"
#include "game/saved/turret_type.h"

namespace EnemyTurretTemplates {
void Basic(GameObject& root);      // 0 single gun
void Dual(GameObject& root);       // 1 twin gun
void Lazor(GameObject& root);      // 2 laser
void StayLazor(GameObject& root);  // 3 steady laser
void LazorDual(GameObject& root);  // 4 twin laser
void Saw(GameObject& root);        // 5 saw
void Triple(GameObject& root);     // 6 triple gun
void EMP(GameObject& root);        // 7 EMP gun
void Missile(GameObject& root);    // 8 missile launcher
void Big(GameObject& root);        // 9 heavy gun
/// The ten enemy turret templates in type order.
std::array<Template, TurretType::kCount> All();
}  // namespace EnemyTurretTemplates
