/*
 * Checks what the UI hands to the renderer: each test builds a small canvas, collects its draw
 * commands through Draw and examines their points, colour, clip or text. Fill shapes are judged by
 * polygon area, which does not depend on how many points a shape has or where its outline starts.
 * The last test covers localised texts instead, swapping the table of a fake term source and
 * reading the component's text directly. Positions in draw commands have y down from the top-left
 * corner, while the rectangles are set up with y up.
 */
#include "UiTestSupport.h"

#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <map>

#include <cmath>

namespace engine {
namespace {
using testing::CENTRE;
using testing::UiWorld;

// Shoelace formula: sums the cross products of neighbouring points, with the last point joined to
// the first, and halves the total. A 100 x 50 rectangle sums to 10000 and gives 5000. The absolute
// value makes the winding direction irrelevant, which matters because the flip to y down reverses
// it. An empty outline gives 0, as the loop and its modulo never run.
float Area(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}

// Collects into a new list on every call, so a second call in one test sees the current state and
// nothing left from the first.
std::vector<DrawCommand> Draw(UiWorld& w) {
    DrawList list;
    w.ui->CollectDraws(list);
    return list.Commands();
}

TEST(UiDrawing, ScreenCommandsAreYDownFromTheTopLeft) {
    UiWorld w;
    // The braces hold both anchors, the pivot, the size and the position. Anchors and pivot at {0,
    // 1} pin the rectangle to the top-left corner, which is y = 720 on the canvas but y = 0 in the
    // commands.
    Object* o = w.MakeRect("Corner", w.canvas, {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {0, 0}});
    o->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto cmds = Draw(w);
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].space, DrawSpace::SCREEN);
    EXPECT_EQ(cmds[0].sortingLayer, 5) << "the canvas's layer \"UI\"";
    for (Vec2 p : cmds[0].points) {
        EXPECT_GE(p.x, -1e-3f);
        EXPECT_LE(p.x, 100 + 1e-3f);
        EXPECT_GE(p.y, -1e-3f);
        EXPECT_LE(p.y, 50 + 1e-3f);
    }
    EXPECT_NEAR(Area(cmds[0].points), 5000.0f, 1e-2f);
}

TEST(UiDrawing, FillAmountCutsTheShape) {
    struct Case {
        const char* name;
        ImageShape shape;
        FillMethod method;
        FillOrigin origin;
        float fill;
        float expectedArea; // of a 100 x 100 image
        float tolerance;
    };
    const float circle = PI * 50.0f * 50.0f;
    // An eighth turn from the top ends exactly at a corner and cuts off a triangle of 50 x 50 / 2
    // = 1250. For three fifths, the rest beyond the half is a triangle with legs 50 and 50 tan
    // 36°, about 908, so 5908 in all. The circle gets a tolerance of one percent because straight
    // edges can only approximate it. In the rounded case the left half holds two corners of radius
    // 8, each losing 64 - 16 pi, about 13.7, which leaves about 4972.5.
    const Case cases[] = {
        {"radial quarter of a square", ImageShape::RECTANGLE, FillMethod::RADIAL_360, FillOrigin::TOP, 0.25f, 2500, 1},
        {"radial eighth keeps the exact corner", ImageShape::RECTANGLE, FillMethod::RADIAL_360, FillOrigin::TOP, 0.125f, 1250, 1},
        // 216 degrees clockwise from the left edge: two quarters, then a triangle of 36 degrees.
        {"radial three fifths", ImageShape::RECTANGLE, FillMethod::RADIAL_360, FillOrigin::LEFT, 0.6f,
         5000 + 1250 * std::tan(36 * DEG_TO_RAD), 1},
        {"radial half of a circle", ImageShape::CIRCLE, FillMethod::RADIAL_360, FillOrigin::TOP, 0.5f, circle / 2, circle * 0.01f},
        {"radial full", ImageShape::RECTANGLE, FillMethod::RADIAL_360, FillOrigin::TOP, 1.0f, 10000, 1},
        {"horizontal from the left", ImageShape::RECTANGLE, FillMethod::HORIZONTAL, FillOrigin::LEFT, 0.3f, 3000, 1},
        {"horizontal from the right", ImageShape::RECTANGLE, FillMethod::HORIZONTAL, FillOrigin::RIGHT, 0.3f, 3000, 1},
        {"horizontal rounded", ImageShape::ROUNDED_RECTANGLE, FillMethod::HORIZONTAL, FillOrigin::LEFT, 0.5f,
         5000 - 2 * (8 * 8 - PI * 8 * 8 / 4), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        Image* img = w.MakeImage("Timer", w.canvas, {100, 100})->GetComponent<Image>();
        img->shape = c.shape;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.fill);
        auto cmds = Draw(w);
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_NEAR(Area(cmds[0].points), c.expectedArea, c.tolerance);
    }
}

