// The side: queue gating and refunds, build timing, spawning, removal and formation posts.
#include "ai/UnitAI.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/base/Math.h"
#include "powers/Spell.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <functional>

namespace battle::testing {
namespace {

using units::Unit;

// Starting gold and population, whether the order is accepted, and how many messages of each kind
// the player gets.
struct QueueCase {
    const char* name;
    int gold;
    int population;
    bool queued;
    int goldFeedback;
    int populationFeedback;
};

// A brantor costs 150 and the population limit is 50. Gold is checked first and a refusal ends
// there, so 149 gold with a full population gives only the gold message.
TEST(TeamTest, QueueUnitGatesOnGoldThenPopulation) {
    const QueueCase cases[] = {
        {"exactly enough gold, population 49 + 1", 150, 49, true, 0, 0},
        {"population full", 1000, 50, false, 0, 1},
        {"gold short while population is also full: gold feedback only", 149, 50, false, 1, 0},
        {"gold short", 149, 10, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = BattleHarness::Quiet();
        auto hud = std::make_shared<RecordingHud>();
        auto achievements = std::make_shared<RecordingAchievements>();
        h->controller()->services.hud = hud;
        h->controller()->services.achievements = achievements;
        Team& t = h->player();
        t.gold = c.gold;
        t.population = c.population;
        t.QueueUnit(UnitType::BRANTOR);
        EXPECT_EQ(t.buildQueue.size(), c.queued ? 1u : 0u);
        EXPECT_EQ(hud->notEnoughGold, c.goldFeedback);
        EXPECT_EQ(hud->notEnoughPopulation, c.populationFeedback);
        if (c.queued) {
            // The order takes its price and its place at once, not when the unit appears: 150 -
            // 150 leaves 0, and 49 + 1 reaches the limit, which also earns the achievement.
            EXPECT_EQ(t.gold, 0);
            EXPECT_EQ(t.population, 50);
            EXPECT_TRUE(achievements->Has("MAX_POPULATION"));
        }
    }
}

TEST(TeamTest, TheGiantAvatarMakesOnlyGiantsCheaper) {
    auto h = BattleHarness::Quiet();
    auto progress = std::make_shared<FixedProgress>();
    h->controller()->services.progress = progress;
    Unit* giant = Unit::GetUnitData(*h->engine, UnitType::GIANT);
    Unit* sword = Unit::GetUnitData(*h->engine, UnitType::BRANTOR);
    ASSERT_TRUE(giant && sword);
    // The normal costs are read before the avatar flag is set, as the basis for the comparison.
    const int giantCost = giant->GetCost(false), swordCost = sword->GetCost(true);
    // The controller shares this object, so the change takes effect without handing it over again.
    progress->giantAvatar = true;
    EXPECT_EQ(giant->GetCost(true), engine::RoundToInt(static_cast<float>(giantCost) * Unit::TOURNAMENT_BUILD_COST_DESCREASE));
    // The discount depends on the argument as well: with false, a giant keeps its full price.
    EXPECT_EQ(giant->GetCost(false), giantCost);
    EXPECT_EQ(sword->GetCost(true), swordCost);
}

// The brantor's 150 times 1.5 is 225, so 300 gold pays for one and leaves 75. The second order is
// refused without a message, since the HUD speaks only to the player.
TEST(TeamTest, ComputerPaysTheDifficultyCostAndGetsNoFeedback) {
    auto h = BattleHarness::Quiet();
    auto hud = std::make_shared<RecordingHud>();
    auto progress = std::make_shared<FixedProgress>();
    progress->unitCost = 1.5f;
    h->controller()->services.hud = hud;
    h->controller()->services.progress = progress;
    Team& t = h->computer();
    t.gold = 300;
    t.QueueUnit(UnitType::BRANTOR); // 225
    t.QueueUnit(UnitType::BRANTOR); // refused: 75 left
    EXPECT_EQ(t.gold, 75);
    EXPECT_EQ(t.buildQueue.size(), 1u);
    EXPECT_EQ(hud->notEnoughGold, 0);
}

TEST(TeamTest, CancelRemovesTheNewestOfTheKindAndRefundsWithoutMultiplier) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    t.gold = 1000;
    t.QueueUnit(UnitType::BRANTOR);
    t.QueueUnit(UnitType::PIKOVAR);
    t.QueueUnit(UnitType::BRANTOR);
    // Marks the first brantor, so the check below can tell which of the two was removed.
    t.buildQueue[0].timeLeft = 1.5f; // the head has progress
    t.CancelQueuedUnit(UnitType::BRANTOR);
    ASSERT_EQ(t.buildQueue.size(), 2u);
    EXPECT_EQ(t.buildQueue[0].unitType, UnitType::BRANTOR);
    EXPECT_FLOAT_EQ(t.buildQueue[0].timeLeft, 1.5f);
    EXPECT_EQ(t.buildQueue[1].unitType, UnitType::PIKOVAR);
    // The three orders cost 150 + 175 + 150 = 475, and the cancelled brantor gives 150 back, which
    // leaves 675.
    EXPECT_EQ(t.gold, 1000 - 175 - 150);
    EXPECT_EQ(t.population, 2);
    EXPECT_EQ(t.queuedCounts[static_cast<size_t>(UnitType::BRANTOR)], 1);
    t.CancelQueuedUnit(UnitType::MINER); // none queued: nothing
    EXPECT_EQ(t.buildQueue.size(), 2u);
}

struct BuildCase {
    const char* name;
    float buildTime;
    bool haste;
    bool instant;
    // A range of one step allows for rounding when the step time is subtracted over and over.
    int minSteps, maxSteps;
};

// A step takes 0.02 s off the order, so 5 s need 250 steps, or one more if the rest must still
// drop below zero. Haste halves that to 125, and an instant-build level divides it by ten. A build
// time of zero is below zero after the first step.
TEST(TeamTest, BuildQueueFinishesWhenTimeRunsBelowZero) {
    const BuildCase cases[] = {
        {"zero build time: next step", 0.0f, false, false, 1, 1},
        {"5 s", 5.0f, false, false, 250, 251},
        {"5 s with training haste", 5.0f, true, false, 125, 126},
        {"5 s in an instant-build level", 5.0f, false, true, 50, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = BattleHarness::Quiet();
        Team& t = h->player();
        powers::Spell haste;
        // The map holds only the address of this local spell, so the entry has to be removed
        // before the spell goes out of scope.
        if (c.haste) t.activePowers[progress::ShopItemType::TRAINING_HASTE] = &haste;
        BaseLevel::instance->hasInstantBuild = c.instant;
        // The order goes straight into the queue, past the gold and population checks, so the
        // count per kind has to be raised by hand as well.
        t.buildQueue.push_back(BuildOrder{UnitType::BRANTOR, c.buildTime, c.buildTime});
        t.queuedCounts[static_cast<size_t>(UnitType::BRANTOR)] = 1;
        size_t before = t.units.size();
        int steps = 0;
        // The cap turns an order that never finishes into a failed check instead of an endless
        // loop.
        while (!t.buildQueue.empty() && steps < 1000) {
            t.AdvanceBuildQueue();
            ++steps;
        }
        EXPECT_GE(steps, c.minSteps);
        EXPECT_LE(steps, c.maxSteps);
        EXPECT_EQ(t.units.size(), before + 1);
        t.activePowers.clear();
    }
}

// A spawn by the level ignores the limit and takes the population from 50 to 51. Queueing must
// then refuse an amount above the limit, not just one equal to it.
TEST(TeamTest, LevelSpawnAboveTheLimitThenQueueingIsRefused) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    t.population = 50;
    t.gold = 1000;
    t.SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    EXPECT_EQ(t.population, 51);
    t.QueueUnit(UnitType::BRANTOR);
    EXPECT_TRUE(t.buildQueue.empty());
}

TEST(TeamTest, UnitSpawnedWithoutPopulationGivesNoneBackWhenItDies) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    Unit* counted = t.SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    Unit* free = t.SpawnUnitNow(UnitType::BRANTOR, false, nullptr, nullptr);
    EXPECT_EQ(t.population, 1);
    // The unit was spawned with false and never counted, so its death must leave the other unit's
    // place alone. Both deaths still count as losses.
    free->Damage(10000, 1, nullptr, false, false, units::DamageKind::NORMAL);
    EXPECT_EQ(t.population, 1);
    counted->Damage(10000, 1, nullptr, false, false, units::DamageKind::NORMAL);
    EXPECT_EQ(t.population, 0);
    EXPECT_EQ(t.militaryPopulation, 0);
    EXPECT_EQ(t.unitsLost, 2);
}

TEST(TeamTest, QueuedUnitGivesItsPopulationBackWhenItDies) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    t.gold = 1000;
    t.QueueUnit(UnitType::BRANTOR);
    // No time left, so the next advance finishes the order without hundreds of steps.
    t.buildQueue[0].timeLeft = 0.0f;
    t.AdvanceBuildQueue();
    ASSERT_EQ(t.population, 1);
    // The list also holds the statue, so the new brantor may stand at either end.
    Unit* u = t.units.back()->type == UnitType::BRANTOR ? t.units.back() : t.units.front();
    u->Damage(10000, 1, nullptr, false, false, units::DamageKind::NORMAL);
    EXPECT_EQ(t.population, 0);
}

