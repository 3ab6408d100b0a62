/*
 * Keeps the state of the saga missions: the one started, the highest difficulty completed on each
 * level and the gifts already given. One shared instance, created on first access, loads the
 * mission list. PrepareMission checks a mission, sets up the campaign data in the saga's save slot
 * and fills selection; StartMission then loads the scene. The recording methods take no level
 * argument but work on selection, so they do nothing until a mission has been started.
 */
#include "progress/SagaProgress.h"

#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"
#include "progress/CampaignData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"

#include <algorithm>

namespace progress {

std::unique_ptr<SagaProgress> SagaProgress::single;

SagaProgress::SagaProgress() : missions(MissionsData::Load()) {}

SagaProgress& SagaProgress::GetSagaProgress() {
    if (!single) single.reset(new SagaProgress());
    return *single;
}

// References and mission pointers obtained earlier dangle after this; the next GetSagaProgress
// builds a new instance.
void SagaProgress::ResetForTests() { single.reset(); }

void SagaProgress::SelectSagaLevel(int levelNumber, int index) {
    (void)index;
    selection.levelNumber = levelNumber;
    // Read from the campaign, not passed in, so CampaignData::difficulty must be set before this
    // call.
    selection.difficulty = CampaignData::difficulty;
}

std::string SagaProgress::StartedLevelName() const {
    if (!HasStartedMission()) return {};
    return MISSION_FOLDER + std::to_string(selection.levelNumber);
}

SagaLevelStatus SagaProgress::GetHighestSagaDifficulty(int levelNumber) const {
    SagaLevelStatus status;
    // The clamp keeps a stored number inside the enum: 7 is read as 2. A level without an entry
    // returns the default status.
    for (const SagaLevelComplete& c : saveRecord.sagaLevelsCompleted)
        if (c.levelNumber == levelNumber)
            status = {true, static_cast<Difficulty>(std::clamp(c.highestDifficulty, 0, 2))};
    return status;
}

const MissionLevelDataCache* SagaProgress::FindMission(int levelNumber) const {
    for (const MissionLevelDataCache& m : missions.levels)
        if (MissionLevelNumber(m.levelName) == levelNumber) return &m;
    return nullptr;
}

void SagaProgress::RecordSagaLevelComplete() {
    if (!HasStartedMission()) return;
    const int d = static_cast<int>(selection.difficulty);
    for (SagaLevelComplete& c : saveRecord.sagaLevelsCompleted) {
        if (c.levelNumber != selection.levelNumber) continue;
        // Replaying on a lower difficulty never lowers the record: with 2 stored, a win at 0
        // leaves 2.
        c.highestDifficulty = std::max(c.highestDifficulty, d);
        saveRecord.Save();
        return;
    }
    saveRecord.sagaLevelsCompleted.push_back({selection.levelNumber, d});
    saveRecord.Save();
}

bool SagaProgress::IsSagaGiftGiven() const {
    // Without a started mission the gift counts as given, so nothing is handed out.
    if (!HasStartedMission()) return true;
    // Gifts count per level and difficulty, so the same level has a separate one for each
    // difficulty.
    const std::string name = DifficultyValueName(selection.difficulty);
    for (const SagaLevelGiftGiven& g : saveRecord.sagaLevelsGiftsGiven)
        if (g.levelNumber == selection.levelNumber && g.difficulty == name) return true;
    return false;
}

void SagaProgress::RecordSagaGiftGiven() {
    if (!HasStartedMission() || IsSagaGiftGiven()) return;
    saveRecord.sagaLevelsGiftsGiven.push_back({selection.levelNumber, DifficultyValueName(selection.difficulty)});
    saveRecord.Save();
}

// Both checks come before the first change, so a refused mission leaves the save slot, the
// campaign and selection as they were.
bool SagaProgress::PrepareMission(const MissionLevelDataCache* mission, Difficulty difficulty) {
    if (!mission) return false;
    // The name becomes part of a resource path: only a number that names a level is taken.
    const int number = MissionLevelNumber(mission->levelName);
    // Comparing the number's own text with the name refuses spellings such as "03", since 3 prints
    // as "3".
    if (number == 0 || std::to_string(number) != mission->levelName) {
        engine::LogWarning("saga", engine::Cat("mission level name \"", mission->levelName, "\" is not a level number; not started"));
        return false;
    }
    const std::string level = MISSION_FOLDER + mission->levelName;
    if (!Content() || !Content()->Exists("Levels/" + level)) {
        engine::LogWarning("saga", engine::Cat("mission ", mission->levelName, " has no level template Levels/", level,
                                               "; not started"));
        return false;
    }
    Events().SetBattleLevel(level);
    // The slot is switched first so that the load and reset work on the saga's campaign. The
    // mission's values follow the reset, and Save stores them together.
    CampaignData::SetSaveSlot(CampaignData::SAGA_SAVE_SLOT);
    CampaignData::Load();
    CampaignData::Reset();
    // A mission's battle can buy every kind, so its armory opens every kind's tab (as for a
    // tournament round), not only the ones a fresh campaign has reached.
    CampaignData::level = CampaignData::CAMPAIGN_FINISHED_LEVEL;
    CampaignData::upgradePoints = mission->upgradePoints;
    CampaignData::difficulty = difficulty;
    CampaignData::Save();
    SelectSagaLevel(number, mission->index);
    // Compares addresses, not contents: mission has to point into missions.levels, as
    // FindMission's result does. A copy of an entry gets index 0.
    const auto place = std::find_if(missions.levels.begin(), missions.levels.end(),
                                    [&](const MissionLevelDataCache& m) { return &m == mission; });
    selection.missionIndex = place != missions.levels.end() ? static_cast<int>(place - missions.levels.begin()) : 0;
    return true;
}

bool SagaProgress::StartMission(const MissionLevelDataCache* mission, Difficulty difficulty) {
    if (!PrepareMission(mission, difficulty)) return false;
    // The armory comes first only if the mission grants at least one upgrade point and the build
    // has that scene; otherwise the battle loads directly.
    const bool armory = mission->upgradePoints >= 1 && Events().SceneExists("ArmoryScene");
    Events().LoadSceneAsync(armory ? "ArmoryScene" : "GameScene");
    return true;
}

void SagaProgress::RestartMission() {
    const MissionLevelDataCache* mission = HasStartedMission() ? FindMission(selection.levelNumber) : nullptr;
    // Returns to the saga scene when no mission is started, its level is no longer listed, or
    // PrepareMission refuses it.
    if (!mission || !StartMission(mission, selection.difficulty)) Events().LoadSceneAsync(SAGA_SCENE);
}

} // namespace progress
