/*
 * Checks how pointer input finds its target and what the target then receives. Feed and Tap send
 * pointer events straight into the world, while the hover test moves a scripted mouse and lets the
 * frame pick it up. Results are read from the raycast list, from IsPointerOverUI, from click and
 * drag listeners and from the buttons' selection states. Time passes only when a test runs a
 * frame, so events fed without one between them belong to the same frame.
 */
#include "UiTestSupport.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::CENTRE;
using testing::UiWorld;

// Keeps the order of RaycastAll, topmost hit first, so that comparing the lists also checks the
// drawing order.
std::vector<std::string> HitNames(UiWorld& w, Vec2 at) {
    std::vector<std::string> names;
    for (const RaycastHit& h : w.ui->events().RaycastAll(at)) names.push_back(h.name());
    return names;
}

TEST(RaycastOrder, CanvasesByLayerAndOrderThenSiblingsLastOnTop) {
    UiWorld w; // "Canvas" on layer UI, order 0
    w.MakeImage("Back", w.canvas, {300, 300});
    Object* front = w.MakeImage("Front", w.canvas, {200, 200});
    w.MakeImage("FrontLabel", front, {50, 50});
    Object* loading = w.MakeCanvas("LoadingCanvas", "Loading", -5);
    w.MakeImage("Curtain", loading, {100, 100});
    Object* low = w.MakeCanvas("LowCanvas", "UI", -1);
    w.MakeImage("Under", low, {400, 400});
    Object* tie = w.MakeCanvas("LaterCanvas", "UI", 0); // same layer and order as "Canvas": created later, on top
    w.MakeImage("Tie", tie, {20, 20});

    // The Loading layer beats UI although its order is -5: the layer is compared before the order.
    // Within one canvas a child lies above its parent, so FrontLabel comes before Front.
    EXPECT_EQ(HitNames(w, CENTRE),
              (std::vector<std::string>{"Curtain", "Tie", "FrontLabel", "Front", "Back", "Under"}));
    // 120 to the right is outside Front, which reaches 100 from the centre, but inside Back (150)
    // and Under (200).
    EXPECT_EQ(HitNames(w, CENTRE + Vec2{120, 0}), (std::vector<std::string>{"Back", "Under"}));
}

