#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_draw_list.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {
// A 600 x 400 view centred on the canvas (top edge at y = 200) and a top-anchored content.
struct ScrollScene {
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;  ///< first row: canvas y 110..190 while unscrolled
    int clicks = 0;

    explicit ScrollScene(float contentHeight) {
        GameObject* canvas = UiTest::MakeCanvas();
        GameObject* viewObject = UiTest::MakeImage(canvas, "view", {0, 0}, {600, 400});
        view = viewObject->AddComponent<ScrollView>();
        GameObject* contentObject = GameObject::Create("content", viewObject);
        content = contentObject->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        view->content = content;
        view->SetContentHeight(contentHeight);
        button = UiTest::MakeButton(contentObject, "row", {}, {}, &clicks);
        button->gameObject->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -10}, {400, 80}, {0.5f, 1});
    }
};
}  // namespace

class ScrollViewTest : public UiTest {};

TEST_F(ScrollViewTest, DragScrollsAndClampsToTheContent) {
    ScrollScene s(1000);
    EXPECT_FLOAT_EQ(s.view->maxScroll(), 600);
    struct DragCase {
        float toY;     // finger position, canvas units; the press was at y = -150
        float offset;  // expected scroll offset
    };
    const DragCase cases[] = {{150, 300}, {650, 600}, {400, 550}, {-2000, 0}, {-100, 50}};
    Down({0, -150});  // on the view's background, below the row
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.toY);
        Move({0, c.toY});
        EXPECT_NEAR(s.view->scrollOffset(), c.offset, 1e-3f);
    }
    Up({0, -100});
    EXPECT_EQ(s.clicks, 0);
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewDoesNotScroll) {
    ScrollScene s(300);
    Down({0, -150});
    Move({0, 100});
    EXPECT_FLOAT_EQ(s.view->scrollOffset(), 0);
}

TEST_F(ScrollViewTest, ReleasedWhileMovingItGlidesThenStops) {
    ScrollScene s(20000);
    Down({0, -150});
    for (int i = 1; i <= 5; ++i) Move({0, -150 + 20.0f * i});
    Up({0, -50});
    const float atRelease = s.view->scrollOffset();
    EXPECT_GT(s.view->velocity, 0);
    Step();
    EXPECT_GT(s.view->scrollOffset(), atRelease);
    for (int i = 0; i < 600 && s.view->velocity != 0; ++i) Step();
    EXPECT_EQ(s.view->velocity, 0);
    const float rest = s.view->scrollOffset();
    Step();
    EXPECT_FLOAT_EQ(s.view->scrollOffset(), rest);

    // A glide that reaches the end stops there.
    s.view->SetContentHeight(500);
    s.view->SetScrollOffset(0);
    s.view->velocity = 5000;
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FLOAT_EQ(s.view->scrollOffset(), 100);
    EXPECT_EQ(s.view->velocity, 0);
}

TEST_F(ScrollViewTest, ADragStartingOnAButtonPassesToTheScrollView) {
    ScrollScene s(1000);
    Down({0, 150});
    EXPECT_TRUE(s.button->pressed());
    Move({0, 155});  // within the threshold: still the button's press
    EXPECT_TRUE(s.button->pressed());
    EXPECT_FALSE(s.view->dragging);
    EXPECT_FLOAT_EQ(s.view->scrollOffset(), 0);
    Move({0, 190});  // beyond it: the scroll view takes over and catches up with the finger
    EXPECT_FALSE(s.button->pressed());
    EXPECT_TRUE(s.view->dragging);
    EXPECT_NEAR(s.view->scrollOffset(), 40, 1e-3f);
    Move({0, 150});
    Up({0, 150});  // released over the button: the click was cancelled
    EXPECT_EQ(s.clicks, 0);
    EXPECT_FALSE(s.view->dragging);

    // A tap that stays put is still a click.
    s.view->SetScrollOffset(0);
    s.view->velocity = 0;
    Down({0, 150});
    Move({0, 153});
    Up({0, 153});
    EXPECT_EQ(s.clicks, 1);
}

TEST_F(ScrollViewTest, ItemsScrolledOutOfViewAreClippedAndCannotBePressed) {
    ScrollScene s(1000);
    s.view->SetScrollOffset(300);  // the row is now at y 410..490, above the view's top edge
    Down({0, 450});
    Up({0, 450});
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(EventSystem::Raycast(At({0, 450})), nullptr);

    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    ASSERT_EQ(items.size(), 2u);  // the view's background, then the row
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_NEAR(items[1].clip.x, At({-300, -200}).x, 1e-2f);
    EXPECT_NEAR(items[1].clip.y, At({-300, -200}).y, 1e-2f);
    EXPECT_NEAR(items[1].clip.width, 600, 1e-2f);
    EXPECT_NEAR(items[1].clip.height, 400, 1e-2f);
}
