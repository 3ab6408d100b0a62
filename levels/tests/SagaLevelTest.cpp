/*
 * Plays saga missions without a display and checks their objective line, countdown, result, gifts
 * and saved record. The progress stores are shared by the whole process, so the fixture empties
 * them around each test and ties them to its own preferences and to the current harness's content.
 * A mission is started in the saga store first, and only then is its battle loaded, with the saga
 * hooks put in as the scene loads. Tests jump ahead by writing sunClock or levelTime. NewRun swaps
 * the harness but keeps the preferences, which lets a test check what lasts from one run to the
 * next.
 */
#include "levels/tests/LevelHarness.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "levels/GoldGift.h"
#include "levels/SagaHooks.h"
#include "levels/SagaLevel.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/SagaProgress.h"
#include "progress/ShopData.h"
#include "units/Statue.h"

#include <gtest/gtest.h>

namespace levels::testing {
namespace {

using Type = units::Unit::Type;
using progress::CampaignData;
using progress::Difficulty;
using progress::SagaProgress;
using progress::ShopData;
using progress::ShopItemType;

// Walks a copy of the list, because a kill may change side.units during the loop. The statue is
// spared, so its fall cannot decide the battle, and the build queue is left as it is.
void KillArmy(battle::Team& side) {
    for (units::Unit* u : std::vector<units::Unit*>(side.units))
        if (u->type != Type::STATUE && !u->IsDead()) u->Kill(false, 1, false);
}

// Each case is a fresh run: the stores start empty, the mission is started through the saga
// store as the start panel does, then its battle is loaded.
class SagaLevelTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so run already holds a harness whose content Reset
    // can hand to the store.
    SagaLevelTest() { Reset(); }
    // This body runs before storePrefs and run are destroyed. Reset points the stores at them once
    // more, so the null calls have to come after it; otherwise the stores would keep pointers to
    // dead objects.
    ~SagaLevelTest() override {
        Reset();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }
    void Reset() {
        ShopData::ResetForTests();
        CampaignData::ResetForTests();
        SagaProgress::ResetForTests();
        progress::SetPlayerPrefs(&storePrefs);
        progress::SetContentStore(&run->engine->content());
    }
    // A new process on the same stored preferences.
    void NewRun() {
        // Clears what the stores hold in memory, so whatever they still know afterwards was read
        // from storePrefs. The content store has to follow the new harness, because the old engine
        // is destroyed with the old one.
        ShopData::ResetForTests();
        CampaignData::ResetForTests();
        SagaProgress::ResetForTests();
        run = std::make_unique<LevelHarness>();
        progress::SetContentStore(&run->engine->content());
    }
    // False means that the store refused the mission or that the battle did not load. The listener
    // must be added before StartLevel, since it acts when the scene is loaded there.
    bool StartMission(int number, Difficulty d = Difficulty::NORMAL) {
        SagaProgress& saga = SagaProgress::GetSagaProgress();
        if (!saga.StartMission(saga.FindMission(number), d)) return false;
        run->engine->scenes().AddSceneLoadedListener([this](const std::string&) {
            if (auto* gc = run->engine->FindObjectOfType<battle::GameController>(true))
                gc->services.modes = std::make_shared<SagaModeHooks>();
        });
        // The assignment also yields the argument: mission 3 sets GameLevel to "Missions/3" and
        // loads that same name.
        return run->StartLevel(battle::GameController::GameLevel = "Missions/" + std::to_string(number));
    }
    SagaLevel& level() { return run->level<SagaLevel>(); }
    LevelHarness& h() { return *run; }
    // Won and Lost are both false while winningTeam is null, so a battle that is not won is not
    // yet lost.
    bool Won() { return h().controller()->winningTeam == &h().player(); }
    bool Lost() { return h().controller()->winningTeam == &h().computer(); }

