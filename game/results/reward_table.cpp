#include "game/results/reward_table.h"

namespace {
constexpr int kStages = 5;
constexpr int kColumns = 4;  // 1st, 2nd, 3rd, 4th or lower

constexpr int kTrophies[kStages][kColumns] = {
    {5, 3, 1, 0}, {10, 7, 5, 0}, {20, 15, 10, 0}, {30, 25, 20, 0}, {50, 40, 30, 0},
};
constexpr int kCoins[kStages][kColumns] = {
    {5000, 3000, 2000, 1000},    {20000, 15000, 10000, 3000}, {30000, 25000, 20000, 5000},
    {50000, 40000, 30000, 6000}, {70000, 60000, 50000, 7000},
};

// Rank 1..3 picks its own column; anything else (the rank is live count + 1, so never below 1 in play)
// falls into the last one.
int Column(int rank) {
    return rank >= 1 && rank <= 3 ? rank - 1 : kColumns - 1;
}
bool ValidStage(int stage) {
    return stage >= 1 && stage <= kStages;
}
}  // namespace

namespace RewardTable {
int Trophies(int stage, int rank) {
    return ValidStage(stage) ? kTrophies[stage - 1][Column(rank)] : 0;
}

int Coins(int stage, int rank) {
    return ValidStage(stage) ? kCoins[stage - 1][Column(rank)] : 0;
}

std::string_view RankSuffix(int rank) {
    switch (rank) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}
}  // namespace RewardTable
