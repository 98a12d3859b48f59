/*
 * Puts the demonstration's enemy, shots, triple gun and steady laser through their fights one at a
 * time, outside the scripted scene. The fixture fills the shot and explosion pools from the
 * scene's templates and supplies an inactive Intro, which gives the combatants the screen's
 * half-size and the live enemy count. Tests place an enemy or a shot, step frames so contacts and
 * timers run, then read hit points, pool counts and the recorded sound requests. The base set-up
 * has to come first, because it clears the world these objects live in.
 */
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/intro/intro_enemy_status.h"
#include "game/intro/intro_missile_move.h"
#include "game/intro/intro_triple_turret.h"
#include "game/intro/intro_turret_stay_lazor.h"
#include "game/scenes/intro_templates.h"
#include "game/weapons/collision_tags.h"
#include "tests/game/intro/intro_fixture.h"

namespace {
// The intro's pools and an intro that knows the screen's half-size, without the script's scene.
class IntroCombatTest : public IntroTest {
  protected:
    Intro* intro = nullptr;
    PoolManager* pools = nullptr;

    void SetUp() override {
        IntroTest::SetUp();
        GameObject* poolObject = GameObject::Create("PoolManager");
        pools = poolObject->AddComponent<PoolManager>();
        IntroTemplates::FillPools(*pools, poolObject);
        // Inactive: its fields are what the combatants read, its script never runs.
        intro = GameObject::Create("Intro", nullptr, false)->AddComponent<Intro>();
        // Assigned by hand because the inactive script does not run to register itself; the
        // combatants find the half-size and the count through this pointer.
        Intro::Instance = intro;
        intro->f_wideEndX = 4;
        intro->f_wideEndY = 7;
    }

    /// A demonstration enemy at `at`, counted by the intro, set up after its first 0.1 s.
    IntroEnemyStatus* Enemy(Vector2 at, bool setUp = true) {
        GameObject* o = Instantiate(&IntroTemplates::Enemy, nullptr, [at](GameObject& e) {
            e.transform.localPosition = {at.x, at.y, 0};
        });
        intro->go_enemy.emplace_back(o);
        // Counted here because the inactive script counts nothing: a kill must bring this from 1
        // to 0.
        ++intro->i_count;
        // Nine frames of 1/60 s, safely past the 0.1 s set-up. Passing false leaves the enemy not
        // yet live, for tests about that window.
        if (setUp) StepSeconds(0.15f);
        return o->GetComponent<IntroEnemyStatus>();
    }
    /// A shot from the pool at `at` carrying `tag`, standing still.
    GameObject* Shot(Vector2 at, const std::string& tag) {
        GameObject* shot = pools->pool_playerMissileNormal.Get({at.x, at.y, 0}, 0);
        shot->tag = tag;
        // With no direction the shot stays on its target until a physics step reports the contact.
        shot->GetComponent<IntroMissileMove>()->moveDir = {0, 0, 0};
        return shot;
    }
    static float BarScale(IntroEnemyStatus& e) { return e.spr_HPBar->transform().localScale.x; }
};

// Each shot takes 5 of the 30 hit points, so five leave 30 - 25 = 5 and the sixth brings the enemy
// to exactly 0.
TEST_F(IntroCombatTest, FiveShotsLeaveFiveHitPointsAndTheSixthDestroys) {
    IntroEnemyStatus& enemy = *Enemy({0, 0});
    EXPECT_TRUE(enemy.isLive);
    EXPECT_EQ(enemy.f_hp, 30);
    for (int i = 0; i < 5; ++i) {
        Shot({0, 0}, Tags::PlayerMissile(0));
        // Three frames let this shot's contact land before the next one is spawned, so every hit
        // is counted separately.
        Step(3);
    }
    EXPECT_EQ(enemy.f_hp, 5);
    // The bar's x scale is the share of health left: 5 / 30 = 1/6.
    EXPECT_NEAR(BarScale(enemy), 1 / 6.f, 1e-5f);
    EXPECT_TRUE(enemy.spr_HPDMG->gameObject->activeSelf()) << "the damage flash shows";
    EXPECT_EQ(intro->i_count, 1);

    Shot({0, 0}, Tags::PlayerMissile(0));
    Step(3);
    EXPECT_FALSE(enemy.isLive);
    EXPECT_EQ(BarScale(enemy), 0);
    EXPECT_EQ(intro->i_count, 0);
    EXPECT_EQ(Count(WeaponSounds::Kind::Explosion), 1);
    EXPECT_EQ(pools->pool_EnemyDestroy.ActiveCount(), 1u) << "an explosion from the scene's pool";
    StepSeconds(0.3f);
    EXPECT_FALSE(enemy.gameObject->activeSelf()) << "shrunk, then hidden";
}

struct TagCase {
    std::string tag;
    float damage;
};

// Checks the tag-to-damage table directly, then the set-up window with a real contact. Tags
// outside the two damaging ones give 0 instead of failing.
TEST_F(IntroCombatTest, DamageComesFromTheDemonstrationTagsOnlyAndNeverInTheFirstTenthOfASecond) {
    for (const TagCase& c :
         {TagCase{Tags::PlayerMissile(0), 5}, TagCase{Tags::PlayerMissile(1), 1},
          TagCase{Tags::PlayerMissile(2), 0}, TagCase{std::string(Tags::kPlayerAssist), 0}}) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(IntroEnemyStatus::DamageForTag(c.tag), c.damage);
    }
    IntroEnemyStatus& early = *Enemy({0, 0}, false);
    Step();  // a shot lands on the enemy's second frame, before its set-up
    Shot({0, 0}, Tags::PlayerMissile(0));
    // Three frames in all are 0.05 s, still inside the 0.1 s before the enemy becomes live.
    Step(2);
    EXPECT_EQ(Count(WeaponSounds::Kind::PlayerHit), 1) << "only the shot sounds: the enemy is not live yet";
    EXPECT_FALSE(early.spr_HPDMG->gameObject->activeSelf()) << "no damage flash";
    // Brings the enemy's age to about 0.2 s. Full health here shows that the early contact was
    // dropped, not stored and applied later.
    StepSeconds(0.15f);
    EXPECT_TRUE(early.isLive);
    EXPECT_EQ(early.f_hp, 30) << "touched before the set-up: no damage";
}

