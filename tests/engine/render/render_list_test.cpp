// The render list holds exactly the enabled sprite renderers, whatever order they come and go in.
#include "engine/render/render_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_world.h"

namespace {
class RenderListTest : public WorldTest {
  protected:
    void TearDown() override {
        WorldTest::TearDown();
        RenderList::Clear();
    }
    static std::set<SpriteRenderer*> Listed() {
        const auto& all = RenderList::Sprites();
        return {all.begin(), all.end()};
    }
};
}  // namespace

TEST_F(RenderListTest, HoldsEachEnabledRendererOnceThroughDisablesDestroysAndClear) {
    std::vector<SpriteRenderer*> r;
    for (int i = 0; i < 6; ++i) r.push_back(GameObject::Create("s")->AddComponent<SpriteRenderer>());
    ASSERT_EQ(RenderList::Sprites().size(), 6u);

    // Removing from the front, the middle and the end moves others about; each must stay findable.
    r[0]->SetEnabled(false);
    r[3]->gameObject->SetActive(false);
    r[5]->SetEnabled(false);
    EXPECT_EQ(Listed(), (std::set<SpriteRenderer*>{r[1], r[2], r[4]}));
    r[3]->gameObject->SetActive(true);
    RenderList::Add(r[3]);  // a second registration changes nothing
    r[2]->SetEnabled(false);
    r[0]->SetEnabled(true);
    EXPECT_EQ(Listed(), (std::set<SpriteRenderer*>{r[0], r[1], r[3], r[4]}));
    EXPECT_EQ(RenderList::Sprites().size(), 4u);

    Destroy(r[1]->gameObject);
    Step();
    EXPECT_EQ(Listed(), (std::set<SpriteRenderer*>{r[0], r[3], r[4]}));

    // After Clear the renderers' remembered places are stale: they must neither remove a stranger
    // nor be taken as already listed.
    RenderList::Clear();
    SpriteRenderer* fresh = GameObject::Create("fresh")->AddComponent<SpriteRenderer>();
    r[4]->SetEnabled(false);
    r[0]->SetEnabled(false);
    r[0]->SetEnabled(true);
    EXPECT_EQ(Listed(), (std::set<SpriteRenderer*>{fresh, r[0]}));
}
