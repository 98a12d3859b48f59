/*
 * Builds each caption by plain concatenation; only the damage is widened to double, for the N0
 * formatter.
 */
#include "game/hangar/card_text.h"

#include "engine/core/number_format.h"

namespace CardText {
std::string Level(int level) {
    return "Lv." + std::to_string(level);
}

std::string Damage(float damage, float reloadSeconds) {
    return "DMG : " + FormatN0(static_cast<double>(damage)) + "  /  " + FormatGeneral(reloadSeconds) + " Sec";
}
}  // namespace CardText