TEST(RaycastOrder, RaycasterOffGroupsAndTargetsLeaveHitsOut) {
    // Each change is applied to a new world with an image inside a panel. It is a plain function
    // pointer, so the lambdas must not capture anything.
    struct Case {
        const char* name;
        void (*change)(UiWorld&, Object* panel, Object* image);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"all on", [](UiWorld&, Object*, Object*) {}, {"Image", "Panel"}},
        {"raycaster switched off",
         [](UiWorld& w, Object*, Object*) { w.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, {}},
        {"group does not block",
         [](UiWorld&, Object* panel, Object*) { panel->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, {}},
        {"image not a target",
         [](UiWorld&, Object*, Object* image) { image->GetComponent<Image>()->raycastTarget = false; }, {"Panel"}},
        {"image hidden", [](UiWorld&, Object*, Object* image) { image->SetActive(false); }, {"Panel"}},
        {"transparent image still takes hits",
         [](UiWorld&, Object*, Object* image) { image->GetComponent<Image>()->color.a = 0.0f; }, {"Image", "Panel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        Object* panel = w.MakeImage("Panel", w.canvas, {300, 300});
        Object* image = w.MakeImage("Image", panel, {100, 100});
        c.change(w, panel, image);
        EXPECT_EQ(HitNames(w, CENTRE), c.expected);
    }
}

TEST(PointerOverUi, PerFingerAndForATapWithinOneFrame) {
    UiWorld w;
    w.MakeImage("Hud", w.canvas, {200, 200});
    // The 200 x 200 HUD is centred on the screen and ends far from this point.
    Vec2 field{50, 50};
    w.Feed(1, PointerPhase::DOWN, CENTRE);
    w.Feed(2, PointerPhase::DOWN, field);
    EXPECT_TRUE(w.ui->events().IsPointerOverUI(1));
    EXPECT_FALSE(w.ui->events().IsPointerOverUI(2));
    EXPECT_FALSE(w.ui->events().IsPointerOverUI(3)) << "a finger never seen";
    // Finger 1 slides off the HUD, finger 2 onto it.
    w.Feed(1, PointerPhase::MOVE, field);
    w.Feed(2, PointerPhase::MOVE, CENTRE);
    EXPECT_FALSE(w.ui->events().IsPointerOverUI(1));
    EXPECT_TRUE(w.ui->events().IsPointerOverUI(2));

    // A touch that begins and ends in the same frame over the HUD is still over it for the
    // rest of that frame (the field must not take it as a tap on the battlefield) ...
    w.Tap(CENTRE, 4);
    EXPECT_TRUE(w.ui->events().IsPointerOverUI(4));
    // ... and forgotten from the next frame on.
    w.Frame();
    EXPECT_FALSE(w.ui->events().IsPointerOverUI(4));

    // The mouse keeps hovering after its button is released.
    w.Feed(0, PointerPhase::DOWN, CENTRE, true);
    w.Feed(0, PointerPhase::UP, CENTRE, true);
    // Unlike the finger above, the mouse must still be known after the frame changes.
    w.Frame();
    EXPECT_TRUE(w.ui->events().IsPointerOverUI(0));
}

struct ClickLog {
    std::vector<int> counts;
};

// Records the clickCount of every click on its object. The log must be set before the first click,
// since the handler uses the pointer without a check.
class ClickCounter : public Component, public PointerClickHandler {
public:
    ClickLog* log = nullptr;
    void OnPointerClick(PointerEventData& data) override { log->counts.push_back(data.clickCount); }
};

TEST(Clicks, ClickCountGrowsOnQuickRepeatsOfTheSameObject) {
    struct Step {
        float secondsBefore;
        const char* target; // "A" or "B"
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> expectedA;
        std::vector<int> expectedB;
    };
    // A gap of 0.1 s continues the series and one of 0.5 s starts again at 1. A click on B also
    // ends A's series, so the later tap on A counts as 1 even though it comes just 0.2 s after the
    // first.
    const Case cases[] = {
        {"double tap", {{0, "A"}, {0.1f, "A"}}, {1, 2}, {}},
        {"triple tap", {{0, "A"}, {0.1f, "A"}, {0.1f, "A"}}, {1, 2, 3}, {}},
        {"too slow", {{0, "A"}, {0.5f, "A"}}, {1, 1}, {}},
        {"other object between", {{0, "A"}, {0.1f, "B"}, {0.1f, "A"}}, {1, 1}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        ClickLog logA, logB;
        Object* a = w.MakeImage("A", w.canvas, {100, 100}, {-200, 0});
        Object* b = w.MakeImage("B", w.canvas, {100, 100}, {200, 0});
        a->AddComponent<ClickCounter>()->log = &logA;
        b->AddComponent<ClickCounter>()->log = &logB;
        for (const Step& s : c.steps) {
            // Running a frame is what moves the clock; the first step has 0 and taps at once.
            if (s.secondsBefore > 0) w.Frame(s.secondsBefore);
            w.Tap(CENTRE + Vec2{std::string(s.target) == "A" ? -200.0f : 200.0f, 0});
        }
        EXPECT_EQ(logA.counts, c.expectedA);
        EXPECT_EQ(logB.counts, c.expectedB);
    }
}

TEST(Clicks, ReleaseOutsideThePressedButtonDoesNotClick) {
    UiWorld w;
    Object* o = w.MakeImage("Button", w.canvas, {100, 100});
    int clicks = 0;
    o->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    w.Feed(1, PointerPhase::DOWN, CENTRE);
    // The button covers 590 to 690 across, so this release is well outside it.
    w.Feed(1, PointerPhase::UP, {10, 10});
    EXPECT_EQ(clicks, 0);
    // Pressed on the button's label (a child graphic): the button takes the click.
    w.MakeImage("Label", o, {40, 20});
    w.Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
}

TEST(Clicks, DraggingAListStartedOnAButtonScrollsInsteadOfClicking) {
    UiWorld w;
    Object* view = w.MakeImage("View", w.canvas, {400, 400});
    // Anchored to the view's top edge and stretched to its width. At 1000 high in a view of 400,
    // the content has room to scroll by far more than the 30 used below.
    Object* content = w.MakeRect("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {}});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    scroll->horizontal = false;
    Object* item = w.MakeImage("Item", content, {100, 100});
    item->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    int clicks = 0;
    auto* button = item->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    int begins = 0, ends = 0;
    scroll->onBeginDrag.AddListener([&](const PointerEventData&) { ++begins; });
    scroll->onEndDrag.AddListener([&](const PointerEventData&) { ++ends; });

    // World coordinates have y up here, so the positive y offset below drags the list upwards.
    Vec2 onItem = w.WorldRect(item).center();
    w.Feed(1, PointerPhase::DOWN, onItem);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::PRESSED);
    // A move of 30 is enough to start a drag. The button under the finger has no drag handling, so
    // the ScrollRect above it takes over and the press is cancelled. The pointer is still over the
    // item, hence HIGHLIGHTED and not NORMAL.
    w.Feed(1, PointerPhase::MOVE, onItem + Vec2{0, 30});
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::HIGHLIGHTED) << "the drag took the press";
    w.Feed(1, PointerPhase::UP, onItem + Vec2{0, 30});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The content follows the whole movement of 30; the distance needed to recognise the drag is
    // not taken off.
    EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().y, 30.0f, 1e-3f);
}

TEST(Clicks, EnterAndExitReachParentsOnlyWhenThePointerLeavesThem) {
    UiWorld w;
    Object* panel = w.MakeImage("Panel", w.canvas, {400, 400});
    Object* button = w.MakeImage("Button", panel, {100, 100});
    auto* b = button->AddComponent<Button>();
    auto* p = panel->AddComponent<Button>();
    w.Feed(0, PointerPhase::MOVE, CENTRE, true);
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::HIGHLIGHTED);
    EXPECT_EQ(p->CurrentSelectionState(), SelectionState::HIGHLIGHTED);
    // The button reaches 50 from the centre and the panel 200, so 150 to the side leaves the first
    // but not the second.
    w.Feed(0, PointerPhase::MOVE, CENTRE + Vec2{150, 0}, true);
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::NORMAL);
    EXPECT_EQ(p->CurrentSelectionState(), SelectionState::HIGHLIGHTED) << "still inside the panel";
    w.Feed(0, PointerPhase::MOVE, {5, 5}, true);
    EXPECT_EQ(p->CurrentSelectionState(), SelectionState::NORMAL);
}