    engine::PlayerPrefs storePrefs;
    std::unique_ptr<LevelHarness> run = std::make_unique<LevelHarness>();
};

TEST(SagaObjective, FollowsTheLevelTypeTheMoonAndTheAttackAtTheEnd) {
    using battle::LevelType;
    struct Case {
        LevelType type;
        bool moon, attack;
        const char* objective;
    };
    // Only DEFENCE depends on the two flags, and its four rows cover each combination. The
    // STANDARD row sets both and the ATTACK row sets the moon to show that neither changes the
    // line. The texts are compared exactly, capitals included.
    const Case cases[] = {
        {LevelType::STANDARD, true, true, "Destroy The Enemy Statue"},
        {LevelType::ATTACK, true, false, "Destroy The Enemy Statue Before Sunset"},
        {LevelType::DEFENCE, false, false, "Survive until Sunset"},
        {LevelType::DEFENCE, false, true, "Survive the Attack at Sunset"},
        {LevelType::DEFENCE, true, false, "Survive the Night"},
        {LevelType::DEFENCE, true, true, "Survive the Attack At Sunrise"},
        {LevelType::ARENA, false, false, ""},
        {LevelType::SANDBOX, false, false, ""},
    };
    for (const Case& c : cases) {
        SagaLevel level;
        level.levelType = c.type;
        level.isMoonInsteadOfSun = c.moon;
        level.attackAtSunset = c.attack;
        EXPECT_EQ(level.Objective(), c.objective) << static_cast<int>(c.type) << c.moon << c.attack;
    }
}

TEST(SagaCountdown, ShowsMinutesAboveAMinuteAndSecondsBelow) {
    struct Case {
        float remaining;
        int number;
        std::string unit;
    };
    // Minutes are rounded down: 119 s and 61 s both show 1. Exactly 60 s already counts as seconds
    // and shows 60. A part of a second is not simply cut off, since 14.6 shows 15, and a time
    // below zero shows 0.
    for (const Case& c : {Case{300.0f, 5, "MinutesUntil"}, Case{121.0f, 2, "MinutesUntil"}, Case{120.0f, 2, "MinutesUntil"},
                          Case{119.0f, 1, "MinutesUntil"}, Case{61.0f, 1, "MinutesUntil"}, Case{60.0f, 60, "SecondsUntil"},
                          Case{15.0f, 15, "SecondsUntil"}, Case{14.6f, 15, "SecondsUntil"}, Case{-3.0f, 0, "SecondsUntil"}}) {
        SunsetCountdown countdown = SagaLevel::DefenceCountdown(c.remaining);
        EXPECT_EQ(countdown.number, c.number) << c.remaining;
        EXPECT_EQ(countdown.unitTerm, c.unit) << c.remaining;
    }
}

TEST_F(SagaLevelTest, EveryMissionPlaysItsListedObjectiveAndOpensOnItsBanner) {
    // Held as a copy, because NewRun resets the saga store on each pass while this loop is still
    // reading the list.
    const std::vector<progress::MissionLevelDataCache> missions = SagaProgress::GetSagaProgress().missions.Levels();
    ASSERT_EQ(missions.size(), 12u);
    for (const progress::MissionLevelDataCache& m : missions) {
        NewRun();
        ASSERT_TRUE(StartMission(std::stoi(m.levelName))) << m.levelName;
        EXPECT_EQ(level().Objective(), m.objective) << m.levelName;
        control::HudController& hud = h().hud();
        ASSERT_TRUE(hud.levelObjectivePanel && hud.levelObjectiveText);
        EXPECT_TRUE(hud.levelObjectivePanel->activeSelf()) << m.levelName;
        EXPECT_FALSE(hud.levelObjectiveText->text.empty());
        // Passes when the HUD has no scroll at all as well as when it has one that is not active.
        EXPECT_FALSE(hud.startOfGameScroll && hud.startOfGameScroll->activeSelf()) << "a mission starts at once";
        EXPECT_EQ(h().engine->time().timeScale, 1.0f);
        EXPECT_NE(level().sunObject, nullptr);
    }
}

TEST_F(SagaLevelTest, AnAttackMissionIsLostAtTheEndOfItsTimeWithTheStatueNearlyDown) {
    ASSERT_TRUE(StartMission(3));
    ASSERT_EQ(level().levelType, battle::LevelType::ATTACK);
    units::Statue* statue = h().computer().statue;
    ASSERT_NE(statue, nullptr);
    statue->health = 1.0f;
    // Leaves 0.05 s, three frames at 60 a second. The enemy statue still stands with 1 health when
    // the time runs out, and that is enough for the loss.
    level().sunClock = level().timeForSunToSet - 0.05f;
    ASSERT_TRUE(h().RunUntil([&] { return h().controller()->winningTeam != nullptr; }, 2.0f));
    EXPECT_TRUE(Lost());
}

TEST_F(SagaLevelTest, AnAttackMissionCountsDownItsLastSeconds) {
    ASSERT_TRUE(StartMission(3));
    control::HudController& hud = h().hud();
    ASSERT_TRUE(hud.attackingAtSunsetPanel && hud.attackingAtSunsetText);
    level().sunClock = level().timeForSunToSet - 20.0f;
    h().Frames(5);
    EXPECT_FALSE(hud.attackingAtSunsetPanel->activeSelf()) << "shown with 20 s left";
    // After 30 frames, half a second, 13.7 s are left, which shows as 14. The half second also
    // gives the text time to reach nearly full opacity.
    level().sunClock = level().timeForSunToSet - 14.2f;
    h().Frames(30);
    EXPECT_TRUE(hud.attackingAtSunsetPanel->activeSelf());
    // rfind with position 0 looks only at the start of the text, so this requires the line to
    // begin with "14 ".
    EXPECT_EQ(hud.attackingAtSunsetText->text.rfind("14 ", 0), 0u) << hud.attackingAtSunsetText->text;
    const std::string& line = hud.attackingAtSunsetText->text;
    // Leaving out the first letter accepts both "Sunset" and "sunset".
    EXPECT_NE(line.find("unset"), std::string::npos) << "the line names the sunset: " << line;
    EXPECT_GT(hud.attackingAtSunsetText->color.a, 0.9f);
}

TEST_F(SagaLevelTest, AMissionWithoutSunTimeHasReachedItsSunset) {
    ASSERT_TRUE(StartMission(3));
    // With a duration of 0 there is no share of the day to work out, so the sun is expected at its
    // final height straight away and the mission ends as lost.
    level().timeForSunToSet = 0.0f;
    EXPECT_TRUE(level().IsPastSunset());
    level().UpdateSunAndCountdowns();
    EXPECT_FLOAT_EQ(level().sunObject->transform().localPosition.y, level().sunSetPositionY);
    h().Frames(2);
    EXPECT_TRUE(Lost());
}

TEST_F(SagaLevelTest, ADefenceWithAnAttackAtSunsetIsWonOnceNoEnemyIsLeftNotEvenInTheQueue) {
    ASSERT_TRUE(StartMission(4));
    ASSERT_TRUE(level().attackAtSunset);
    // The camp has to exist first: before the computer has any units, its stance and an empty side
    // would prove nothing.
    ASSERT_TRUE(h().RunUntil([&] { return h().computer().population > 0; }, 5.0f));
    h().Frames(5);
    EXPECT_EQ(h().computer().stance, battle::ArmyStance::DEFEND) << "the camp waits for sunset";
    EXPECT_TRUE(h().hud().attackingAtSunsetPanel->activeSelf());
    EXPECT_NE(h().hud().attackingAtSunsetText->text.find("2 minutes until sunset"), std::string::npos) << h().hud().attackingAtSunsetText->text;
    // One unit still in the build queue keeps the mission going.
    h().computer().gold = 10000;
    // Queued before the army is killed and with no frame in between, so the level never sees a
    // side with neither units nor a queue. The gold set above is there to pay for the unit.
    h().computer().QueueUnit(Type::BRANTOR);
    KillArmy(h().computer());
    // 150 frames are 2.5 s at 60 a second, time enough for a wrong win to show.
    h().Frames(150);
    EXPECT_EQ(h().controller()->winningTeam, nullptr) << "won with a unit in the queue";
    ASSERT_TRUE(h().RunUntil([&] { return h().computer().militaryPopulation > 0; }, 20.0f));
    // Without gold the computer cannot pay for another unit that would keep the mission going
    // after this kill.
    h().computer().gold = 0;
    KillArmy(h().computer());
    // The sun has not set yet, so the win that follows comes from the empty side and not from the
    // clock.
    EXPECT_LT(level().sunClock, level().timeForSunToSet);
    ASSERT_TRUE(h().RunUntil([&] { return h().controller()->winningTeam != nullptr; }, 5.0f));
    EXPECT_TRUE(Won());
}

TEST_F(SagaLevelTest, GoldGiftsComeOnceWhenTheirTimeHasPassed) {
    ASSERT_TRUE(StartMission(7));
    // Each gift lists the player's gold, the enemy's gold, its second and its message. No frame
    // runs in this test, so the totals come from the direct calls alone.
    level().goldGifts = {GoldGift{100, 10, 0, "gift_gold_vein"}, GoldGift{5, 50, 30, "gift_war_chest"},
                         GoldGift{7, 70, 30, "gift_villagers"}};
    level().levelTime = 0.0f;
    int player = h().player().gold, enemy = h().computer().gold;
    // A gift is due only when the level time is greater than its second: 0 is not greater than 0,
    // but 0.01 is.
    EXPECT_EQ(GiveDueGoldGifts(level().goldGifts, level()), 0) << "a gift at 0 s waits for positive level time";
    level().levelTime = 0.01f;
    EXPECT_EQ(GiveDueGoldGifts(level().goldGifts, level()), 1);
    EXPECT_EQ(h().player().gold, player + 100);
    EXPECT_EQ(h().computer().gold, enemy + 10);
    level().levelTime = 30.5f;
    EXPECT_EQ(GiveDueGoldGifts(level().goldGifts, level()), 2) << "gifts of the same second come together";
    EXPECT_EQ(level().currentTutorialMessage, "gift_villagers") << "the last message shown stays";
    EXPECT_EQ(GiveDueGoldGifts(level().goldGifts, level()), 0);
    // The player's gifts add up to 100 + 5 + 7 = 112 and the enemy's to 10 + 50 + 70 = 130, so the
    // repeated call added nothing.
    EXPECT_EQ(h().player().gold, player + 112);
    EXPECT_EQ(h().computer().gold, enemy + 130);
}

TEST_F(SagaLevelTest, TheFirstPlayGiftIsGivenOncePerDifficultyAcrossRuns) {
    struct Play {
        Difficulty difficulty;
        int healsAfter;
    };
    // The second NORMAL run still finds 1 heal, since that gift is already recorded; HARD has a
    // record of its own and brings the count to 2.
    for (const Play& p : {Play{Difficulty::NORMAL, 1}, Play{Difficulty::NORMAL, 1}, Play{Difficulty::HARD, 2}}) {
        NewRun();
        ASSERT_TRUE(StartMission(2, p.difficulty));
        // The wait goes half a second past the delay, so the frame that hands out the gift has
        // surely run.
        ASSERT_TRUE(h().RunUntil([&] { return level().sunClock > level().delayBeforeGifting + 0.5f; }, 10.0f));
        EXPECT_TRUE(level().itemsGifted);
        EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::HEAL), p.healsAfter) << static_cast<int>(p.difficulty);
    }
    EXPECT_EQ(SagaProgress::GetSagaProgress().saveRecord.sagaLevelsGiftsGiven.size(), 2u);
}