TEST(UiDrawing, HorizontalFillKeepsTheCorrectSideAndEmptyDrawsNothing) {
    UiWorld w;
    Image* img = w.MakeImage("Bar", w.canvas, {100, 20})->GetComponent<Image>();
    img->fillMethod = FillMethod::HORIZONTAL;
    img->fillOrigin = FillOrigin::RIGHT;
    img->SetFillAmount(0.25f);
    auto cmds = Draw(w);
    ASSERT_EQ(cmds.size(), 1u);
    // The centred bar spans x from 590 to 690, so a quarter kept from the right starts at 665.
    for (Vec2 p : cmds[0].points) EXPECT_GE(p.x, 690.0f - 25.0f - 1e-3f);
    // A negative amount is clamped to 0, and an empty fill must give no command at all rather than
    // one without area.
    img->SetFillAmount(-3.0f);
    EXPECT_EQ(img->fillAmount(), 0.0f);
    EXPECT_TRUE(Draw(w).empty());
}

TEST(UiDrawing, GroupAlphaTintClipAndText) {
    UiWorld w;
    Object* panel = w.MakeRect("Panel", w.canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {}});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    // Anchors from {0, 0} to {1, 1} with zero size stretch the label over the whole panel, so its
    // text box and the mask's clip are the same 200 x 100 rectangle. The panel has no graphic of
    // its own, which is why one command is expected.
    Object* label = w.MakeRect("Label", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    Text* text = label->AddComponent<Text>();
    text->text = "Привет 你好";
    text->fontSize = 30;
    text->alignment = TextAnchor::MIDDLE_CENTER;
    text->color = {1, 1, 1, 0.8f};
    auto cmds = Draw(w);
    ASSERT_EQ(cmds.size(), 1u);
    const DrawCommand& c = cmds[0];
    EXPECT_EQ(c.kind, DrawKind::TEXT);
    EXPECT_EQ(c.text, "Привет 你好");
    // The text's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(c.color.a, 0.4f, 1e-6f);
    EXPECT_EQ(c.points[0], (Vec2{540, 310})) << "top-left of the box, y down";
    EXPECT_EQ(c.boxSize, (Vec2{200, 100}));
    EXPECT_EQ(c.align, TextAlign::CENTER);
    EXPECT_EQ(c.valign, TextVAlign::MIDDLE);
    EXPECT_NEAR(c.clip[0], 540, 1e-3f);
    EXPECT_NEAR(c.clip[1], 310, 1e-3f);
    EXPECT_NEAR(c.clip[2], 200, 1e-3f);
    EXPECT_NEAR(c.clip[3], 100, 1e-3f);
}

// Translations held in a plain map that a test can replace at will. Replacing the table does not
// touch the revision, so the test must raise it itself to announce the change.
class FakeTerms : public TermSource {
public:
    std::map<std::string, std::string> table;
    long revision = 0;
    std::string Term(std::string_view key) const override {
        auto it = table.find(std::string(key));
        return it == table.end() ? std::string() : it->second;
    }
    long Revision() const override { return revision; }
};

TEST(LocalizedTexts, FollowLanguageChangesAndFallBack) {
    UiWorld w;
    auto terms = std::make_shared<FakeTerms>();
    terms->table = {{"menu_play", "Play"}};
    w.ui->SetTerms(terms);
    RegisterUiComponents();
    Json spec;
    ASSERT_TRUE(TryParseJson(R"({"name": "Texts", "children": [
        {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "LocalizedText", "fields": {"termKey": "menu_play"}}]},
        {"name": "Authored", "components": [{"type": "RectTransform"},
            {"type": "LocalizedText", "fields": {"termKey": "menu_new", "text": "New game"}}]},
        {"name": "Bare", "components": [{"type": "RectTransform"}, {"type": "LocalizedText", "fields": {"termKey": "menu_gone"}}]}
    ]})", spec));
    Object* root = w.engine.templates().InstantiateJson(spec, w.canvas, "inline");
    // Looks the component up afresh on each call and returns a copy of its text, so the same
    // lambda serves before and after the language change.
    auto text = [&](const char* name) { return root->Find(name)->GetComponent<LocalizedText>()->text; };
    // No frame has run yet: the texts are already resolved when the objects are instantiated,
    // which is why the terms are set before that.
    EXPECT_EQ(text("Play"), "Play");
    EXPECT_EQ(text("Authored"), "New game") << "no translation: the authored text stays";
    EXPECT_EQ(text("Bare"), "menu_gone") << "nothing at all: the key shows";
    terms->table = {{"menu_play", "Играть"}, {"menu_new", "Новая игра"}};
    ++terms->revision;
    w.Frame();
    EXPECT_EQ(text("Play"), "Играть");
    EXPECT_EQ(text("Authored"), "Новая игра");
}

} // namespace
} // namespace engine