TEST_F(IntroCombatTest, AShotStrikingAnEnemyPlaysTheHitSoundOnce) {
    AudioClips::SetAssetRoot(TA_SOURCE_DIR "/assets");
    SoundManager::str_assetRoot = TA_SOURCE_DIR "/assets";
    GameObject* soundObject = GameObject::Create("SoundManager", nullptr, false);
    auto* sound = soundObject->AddComponent<SoundManager>();
    sound->bgmChannel = soundObject->AddComponent<AudioSource>();
    sound->as_hit = soundObject->AddComponent<AudioSource>();
    // Activated only once both sources are attached, and the clip is looked up in effectDic after
    // that.
    soundObject->SetActive(true);
    sound->as_hit->clip = sound->effectDic["hit"];
    ASSERT_NE(sound->as_hit->clip, nullptr);

    Enemy({0, 0});
    GameObject* shot = Shot({0, 0}, Tags::PlayerMissile(0));
    Step(2);
    // A live enemy asks for the sound as well as the shot, unlike the early contact above, which
    // gives one request.
    EXPECT_EQ(Count(WeaponSounds::Kind::PlayerHit), 2) << "both sides of the contact ask";
    EXPECT_TRUE(sound->as_hit->isPlaying());
    EXPECT_FALSE(sound->PlayerHit()) << "the dedicated source refuses to restart while playing";
    EXPECT_TRUE(shot->GetComponent<IntroMissileMove>()->isExplosionOnce);
}

