// The layout pass lays out a canvas only after something in it changed: every kind of
// change must still be laid out by the next frame, and frames without one lay out nothing.
#include "UiTestSupport.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {
using testing::RectSpec;
using testing::UiWorld;

// Where the object's transform puts its rectangle now, without laying anything out: what
// game code reading positions sees.
Rect PlacedRect(const Object* o) {
    const auto* r = o->GetComponent<RectTransform>();
    Rect local = r->rect();
    const Transform& t = o->transform();
    Vec2 a = t.TransformPoint(local.min()), b = t.TransformPoint(local.max());
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A 400 x 200 panel at the screen centre (440..840 x 260..460) with a 50 x 50 badge pinned
// to its top-right corner, and beside it a vertical group (top-left corner at 100, 600) of
// three 100 x 40 rows with 10 between them.
struct Scene {
    UiWorld w;
    Object* panel = nullptr;
    Object* badge = nullptr;
    Object* group = nullptr;
    Object* rows[3] = {};
    Object* other = nullptr; // a second 300 x 300 panel in the lower-left corner (0..300 x 0..300)
    Scene() {
        panel = w.MakeRect("Panel", w.canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {}});
        badge = w.MakeRect("Badge", panel, {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {}});
        group = w.MakeRect("Group", w.canvas, {{0, 1}, {0, 1}, {0, 1}, {200, 300}, {100, -120}});
        auto* g = group->AddComponent<VerticalLayoutGroup>();
        g->SetSpacing(10);
        for (int i = 0; i < 3; ++i) rows[i] = w.MakeRect(Cat("Row", i), group, {{}, {}, {0.5f, 0.5f}, {100, 40}, {}});
        other = w.MakeRect("Other", w.canvas, {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {}});
    }
    RectTransform& rect(Object* o) { return *o->GetComponent<RectTransform>(); }
    LayoutGroup& layoutGroup() { return *group->GetComponent<LayoutGroup>(); }
    Canvas& canvas() { return *w.canvas->GetComponent<Canvas>(); }
};

