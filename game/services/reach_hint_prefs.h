#pragma once
// Whether the player has seen the battle's one hint about reach ("Get close: ..."). Kept in the
// preference store, so the hangar's reset (which erases the store) brings the hint back.
#include <string_view>

namespace ReachHintPrefs {
inline constexpr std::string_view kReachHintSeenKey = "reachHintSeen";

bool Seen();
/// Saves at once that the hint has been shown.
void MarkSeen();
}  // namespace ReachHintPrefs
