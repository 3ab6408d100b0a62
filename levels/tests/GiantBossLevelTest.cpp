/*
 * Plays the boss battle of Level12 without a display and checks its scripted course: the enemy
 * statue breaks when nearly out of health, the king comes out, falls, is stunned and is finished
 * in a scene with a short press window. The fixture's helpers build on one another in that order,
 * so a test runs to the stage it needs and checks from there. Tests push the battle along by
 * writing health, times and flags into live objects, then run frames so that the level reacts.
 * Most waits are limited in game seconds, but the press window is measured in frames.
 */
#include "levels/tests/LevelHarness.h"

#include "control/UserInterface.h"
#include "engine/core/Object.h"
#include "levels/GiantBossLevel.h"
#include "units/AnimationTracks.h"
#include "units/Statue.h"

#include <gtest/gtest.h>

namespace levels::testing {
namespace {

using Type = units::Unit::Type;

class GiantBossTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a level
    // that did not load.
    void SetUp() override { ASSERT_TRUE(h.StartLevel("Level12")); }

    // The harness casts without a check, so this is valid only while the loaded level is a
    // GiantBossLevel.
    GiantBossLevel& level() { return h.level<GiantBossLevel>(); }
    units::Statue& statue() { return *h.controller()->enemyStatue; }
    float Now() const { return h.engine->time().time; }
    // Counts by state, not by list length: the statue and dead units may be in the list and must
    // not count as an army.
    int LivingEnemies() {
        int n = 0;
        for (units::Unit* u : h.computer().units) n += (u->type != Type::STATUE && !u->IsDead()) ? 1 : 0;
        return n;
    }
    // 0.04 lies under the 5 % limit, and one frame must be enough for the level to notice. Helpers
    // that use ASSERT macros have to return void, and a failure leaves only the helper, not the
    // test that called it.
    void Break() {
        statue().health = statue().maxHealth * 0.04f;
        h.Frames(1);
        ASSERT_TRUE(level().statueBroken);
    }
    void BreakAndWaitForTheKing() {
        Break();
        // The king appears about 14.8 s after the break, so 20 s leaves some room.
        ASSERT_TRUE(h.RunUntil([&] { return level().Boss() != nullptr; }, 20.0f));
        // He starts 10 units to the right of the wall and is near it about 0.12 s later; ten
        // frames, about 0.17 s, cover that move.
        h.Frames(10); // placed at the wall
    }
    void KillTheKing() {
        units::Unit* boss = level().Boss();
        ASSERT_NE(boss, nullptr);
        // A single hit of full health is not relied on to kill him. The limit of 50 turns a king
        // who will not die into a failed assertion instead of an endless loop.
        for (int i = 0; i < 50 && !boss->IsDead(); ++i) boss->Damage(boss->maxHealth, 1.0f, nullptr, false, true, units::DamageKind::NORMAL);
        ASSERT_TRUE(boss->IsDead());
    }
    // Runs to the press window of the finisher.
    void RunToThePressWindow() {
        BreakAndWaitForTheKing();
        KillTheKing();
        ASSERT_TRUE(h.RunUntil([&] { return level().tapWindowOpen; }, 30.0f)) << level().StepName();
    }
    // resultShown is waited for whoever won, so callers check winningTeam themselves. On a timeout
    // the step name tells where the scene got stuck.
    void RunToTheEnd() {
        ASSERT_TRUE(h.RunUntil([&] { return h.controller()->resultShown; }, 40.0f)) << level().StepName();
    }

