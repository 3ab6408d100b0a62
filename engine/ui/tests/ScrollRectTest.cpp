/*
 * Drives a vertical ScrollRect by pointer, by wheel and from code, and checks the content
 * position, the velocity and the change events. The local ListView helper builds the view and its
 * content in a UiWorld and records the events. Pointer input is fed straight to the event system,
 * one move per frame, while wheel input goes through the scripted source and needs a UiWorld made
 * with input. Content y is 0 at the top and grows to 600 at the bottom end.
 */
#include "UiTestSupport.h"

#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::CENTRE;
using testing::UiWorld;

constexpr float DT = 1.0f / 60.0f;

// A 400 x 400 view at the screen centre over a 1000-high column (600 hidden), top aligned.
struct ListView {
    UiWorld& w;
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<Vec2> changes;

    explicit ListView(UiWorld& world, MovementType type = MovementType::ELASTIC) : w(world) {
        Object* view = w.MakeImage("View", w.canvas, {400, 400});
        view->AddComponent<RectMask2D>();
        // The anchors stretch the content across the view's width and hang it from the top edge,
        // so a positive anchored y has scrolled toward later content.
        content = w.MakeRect("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {}})->GetComponent<RectTransform>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = type;
        scroll->onValueChanged.AddListener([this](Vec2 v) { changes.push_back(v); });
        w.Frame(DT);
        // Drops whatever the first frame reported, so that tests count only the changes they
        // cause.
        changes.clear();
    }
    float y() const { return content->anchoredPosition().y; }
    // Drags by `step` per frame for `frames` frames, without releasing.
    void Drag(float step, int frames) {
        Vec2 at = CENTRE;
        w.Feed(1, PointerPhase::DOWN, at);
        for (int i = 0; i < frames; ++i) {
            at.y += step;
            w.Feed(1, PointerPhase::MOVE, at);
            w.Frame(DT);
        }
        last = at;
    }
    // Needs a Drag() before it, which sets the place of the release.
    void Release() { w.Feed(1, PointerPhase::UP, last); }
    Vec2 last;
};

TEST(ScrollView, NormalisedPositionRunsOverTheHiddenPart) {
    struct Case {
        float contentY;
        float expected;
    };
    // The normalised value is 1 at the top and 0 at the bottom: y = 150 gives 1 - 150 / 600 =
    // 0.75.
    const Case cases[] = {{0, 1.0f}, {600, 0.0f}, {300, 0.5f}, {150, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentY);
        UiWorld w;
        ListView list(w, MovementType::UNRESTRICTED);
        list.content->SetAnchoredPosition({0, c.contentY});
        EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), c.expected, 1e-4f);
        list.scroll->SetVerticalNormalizedPosition(c.expected);
        EXPECT_NEAR(list.y(), c.contentY, 1e-3f) << "the setter is the inverse";
    }
}

TEST(ScrollView, DragFollowsThePointerAndReportsChanges) {
    UiWorld w;
    ListView list(w);
    list.Drag(20, 5);
    // The content moves one to one with the pointer, 5 * 20 = 100. The button is not released, so
    // the view still counts as dragging.
    EXPECT_NEAR(list.y(), 100.0f, 1e-3f);
    EXPECT_TRUE(list.scroll->isDragging());
    ASSERT_EQ(list.changes.size(), 5u) << "one value change per frame that moved";
    EXPECT_NEAR(list.changes.back().y, 1.0f - 100.0f / 600.0f, 1e-4f);
}

