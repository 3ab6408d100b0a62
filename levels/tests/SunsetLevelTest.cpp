/*
 * These tests start Level11, Level5 and Level3 in a LevelHarness, put the battle into a chosen
 * state by writing clocks, spawn flags or power maps, run some frames and check the winner, the
 * enemy's stance, the lesson step, the time scale and the stored shop items. Waits go through
 * RunUntil with a limit in seconds, so a level that never gets there fails its test instead of
 * hanging. The shop data and the progress services are process-wide, so the fixture resets them
 * before and after each test. Tests of the free gold rush follow the grant in three places at
 * once: the level's own count, the shop inventory and a stored key.
 */
#include "levels/tests/LevelHarness.h"

#include "control/HudInventory.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "levels/AmbushLevel.h"
#include "levels/SunsetLevel.h"
#include "powers/Spell.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "units/Statue.h"

#include <gtest/gtest.h>

namespace levels::testing {
namespace {

using Type = units::Unit::Type;
using progress::ShopData;
using progress::ShopItemType;

// A power standing in for the gold rush of the power package.
class StandInGoldRush : public powers::Spell {};

// Walks a copy of the list, so a Kill that changes side.units cannot upset the loop. The statue is
// left standing, which means a win checked afterwards cannot come from a fallen statue.
void KillArmy(battle::Team& side) {
    for (units::Unit* u : std::vector<units::Unit*>(side.units))
        if (u->type != Type::STATUE && !u->IsDead()) u->Kill(false, 1, false);
}

class SunsetTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so h.engine already exists when its content is
    // handed to the progress services.
    SunsetTest() {
        ShopData::ResetForTests();
        progress::SetPlayerPrefs(&storePrefs);
        progress::SetContentStore(&h.engine->content());
    }
    // The body runs before the members are destroyed, so the global pointers are cleared while
    // storePrefs and the engine are still alive and are not left dangling for the next test.
    ~SunsetTest() override {
        ShopData::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }
    LevelHarness h;
    // Separate from h.prefs: the tests find a level's seen flag in h.prefs, but the pending grant
    // through progress::Prefs(), which the constructor points here.
    engine::PlayerPrefs storePrefs;
};

TEST_F(SunsetTest, LastAmbushWaitsForTheLastEnemyAfterSunset) {
    ASSERT_TRUE(h.StartLevel("Level11"));
    auto& level = h.level<LastAmbushLevel>();
    // The enemy must have soldiers on the field first, or the check that sunset alone does not win
    // would have nothing standing in the way of the win.
    ASSERT_TRUE(h.RunUntil([&] { return h.computer().militaryPopulation > 0; }, 30.0f));
    // Jumps one second past sunset rather than playing the whole day.
    level.sunClock = level.timeForSunToSet + 1.0f;
    h.Frames(30);
    EXPECT_EQ(h.controller()->winningTeam, nullptr) << "won at sunset with the enemy still on the field";
    EXPECT_EQ(h.computer().stance, battle::ArmyStance::ATTACK);
    // With every group marked as spawned no reinforcement is outstanding, so killing the army
    // removes the last thing that holds back the win.
    for (battle::SpawnGroup& g : level.enemyTeam.spawnGroups) g.hasSpawned = true;
    KillArmy(h.computer());
    ASSERT_TRUE(h.RunUntil([&] { return h.controller()->winningTeam != nullptr; }, 5.0f));
    EXPECT_EQ(h.controller()->winningTeam, &h.player());
}

TEST_F(SunsetTest, SunSinksFromItsStartToTheSetHeight) {
    ASSERT_TRUE(h.StartLevel("Level11"));
    auto& level = h.level<LastAmbushLevel>();
    ASSERT_NE(level.sunObject, nullptr);
    EXPECT_TRUE(level.sunObject->CompareTag("Sun"));
    float startY = level.sunStartPosition.y;
    // Half the time must give the midpoint of the two heights: a start of 10 and a set height of 2
    // would give 6.
    level.sunClock = level.timeForSunToSet * 0.5f;
    level.SunStep();
    EXPECT_NEAR(level.sunObject->transform().localPosition.y, (startY + level.sunSetPositionY) * 0.5f, 0.05f);
    // Past sunset the height must be held. Carried on in a straight line, the same 10 and 2 would
    // give 10 - 3 * 8 = -14 instead of 2.
    level.sunClock = level.timeForSunToSet * 3.0f;
    level.SunStep();
    EXPECT_FLOAT_EQ(level.sunObject->transform().localPosition.y, level.sunSetPositionY);
}

struct CounterCase {
    const char* name;
    bool leaveAGroupUnspawned;
    bool expectWin;
};

// The sword counter is won only once every reinforcement has come and the army is gone.
TEST_F(SunsetTest, SwordCounterWinNeedsEveryGroupSpawned) {
    const CounterCase cases[] = {{"a group still to come", true, false}, {"all groups came", false, true}};
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own harness, so a winner from one case cannot show up in the next.
        LevelHarness run;
        ASSERT_TRUE(run.StartLevel("Level5"));
        auto& level = run.level<BrantorCounterLevel>();
        ASSERT_TRUE(run.RunUntil([&] { return run.computer().militaryPopulation > 0; }, 5.0f));
        for (battle::SpawnGroup& g : level.enemyTeam.spawnGroups) g.hasSpawned = true;
        // The comma puts both assignments under the if. Moving the level clock far back keeps the
        // reopened group from coming due during the 60 frames below, which would turn the case
        // into the other one.
        if (c.leaveAGroupUnspawned) level.enemyTeam.spawnGroups.back().hasSpawned = false, level.levelTime = -1000.0f;
        KillArmy(run.computer());
        run.Frames(60);
        EXPECT_EQ(run.controller()->winningTeam == &run.player(), c.expectWin);
    }
}

