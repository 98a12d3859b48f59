// The lines of fire and the enemies' weapon-kind marks, through the shipped battle scene: each guide
// lies on the path the shots of its gun really fly, and each enemy's mark names its dearest turret.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/enemy_identity.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/battle/fire_guides.h"
#include "game/battle/in_game_manager.h"
#include "game/config/tuning.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_kind.h"
#include "tests/support/seeded_battle.h"

namespace {
class FireGuidesTest : public ::testing::Test {
  protected:
    // Ends the battle here so that it is also cleaned up when an ASSERT leaves a test early.
    void TearDown() override { EndSeededBattle(); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) World::Frame(1 / 60.f);
    }
};

// Follows pooled shots from where they first show until they have flown half a unit, then looks
// for a guide with the same heading that passes through the starting point.
TEST_F(FireGuidesTest, EveryShotOfASingleTwinOrTripleGunFliesAlongAGuide) {
    ArmedLoadout loadout;
    // One entry per slot, with -1 for an empty one. Types 0 and 9 have one barrel, type 1 has two
    // and type 6 three, which gives the 13 guides expected below.
    loadout.types = {0, 1, 6, 1, 6, 0, 9, -1};
    StartSeededBattle(1, 11, loadout);
    // Waits at most 600 frames, 10 s of play, so a battle that never starts fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 600 && !InGameManager::BattleStarted(); ++i) Steps(1);
    ASSERT_TRUE(InGameManager::BattleStarted());
    GameObject* guidesObject = World::Find("FireGuides");
    ASSERT_NE(guidesObject, nullptr);
    const FireGuides* guides = guidesObject->GetComponent<FireGuides>();
    Steps(1);
    EXPECT_EQ(guides->shownCount(), 1 + 2 + 3 + 2 + 3 + 1 + 1) << "one guide per barrel";

    // Watch every shot of the normal pool for a second: where it first shows and where it goes.
    std::map<const GameObject*, Vector3> firstSeen;
    std::set<const GameObject*> done;
    int checked = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The paths are gathered anew before the frame is stepped, so the shots seen after it are
        // held against where the guns stood going into that frame.
        std::vector<FireGuides::Path> paths;
        for (const Ref<GameObject>& spot : guides->tr_spots)
            for (const GameObject* turret : spot->children())
                for (const FireGuides::Path& p : FireGuides::PathsOf(*turret)) paths.push_back(p);
        Steps(1);
        for (const Ref<GameObject>& shot : PoolManager::Instance->pool_playerMissileNormal.Items()) {
            // The pool hands the same object out again for later shots. Forgetting it while
            // inactive keeps a new shot from being measured from an old one's starting point.
            if (!shot || !shot->activeInHierarchy()) {
                firstSeen.erase(shot.get());
                done.erase(shot.get());
                continue;
            }
            if (done.count(shot.get())) continue;
            const Vector3 at = shot->transform.position();
            // emplace keeps the first position when the shot is already known. Waiting for 0.5
            // units of flight gives a steady heading and keeps the division below away from a zero
            // length.
            auto [it, fresh] = firstSeen.emplace(shot.get(), at);
            if (fresh || Vector2::Distance(Vector2(at), Vector2(it->second)) < 0.5f) continue;
            const Vector2 flown = Vector2(at) - Vector2(it->second);
            const Vector2 dir = flown / flown.Length();
            bool onAGuide = false;
            for (const FireGuides::Path& p : paths) {
                const Vector2 off = Vector2(it->second) - Vector2(p.from);
                // The cross product with a direction of length 1 is the distance sideways from the
                // guide: an offset of (0.03, 2) from a guide pointing (0, 1) gives 0.03, inside
                // the 0.05 allowed. The dot product above 0.9995 keeps the heading within about
                // 1.8 degrees and rules out a shot flying the opposite way.
                const float across = std::abs(off.x * p.direction.y - off.y * p.direction.x);
                if (dir.x * p.direction.x + dir.y * p.direction.y > 0.9995f && across < 0.05f)
                    onAGuide = true;
            }
            EXPECT_TRUE(onAGuide) << "a shot from (" << it->second.x << ", " << it->second.y << ") heading ("
                                  << dir.x << ", " << dir.y << ") is on no guide";
            ++checked;
            done.insert(shot.get());
        }
    }
    // Without this the test would pass even if no shot had ever been fired or judged.
    EXPECT_GT(checked, 6) << "shots of every gun were seen";
}

TEST_F(FireGuidesTest, AnEnemysMarkIsItsDearestTurretsKind) {
    // Puts the previous tuning back from its destructor, so the shared setting is restored even
    // when an ASSERT returns early.
    struct Restore {
        Tuning saved = Tuning::Current();
        ~Restore() { Tuning::Install(saved); }
    } restore;
    std::string error;
    std::optional<Tuning> shipped = Tuning::Load(Tuning::ShippedPath(), error);
    ASSERT_TRUE(shipped) << error;
    Tuning::Install(*shipped);  // the buy prices, as the game starts with them
    StartSeededBattle(3, 4);
    for (int i = 0; i < 600 && !InGameManager::BattleStarted(); ++i) Steps(1);
    Steps(2);
    const std::vector<int>& prices = Tuning::Current().turret.i_turretBuyPrice;
    int marked = 0;
    for (const Ref<GameObject>& enemy : EnemyManager::Instance->go_enemy) {
        const auto* identity = enemy->GetComponent<EnemyIdentity>();
        const auto* spawner = enemy->GetComponent<EnemyTurretSpawner>();
        ASSERT_TRUE(identity && spawner);
        // -1 lies below any real price and so doubles as the sign that no turret was found, in
        // which case the mark must be kNone.
        int dearestPrice = -1;
        for (const Ref<GameObject>& slot : spawner->tr_slot)
            for (const GameObject* turret : slot->children())
                if (int type = WeaponKind::Of(*turret); type >= 0)
                    dearestPrice = std::max(dearestPrice, prices[static_cast<std::size_t>(type)]);
        if (dearestPrice < 0) {
            EXPECT_EQ(identity->dearestKind(), EnemyIdentity::kNone);
            continue;
        }
        ASSERT_GE(identity->dearestKind(), 0);
        // Compares prices, not kinds, because two kinds at the same top price would both be a
        // right answer.
        EXPECT_EQ(prices[static_cast<std::size_t>(identity->dearestKind())], dearestPrice);
        ++marked;
    }
    EXPECT_GT(marked, 0);
}
}  // namespace
