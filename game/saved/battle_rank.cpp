/*
 * Holds one optional rank in memory; a later report replaces the earlier.
 */
#include "game/saved/battle_rank.h"

namespace {
std::optional<int> gRank;
}

void ReportBattleRank(int rank) {
    gRank = rank;
}
std::optional<int> ReportedBattleRank() {
    return gRank;
}
void ClearBattleRank() {
    gRank.reset();
}
