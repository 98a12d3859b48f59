#pragma once
// Battle statistics: every projectile fired and how it ended, and every point of damage and every stun,
// counted at the line where the game charges it. `--stats FILE` writes them as one JSON file when the
// battle ends (or the run exits); they are the measure behind every balance figure.
#include <array>
#include <optional>
#include <string>

#include "game/saved/turret_type.h"

namespace BattleStats {
/// Weapon kinds: turret types 0..9, then the assist weapon.
inline constexpr int kAssist = TurretType::kCount;
inline constexpr int kKinds = kAssist + 1;
/// A charge whose weapon is not known (a hand-made object in a test, say).
inline constexpr int kUnknown = -1;

struct EnemyShots {
    long long fired = 0;
    long long hitPlayer = 0;
    long long hitOwnShooter = 0;
    long long hitOtherEnemy = 0;
    long long expired = 0;  ///< ran out of life or left the arena
};

struct PlayerShots {
    long long fired = 0;
    long long hitEnemy = 0;
    long long outOfReach = 0;  ///< touched an enemy 6.5 units or more from the player's ship
    long long expired = 0;     ///< left the arena
};

struct Counters {
    EnemyShots enemyShots;
    PlayerShots playerShots;
    std::array<long long, kKinds> enemyShotsByKind{};
    std::array<double, kKinds> damageToPlayer{};
    std::array<double, kKinds> damageToEnemies{};
    double damageToPlayerUnknown = 0;
    double damageToEnemiesUnknown = 0;
    double damageBetweenEnemies = 0;  ///< enemy shots charged to other enemy ships
    long long stunsOnPlayer = 0;
};

/// The running battle's counters (cleared by `BeginBattle`).
Counters& Current();

/// Where the finished battle's file goes; empty: none is written.
void SetOutputFile(std::string path);
const std::string& OutputFile();

/// A battle starts: counters cleared, stage and seed kept for the file.
void BeginBattle(int stage, unsigned long long seed);
/// The battle's result is settled: writes the file once (a failure is logged and ends the run with
/// exit code 1). Counting stops here, so the file shows the battle alone.
void EndBattle(int rank, int frames);
/// The run exits: a battle still running is written as it stands (no result yet: rank 0, not won). A run
/// with an output file that never began a battle says so and ends with exit code 1.
void WriteAtExit(int frames);
/// Clears everything, the output path included (tests and start-up).
void Reset();

/// The JSON text of the counters.
std::string ToJson(const Counters& c, int stage, unsigned long long seed, int frames, int rank, bool won);

/// Marks which weapon kind a charge inside its scope comes from. Nested scopes restore the outer one.
class ChargeFrom {
  public:
    explicit ChargeFrom(int kind);
    ~ChargeFrom();
    ChargeFrom(const ChargeFrom&) = delete;
    ChargeFrom& operator=(const ChargeFrom&) = delete;

  private:
    int previous_;
};
/// The weapon kind the innermost `ChargeFrom` scope names (`kUnknown` outside any).
int ChargingKind();
/// Marks the charges inside its scope as enemy-on-enemy damage.
class ChargeBetweenEnemies {
  public:
    ChargeBetweenEnemies();
    ~ChargeBetweenEnemies();
    ChargeBetweenEnemies(const ChargeBetweenEnemies&) = delete;
    ChargeBetweenEnemies& operator=(const ChargeBetweenEnemies&) = delete;

  private:
    bool previous_;
};

// Called where the game charges a hit.
void PlayerDamaged(float dmg);
void EnemyDamaged(float dmg);
void PlayerStunned();
void EnemyShotFired(int kind);
void PlayerShotFired();

enum class EnemyShotEnd { HitPlayer, HitOwnShooter, HitOtherEnemy, Expired };
enum class PlayerShotEnd { HitEnemy, OutOfReach, Expired };
/// How a shot's life ended; call once per shot, at its first contact or when it goes.
void EnemyShotEnded(EnemyShotEnd end);
void PlayerShotEnded(PlayerShotEnd end);
}  // namespace BattleStats
