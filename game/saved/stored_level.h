#pragma once
// Stored levels below their least valid value (a damaged or hand-edited store) are read as that value,
// with one log line naming the key, and the stored value is kept: a level below it would price an upgrade
// below nothing and pay the player for it. Ship and assist levels start at 1; a turret's may be 0.
#include <string_view>

namespace StoredLevel {
inline constexpr int kLeastShipLevel = 1;    ///< ship hit points and assist weapon
inline constexpr int kLeastTurretLevel = 0;  ///< an owned turret (-1 marks a sold one, not a level)

/// `value` raised to `least`, logging when it was below.
int AtLeast(std::string_view key, int value, int least);
}  // namespace StoredLevel
