/*
 * Keeps one process-wide tally of the current battle and turns it into JSON. BeginBattle clears
 * the counters and opens counting; the charge functions then add to them until EndBattle or
 * WriteAtExit closes counting and, if an output path is set, writes the file. ChargeFrom and
 * ChargeBetweenEnemies leave marks in the same state, which PlayerDamaged and EnemyDamaged read to
 * choose the entry a hit is booked under, so a mark must be in place before the damage is charged.
 */
#include "game/weapons/battle_stats.h"

#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/app_quit.h"

namespace BattleStats {
namespace {
struct State {
    Counters counters;
    std::string outputFile;
    int stage = 0;
    unsigned long long seed = 0;
    bool running = false;  ///< a battle has begun and its result is not settled yet
    bool begun = false;    ///< a battle has begun this run
    // Weapon kind that damage is booked to right now; it belongs to the open ChargeFrom scopes, so
    // BeginBattle leaves it alone.
    int source = kUnknown;
    bool betweenEnemies = false;
};

// The function-local static is built on first use, so a call is valid even during static
// initialisation.
State& S() {
    static State state;
    return state;
}

std::string KindKey(int kind) {
    return kind == kAssist ? "assist" : std::to_string(kind);
}

// Leaves out zero entries, so a missing key means no damage: with only 12.5 on kind 3 the result
// is {"3": 12.5}.
nlohmann::json ByKind(const std::array<double, kKinds>& values, double unknown) {
    nlohmann::json out = nlohmann::json::object();
    for (int k = 0; k < kKinds; ++k)
        if (values[static_cast<std::size_t>(k)] != 0) out[KindKey(k)] = values[static_cast<std::size_t>(k)];
    if (unknown != 0) out["unknown"] = unknown;
    return out;
}

// Returns false and requests exit code 1 when the file cannot be opened or written.
bool Write(int frames, int rank, bool won) {
    State& s = S();
    const std::string text = ToJson(s.counters, s.stage, s.seed, frames, rank, won);
    std::ofstream file(s.outputFile, std::ios::trunc);
    if (file) file << text << '\n';
    // Flushing before the last check brings buffered write errors to light; without it a full disk
    // could go unnoticed until the stream closes.
    if (file) file.flush();
    if (!file) {
        LogWarning("Battle statistics NOT written: cannot write '{}'", s.outputFile);
        App::RequestQuit(1);
        return false;
    }
    Log("Battle statistics written to '{}'", s.outputFile);
    return true;
}
}  // namespace

Counters& Current() {
    return S().counters;
}

void SetOutputFile(std::string path) {
    S().outputFile = std::move(path);
}
const std::string& OutputFile() {
    return S().outputFile;
}

void BeginBattle(int stage, unsigned long long seed) {
    State& s = S();
    s.counters = {};
    s.stage = stage;
    s.seed = seed;
    s.running = true;
    s.begun = true;
}

void EndBattle(int rank, int frames) {
    State& s = S();
    if (!s.running) return;
    // Cleared before writing, so a second call, or WriteAtExit afterwards, returns early and
    // cannot overwrite the result with rank 0.
    s.running = false;
    // Only rank 1 counts as a win.
    if (!s.outputFile.empty()) Write(frames, rank, rank == 1);
}

void WriteAtExit(int frames) {
    State& s = S();
    // Tests begun rather than running, because a battle that has already ended also leaves running
    // false.
    if (!s.begun && !s.outputFile.empty()) {
        // Asked for statistics and got none: said so, and the run does not end as a success.
        LogWarning("Battle statistics NOT written to '{}': no battle was played", s.outputFile);
        App::RequestQuit(1);
        s.begun = true;  // told once
        return;
    }
    if (!s.running) return;
    s.running = false;
    if (!s.outputFile.empty()) Write(frames, 0, false);
}

void Reset() {
    // Also drops the charge marks, but a scope still open would put its saved value back when it
    // closes.
    S() = {};
}

// Totals are present even at zero, while the per-kind tables hold only kinds with a non-zero
// value. The text depends on the arguments alone, not on the shared state.
std::string ToJson(const Counters& c, int stage, unsigned long long seed, int frames, int rank, bool won) {
    nlohmann::json out = nlohmann::json::object();
    out["stage"] = stage;
    out["seed"] = seed;
    out["frames"] = frames;
    out["rank"] = rank;
    out["won"] = won;
    out["enemyShots"] = {{"fired", c.enemyShots.fired},
                         {"hitPlayer", c.enemyShots.hitPlayer},
                         {"hitOwnShooter", c.enemyShots.hitOwnShooter},
                         {"hitOtherEnemy", c.enemyShots.hitOtherEnemy},
                         {"expired", c.enemyShots.expired}};
    out["playerShots"] = {{"fired", c.playerShots.fired},
                          {"hitEnemy", c.playerShots.hitEnemy},
                          {"outOfReach", c.playerShots.outOfReach},
                          {"expired", c.playerShots.expired}};
    nlohmann::json byKind = nlohmann::json::object();
    for (int k = 0; k < kKinds; ++k)
        if (long long n = c.enemyShotsByKind[static_cast<std::size_t>(k)]; n != 0) byKind[KindKey(k)] = n;
    out["enemyShotsByKind"] = byKind;
    out["damageToPlayer"] = ByKind(c.damageToPlayer, c.damageToPlayerUnknown);
    out["damageToEnemies"] = ByKind(c.damageToEnemies, c.damageToEnemiesUnknown);
    out["damageBetweenEnemies"] = c.damageBetweenEnemies;
    out["stunsOnPlayer"] = c.stunsOnPlayer;
    return out.dump();
}

int ChargingKind() {
    return S().source;
}

// The initialiser saves the outer kind before the body overwrites it; the destructor puts it back,
// so scopes must close in reverse order of opening.
ChargeFrom::ChargeFrom(int kind) : previous_(S().source) {
    S().source = kind;
}
ChargeFrom::~ChargeFrom() {
    S().source = previous_;
}

ChargeBetweenEnemies::ChargeBetweenEnemies() : previous_(S().betweenEnemies) {
    S().betweenEnemies = true;
}
ChargeBetweenEnemies::~ChargeBetweenEnemies() {
    S().betweenEnemies = previous_;
}

namespace {
bool Counting() {
    return S().running;
}

// A kind outside 0 to kKinds - 1, such as kUnknown (-1), goes to the unknown sum, so no damage is
// lost and the array is not indexed out of range.
void Add(std::array<double, kKinds>& table, double& unknown, float dmg) {
    const int kind = S().source;
    if (kind >= 0 && kind < kKinds)
        table[static_cast<std::size_t>(kind)] += dmg;
    else
        unknown += dmg;
}
}  // namespace

void PlayerDamaged(float dmg) {
    if (!Counting()) return;
    Add(S().counters.damageToPlayer, S().counters.damageToPlayerUnknown, dmg);
}

void EnemyDamaged(float dmg) {
    if (!Counting()) return;
    Counters& c = S().counters;
    // The enemy-on-enemy mark wins over the weapon kind, so such damage is booked once and stays
    // out of the per-kind table.
    if (S().betweenEnemies)
        c.damageBetweenEnemies += dmg;
    else
        Add(c.damageToEnemies, c.damageToEnemiesUnknown, dmg);
}

void PlayerStunned() {
    if (Counting()) ++S().counters.stunsOnPlayer;
}

void EnemyShotFired(int kind) {
    if (!Counting()) return;
    ++S().counters.enemyShots.fired;
    // An out-of-range kind still counts in fired, so the per-kind counts can add up to less than
    // the total.
    if (kind >= 0 && kind < kKinds) ++S().counters.enemyShotsByKind[static_cast<std::size_t>(kind)];
}

void PlayerShotFired() {
    if (Counting()) ++S().counters.playerShots.fired;
}

// Shots still in flight when counting stops get no ending, so the endings can add up to less than
// fired.
void EnemyShotEnded(EnemyShotEnd end) {
    if (!Counting()) return;
    EnemyShots& e = S().counters.enemyShots;
    switch (end) {
        case EnemyShotEnd::HitPlayer:
            ++e.hitPlayer;
            break;
        case EnemyShotEnd::HitOwnShooter:
            ++e.hitOwnShooter;
            break;
        case EnemyShotEnd::HitOtherEnemy:
            ++e.hitOtherEnemy;
            break;
        case EnemyShotEnd::Expired:
            ++e.expired;
            break;
    }
}

void PlayerShotEnded(PlayerShotEnd end) {
    if (!Counting()) return;
    PlayerShots& p = S().counters.playerShots;
    switch (end) {
        case PlayerShotEnd::HitEnemy:
            ++p.hitEnemy;
            break;
        case PlayerShotEnd::OutOfReach:
            ++p.outOfReach;
            break;
        case PlayerShotEnd::Expired:
            ++p.expired;
            break;
    }
}
}  // namespace BattleStats
