// The summons and the raised mine: what they add to the casting side, and what of it lasts.
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "engine/core/Object.h"
#include "powers/Summons.h"
#include "units/Mine.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace powers {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;

// The item and cooldown are filled in before Init runs, so Init finds them set. Nothing is
// summoned here as far as the tests rely on it: they step at least one frame before they look for
// the result, which leaves room to set more fields in between.
template <class T> T* Bare(BattleHarness& h, Team& side, ShopItemType item) {
    engine::Object* o = h.engine->CreateObject("TestPower");
    T* s = o->AddComponent<T>();
    s->item = item;
    s->cooldown = 45.0f;
    s->Init(&side);
    return s;
}

TEST(SummonTest, EliteAddsEightUnitsSpearFirstPastThePopulationLimit) {
    auto h = BattleHarness::Quiet();
    // Without both templates the summon has nothing to build, so the test is skipped rather than
    // failed.
    if (!HaveUnitTemplates(*h->engine, {UnitType::PIKOVAR_ELITE, UnitType::ARCHER_ELITE}))
        GTEST_SKIP() << "no elite unit templates yet";
    Team& side = h->player();
    // Only two places are left, so a summon held to the limit could not add all eight units.
    side.SetPopulation(battle::GameController::POPULATION_LIMIT - 2);
    size_t before = side.units.size();
    Bare<SummonElite>(*h, side, ShopItemType::THE_ELITE);
    h->Frames(1);
    ASSERT_EQ(side.units.size(), before + 8);
    std::vector<UnitType> kinds;
    // New units are appended, so those from index `before` on came from the summon: with 3 units
    // before, indexes 3 to 10 are read.
    for (size_t i = before; i < side.units.size(); ++i) kinds.push_back(side.units[i]->templateType);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), UnitType::PIKOVAR_ELITE), 4);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), UnitType::ARCHER_ELITE), 4);
    EXPECT_GT(side.GetPopulation(), battle::GameController::POPULATION_LIMIT);
}

TEST(SummonTest, SummonsOfKindsWithoutATemplateSayNoBeforeAnythingIsTaken) {
    auto h = BattleHarness::Quiet();
    // CanSummon is asked on a bare component, with no object, side or Init behind it.
    SpawnUnit qeth;
    qeth.unitToSpawn = UnitType::ZOMBIE_QETH;
    // The expected answer comes from the pool's own lookup, so the check holds whether or not this
    // kind has a template.
    EXPECT_EQ(qeth.CanSummon(*h->engine), battle::GamePool::GetUnitPrefab(*h->engine, UnitType::ZOMBIE_QETH) != nullptr);
    SpawnUnit sword;
    sword.unitToSpawn = UnitType::BRANTOR;
    EXPECT_TRUE(sword.CanSummon(*h->engine));
}

// A summon that made its unit unselectable used to leave the flag on the pooled object, so a
// unit built later from it could not be controlled.
TEST(SummonTest, UnselectableLastsOneLife) {
    auto h = BattleHarness::Quiet();
    Team& side = h->player();
    auto* s = Bare<SpawnUnit>(*h, side, ShopItemType::SUMMON_POUNCER);
    // Set after Init but before the first frame, which is when the unit is spawned.
    s->unitToSpawn = UnitType::BRANTOR;
    s->isSelectable = false;
    h->Frames(1);
    units::Unit* u = s->spawned.get();
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->isSelectable);
    // The object is remembered by address, because that is how its reuse is recognised after the
    // unit's death.
    engine::Object* pooled = &u->object();
    u->Kill(false, 1, false);
    h->Frames(400); // the corpse goes back to the pool
    pooled->SetActive(false);
    units::Unit* next = nullptr;
    // The pool may hand out other objects first, so up to 30 units are spawned until the
    // remembered one comes back; a null spawn just uses up a try.
    for (int i = 0; i < 30 && !next; ++i) {
        units::Unit* b = side.SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        if (b && &b->object() == pooled) next = b;
    }
    // Fails when the object never came back, since the flag would then not have been tested at
    // all.
    ASSERT_NE(next, nullptr) << "the pooled object was not reused";
    EXPECT_TRUE(next->isSelectable);
}

TEST(SummonTest, RaisedMineLiesThreeToFifteenFromTheEdgeAtAnyDepth) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "computer");
        auto h = BattleHarness::Quiet();
        Team& side = player ? h->player() : h->computer();
        float edge = side.screenEdge->transform().position().x;
        for (int i = 0; i < 6; ++i) {
            auto* s = Bare<RaiseGold>(*h, side, ShopItemType::RAISE_GOLD);
            h->Frames(1);
            // Multiplying by the direction makes the distance positive into the field for both
            // sides: edge 40, direction -1 and a mine at 30 give (30 - 40) * -1 = 10.
            float along = (s->mineSpot.x - edge) * static_cast<float>(side.direction);
            EXPECT_GE(along, 3.0f);
            EXPECT_LE(along, 15.0f);
            EXPECT_GE(s->mineSpot.y, battle::GameController::BATTLEFIELD_BOTTOM);
            EXPECT_LE(s->mineSpot.y, battle::GameController::BATTLEFIELD_TOP);
            ASSERT_TRUE(s->raisedMine);
            EXPECT_NE(s->raisedMine->GetComponent<units::MineRiseAnimation>(), nullptr);
            // The first extraction from a raised mine gives gold and shrinks the pile.
            auto* mine = s->raisedMine->GetComponent<units::Mine>();
            ASSERT_NE(mine, nullptr);
            h->Frames(150); // risen
            EXPECT_EQ(mine->ExtractGold(25), 25);
            // One load of 25 must shrink the pile without emptying it.
            EXPECT_LT(mine->GoalScale(), 1.0f);
            EXPECT_GT(mine->GoalScale(), 0.0f);
        }
    }
}

} // namespace
} // namespace powers
