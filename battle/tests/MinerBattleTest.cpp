// A headless battle of miners: both sides mine their own mines and carry the gold home; every
// coin that leaves a mine is in a side's treasury or in a living miner's bag.
#include "battle/BaseLevel.h"
#include "battle/TeamAi.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "units/Mine.h"
#include "units/Miner.h"
#include "units/Statue.h"

#include <gtest/gtest.h>

namespace battle::testing {
namespace {

// Both sides start with three miners and empty unitTypes lists. A purchase during the run would
// lower a treasury and upset the gold balance checked below.
std::string MinersLevel() {
    return R"({"name": "TestLevel", "components": [{"type": "BaseLevel", "fields": {
        "levelType": "STANDARD", "goldDistrubtionType": "STANDARD", "foregroundPrefab": "Prefab/Battlefield/Ground",
        "friendlyTeam": {"statue": "Prefab/Statue", "statueHealth": 1000, "startingGold": 300, "unitTypes": [],
                         "startingUnits": ["MINER", "MINER", "MINER"]},
        "enemyTeam": {"statue": "Prefab/Statue", "statueHealth": 1000, "startingGold": 300, "unitTypes": [],
                      "startingUnits": ["MINER", "MINER", "MINER"]}}}]})";
}

// Counts what is still on the way home. The cast passes over units that are not miners, and dead
// miners are left out with whatever they carried.
int GoldInBags(const Team& side) {
    int n = 0;
    for (units::Unit* u : side.units)
        if (auto* m = dynamic_cast<units::Miner*>(u); m && !m->IsDead()) n += m->goldInBag;
    return n;
}

TEST(MinerBattleTest, BothSidesMineAndTheGoldAddsUp) {
    BattleHarness h(ContentWith({{"Levels/TestLevel", MinersLevel()}}));
    ASSERT_TRUE(h.Start("TestLevel", 3, false));
    h.Frames(2);
    // Only the miners bring gold in this test.
    h.player().statue->isPassiveIncomeEnabled = false;
    // Passive income would raise a treasury without any mine losing gold, so it is switched off on
    // both sides before the starting amounts are read.
    h.computer().statue->isPassiveIncomeEnabled = false;
    std::vector<units::Mine*> mines = units::Mine::BattleMines();
    ASSERT_EQ(mines.size(), 8u) << "four mines a side on a standard level";
    int stock = 0;
    for (units::Mine* m : mines) stock += m->gold;
    int startPlayer = h.player().gold, startComputer = h.computer().gold;

    h.Frames(60 * 90);

    int left = 0;
    for (units::Mine* m : mines) left += m->gold;
    int playerGain = h.player().gold - startPlayer;
    int computerGain = h.computer().gold - startComputer;
    EXPECT_GE(playerGain, 300) << "at least three bags home";
    EXPECT_GE(computerGain, 300);
    EXPECT_EQ(playerGain % 25, 0) << "bags fill by whole strikes";
    // What left the mines must equal what came home plus what is still carried. If the mines lost
    // 900 and the sides gained 400 and 350, the bags must hold 150.
    EXPECT_EQ(stock - left, playerGain + computerGain + GoldInBags(h.player()) + GoldInBags(h.computer()));
    // Each side worked its own half of the field.
    float middle = (h.player().statue->X() + h.computer().statue->X()) / 2.0f;
    int drainedLeft = 0, drainedRight = 0;
    // Takes 2500 as a full mine, so one with 2300 left adds 200 to its half. The conditional
    // chooses which of the two counters is increased.
    for (units::Mine* m : mines) (m->Position().x < middle ? drainedLeft : drainedRight) += 2500 - m->gold;
    EXPECT_GT(drainedLeft, 0);
    EXPECT_GT(drainedRight, 0);
}

// Miners are bought to their build target and never in the commander's buy-everything round.
TEST(MinerBattleTest, CommanderBuysMinersOnlyToTheirTarget) {
    // The fragment opens with a comma, so it fits only after another JSON field. The large
    // startingGold keeps money from being what limits the miners.
    std::string level = QuietLevel("STANDARD", R"(, "enemyTeam": {"statue": "Prefab/Statue", "statueHealth": 100000,
        "startingGold": 100000, "unitTypes": ["MINER", "BRANTOR"],
        "buildTargets": [{"unitType": "MINER", "numberOfUnit": 2}, {"unitType": "BRANTOR", "numberOfUnit": 1}]})");
    auto h = BattleHarness::Quiet(level);
    Team& side = h->computer();
    int mostMiners = 0;
    for (int second = 0; second < 60; ++second) {
        h->Frames(60);
        // Queued miners count as well; otherwise a third one would go unseen while it waits to
        // appear.
        int miners = side.CountUnits(UnitType::MINER) + side.queuedCounts[static_cast<size_t>(UnitType::MINER)];
        mostMiners = std::max(mostMiners, miners);
    }
    // The highest sample must be exactly 2, which shows both that the target is reached and that
    // it is not passed.
    EXPECT_EQ(mostMiners, 2);
    // The build target asks for one BRANTOR, so three or more can only come from buying beyond the
    // targets.
    EXPECT_GE(side.CountUnits(UnitType::BRANTOR), 3) << "the buy-everything rounds buy soldiers";
}

TEST(MinerBattleTest, MinersCountInPopulationButNotInTheArmy) {
    auto h = BattleHarness::Quiet();
    auto achievements = std::make_shared<RecordingAchievements>();
    // The recorder goes in before the spawns, because the unlock is reported while the eighth
    // miner is added.
    h->controller()->services.achievements = achievements;
    Team& side = h->player();
    int population = side.population, military = side.militaryPopulation;
    units::Unit* miner = nullptr;
    for (int i = 0; i < 8; ++i) miner = side.SpawnUnitNow(UnitType::MINER, true, nullptr, nullptr);
    EXPECT_EQ(side.population, population + 8);
    EXPECT_EQ(side.militaryPopulation, military);
    EXPECT_TRUE(achievements->Has("EIGHT_MINERS"));
    ASSERT_NE(miner, nullptr);
    // The killing blow must free one population place at once, since no frame runs before the
    // check. The military count never included the miner, so it must not fall either.
    miner->Damage(1000.0f, 1.0f, nullptr, false, true, units::DamageKind::NORMAL);
    EXPECT_EQ(side.population, population + 7);
    EXPECT_EQ(side.militaryPopulation, military);
}

} // namespace
} // namespace battle::testing
