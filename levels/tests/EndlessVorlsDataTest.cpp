/*
 * Checks the store of a survival run: its defaults, how it reads damaged values, the achievements
 * it unlocks, and what a new run clears or keeps. The store is used through static calls that read
 * and write the preferences installed by the fixture, so a case can set up state either through
 * the store's setters or by writing raw values under its keys. The last case reaches the same data
 * through the progress hooks that a battle uses.
 */
#include "levels/EndlessVorlsData.h"
#include "levels/EndlessVorlsHooks.h"

#include "engine/prefs/PlayerPrefs.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace levels {
namespace {

using progress::Difficulty;
using T = UnitType;
using D = EndlessVorlsData;

class EndlessVorlsDataTest : public ::testing::Test {
protected:
    // The static progress state outlives a single case, so it is reset on both sides. The member
    // prefs is already built when this body runs, so its address can be handed out.
    EndlessVorlsDataTest() {
        progress::CampaignData::ResetForTests();
        progress::Achievements::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
    }
    ~EndlessVorlsDataTest() override {
        // The pointer is withdrawn first, while prefs still exists; members are destroyed only
        // after this body ends.
        progress::SetPlayerPrefs(nullptr);
        progress::CampaignData::ResetForTests();
        progress::Achievements::ResetForTests();
    }
    engine::PlayerPrefs prefs;
};

TEST_F(EndlessVorlsDataTest, AbsentKeysReadAsAFreshRun) {
    EXPECT_EQ(D::CurrentDay(), 0);
    EXPECT_EQ(D::Difficulty(), Difficulty::NORMAL);
    EXPECT_TRUE(D::Units().unitTypes.empty());
    EXPECT_EQ(D::Gold(), 500);
    // An absent loss reads 500, unlike a damaged one, which reads 0.
    EXPECT_EQ(D::StatueHealthLost(), 500.0f);
    EXPECT_EQ(D::ZombiesKilled(), 0);
    EXPECT_EQ(D::TotalZombiesKilled(), 0);
    EXPECT_FALSE(D::HasBarricade());
    // This has to come before the call to UnitsSeen(), which creates the key.
    EXPECT_FALSE(prefs.HasKey(D::UNITS_SEEN));
    EXPECT_TRUE(D::UnitsSeen().empty());
    EXPECT_TRUE(prefs.HasKey(D::UNITS_SEEN)) << "the seen list is written as empty on its first read";
}

TEST_F(EndlessVorlsDataTest, SurvivorsRoundTripAndSeenKindsAreKeptOnce) {
    // The two lists run in parallel: entry i of the losses belongs to unit i.
    D::SetUnits({T::BRANTOR, T::PIKOVAR_KASTREL}, {12.5f, 0.0f});
    SavedSurvivors s = D::Units();
    ASSERT_EQ(s.unitTypes.size(), 2u);
    EXPECT_EQ(s.unitTypes[1], T::PIKOVAR_KASTREL);
    EXPECT_FLOAT_EQ(s.healthLost[0], 12.5f);
    D::SeenUnit(T::ZOMBIE);
    D::SeenUnit(T::ZOMBIE_RISER);
    D::SeenUnit(T::ZOMBIE);
    // The repeated ZOMBIE is ignored and the kinds stay in the order they were first seen.
    EXPECT_EQ(D::UnitsSeen(), (std::vector<T>{T::ZOMBIE, T::ZOMBIE_RISER}));
}

// Stored records are never trusted: a damaged or hand-edited save must not throw, respawn
// kinds that do not exist or bring back units with impossible wounds.
TEST_F(EndlessVorlsDataTest, DamagedSurvivorRecordsReadSafely) {
    // Kinds and losses are paired by index before bad entries are dropped. From kinds 1, 99, -3, 2
    // with losses 5, 6, 7, 8, the first and last survive and keep 5 and 8. A missing loss is not
    // filled in: two kinds with one loss read back as two kinds and one loss, so a reader must not
    // assume equal lengths.
    struct Case {
        const char* name;
        const char* text;
        std::vector<T> kinds;
        std::vector<float> lost;
    } cases[] = {
        {"not json", "{unitTypes: [1", {}, {}},
        {"not an object", "[1, 2]", {}, {}},
        {"no arrays", "{}", {}, {}},
        {"kinds outside the enum go with their health", R"({"unitTypes":[1,99,-3,2],"healthLost":[5,6,7,8]})", {T::BRANTOR, T::ARCHER}, {5, 8}},
        {"a longer health array is cut", R"({"unitTypes":[1],"healthLost":[5,6,7]})", {T::BRANTOR}, {5}},
        {"a shorter one leaves full health", R"({"unitTypes":[1,2],"healthLost":[5]})", {T::BRANTOR, T::ARCHER}, {5}},
        {"negative and text amounts read 0", R"({"unitTypes":[1,2],"healthLost":[-40,"x"]})", {T::BRANTOR, T::ARCHER}, {0, 0}},
        {"a kind that is no number is dropped", R"({"unitTypes":["BRANTOR",2],"healthLost":[1,2]})", {T::ARCHER}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.SetString(D::UNITS, c.text);
        // Declared outside the macro so that the result can be checked after the call that must
        // not throw.
        SavedSurvivors s;
        EXPECT_NO_THROW(s = D::Units());
        EXPECT_EQ(s.unitTypes, c.kinds);
        EXPECT_EQ(s.healthLost, c.lost);
    }
    prefs.SetString(D::UNITS_SEEN, "garbage");
    EXPECT_TRUE(D::UnitsSeen().empty());
    // Of 15, 40 and 16 only 40 names no kind, and the entries around it are kept.
    prefs.SetString(D::UNITS_SEEN, R"({"unitTypes":[15,40,16]})");
    EXPECT_EQ(D::UnitsSeen(), (std::vector<T>{T::ZOMBIE, T::ZOMBIE_RISER}));
}

TEST_F(EndlessVorlsDataTest, BadStoredNumbersReadZeroAndBadDifficultiesNormal) {
    // Raw writes go around the store's setters, so the reading side alone has to correct the
    // values.
    prefs.SetInt(D::CURRENT_DAY, -4);
    prefs.SetInt(D::GOLD, -100);
    prefs.SetInt(D::ZOMBIES_KILLED, -1);
    // NaN compares false with everything, so a plain test for below zero would let it through.
    prefs.SetFloat(D::STATUE_HEALTH_LOST, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(D::CurrentDay(), 0);
    // A negative amount reads 0, not the 500 that an absent key gives.
    EXPECT_EQ(D::Gold(), 0);
    EXPECT_EQ(D::ZombiesKilled(), 0);
    EXPECT_EQ(D::StatueHealthLost(), 0.0f);
    prefs.SetFloat(D::STATUE_HEALTH_LOST, -3.0f);
    EXPECT_EQ(D::StatueHealthLost(), 0.0f);
    struct Case {
        int stored;
        Difficulty read;
    } cases[] = {{0, Difficulty::NORMAL}, {1, Difficulty::HARD}, {2, Difficulty::INSANE}, {3, Difficulty::NORMAL}, {-1, Difficulty::NORMAL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs.SetInt(D::DIFFICULTY, c.stored);
        EXPECT_EQ(D::Difficulty(), c.read);
        // The stored value and the direct conversion must agree, including for 3 and -1, which lie
        // just outside the known range.
        EXPECT_EQ(D::DifficultyFromInt(c.stored), c.read);
    }
}

TEST_F(EndlessVorlsDataTest, DaysAndKillsUnlockTheirAchievements) {
    using progress::AchievementId;
    using progress::Achievements;
    // The day jumps from 0 straight to 4, so the one-day achievement has to unlock on reaching at
    // least its number, not on hitting it exactly. Day 4 also stays one short of the next.
    D::SetCurrentDay(4);
    EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::ENDLESS_VORL_1_DAY));
    EXPECT_FALSE(Achievements::IsAchievementUnlocked(AchievementId::ENDLESS_VORL_5_DAY));
    D::SetCurrentDay(10);
    EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::ENDLESS_VORL_10_DAY));
    EXPECT_FALSE(Achievements::IsAchievementUnlocked(AchievementId::ENDLESS_VORL_20_DAY));
    D::SetTotalZombiesKilled(100);
    EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::ENDLESS_VORL_KILL_100));
    EXPECT_FALSE(Achievements::IsAchievementUnlocked(AchievementId::ENDLESS_VORL_KILL_1000));
    D::ProgressToNextDay();
    EXPECT_EQ(D::CurrentDay(), 11);
}