TEST(LayoutOnChange, EveryKindOfChangeIsLaidOutByTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::function<Object*(Scene&)> watched;
        Rect expected; // where the watched object is after the next frame
    };
    auto badge = [](Scene& s) { return s.badge; };
    auto row = [](int i) { return [i](Scene& s) { return s.rows[i]; }; };
    const Case cases[] = {
        {"parent size", [](Scene& s) { s.rect(s.panel).SetSizeDelta({600, 400}); }, badge, {890, 510, 50, 50}},
        {"parent size along one axis",
         [](Scene& s) { s.rect(s.panel).SetSizeWithCurrentAnchors(RectAxis::HORIZONTAL, 500); }, badge, {840, 410, 50, 50}},
        {"parent pivot", [](Scene& s) { s.rect(s.panel).SetPivot({0, 0}); }, badge, {990, 510, 50, 50}},
        {"own anchors", [](Scene& s) { s.rect(s.badge).SetAnchors({0, 0}, {0, 0}); }, badge, {390, 210, 50, 50}},
        {"own pivot", [](Scene& s) { s.rect(s.badge).SetPivot({0, 0}); }, badge, {840, 460, 50, 50}},
        {"own anchored position", [](Scene& s) { s.rect(s.badge).SetAnchoredPosition({-10, -20}); }, badge, {780, 390, 50, 50}},
        {"moved to another parent",
         [](Scene& s) { s.badge->SetParent(s.other, false); }, badge, {250, 250, 50, 50}},
        {"shown after its parent changed while it was hidden",
         [](Scene& s) {
             s.badge->SetActive(false);
             s.w.Frame();
             s.rect(s.panel).SetSizeDelta({600, 400});
             s.w.Frame();
             s.badge->SetActive(true);
         },
         badge, {890, 510, 50, 50}},
        {"canvas scale",
         [](Scene& s) { s.canvas().referenceResolution = {640, 360}; }, badge, {940, 460, 100, 100}},
        {"group spacing", [](Scene& s) { s.layoutGroup().SetSpacing(30); }, row(2), {100, 420, 100, 40}},
        {"group padding", [](Scene& s) { s.layoutGroup().SetPadding({5, 0, 20, 0}); }, row(0), {105, 540, 100, 40}},
        {"group alignment",
         [](Scene& s) { s.layoutGroup().SetChildAlignment(TextAnchor::UPPER_RIGHT); }, row(0), {200, 560, 100, 40}},
        {"group child size", [](Scene& s) { s.layoutGroup().SetControlChildSize(true, false); }, row(0), {100, 560, 200, 40}},
        {"group row hidden", [](Scene& s) { s.rows[0]->SetActive(false); }, row(1), {100, 560, 100, 40}},
        {"group row removed (at the end of its frame)",
         [](Scene& s) {
             s.w.engine.Destroy(s.rows[0]);
             s.w.Frame();
         },
         row(1), {100, 560, 100, 40}},
        {"group rows reordered", [](Scene& s) { s.rows[2]->SetSiblingIndex(0); }, row(2), {100, 560, 100, 40}},
        {"group row grows", [](Scene& s) { s.rect(s.rows[0]).SetSizeDelta({100, 90}); }, row(1), {100, 460, 100, 40}},
        {"group row added",
         [](Scene& s) { s.w.MakeRect("Row3", s.group, {{}, {}, {0.5f, 0.5f}, {100, 40}, {}})->SetSiblingIndex(0); },
         row(0), {100, 510, 100, 40}},
        {"group row moved by code goes back to its place",
         [](Scene& s) { s.rect(s.rows[1]).SetAnchoredPosition({500, -500}); }, row(1), {100, 510, 100, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.w.Frame();
        s.w.Frame();
        c.change(s);
        // A frame's own layout lays the change out: what the next frame's game code reads.
        s.w.Frame();
        ExpectRect(PlacedRect(c.watched(s)), c.expected);
    }
}

TEST(LayoutOnChange, ScreenSizeChangeLaysTheCanvasOutAgain) {
    Scene s;
    LayoutCanvases(s.w.engine);
    ExpectRect(PlacedRect(s.badge), {790, 410, 50, 50});
    LayoutCanvases(s.w.engine, {1920, 1080});
    // The canvas keeps its 1280-wide reference and scales 1.5 times about the new centre.
    ExpectRect(PlacedRect(s.badge), {1185, 615, 75, 75});
}

TEST(LayoutOnChange, FramesWithoutAChangeLayNothingOut) {
    Scene s;
    s.w.Frame();
    const Canvas& canvas = s.canvas();
    long passes = canvas.layoutPasses();
    EXPECT_FALSE(canvas.layoutDirty());
    // Nothing changed, or only what layout does not read: a colour, a text, a value set to
    // what it already was, and game code reading world positions.
    auto* label = s.panel->AddComponent<Text>();
    s.w.Frame();
    passes = canvas.layoutPasses();
    for (int i = 0; i < 5; ++i) {
        label->SetText(Cat("score ", i));
        label->color = Color{1, 0, 0, 1};
        s.rect(s.panel).SetSizeDelta({400, 200});
        s.rect(s.rows[0]).SetAnchors({0, 1}, {0, 1});
        (void)s.rect(s.badge).WorldBounds();
        s.w.Frame();
    }
    EXPECT_EQ(canvas.layoutPasses(), passes);

    // Several changes in one frame: one pass for all of them.
    s.rect(s.panel).SetSizeDelta({500, 200});
    s.rect(s.badge).SetPivot({0, 0});
    s.layoutGroup().SetSpacing(20);
    s.w.Frame();
    EXPECT_EQ(canvas.layoutPasses(), passes + 1);
    s.w.Frame();
    EXPECT_EQ(canvas.layoutPasses(), passes + 1);

    // A change in one canvas leaves another canvas alone.
    Object* second = s.w.MakeCanvas("Second", "UI", 1);
    Object* box = s.w.MakeRect("Box", second, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    s.w.Frame();
    const Canvas& other = *second->GetComponent<Canvas>();
    long otherPasses = other.layoutPasses();
    passes = canvas.layoutPasses();
    s.rect(box).SetSizeDelta({-10, -10});
    s.w.Frame();
    EXPECT_EQ(other.layoutPasses(), otherPasses + 1);
    EXPECT_EQ(canvas.layoutPasses(), passes);
}

TEST(LayoutOnChange, TweenedRectanglesMoveEveryFrameWithoutWholeLayouts) {
    Scene s;
    s.w.Frame();
    long passes = s.canvas().layoutPasses();
    RectTransform& badge = s.rect(s.badge);
    TweenVec2(*s.badge, {0, 0}, {-100, 0}, 1.0f, [&badge](Vec2 v) { badge.SetAnchoredPosition(v); });
    float lastX = PlacedRect(s.badge).x;
    for (int i = 0; i < 10; ++i) {
        s.w.Frame(0.1f);
        float x = PlacedRect(s.badge).x;
        EXPECT_LT(x, lastX);
        lastX = x;
    }
    ExpectRect(PlacedRect(s.badge), {690, 410, 50, 50});
    // Moving a rectangle that places nothing else needs no pass of the canvas.
    EXPECT_EQ(s.canvas().layoutPasses(), passes);
}

} // namespace
} // namespace engine