// Ranks hold four and lie one unit behind each other, and a rank spreads its members evenly over
// the height of the field. Member 5 is second of two in the second rank, so its y is three
// quarters of the way from top to bottom. That makes s -0.25 and x = 0 - 1 + 0.25 = -0.75.
TEST(TeamTest, SixMembersStandInTwoRanksOfFourAndTwoRows) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    std::vector<Unit*> spawned;
    for (int i = 0; i < 6; ++i) spawned.push_back(t.SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr));
    t.ArrangeFormation(0.0f, false);
    const UnitGroup& g = t.groups[static_cast<size_t>(FormationGroup::MEELEE)];
    ASSERT_EQ(g.units.size(), 6u);
    const float top = GameController::BATTLEFIELD_TOP, bottom = GameController::BATTLEFIELD_BOTTOM;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ai::UnitAI& a = *g.units[static_cast<size_t>(k)]->ai;
        // The second rank has only two members and divides the height by two, not by four.
        int rows = k < 4 ? 4 : 2;
        int row = k % 4;
        float y = top + (bottom - top) * static_cast<float>(row) / static_cast<float>(rows) +
                  (bottom - top) * 0.5f / static_cast<float>(rows);
        float s = (y - bottom) / (bottom - top);
        float x = 0.0f - static_cast<float>(k / 4) - s;
        EXPECT_NEAR(a.formationPost.x, x, 1e-4f);
        EXPECT_NEAR(a.formationPost.y, y, 1e-4f);
        EXPECT_EQ(a.rankCount, rows);
        EXPECT_EQ(a.lineIndex, k / 4);
        EXPECT_EQ(a.chaseAnyTarget, k < 4);
        // Member k stands behind member k - 4; the first rank has nobody in front and is the one
        // that may chase any target.
        EXPECT_EQ(a.frontUnit, k >= 4 ? g.units[static_cast<size_t>(k - 4)] : nullptr);
    }
}

