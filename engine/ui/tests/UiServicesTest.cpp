/*
 * Joins the UI system with the services around it: scripted input, localisation, the render
 * system, font metrics and a scene loaded from the game's content. The first tests use UiWorld,
 * while the render and scene tests set up an engine of their own. Where the scripted source is
 * used, input is queued and then taken up by a frame; elsewhere events are fed straight to the
 * event system and take effect at once.
 */
#include "UiTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFactory.h"
#include "engine/render/SortingLayers.h"
#include "engine/testing/LogCapture.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextMetricsMeasure.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {
using testing::CENTRE;
using testing::UiWorld;

// Asks the event system during Update, the way the battlefield input does.
class OverUiProbe : public Component {
public:
    // One entry per frame, so the answers can be compared frame by frame.
    std::vector<bool> seen;
    int finger = 1;
    void Update() override { seen.push_back(engine().Get<EventSystem>()->IsPointerOverUI(finger)); }
};

TEST(InputToUi, MouseClicksAndTouchesReachTheWidgets) {
    UiWorld w(true);
    ASSERT_NE(w.script, nullptr);
    Object* o = w.MakeImage("Button", w.canvas, {100, 100});
    int clicks = 0;
    auto* button = o->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });

    // Each step gets its own frame, so hover, press and click can be told apart.
    w.script->MouseMove(CENTRE, 0);
    w.Frame();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::HIGHLIGHTED) << "mouse hover";
    w.script->MouseDown(CENTRE);
    w.Frame();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::PRESSED);
    w.script->MouseUp(CENTRE);
    w.Frame();
    EXPECT_EQ(clicks, 1);

    // A touch tap that goes down and up between two frames.
    auto* probe = w.engine.CreateObject("Probe")->AddComponent<OverUiProbe>();
    w.script->TouchDown(1, CENTRE);
    w.script->TouchUp(1, CENTRE);
    // Both touch events are queued before this frame, yet the touch has to be seen as over the UI
    // for two frames. Game code that asks during Update would otherwise miss such a short tap.
    w.Frame();
    w.Frame();
    w.Frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, true, false})) << "began frame, ended frame, gone";
}

TEST(InputToUi, LocalisedTextsFollowTheLanguageService) {
    UiWorld w;
    auto* texts = w.engine.Set<Localization>(std::make_shared<Localization>(ContentStore(GAME_CONTENT_DIR)));
    Object* o = w.MakeRect("Label", w.canvas);
    auto* label = o->AddComponent<LocalizedText>();
    label->SetTerm("Hard");
    w.Frame();
    // The first text is refreshed by hand; after the language changes below, a frame alone has to
    // bring the new text.
    label->Refresh();
    EXPECT_EQ(label->text, "Hard");
    ASSERT_TRUE(texts->SetCurrentLanguage("Russian"));
    w.Frame();
    // The expected words come from the game's own content, so a changed translation for this term
    // changes the result.
    EXPECT_EQ(label->text, "Сложный");
    ASSERT_TRUE(texts->SetCurrentLanguage("Chinese (Simplified)"));
    w.Frame();
    EXPECT_EQ(label->text, "困难");
}

} // namespace
} // namespace engine

