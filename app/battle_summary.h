#pragma once
// What a set of seeded battles of one stage and loadout came to, from each battle's --stats file: the
// rank of every seed, the median rank and the wins, and per battle on average where the shots and the
// damage went, by weapon kind.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Weapon kinds as the statistics files name them: turret types "0".."9", then "assist".
std::vector<std::string> WeaponKindKeys();

struct BattleSummary {
    int battles = 0;                       ///< seeds played
    std::vector<std::optional<int>> rank;  ///< per seed; none: no result within the frame limit
    std::optional<double> medianRank;      ///< over the battles with a result
    int wins = 0, unfinished = 0;

    int withStats = 0;  ///< battles whose statistics file was written; the means below are over these
    double meanSeconds = 0;
    std::vector<double> enemyShotsByKind, damageToPlayer, damageToEnemies;  ///< per kind, WeaponKindKeys
    double enemyShotsFired = 0, stunsOnPlayer = 0, damageBetweenEnemies = 0;
    double hitPlayerPercent = 0, hitOwnShooterPercent = 0;  ///< of every enemy shot fired in all battles
};

/// One entry per seed: its parsed statistics, or none when it wrote none (or an unreadable one).
BattleSummary Summarise(const std::vector<std::optional<nlohmann::json>>& stats);

/// The summary as JSON, for battles.json.
nlohmann::json ToJson(const BattleSummary& s);