TEST_F(EndlessVorlsDataTest, ANewRunClearsTheRunAndKeepsTheRecords) {
    D::SetCurrentDay(6);
    D::SetGold(900);
    D::SetZombiesKilled(40);
    D::SetTotalZombiesKilled(70);
    D::SetUnits({T::BRANTOR}, {3});
    D::SeenUnit(T::ZOMBIE);
    D::SetDiscovered(T::ZOMBIE_RISER, true);
    D::SetHasBarricade(true);
    D::SetStatueHealthLost(120.0f);
    // A best below the current day makes the raise from 3 to 6 visible.
    D::SetBestDaysSurvived(3);
    // The finished run is recorded before its day is cleared. The kills show the split: the run's
    // 40 go back to 0, while the total of 70 stays. The barricade and the statue's loss of 120 are
    // carried over too.
    D::StartNewEndlessVorlsCampaign(Difficulty::HARD);
    EXPECT_EQ(D::daysSurvivedInLastRun, 6) << "six nights survived, ended on the seventh";
    EXPECT_EQ(D::BestDaysSurvived(), 6);
    EXPECT_EQ(D::CurrentDay(), 0);
    EXPECT_EQ(D::Gold(), 500);
    EXPECT_EQ(D::ZombiesKilled(), 0);
    EXPECT_TRUE(D::Units().unitTypes.empty());
    EXPECT_TRUE(D::UnitsSeen().empty());
    EXPECT_FALSE(D::IsDiscovered(T::ZOMBIE_RISER));
    EXPECT_EQ(D::TotalZombiesKilled(), 70);
    EXPECT_TRUE(D::HasBarricade());
    EXPECT_EQ(D::StatueHealthLost(), 120.0f);
    EXPECT_EQ(D::Difficulty(), Difficulty::HARD);
    // Starting a run also switches the campaign to survival mode and gives it the run's difficulty
    // and level.
    EXPECT_TRUE(progress::CampaignData::IsInEndlessVorlsMode());
    EXPECT_EQ(progress::CampaignData::difficulty, Difficulty::HARD);
    EXPECT_EQ(progress::CampaignData::level, 12);
    // This run is still on day 0, so the last result becomes 0 while the best remains 6.
    D::StartNewEndlessVorlsCampaign(Difficulty::NORMAL);
    EXPECT_EQ(D::daysSurvivedInLastRun, 0);
    EXPECT_EQ(D::BestDaysSurvived(), 6) << "a shorter run leaves the best one";
}

TEST_F(EndlessVorlsDataTest, HooksCountKillsAndUseTheBarricadeOnce) {
    EndlessVorlsProgressHooks hooks;
    prefs.SetInt(D::DIFFICULTY, 1);
    prefs.SetInt(D::CURRENT_DAY, 6);
    EXPECT_EQ(hooks.EndlessVorlsDifficultyName(), "HARD");
    EXPECT_EQ(hooks.EndlessVorlsCurrentDay(), 6);
    // One kill adds to both the run's count and the lifetime total, so two calls leave 2 in each.
    hooks.CountUndeadKill();
    hooks.CountUndeadKill();
    EXPECT_EQ(D::ZombiesKilled(), 2);
    EXPECT_EQ(D::TotalZombiesKilled(), 2);
    EXPECT_FALSE(hooks.TakeEndlessVorlsBarricade());
    D::SetHasBarricade(true);
    // Taking the barricade also clears it in the store, which is why the second call finds none.
    EXPECT_TRUE(hooks.TakeEndlessVorlsBarricade());
    EXPECT_FALSE(hooks.TakeEndlessVorlsBarricade()) << "a bought barricade serves one night";
}

} // namespace
} // namespace levels
