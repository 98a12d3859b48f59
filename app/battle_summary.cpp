/*
 * Reduces the statistics documents of many battles to one BattleSummary and turns that into JSON.
 * Summarise first adds everything up, then divides: amounts by the number of battles that left a
 * document, hit percentages by the total of shots fired. WeaponKindKeys fixes the order of the
 * weapon kinds, and the per-kind lists are matched to it by position.
 */
#include "app/battle_summary.h"

#include <algorithm>

#include "game/saved/turret_type.h"

namespace {
constexpr double kFramesPerSecond = 60;

// A missing table, a missing key or a value that is not a number gives 0, so one odd document
// cannot stop the summary. The contains test has to come first, since reading an absent key of a
// const document with [] is not allowed.
double Number(const nlohmann::json& doc, const char* table, const std::string& key) {
    if (!doc.contains(table) || !doc[table].is_object()) return 0;
    const nlohmann::json& t = doc[table];
    const auto it = t.find(key);
    return it != t.end() && it->is_number() ? it->get<double>() : 0;
}

double Number(const nlohmann::json& doc, const char* key) {
    const auto it = doc.find(key);
    return it != doc.end() && it->is_number() ? it->get<double>() : 0;
}
}  // namespace

// The turret types as "0", "1" and so on, then "assist" last. The keys double as field names in
// the statistics and as column names.
std::vector<std::string> WeaponKindKeys() {
    std::vector<std::string> keys;
    for (int k = 0; k < TurretType::kCount; ++k) keys.push_back(std::to_string(k));
    keys.push_back("assist");
    return keys;
}

// An absent document counts as a battle and as unfinished, but stays out of the averages. A
// document with rank 0 is unfinished too, yet its shots and damage are included.
BattleSummary Summarise(const std::vector<std::optional<nlohmann::json>>& stats) {
    BattleSummary s;
    const std::vector<std::string> kinds = WeaponKindKeys();
    s.enemyShotsByKind.assign(kinds.size(), 0);
    s.damageToPlayer.assign(kinds.size(), 0);
    s.damageToEnemies.assign(kinds.size(), 0);
    s.battles = static_cast<int>(stats.size());
    std::vector<int> finished;
    double fired = 0, hitPlayer = 0, hitOwn = 0, frames = 0;
    for (const std::optional<nlohmann::json>& doc : stats) {
        // A battle still running at the frame limit writes rank 0: no result.
        const int rank = doc && doc->is_object() ? static_cast<int>(Number(*doc, "rank")) : 0;
        if (rank > 0) {
            s.rank.emplace_back(rank);
            finished.push_back(rank);
            if (rank == 1) ++s.wins;
        } else {
            // Adds an empty entry instead of skipping the battle, so that position i in the ranks
            // still belongs to battle i.
            s.rank.emplace_back();
            ++s.unfinished;
        }
        if (!doc || !doc->is_object()) continue;
        ++s.withStats;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            s.enemyShotsByKind[k] += Number(*doc, "enemyShotsByKind", kinds[k]);
            s.damageToPlayer[k] += Number(*doc, "damageToPlayer", kinds[k]);
            s.damageToEnemies[k] += Number(*doc, "damageToEnemies", kinds[k]);
        }
        fired += Number(*doc, "enemyShots", "fired");
        hitPlayer += Number(*doc, "enemyShots", "hitPlayer");
        hitOwn += Number(*doc, "enemyShots", "hitOwnShooter");
        s.stunsOnPlayer += Number(*doc, "stunsOnPlayer");
        s.damageBetweenEnemies += Number(*doc, "damageBetweenEnemies");
        frames += Number(*doc, "frames");
    }
    if (!finished.empty()) {
        std::sort(finished.begin(), finished.end());
        const std::size_t n = finished.size();
        // Only finished battles count. Ranks 1, 2, 4 give 2; ranks 1, 2, 3, 6 give (2 + 3) / 2.0 =
        // 2.5, where the 2.0 keeps the half.
        s.medianRank = n % 2 ? finished[n / 2] : (finished[n / 2 - 1] + finished[n / 2]) / 2.0;
    }
    if (s.withStats > 0) {
        const double n = s.withStats;
        for (std::vector<double>* table : {&s.enemyShotsByKind, &s.damageToPlayer, &s.damageToEnemies})
            for (double& v : *table) v /= n;
        s.enemyShotsFired = fired / n;
        s.stunsOnPlayer /= n;
        s.damageBetweenEnemies /= n;
        // Two battles with 7200 frames together average 3600 frames, which is 60 seconds.
        s.meanSeconds = frames / n / kFramesPerSecond;
    }
    // Percentages of all shots together, so battles with more shots weigh more: 5 hits of 10 and 5
    // of 90 make 10 percent. With no shots fired there is nothing to divide by.
    if (fired > 0) {
        s.hitPlayerPercent = 100 * hitPlayer / fired;
        s.hitOwnShooterPercent = 100 * hitOwn / fired;
    }
    return s;
}

nlohmann::json ToJson(const BattleSummary& s) {
    const std::vector<std::string> kinds = WeaponKindKeys();
    // Expects one value per weapon kind, which Summarise ensures by sizing its lists from the same
    // keys.
    auto byKind = [&](const std::vector<double>& v) {
        nlohmann::json out = nlohmann::json::object();
        for (std::size_t k = 0; k < kinds.size(); ++k) out[kinds[k]] = v[k];
        return out;
    };
    nlohmann::json ranks = nlohmann::json::array();
    // A battle without a result becomes null, which keeps the array in step with the seeds.
    for (const std::optional<int>& r : s.rank)
        ranks.push_back(r ? nlohmann::json(*r) : nlohmann::json(nullptr));
    return {{"battles", s.battles},
            {"ranks", ranks},
            {"medianRank", s.medianRank ? nlohmann::json(*s.medianRank) : nlohmann::json(nullptr)},
            {"wins", s.wins},
            {"unfinished", s.unfinished},
            {"battlesWithStats", s.withStats},
            {"perBattle",
             {{"seconds", s.meanSeconds},
              {"enemyShotsByKind", byKind(s.enemyShotsByKind)},
              {"damageToPlayer", byKind(s.damageToPlayer)},
              {"damageToEnemies", byKind(s.damageToEnemies)},
              {"enemyShotsFired", s.enemyShotsFired},
              {"stunsOnPlayer", s.stunsOnPlayer},
              {"damageBetweenEnemies", s.damageBetweenEnemies}}},
            {"enemyShots",
             {{"hitPlayerPercent", s.hitPlayerPercent}, {"hitOwnShooterPercent", s.hitOwnShooterPercent}}}};
}
