// The paged strip: where a release settles, how an animated scroll moves and lands, and the
// previous and next buttons at the ends.
#include "menus/ScrollPageTool.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "menus/MenusComponents.h"

#include <gtest/gtest.h>

#include <memory>

namespace menus {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// SetUp makes only the engine; each test builds the strip it needs. The helpers below work on the
// strip built last, so a test that makes several destroys one before it builds the next.
class ScrollPageToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        e = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
        e->Set<engine::InputSystem>(engine::CreateInputSystem(true));
        engine::CreateUiSystem(*e);
    }

    // A strip of `pages` pages 500 x 300 with 20 between them (P = 520).
    ScrollPageTool* Strip(int pages, const char* axis = "Horizontal", int frames = 10) {
        // The pages are named Page0, Page1 and so on, and are the same size as the strip, so one
        // page fills the view.
        engine::Json content = engine::Json::array();
        for (int i = 0; i < pages; ++i) content.push_back({{"name", "Page" + std::to_string(i)}, {"components", {Rect(500, 300)}}});
        // The tool's object fields are given as paths from the strip: "Content" is a child and "."
        // is the strip itself. Renaming a child below means changing its path here too.
        engine::Json spec = {
            {"name", "Strip"},
            {"components",
             {Rect(500, 300),
              {{"type", "ScrollPageTool"},
               {"fields",
                {{"scrollTransformRect", "Content"}, {"baseRect", "."}, {"spacing", 20}, {"durationFrame", frames},
                 {"pageLastButton", "Previous"}, {"pageNextButton", "Next"}, {"mAxis", axis}}}}}},
            {"children",
             {{{"name", "Content"}, {"components", {Rect(500, 300)}}, {"children", content}},
              {{"name", "Previous"}, {"components", {Rect(50, 50), {{"type", "Button"}}}}},
              {{"name", "Next"}, {"components", {Rect(50, 50), {{"type", "Button"}}}}}}}};
        engine::Object* o = e->templates().InstantiateJson(spec, nullptr, "strip");
        // An ASSERT cannot be used in a function that returns a value, so a failed build is
        // reported here and the caller receives null.
        EXPECT_NE(o, nullptr);
        strip = o;
        return o ? o->GetComponent<ScrollPageTool>() : nullptr;
    }
    static engine::Json Rect(float w, float h) {
        return {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {w, h}}, {"anchoredPosition", {0, 0}}}}};
    }
    // Valid only between a call to Strip and the destruction of that strip, as neither the pointer
    // nor the search is checked.
    engine::RectTransform& Content() { return engine::RectOf(*strip->Find("Content")); }
    engine::Button& Button(const char* name) { return *strip->Find(name)->GetComponent<engine::Button>(); }

    std::unique_ptr<engine::Engine> e;
    engine::Object* strip = nullptr;
};

TEST_F(ScrollPageToolTest, ReleasesSettleOnThePagesTheRulesGive) {
    struct Case {
        const char* axis;
        // Page n rests at -520 n on a horizontal strip and at +520 n on a vertical one. So -640 is
        // 640 / 520 = 1.231 pages along, which is 0.231 past page 1, and 640 on a vertical strip
        // is the same place.
        float position; // the content's coordinate along the axis at the release
        int target;     // the page the strip was on
        int expected;
    };
    const Case cases[] = {
        {"Horizontal", -600.0f, 1, 1}, // forward, 0.154 of a page: stays
        {"Horizontal", -640.0f, 1, 2}, // forward, 0.231: next page
        {"Horizontal", -450.0f, 1, 1}, // back, 0.865 left: stays
        {"Horizontal", -300.0f, 1, 0}, // back, 0.577: previous page
        {"Horizontal", 100.0f, 1, 0},  // pulled before the first page
        {"Horizontal", -5000.0f, 2, 3}, // far past the last page: the last one
        {"Vertical", -50.0f, 0, 0},    // a vertical strip pulled below its first page
        {"Vertical", 640.0f, 1, 2},
    };
    for (const Case& c : cases) {
        ScrollPageTool* tool = Strip(4, c.axis);
        ASSERT_NE(tool, nullptr);
        // Set by hand because the answer depends on where the strip came from: the same position
        // can settle differently when reached forwards or backwards.
        tool->targetIndex = c.target;
        Content().SetAnchoredPosition(c.axis[0] == 'H' ? engine::Vec2{c.position, 0} : engine::Vec2{0, c.position});
        EXPECT_EQ(tool->NearestPage(), c.expected) << c.axis << " at " << c.position << " from page " << c.target;
        // The frame between destroying this strip and building the next keeps the cases apart.
        e->Destroy(strip);
        e->Frame(FRAME);
    }
}

