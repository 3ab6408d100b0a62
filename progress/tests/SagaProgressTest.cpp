#include "progress/SagaProgress.h"
#include "progress/tests/ProgressTestSupport.h"

namespace progress {
namespace {

using testing::StoreTest;
using D = Difficulty;

class SagaProgressTest : public StoreTest {
protected:
    SagaProgress& saga() { return SagaProgress::GetSagaProgress(); }
    // Starts the mission with that level number from the real list, as the start panel does.
    bool Start(int number, D d) { return saga().StartMission(saga().FindMission(number), d); }
    void Win(int number, D d) {
        ASSERT_TRUE(Start(number, d));
        saga().RecordSagaLevelComplete();
    }
};

TEST_F(SagaProgressTest, TheListHoldsTwelveMissionsNumberedByTheirPlace) {
    const MissionsData& m = saga().missions;
    ASSERT_EQ(m.Levels().size(), 12u);
    EXPECT_EQ(m.NumLevels(), 12);
    bool someWithoutPoints = false;
    for (size_t i = 0; i < m.Levels().size(); ++i) {
        const MissionLevelDataCache& entry = m.Levels()[i];
        EXPECT_EQ(entry.levelName, std::to_string(i + 1));
        EXPECT_EQ(entry.index, static_cast<int>(i + 1));
        EXPECT_FALSE(entry.title.empty() || entry.description.empty() || entry.objective.empty()) << entry.levelName;
        EXPECT_FALSE(entry.rewards.empty()) << entry.levelName;
        EXPECT_TRUE(content.Exists("Levels/Missions/" + entry.levelName)) << entry.levelName;
        someWithoutPoints = someWithoutPoints || entry.upgradePoints == 0;
    }
    EXPECT_TRUE(someWithoutPoints);
}

TEST_F(SagaProgressTest, AFreshInstallHasNothingCompleted) {
    EXPECT_FALSE(Prefs().HasKey(SagaSaveData::STORAGE_KEY));
    EXPECT_TRUE(saga().saveRecord.sagaLevelsCompleted.empty());
    EXPECT_TRUE(saga().saveRecord.sagaLevelsGiftsGiven.empty());
    EXPECT_TRUE(saga().saveRecord.sagaLevelsUnlocked.empty());
    for (int n = 0; n <= 13; ++n) {
        SagaLevelStatus s = saga().GetHighestSagaDifficulty(n);
        EXPECT_FALSE(s.completed) << n;
        EXPECT_EQ(s.highestDifficulty, D::NORMAL) << n;
    }
}

TEST_F(SagaProgressTest, AWinRaisesTheRecordButNeverLowersIt) {
    struct Case {
        std::vector<D> wins;
        D highest;
    };
    for (const Case& c : {Case{{D::NORMAL}, D::NORMAL}, Case{{D::HARD, D::NORMAL}, D::HARD},
                          Case{{D::HARD, D::INSANE}, D::INSANE}, Case{{D::INSANE, D::NORMAL, D::HARD}, D::INSANE}}) {
        SagaProgress::ResetForTests();
        Prefs().DeleteKey(SagaSaveData::STORAGE_KEY);
        for (D d : c.wins) Win(3, d);
        SagaLevelStatus s = saga().GetHighestSagaDifficulty(3);
        EXPECT_TRUE(s.completed);
        EXPECT_EQ(s.highestDifficulty, c.highest) << c.wins.size();
        EXPECT_EQ(saga().saveRecord.sagaLevelsCompleted.size(), 1u);
        EXPECT_FALSE(saga().GetHighestSagaDifficulty(4).completed);
    }
}

TEST_F(SagaProgressTest, TheFirstPlayGiftIsRecordedOncePerDifficultyAcrossRuns) {
    UseFile();
    struct Step {
        D difficulty;
        bool givenBefore;
        size_t records;
    };
    for (const Step& s : {Step{D::NORMAL, false, 1}, Step{D::HARD, false, 2}, Step{D::NORMAL, true, 2}, Step{D::INSANE, false, 3}}) {
        ASSERT_TRUE(Start(2, s.difficulty));
        EXPECT_EQ(saga().IsSagaGiftGiven(), s.givenBefore);
        saga().RecordSagaGiftGiven();
        EXPECT_TRUE(saga().IsSagaGiftGiven());
        EXPECT_EQ(saga().saveRecord.sagaLevelsGiftsGiven.size(), s.records);
        Restart(); // the record is on disk; a new run sees it
    }
    ASSERT_TRUE(Start(2, D::HARD));
    EXPECT_TRUE(saga().IsSagaGiftGiven());
    ASSERT_TRUE(Start(5, D::HARD));
    EXPECT_FALSE(saga().IsSagaGiftGiven());
    EXPECT_EQ(saga().saveRecord.sagaLevelsGiftsGiven.back().difficulty, "INSANE");
}

TEST_F(SagaProgressTest, StartingPreparesTheSagaSlotAndLoadsTheArmoryOnlyForPoints) {
    struct Case {
        int upgradePoints;
        bool buildHasArmory;
        const char* scene;
    };
    for (const Case& c : {Case{0, true, "GameScene"}, Case{1, true, "ArmoryScene"}, Case{4, false, "GameScene"},
                          Case{0, false, "GameScene"}}) {
        events.scenesPresent = c.buildHasArmory ? std::vector<std::string>{"ArmoryScene"} : std::vector<std::string>{};
        events.loadedScenes.clear();
        MissionLevelDataCache mission = *saga().FindMission(7);
        mission.upgradePoints = c.upgradePoints;
        CampaignData::SetSaveSlot(0);
        CampaignData::difficulty = D::NORMAL;
        ASSERT_TRUE(saga().StartMission(&mission, D::INSANE));
        EXPECT_EQ(events.loadedScenes, std::vector<std::string>{c.scene}) << c.upgradePoints << c.buildHasArmory;
        EXPECT_EQ(events.battleLevels.back(), "Missions/7");
        EXPECT_TRUE(CampaignData::IsInSagaMode());
        EXPECT_EQ(CampaignData::upgradePoints, c.upgradePoints);
        EXPECT_EQ(CampaignData::difficulty, D::INSANE);
        EXPECT_EQ(saga().SelectedLevelNumber(), 7);
        EXPECT_EQ(saga().SelectedDifficulty(), D::INSANE);
        EXPECT_EQ(saga().StartedLevelName(), "Missions/7");
    }
}

TEST_F(SagaProgressTest, AMissionNameThatIsNoLevelNumberOrHasNoLevelIsRefused) {
    for (const char* name : {"", "abc", "3a", "03", "-2", "0", "1/../2", "99", " 3"}) {
        engine::testing::LogCapture log;
        MissionLevelDataCache mission;
        mission.levelName = name;
        EXPECT_FALSE(saga().StartMission(&mission, D::HARD)) << name;
        EXPECT_EQ(log.CountProblems(), 1u) << name;
    }
    EXPECT_FALSE(saga().StartMission(nullptr, D::HARD));
    EXPECT_TRUE(events.loadedScenes.empty());
    EXPECT_TRUE(events.battleLevels.empty());
    EXPECT_FALSE(saga().HasStartedMission());
    EXPECT_FALSE(CampaignData::IsInSagaMode());
}

TEST_F(SagaProgressTest, ABattleThatIsNoStartedMissionRecordsNothing) {
    saga().SelectSagaLevel(1, 0);
    EXPECT_TRUE(saga().IsSagaGiftGiven()) << "a battle opened by its level name alone gives no gift";
    saga().RecordSagaGiftGiven();
    saga().RecordSagaLevelComplete();
    EXPECT_TRUE(saga().saveRecord.sagaLevelsCompleted.empty());
    EXPECT_TRUE(saga().saveRecord.sagaLevelsGiftsGiven.empty());
    EXPECT_FALSE(Prefs().HasKey(SagaSaveData::STORAGE_KEY));
    EXPECT_EQ(saga().StartedLevelName(), "");
}

TEST_F(SagaProgressTest, RestartFindsTheMissionByItsNumberOrGoesBackToTheList) {
    saga().RestartMission();
    EXPECT_EQ(events.loadedScenes, std::vector<std::string>{"SagaScene"});
    ASSERT_TRUE(Start(9, D::HARD));
    events.loadedScenes.clear();
    events.battleLevels.clear();
    // The list's order has nothing to do with it: the number finds the mission.
    std::reverse(saga().missions.levels.begin(), saga().missions.levels.end());
    saga().RestartMission();
    EXPECT_EQ(events.battleLevels, std::vector<std::string>{"Missions/9"});
    EXPECT_EQ(events.loadedScenes.size(), 1u);
    EXPECT_EQ(saga().SelectedDifficulty(), D::HARD);
    // A list without that mission any more: back to the missions.
    saga().missions.levels.erase(std::remove_if(saga().missions.levels.begin(), saga().missions.levels.end(),
                                                [](const MissionLevelDataCache& m) { return m.levelName == "9"; }),
                                 saga().missions.levels.end());
    events.loadedScenes.clear();
    saga().RestartMission();
    EXPECT_EQ(events.loadedScenes, std::vector<std::string>{"SagaScene"});
}

TEST_F(SagaProgressTest, ADamagedRecordIsReadSafely) {
    struct Case {
        const char* stored;
        std::vector<std::pair<int, int>> completed; // level, highest difficulty
        size_t gifts;
        size_t problems;
    };
    const Case cases[] = {
        {"not json", {}, 0, 1},
        {"[1,2]", {}, 0, 1},
        {R"({"sagaLevelsCompleted":[{"levelNumber":2,"highestDifficulty":7}]})", {{2, 2}}, 0, 1},
        {R"({"sagaLevelsCompleted":[{"levelNumber":2,"highestDifficulty":-3}]})", {{2, 0}}, 0, 1},
        {R"({"sagaLevelsCompleted":[{"levelNumber":4,"highestDifficulty":2},{"levelNumber":4,"highestDifficulty":0}]})", {{4, 2}}, 0, 1},
        {R"({"sagaLevelsGiftsGiven":[{"levelNumber":1,"difficulty":"EASY"},{"levelNumber":1,"difficulty":"HARD"}]})", {}, 1, 1},
        {R"({"sagaLevelsCompleted":"x","sagaLevelsGiftsGiven":[3]})", {}, 0, 1},
        {R"({"sagaLevelsCompleted":[{"levelNumber":5,"highestDifficulty":1}],"sagaLevelsUnlocked":[]})", {{5, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        SagaProgress::ResetForTests();
        Prefs().SetString(SagaSaveData::STORAGE_KEY, c.stored);
        engine::testing::LogCapture log;
        const SagaSaveData& record = saga().saveRecord;
        ASSERT_EQ(record.sagaLevelsCompleted.size(), c.completed.size()) << c.stored;
        for (size_t i = 0; i < c.completed.size(); ++i) {
            EXPECT_EQ(record.sagaLevelsCompleted[i].levelNumber, c.completed[i].first) << c.stored;
            EXPECT_EQ(record.sagaLevelsCompleted[i].highestDifficulty, c.completed[i].second) << c.stored;
        }
        EXPECT_EQ(record.sagaLevelsGiftsGiven.size(), c.gifts) << c.stored;
        EXPECT_EQ(log.CountProblems(), c.problems) << c.stored;
        // The repaired record takes the damaged one's place: the next run reads it quietly.
        SagaProgress::ResetForTests();
        engine::testing::LogCapture again;
        (void)saga();
        EXPECT_EQ(again.CountProblems(), 0u) << c.stored;
    }
}

TEST_F(SagaProgressTest, TheRecordKeepsItsStoredShape) {
    Win(3, D::HARD);
    saga().RecordSagaGiftGiven();
    EXPECT_EQ(Stored(SagaSaveData::STORAGE_KEY),
              R"({"sagaLevelsCompleted":[{"levelNumber":3,"highestDifficulty":1}],)"
              R"("sagaLevelsGiftsGiven":[{"levelNumber":3,"difficulty":"HARD"}],"sagaLevelsUnlocked":[]})");
}

} // namespace
} // namespace progress