TEST_F(SunsetTest, SwordCampDefendsUntilHitThenAttacksForGood) {
    ASSERT_TRUE(h.StartLevel("Level5"));
    auto& level = h.level<BrantorCounterLevel>();
    ASSERT_TRUE(h.RunUntil([&] { return h.computer().militaryPopulation > 0; }, 5.0f));
    h.Frames(10);
    EXPECT_EQ(h.computer().stance, battle::ArmyStance::DEFEND);
    EXPECT_FALSE(level.enemyAttackStarted);
    // Stamps the damage time with the current time, which stands for a hit without needing a real
    // fight.
    h.computer().lastDamagedTime = h.engine->time().time;
    h.Frames(2);
    EXPECT_TRUE(level.enemyAttackStarted);
    EXPECT_EQ(h.computer().stance, battle::ArmyStance::ATTACK);
    // Makes the last hit look long past. The attack has to hold through enemyAttackStarted and not
    // through a recent hit.
    h.computer().lastDamagedTime = 0.0f;
    h.Frames(30);
    EXPECT_EQ(h.computer().stance, battle::ArmyStance::ATTACK) << "went back to defending";
}

class AmbushTest : public SunsetTest {
protected:
    // Looks the level up on every call, so it may be used only after StartLevel has succeeded.
    AmbushLevel& level() { return h.level<AmbushLevel>(); }
    int GoldRushes() { return ShopData::GetNumberOfItemInInventory(ShopItemType::MINER_GOLD_RUSH); }
    // A power bar holding one gold-rush card, as the power package builds it.
    engine::Object* AddGoldRushCard() {
        engine::Object* bar = h.engine->CreateObject("Inventory");
        bar->SetParent(&h.hud().object(), false);
        bar->AddComponent<engine::RectTransform>();
        engine::Object* card = h.engine->CreateObject("Card MINER_GOLD_RUSH");
        card->SetParent(bar, false);
        card->AddComponent<engine::RectTransform>();
        card->AddComponent<engine::Button>();
        // From here on the HUD refers to this bar in place of the one it had.
        h.hud().inventoryHud = engine::Handle<engine::Object>(bar);
        return card;
    }
};