TEST_F(ScrollPageToolTest, AReleaseWhereAPageRestsStaysOnIt) {
    ScrollPageTool* tool = Strip(5);
    for (int page = 0; page < 5; ++page) {
        // For the first and last pages this also tries targets -1 and 5, which are no pages at
        // all. The resting place has to win over them.
        for (int target : {page - 1, page, page + 1}) {
            tool->targetIndex = target;
            Content().SetAnchoredPosition(tool->PagePosition(page));
            EXPECT_EQ(tool->NearestPage(), page) << "resting on " << page << ", last heading for " << target;
        }
    }
}

TEST_F(ScrollPageToolTest, AScrollMovesOnItsFramesAndLandsOnTheNext) {
    ScrollPageTool* tool = Strip(3);
    int arrived = 0;
    tool->scrollEvent.AddListener([&] { ++arrived; });
    Content().SetAnchoredPosition({0.0f, 35.0f}); // off the axis: the scroll puts it back to 0
    e->time().timeScale = 0.0f;                   // a frozen battle does not hold the strip
    // The press's own frame makes the first step; nine more follow, and the next lands.
    tool->ScrollToPage(1, true);
    // The content travels from 0 down to -520, so each position may not be greater than the one
    // before. Equal is allowed, since the curve may barely move in a frame.
    float last = 0.0f;
    for (int frame = 1; frame <= 9; ++frame) {
        e->Frame(FRAME);
        const engine::Vec2 at = Content().anchoredPosition();
        EXPECT_EQ(at.y, 0.0f);
        EXPECT_LE(at.x, last) << "frame " << frame;
        EXPECT_GT(at.x, -520.0f) << "landed early, frame " << frame;
        EXPECT_EQ(arrived, 0);
        last = at.x;
    }
    // The strip was built with 10 frames: one step inside ScrollToPage and nine in the loop use
    // them up, and this frame puts the content exactly on the page and raises the event once.
    e->Frame(FRAME);
    EXPECT_FLOAT_EQ(Content().anchoredPosition().x, -520.0f);
    EXPECT_EQ(arrived, 1);
}

TEST_F(ScrollPageToolTest, ADragStopsTheScrollWhereItIs) {
    ScrollPageTool* tool = Strip(3);
    tool->ScrollToPage(2, true);
    e->Frame(FRAME);
    e->Frame(FRAME);
    engine::PointerEventData drag;
    tool->OnBeginDrag(drag);
    const float held = Content().anchoredPosition().x;
    // Fifteen frames are more than the rest of a 10 frame scroll needs, so one still running would
    // have reached page 2 by now.
    for (int i = 0; i < 15; ++i) e->Frame(FRAME);
    EXPECT_EQ(Content().anchoredPosition().x, held);
    EXPECT_FALSE(tool->IsScrolling());
}

TEST_F(ScrollPageToolTest, ButtonsStopAtTheEnds) {
    ScrollPageTool* tool = Strip(3);
    EXPECT_FALSE(Button("Previous").interactable);
    EXPECT_TRUE(Button("Next").interactable);
    // Invoking the event directly shows that the tool itself has attached a listener to the
    // button. The target and both buttons change at once, before a frame has run: they follow the
    // page being headed for, not the content's position.
    Button("Next").onClick.Invoke();
    EXPECT_EQ(tool->targetIndex, 1);
    EXPECT_TRUE(Button("Previous").interactable);
    // Comes while the first scroll is still under way, and counts on from its target, not from the
    // place the content has reached.
    tool->NextPage();
    EXPECT_EQ(tool->targetIndex, 2);
    EXPECT_FALSE(Button("Next").interactable);
    tool->NextPage(); // on the last page: animates to the same page
    EXPECT_EQ(tool->targetIndex, 2);
    // Twelve frames cover the whole 10 frame scroll. Page 2 rests at 2 x -520 = -1040.
    for (int i = 0; i < 12; ++i) e->Frame(FRAME);
    EXPECT_FLOAT_EQ(Content().anchoredPosition().x, -1040.0f);
}