    LevelHarness h;
};

TEST_F(GiantBossTest, StatueBreaksBelowFivePercentWithTheArmyAndTheReinforcements) {
    // The side gets living units as well as a queued miner, so the test sees both the army die and
    // the build queue empty.
    for (int i = 0; i < 3; ++i) h.computer().SpawnUnitNow(Type::BRANTOR, true, nullptr, nullptr);
    h.computer().QueueUnit(Type::MINER);
    // 0.051 and 0.049 sit close on either side of the limit: two frames above it must change
    // nothing, one frame below it must break the statue.
    statue().health = statue().maxHealth * 0.051f;
    h.Frames(2);
    EXPECT_FALSE(level().statueBroken);
    statue().health = statue().maxHealth * 0.049f;
    h.Frames(1);
    ASSERT_TRUE(level().statueBroken) << "not on the first frame below 5 %";
    EXPECT_EQ(LivingEnemies(), 0);
    EXPECT_TRUE(h.computer().buildQueue.empty());
    EXPECT_EQ(h.sounds->Count("GiantStatueBreak"), 1);
    // Reinforcements that fall due afterwards never come.
    level().levelTime = 10000.0f;
    // With the flag cleared the group counts as not yet spawned, so a spawn after the break would
    // show up in the count below.
    level().desperationSpawnGroup.hasSpawned = false;
    h.Frames(5);
    EXPECT_EQ(LivingEnemies(), 0);
    for (const battle::SpawnGroup& g : level().enemyTeam.spawnGroups) EXPECT_FALSE(g.hasSpawned);
    EXPECT_EQ(h.computer().gold, 0) << "a broken statue's side earns nothing";
}

TEST_F(GiantBossTest, TimedCallsRevealTheGiantThenBringTheKingToTheWall) {
    // Stands 2 units to the left of the statue, where the giant's swing will reach; the drop in
    // its health marks the moment of the blow.
    units::Unit* nearby = h.Spawn(Type::BRANTOR, engine::Vec2{statue().X() - 2.0f, -3.5f});
    ASSERT_NE(nearby, nullptr);
    Break();
    // Break has already run the breaking frame, so the times below count from just after it. The
    // tolerance of 0.05 s is three frames at 60 a second.
    const float broke = Now();
    engine::Object* debris = nullptr;
    ASSERT_TRUE(h.RunUntil([&] {
        for (engine::Object* c : statue().object().children())
            if (c->name() == GiantBossLevel::DEBRIS_CHILD && c->activeSelf()) debris = c;
        return debris != nullptr;
    }, 10.0f));
    EXPECT_NEAR(Now() - broke, 5.3f, 0.05f);
    ASSERT_TRUE(h.RunUntil([&] { return level().StatueGiant() && level().StatueGiant()->activeSelf(); }, 3.0f));
    EXPECT_NEAR(Now() - broke, 6.3f, 0.05f);
    // The statue's giant is scenery: no unit, on no side.
    EXPECT_EQ(level().StatueGiant()->GetComponentInChildren<units::Unit>(true), nullptr);
    auto* propTracks = level().StatueGiant()->GetComponent<units::AnimationTracks>();
    ASSERT_NE(propTracks, nullptr);
    h.Frames(2);
    // The enemy statue is drawn mirrored, and the giant in it with it: it faces the player.
    const float facing = statue().transform().localScale.x * level().StatueGiant()->transform().localScale.x * propTracks->ScaleX();
    EXPECT_LT(facing, 0.0f) << "the giant turns its back on the player's army";
    EXPECT_FLOAT_EQ(nearby->health, nearby->maxHealth) << "smashed before the giant swung";
    ASSERT_TRUE(h.RunUntil([&] { return nearby->health < nearby->maxHealth; }, 4.0f));
    EXPECT_NEAR(Now() - broke, 8.5f, 0.05f);
    EXPECT_TRUE(nearby->IsStunned());
    EXPECT_TRUE(level().ShouldUnitStandStill(nearby)) << "the player's army waits for what comes out";
    ASSERT_TRUE(h.RunUntil([&] { return level().Boss() != nullptr; }, 8.0f));
    EXPECT_NEAR(Now() - broke, 14.8f, 0.05f);
    units::Unit* boss = level().Boss();
    const float wallX = h.controller()->enemyWall->transform().position().x;
    EXPECT_NEAR(boss->X(), wallX + 10.0f, 0.3f);
    EXPECT_EQ(boss->type, Type::GIANT_BOSS);
    EXPECT_FALSE(boss->countsPopulation);
    // A condition that never holds turns RunUntil into a plain wait in game time; its false result
    // is expected and dropped.
    h.RunUntil([&] { return false; }, 0.12f);
    EXPECT_NEAR(boss->X(), wallX + 2.0f, 0.5f);
    // The same unit was held at the blow, so this shows that the hold ends once the king is out.
    EXPECT_FALSE(level().ShouldUnitStandStill(nearby));
    EXPECT_FALSE(level().ShouldUnitCheer(boss));
    EXPECT_EQ(h.sounds->Count("GiantStatueBreak2"), 1);
    EXPECT_FALSE(level().finisherStarted) << "stunned before he fell";
}

TEST_F(GiantBossTest, TheKingIsStunnedOnTheFrameHeDiesAndHisBodyStays) {
    BreakAndWaitForTheKing();
    units::Unit* boss = level().Boss();
    KillTheKing();
    // The corpse timer of a killed unit, as an ordinary death would leave it.
    boss->Invoke("Remove", 1.0f, [boss] { boss->Remove(); });
    h.Frames(1);
    EXPECT_TRUE(level().finisherStarted);
    EXPECT_EQ(level().StepName(), "WaitBeforeFinisherStep");
    // Three seconds outlast the one-second Remove timer set above, so a body that is still active
    // was kept by the level.
    h.RunUntil([&] { return false; }, 3.0f);
    EXPECT_TRUE(boss->object().activeInHierarchy()) << "the stunned king was put away";
    ASSERT_NE(level().Hero(), nullptr);
    EXPECT_EQ(level().Hero()->type, Type::PIKOVAR);
    EXPECT_FALSE(level().Hero()->enabled()) << "the hero is driven by the scene";
    EXPECT_FALSE(h.ui().isUnitSelectionEnabled);
    EXPECT_FALSE(h.ui().isCameraMovementEnabled);
    EXPECT_TRUE(h.controller()->cameraLockedByLevel);
}

// One way of playing the window and its expected outcome. Without a press the scene ends at stage
// 2; four presses take it to stage 6, the case in which the king's death is heard.
struct PressCase {
    const char* name;
    int presses;       // presses in the window, one every half second
    bool holdOne;      // one press held down through the window instead
    int finalStage;
    bool bossDeathSound;
};

class FinisherPresses : public GiantBossTest, public ::testing::WithParamInterface<PressCase> {};

// The press window: it closes 2 real seconds after opening whatever the player does, a held
// press counts once, and enough presses play the king's death; every way ends in the win.
TEST_P(FinisherPresses, DriveTheSceneAndEndInTheWin) {
    const PressCase& c = GetParam();
    RunToThePressWindow();
    const long opened = h.Frame();
    const engine::Vec2 centre{640.0f, 360.0f};
    // Only the key going down is scripted here. It comes up after the window has closed, so the
    // window sees one unbroken press.
    if (c.holdOne) h.script->KeyDown(engine::Key::SPACE, h.Frame() + 1);
    // Frames count from the opening: four presses go down at 1, 31, 61 and 91 and come up three
    // frames later, all within a window of about 120 frames.
    for (int i = 0; i < c.presses; ++i) {
        h.script->MouseDown(centre, engine::MOUSE_LEFT, opened + 1 + i * 30);
        h.script->MouseUp(centre, engine::MOUSE_LEFT, opened + 4 + i * 30);
    }
    // This limit is in game time, which hardly moves during the slow-down, so 10 s here allows far
    // more than 10 s of frames.
    ASSERT_TRUE(h.RunUntil([&] { return !level().tapWindowOpen; }, 10.0f));
    // 2 real seconds at 60 frames a second, with a time scale near 0 in between.
    EXPECT_NEAR(static_cast<double>(h.Frame() - opened), 120.0, 4.0);
    if (c.holdOne) h.script->KeyUp(engine::Key::SPACE, h.Frame() + 1);
    h.Frames(3);
    EXPECT_EQ(h.engine->time().timeScale, 1.0f) << "the finisher's slow-down was left on";
    RunToTheEnd();
    EXPECT_EQ(level().sequenceStage, c.finalStage);
    EXPECT_EQ(h.sounds->Count("EndSequence1"), 1) << ::testing::PrintToString(h.sounds->played);
    EXPECT_EQ(h.sounds->Count("GiantBossLaugh"), 1);
    EXPECT_EQ(h.sounds->Count("GiantBossDeath"), c.bossDeathSound ? 1 : 0);
    EXPECT_EQ(h.controller()->winningTeam, &h.player());
    EXPECT_NE(h.engine->FindWithTag("Fade"), nullptr);
}

// The last argument names each case, which gives
// Presses/FinisherPresses.DriveTheSceneAndEndInTheWin/four. GoogleTest requires these names to be
// unique.
INSTANTIATE_TEST_SUITE_P(Presses, FinisherPresses,
                         ::testing::Values(PressCase{"none", 0, false, 2, false}, PressCase{"four", 4, false, 6, true},
                                           PressCase{"held", 0, true, 2, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A hero who reaches the king before the run's sound is due is grabbed at stage 0: no laugh,
// and presses move no sound on, yet the finisher still ends in the win.
TEST_F(GiantBossTest, AHeroGrabbedBeforeHisRunSoundStillEndsInTheWin) {
    BreakAndWaitForTheKing();
    KillTheKing();
    ASSERT_TRUE(h.RunUntil([&] { return level().StepName() == "HeroRunsInStep"; }, 5.0f));
    units::Unit* hero = level().Hero();
    units::Unit* boss = level().Boss();
    ASSERT_NE(hero, nullptr);
    const engine::Vec3 bp = boss->transform().position();
    // Puts the hero half a unit outside the grabbing distance on the king's left, so his run is
    // over while the stage is still 0.
    hero->transform().SetPosition(engine::Vec3{bp.x - GiantBossLevel::GRAB_DISTANCE - 0.5f, bp.y, 0.0f});
    const float started = Now();
    ASSERT_TRUE(h.RunUntil([&] { return level().heroGrabbed; }, 2.0f));
    EXPECT_LT(Now() - started, 1.5f);
    EXPECT_EQ(level().sequenceStage, 0) << "grabbed after the run's sound";
    ASSERT_TRUE(h.RunUntil([&] { return level().tapWindowOpen; }, 5.0f));
    const engine::Vec2 centre{640.0f, 360.0f};
    // No frame runs inside this loop, so h.Frame() stays the same and the presses are spaced 30
    // frames apart.
    for (int i = 0; i < 4; ++i) {
        h.script->MouseDown(centre, engine::MOUSE_LEFT, h.Frame() + 1 + i * 30);
        h.script->MouseUp(centre, engine::MOUSE_LEFT, h.Frame() + 4 + i * 30);
    }
    RunToTheEnd();
    EXPECT_EQ(h.sounds->Count("GiantBossLaugh"), 0);
    EXPECT_EQ(h.sounds->Count("EndSequence2"), 0);
    EXPECT_EQ(h.sounds->Count("GiantBossDeath"), 0);
    EXPECT_EQ(h.controller()->winningTeam, &h.player());
}

TEST_F(GiantBossTest, ThePauseMenuHoldsThePressWindow) {
    RunToThePressWindow();
    h.hud().pauseMenu->SetActive(true);
    h.engine->time().timeScale = 0.0f;
    // 300 frames are 5 s at 60 a second, more than twice the length of the window, so a window
    // that ignored the pause would have closed.
    h.Frames(300);
    EXPECT_TRUE(level().tapWindowOpen) << "the window ran out under the pause menu";
    EXPECT_EQ(h.engine->time().timeScale, 0.0f) << "the finisher lifted the pause";
    h.hud().pauseMenu->SetActive(false);
    h.engine->time().timeScale = 0.5f;
    // 130 frames cover a full window of 120 with ten to spare, however little of it had passed
    // before the pause.
    h.Frames(130);
    EXPECT_FALSE(level().tapWindowOpen);
}

TEST_F(GiantBossTest, ABattleLostDuringTheFinisherStaysLost) {
    RunToThePressWindow();
    ASSERT_TRUE(h.RunUntil([&] { return level().StepName() == "FinishStep"; }, 20.0f));
    // The player's statue falls while the finisher is in FinishStep and no result is shown yet;
    // the scene's own win must not replace this loss.
    h.player().statue->health = 0.0f;
    RunToTheEnd();
    EXPECT_EQ(h.controller()->winningTeam, &h.computer());
}

struct KeyCase {
    const char* name;
    bool developer;
    bool breaks;
};

class DevelopmentKey : public GiantBossTest, public ::testing::WithParamInterface<KeyCase> {};

// "H" reaches the end quickly in developer runs only, and spends the computer's reinforcements.
TEST_P(DevelopmentKey, BreaksTheStatueOnlyInDeveloperRuns) {
    // The switch is static and outlives a test, so both cases write it instead of relying on what
    // was there before.
    control::UserInterface::developerShortcuts = GetParam().developer;
    h.script->KeyDown(engine::Key::H, h.Frame() + 1);
    h.script->KeyUp(engine::Key::H, h.Frame() + 3);
    h.Frames(4);
    EXPECT_EQ(level().statueBroken, GetParam().breaks);
    // The key marks the groups as spawned although no wave is waited for. A statue broken by
    // damage leaves them unmarked, as the first test checks.
    for (const battle::SpawnGroup& g : level().enemyTeam.spawnGroups) EXPECT_EQ(g.hasSpawned, GetParam().breaks);
    EXPECT_EQ(level().desperationSpawnGroup.hasSpawned, GetParam().breaks);
}

INSTANTIATE_TEST_SUITE_P(Runs, DevelopmentKey,
                         ::testing::Values(KeyCase{"developer", true, true}, KeyCase{"player", false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace levels::testing
