/*
 * Checks where rectangles end up on the canvas and on the screen, given their anchors, pivot,
 * position, size and the transforms above them. Layouts are built from images under a canvas, and
 * their bounds are compared with figures worked out by hand, in canvas units with the origin at
 * the centre and y upwards. Further tests take the way back from canvas to local points, the
 * scaling of the reference resolution to the window, and the placing of one element over another
 * on a different canvas.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_geometry.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// Carries the local rectangle through the transforms up to the canvas and takes the upright box
// around the result. The object must have a RectTransform, as the pointer is used unchecked.
Rect CanvasBounds(GameObject* o) {
    const RectTransform* rt = o->GetComponent<RectTransform>();
    return UiGeometry::Bounds(UiGeometry::LocalToCanvas(*o), rt->rect());
}

// Takes the expected edges, not a width and height, so that cases can be written as left, bottom,
// right, top.
void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.x, x0, 1e-3f);
    EXPECT_NEAR(r.y, y0, 1e-3f);
    EXPECT_NEAR(r.x + r.width, x1, 1e-3f);
    EXPECT_NEAR(r.y + r.height, y1, 1e-3f);
}

struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    float scale;
    float x0, y0, x1, y1;  // expected canvas bounds
};

}  // namespace

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndStretchPlaceTheChildInsideItsParent) {
    // Parent: 400 x 200 centred at (100, 50), so x -100..300, y -50..150.
    const LayoutCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 1, 50, 25, 150, 75},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, 1, -90, 90, 10, 140},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 20}, 1, 275, -45, 295, -25},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-5, -5}, {-30, -70}, 1, -90, -20, 280, 110},
        {"stretched across", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {-40, 60}, 1, -80, 20, 280, 80},
        {"pivot at the corner", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, 1, 100, 50, 200, 100},
        {"scaled about its pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {10, 10}, 2, 100, 50, 120, 70},
    };
    // Take "stretched with margins": the anchors span the parent's 400 x 200, and sizeDelta (-30,
    // -70) leaves 370 x 130. The centre moves from (100, 50) by (-5, -5) to (95, 45), so x runs
    // from 95 - 185 = -90 to 280 and y from 45 - 65 = -20 to 110.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* canvas = MakeCanvas();
        GameObject* parent = MakeImage(canvas, "parent", {100, 50}, {400, 200});
        GameObject* child = MakeImage(parent, "child", {}, {});
        auto* rt = child->GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.sizeDelta;
        child->transform.localScale = {c.scale, c.scale, 1};
        ExpectRect(CanvasBounds(child), c.x0, c.y0, c.x1, c.y1);
        Destroy(canvas);
        // No frame runs in this test, so the destruction is carried out here and the next case
        // starts without this canvas.
        World::FlushDestroys();
    }
}

TEST_F(RectTransformTest, StretchHelperAndSetSizeAgreeWithTheAnchors) {
    GameObject* canvas = MakeCanvas();
    GameObject* parent = MakeImage(canvas, "parent", {100, 50}, {400, 200});
    GameObject* child = MakeImage(parent, "child", {}, {});
    auto* rt = child->GetComponent<RectTransform>();
    // The margins go left, right, bottom, top: -100 + 10, 300 - 20, -50 + 30 and 150 - 40 give the
    // same box as the "stretched with margins" case above.
    rt->Stretch(10, 20, 30, 40);
    ExpectRect(CanvasBounds(child), -90, -20, 280, 110);
    rt->SetSize({100, 100});
    // size() is the resolved size, not sizeDelta: on anchors stretched over this parent, 100 x 100
    // corresponds to a sizeDelta of (-300, -100).
    EXPECT_NEAR(rt->size().x, 100, 1e-3f);
    EXPECT_NEAR(rt->size().y, 100, 1e-3f);
}

TEST_F(RectTransformTest, RefreshWritesThePivotOffsetIntoTheTransform) {
    GameObject* canvas = MakeCanvas();
    GameObject* parent = MakeImage(canvas, "parent", {100, 50}, {400, 200});
    GameObject* child = MakeImage(parent, "child", {}, {});
    child->GetComponent<RectTransform>()->Place({0, 1}, {10, -10}, {100, 50}, {0, 1});
    child->GetComponent<RectTransform>()->Refresh();
    // The anchor is the parent's top-left corner, (-200, 100) from its pivot; adding the position
    // (10, -10) gives (-190, 90).
    EXPECT_NEAR(child->transform.localPosition.x, -190,
                1e-3f);  // parent's left edge is 200 left of its pivot
    EXPECT_NEAR(child->transform.localPosition.y, 90, 1e-3f);
}

TEST_F(RectTransformTest, CanvasToLocalUndoesRotationAndScale) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = MakeImage(canvas, "bar", {100, 0}, {200, 20});
    bar->transform.SetLocalRotation(90);
    auto* rt = bar->GetComponent<RectTransform>();
    Vector2 local;
    // Upright, the bar covers x from 90 to 110 and y from -100 to 100. The point is 90 above its
    // centre, and turning that back by 90 degrees puts it 90 along the bar's own x axis.
    ASSERT_TRUE(rt->CanvasToLocal({100, 90}, local));
    EXPECT_NEAR(local.x, 90, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(rt->ContainsCanvasPoint({100, 90}));
    EXPECT_FALSE(rt->ContainsCanvasPoint({190, 0}));  // inside the unrotated bar only

    bar->transform.localScale = {0, 1, 1};  // squashed flat: nothing maps back
    EXPECT_FALSE(rt->CanvasToLocal({100, 0}, local));
    EXPECT_FALSE(rt->ContainsCanvasPoint({100, 0}));
}

TEST_F(RectTransformTest, ReferenceResolutionScalesToTheWindow) {
    struct WindowCase {
        int width, height;
        float canvasWidth, canvasHeight;  // reference size widened to the window's aspect
        float pixelsPerUnit;
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the canvas is the window
    // divided by it. For 720 x 1920 that is 0.667, so the width stays 1080 and the height grows to
    // 1920 / 0.667 = 2880.
    const WindowCase cases[] = {
        {1080, 1920, 1080, 1920, 1.0f},
        {540, 960, 1080, 1920, 0.5f},
        {2160, 1920, 2160, 1920, 1.0f},  // a wider window widens the canvas
        {720, 1920, 1080, 2880, 0.6666667f},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::width = c.width;
        Screen::height = c.height;
        EXPECT_NEAR(Canvas::size().x, c.canvasWidth, 1e-2f);
        EXPECT_NEAR(Canvas::size().y, c.canvasHeight, 1e-2f);

        GameObject* canvas = MakeCanvas();
        GameObject* full = MakeImage(canvas, "full", {}, {});
        full->GetComponent<RectTransform>()->Stretch();
        GameObject* corner = MakeImage(canvas, "corner", {}, {});
        corner->GetComponent<RectTransform>()->Place({1, 1}, {0, 0}, {100, 100}, {1, 1});

        std::vector<UiDrawItem> items;
        UiDrawList::Build(items);
        // Two images, two items, in drawing order: the stretched one comes first. Of the corners,
        // index 0 is the bottom left and index 2 the top right.
        ASSERT_EQ(items.size(), 2u);
        // The stretched image covers the window exactly, in screen pixels.
        EXPECT_NEAR(items[0].corners[0].x, 0, 1e-2f);
        EXPECT_NEAR(items[0].corners[0].y, 0, 1e-2f);
        EXPECT_NEAR(items[0].corners[2].x, c.width, 1e-2f);
        EXPECT_NEAR(items[0].corners[2].y, c.height, 1e-2f);
        // The corner box sits in the top-right corner at the scaled size.
        EXPECT_NEAR(items[1].corners[2].x, c.width, 1e-2f);
        EXPECT_NEAR(items[1].corners[2].y, c.height, 1e-2f);
        // The box is 100 canvas units wide, which makes 50 pixels in the 540 x 960 window.
        EXPECT_NEAR(items[1].corners[2].x - items[1].corners[0].x, 100 * c.pixelsPerUnit, 1e-2f);
        EXPECT_NEAR(items[1].pixelsPerUnit, c.pixelsPerUnit, 1e-4f);
        // Screen and canvas conversions are inverses; the screen's bottom-left is the canvas's.
        const Vector2 bottomLeft = Canvas::ScreenToCanvas({0, 0});
        EXPECT_NEAR(bottomLeft.x, -c.canvasWidth / 2, 1e-2f);
        EXPECT_NEAR(bottomLeft.y, -c.canvasHeight / 2, 1e-2f);
        Destroy(canvas);
        World::FlushDestroys();
    }
}

namespace {
// An overlay on one canvas laid over an element of another, before any frame has been drawn: the
// target sits in a scrolled, scaled list with an off-centre pivot; the overlay under a scaled holder
// with corner anchors.
TEST_F(UiTest, PlaceOverMatchesTheTargetsCanvasRectangleAcrossCanvases) {
    GameObject* list = MakeCanvas(0);
    GameObject* content = MakeImage(list, "Content", {-120, 300}, {900, 1200});
    content->transform.localScale = {0.8f, 0.8f, 1};
    GameObject* card = MakeImage(content, "Card", {50, -400}, {960, 200});
    auto* button = MakeImage(card, "Buy", {330, 10}, {240, 120})->GetComponent<RectTransform>();
    // The pivot point stays where the position put it, so this shifts the rectangle: it now hangs
    // to the right of and below that point. Code that assumed a centred pivot would miss the
    // target.
    button->pivot = {0, 1};

    GameObject* overlay = MakeCanvas(5);
    GameObject* holder = MakeImage(overlay, "Holder", {200, -100}, {400, 400});
    holder->transform.localScale = {2, 2, 1};
    auto* mover = MakeImage(holder, "Overlay", {0, 0}, {10, 10})->GetComponent<RectTransform>();
    mover->anchorMin = mover->anchorMax = {1, 0};

    UiGeometry::PlaceOver(*mover, *button);
    const Rect want = UiGeometry::CanvasRectOf(*button);
    const Rect got = UiGeometry::CanvasRectOf(*mover);
    // Only the resulting canvas rectangles are compared, since the two elements differ in parent
    // scale, anchors and pivot and their own fields cannot match.
    ExpectRect(got, want.x, want.y, want.x + want.width, want.y + want.height);
    // Checks the target's rectangle against a figure of its own, 240 * 0.8 = 192, because both
    // sides of the comparison above come from CanvasRectOf and could be wrong together.
    EXPECT_NEAR(want.width, 240 * 0.8f, 1e-3f);
}
}  // namespace