// The half-height is 7, so a shot starting at 6.9 and flying up crosses the edge on its first
// move.
TEST_F(IntroCombatTest, AShotReachingTheScreenEdgeExplodesThereAndReturnsToItsPool) {
    GameObject* shot = pools->pool_playerMissileNormal.Get({0, 6.9f, 0}, 0);
    auto* move = shot->GetComponent<IntroMissileMove>();
    move->moveDir = {0, 1, 0};
    Step(2);
    EXPECT_TRUE(move->isExplosionOnce);
    EXPECT_FALSE(move->go_missile->activeSelf()) << "the body hides while the hit effect plays";
    // One moveSpeed beyond the start, although two frames ran: an exploded shot no longer moves.
    EXPECT_NEAR(shot->transform.position().y, 6.9f + move->moveSpeed, 1e-4f) << "it stops where it crossed";
    EXPECT_TRUE(shot->activeSelf());
    // The shot stays active for its hit effect and goes back to the pool only afterwards, so its
    // slot is not free at the moment of impact.
    StepSeconds(0.45f);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(pools->pool_playerMissileNormal.ActiveCount(), 0u);
}

TEST_F(IntroCombatTest, TripleGunFiresAFifthOfASecondAfterItsStartThenEveryEightTenthsPlusAFrame) {
    GameObject* gunObject = Instantiate(&IntroTemplates::TripleTurret);
    auto* gun = gunObject->GetComponent<IntroTripleTurret>();
    StepSeconds(1);
    EXPECT_EQ(Count(WeaponSounds::Kind::FireNormal), 0) << "idle until the ship starts it";

    gun->StartRoutine(gun->ShootingStart());
    int frame = 0;
    std::vector<int> firings;
    std::size_t firstVolley = 0;
    const float dt = 0.03f;
    // 100 frames of 0.03 s are 3 s: a first volley near frame 8 and then one every 27 frames gives
    // about four.
    while (frame < 100) {
        const int before = Count(WeaponSounds::Kind::FireNormal);
        Step(1, dt);
        ++frame;
        if (Count(WeaponSounds::Kind::FireNormal) == before) continue;
        // Counted on the very frame of the first volley, before later volleys add shots or earlier
        // ones return to the pool.
        if (firings.empty()) firstVolley = pools->pool_playerMissileNormal.ActiveCount();
        firings.push_back(frame);
    }
    // Also guards the read of firings[0] below.
    ASSERT_GE(firings.size(), 3u);
    // 0.1 s of waiting (4 frames of 0.03), then 0.7 s counted up past 0.8: about 0.2 s in.
    EXPECT_NEAR(firings[0] * dt, 0.2f, 0.05f);
    // After each firing the count restarts at 0: the first frame past 0.8 s, the excess dropped.
    for (std::size_t i = 1; i < firings.size(); ++i) EXPECT_EQ(firings[i] - firings[i - 1], 27);
    EXPECT_EQ(firstVolley, 3u) << "left, right and centre each take a shot";
}

TEST_F(IntroCombatTest, SteadyLaserIsOffUntilStartedThenHitsAnEnemyInsideItEveryTenthOfASecond) {
    GameObject* lazorObject = Instantiate(&IntroTemplates::StayLazorTurret);
    auto* lazor = lazorObject->GetComponent<IntroTurretStayLazor>();
    SpriteRenderer& beam = *lazor->srLazor;
    EXPECT_FALSE(beam.gameObject->activeSelf());
    lazor->lvTemp = 5;
    lazor->ShootingStart();
    EXPECT_TRUE(beam.gameObject->activeSelf());
    // This tag is worth 1 damage per contact, so the hit points lost below equal the number of
    // contacts.
    EXPECT_EQ(beam.gameObject->tag, Tags::PlayerMissile(1));
    EXPECT_NEAR(beam.size.x, 0.18f, 1e-6f);
    EXPECT_NEAR(beam.size.y, 1.5f, 1e-6f);
    EXPECT_EQ(Count(WeaponSounds::Kind::LoopLazorPlay), 0) << "the demonstration beam is silent";

    IntroEnemyStatus& enemy = *Enemy({0, 1}, false);
    // The first 0.1 s goes to the enemy's set-up, leaving about 1 s of beam: at most ten contacts,
    // and fewer when a re-arm has to wait for a physics step.
    StepSeconds(1.1f);
    // About one contact per 0.1 s re-arm plus the wait for the next physics step.
    EXPECT_LE(30 - enemy.f_hp, 10);
    EXPECT_GE(30 - enemy.f_hp, 6);
}
}  // namespace
