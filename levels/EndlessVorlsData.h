#pragma once
// The survival run that outlives one night: the night reached, the run's difficulty, the
// survivors with their wounds, the carried gold and statue damage, kill counts, the undead
// kinds met, the best run and the barricade bought. Every property reads or writes its own
// preference at once (no cache, no load step), so the menus and the battle always agree.
// Stored records are never trusted: text that does not parse reads as absent, kinds outside
// the enum are dropped and bad numbers read 0 (a hand-edited or damaged save must not respawn
// a unit with no health or give endless gold).
#include "progress/Difficulty.h"
#include "progress/UnitType.h"

#include <string>
#include <vector>

namespace levels {

using UnitType = progress::UnitType;

// The survivors of a night: kinds with the health each had lost (same length).
struct SavedSurvivors {
    std::vector<UnitType> unitTypes;
    std::vector<float> healthLost;
};

class EndlessVorlsData {
public:
    static constexpr const char* CURRENT_DAY = "endlessVorls_currentDay";
    static constexpr const char* DIFFICULTY = "endlessVorls_difficulty";
    static constexpr const char* UNITS = "endlessVorls_units";
    static constexpr const char* GOLD = "endlessVorls_gold";
    static constexpr const char* STATUE_HEALTH_LOST = "endlessVorls_statueHealthLost";
    static constexpr const char* ZOMBIES_KILLED = "endlessVorls_zombiesKilled";
    static constexpr const char* TOTAL_ZOMBIES_KILLED = "endlessVorls_totalZombiesKilled";
    static constexpr const char* UNITS_SEEN = "endlessVorls_unitsSeen";
    static constexpr const char* BEST_DAYS_SURVIVED = "endlessVorls_bestDaysSurvived";
    static constexpr const char* HAS_BARRICADE = "endlessVorls_hasBarricade";
    static constexpr const char* DISCOVERED_PREFIX = "EndlessVorlDiscovered_";
    static constexpr int STARTING_GOLD = 500;
    static constexpr float STARTING_STATUE_HEALTH_LOST = 500.0f;

    // Set when a new run starts: the night on which the finished run ended.
    inline static int daysSurvivedInLastRun = 0;

    static int CurrentDay();
    // Also unlocks the day achievements.
    static void SetCurrentDay(int day);
    static progress::Difficulty Difficulty();
    static void SetDifficulty(progress::Difficulty difficulty);
    static SavedSurvivors Units();
    static void SetUnits(const std::vector<UnitType>& kinds, const std::vector<float>& healthLost);
    static int Gold();
    static void SetGold(int gold);
    static float StatueHealthLost();
    static void SetStatueHealthLost(float lost);
    static int ZombiesKilled();
    static void SetZombiesKilled(int n);
    static int TotalZombiesKilled();
    // Also unlocks the kill achievements.
    static void SetTotalZombiesKilled(int n);
    static std::vector<UnitType> UnitsSeen();
    static void SetUnitsSeen(const std::vector<UnitType>& kinds);
    static int BestDaysSurvived();
    static void SetBestDaysSurvived(int n);
    static bool HasBarricade();
    static void SetHasBarricade(bool has);
    static bool IsDiscovered(UnitType kind);
    static void SetDiscovered(UnitType kind, bool shown);

    static void SeenUnit(UnitType kind);
    static void ProgressToNextDay();
    // The run plays on campaign save slot 11 (its upgrades).
    static void SwitchToEndlessVorlsMode();
    static void StartNewEndlessVorlsCampaign(progress::Difficulty difficulty);
    // The run is lost; the new run is started by the caller.
    static void Finish() {}

    // A stored difficulty number as the enum: NORMAL outside 0..2 (also the menu's bound value).
    static progress::Difficulty DifficultyFromInt(int value);
    // The record texts as read: absent, unparsable or out-of-range parts are left out.
    static SavedSurvivors ParseSurvivors(const std::string& text);
    static std::vector<UnitType> ParseKinds(const std::string& text);
};

// The kinds the survival alerts watch for; their discovered flags are reset with a new run.
const std::vector<UnitType>& WatchedUndeadKinds();

} // namespace levels
