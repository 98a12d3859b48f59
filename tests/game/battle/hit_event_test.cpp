// The hit event: what each hit did, as the damage rules decided it, handed to the looks after the rule.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/reach_cues.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/hit_event.h"
#include "tests/game/weapons/battle_rig.h"

namespace {
// Keeps a copy of each hit it hears of, with the ship's hit points at that moment under the same
// index. It listens while enabled and takes itself off the list when disabled, so the list is not
// left pointing at a destroyed component.
class Recorder : public Component, public HitEvents::Listener {
  public:
    std::vector<HitEvent> hits;
    std::vector<float> hpWhenTold;  ///< the enemy's hit points as the listener heard of the hit
    void OnEnable() override { HitEvents::Add(this); }
    void OnDisable() override { HitEvents::Remove(this); }
    void OnHit(const HitEvent& hit) override {
        hits.push_back(hit);
        // A hit on something without an EnemyStatus, such as the player's ship, is recorded as -1.
        const EnemyStatus* status = hit.ship ? hit.ship->GetComponent<EnemyStatus>() : nullptr;
        hpWhenTold.push_back(status ? status->f_hp : -1);
    }
};

class HitEventTest : public BattleRig {
  protected:
    Recorder* recorder = nullptr;
    void SetUp() override {
        BattleRig::SetUp();
        recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
    }
};

struct HitCase {
    float distance, hp, damage;
    bool inReach, lethal;
    // May be below zero: the lethal case takes 12 from 10 and expects -2.
    float hpAfter;
};

TEST_F(HitEventTest, AnEnemyHitTellsItsAmountReachKindAndSideAfterTheRuleHasRun) {
    for (const HitCase c : {HitCase{7, 100, 12, false, false, 100}, HitCase{6.5f, 100, 12, false, false, 100},
                            HitCase{6, 100, 12, true, false, 88}, HitCase{3, 10, 12, true, true, -2}}) {
        SCOPED_TRACE(c.distance);
        recorder->hits.clear();
        recorder->hpWhenTold.clear();
        EnemyStatus* enemy = AddEnemy({c.distance, 0}, c.hp);
        PlacePlayer({0, 0});
        ShowAndSetUp(enemy);
        {
            // Both objects describe the current hit for as long as they live: the weapon kind and
            // the place it came from. HPChange has to run inside this block to have them in its
            // event.
            BattleStats::ChargeFrom kind(2);
            HitEvents::From from({c.distance - 1, 0.5f, 0});
            enemy->HPChange(c.damage);
        }
        EXPECT_FLOAT_EQ(enemy->f_hp, c.hpAfter);
        ASSERT_EQ(recorder->hits.size(), 1u);
        const HitEvent& hit = recorder->hits[0];
        // The event carries the full 12 even when the ship is out of reach and loses nothing;
        // inReach tells the two cases apart.
        EXPECT_FLOAT_EQ(hit.amount, c.damage);
        EXPECT_EQ(hit.inReach, c.inReach);
        EXPECT_EQ(hit.lethal, c.lethal);
        EXPECT_FALSE(hit.onPlayer);
        EXPECT_EQ(hit.weaponKind, 2);
        ASSERT_TRUE(hit.from.has_value());
        EXPECT_EQ(*hit.from, Vector3(c.distance - 1, 0.5f, 0));
        EXPECT_FLOAT_EQ(recorder->hpWhenTold[0], c.hpAfter) << "told after the rule, never before";
        enemy->gameObject->SetActive(false);
    }
    EXPECT_FALSE(HitEvents::CurrentSource()) << "the scope ends with its block";
}

TEST_F(HitEventTest, NothingIsToldOfAHitThatIsNoHit) {
    EnemyStatus* enemy = AddEnemy({2, 0});
    PlacePlayer({0, 0});
    ShowAndSetUp(enemy);
    enemy->HPChange(0);  // an EMP's contact, say
    // Starts the dying without a hit, so the refusal of the next one is tested with no earlier
    // event in the record.
    enemy->DeadAnim();
    enemy->HPChange(12);  // on a ship already dying
    player->isPlayerLive = false;
    player->HitEnemy(5);  // on a dead player's ship
    EXPECT_TRUE(recorder->hits.empty());
}

TEST_F(HitEventTest, ThePlayersShipIsToldAsHitFromTheWeaponsSide) {
    player->gameObject->SetActive(true);
    // Seven frames, about 0.117 s, let the player's ship finish its setup and become live; a ship
    // that is not live reports no hits, as the test above shows.
    Step(7);
    ASSERT_TRUE(player->isPlayerLive);
    PlacePlayer({1, 1});
    {
        HitEvents::From from({-4, 1, 0});
        player->HitEnemy(7);
    }
    ASSERT_EQ(recorder->hits.size(), 1u);
    const HitEvent& hit = recorder->hits[0];
    EXPECT_TRUE(hit.onPlayer);
    EXPECT_FLOAT_EQ(hit.amount, 7);
    EXPECT_EQ(hit.at, Vector3(1, 1, 0));
    EXPECT_EQ(*hit.from, Vector3(-4, 1, 0));
    // This records a second event, which may move the vector's storage, so the reference `hit`
    // must not be read from here on.
    player->HitEnemy(1e6f);
    ASSERT_EQ(recorder->hits.size(), 2u);
    EXPECT_TRUE(recorder->hits[1].lethal);
}

TEST_F(HitEventTest, ReachBracketsMarkExactlyTheEnemiesTheRuleWouldDamage) {
    battle->gameObject->SetActive(true);
    battle->isGameStart = true;
    player->gameObject->SetActive(true);
    Step(7);
    auto* cues = player->gameObject->AddComponent<ReachCues>();
    std::vector<ReachMark*> marks;
    // The first two distances lie on either side of the 6.5 limit, where a mark using "at most"
    // instead of "less than" would differ from the damage rule.
    for (const float distance : {6.49f, 6.5f, 9.0f}) {
        EnemyStatus* enemy = AddEnemy({distance, 0});
        GameObject* bracket = GameObject::Create("Bracket", enemy->gameObject, false);
        auto* mark = enemy->gameObject->AddComponent<ReachMark>();
        mark->go_bracket = bracket;
        marks.push_back(mark);
        ShowAndSetUp(enemy);
    }
    // The player is placed once all ships are set up, and the marks are brought up to date by the
    // frame that follows, so they are read after it.
    PlacePlayer({0, 0});
    Step(1);
    EXPECT_TRUE(marks[0]->shown());
    EXPECT_FALSE(marks[1]->shown()) << "6.5 is out of reach, as the rule has it";
    EXPECT_FALSE(marks[2]->shown());
    EXPECT_TRUE(marks[0]->go_bracket->activeSelf());
    EXPECT_EQ(cues->inReachCount(), 1);
    // The distance stays at 6.49, so the mark can go out only because the ship is dying, and the
    // count drops from 1 to 0 with it.
    marks[0]->gameObject->GetComponent<EnemyStatus>()->DeadAnim();  // a dying ship is no longer a target
    Step(1);
    EXPECT_FALSE(marks[0]->shown());
    EXPECT_EQ(cues->inReachCount(), 0);
}
}  // namespace