// Without a gold-rush card the cast step used to slow time to a standstill for ever.
TEST_F(AmbushTest, WithoutAGoldRushCardTheLessonGoesToTheMainPhase) {
    ASSERT_TRUE(h.StartLevel("Level3"));
    h.hud().inventoryHud = engine::Handle<engine::Object>(); // a HUD without the power bar
    ASSERT_TRUE(h.RunUntil([&] { return level().StepName() == "SunsetCountdownStep"; }, 10.0f)) << level().StepName();
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
    EXPECT_FALSE(level().isLevelTimePaused);
    // Three sword units, the same sum as in the skip test: ending the lesson without a cast and
    // skipping it leave the same army.
    EXPECT_EQ(h.player().CountUnits(Type::BRANTOR), 1 + 2);
    EXPECT_EQ(h.prefs->GetInt(AmbushLevel::SEEN_KEY), 1);
}

TEST_F(AmbushTest, CastingTheFreeGoldRushKeepsItUsed) {
    ASSERT_TRUE(h.StartLevel("Level3"));
    AddGoldRushCard();
    // The grant is made during the level's start, before any frame is run here.
    EXPECT_EQ(level().goldRushGranted, 1);
    EXPECT_EQ(GoldRushes(), 1);
    EXPECT_EQ(progress::Prefs().GetInt(AmbushLevel::PENDING_GRANT_KEY), 1);
    ASSERT_TRUE(h.RunUntil([&] { return level().StepName() == "CastTipStep"; }, 10.0f)) << level().StepName();
    h.Frames(6 * 60);
    EXPECT_LT(h.engine->time().timeScale, 1.0f) << "the cast step slows time while it waits";
    StandInGoldRush power;
    // Marks the power as active by hand, as a cast would. The map holds a plain pointer to a
    // local, so the entry is erased below before power goes out of scope.
    h.player().activePowers[ShopItemType::MINER_GOLD_RUSH] = &power;
    h.Frames(2);
    h.player().activePowers.erase(ShopItemType::MINER_GOLD_RUSH);
    EXPECT_EQ(level().StepName(), "AmbushStep");
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
    // A cast settles the loan: with the count at zero and the key gone, nothing is left to take
    // back later.
    EXPECT_EQ(level().goldRushGranted, 0);
    EXPECT_FALSE(progress::Prefs().HasKey(AmbushLevel::PENDING_GRANT_KEY));
    ASSERT_TRUE(h.RunUntil([&] { return level().StepName() == "GarrisonTipStep"; }, 12.0f));
    EXPECT_FALSE(level().isLevelTimePaused);
}

// The lesson finds the free item's card on the battle's own power bar, points at it, and a
// click on it casts the power and moves the lesson on.
TEST_F(AmbushTest, TheFreeGoldRushIsCastFromThePowerBarsCard) {
    ASSERT_TRUE(h.StartLevel("Level3"));
    ASSERT_TRUE(h.RunUntil([&] { return level().StepName() == "CastTipStep"; }, 10.0f)) << level().StepName();
    ASSERT_TRUE(h.RunUntil([&] { return h.hud().tutorialMessage && h.hud().tutorialMessage->activeSelf(); }, 5.0f));
    control::HudInventory* bar = control::HudInventory::instance;
    ASSERT_NE(bar, nullptr);
    control::InventoryCard* card = bar->CardOf(ShopItemType::MINER_GOLD_RUSH);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->object().activeInHierarchy()) << "the granted item's card is hidden";
    // An empty list would pass this loop, which is why the card's own visibility is asserted
    // first.
    for (control::InventoryCard* other : bar->VisibleCards()) EXPECT_EQ(other, card) << "another card is offered";
    h.Click(engine::RectOf(card->object()).WorldBounds().center());
    ASSERT_TRUE(h.RunUntil([&] { return level().StepName() == "AmbushStep"; }, 2.0f)) << level().StepName();
    EXPECT_TRUE(h.player().IsPowerActive(ShopItemType::MINER_GOLD_RUSH));
    // The fixture's reset left the inventory empty, so zero means the granted item was spent.
    EXPECT_EQ(GoldRushes(), 0);
    EXPECT_FALSE(progress::Prefs().HasKey(AmbushLevel::PENDING_GRANT_KEY));
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