// An image that counts the rays that test it.
class CountingImage : public Image {
public:
    // Counts first and then returns the normal answer, so hit testing behaves as for a plain
    // Image. The counter is mutable because this method is const.
    bool Raycast(Vec2 world) const override {
        ++rays;
        return Image::Raycast(world);
    }
    mutable int rays = 0;
};

TEST(Hover, AMouseThatStaysCastsNoRayAndLaysNothingOut) {
    UiWorld w(true);
    Object* o = w.MakeRect("Button", w.canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {}});
    auto* image = o->AddComponent<CountingImage>();
    auto* button = o->AddComponent<Button>();
    w.script->MouseMove(CENTRE);
    w.Frame();
    ASSERT_EQ(button->CurrentSelectionState(), SelectionState::HIGHLIGHTED);
    // Taken after the first hover has settled. Requiring more than 0 proves that rays do reach
    // this image; otherwise an unchanged count below would show nothing.
    int rays = image->rays;
    EXPECT_GT(rays, 0);
    const Canvas& canvas = *w.canvas->GetComponent<Canvas>();
    long passes = canvas.layoutPasses();
    // The mouse reports its place every frame: where it stays, nothing is tested again.
    for (int i = 0; i < 10; ++i) w.Frame();
    EXPECT_EQ(image->rays, rays);
    EXPECT_EQ(canvas.layoutPasses(), passes);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::HIGHLIGHTED);
    // Leaving the button must cause a new test, which shows that the saving ends as soon as the
    // mouse moves.
    w.script->MouseMove(CENTRE + Vec2{200, 0});
    w.Frame();
    EXPECT_GT(image->rays, rays);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::NORMAL);
}

} // namespace
} // namespace engine
