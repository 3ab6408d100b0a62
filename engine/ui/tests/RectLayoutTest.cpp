/*
 * Checks where rectangles end up in the world and which object a point hits. The trees are built
 * with UiWorld, and WorldRect() updates the layout before each reading, so a test can change an
 * anchor, a size or the canvas scale and read the result without running a frame. Expected values
 * are in screen pixels with y up, on a screen of 1280 x 720.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::RectSpec;
using testing::UiWorld;

// The tolerance of a thousandth of a pixel absorbs float rounding from anchors and scaling.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(RectLayout, AnchorsPivotAndSizeAgainstTheScreenCanvas) {
    struct Case {
        const char* name;
        RectSpec spec;
        Rect expected; // world (screen pixels, y up)
    };
    // Size is the anchor span times the parent size plus sizeDelta. The pivot point lies at the
    // pivot's share of the anchor span, moved by the anchored position. For the inset row the size
    // is 1280 - 20 by 720 - 40, centred on 640, 360, which gives x = 640 - 630 = 10 and y = 360 -
    // 340 = 20. For the off-centre pivot the width is 640 and the pivot x is 640 + 5 = 645, so the
    // left edge is 645 - 640 = 5.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {}}, {590, 335, 100, 50}},
        {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}}, {0, 0, 1280, 720}},
        {"stretched with inset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {}}, {10, 20, 1260, 680}},
        {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -10}}, {10, 610, 200, 100}},
        {"bottom-right corner", {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {-5, 5}}, {1225, 5, 50, 50}},
        {"horizontal band", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 80}, {}}, {0, 320, 1280, 80}},
        {"pivot at its corner", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 40}, {}}, {640, 360, 30, 40}},
        {"stretch with off-centre pivot", {{0, 0}, {0.5f, 1}, {1, 0}, {0, 0}, {5, 0}}, {5, 0, 640, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        Object* o = w.MakeRect("Panel", w.canvas, c.spec);
        ExpectRect(w.WorldRect(o), c.expected);
        // Layout must not rewrite the value that was set, so the comparison is exact.
        EXPECT_EQ(o->GetComponent<RectTransform>()->anchoredPosition(), c.spec.anchoredPosition);
    }
}

TEST(RectLayout, NestedParentsAndCanvasScaling) {
    struct Case {
        const char* name;
        Vec2 referenceResolution;
        // 0 scales by width, 1 by height. A 2560 x 720 reference gives 1280 / 2560 = 0.5 by width,
        // which shrinks the 200 x 100 child to 100 x 50, but 720 / 720 = 1 by height.
        float match;
        Rect expected;
    };
    // Child covers the middle half of a 400 x 200 parent at the canvas centre.
    const Case cases[] = {
        {"reference equals screen", {1280, 720}, 0.0f, {540, 310, 200, 100}},
        {"half-size reference doubles everything", {640, 360}, 0.0f, {440, 260, 400, 200}},
        {"match height of a wider reference", {2560, 720}, 1.0f, {540, 310, 200, 100}},
        {"match width of a wider reference", {2560, 720}, 0.0f, {590, 335, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        Canvas* canvas = w.canvas->GetComponent<Canvas>();
        canvas->referenceResolution = c.referenceResolution;
        canvas->matchWidthOrHeight = c.match;
        Object* parent = w.MakeRect("Parent", w.canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {}});
        Object* child = w.MakeRect("Child", parent, {{0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {}});
        ExpectRect(w.WorldRect(child), c.expected);
    }
}

TEST(RectLayout, ParentResizeKeepsAnchoredPositionAndGameMovesAreKept) {
    UiWorld w;
    Object* parent = w.MakeRect("Parent", w.canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {}});
    Object* child = w.MakeRect("Child", parent, {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}});
    // The parent's top-right corner is at 840, 460. The child's pivot is 10 in from it at 830,
    // 450, and its size of 50 puts the lower left at 780, 400.
    ExpectRect(w.WorldRect(child), {780, 400, 50, 50});
    // The parent grows: the child stays pinned to the top-right corner.
    parent->GetComponent<RectTransform>()->SetSizeDelta({600, 400});
    ExpectRect(w.WorldRect(child), {880, 500, 50, 50});
    // Game code moves the object through its transform (a flying icon): the move sticks and
    // reads back as the anchored position.
    child->transform().SetPosition(Vec2{100, 100});
    ExpectRect(w.WorldRect(child), {50, 50, 50, 50});
    // The parent now reaches 940, 560, and the anchored position is the pivot measured from there:
    // 100 - 940 = -840 and 100 - 560 = -460.
    Vec2 anchored = child->GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_NEAR(anchored.x, -840.0f, 1e-3f);
    EXPECT_NEAR(anchored.y, -460.0f, 1e-3f);
}

TEST(RectLayout, ObjectPositionOfTemplateIsTheAnchoredPosition) {
    UiWorld w;
    RegisterUiComponents();
    Json spec;
    ASSERT_TRUE(TryParseJson(R"({"name": "Badge", "position": [30, -20, 0],
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 10]}}]})", spec));
    Object* badge = w.engine.templates().InstantiateJson(spec, w.canvas, "inline");
    ASSERT_NE(badge, nullptr);
    // Position is given on the object, not in the RectTransform fields. With default centre
    // anchors the pivot lands at 670, 340, and half the size of 10 comes off each axis.
    ExpectRect(w.WorldRect(badge), {665, 335, 10, 10});
}

TEST(HitTesting, PointsAgainstRectanglesMasksAndScale) {
    UiWorld w;
    w.MakeImage("Button", w.canvas, {200, 100});                    // 540..740 x 310..410
    Object* scaled = w.MakeRect("Scaled", w.canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0}});
    // The scale halves what is drawn and hit: the point 60, 20 lies inside the unscaled 100 x 100
    // but misses.
    scaled->transform().localScale = {0.5f, 0.5f, 1.0f};
    w.MakeImage("Small", scaled, {100, 100});                         // 0..50 x 0..50
    Object* mask = w.MakeRect("Mask", w.canvas, {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0}});
    mask->AddComponent<RectMask2D>();
    w.MakeImage("Clipped", mask, {300, 100});                         // shows 1180..1280 x 620..720 only

    struct Case {
        Vec2 point;
        const char* expected; // top hit, "" for none
    };
    const Case cases[] = {
        {{640, 360}, "Button"},  {{540, 310}, "Button"}, {{740, 410}, "Button"}, {{539.5f, 360}, ""},
        {{640, 410.5f}, ""},     {{25, 25}, "Small"},    {{49, 49}, "Small"},    {{60, 20}, ""},
        {{1230, 670}, "Clipped"}, {{1100, 670}, ""}, // inside the image but outside its mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Cat("point ", c.point.x, ",", c.point.y));
        // No frame or Layout() call comes before this, so the raycast has to work on a tree that
        // was only just built. Points exactly on an edge or corner count as hits, while half a
        // pixel outside does not.
        auto hits = w.ui->events().RaycastAll(c.point);
        // front() may not be called on an empty result, so a miss is turned into an empty name
        // first.
        EXPECT_EQ(hits.empty() ? std::string() : hits.front().name(), c.expected);
    }
}

} // namespace
} // namespace engine
