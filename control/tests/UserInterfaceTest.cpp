#include "control/tests/ControlHarness.h"

#include "control/Controls.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "units/AnimationTracks.h"
#include "units/Statue.h"

#include <gtest/gtest.h>

namespace control::testing {
namespace {

using Type = units::Unit::Type;

class UserInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Start());
        // The starting units stand far from where the taps fall.
        for (units::Unit* u : h.player().units)
            if (u->type != Type::STATUE) Hold(u, {h.controller()->camera.position.x - 5.0f, -4.5f});
        base = {h.controller()->camera.position.x + 3.0f, -3.5f};
    }
    // Puts a unit somewhere and keeps it there (stunned) for the test.
    void Hold(units::Unit* u, engine::Vec2 at) {
        u->SetPosition(engine::Vec3{at.x, at.y, 0.0f});
        u->Stun(1000.0f, false);
    }
    units::Unit* Place(Type type, engine::Vec2 offset) {
        units::Unit* u = h.Spawn(type, base + offset);
        if (u) Hold(u, base + offset);
        return u;
    }
    void TapAt(engine::Vec2 world) { h.Click(h.ScreenOf(world)); }

    ControlHarness h;
    engine::Vec2 base;
};

TEST_F(UserInterfaceTest, TapTakesTheNearestSelectableOwnUnitWithinReach) {
    struct Placed {
        Type type;
        float dx;
        bool selectable;
    };
    struct Case {
        const char* name;
        std::vector<Placed> units;
        int expected; // index into units, -1 for none
    };
    const Case cases[] = {
        {"1.9 from a sword, 1.5 from a spear: the spear", {{Type::BRANTOR, 1.9f, true}, {Type::PIKOVAR, -1.5f, true}}, 1},
        {"alone 1.2 away", {{Type::BRANTOR, 1.2f, true}}, 0},
        {"out of reach at 2.3", {{Type::BRANTOR, 2.3f, true}}, -1},
        {"a nearer unselectable unit blocks", {{Type::PIKOVAR, 0.5f, false}, {Type::BRANTOR, 1.0f, true}}, -1},
        {"equal distance: the earlier in the side's list", {{Type::BRANTOR, 1.0f, true}, {Type::PIKOVAR, -1.0f, true}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<units::Unit*> placed;
        for (const Placed& p : c.units) {
            units::Unit* u = Place(p.type, {p.dx, 0.0f});
            ASSERT_NE(u, nullptr);
            u->isSelectable = p.selectable;
            placed.push_back(u);
        }
        TapAt(base);
        units::Unit* expected = c.expected < 0 ? nullptr : placed[static_cast<size_t>(c.expected)];
        EXPECT_EQ(h.ui().UnitSelected(), expected);
        EXPECT_EQ(h.player().controlledUnit, expected);
        h.ui().DeselectUnit();
        for (units::Unit* u : placed) u->RemoveWithoutKilling();
        h.Frames(1);
    }
}

TEST_F(UserInterfaceTest, TapNextToTheOwnStatueSelectsNothing) {
    units::Statue* statue = h.controller()->friendlyStatue;
    ASSERT_NE(statue, nullptr);
    TapAt(statue->Position() + engine::Vec2{0.3f, 0.0f});
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
}

TEST_F(UserInterfaceTest, KindWithoutAPanelIsNotTaken) {
    units::Unit* spear = Place(Type::PIKOVAR, {0.0f, 0.0f});
    h.hud().pikovarControls = nullptr;
    TapAt(base);
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
    EXPECT_EQ(h.player().controlledUnit, nullptr);
    (void)spear;
}

// A press that began on a build button stays a HUD press: dragged over a unit and lifted
// there, it must not take control of the unit.
TEST_F(UserInterfaceTest, ReleaseOfATouchBegunOnTheHudSelectsNothing) {
    units::Unit* sword = Place(Type::BRANTOR, {0.0f, 0.0f});
    engine::Object* button = h.hud().unitBuildButtons[1].get();
    engine::Vec2 onButton = engine::RectOf(*button).WorldBounds().center();
    engine::Vec2 onUnit = h.ScreenOf(base);
    long f = h.Frame();
    h.script->MouseDown(onButton, engine::MOUSE_LEFT, f + 1);
    for (int i = 1; i <= 20; ++i) h.script->MouseMove(onButton + (onUnit - onButton) * (static_cast<float>(i) / 20.0f), f + 1 + i);
    // Rests over the unit long enough for no swipe to be seen, then lifts.
    h.script->MouseUp(onUnit, engine::MOUSE_LEFT, f + 40);
    h.Frames(45);
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
    // The same release from a press that began on the battlefield does select.
    h.Click(onUnit);
    EXPECT_EQ(h.ui().UnitSelected(), sword);
}

TEST_F(UserInterfaceTest, FastSidewaysDragIsASwipeAndSelectsNothing) {
    units::Unit* sword = Place(Type::BRANTOR, {0.0f, 0.0f});
    engine::Vec2 onUnit = h.ScreenOf(base);
    long f = h.Frame();
    h.script->MouseDown(onUnit + engine::Vec2{-300.0f, 0.0f}, engine::MOUSE_LEFT, f + 1);
    h.script->MouseMove(onUnit + engine::Vec2{-150.0f, 0.0f}, f + 2);
    h.script->MouseMove(onUnit, f + 3);
    h.script->MouseUp(onUnit, engine::MOUSE_LEFT, f + 4);
    h.Frames(6);
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
    h.Click(onUnit);
    EXPECT_EQ(h.ui().UnitSelected(), sword);
}

TEST_F(UserInterfaceTest, DoubleTapOnEmptyGroundReturnsToTheArmyView) {
    units::Unit* sword = Place(Type::BRANTOR, {0.0f, 0.0f});
    TapAt(base);
    ASSERT_EQ(h.ui().UnitSelected(), sword);
    // Past the background button's own double-click time.
    h.Frames(30);
    EXPECT_TRUE(h.hud().brantorControls->object().activeSelf());
    engine::Vec2 empty{760.0f, 420.0f};
    h.Click(empty);
    EXPECT_EQ(h.ui().UnitSelected(), sword) << "one tap keeps control";
    h.Click(empty);
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
    EXPECT_EQ(h.player().controlledUnit, nullptr);
    h.Frames(1);
    EXPECT_EQ(h.hud().currentControls.get(), nullptr);
}

TEST_F(UserInterfaceTest, DoubleTapOnAnotherOwnUnitSwitchesToIt) {
    units::Unit* sword = Place(Type::BRANTOR, {0.0f, 0.0f});
    units::Unit* spear = Place(Type::PIKOVAR, {4.0f, 1.0f});
    TapAt(base);
    ASSERT_EQ(h.ui().UnitSelected(), sword);
    h.Frames(30);
    engine::Vec2 onSpear = h.ScreenOf(base + engine::Vec2{4.0f, 1.0f});
    h.Click(onSpear);
    h.Click(onSpear);
    EXPECT_EQ(h.ui().UnitSelected(), spear);
}

TEST_F(UserInterfaceTest, DeathReleasesControlAndThePanel) {
    units::Unit* sword = Place(Type::BRANTOR, {0.0f, 0.0f});
    TapAt(base);
    ASSERT_EQ(h.ui().UnitSelected(), sword);
    h.Frames(1);
    ASSERT_EQ(h.hud().currentControls.get(), h.hud().brantorControls.get());
    ASSERT_TRUE(h.ui().playerStar->activeSelf()) << "the star marks the controlled unit";
    EXPECT_FALSE(h.ui().enemyStar->activeSelf());
    sword->Kill(false, 1, false);
    EXPECT_EQ(h.player().controlledUnit, nullptr) << "the side lets go at once";
    h.Frames(1);
    EXPECT_FALSE(h.ui().playerStar->activeSelf()) << "the star goes in the same frame";
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
    EXPECT_EQ(h.hud().currentControls.get(), nullptr);
    h.Frames(1);
    EXPECT_FALSE(h.hud().selectedUnit->activeSelf());
}

TEST_F(UserInterfaceTest, DeselectButtonLeavesDirectControl) {
    Place(Type::BRANTOR, {0.0f, 0.0f});
    TapAt(base);
    ASSERT_NE(h.ui().UnitSelected(), nullptr);
    h.Frames(1);
    ASSERT_TRUE(h.hud().deselectButton->object().activeInHierarchy());
    h.Click(engine::RectOf(h.hud().deselectButton->object()).WorldBounds().center());
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
}

// The test keys would fire by accident on a desktop keyboard (D is also a movement key):
// they answer only in developer runs, and once per press.
TEST_F(UserInterfaceTest, TestKeysWorkOnlyInDeveloperRuns) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "--dev" : "player run");
        UserInterface::developerShortcuts = dev;
        int gold = h.player().gold;
        long f = h.Frame();
        h.script->KeyDown(engine::Key::G, f + 1);
        h.script->KeyUp(engine::Key::G, f + 4);
        h.Frames(5);
        EXPECT_EQ(h.player().gold - gold, dev ? 500 : 0) << "G held for three frames gives 500 once";
        h.script->KeyDown(engine::Key::D, h.Frame() + 1);
        h.script->KeyUp(engine::Key::D, h.Frame() + 2);
        h.Frames(3);
        EXPECT_EQ(h.controller()->winningTeam != nullptr, dev);
    }
}

