#include "control/tests/ControlHarness.h"

#include "battle/BaseLevel.h"
#include "battle/TeamAi.h"
#include "control/Controls.h"
#include "engine/ui/Graphic.h"
#include "powers/lines/EarthquakeEffect.h"
#include "units/Archer.h"
#include "units/Giant.h"
#include "units/Zorcanth.h"

#include <gtest/gtest.h>

namespace control::testing {
namespace {

using Type = units::Unit::Type;

// A whole skirmish played through the HUD the way a person would: miners first, then
// soldiers, the attack stance once the army stands, and a sword unit taken under direct
// control and walked forward with the keyboard for a while. The battle must reach a result.
TEST(SkirmishTest, ScriptedPlayerThroughTheHudReachesAResult) {
    ControlHarness h;
    ASSERT_TRUE(h.Start("Skirmish1"));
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

namespace control::testing {
namespace {

// The full army through the HUD: an archer, a mage and a giant bought with the build
// buttons, each taken under direct control: the archer's hold-and-release shoots, the mage's
// Q summons and Space stuns, and a plain giant's Q (no stomp button) does nothing.
TEST(SkirmishTest, FullArmyBoughtThroughTheHudAndControlled) {
    ControlHarness h;
    ASSERT_TRUE(h.Start("FullArmy"));
    // The computer holds at home, so the units under test live through it (its army, sent at
    // once, would reach them before the giant's cooldown is over).
    ASSERT_NE(battle::BaseLevel::instance, nullptr);
    ASSERT_NE(battle::BaseLevel::instance->enemyAi, nullptr);
    h.computer().OrderDefend();
    battle::BaseLevel::instance->enemyAi->stanceLocked = true;
    HudController& hud = h.hud();
    battle::Team& side = h.player();
    side.gold = 5000;
    hud.BuildArcher();
    hud.BuildZorcanth();
    hud.BuildGiant();
    auto newest = [&](Type type) -> units::Unit* {
        units::Unit* found = nullptr;
        for (units::Unit* u : side.units)
            if (u->type == type && !u->IsDead()) found = u;
        return found;
    };
    for (int i = 0; i < 60 * 40 && !(side.CountUnits(Type::ZORCANTH) && side.CountUnits(Type::GIANT) && side.CountUnits(Type::ARCHER) > 1); ++i)
        h.Frames(1);
    ASSERT_GT(side.CountUnits(Type::ZORCANTH), 0);
    ASSERT_GT(side.CountUnits(Type::GIANT), 0);

    auto* archer = dynamic_cast<units::Archer*>(newest(Type::ARCHER));
    ASSERT_NE(archer, nullptr);
    h.ui().SetUnitSelected(archer);
    h.Frames(2);
    int shots = archer->arrowsLaunched;
    h.script->MouseDown({1000.0f, 300.0f}, engine::MOUSE_LEFT, h.Frame() + 1);
    h.Frames(60);
    EXPECT_TRUE(archer->IsDrawingBowBack());
    h.script->MouseUp({1000.0f, 300.0f}, engine::MOUSE_LEFT, h.Frame() + 1);
    h.Frames(40);
    EXPECT_EQ(archer->arrowsLaunched, shots + 1);

    auto* mage = dynamic_cast<units::Zorcanth*>(newest(Type::ZORCANTH));
    ASSERT_NE(mage, nullptr);
    h.Frames(60 * 7); // both cooldowns run out
    h.ui().SetUnitSelected(mage);
    // The minions its AI summoned meanwhile fall, so the limit (2) leaves room again.
    for (units::Unit* m : std::vector<units::Unit*>(mage->minions)) m->Damage(100000.0f, 1.0f, nullptr, false, true, units::DamageKind::NORMAL);
    h.Frames(60 * 5); // the summon its AI may have cast runs out
    size_t minions = mage->minions.size();
    h.script->KeyDown(engine::Key::Q, h.Frame() + 1);
    h.script->KeyUp(engine::Key::Q, h.Frame() + 3);
    h.Frames(90);
    EXPECT_EQ(mage->minions.size(), minions + 1);
    h.script->KeyDown(engine::Key::SPACE, h.Frame() + 1);
    h.script->KeyUp(engine::Key::SPACE, h.Frame() + 3);
    h.Frames(5);
    EXPECT_GT(mage->lastStunCast, 0.0f);

    auto* giant = dynamic_cast<units::Giant*>(newest(Type::GIANT));
    ASSERT_NE(giant, nullptr);
    h.Frames(60 * 21);
    h.ui().SetUnitSelected(giant);
    h.Frames(2);
    h.script->KeyDown(engine::Key::Q, h.Frame() + 1);
    h.script->KeyUp(engine::Key::Q, h.Frame() + 3);
    h.Frames(10);
    EXPECT_EQ(giant->lastStunCast, 0.0f) << "a plain giant has no stomp button, so Q does nothing";
    // Nor does its key hint promise one.
    ASSERT_TRUE(hud.giantControls && hud.giantControls->hintText);
    const engine::LocalizedText& hint = *hud.giantControls->hintText;
    EXPECT_EQ(hint.text.find("Q "), std::string::npos) << hint.text;
    EXPECT_NE(hint.text.find("Space"), std::string::npos) << hint.text;

    // The giant leader's Q stomps, and the ground cracks at the stomp's blow.
    auto* leader = dynamic_cast<units::Giant*>(newest(Type::GIANT_LEADER));
    ASSERT_NE(leader, nullptr);
    h.ui().SetUnitSelected(leader);
    h.Frames(2);
    EXPECT_NE(hint.text.find("Q "), std::string::npos) << "the leader's hint names its stomp: " << hint.text;
    h.script->KeyDown(engine::Key::Q, h.Frame() + 1);
    h.script->KeyUp(engine::Key::Q, h.Frame() + 3);
    powers::EarthquakeEffect* crack = nullptr;
    for (int i = 0; i < 150 && !crack; ++i) {
        h.Frames(1);
        crack = h.engine->FindObjectOfType<powers::EarthquakeEffect>();
    }
    EXPECT_GT(leader->lastStunCast, 0.0f);
    EXPECT_NE(crack, nullptr) << "the stomp's blow opens the crack";
}

} // namespace
} // namespace control::testing
