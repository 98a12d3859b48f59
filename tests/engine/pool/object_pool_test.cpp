// Object pools: which copy Get hands out, where it starts, exhaustion, growth and return.
#include "engine/pool/object_pool.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {
// Remembers where its object stood when it was switched on.
class StartPlace : public Component {
  public:
    // Reads the world place at the moment of activation, not later, so a pool that switched a copy
    // on before moving it would leave the old place here.
    void OnEnable() override {
        enabledAt = transform().position();
        enabledRotation = transform().rotation();
        ++enables;
    }
    Vector3 enabledAt;
    float enabledRotation = -1;
    int enables = 0;
};

// The pool runs this builder once for each copy, so every copy carries its own StartPlace.
Template Shot() {
    return [](GameObject& root) {
        root.name = "shot";
        root.AddComponent<StartPlace>();
    };
}
}  // namespace

class ObjectPoolTest : public WorldTest {};

TEST_F(ObjectPoolTest, CopiesWaitInactiveAndGetTakesTheFirstInactiveInCreationOrder) {
    GameObject* holder = GameObject::Create("holder");
    ObjectPool pool(Shot(), 3, holder);
    ASSERT_EQ(pool.Size(), 3u);
    for (const Ref<GameObject>& item : pool.Items()) {
        EXPECT_FALSE(item->activeSelf());
        EXPECT_EQ(item->parent(), holder);
        EXPECT_EQ(item->GetComponent<StartPlace>()->enables, 0) << "no start-up until handed out";
    }

    GameObject* a = pool.Get({1, 2}, 90);
    GameObject* b = pool.Get({3, 4});
    EXPECT_EQ(a, pool.Items()[0].get());
    EXPECT_EQ(b, pool.Items()[1].get());
    EXPECT_EQ(pool.ActiveCount(), 2u);

    a->SetActive(false);  // back to the pool
    // Item 2 has never been used, but item 0 is inactive again and comes earlier in the list, so
    // it wins.
    EXPECT_EQ(pool.Get({5, 6}), a) << "the first inactive copy, not the next unused one";
}

TEST_F(ObjectPoolTest, GetMovesAndTurnsBeforeActivatingSoOnEnableSeesTheStartingPlace) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform.localPosition = {100, 0};
    holder->transform.SetLocalRotation(45);
    ObjectPool pool(Shot(), 1, holder);
    GameObject* shot = pool.Get({-3, 7}, 120);
    auto* place = shot->GetComponent<StartPlace>();
    EXPECT_NEAR(place->enabledAt.x, -3, 1e-4f);
    EXPECT_NEAR(place->enabledAt.y, 7, 1e-4f);
    // The holder is turned by 45, so the copy's local rotation has to become 75 to give 120 in the
    // world; storing 120 as local would give 165.
    EXPECT_NEAR(place->enabledRotation, 120, 1e-4f) << "world rotation, under a turned holder";
}

TEST_F(ObjectPoolTest, AnExhaustedPoolReturnsNullUnlessItMayGrow) {
    for (bool grow : {false, true}) {
        ObjectPool pool(Shot(), 2, nullptr, grow);
        ASSERT_NE(pool.Get({0, 0}), nullptr);
        ASSERT_NE(pool.Get({0, 0}), nullptr);
        GameObject* third = pool.Get({8, 9});
        if (!grow) {
            EXPECT_EQ(third, nullptr);
            EXPECT_EQ(pool.Size(), 2u);
        } else {
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(pool.Size(), 3u);
            EXPECT_EQ(third->GetComponent<StartPlace>()->enabledAt, Vector3(8, 9));
            // A count of 1 shows that a grown copy is also built inactive and switched on only
            // once, after it was placed.
            EXPECT_EQ(third->GetComponent<StartPlace>()->enables, 1);
        }
    }
}

TEST_F(ObjectPoolTest, DestroyedCopiesAndAGoneHolderAreSkipped) {
    GameObject* holder = GameObject::Create("holder");
    ObjectPool pool(Shot(), 2, holder, true);
    Destroy(pool.Items()[0].get());
    Step();
    // Growth is allowed, so a non-null result would prove little; comparing with item 1 shows that
    // the dead entry was passed over and the living copy reused.
    EXPECT_EQ(pool.Get({0, 0}), pool.Items()[1].get());
    Destroy(holder);
    Step();
    // The pool was told it may grow, and one built with a null holder does so in the test above. A
    // holder that was given and then destroyed must therefore be told apart from none at all.
    EXPECT_EQ(pool.Get({0, 0}), nullptr) << "cannot grow under a holder that is gone";
}