TEST_F(AmbushTest, SkippingGivesGoldAndSwordsAndTheFreeItemGoesBackWithTheLevel) {
    // Must be set before the level starts, so that the lesson counts as seen and the skip button
    // is offered.
    h.prefs->SetInt(AmbushLevel::SEEN_KEY, 1);
    ASSERT_TRUE(h.StartLevel("Level3"));
    AddGoldRushCard();
    h.Frames(2);
    ASSERT_TRUE(h.hud().skipTutorialButton->activeSelf());
    int gold = h.player().gold;
    h.script->MouseMove(engine::RectOf(*h.hud().skipTutorialButton).WorldBounds().center(), h.Frame() + 1);
    h.Frames(2);
    h.Click(engine::RectOf(*h.hud().skipTutorialButton).WorldBounds().center());
    EXPECT_EQ(level().StepName(), "SunsetCountdownStep");
    // A lower bound, since the side may earn other gold during the frames in between.
    EXPECT_GE(h.player().gold, gold + 400);
    EXPECT_EQ(h.player().CountUnits(Type::BRANTOR), 1 + 2);
    // Skipping does not settle the loan; the item stays usable until the level's object is
    // destroyed below.
    EXPECT_EQ(level().goldRushGranted, 1);
    EXPECT_EQ(GoldRushes(), 1);
    h.engine->Destroy(&level().object());
    h.Frames(1);
    EXPECT_EQ(GoldRushes(), 0);
    EXPECT_FALSE(progress::Prefs().HasKey(AmbushLevel::PENDING_GRANT_KEY));
}

// The free item used to be taken back only when the level closed: a killed process kept it.
TEST_F(AmbushTest, AnOutstandingFreeGoldRushIsTakenBackAtTheNextStart) {
    // Two items with one of them on loan: the first call leaves 2 - 1 = 1 and removes the key, and
    // without the key the second call changes nothing.
    ShopData::GiveItem(ShopItemType::MINER_GOLD_RUSH, 2, false);
    progress::Prefs().SetInt(AmbushLevel::PENDING_GRANT_KEY, 1);
    AmbushLevel::TakeBackPendingGrant();
    EXPECT_EQ(GoldRushes(), 1);
    EXPECT_FALSE(progress::Prefs().HasKey(AmbushLevel::PENDING_GRANT_KEY));
    AmbushLevel::TakeBackPendingGrant();
    EXPECT_EQ(GoldRushes(), 1) << "taken back twice";
}

// The lesson's slow-downs used to override the pause menu every frame.
TEST_F(SunsetTest, LevelClockLeavesThePauseMenuAndForeignStopsAlone) {
    ASSERT_TRUE(h.StartLevel("Level11"));
    LevelClock clock(*h.engine);
    clock.Slow();
    EXPECT_LT(h.engine->time().timeScale, 1.0f);
    h.hud().pauseMenu->SetActive(true);
    h.engine->time().timeScale = 0.0f;
    // The pause menu is open, so Lift must leave the scale at zero even though this clock did slow
    // time.
    clock.Lift();
    EXPECT_EQ(h.engine->time().timeScale, 0.0f) << "lifted the pause";
    h.hud().pauseMenu->SetActive(false);
    h.engine->time().timeScale = 0.0f; // the start scroll, say
    LevelClock other(*h.engine);
    // Time already stands still, so this Slow has nothing of its own to undo and the Lift after it
    // must not start the clock.
    other.Slow();
    other.Lift();
    EXPECT_EQ(h.engine->time().timeScale, 0.0f) << "started a clock someone else stopped";
    h.engine->time().timeScale = 0.5f;
    // The menu is closed and time is running, so the same clock's Lift now goes through: the one
    // refused during the pause was not lost.
    clock.Lift();
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

} // namespace
} // namespace levels::testing