// One page a turn of the wheel, whichever way and however far it turned, and only while the
// pointer is over the strip.
TEST_F(ScrollPageToolTest, TheWheelTurnsOnePageUnderThePointer) {
    struct Case {
        const char* what;
        engine::Vec2 notches;
        // The strip is 500 x 300, so a pointer at (10, 10) is over it and one at (900, 900) is
        // well outside.
        engine::Vec2 pointer;
        int start, expected;
    };
    const Case cases[] = {
        {"down", {0, -1}, {10, 10}, 0, 1},           {"down three notches", {0, -3}, {10, 10}, 0, 1},
        {"up", {0, 1}, {10, 10}, 2, 1},              {"right", {1, 0}, {10, 10}, 1, 2},
        {"up on the first page", {0, 1}, {10, 10}, 0, 0}, {"down on the last page", {0, -1}, {10, 10}, 2, 2},
        {"pointer off the strip", {0, -1}, {900, 900}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollPageTool* tool = Strip(3);
        // Without animation the strip is at rest on its start page, so any movement afterwards
        // comes from the wheel.
        tool->ScrollToPage(c.start, false);
        auto* script = dynamic_cast<engine::ScriptedInputSource*>(&e->Get<engine::InputSystem>()->Source());
        ASSERT_NE(script, nullptr);
        script->MouseWheel(c.notches, c.pointer);
        for (int i = 0; i < 12; ++i) e->Frame(FRAME);
        EXPECT_EQ(tool->targetIndex, c.expected);
        // Checked along with the target, so that a turn which changes the page number without
        // moving the content also fails.
        EXPECT_FLOAT_EQ(Content().anchoredPosition().x, -520.0f * static_cast<float>(c.expected));
        e->Destroy(strip);
        e->Frame(FRAME);
    }
}

// With no pages there is no last index to stop at. The target must stay 0 instead of becoming -1,
// and both buttons are off because the strip is at both ends at once.
TEST_F(ScrollPageToolTest, AStripWithoutPagesDoesNothing) {
    ScrollPageTool* tool = Strip(0);
    tool->NextPage();
    tool->PreviousPage();
    engine::PointerEventData drag;
    tool->OnEndDrag(drag);
    e->Frame(FRAME);
    EXPECT_EQ(tool->targetIndex, 0);
    EXPECT_FALSE(Button("Previous").interactable);
    EXPECT_FALSE(Button("Next").interactable);
}

TEST_F(ScrollPageToolTest, NoFramesLandsAtOnce) {
    ScrollPageTool* tool = Strip(3, "Horizontal", 0);
    int arrived = 0;
    tool->scrollEvent.AddListener([&] { ++arrived; });
    // With a duration of 0 frames the move and its event both happen inside this call; no frame is
    // run before the checks.
    tool->ScrollToPage(2, true);
    EXPECT_FLOAT_EQ(Content().anchoredPosition().x, -1040.0f);
    EXPECT_EQ(arrived, 1);
}

TEST(EasingCurve, HoldsItsEndsAndPassesItsKeys) {
    EasingCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.25f); // the default straight line
    // The first two numbers of a key are its time and value. Before the first key and after the
    // last one the curve holds the end values, which is what -1 and 2 try out.
    curve.keys = {{0, 0, 0, 0}, {0.5f, 0.6f, 1, 1}, {1, 1, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 1.0f);
    // A straight line between the first two keys would give 0.12 here, so the check also shows
    // that the numbers after the value bend the curve.
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f); // eases in
}

} // namespace
} // namespace menus
