#pragma once
// The texts the turret cards and the ship rows show, in one place so every card reads alike.
#include <string>

namespace CardText {
/// "Lv." and the level: "Lv.3".
std::string Level(int level);
/// "DMG : " + damage in N0 + "  /  " + reload time in the general number format + " Sec":
/// "DMG : 12  /  0.5 Sec".
std::string Damage(float damage, float reloadSeconds);
}  // namespace CardText
