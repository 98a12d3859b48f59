// Every enemy turret kind, built from the shipped templates on a shipped enemy ship, against the
// shipped player's ship: each one hurts a player in its line of fire, and none hurts its own ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

#include "engine/fx/particle_system.h"
#include "game/saved/turret_type.h"
#include "game/weapons/enemy/enmey_turret_stay_lazor.h"
#include "tests/game/weapons/shipped_battle.h"

namespace {
constexpr float kDamage = 7;
const Vector2 kFarAway{12, -12};

struct Barrel {
    Vector2 from;
    Vector2 direction;
};

class EnemyKindsScene : public ShippedBattle {
  protected:
    EnemyStatus* enemy = nullptr;
    float enemyHP = 0;
    bool enemyStunned = false;

    void Arm(int type) {
        enemy = ShowEnemy(0, {0, 0});
        enemyHP = enemy->f_hp;
        // Slot 0 sits straight above the hull's centre and faces up.
        Mount(enemy, 0, type, kDamage, [](GameObject& turret) {
            if (auto* stay = turret.GetComponent<EnmeyTurretStayLazor>()) stay->Level = 10;
        });
    }

    /// Steps `seconds`, watching the enemy ship for damage or a stun of its own.
    void Watch(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int f = 0; f < frames; ++f) {
            Step(1);
            if (enemy->ptclEMP && enemy->ptclEMP->isPlaying()) enemyStunned = true;
        }
    }

    static ObjectPool& PoolFor(PoolManager& p, int type) {
        if (type == TurretType::kBig) return p.pool_EnemyMissilBig;
        if (type == TurretType::kEMP) return p.pool_EnemyMissilEMP;
        if (type == TurretType::kMissile) return p.pool_EnemyMissieMissile;
        return p.pool_EnemyMissieNormal;
    }

    /// The barrels of the mounted gun, read off its first firing: where each shot starts and where it goes.
    std::vector<Barrel> ReadBarrels(int type, std::size_t count) {
        PlacePlayer(kFarAway);
        ObjectPool& pool = PoolFor(*pools, type);
        std::set<GameObject*> seen;
        std::vector<GameObject*> shots;
        for (int f = 0; f < 6 * 60 && shots.size() < count; ++f) {
            Step(1);
            for (const Ref<GameObject>& o : pool.Items())
                if (o->activeSelf() && seen.insert(o.get()).second) shots.push_back(o.get());
        }
        EXPECT_EQ(shots.size(), count);
        std::vector<Vector2> starts;
        for (GameObject* s : shots) starts.push_back(s->transform.position());
        Step(4);
        std::vector<Barrel> barrels;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            Vector2 moved = Vector2(shots[i]->transform.position()) - starts[i];
            barrels.push_back({starts[i], moved / moved.Length()});
        }
        return barrels;
    }

    void ExpectOwnShipUntouched() {
        EXPECT_EQ(enemy->f_hp, enemyHP);
        EXPECT_FALSE(enemyStunned);
        const BattleStats::Counters& c = BattleStats::Current();
        EXPECT_EQ(c.enemyShots.hitOwnShooter, 0);
        EXPECT_EQ(c.damageBetweenEnemies, 0);
    }
};

struct GunCase {
    int type;
    std::size_t barrels;
};

void PrintTo(const GunCase& c, std::ostream* os) {
    *os << "type " << c.type << ", " << c.barrels << " barrels";
}

class EnemyGunKinds : public EnemyKindsScene, public ::testing::WithParamInterface<GunCase> {};

TEST_P(EnemyGunKinds, EveryBarrelHurtsAPlayerInItsLineAndNeverItsOwnShip) {
    const GunCase c = GetParam();
    Arm(c.type);
    const std::vector<Barrel> barrels = ReadBarrels(c.type, c.barrels);
    for (std::size_t b = 0; b < barrels.size(); ++b) {
        SCOPED_TRACE("barrel " + std::to_string(b));
        HealPlayer();
        PlacePlayer(barrels[b].from + barrels[b].direction * 2.5f);
        const double before = BattleStats::Current().damageToPlayer[static_cast<std::size_t>(c.type)];
        Watch(4);
        EXPECT_LT(player->f_myHP, BattleData::PlayerFullHP());
        EXPECT_GT(BattleStats::Current().damageToPlayer[static_cast<std::size_t>(c.type)], before);
    }
    EXPECT_GT(BattleStats::Current().enemyShots.hitPlayer, 0);
    if (c.type == TurretType::kEMP) {
        EXPECT_GT(BattleStats::Current().stunsOnPlayer, 0);
    }
    ExpectOwnShipUntouched();
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnemyGunKinds,
                         ::testing::Values(GunCase{TurretType::kSingle, 1}, GunCase{TurretType::kDual, 2},
                                           GunCase{TurretType::kTriple, 3}, GunCase{TurretType::kEMP, 1},
                                           GunCase{TurretType::kMissile, 1}, GunCase{TurretType::kBig, 1}));

struct ReachCase {
    int type;
    float playerY;  ///< where the player waits, straight above the ship
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << "type " << c.type << ", player at y " << c.playerY;
}

class EnemyBeamKinds : public EnemyKindsScene, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(EnemyBeamKinds, HurtsAPlayerInItsReachAndNeverItsOwnShip) {
    const ReachCase c = GetParam();
    Arm(c.type);
    PlacePlayer({0, c.playerY});
    Watch(5);
    EXPECT_LT(player->f_myHP, BattleData::PlayerFullHP());
    EXPECT_GT(BattleStats::Current().damageToPlayer[static_cast<std::size_t>(c.type)], 0);
    ExpectOwnShipUntouched();
}

// The saw's blade reaches about 1.5 from the hull's centre, a level-10 steady beam about 3, the
// flashing beams 7.
INSTANTIATE_TEST_SUITE_P(Shipped, EnemyBeamKinds,
                         ::testing::Values(ReachCase{TurretType::kLazor, 3.5f},
                                           ReachCase{TurretType::kStayLazor, 2.8f},
                                           ReachCase{TurretType::kLazorDual, 3.5f},
                                           ReachCase{TurretType::kSaw, 1.8f}));

TEST_F(EnemyKindsScene, SteadyLaserHitsAPlayerInItsBeamEveryTenthOfASecondAndNeverTwiceWithin) {
    Arm(TurretType::kStayLazor);
    PlacePlayer({0, 2.8f});
    Step(12);  // past the 0.1 s in which the beam still carries its template's damage
    std::vector<float> hits;
    float hp = player->f_myHP;
    float now = 0;
    for (int f = 0; f < 120; ++f) {
        Step(1);
        now += 1 / 60.f;
        if (player->f_myHP < hp) {
            // One hit per frame at most: a second one in the same frame would show as double damage.
            EXPECT_FLOAT_EQ(hp - player->f_myHP, kDamage);
            hits.push_back(now);
        }
        hp = player->f_myHP;
    }
    ASSERT_GE(hits.size(), 10u);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const float gap = hits[i] - hits[i - 1];
        EXPECT_GE(gap, 0.1f - 1e-4f) << "hit " << i;
        EXPECT_LE(gap, 0.1f + 2.5f / 60) << "hit " << i;
    }
}
}  // namespace
