// The object pool: reuse, growth, missing templates, destroyed and stranded copies.
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "engine/core/Object.h"
#include "engine/testing/LogCapture.h"
#include "units/Unit.h"

#include <gtest/gtest.h>
#include <set>

namespace battle {
namespace {

using testing::BattleHarness;

// Checks how GamePool hands out, takes back and rebuilds its copies of effects and units. Each
// test starts a quiet battle of its own through BattleHarness and passes that battle's engine to
// GamePool's static functions. A copy is free once it is inactive in the hierarchy, so the tests
// give copies back with SetActive rather than with a call to the pool. The later tests run
// Teardown and Init, where the flag picks the light pool (true) or the full one (false), and where
// the pool already present decides what Init does.
TEST(PoolTest, TenCopiesThenAnEleventhThenTheFirstAgain) {
    auto h = BattleHarness::Quiet();
    std::vector<engine::Object*> taken;
    for (int i = 0; i < 11; ++i) taken.push_back(GamePool::GetEffect(*h->engine, "Spear"));
    std::set<engine::Object*> distinct(taken.begin(), taken.end());
    EXPECT_EQ(distinct.size(), 11u);
    // The set has shown that no active copy was handed out twice; from here all eleven are free at
    // once.
    for (auto* o : taken) o->SetActive(false);
    // The first copy made comes back first, so reuse follows the order of creation and adds no
    // twelfth.
    EXPECT_EQ(GamePool::GetEffect(*h->engine, "Spear"), taken[0]);
}

TEST(PoolTest, MissingTemplateLogsAndGivesNull) {
    auto h = BattleHarness::Quiet();
    engine::testing::LogCapture log;
    EXPECT_EQ(GamePool::GetEffect(*h->engine, "NoSuchEffect"), nullptr);
    EXPECT_EQ(GamePool::GetUnit(*h->engine, UnitType::KING), nullptr);
    EXPECT_EQ(GamePool::GetUnitPrefab(*h->engine, UnitType::KING), nullptr);
    EXPECT_GE(log.CountProblems(), 2u);
}

TEST(PoolTest, DestroyedCopyIsSkipped) {
    auto h = BattleHarness::Quiet();
    engine::Object* a = GamePool::GetEffect(*h->engine, "Spear");
    a->SetActive(false);
    h->engine->Destroy(a);
    // The frame lets the destruction take effect before the pool is asked again and meets the
    // entry of a vanished object.
    h->Frames(1);
    engine::Object* b = GamePool::GetEffect(*h->engine, "Spear");
    EXPECT_NE(b, nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST(PoolTest, CopyUnderAnInactiveParentComesBackAtTheRoot) {
    auto h = BattleHarness::Quiet();
    engine::Object* parent = h->engine->CreateObject("Corpse");
    std::vector<engine::Object*> all;
    for (int i = 0; i < 10; ++i) all.push_back(GamePool::GetEffect(*h->engine, "Spear"));
    all[0]->SetParent(parent);
    parent->SetActive(false); // all[0] is inactive in the hierarchy but active itself
    // The other nine are still active, so all[0] is the only one of the ten that can be reused.
    engine::Object* again = GamePool::GetEffect(*h->engine, "Spear");
    EXPECT_EQ(again, all[0]);
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_TRUE(again->activeInHierarchy());
}

TEST(PoolTest, TeardownForgetsThePoolsAndInitBuildsThemAgain) {
    auto h = BattleHarness::Quiet();
    GamePool::Teardown(*h->engine);
    EXPECT_FALSE(GamePool::DidInit(*h->engine));
    GamePool::Init(*h->engine, false);
    EXPECT_TRUE(GamePool::DidInit(*h->engine));
    EXPECT_NE(GamePool::GetUnitPrefab(*h->engine, UnitType::BRANTOR), nullptr);
}

// The store builds a light pool in its own scene; a battle started after the store must get
// the full pool (every unit template alive, the effects there), not the store's leftovers.
TEST(PoolTest, ABattleAfterTheStoresLightPoolGetsTheFullPool) {
    auto h = BattleHarness::Quiet();
    GamePool::Teardown(*h->engine);
    GamePool::Init(*h->engine, true);
    EXPECT_FALSE(GamePool::HasEffect(*h->engine, "Spear"));
    units::Unit* lightBrantor = GamePool::GetUnitPrefab(*h->engine, UnitType::BRANTOR);
    ASSERT_NE(lightBrantor, nullptr);
    GamePool::Init(*h->engine, true);
    EXPECT_EQ(GamePool::GetUnitPrefab(*h->engine, UnitType::BRANTOR), lightBrantor) << "a second light start keeps it";
    h->engine->Destroy(&lightBrantor->object()); // the store's scene goes, and its templates with it
    h->Frames(1);
    // A pool exists already, but it is the light one and its BRANTOR template is gone, so Init has
    // to build anew instead of keeping what it finds.
    GamePool::Init(*h->engine, false);
    EXPECT_NE(GamePool::GetUnitPrefab(*h->engine, UnitType::BRANTOR), nullptr);
    EXPECT_TRUE(GamePool::HasEffect(*h->engine, "Spear"));
    engine::Object* full = GamePool::GetUnit(*h->engine, UnitType::BRANTOR);
    EXPECT_NE(full, nullptr);
    // The change goes one way: a full start replaces a light pool, a light start leaves a full one
    // alone.
    GamePool::Init(*h->engine, true);
    EXPECT_TRUE(GamePool::HasEffect(*h->engine, "Spear")) << "the store over a battle keeps the battle's pool";
}

} // namespace
} // namespace battle
