// Draws with the offscreen software renderer (no window, no display) and reads pixels back.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFactory.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>


namespace engine {
namespace {

// Per run, so that two test runs at once never share files.
std::filesystem::path ScratchDir() {
    // The random name is drawn once and kept, so each call in this process returns the same
    // folder.
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("engine_render_tests_" + std::to_string(std::random_device{}()));
    // Tests remove the folder when they are done with it, so each call makes it again if it is
    // gone.
    std::filesystem::create_directories(dir);
    return dir;
}

// A test that passes its own metrics can measure text with the same object the renderer was given,
// and can share it between several renderers.
std::unique_ptr<SdlRenderer> Offscreen(std::shared_ptr<TextMetrics> metrics = nullptr) {
    SdlRendererSettings settings;
    settings.offscreen = true;
    return SdlRenderer::Create(settings, std::move(metrics));
}

struct Rgb {
    int r, g, b;
    // Lets whole vectors of pixels be compared with == and !=.
    bool operator==(const Rgb&) const = default;
};

// Compares red, green and blue but not alpha. The tolerance of 0.02 is about five steps of an
// 8-bit channel, enough for rounding in a blend. A failed read ends this helper, not the test that
// called it.
void ExpectPixel(SdlRenderer& r, int x, int y, Color expected) {
    Color got;
    ASSERT_TRUE(r.ReadPixel(x, y, got));
    EXPECT_NEAR(got.r, expected.r, 0.02f) << x << "," << y;
    EXPECT_NEAR(got.g, expected.g, 0.02f) << x << "," << y;
    EXPECT_NEAR(got.b, expected.b, 0.02f) << x << "," << y;
}

TEST(SoftwarePixelTest, RedCircleAtTheCameraCentreIsRedInTheMiddleOnly) {
    auto renderer = Offscreen();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->DriverName(), "software");
    DrawList list;
    list.Add(DrawList::Circle({1, 0}, 1.0f, {1, 0, 0, 1}));
    CameraView view;
    // Camera and circle share the point (1, 0), so the circle must land on the middle pixel, 640,
    // 360. Were the camera's position ignored, it would land 72 pixels further right.
    view.position = {1, 0};
    view.clearColor = {0, 0, 1, 1};
    renderer->BeginFrame();
    renderer->Render(list, view);
    // Pixels are read after Render and before Present: once a frame is presented, there is nothing
    // drawn left to capture.
    ExpectPixel(*renderer, 640, 360, {1, 0, 0, 1});
    ExpectPixel(*renderer, 640 + 72 - 3, 360, {1, 0, 0, 1}); // radius 1 at 72 pixels a unit
    ExpectPixel(*renderer, 640 + 72 + 3, 360, {0, 0, 1, 1});
    ExpectPixel(*renderer, 5, 5, {0, 0, 1, 1});
    renderer->Present();
}

// Shapes wholly off screen are skipped; one whose points are all off screen but whose radius
// or width reaches in must still draw its part.
TEST(SoftwarePixelTest, ShapesReachingInFromOffScreenStillDraw) {
    // 72 pixels a world unit; world x = 0 is pixel 640, world y = 0 is pixel 360 (y up).
    auto world = [](float px, float py) { return Vec2{(px - 640.0f) / 72.0f, (360.0f - py) / 72.0f}; };
    struct Case {
        const char* what;
        DrawCommand shape;
        int x, y; // a pixel that the shape covers
    };
    // Each shape's points lie outside the 1280 by 720 screen, yet it covers its test pixel. The
    // circle is centred on x = -20 with a radius of 40 pixels, so it reaches x = 20 and covers 10.
    // The capsule at x = 1300 reaches back to 1260 and covers 1270. The line at y = -10 is 60
    // pixels wide, so half of that reaches y = 20 and covers 10.
    const Case cases[] = {
        {"circle left of the screen", DrawList::Circle(world(-20, 360), 40.0f / 72.0f, {1, 0, 0, 1}), 10, 360},
        {"capsule right of the screen",
         DrawList::Capsule(world(1300, 300), world(1300, 420), 40.0f / 72.0f, {1, 0, 0, 1}), 1270, 360},
        {"wide line above the screen",
         DrawList::Polyline({world(100, -10), world(1100, -10)}, 60.0f / 72.0f, 60.0f / 72.0f, {1, 0, 0, 1},
                            {1, 0, 0, 1}),
         640, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto renderer = Offscreen();
        ASSERT_NE(renderer, nullptr);
        DrawList list;
        list.Add(c.shape);
        // Centred 500 pixels left of the screen with a radius of 72, it cannot reach any visible
        // pixel.
        list.Add(DrawList::Circle(world(-500, 360), 1.0f, {0, 1, 0, 1})); // wholly off screen
        CameraView view;
        view.clearColor = {0, 0, 1, 1};
        renderer->BeginFrame();
        renderer->Render(list, view);
        ExpectPixel(*renderer, c.x, c.y, {1, 0, 0, 1});
        // The middle keeps the clear colour, so neither shape spilled across the screen.
        ExpectPixel(*renderer, 640, 360, {0, 0, 1, 1});
        renderer->Present();
    }
}

TEST(SoftwarePixelTest, LaterCommandsCoverEarlierOnesAndAlphaBlends) {
    auto renderer = Offscreen();
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    // The green square spans x from 0 to 100 and the red one covers its right half, so x = 25
    // shows green alone and x = 75 shows both.
    DrawCommand under = DrawList::Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 1, 0, 1});
    // In screen space the points are pixels, so the camera's position and scale play no part.
    under.space = DrawSpace::SCREEN;
    DrawCommand over = DrawList::Polygon({{50, 0}, {100, 0}, {100, 100}, {50, 100}}, {1, 0, 0, 0.5f});
    over.space = DrawSpace::SCREEN;
    list.Add(under);
    list.Add(over);
    CameraView view;
    view.clearColor = {0, 0, 0, 1};
    renderer->BeginFrame();
    renderer->Render(list, view);
    ExpectPixel(*renderer, 25, 50, {0, 1, 0, 1});
    // Half red over green gives 1 * 0.5 = 0.5 red and 1 * 0.5 = 0.5 green. Drawn in the other
    // order, the opaque green would hide the red and give (0, 1, 0).
    ExpectPixel(*renderer, 75, 50, {0.5f, 0.5f, 0, 1});
    renderer->Present();
}