TEST(TeamTest, AGeneralSendsEveryLaterPostTwoUnitsBack) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    Unit* a = t.SpawnUnitNow(UnitType::PIKOVAR, true, nullptr, nullptr);
    t.ArrangeFormation(0.0f, false);
    // The post without a general is kept, so the check measures only the shift the general causes.
    float without = a->ai->formationPost.x;
    t.SpawnUnitNow(UnitType::BRANTOR_GENERAL, true, nullptr, nullptr);
    t.ArrangeFormation(0.0f, false);
    // The general's group (one rank) goes first and steps the front back 0.9; then the 2.
    EXPECT_NEAR(a->ai->formationPost.x, without - 0.9f - 2.0f, 1e-4f);
}

TEST(TeamTest, AttackFrontWithNoEnemyArmyIsTheEnemyWall) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    t.OrderAttack();
    // The front is read from the opponent's army centre, so it is brought up to date first. With
    // no army there, the wall takes its place.
    t.opponent->UpdateArmyCentre();
    EXPECT_FLOAT_EQ(t.FormationFrontX(), t.opponent->wall->transform().position().x);
}

TEST(TeamTest, StanceOrdersReportWhetherTheyChangedAnything) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    // A side starts in defence, so this order changes nothing. Only a real change of stance
    // returns true.
    EXPECT_FALSE(t.OrderDefend());
    EXPECT_TRUE(t.OrderGarrison());
    EXPECT_FALSE(t.OrderGarrison());
    EXPECT_TRUE(t.OrderAttack());
    EXPECT_EQ(t.stance, ArmyStance::ATTACK);
}

// An AI that counts its steps and may run an action (a kill, a spawn) during its step.
struct ScriptedAI : ai::UnitAI {
    using ai::UnitAI::UnitAI;
    int thoughts = 0;
    std::function<void()> action;
    // The base class is not called, so these members do nothing in their step beyond counting and
    // the given action.
    void Think() override {
        ++thoughts;
        if (action) action();
    }
};

TEST(TeamTest, MembersKilledOrSpawnedDuringTheStepNeitherSkipNorRepeatOthers) {
    auto h = BattleHarness::Quiet();
    Team& t = h->player();
    std::vector<Unit*> spawned;
    std::vector<ScriptedAI*> ais;
    for (int i = 0; i < 6; ++i) {
        Unit* u = t.SpawnUnitNow(i % 2 ? UnitType::PIKOVAR : UnitType::BRANTOR, true, nullptr, nullptr);
        auto scripted = std::make_unique<ScriptedAI>(u);
        ais.push_back(scripted.get());
        // Replaces the AI made at the spawn. The pointer kept in ais stays valid, because moving a
        // unique_ptr does not move the object.
        u->ai = std::move(scripted);
        spawned.push_back(u);
    }
    // The first member to think kills another and spawns a new one (which re-sorts the list).
    Unit* first = nullptr;
    for (Unit* u : t.units)
        if (u->type != UnitType::STATUE) {
            first = u;
            break;
        }
    // The last member has not had its turn when the first one acts, so it must end with no
    // thoughts at all.
    Unit* victim = t.units.back();
    // The lambda captures locals by reference, which works because it runs inside the StepTeam
    // call below.
    static_cast<ScriptedAI*>(first->ai.get())->action = [&] {
        victim->Damage(10000, 1, nullptr, false, false, units::DamageKind::NORMAL);
        // The new unit gets an ordinary AI and is not in spawned; it matters only through its
        // effect on the order of the list during the step.
        t.SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    };
    t.StepTeam();
    for (size_t i = 0; i < spawned.size(); ++i) {
        SCOPED_TRACE(i);
        // The dead member's counter is read too, so its AI must outlast the step in which it dies.
        // A skipped member would show 0 and a repeated one 2.
        EXPECT_EQ(ais[i]->thoughts, spawned[i] == victim ? 0 : 1);
    }
}

} // namespace
} // namespace battle::testing
