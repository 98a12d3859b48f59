#pragma once
// What the last battle came to, for the run's summary line.
namespace BattleOutcome {
inline int i_rank = -1;  ///< rank when the results opened; -1 while no battle has ended
/// Quit the app when the results open (development aid for scripted runs).
inline bool isExitOnResults = false;
}  // namespace BattleOutcome
