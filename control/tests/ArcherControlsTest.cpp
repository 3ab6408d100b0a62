// The archer's slingshot aiming: the pull's meaning, the aiming area, following the arrow
// and the preview dots.
#include "control/ArcherControls.h"
#include "control/tests/ControlHarness.h"
#include "units/Archer.h"

#include <gtest/gtest.h>

namespace control::testing {
namespace {

using Type = units::Unit::Type;
constexpr float W = engine::SCREEN_WIDTH_PIXELS;

// AimFromDrag is called directly, with no battle behind it, and each case starts from a facing of
// -1, so a result of 1 proves a turn. Strength is the pull's length times five over the width,
// capped at 1: a pull of W / 10 gives 0.5, and both W / 5 and W give 1. The vertical cases turn to
// 1 as well, so the threshold looks at the whole length and a sideways part of zero counts as
// right.
TEST(ArcherControlsTest, PullTurnsPastTenPixelsAndPointsTheBowAwayFromIt) {
    struct Case {
        const char* name;
        engine::Vec2 drag;
        float facing, strength, angle;
    } cases[] = {
        {"8 px to the left keeps the facing", {-8, 0}, -1, 8 * 5 / W, -90},
        {"12 px to the left turns to the right", {-12, 0}, 1, 12 * 5 / W, 0},
        {"a pull as wide as the screen draws fully", {-W, 0}, 1, 1, 0},
        {"a fifth of the width draws fully", {-W / 5, 0}, 1, 1, 0},
        {"a tenth of the width draws half", {-W / 10, 0}, 1, 0.5f, 0},
        {"pulling straight down aims straight up", {0, -100}, 1, 500 / W, 90},
        {"pulling up aims straight down", {0, 100}, 1, 500 / W, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcherControls::Aim aim = ArcherControls::AimFromDrag(c.drag, W, -1.0f);
        EXPECT_EQ(aim.facing, c.facing);
        EXPECT_NEAR(aim.strength, c.strength, 1e-5f);
        EXPECT_NEAR(aim.angle, c.angle, 1e-3f);
    }
}

struct Aiming {
    ControlHarness h;
    units::Archer* archer = nullptr;
    ArcherControls* panel = nullptr;
    // ASSERT macros cannot be used in a constructor, so a failed start is only recorded here and
    // each test checks panel for null itself. The input devices are chosen before Start, so the
    // HUD runs with them from its first frame.
    explicit Aiming(bool touch) {
        h.script->hasKeyboard = !touch;
        h.script->hasTouch = touch;
        EXPECT_TRUE(h.Start("FullArmy"));
        h.Frames(60); // a touch in the first 0.3 s would read as the second tap of a double tap
        // Standing at the camera's x puts the archer in the middle of the screen, which the fixed
        // pointer positions of the tests count on.
        archer = dynamic_cast<units::Archer*>(h.Spawn(Type::ARCHER, {h.controller()->camera.position.x, -3.5f}));
        h.ui().SetUnitSelected(archer);
        h.Frames(2);
        panel = dynamic_cast<ArcherControls*>(h.hud().archerControls.get());
    }
};

TEST(ArcherControlsTest, DragIntoTheTopTenthShootsAndTheDotsStartAtTheBow) {
    Aiming a(true);
    ASSERT_NE(a.panel, nullptr);
    a.h.script->TouchDown(0, {900, 300}, a.h.Frame() + 1);
    // One move per frame, each 8 px left and 2 px down, ends at (660, 240) after 30 moves; the 32
    // frames below cover them all.
    for (int i = 1; i <= 30; ++i) a.h.script->TouchMove(0, {900.0f - 8.0f * static_cast<float>(i), 300.0f - 2.0f * static_cast<float>(i)}, a.h.Frame() + 1 + i);
    a.h.Frames(32);
    EXPECT_EQ(a.h.ui().UnitSelected(), a.archer);
    EXPECT_TRUE(a.panel->isAimDragging);
    EXPECT_TRUE(a.archer->IsDrawingBowBack());
    ASSERT_FALSE(a.panel->TrajectoryPoints().empty());
    engine::Vec2 bow = a.archer->LaunchPoint();
    EXPECT_NEAR(a.panel->TrajectoryPoints()[0].x, bow.x, 1e-3f);
    EXPECT_NEAR(a.panel->TrajectoryPoints()[0].y, bow.y, 1e-3f);
    // The x stays at 660 and no touch-up is sent, so reaching this height is what lets the arrow
    // go.
    a.h.script->TouchMove(0, {660, 700}, a.h.Frame() + 1);
    a.h.Frames(2);
    EXPECT_FALSE(a.panel->isAimDragging);
    EXPECT_TRUE(a.archer->hasReleased);
}

TEST(ArcherControlsTest, FollowingTheArrowBlocksANewAim) {
    Aiming a(true);
    ASSERT_NE(a.panel, nullptr);
    // The archer's own object stands in for an arrow in flight; the panel only needs a live object
    // to follow.
    a.panel->arrow = engine::Handle<engine::Object>(&a.archer->object());
    a.panel->OnPointerDown();
    ASSERT_NE(a.panel->ArrowToFollow(), nullptr);
    a.h.script->TouchDown(0, {900, 300}, a.h.Frame() + 1);
    a.h.Frames(2);
    EXPECT_FALSE(a.panel->isAimDragging);
    EXPECT_FALSE(a.archer->IsDrawingBowBack());
    a.panel->OnPointerUp();
    EXPECT_EQ(a.panel->ArrowToFollow(), nullptr);
}

TEST(ArcherControlsTest, MouseHoldAimsAndDrawsAndReleaseShoots) {
    Aiming a(false);
    ASSERT_NE(a.panel, nullptr);
    a.h.script->MouseDown({1100, 400}, engine::MOUSE_LEFT, a.h.Frame() + 1);
    a.h.Frames(60);
    EXPECT_TRUE(a.archer->IsDrawingBowBack());
    EXPECT_EQ(a.archer->directionFacing, 1.0f);
    EXPECT_GT(a.archer->aimAngle, 0.0f) << "the pointer is above the bow";
    a.h.script->MouseUp({1100, 400}, engine::MOUSE_LEFT, a.h.Frame() + 1);
    // Exactly one arrow may have left after these frames, so one release must not shoot twice.
    a.h.Frames(40);
    EXPECT_EQ(a.archer->arrowsLaunched, 1);
}

} // namespace
} // namespace control::testing
