#include "control/tests/ControlHarness.h"

#include "battle/BaseLevel.h"

#include <gtest/gtest.h>

namespace control::testing {
namespace {

using Type = units::Unit::Type;

// A whole skirmish played through the HUD the way a person would: miners first, then
// soldiers, the attack stance once the army stands, and a sword unit taken under direct
// control and walked forward with the keyboard for a while. The battle must reach a result.
TEST(SkirmishTest, ScriptedPlayerThroughTheHudReachesAResult) {
    ControlHarness h;
    ASSERT_TRUE(h.Start("Level4"));
    HudController& hud = h.hud();
    const float secondsBudget = 1500.0f;
    float start = h.engine->time().time;
    float nextPress = start;
    bool attacking = false, tookControl = false;
    while (!h.controller()->winningTeam && h.engine->time().time - start < secondsBudget) {
        float now = h.engine->time().time;
        battle::Team& side = h.player();
        if (now >= nextPress) {
            nextPress = now + 2.0f;
            if (side.CountUnits(Type::MINER) + side.queuedCounts[static_cast<size_t>(Type::MINER)] < 4) hud.BuildMiner();
            else if (side.CountUnits(Type::BRANTOR) <= side.CountUnits(Type::PIKOVAR)) hud.BuildBrantor();
            else hud.BuildPikovar();
        }
        int army = side.CountUnits(Type::BRANTOR) + side.CountUnits(Type::PIKOVAR);
        if (!attacking && army >= 8) {
            hud.attackButton->SetIsOn(true);
            attacking = true;
        }
        if (attacking && !tookControl) {
            for (units::Unit* u : side.units)
                if (u->type == Type::BRANTOR && !u->IsDead()) {
                    h.Click(h.ScreenOf(u->Position()));
                    break;
                }
            if (h.ui().UnitSelected()) {
                tookControl = true;
                h.script->KeyDown(engine::Key::D, h.Frame() + 1);
                h.script->KeyDown(engine::Key::SPACE, h.Frame() + 1);
                h.script->KeyUp(engine::Key::D, h.Frame() + 600);
                h.script->KeyUp(engine::Key::SPACE, h.Frame() + 600);
            }
        }
        h.Frames(10);
    }
    EXPECT_TRUE(attacking);
    EXPECT_TRUE(tookControl);
    ASSERT_NE(h.controller()->winningTeam, nullptr) << "undecided after " << secondsBudget << " s";
    std::printf("decided after %.1f s: %s won\n", static_cast<double>(h.engine->time().time - start),
                h.controller()->winningTeam == &h.player() ? "player" : "computer");
}

} // namespace
} // namespace control::testing
