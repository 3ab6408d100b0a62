/*
 * Turns scripted joystick, key and button input into unit actions through the HUD's control panels
 * and checks what the panels ask for. The fixture loads a battle, spawns a BRANTOR and selects it,
 * which makes its panel the current one; the miner test does the same on a harness of its own.
 * Input is queued for a coming frame and takes effect once Frames has run that far, so queueing
 * comes first, then frames, then checks. The gesture test bypasses this path and feeds directions
 * and clock times straight to the panel.
 */
#include "control/tests/ControlHarness.h"

#include "control/Controls.h"
#include "engine/core/Object.h"
#include "units/Brantor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace control::testing {
namespace {

using Type = units::Unit::Type;

// The knob's rest point on the screen (the joystick base's centre).
constexpr engine::Vec2 KNOB_REST{175.0f, 175.0f};

class ControlsTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may use sword and
    // panel() without checking them again. The two frames let the HUD switch panels after the
    // selection.
    void SetUp() override {
        ASSERT_TRUE(h.Start());
        sword = h.Spawn(Type::BRANTOR, {h.controller()->camera.position.x + 3.0f, -3.5f});
        ASSERT_NE(sword, nullptr);
        h.ui().SetUnitSelected(sword);
        h.Frames(2);
        ASSERT_EQ(h.hud().currentControls.get(), h.hud().brantorControls.get());
    }
    Controls& panel() { return *h.hud().brantorControls; }

    ControlHarness h;
    units::Unit* sword = nullptr;
};

TEST_F(ControlsTest, JoystickRunForceIsTheKnobOffsetClampedToOne) {
    struct Case {
        const char* name;
        engine::Vec2 drag;   // screen pixels from the knob's rest point
        engine::Vec2 share;  // of runPower
        float knobDistance;  // where the knob ends up from its rest point
    };
    // The knob travels up to 75 px, but the force is already full at an offset of one pixel. (0.3,
    // 0.4) has length 0.5 and gives half of runPower, while (-60, -80) has length 100, so the knob
    // stops at 75 and the force keeps only the direction, (-0.6, -0.8).
    const Case cases[] = {
        {"200 right: stops at 75, full force", {200.0f, 0.0f}, {1.0f, 0.0f}, 75.0f},
        {"half a unit: half the force", {0.3f, 0.4f}, {0.3f, 0.4f}, 0.5f},
        {"down and left", {-60.0f, -80.0f}, {-0.6f, -0.8f}, 75.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vec2 at = KNOB_REST + c.drag;
        long f = h.Frame();
        h.script->MouseDown(at, engine::MOUSE_LEFT, f + 1);
        h.Frames(4);
        engine::Vec3 knob = panel().joystick->transform().localPosition - panel().joystickOrigin;
        EXPECT_NEAR(engine::Vec2(knob.x, knob.y).Length(), c.knobDistance, 1e-3f);
        EXPECT_NEAR(panel().lastRunForce.x, c.share.x * sword->runPower, 1e-3f);
        EXPECT_NEAR(panel().lastRunForce.y, c.share.y * sword->runPower, 1e-3f);
        // The release is also what brings the next case back to a resting joystick.
        h.script->MouseUp(at, engine::MOUSE_LEFT, h.Frame() + 1);
        h.Frames(2);
        EXPECT_EQ(panel().lastRunForce.x, 0.0f) << "a released joystick asks for nothing";
    }
}

TEST_F(ControlsTest, KeyboardRunForceFollowsTheKeysLaterOnesWinning) {
    using engine::Key;
    struct Case {
        const char* name;
        std::vector<Key> keys;
        engine::Vec2 direction;
    };
    // About 0.707 on each axis, so a diagonal run is as strong as a straight one.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"D", {Key::D}, {1.0f, 0.0f}},
        {"A and W", {Key::A, Key::W}, {-d, d}},
        {"A and D: D wins", {Key::A, Key::D}, {1.0f, 0.0f}},
        {"W and S: W wins", {Key::S, Key::W}, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys of a case all go down in the same frame. In both opposing pairs the winner is
        // also the one queued last.
        for (Key k : c.keys) h.script->KeyDown(k, h.Frame() + 1);
        h.Frames(3);
        float scale = Controls::KEYBOARD_SCALE * sword->runPower;
        EXPECT_NEAR(panel().lastRunForce.x, c.direction.x * scale, 1e-2f);
        EXPECT_NEAR(panel().lastRunForce.y, c.direction.y * scale, 1e-2f);
        for (Key k : c.keys) h.script->KeyUp(k, h.Frame() + 1);
        h.Frames(2);
        EXPECT_EQ(panel().lastRunForce.x, 0.0f);
    }
}

TEST_F(ControlsTest, BehindItsOwnWallTheUnitDoesNotRun) {
    float wall = h.player().wall->transform().position().x;
    // Half a unit behind the wall, D must give no force, although the same key gives a full run to
    // the right elsewhere.
    sword->SetPosition(engine::Vec3{wall - 0.5f, -3.5f, 0.0f});
    h.script->KeyDown(engine::Key::D, h.Frame() + 1);
    h.Frames(2);
    EXPECT_EQ(panel().lastRunForce.x, 0.0f);
}

TEST_F(ControlsTest, SweepFromDownForwardToForwardWithAttackHeldIsTheGesture) {
    struct Step {
        float seconds;  // game time of the joystick sample
        float degrees;  // joystick direction
    };
    struct Case {
        const char* name;
        bool attackHeld;
        std::vector<Step> steps;
        bool fires;
    };
    // A sweep needs a downward-diagonal stamp followed by a forward one on the same side, with
    // attack held. 0.5 s is quick enough and 0.8 s is not, so the limit lies between them. On the
    // left, 179 degrees is one degree above level and still counts, while 10 degrees above level
    // on the right does not.
    const Case cases[] = {
        {"down-right to right in 0.5 s", true, {{0.0f, -45.0f}, {0.5f, -5.0f}}, true},
        {"the same over 0.8 s", true, {{0.0f, -45.0f}, {0.8f, -5.0f}}, false},
        {"down-left to left in 0.3 s", true, {{0.0f, -135.0f}, {0.3f, 179.0f}}, true},
        {"ends 10 degrees above forward: no right stamp", true, {{0.0f, -45.0f}, {0.2f, 10.0f}}, false},
        {"without the attack button", false, {{0.0f, -45.0f}, {0.2f, -5.0f}}, false},
        {"forward first, then down-forward", true, {{0.0f, -5.0f}, {0.2f, -45.0f}}, false},
    };
    Controls& c = panel();
    float start = h.engine->time().time;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Stamps left by the case before could otherwise complete this one's sweep.
        c.downRightTime = c.rightTime = c.downLeftTime = c.leftTime = 0.0f;
        c.attackPressed = k.attackHeld;
        for (const Step& s : k.steps) {
            // The clock is set by hand and no frame runs in between, so the samples lie exactly
            // the given seconds apart.
            h.engine->time().time = start + s.seconds;
            float a = s.degrees * 3.14159265f / 180.0f;
            c.RecordJoystickDirection({std::cos(a) * 50.0f, std::sin(a) * 50.0f});
        }
        EXPECT_EQ(c.CheckSpecialMotion(), k.fires);
        // A gesture that fired is spent.
        if (k.fires) {
            EXPECT_FALSE(c.CheckSpecialMotion());
        }
        // Ten seconds is far beyond the longest sweep tried, which keeps the cases apart in time.
        start += 10.0f;
    }
}

