/*
 * Plays particle effects through World::Frame and compares live counts, positions and flags with
 * values worked out by hand. The tests create their objects inactive, so the settings are in place
 * before SetActive(true) enables the component and, unless told otherwise, starts it. Time
 * advances in frames of 1/60 s, which makes 30 frames half a second. World::Reset runs before and
 * after each test, so no object carries over to the next one.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Frame(1.0f / 60);
    }
    /// A burst of `count` particles that each live exactly half a second.
    static ParticleSystem* Burst(int count, bool deactivateOnEnd) {
        // Created inactive, because adding the component to an active object would let it play
        // before the fields below are set.
        GameObject* o = GameObject::Create("sparks", nullptr, false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->burstCount = count;
        // Equal bounds take the randomness out of the lifetime, so the whole burst dies together
        // and frame counts can be exact.
        ps->lifetimeMin = ps->lifetimeMax = 0.5f;
        ps->deactivateOnEnd = deactivateOnEnd;
        o->SetActive(true);  // plays on enable
        return ps;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenTheEffectEnds) {
    struct EndCase {
        bool deactivateOnEnd;
        bool activeAfter;
    };
    for (const EndCase c : {EndCase{false, true}, EndCase{true, false}}) {
        SCOPED_TRACE(c.deactivateOnEnd);
        ParticleSystem* ps = Burst(20, c.deactivateOnEnd);
        EXPECT_TRUE(ps->isPlaying());
        EXPECT_EQ(ps->aliveCount(), 20u);
        // 28 frames are about 0.467 s, just short of the 0.5 s lifetime, and the 4 frames further
        // down bring it to about 0.533 s. The two-frame margin on either side keeps float rounding
        // of the summed time from deciding the result.
        Frames(28);
        EXPECT_EQ(ps->aliveCount(), 20u);
        EXPECT_TRUE(ps->gameObject->activeSelf());
        Frames(4);
        EXPECT_EQ(ps->aliveCount(), 0u);
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_EQ(ps->gameObject->activeSelf(), c.activeAfter);
        // Clears the first case's object, so the second case starts in an empty world.
        World::Reset();
    }
}

TEST_F(ParticleSystemTest, BurstIsCappedByThePool) {
    GameObject* o = GameObject::Create("sparks", nullptr, false);
    auto* ps = o->AddComponent<ParticleSystem>();
    // The burst asks for four times the pool, so 150 of the 200 particles must be dropped and the
    // pool must not grow.
    ps->burstCount = 200;
    ps->maxParticles = 50;
    o->SetActive(true);
    EXPECT_EQ(ps->aliveCount(), 50u);
    EXPECT_EQ(ps->particles().size(), 50u);
}

TEST_F(ParticleSystemTest, ThePoolExistsBeforeTheFirstPlayAndASmallerOneLaterStillEmitsInRange) {
    GameObject* o = GameObject::Create("sparks", nullptr, false);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnEnable = false;
    // Read while the object is still inactive, so the size can only come from adding the
    // component, not from enabling or playing it.
    EXPECT_EQ(ps->particles().size(), 128u) << "sized when made, not on the first Play";
    ps->burstCount = 100;
    o->SetActive(true);
    ps->Play();  // the search for free particles has moved far into the pool
    EXPECT_EQ(ps->aliveCount(), 100u);
    // The pool size is picked up on enable, so the object has to go off and on again around the
    // change of maxParticles.
    o->SetActive(false);
    ps->maxParticles = 8;
    ps->burstCount = 5;
    o->SetActive(true);
    EXPECT_EQ(ps->particles().size(), 8u) << "a changed size takes effect on enable";
    // After 100 emissions from a pool of 128, a search position kept from before could lie far
    // beyond the 8 slots left. All 5 particles must still find a slot.
    ps->Play();
    EXPECT_EQ(ps->aliveCount(), 5u);
    // Counts the alive flags themselves, so aliveCount() is checked against the pool's contents.
    EXPECT_EQ(std::count_if(ps->particles().begin(), ps->particles().end(),
                            [](const ParticleSystem::Particle& p) { return p.alive; }),
              5);
}

TEST_F(ParticleSystemTest, ContinuousEmissionFollowsTheRateForTheDuration) {
    GameObject* o = GameObject::Create("fountain", nullptr, false);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->burstCount = 0;
    ps->emissionRate = 60;
    ps->duration = 1;
    // The test runs 240 frames, or 4 s, so with a 10 s life nothing dies of age and the live count
    // equals the number emitted. The pool of 500 stays above the largest expected count of 150.
    ps->lifetimeMin = ps->lifetimeMax = 10;
    ps->maxParticles = 500;
    o->SetActive(true);
    Frames(30);
    EXPECT_NEAR(static_cast<float>(ps->aliveCount()), 30, 1);
    Frames(60);
    EXPECT_NEAR(static_cast<float>(ps->aliveCount()), 60, 1);  // emission ended after one second
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // still playing while particles live

    ps->Stop();
    ps->loop = true;
    // Removes the roughly 60 particles still alive, so the count after the looped run starts from
    // zero.
    ps->Clear();
    ps->Play();
    // 2.5 s is well past the duration of 1 s. Without the loop the count would stay near 60
    // instead of reaching 150.
    Frames(150);
    EXPECT_NEAR(static_cast<float>(ps->aliveCount()), 150, 2);  // a looping effect keeps emitting
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFadeThenEnds) {
    ParticleSystem* ps = Burst(10, true);
    // With looping on, reaching the duration cannot end the effect, so the ending seen below comes
    // from Stop().
    ps->loop = true;
    Frames(10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->aliveCount(), 10u);
    // Together with the first 10 frames the particles are now about 0.667 s old, past their 0.5 s
    // life. Only then is the object deactivated, not at Stop() itself.
    Frames(30);
    EXPECT_EQ(ps->aliveCount(), 0u);
    EXPECT_FALSE(ps->gameObject->activeSelf());
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongTheObjectsHeadingAndAgeOnTheirClock) {
    GameObject* o = GameObject::Create("jet", nullptr, false);
    o->transform.localPosition = {3, 4, 0};
    // A quarter turn points the heading along +y. At speed 2 for 0.5 s the particle covers 1 unit,
    // from (3, 4) to (3, 5).
    o->transform.SetLocalRotation(90);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->burstCount = 1;
    ps->spreadDegrees = 0;
    ps->speedMin = ps->speedMax = 2;
    ps->lifetimeMin = ps->lifetimeMax = 5;
    ps->sizeStart = 1;
    ps->sizeEnd = 0;
    o->SetActive(true);
    Frames(30);  // 0.5 s of movement
    const auto& all = ps->particles();
    // The iterator is read again after later frames, which relies on the pool not being
    // reallocated while the effect runs.
    auto it = std::find_if(all.begin(), all.end(), [](const auto& p) { return p.alive; });
    ASSERT_NE(it, all.end());
    EXPECT_NEAR(it->position.x, 3, 1e-3f);
    EXPECT_NEAR(it->position.y, 5, 1e-3f);
    // At age 0.5 of 5 the particle is a tenth through its life, so a size going from 1 to 0 stands
    // at 0.9. The alpha follows the same fraction.
    EXPECT_NEAR(ps->SizeOf(*it), 0.9f, 1e-3f);
    EXPECT_NEAR(ps->ColorOf(*it).a, 0.9f, 1e-3f);

    Time::timeScale = 0;  // scaled effects freeze in a paused game; unscaled ones carry on
    const float age = it->age;
    Frames(10);
    EXPECT_FLOAT_EQ(it->age, age);
    ps->useUnscaledTime = true;
    Frames(10);
    EXPECT_GT(it->age, age);
}

TEST_F(ParticleSystemTest, ReplayingReusesThePool) {
    ParticleSystem* ps = Burst(30, true);
    const auto* pool = ps->particles().data();
    const std::size_t size = ps->particles().size();
    for (int cycle = 0; cycle < 20; ++cycle) {
        // 40 frames are about 0.667 s, enough for the 0.5 s particles to die and for the effect to
        // deactivate its own object.
        Frames(40);
        ASSERT_FALSE(ps->gameObject->activeSelf());
        ps->gameObject->SetActive(true);  // as a pool hands the effect out again
        EXPECT_EQ(ps->aliveCount(), 30u);
    }
    // An unchanged data pointer, size and capacity after 20 replays show that the vector was never
    // reallocated or grown.
    EXPECT_EQ(ps->particles().data(), pool);
    EXPECT_EQ(ps->particles().size(), size);
    EXPECT_EQ(ps->particles().capacity(), size);
}

TEST_F(ParticleSystemTest, EnabledSystemsAreListedForTheRenderer) {
    ParticleSystem* a = Burst(1, false);
    ParticleSystem* b = Burst(1, false);
    // The list is compared in order: the system enabled first comes first.
    EXPECT_EQ(ParticleSystem::All(), (std::vector<ParticleSystem*>{a, b}));
    a->gameObject->SetActive(false);
    EXPECT_EQ(ParticleSystem::All(), (std::vector<ParticleSystem*>{b}));
    Destroy(b->gameObject);
    World::FlushDestroys();
    EXPECT_TRUE(ParticleSystem::All().empty());
}