TEST_F(SagaLevelTest, ABattleOpenedByItsLevelNameAloneGivesAndRecordsNothing) {
    // The saga slot and the hooks are both in place here; what is left out is the StartMission
    // call on the store, and without it nothing may be given or saved.
    CampaignData::SetSaveSlot(CampaignData::SAGA_SAVE_SLOT);
    ASSERT_TRUE(h().StartLevel("Missions/2"));
    h().controller()->services.modes = std::make_shared<SagaModeHooks>();
    ASSERT_TRUE(h().RunUntil([&] { return level().sunClock > level().delayBeforeGifting + 0.5f; }, 10.0f));
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::HEAL), 0);
    h().controller()->Win();
    // Calling both win steps by hand saves waiting for the second one, so the checks can follow at
    // once.
    h().controller()->DelayedWin();
    EXPECT_TRUE(SagaProgress::GetSagaProgress().saveRecord.sagaLevelsCompleted.empty());
    EXPECT_FALSE(storePrefs.HasKey(progress::SagaSaveData::STORAGE_KEY));
}

TEST_F(SagaLevelTest, AWonMissionRaisesItsRecord) {
    // The harder run comes first, so a store that simply kept the latest result would end on
    // NORMAL and fail the last check.
    for (Difficulty d : {Difficulty::HARD, Difficulty::NORMAL}) {
        NewRun();
        ASSERT_TRUE(StartMission(1, d));
        h().controller()->Win();
        h().controller()->DelayedWin();
    }
    progress::SagaLevelStatus s = SagaProgress::GetSagaProgress().GetHighestSagaDifficulty(1);
    EXPECT_TRUE(s.completed);
    EXPECT_EQ(s.highestDifficulty, Difficulty::HARD);
}

TEST_F(SagaLevelTest, ASandboxNeverEndsByItself) {
    CampaignData::SetSaveSlot(CampaignData::SAGA_SAVE_SLOT);
    ASSERT_TRUE(h().StartLevel("Sandbox"));
    auto& sandbox = h().level<SandboxLevel>();
    // Sets up both usual endings at once, a fallen player statue and an enemy without an army, and
    // neither may decide the battle within 120 frames.
    h().player().statue->health = 0.0f;
    KillArmy(h().computer());
    h().Frames(120);
    EXPECT_EQ(h().controller()->winningTeam, nullptr);
    // An exact comparison works here because the time must not have advanced at all.
    EXPECT_EQ(sandbox.levelTime, 0.0f);
}

} // namespace
} // namespace levels::testing
