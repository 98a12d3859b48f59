/*
 * Small canvases are turned into a flat list of draw items, whose order, colours and corners are
 * then checked. UiDrawList::Build reads the current state of the objects, so a test changes
 * something and builds again into the same vector to see the effect. Items come in drawing order,
 * bottom first, and the tests pick them by index, so adding or reordering elements in a scene
 * shifts the indices used below it.
 */
#include "engine/ui/ui_draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {
std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    // An item without an image is taken to be a label, so its label pointer must be set.
    for (const UiDrawItem& i : items)
        names.push_back((i.image ? i.image->gameObject : i.label->gameObject)->name);
    return names;
}
}  // namespace

class UiDrawListTest : public UiTest {};

TEST_F(UiDrawListTest, CanvasesBySortingOrderThenHierarchyOrder) {
    // The canvas with the higher order is created first, so creation order alone would put popup
    // at the front of the list instead of at the end.
    GameObject* top = MakeCanvas(3);
    MakeImage(top, "popup", {0, 0}, {10, 10});
    GameObject* main = MakeCanvas(0);
    GameObject* panel = MakeImage(main, "panel", {0, 0}, {100, 100});
    MakeImage(panel, "panel/icon", {0, 0}, {10, 10});
    GameObject* caption = GameObject::Create("panel/caption", panel);
    caption->AddComponent<RectTransform>();
    caption->AddComponent<Label>()->text = "Hello";
    MakeImage(main, "footer", {0, -500}, {10, 10});
    MakeImage(main, "hidden", {0, 0}, {10, 10})->SetActive(false);

    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    EXPECT_EQ(Names(items),
              (std::vector<std::string>{"panel", "panel/icon", "panel/caption", "footer", "popup"}));
    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Label);
    EXPECT_EQ(items[2].label->text, "Hello");

    // Built again into the same buffer: same list, no growth.
    const auto* data = items.data();
    // Build replaces what the vector held, so there are 5 items and not 10. An unchanged data
    // pointer shows that the storage was reused.
    UiDrawList::Build(items);
    EXPECT_EQ(items.size(), 5u);
    EXPECT_EQ(items.data(), data);
}

TEST_F(UiDrawListTest, NonInteractableButtonsAreDimmedAndHeldButtonsShrink) {
    int clicks = 0;
    GameObject* canvas = MakeCanvas();
    Button* disabled = MakeButton(canvas, "disabled", {-300, 0}, {200, 100}, &clicks);
    disabled->interactable = false;
    disabled->dimmedAlpha = 0.5f;
    GameObject* caption = MakeImage(disabled->gameObject, "caption", {0, 0}, {100, 40});
    caption->GetComponent<Image>()->color = Color(0, 0, 0, 0.8f);
    Button* live = MakeButton(canvas, "live", {300, 0}, {200, 100}, &clicks);

    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.4f);  // children of a dimmed button are dimmed too
    EXPECT_FLOAT_EQ(items[2].color.a, 1.0f);
    // Corners 0 and 1 are the ends of the bottom edge, so their distance is the drawn width. The
    // fixture's reference-sized screen keeps 200 canvas units at 200 pixels.
    EXPECT_NEAR(items[2].corners[1].x - items[2].corners[0].x, 200, 1e-3f);

    Down({300, 0});
    UiDrawList::Build(items);
    EXPECT_NEAR(items[2].corners[1].x - items[2].corners[0].x, 200 * live->pressedScale, 1e-3f);
    Up({300, 0});
    UiDrawList::Build(items);
    EXPECT_NEAR(items[2].corners[1].x - items[2].corners[0].x, 200, 1e-3f);
}

// A turn by 90 degrees takes (x, y) to (-y, x). Corner 0, at (-100, -10), therefore lands on (10,
// -100), and the opposite corner 2, at (100, 10), lands on (-10, 100).
TEST_F(UiDrawListTest, CornersFollowRotation) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = MakeImage(canvas, "bar", {0, 0}, {200, 20});
    bar->transform.SetLocalRotation(90);
    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    ASSERT_EQ(items.size(), 1u);
    // Bottom-left of the bar is now at the bottom-right of its turned footprint.
    EXPECT_NEAR(items[0].corners[0].x, At({10, -100}).x, 1e-2f);
    EXPECT_NEAR(items[0].corners[0].y, At({10, -100}).y, 1e-2f);
    EXPECT_NEAR(items[0].corners[2].x, At({-10, 100}).x, 1e-2f);
    EXPECT_NEAR(items[0].corners[2].y, At({-10, 100}).y, 1e-2f);
}

// A group fades its own object's image as well as those below it. Row ends at 0.8 * 0.5 * 0.5 =
// 0.2, while outside, a sibling of the board, keeps its full alpha.
TEST_F(UiDrawListTest, ACanvasGroupFadesItsWholeSubtreeAndNestedGroupsMultiply) {
    GameObject* canvas = MakeCanvas();
    GameObject* board = MakeImage(canvas, "board", {0, 0}, {100, 100});
    board->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* row = MakeImage(board, "row", {0, 0}, {10, 10});
    row->GetComponent<Image>()->color = Color(1, 1, 1, 0.8f);
    row->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage(canvas, "outside", {0, -300}, {10, 10});

    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(items[2].color.a, 1.0f);
    board->GetComponent<CanvasGroup>()->alpha = 0;  // a group at 0 draws nothing beneath it
    UiDrawList::Build(items);
    EXPECT_EQ(Names(items), std::vector<std::string>{"outside"});
}
