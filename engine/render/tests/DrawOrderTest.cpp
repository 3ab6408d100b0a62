/*
 * Pins the order in which draw commands reach the renderer and what the render system gathers for
 * a frame. Sorting is tested alone on hand-made commands, then through whole frames: the system
 * collects from shape renderers and registered draw sources, sorts, and hands the list to a
 * NullRenderer, whose record the tests read back. The remaining tests cover the fallback for an
 * unknown layer name and the answer to a screenshot request that the renderer cannot fulfil.
 */
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Only the three sort keys differ between commands built here; the circle itself plays no part in
// the order.
DrawCommand At(int layer, int order, float z) {
    DrawCommand c = DrawList::Circle({}, 1.0f, Color::White());
    c.sortingLayer = layer;
    c.orderInLayer = order;
    c.z = z;
    return c;
}

TEST(DrawOrderTest, SortsByLayerThenOrderThenFartherFirstThenSubmission) {
    struct Case {
        const char* name;
        std::vector<DrawCommand> submitted;
        std::vector<long> expectedSequence;
    };
    const int stage = SortingLayers::IndexOf("Stage");
    const int ui = SortingLayers::IndexOf("UI");
    const int background = SortingLayers::IndexOf("Background");
    // Expected numbers are places in the submitted list, counted from 0. With z of -3, 4 and 0 the
    // farthest is number 1, then number 2, then number 0, which gives {1, 2, 0}.
    const std::vector<Case> cases = {
        {"later layer on top whatever the order", {At(ui, -5, 0), At(stage, 100, 0)}, {1, 0}},
        {"background under everything", {At(stage, 0, 0), At(background, 50, -9)}, {1, 0}},
        {"order in layer before z", {At(stage, 2, 100), At(stage, 1, -100)}, {1, 0}},
        // Lower on screen (lower z) draws in front, that is later.
        {"higher z drawn first", {At(stage, 0, -3), At(stage, 0, 4), At(stage, 0, 0)}, {1, 2, 0}},
        {"ties keep submission order", {At(stage, 0, 1), At(stage, 0, 1), At(stage, 0, 1)}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        for (const DrawCommand& d : c.submitted) list.Add(d);
        RenderSystem::Sort(list.Commands());
        std::vector<long> got;
        for (const DrawCommand& d : list.Commands()) got.push_back(d.sequence);
        EXPECT_EQ(got, c.expectedSequence);
    }
}

TEST(DrawOrderTest, UnknownLayerDrawsOnDefaultWithOneLine) {
    testing::LogCapture log;
    EXPECT_EQ(SortingLayers::IndexOf("Stagee"), SortingLayers::DEFAULT);
    EXPECT_EQ(log.CountProblems(), 1u);
    EXPECT_TRUE(log.Contains("Stagee"));
    // Looked up after the problem count was checked, so this lookup has no part in that count. It
    // also pins the loading layer as the topmost one.
    EXPECT_EQ(SortingLayers::IndexOf("Loading"), SortingLayers::COUNT - 1);
}

class RecordingSource : public DrawSource {
public:
    void CollectDraws(DrawList& list) override {
        DrawCommand c = DrawList::Circle({}, 1.0f, Color::White());
        c.space = DrawSpace::SCREEN;
        c.sortingLayer = SortingLayers::IndexOf("UI");
        list.Add(c);
        ++calls;
    }
    int calls = 0;
};

TEST(DrawOrderTest, SystemCollectsActiveRenderersAndSourcesAndHandsSortedListOver) {
    Engine engine;
    auto null = std::make_shared<NullRenderer>();
    auto* system = engine.Set<RenderSystem>(std::make_shared<RenderSystem>(engine, null));
    RecordingSource ui;
    // The source is a local registered by address. It is declared after the engine and so
    // destroyed before it, and it is taken out again further down while still alive.
    system->AddDrawSource(&ui);

    // Created before the farther object on the same layer, so creation order alone would draw it
    // first; z -1 against z 2 must put it second.
    Object* front = engine.CreateObject("front");
    front->transform().localPosition = {0, 0, -1};
    auto* frontShape = front->AddComponent<ShapeRenderer>();
    frontShape->SetSortingLayer("Stage");
    frontShape->color = {1, 0, 0, 1};
    Object* back = engine.CreateObject("back");
    back->transform().localPosition = {0, 0, 2};
    auto* backShape = back->AddComponent<ShapeRenderer>();
    backShape->SetSortingLayer("Stage");
    backShape->color = {0, 0, 1, 1};
    backShape->tint = {1, 1, 1, 1};
    backShape->alpha = 0.5f;
    Object* hidden = engine.CreateObject("hidden");
    hidden->AddComponent<ShapeRenderer>();
    hidden->SetActive(false);
    Object* disabled = engine.CreateObject("disabled");
    disabled->AddComponent<ShapeRenderer>()->SetEnabled(false);

    engine.Frame(0.02f);
    // Two visible shapes and one command from the source; the inactive object and the disabled
    // component add nothing. A wrong count stops the test here, before the list is indexed.
    ASSERT_EQ(null->LastFrame().size(), 3u);
    EXPECT_EQ(null->LastFrame()[0].color, (Color{0, 0, 1, 0.5f})); // back, farther, with its alpha
    EXPECT_EQ(null->LastFrame()[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(null->LastFrame()[2].space, DrawSpace::SCREEN); // the UI layer last
    EXPECT_EQ(null->CountOf(DrawKind::POLYGON), 2);
    EXPECT_EQ(system->LastDrawList().Size(), 3u);

    system->RemoveDrawSource(&ui);
    engine.Frame(0.02f);
    // Still 1 from the first frame: a removed source is not asked again.
    EXPECT_EQ(ui.calls, 1);
    EXPECT_EQ(null->LastFrame().size(), 2u);
}

TEST(DrawOrderTest, NullRendererRefusesScreenshotAndSaysSo) {
    Engine engine;
    auto null = std::make_shared<NullRenderer>();
    auto* system = engine.Set<RenderSystem>(std::make_shared<RenderSystem>(engine, null));
    int answers = 0;
    // Starts as true, so the check below passes only if the callback really delivers false.
    bool written = true;
    system->RequestScreenshot("/tmp/never.png", [&](bool ok) {
        ++answers;
        written = ok;
    });
    testing::LogCapture log;
    engine.Frame(0.02f);
    // The second frame shows that a failed request is dropped, not tried again: one answer and one
    // recorded path.
    engine.Frame(0.02f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(written);
    EXPECT_EQ(null->ScreenshotRequests(), std::vector<std::string>{"/tmp/never.png"});
}

} // namespace
} // namespace engine