namespace engine {
namespace {
using testing::CENTRE;

TEST(UiThroughRender, DrawsAsASourceAndHitsWorldCanvasesThroughTheMainCamera) {
    // Set up by hand because UiWorld always adds a screen canvas, which would be in the way of a
    // test for a world one.
    Engine engine;
    RenderSystem* render = engine.Set<RenderSystem>(CreateRenderSystem(engine, true));
    UiSystem* ui = CreateUiSystem(engine);
    Object* cam = engine.CreateObject("Main Camera");
    cam->transform().localPosition = {10, 0, -10};
    // The orthographic size is half the visible height, so 720 pixels show 10 world units, 72
    // pixels to a unit.
    cam->AddComponent<Camera>()->orthographicSize = 5.0f;

    // A world canvas of 2 x 1 world units at x = 10 (the camera's centre).
    Object* bar = engine.CreateObject("HealthBarCanvas");
    bar->transform().localPosition = {10, 0, 0};
    bar->transform().localScale = {0.01f, 0.01f, 1};
    auto* rect = bar->AddComponent<RectTransform>();
    // A size of 200 x 100 at a scale of 0.01 makes the 2 x 1 world units.
    rect->SetSizeDelta({200, 100});
    Canvas* canvas = bar->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WORLD_SPACE;
    canvas->SetSortingLayer("Stage");
    bar->AddComponent<GraphicRaycaster>();
    bar->AddComponent<Image>();

    // The frame fills the draw list that is read further down.
    engine.Frame(1.0f / 60.0f);
    auto hits = ui->events().RaycastAll(CENTRE);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].name(), "HealthBarCanvas");
    // The canvas reaches only 1 unit from its centre, so 200 / 72, about 2.8 units, is clear of
    // it.
    EXPECT_TRUE(ui->events().RaycastAll(CENTRE + Vec2{200, 0}).empty()) << "2.8 world units to the right";

    const auto& drawn = render->LastDrawList().Commands();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].space, DrawSpace::WORLD);
    EXPECT_EQ(drawn[0].sortingLayer, SortingLayers::IndexOf("Stage"));
    // The corners must lie at x = 10 - 1 or 10 + 1 and y = -0.5 or 0.5; taking the distance from
    // the centre avoids relying on their order.
    for (Vec2 p : drawn[0].points) {
        EXPECT_NEAR(std::fabs(p.x - 10.0f), 1.0f, 1e-4f);
        EXPECT_NEAR(std::fabs(p.y), 0.5f, 1e-4f);
    }
}

TEST(UiThroughRender, FontMetricsWrapTextForLayout) {
    TextMetrics metrics;
    TextMetricsMeasure measure(metrics);
    // A width of 0 stands for no limit here and gives the length of the single line. The second
    // call allows 60% of it, which forces a break.
    Vec2 line = measure.Measure("Statue Wars forever", 24, false, 0);
    Vec2 wrapped = measure.Measure("Statue Wars forever", 24, false, line.x * 0.6f);
    EXPECT_GT(line.x, 0.0f);
    EXPECT_LE(wrapped.x, line.x * 0.6f + 1e-3f);
    EXPECT_GT(wrapped.y, line.y) << "wrapping adds lines";
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(UiDemoScene, LoadsCleanlyAndItsWidgetsReact) {
    // Capturing starts before the scene loads, so problems logged by the load and the first frame
    // are both counted.
    testing::LogCapture log;
    RegisterRenderComponents();
    RegisterUiComponents();
    Engine engine{ContentStore(GAME_CONTENT_DIR)};
    UiSystem* ui = CreateUiSystem(engine);
    ASSERT_TRUE(engine.scenes().LoadScene("UiDemo"));
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(log.CountProblems(), 0u);
    Toggle* toggle = engine.Find("Canvas/Panel/Toggle")->GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    // The press lands on the Box child, and the toggle above it in the tree has to react.
    Vec2 box = engine.Find("Canvas/Panel/Toggle/Box")->GetComponent<RectTransform>()->WorldBounds().center();
    ui->events().Feed({1, PointerPhase::DOWN, box});
    ui->events().Feed({1, PointerPhase::UP, box});
    // No frame runs between the tap and this check, so the toggle flips during the release event
    // itself.
    EXPECT_FALSE(toggle->isOn());
    int clicks = 0;
    Object* button = engine.Find("Canvas/Panel/Button");
    button->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Vec2 at = button->GetComponent<RectTransform>()->WorldBounds().center();
    ui->events().Feed({1, PointerPhase::DOWN, at});
    ui->events().Feed({1, PointerPhase::UP, at});
    EXPECT_EQ(clicks, 1);
    DrawList list;
    // Draws are collected directly from the UI system, as this engine has no render system set.
    ui->CollectDraws(list);
    size_t texts = 0;
    for (const DrawCommand& c : list.Commands()) texts += c.kind == DrawKind::TEXT ? 1 : 0;
    EXPECT_GE(texts, 5u);
}

} // namespace
} // namespace engine