// The software path cuts long edges so that the rasteriser walks small boxes: a concave
// polygon across the screen must still be filled exactly once inside, with no crack
// (background showing) and no seam drawn twice (a translucent fill blended twice).
TEST(SoftwarePixelTest, ScreenWideConcavePolygonIsFilledOnceEverywhereInside) {
    // In pixels with y down: peaks at y = 250 and y = 200 with a dip to 380 between them, which
    // makes the outline concave. The other sides run along the screen's edges.
    const std::vector<Vec2> hill{{0, 400}, {300, 250}, {640, 380}, {1000, 200}, {1280, 330}, {1280, 720}, {0, 720}};
    // Even-odd test, independent of the renderer: counts the outline edges that a ray going right
    // from p crosses, and an odd count means inside. j trails i by one and starts at the last
    // point, which closes the outline.
    auto inside = [&](Vec2 p) {
        bool in = false;
        for (size_t i = 0, j = hill.size() - 1; i < hill.size(); j = i++) {
            Vec2 a = hill[i], b = hill[j];
            // The first condition holds only when the edge's ends lie on different sides of p.y,
            // so a horizontal edge is skipped before the division by b.y - a.y could be by zero.
            // For p = (640, 500) the right side at x = 1280 is crossed and the left side at x = 0
            // is not: one crossing, inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
        }
        return in;
    };
    // Pixels within two of an edge are left out, since rounding may put them on either side. t is
    // the nearest point's place along the edge, clamped so that it stays between the two ends. No
    // two neighbouring points of the hill are equal, so the squared length is not zero.
    auto nearOutline = [&](Vec2 p) {
        for (size_t i = 0, j = hill.size() - 1; i < hill.size(); j = i++) {
            Vec2 a = hill[j], ab = hill[i] - hill[j];
            float t = std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.0f, 1.0f);
            if (Vec2::Distance(p, a + ab * t) < 2.0f) return true;
        }
        return false;
    };
    struct Case {
        const char* what;
        Color fill;
        Color expected; // over black
    };
    // The translucent case finds seams that the opaque one hides: red at half alpha over black is
    // 0.5 when drawn once but 0.75 when drawn twice. A crack shows as black in both.
    const Case cases[] = {{"opaque", {0, 1, 0, 1}, {0, 1, 0, 1}}, {"translucent", {1, 0, 0, 0.5f}, {0.5f, 0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto renderer = Offscreen();
        ASSERT_NE(renderer, nullptr);
        DrawList list;
        DrawCommand polygon = DrawList::Polygon(hill, c.fill);
        polygon.space = DrawSpace::SCREEN;
        list.Add(polygon);
        CameraView view;
        view.clearColor = {0, 0, 0, 1};
        renderer->BeginFrame();
        renderer->Render(list, view);
        int wrong = 0;
        // Samples a grid rather than all 921,600 pixels, and stops at five wrong ones so that a
        // broken fill does not flood the log.
        for (int y = 1; y < 720 && wrong < 5; y += 11) {
            for (int x = 1; x < 1280 && wrong < 5; x += 3) {
                // The pixel's middle, not its corner, is the point tested against the outline.
                Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (nearOutline(centre)) continue;
                // Pixels outside must still be black, so a fill that runs over the dip fails as
                // well.
                Color expected = inside(centre) ? c.expected : Color{0, 0, 0, 1};
                Color got;
                ASSERT_TRUE(renderer->ReadPixel(x, y, got));
                if (std::fabs(got.r - expected.r) > 0.02f || std::fabs(got.g - expected.g) > 0.02f) {
                    ++wrong;
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << got.r << "," << got.g;
                }
            }
        }
        renderer->Present();
    }
}

TEST(SoftwarePixelTest, SpritesAndTextDrawAndScreenshotIsWritten) {
    auto metrics = std::make_shared<TextMetrics>();
    auto renderer = Offscreen(metrics);
    ASSERT_NE(renderer, nullptr);
    SpriteLibrary sprites;
    SpriteDefinition dot;
    dot.width = dot.height = 32;
    // Fills the whole 32 by 32 sprite with yellow, so any point inside the drawn quad should be
    // yellow.
    DrawCommand fill = DrawList::Polygon({{0, 0}, {32, 0}, {32, 32}, {0, 32}}, {1, 1, 0, 1});
    fill.space = DrawSpace::SCREEN;
    dot.commands.push_back(fill);
    sprites.Register("Dot", dot);
    renderer->SetSprites(&sprites);

    DrawList list;
    DrawCommand quad;
    quad.kind = DrawKind::SPRITE;
    quad.space = DrawSpace::SCREEN;
    // For a sprite command this is the registered name to look up, not words to draw.
    quad.text = "Dot";
    // 64 pixels a side, twice the sprite's size, so it is drawn scaled; 232, 232 is its middle.
    quad.points = {{200, 200}, {264, 200}, {264, 264}, {200, 264}};
    // White leaves the sprite's own yellow unchanged.
    quad.color = {1, 1, 1, 1};
    list.Add(quad);
    DrawCommand text;
    text.kind = DrawKind::TEXT;
    text.space = DrawSpace::SCREEN;
    // Cyrillic and Chinese in one string, which still counts as a single cached text below.
    text.text = "Война 雕像";
    text.points = {{400, 400}};
    text.fontSize = 40.0f;
    text.color = {1, 1, 1, 1};
    list.Add(text);
    CameraView view;
    view.clearColor = {0, 0, 0, 1};
    renderer->BeginFrame();
    renderer->Render(list, view);
    ExpectPixel(*renderer, 232, 232, {1, 1, 0, 1});
    EXPECT_EQ(renderer->CachedSpriteCount(), 1u);
    EXPECT_EQ(renderer->CachedTextCount(), 1u);
    // Counts bright samples instead of comparing glyph shapes, which depend on the fonts. The
    // width of the searched area comes from the metrics the renderer was given, so it follows the
    // text.
    int lit = 0;
    for (int x = 400; x < 400 + static_cast<int>(metrics->LineWidth(text.text, 40.0f)); x += 2)
        for (int y = 400; y < 440; y += 2) {
            Color c;
            ASSERT_TRUE(renderer->ReadPixel(x, y, c));
            lit += c.r > 0.5f ? 1 : 0;
        }
    EXPECT_GT(lit, 50);

    std::filesystem::path dir = ScratchDir();
    std::filesystem::path shot = dir / "shot.png";
    EXPECT_TRUE(renderer->ScreenshotPNG(shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    // A missing folder must make the call return false and leave no partial file behind.
    EXPECT_FALSE(renderer->ScreenshotPNG((dir / "no-such-dir" / "shot.png").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-dir" / "shot.png.partial"));
    renderer->Present();
    EXPECT_FALSE(renderer->ScreenshotPNG(shot.string())); // nothing drawn since the last Present
    std::filesystem::remove_all(dir);
}

// The pixels of a region of the last frame, row by row.
std::vector<Rgb> RegionPixels(SdlRenderer& r, int x0, int y0, int width, int height) {
    std::vector<Rgb> pixels;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) {
            Color c;
            // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not
            // compile in a function that returns a vector.
            EXPECT_TRUE(r.ReadPixel(x, y, c));
            // Adding 0.5 before the cast rounds to the nearest step, since the cast itself cuts
            // off: 0.5 becomes 128, not 127.
            pixels.push_back({static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                              static_cast<int>(c.b * 255.0f + 0.5f)});
        }
    return pixels;
}

// The common starting point for the label tests: a 480 by 120 box with its corner at pixel 100,
// 100. Tests copy it and change single fields.
DrawCommand Label(const std::string& text) {
    DrawCommand c;
    c.kind = DrawKind::TEXT;
    c.space = DrawSpace::SCREEN;
    c.text = text;
    c.points = {{100, 100}};
    c.fontSize = 24.0f;
    c.boxSize = {480, 120};
    c.color = {1, 1, 1, 1};
    return c;
}

// Draws one frame holding just these commands, on black. There is no Present, so the caller can
// read the pixels afterwards; each call also counts as a frame in which labels left out go
// undrawn.
void DrawOnly(SdlRenderer& r, const std::vector<DrawCommand>& commands) {
    DrawList list;
    for (const DrawCommand& c : commands) list.Add(c);
    CameraView view;
    view.clearColor = {0, 0, 0, 1};
    r.BeginFrame();
    r.Render(list, view);
}

TEST(SoftwarePixelTest, AChangedLabelIsDrawnAnewNotFromTheLastFramesLayout) {
    // Labels are laid out once and drawn from the kept layout while they stay the same; a
    // label that changed in any way its layout depends on must look exactly as it does drawn
    // the first time.
    auto metrics = std::make_shared<TextMetrics>();
    ASSERT_TRUE(metrics->FontsAvailable());
    const DrawCommand before = Label("Gold 100 and the miners carry more");
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(DrawCommand&);
    };
    const Case cases[] = {
        {"another string", [](DrawCommand& c) { c.text = "Gold 150 and the miners carry more"; }},
        {"a larger size", [](DrawCommand& c) { c.fontSize = 30.0f; }},
        {"bold", [](DrawCommand& c) { c.bold = true; }},
        {"wrapped in a narrower box", [](DrawCommand& c) { c.wrap = true, c.boxSize.x = 150.0f; }},
        {"a one-line label shrunk into a narrower box", [](DrawCommand& c) { c.boxSize.x = 380.0f; }},
        {"centred", [](DrawCommand& c) { c.align = TextAlign::CENTER; }},
        {"right aligned in a wider box", [](DrawCommand& c) { c.align = TextAlign::RIGHT, c.boxSize.x = 500.0f; }},
        {"at the bottom of a taller box", [](DrawCommand& c) { c.valign = TextVAlign::BOTTOM, c.boxSize.y = 140.0f; }},
        {"moved", [](DrawCommand& c) { c.points[0] = {107, 103}; }},
    };
    // Starts 10 pixels before the label's box and ends at 620, 260, so it also holds the boxes
    // that a case widens to x = 600, moves, or makes taller to y = 240.
    constexpr int X = 90, Y = 90, W = 530, H = 170;
    auto first = Offscreen(metrics);
    ASSERT_NE(first, nullptr);
    DrawOnly(*first, {before});
    const auto pixelsBefore = RegionPixels(*first, X, Y, W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCommand after = before;
        c.change(after);
        // warm has a kept layout of the unchanged label and fresh has drawn nothing yet, so a
        // difference between their pictures means that warm reused something out of date.
        auto warm = Offscreen(metrics);
        auto fresh = Offscreen(metrics);
        ASSERT_NE(warm, nullptr);
        ASSERT_NE(fresh, nullptr);
        DrawOnly(*warm, {before});
        DrawOnly(*warm, {before}); // drawn from the kept layout
        DrawOnly(*warm, {after});
        DrawOnly(*fresh, {after});
        const auto pixelsAfter = RegionPixels(*warm, X, Y, W, H);
        // Without this check, a change that has no visible effect would let the next comparison
        // pass even from a stale layout.
        EXPECT_TRUE(pixelsAfter != pixelsBefore); // the change shows
        EXPECT_TRUE(pixelsAfter == RegionPixels(*fresh, X, Y, W, H));
    }
}

TEST(SoftwarePixelTest, LabelsNotDrawnForAWhileAreForgottenAndDrawAgainWhenTheyReturn) {
    auto metrics = std::make_shared<TextMetrics>();
    ASSERT_TRUE(metrics->FontsAvailable());
    auto r = Offscreen(metrics);
    ASSERT_NE(r, nullptr);
    const DrawCommand gone = Label("Gone for a while");
    const DrawCommand stays = Label("Here every frame");
    DrawCommand below = stays;
    // Moved down to y = 300, outside the region read below, so that region holds the other label
    // alone.
    below.points[0] = {100, 300};
    DrawOnly(*r, {gone, below});
    // Kept as the reference for how the label must look when it returns.
    const auto lit = RegionPixels(*r, 100, 100, 200, 30);
    EXPECT_EQ(r->CachedTextLayoutCount(), 2u);
    // A label whose size changes every frame (world text under a zooming camera) adds a
    // layout a frame; they are dropped within the sweep, and the one drawn every frame stays.
    for (int frame = 0; frame < 400; ++frame) {
        DrawCommand zooming = Label("Zoom");
        zooming.points[0] = {600, 400};
        // Runs from 20 to 23.99 in steps of 0.01, so no two frames can share a layout.
        zooming.fontSize = 20.0f + 0.01f * static_cast<float>(frame);
        DrawOnly(*r, {below, zooming});
        // Kept a second after their last frame, swept each second.
        EXPECT_LE(r->CachedTextLayoutCount(), 2u + 120u) << "frame " << frame;
    }
    // The label drawn 400 frames ago and its texture are gone.
    const size_t texturesWithoutGone = r->CachedTextCount();
    // The label at y = 300 was drawn in every frame and adds nothing. Had the returning label's
    // texture been kept, the count would not rise by one.
    DrawOnly(*r, {gone, below});
    EXPECT_EQ(r->CachedTextCount(), texturesWithoutGone + 1); // made anew
    EXPECT_TRUE(RegionPixels(*r, 100, 100, 200, 30) == lit);
}

TEST(SoftwarePixelTest, ManyLabelsInOneFrameAreDroppedOnceNotDrawn) {
    // More labels than the layouts keep: those of the last frame stay for the next frame, and
    // go as soon as a frame does not draw them.
    auto metrics = std::make_shared<TextMetrics>();
    auto r = Offscreen(metrics);
    ASSERT_NE(r, nullptr);
    std::vector<DrawCommand> many;
    // Every string is different, so each label needs a layout of its own. They all lie on top of
    // each other, which does not matter as only the counts are checked.
    for (int i = 0; i < 2100; ++i) {
        DrawCommand c = Label(std::to_string(i));
        c.fontSize = 8.0f;
        many.push_back(c);
    }
    DrawOnly(*r, many);
    EXPECT_EQ(r->CachedTextLayoutCount(), 2100u);
    DrawOnly(*r, {Label("one")});
    // The 2100 layouts were used in the frame before this one, so they stay beside the new one.
    EXPECT_EQ(r->CachedTextLayoutCount(), 2101u);
    DrawOnly(*r, {Label("one")});
    // The previous frame did not draw the 2100, so they go now and the one still in use is left.
    EXPECT_EQ(r->CachedTextLayoutCount(), 1u);
}

TEST(SoftwarePixelTest, HeadlessFactoryWithPixelsDrawsTheSceneThroughTheSystem) {
    Engine engine;
    RenderSettings settings;
    // Asks for real pixels although the system is created headless; this is what makes the
    // renderer an SdlRenderer, which the cast below confirms.
    settings.pixelsWhenHeadless = true;
    auto system = engine.Set<RenderSystem>(CreateRenderSystem(engine, true, settings));
    auto* sdl = dynamic_cast<SdlRenderer*>(&system->renderer());
    ASSERT_NE(sdl, nullptr);
    Object* cam = engine.CreateObject("camera");
    cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    Object* o = engine.CreateObject("shape");
    o->transform().localPosition = {-3, 0, 0};
    auto* shape = o->AddComponent<ShapeRenderer>();
    shape->color = {0, 1, 0, 1};
    bool written = false;
    std::filesystem::path shot = ScratchDir() / "system.png";
    // The request is met during the next Frame, not here. The callback writes to a local variable,
    // so it has to run before the test returns.
    system->RequestScreenshot(shot.string(), [&](bool ok) { written = ok; });
    engine.Frame(0.02f);
    EXPECT_TRUE(written);
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove_all(ScratchDir());
}

TEST(SoftwarePixelTest, HeadlessFactoryWithoutPixelsIsNull) {
    Engine engine;
    // The same headless call without the pixel setting must give some other renderer, while text
    // can still be measured.
    auto system = CreateRenderSystem(engine, true);
    EXPECT_EQ(dynamic_cast<SdlRenderer*>(&system->renderer()), nullptr);
    EXPECT_NE(system->textMetrics(), nullptr);
}

} // namespace
} // namespace engine
