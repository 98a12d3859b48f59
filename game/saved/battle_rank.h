#pragma once
// The finishing rank of the run's latest battle, for the exit summary. The battle reports it once its
// result is settled; until then the summary has no rank.
#include <optional>

void ReportBattleRank(int rank);
std::optional<int> ReportedBattleRank();
void ClearBattleRank();
