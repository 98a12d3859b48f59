// The built-in pilot stands off its target with one of the ship's mounted turrets lined up on it
// (the ship never turns, so a turret only hits what lies straight out from its spot).
#include <gtest/gtest.h>

#include "game/autopilot/autopilot.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"
#include "tests/support/test_world.h"

namespace {
class AutopilotTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        battle = GameObject::Create("Battle", nullptr, false)->AddComponent<InGameManager>();
        InGameManager::Instance = battle;
        roster = GameObject::Create("Roster", nullptr, false)->AddComponent<EnemyManager>();
        EnemyManager::Instance = roster;
        GameObject* enemy = GameObject::Create("Enemy");
        enemy->transform.localPosition = {3, 3, 0};
        enemy->AddComponent<EnemyStatus>()->isLive = true;
        roster->go_enemy.emplace_back(enemy);
    }
    /// A turret whose muzzle points along world heading `degrees`.
    void Mount(float degrees) {
        GameObject* turret = GameObject::Create("Turret");
        turret->transform.SetRotation(degrees - 90);  // a turret's "up" is its firing line
        battle->list_goTurret.emplace_back(turret);
    }
    InGameManager* battle = nullptr;
    EnemyManager* roster = nullptr;
};

TEST_F(AutopilotTest, HeadsForThePlaceWhereAMountedTurretFacesTheTarget) {
    struct Case {
        float heading;
        Vector2 place;  ///< the target, 4 units back along the turret's line
    };
    const Case cases[] = {{0, {-1, 3}}, {90, {3, -1}}, {180, {7, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        battle->list_goTurret.clear();
        Mount(c.heading);
        const Vector2 dir = Autopilot::DesiredDirection({0, 0}, 20, 20, 1.5f);
        const Vector2 want = c.place / c.place.Length();
        EXPECT_NEAR(dir.x, want.x, 1e-3f);
        EXPECT_NEAR(dir.y, want.y, 1e-3f);
    }
}

TEST_F(AutopilotTest, OfSeveralTurretsTheNearestLineUpWins) {
    Mount(180);  // would need the ship at (7, 3)
    Mount(0);    // needs it at (-1, 3): nearer to (0, 0)
    const Vector2 dir = Autopilot::DesiredDirection({0, 0}, 20, 20, 1.5f);
    EXPECT_LT(dir.x, 0);
    EXPECT_GT(dir.y, 0);
}
}  // namespace