TEST_F(ControlsTest, FKeyJumpsTheSwordUnit) {
    auto* brantor = dynamic_cast<units::Brantor*>(sword);
    ASSERT_NE(brantor, nullptr);
    // The jump is recognised by its time stamp changing, so the test needs no knowledge of the
    // jump's length or height.
    float before = brantor->lastJumpAttackTime;
    h.script->KeyDown(engine::Key::F, h.Frame() + 1);
    h.script->KeyUp(engine::Key::F, h.Frame() + 3);
    h.Frames(4);
    EXPECT_NE(brantor->lastJumpAttackTime, before);
}

} // namespace
} // namespace control::testing

#include "ai/MinerAI.h"
#include "units/Miner.h"

namespace control::testing {
namespace {

// The miner's panel swaps the buttons: Space (the big button) mines the mine its AI works,
// Q attacks.
TEST(MinerControlsTest, SpaceMinesTheWorkedMineAndQDoesNot) {
    ControlHarness h;
    ASSERT_TRUE(h.Start());
    auto* miner = dynamic_cast<units::Miner*>(h.player().SpawnUnitNow(units::Unit::Type::MINER, true, nullptr, nullptr));
    ASSERT_NE(miner, nullptr);
    auto* brain = dynamic_cast<ai::MinerAI*>(miner->ai.get());
    ASSERT_NE(brain, nullptr);
    // Waits up to 3600 frames, one minute of game time, for the AI to walk to a mine. The miner is
    // selected only afterwards, because Space works the mine the AI has already chosen.
    for (int i = 0; i < 60 * 60 && !miner->IsMining(); ++i) h.Frames(1);
    ASSERT_TRUE(miner->IsMining()) << "the miner reached a mine";
    ASSERT_TRUE(brain->mine);
    h.ui().SetUnitSelected(miner);
    h.Frames(2);
    ASSERT_EQ(h.hud().currentControls.get(), h.hud().minerControls.get());
    struct Case {
        engine::Key key;
        bool mines;
    };
    for (Case c : {Case{engine::Key::Q, false}, Case{engine::Key::SPACE, true}}) {
        SCOPED_TRACE(c.mines ? "Space" : "Q");
        // Let any swing under way end, and empty the bag so it cannot be full.
        h.Frames(120);
        miner->goldInBag = 0;
        h.script->KeyDown(c.key, h.Frame() + 1);
        // The key is held until the last of the 240 frames, about four seconds, which leaves time
        // for gold to reach the bag.
        h.script->KeyUp(c.key, h.Frame() + 240);
        h.Frames(240);
        EXPECT_EQ(miner->goldInBag > 0, c.mines);
    }
}

} // namespace
} // namespace control::testing
