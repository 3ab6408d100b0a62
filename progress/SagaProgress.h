#pragma once
// The saga missions' one store: the saved record (won missions with their highest
// difficulty, first-play gifts by difficulty), the mission list and the mission chosen now.
// The menus start a mission through it; the battle records the win and the gift here.
#include "progress/Difficulty.h"
#include "progress/MissionsData.h"
#include "progress/SagaSaveData.h"

#include <memory>
#include <string>

namespace progress {

// The mission chosen now; it lives in memory only.
struct SagaSelection {
    int levelNumber = 1;
    // The started mission's place in the list; -1 until a mission starts, and then nothing
    // is recorded (a battle opened another way is no mission).
    int missionIndex = -1;
    Difficulty difficulty = Difficulty::NORMAL;
};

struct SagaLevelStatus {
    bool completed = false;
    Difficulty highestDifficulty = Difficulty::NORMAL;
};

class SagaProgress {
public:
    static constexpr const char* MISSION_FOLDER = "Missions/";
    static constexpr const char* SAGA_SCENE = "SagaScene";

    // The single store, made on first use from the stored record and the mission list.
    static SagaProgress& GetSagaProgress();
    // Forgets the store (tests; a new set of preferences).
    static void ResetForTests();

    void SelectSagaLevel(int levelNumber, int index);
    int SelectedLevelNumber() const { return selection.levelNumber; }
    Difficulty SelectedDifficulty() const { return selection.difficulty; }
    bool HasStartedMission() const { return selection.missionIndex >= 0; }
    // "Missions/3" of the started mission; empty when none started.
    std::string StartedLevelName() const;

    // By level number (the number in the mission's levelName).
    SagaLevelStatus GetHighestSagaDifficulty(int levelNumber) const;
    // The mission whose levelName is the number; null when none.
    const MissionLevelDataCache* FindMission(int levelNumber) const;

    // After a won mission: raises (or adds) the started mission's record. Nothing without one.
    void RecordSagaLevelComplete();
    void RecordSagaGiftGiven();
    // True when the started mission's gift was given at its difficulty; true as well when no
    // mission was started, so such a battle gives nothing.
    bool IsSagaGiftGiven() const;

    // Prepares the saga slot (the mission's upgrade points, the difficulty), selects the
    // mission and loads the armory when it grants points and the build has one, otherwise the
    // battle. Refuses (false, one line) a null mission, a levelName that is not a decimal
    // number or one without a level template.
    bool StartMission(const MissionLevelDataCache* mission, Difficulty difficulty);
    // All of StartMission but the scene: the battle level, the saga slot and the selection
    // (the command line plays the battle itself, without the armory). Refuses as StartMission.
    bool PrepareMission(const MissionLevelDataCache* mission, Difficulty difficulty);
    // The battle's restart: the started mission again at its difficulty; without one (or when
    // it cannot start) back to the mission list.
    void RestartMission();

    SagaSaveData saveRecord;
    MissionsData missions;
    SagaSelection selection;

private:
    SagaProgress();
    static std::unique_ptr<SagaProgress> single;
};

} // namespace progress
