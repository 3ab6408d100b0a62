// The computer's commander: stance decisions and build decisions.
#include "battle/TeamAi.h"
#include "battle/tests/BattleHarness.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace battle::testing {
namespace {

// One battlefield situation and the answers expected from the four stance questions. Distances run
// from the computer's wall towards the enemy, which means towards lower x.
struct StanceCase {
    const char* name;
    int own, theirs;       // military populations
    float foremostFromWall; // the enemy's foremost unit, this far from the side's wall (< 0: none)
    float centreFromWall;   // the enemy army's centre from the side's wall
    float statueHealth;
    int attackTarget;
    bool garrison, leaveGarrison, attack, fallBack;
};

// The four questions are asked separately, so a row may say yes to more than one. With 2 against 7
// the gap is 5, more than 3, and the side garrisons; with 4 against 7 it is exactly 3 and it only
// falls back. An army of 4 with a target of 8 is at 50 %, below the 60 % it needs, so it does not
// attack although the numbers are even.
TEST(TeamAiTest, StanceDecisions) {
    const StanceCase cases[] = {
        {"no enemy on the field", 3, 0, -1, 40, 1000, 5, false, true, false, false},
        {"alone against an army at the wall", 0, 4, 10, 10, 1000, 5, true, false, false, true},
        {"statue below 300", 0, 4, 10, 10, 299, 5, false, true, false, true},
        {"outnumbered by more than 3 near the wall", 2, 7, 12, 12, 1000, 5, true, false, false, true},
        {"outnumbered by 3 near the wall", 4, 7, 12, 12, 1000, 5, false, false, false, true},
        {"strong enough and at target", 8, 9, 30, 30, 1000, 8, false, true, true, false},
        {"even but below 60 % of the target", 4, 4, 30, 30, 1000, 8, false, true, false, true},
        {"even at target, foremost far", 8, 8, 25, 25, 1000, 8, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A level with gold to fight over (a gold-free level always attacks).
        std::string level = QuietLevel();
        // The 6 counts the quotation marks with the word. The level text must contain "NONE", as
        // replace throws when find comes back empty-handed.
        level.replace(level.find(R"("NONE")"), 6, R"("STANDARD")");
        auto h = BattleHarness::Quiet(level);
        Team& side = h->computer();
        Team& enemy = h->player();
        TeamAi ai(side);
        // An order time far in the past keeps a recent garrison order from influencing the
        // answers.
        ai.garrisonOrderTime = -100.0f;
        // The populations are written directly, without spawning armies, because the decisions
        // read these counters.
        side.militaryPopulation = c.own;
        enemy.militaryPopulation = c.theirs;
        side.settings->aiAttackMilitaryPopulationTarget = c.attackTarget;
        side.statue->health = c.statueHealth;
        float wall = side.wall->transform().position().x;
        enemy.foremostUnit = nullptr;
        if (c.foremostFromWall >= 0.0f) {
            units::Unit* u = enemy.SpawnUnitNow(UnitType::BRANTOR, false, nullptr, nullptr);
            u->SetPosition(engine::Vec3{wall - c.foremostFromWall, -3.5f, 0.0f});
            enemy.foremostUnit = u;
            // Written again after the spawn, so the row's number holds whatever the spawn did to
            // the counter.
            enemy.militaryPopulation = c.theirs;
        }
        enemy.armyCentreX = wall - c.centreFromWall;
        EXPECT_EQ(ai.ShouldGarrison(), c.garrison);
        EXPECT_EQ(ai.ShouldLeaveGarrison(), c.leaveGarrison);
        EXPECT_EQ(ai.ShouldAttack(), c.attack);
        EXPECT_EQ(ai.ShouldFallBack(), c.fallBack);
    }
}

// The harness's default level has no gold. Even 0 against 20 must then attack, where a gold level
// would fall back.
TEST(TeamAiTest, AGoldFreeLevelAlwaysAttacksAndNeverFallsBack) {
    auto h = BattleHarness::Quiet();
    TeamAi ai(h->computer());
    h->computer().militaryPopulation = 0;
    h->player().militaryPopulation = 20;
    EXPECT_TRUE(ai.ShouldAttack());
    EXPECT_FALSE(ai.ShouldFallBack());
}

TEST(TeamAiTest, NothingChangesOnLevelTypesWithoutACommander) {
    for (const char* type : {"DEFENCE", "ARENA", "LAST_MAN_STANDING", "SANDBOX"}) {
        SCOPED_TRACE(type);
        auto h = BattleHarness::Quiet(QuietLevel(type));
        Team& side = h->computer();
        side.OrderDefend();
        // Plenty of gold, so an empty queue cannot be explained by a lack of money.
        side.gold = 5000;
        TeamAi ai(side);
        ai.StepTeamAi();
        EXPECT_EQ(side.stance, ArmyStance::DEFEND);
        EXPECT_TRUE(side.buildQueue.empty());
    }
}

// The pikovar comes first in buy order and is below its target, but 160 does not cover its 175.
// The commander must go on to the brantor rather than save up.
TEST(TeamAiTest, BuildsTheFirstKindBelowTargetItCanAfford) {
    auto h = BattleHarness::Quiet(QuietLevel("STANDARD"));
    Team& side = h->computer();
    side.settings->buildTargets = {{UnitType::PIKOVAR, 2}, {UnitType::BRANTOR, 2}};
    side.gold = 160; // a pikovar costs 175, a brantor 150
    TeamAi ai(side);
    // Puts the last check ten seconds back, so that a build check is due in this very step.
    ai.lastBuildCheckTime = -10.0f;
    ai.StepTeamAi();
    ASSERT_EQ(side.buildQueue.size(), 1u);
    EXPECT_EQ(side.buildQueue[0].unitType, UnitType::BRANTOR);
}

TEST(TeamAiTest, WithEveryTargetMetItBuysOneOfEachAffordableKind) {
    auto h = BattleHarness::Quiet(QuietLevel("STANDARD"));
    Team& side = h->computer();
    // Targets of zero count as met from the start, which leads to the second way of buying.
    side.settings->buildTargets = {{UnitType::PIKOVAR, 0}, {UnitType::BRANTOR, 0}};
    side.gold = 320;
    TeamAi ai(side);
    ai.lastBuildCheckTime = -10.0f;
    ai.StepTeamAi();
    // Buy order: PIKOVAR before BRANTOR; 320 - 175 leaves too little for a brantor.
    ASSERT_EQ(side.buildQueue.size(), 1u);
    EXPECT_EQ(side.buildQueue[0].unitType, UnitType::PIKOVAR);
    EXPECT_EQ(side.gold, 145);
}

TEST(TeamAiTest, UnitTypesAreSortedByBuyOrder) {
    auto h = BattleHarness::Quiet(QuietLevel("STANDARD"));
    Team& side = h->computer();
    // Must be set before the commander is made, since its constructor sorts this list in place.
    side.settings->unitTypes = {UnitType::MINER, UnitType::BRANTOR, UnitType::KING, UnitType::PIKOVAR};
    TeamAi ai(side);
    EXPECT_EQ(side.settings->unitTypes,
              (std::vector<UnitType>{UnitType::KING, UnitType::PIKOVAR, UnitType::BRANTOR, UnitType::MINER}));
}

TEST(TeamAiTest, DefaultBuildTargets) {
    auto h = BattleHarness::Quiet();
    Team& side = h->computer();
    // An entry in the settings wins even when it is 0. Kinds without an entry get a default: 3 for
    // the pikovar, 5 for the miner and 0 for the zombie.
    side.settings->buildTargets = {{UnitType::BRANTOR, 0}};
    EXPECT_EQ(BaseLevel::GetTeamAiBuildTargetForUnit(side, UnitType::BRANTOR), 0);
    EXPECT_EQ(BaseLevel::GetTeamAiBuildTargetForUnit(side, UnitType::PIKOVAR), 3);
    EXPECT_EQ(BaseLevel::GetTeamAiBuildTargetForUnit(side, UnitType::MINER), 5);
    EXPECT_EQ(BaseLevel::GetTeamAiBuildTargetForUnit(side, UnitType::ZOMBIE), 0);
}

// Autoplay: two commanders that both wait for armies they can no longer pay for would hold a
// standard battle for ever, so past the stalemate time both sides go forward for good.
TEST(TeamAiTest, AutoplaySendsBothSidesOfALongStandardBattleForward) {
    struct Case {
        const char* type;
        float since; // game seconds since the battle started
        bool forward;
    };
    // Ten seconds on either side of the limit show that time decides in a standard battle; the
    // arena row shows that the level type matters too.
    const Case cases[] = {{"STANDARD", GameController::AUTOPLAY_STALEMATE_SECONDS - 10.0f, false},
                          {"STANDARD", GameController::AUTOPLAY_STALEMATE_SECONDS + 10.0f, true},
                          {"ARENA", GameController::AUTOPLAY_STALEMATE_SECONDS + 10.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.since);
        auto h = BattleHarness::Quiet(QuietLevel(c.type));
        GameController* gc = h->controller();
        ASSERT_NE(gc, nullptr);
        ASSERT_NE(gc->level, nullptr);
        gc->autoplay = true;
        gc->hasStarted = true;
        // Moves the start into the past instead of running the battle for that long.
        gc->startedAt = h->engine->time().time - c.since;
        // Both sides start from defence, so an attack stance afterwards can only come from the
        // step under test.
        for (Team* side : {&h->computer(), &h->player()}) side->OrderDefend();
        // A level need not have both commanders, hence the null check in the loop.
        for (TeamAi* ai : {gc->level->enemyAi.get(), gc->level->friendlyAi.get()})
            if (ai) ai->stanceLocked = true; // only the stalemate rule may move them
        h->Frames(1);
        EXPECT_EQ(h->computer().stance == ArmyStance::ATTACK, c.forward);
        if (std::string(c.type) == "STANDARD") {
            EXPECT_EQ(h->player().stance == ArmyStance::ATTACK, c.forward);
        }
    }
}

} // namespace
} // namespace battle::testing