TEST(ScrollView, InertiaCoastsOnUnscaledTimeAndStops) {
    UiWorld w;
    ListView list(w);
    list.Drag(20, 6);
    // Set after the drag and before the release, so the coasting runs with game time standing
    // still.
    w.engine.time().timeScale = 0.0f; // the game is paused; menus still coast
    list.Release();
    float released = list.y();
    w.Frame(DT);
    EXPECT_GT(list.y(), released) << "keeps moving after release";
    EXPECT_GT(list.scroll->velocity().y, 0.0f);
    // The limit of 600 frames, ten seconds, ends the loop if the velocity never becomes exactly
    // zero.
    for (int i = 0; i < 600 && !(list.scroll->velocity() == Vec2{}); ++i) w.Frame(DT);
    EXPECT_EQ(list.scroll->velocity(), Vec2{}) << "decelerates to a stop";
    EXPECT_GT(list.y(), released + 50.0f);
    EXPECT_LE(list.y(), 600.0f + 1e-3f);
    // A press on a coasting list stops it.
    list.Drag(20, 6);
    list.Release();
    w.Frame(DT);
    // Another finger presses, and no frame runs before the check: the press itself has to clear
    // the velocity.
    w.Feed(2, PointerPhase::DOWN, CENTRE);
    EXPECT_EQ(list.scroll->velocity(), Vec2{});
}

TEST(ScrollView, PositionSetFromCodeDoesNotFeedBack) {
    UiWorld w;
    ListView list(w);
    // Code that writes the position in answer to a change event would loop if its own write raised
    // another. Half of 600 puts the content at 300, and the two frames would also bring out a late
    // report.
    list.scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(list.y(), 300.0f, 1e-3f);
    w.Frame(DT);
    w.Frame(DT);
    EXPECT_TRUE(list.changes.empty());
    // Moves by the player still come through.
    list.Drag(20, 1);
    EXPECT_EQ(list.changes.size(), 1u);
}

TEST(ScrollView, EdgesClampedOrElastic) {
    struct Case {
        const char* name;
        MovementType type;
        float afterDragMin, afterDragMax; // content y after dragging 100 down past the top
        float settled;                    // after release and a second of frames
    };
    // The drag pulls 5 * 20 = 100 past the top. Clamped content does not move, elastic content
    // follows part of the way and springs back, and unrestricted content stays at -100.
    const Case cases[] = {
        {"clamped", MovementType::CLAMPED, 0.0f, 0.0f, 0.0f},
        {"elastic", MovementType::ELASTIC, -99.0f, -1.0f, 0.0f},
        {"unrestricted", MovementType::UNRESTRICTED, -100.0f, -100.0f, -100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        ListView list(w, c.type);
        // Without inertia, movement after the release can only come from the edge rule.
        list.scroll->inertia = false;
        list.Drag(-20, 5);
        EXPECT_GE(list.y(), c.afterDragMin - 1e-3f);
        EXPECT_LE(list.y(), c.afterDragMax + 1e-3f);
        list.Release();
        for (int i = 0; i < 60; ++i) w.Frame(DT);
        EXPECT_NEAR(list.y(), c.settled, 0.5f);
    }
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// The wheel scrolls a view only while the pointer is over it, by wheelSpeed per notch, up
// showing what is above, and held at the ends like a drag.
TEST(ScrollView, WheelScrollsTheViewUnderThePointerWithinItsEnds) {
    struct Case {
        const char* what;
        Vec2 pointer;
        std::vector<float> notches; // one frame each
        float expectedY;
    };
    // Each notch is worth 100 units here. Down three and up one gives 300 - 100 = 200, and nine
    // notches would reach 900 but are held at 600.
    const Case cases[] = {
        {"down two notches", CENTRE, {-2}, 200},
        {"down then back up", CENTRE, {-3, 1}, 200},
        {"past the bottom end", CENTRE, {-9}, 600},
        {"up at the top", CENTRE, {1}, 0},
        {"pointer outside the view", {20, 20}, {-2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag installs the scripted input; without it w.script is null.
        UiWorld w(true);
        ListView list(w, MovementType::CLAMPED);
        list.scroll->wheelSpeed = 100;
        for (float n : c.notches) {
            w.script->MouseWheel({0, n}, c.pointer);
            w.Frame(DT);
        }
        EXPECT_NEAR(list.y(), c.expectedY, 1e-3f);
    }
}

TEST(ScrollView, WheelDoesNothingWithoutASpeed) {
    UiWorld w(true);
    ListView list(w, MovementType::CLAMPED);
    // wheelSpeed is left at its default, under which three notches over the view move nothing.
    w.script->MouseWheel({0, -3}, CENTRE);
    w.Frame(DT);
    EXPECT_EQ(list.y(), 0.0f);
}

} // namespace
} // namespace engine