// A scripted tap (xdotool's "key n") goes down and up between two frames: it still counts.
TEST_F(UserInterfaceTest, ATestKeyTappedInsideOneFrameCounts) {
    UserInterface::developerShortcuts = true;
    int gold = h.player().gold;
    long f = h.Frame();
    h.script->KeyDown(engine::Key::G, f + 1);
    h.script->KeyUp(engine::Key::G, f + 1);
    h.Frames(3);
    EXPECT_EQ(h.player().gold - gold, 500);
    h.script->KeyDown(engine::Key::N, h.Frame() + 1);
    h.script->KeyUp(engine::Key::N, h.Frame() + 1);
    h.Frames(2);
    ASSERT_NE(h.controller()->winningTeam, nullptr);
    EXPECT_EQ(h.controller()->winningTeam, h.controller()->friendlyTeam.get()) << "N wins";
    UserInterface::developerShortcuts = false;
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

// With the mouse alone the battlefield scrolls by dragging the background.
TEST(BattlefieldScrollTest, DraggingTheBackgroundMovesTheCamera) {
    ControlHarness h;
    ASSERT_TRUE(h.Start());
    float before = h.controller()->camera.position.x;
    long f = h.Frame();
    engine::Vec2 from{900.0f, 400.0f};
    h.script->MouseDown(from, engine::MOUSE_LEFT, f + 1);
    for (int i = 1; i <= 10; ++i) h.script->MouseMove(from - engine::Vec2{30.0f * static_cast<float>(i), 0.0f}, f + 1 + i);
    h.script->MouseUp(from - engine::Vec2{300.0f, 0.0f}, engine::MOUSE_LEFT, f + 12);
    h.Frames(14);
    // 300 pixels of drag to the left is about 3 world units to the right.
    EXPECT_GT(h.controller()->camera.position.x, before + 2.0f);
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

// The star used to float a fixed 1.9 units above the feet: far over the small soldiers at
// the back, on the heads of the big ones in front, so in a crowd it marked the wrong one.
// Now it sits just above the controlled unit's head at every depth.
TEST_F(UserInterfaceTest, StarSitsJustAboveTheControlledHeadAtEveryDepth) {
    struct Case {
        const char* name;
        float y;
    };
    const Case cases[] = {{"front row", battle::GameController::BATTLEFIELD_BOTTOM + 0.1f},
                          {"back row", battle::GameController::BATTLEFIELD_TOP - 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        units::Unit* sword = Place(Type::BRANTOR, {0.0f, c.y - base.y});
        TapAt({base.x, c.y + 0.6f});
        ASSERT_EQ(h.ui().UnitSelected(), sword);
        h.Frames(12); // the marker glides halfway each frame
        const engine::SkeletonAnimation& body = *sword->bodyAnimation->skeletonAnimation;
        engine::Vec2 head = body.BoneWorldPosition("head");
        float scale = battle::GameController::BattlefieldScale(sword->Y());
        engine::Vec3 marker = h.ui().playerStar->transform().position();
        engine::Vec2 star = h.WorldOf({marker.x, marker.y});
        EXPECT_NEAR(star.x, head.x, 0.3f) << "over the head (it glides after a moving head)";
        EXPECT_GT(star.y - head.y, 0.3f * scale) << "clear of the head";
        EXPECT_LT(star.y - head.y, 0.8f * scale) << "close enough to read as this unit's";
        h.ui().DeselectUnit();
        sword->Kill(false, 1, false);
        h.Frames(2);
    }
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

// The joystick's ring covered the player's statue and the units beside it: a double tap on
// one of them while steering another did nothing. Now the ring lets the tap through, and two
// quick pushes of the joystick over empty ground still keep the unit.
TEST_F(UserInterfaceTest, UnitUnderTheJoystickCanBeSwitchedToAndSteeringKeepsControl) {
    units::Unit* sword = Place(Type::BRANTOR, {0.0f, 0.0f});
    TapAt(base);
    ASSERT_EQ(h.ui().UnitSelected(), sword);
    h.Frames(120); // the camera settles on the held unit
    engine::Object* ring = h.hud().brantorControls->object().Find("Joystick");
    ASSERT_NE(ring, nullptr);
    engine::Vec2 onRing = engine::RectOf(*ring).WorldBounds().center();
    h.Click(onRing);
    h.Click(onRing);
    EXPECT_EQ(h.ui().UnitSelected(), sword) << "steering twice is not letting go";
    h.Frames(40);
    engine::Vec2 under = h.WorldOf(onRing);
    units::Unit* spear = h.Spawn(Type::PIKOVAR, under);
    ASSERT_NE(spear, nullptr);
    Hold(spear, under);
    h.Frames(2);
    h.Click(h.ScreenOf(spear->Position()));
    h.Click(h.ScreenOf(spear->Position()));
    EXPECT_EQ(h.ui().UnitSelected(), spear) << "the unit under the ring is reachable";
}

} // namespace
} // namespace control::testing
