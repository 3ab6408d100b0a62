/*
 * Keeps the state of a survival run in preferences and turns stored values back into ones the game
 * can use. Counts and amounts pass through NotNegative when read, while unit lists are small JSON
 * records that ParseSurvivors and ParseKinds check entry by entry. Kinds met are gathered by
 * SeenUnit, which reads the stored list, adds to it and writes it back.
 * StartNewEndlessVorlsCampaign ties the parts together: it settles the best result, deletes the
 * run's keys and then prepares the campaign slot, in an order that matters.
 */
#include "levels/EndlessVorlsData.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/AchievementId.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

#include <cmath>

namespace levels {

using progress::AchievementId;
using progress::Achievements;
using progress::CampaignData;
using progress::Prefs;

namespace {

// Counts, days and amounts are never negative; a stored negative (or NaN) reads 0.
int NotNegative(int value) { return value < 0 ? 0 : value; }
// Infinity has to be caught by isfinite, as it would pass the test above 0 and read as endless
// damage taken.
float NotNegative(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// UNIT_TYPE_COUNT is the first number past the enum, so a value that passes here can be cast to
// UnitType.
bool IsKind(int value) { return value >= 0 && value < progress::UNIT_TYPE_COUNT; }

// One warning per damaged record text, however often the property is read.
void WarnOnce(const std::string& key, const std::string& text, const char* why) {
    static std::string lastWarned;
    // The text is part of the id, so a record damaged in a new way warns again under the same key.
    std::string id = key + '\n' + text;
    if (id == lastWarned) return;
    lastWarned = id;
    engine::LogWarning("survival", engine::Cat("stored ", key, " ", why, "; read as absent"));
}

// Kinds are stored as the enum's numbers, so reordering UnitType would change what existing saves
// mean.
engine::Json KindsJson(const std::vector<UnitType>& kinds) {
    engine::Json a = engine::Json::array();
    for (UnitType k : kinds) a.push_back(static_cast<int>(k));
    return a;
}

} // namespace

const std::vector<UnitType>& WatchedUndeadKinds() {
    // Built on the first call and then shared, so the reference handed out stays good for later
    // calls.
    static const std::vector<UnitType> kinds = {UnitType::ZOMBIE,      UnitType::ZOMBIE_RISER, UnitType::ZOMBIE_THROWER,
                                                UnitType::ZOMBIE_RUNNER, UnitType::ZOMBIE_TANK, UnitType::ZOMBIE_QETH,
                                                UnitType::ZOMBIE_LEADER, UnitType::ZOMBIE_TANK_LEADER};
    return kinds;
}

progress::Difficulty EndlessVorlsData::DifficultyFromInt(int value) {
    return value >= 0 && value <= 2 ? static_cast<progress::Difficulty>(value) : progress::Difficulty::NORMAL;
}

int EndlessVorlsData::CurrentDay() { return NotNegative(Prefs().GetInt(CURRENT_DAY, 0)); }

void EndlessVorlsData::SetCurrentDay(int day) {
    Prefs().SetInt(CURRENT_DAY, day);
    // The thresholds are tested separately, not as else-ifs, so a jump to day 12 unlocks the 10, 5
    // and 1 day achievements together.
    if (day >= 20) Achievements::UnlockAchievement(AchievementId::ENDLESS_VORL_20_DAY);
    if (day >= 10) Achievements::UnlockAchievement(AchievementId::ENDLESS_VORL_10_DAY);
    if (day >= 5) Achievements::UnlockAchievement(AchievementId::ENDLESS_VORL_5_DAY);
    if (day >= 1) Achievements::UnlockAchievement(AchievementId::ENDLESS_VORL_1_DAY);
}

progress::Difficulty EndlessVorlsData::Difficulty() { return DifficultyFromInt(Prefs().GetInt(DIFFICULTY, 0)); }
void EndlessVorlsData::SetDifficulty(progress::Difficulty difficulty) {
    Prefs().SetInt(DIFFICULTY, static_cast<int>(difficulty));
}

SavedSurvivors EndlessVorlsData::ParseSurvivors(const std::string& text) {
    SavedSurvivors out;
    // Having no record is normal for a new run, so empty text returns before the parser could
    // cause a warning.
    if (text.empty()) return out;
    engine::Json record;
    if (!engine::TryParseJson(text, record) || !record.is_object()) {
        WarnOnce(UNITS, text, "does not parse");
        return out;
    }
    const engine::Json* kinds = record.contains("unitTypes") ? &record["unitTypes"] : nullptr;
    const engine::Json* lost = record.contains("healthLost") ? &record["healthLost"] : nullptr;
    if (!kinds || !kinds->is_array()) return out;
    bool dropped = false;
    for (size_t i = 0; i < kinds->size(); ++i) {
        int k = -1;
        if (!progress::TruncateToInt((*kinds)[i], k) || !IsKind(k)) {
            dropped = true; // its health entry goes with it
            continue;
        }
        // A kind and its loss are added in the same pass, which keeps the lists in step when a
        // kind is dropped. Three kinds with losses 10, 20 and 30, the second kind unknown, give
        // two kinds with 10 and 30.
        out.unitTypes.push_back(static_cast<UnitType>(k));
        // Entries past the kinds are cut; a kind without an entry keeps its full health.
        if (lost && lost->is_array() && i < lost->size()) {
            const engine::Json& v = (*lost)[i];
            // A loss that is not a number becomes 0 instead of being skipped, since skipping it
            // would shift the later losses onto the wrong units.
            out.healthLost.push_back(v.is_number() ? NotNegative(v.get<float>()) : 0.0f);
        }
    }
    if (dropped) WarnOnce(UNITS, text, "holds kinds outside the game");
    // Missing entries in the middle cannot be told apart: a short array stays short.
    if (out.healthLost.size() > out.unitTypes.size()) out.healthLost.resize(out.unitTypes.size());
    return out;
}

std::vector<UnitType> EndlessVorlsData::ParseKinds(const std::string& text) {
    std::vector<UnitType> out;
    engine::Json record;
    if (!engine::TryParseJson(text, record) || !record.is_object()) {
        WarnOnce(UNITS_SEEN, text, "does not parse");
        return out;
    }
    if (!record.contains("unitTypes") || !record["unitTypes"].is_array()) return out;
    for (const engine::Json& v : record["unitTypes"]) {
        int k = -1;
        // Bad entries are passed over without a warning here, unlike in ParseSurvivors.
        if (progress::TruncateToInt(v, k) && IsKind(k)) out.push_back(static_cast<UnitType>(k));
    }
    return out;
}

SavedSurvivors EndlessVorlsData::Units() { return ParseSurvivors(Prefs().GetString(UNITS, "")); }

// The lists are matched by position, so both must be in the same unit order.
void EndlessVorlsData::SetUnits(const std::vector<UnitType>& kinds, const std::vector<float>& healthLost) {
    engine::Json lost = engine::Json::array();
    for (float v : healthLost) lost.push_back(progress::JsonNumber(NotNegative(v)));
    engine::Json record = engine::Json::object();
    record["unitTypes"] = KindsJson(kinds);
    record["healthLost"] = lost;
    Prefs().SetString(UNITS, engine::DumpJson(record));
}

// A missing key reads as the starting gold. That is how a new run gets its 500: the key is
// deleted, not written.
int EndlessVorlsData::Gold() { return NotNegative(Prefs().GetInt(GOLD, STARTING_GOLD)); }
void EndlessVorlsData::SetGold(int gold) { Prefs().SetInt(GOLD, gold); }
float EndlessVorlsData::StatueHealthLost() { return NotNegative(Prefs().GetFloat(STATUE_HEALTH_LOST, STARTING_STATUE_HEALTH_LOST)); }
void EndlessVorlsData::SetStatueHealthLost(float lost) { Prefs().SetFloat(STATUE_HEALTH_LOST, lost); }
int EndlessVorlsData::ZombiesKilled() { return NotNegative(Prefs().GetInt(ZOMBIES_KILLED, 0)); }
void EndlessVorlsData::SetZombiesKilled(int n) { Prefs().SetInt(ZOMBIES_KILLED, n); }
int EndlessVorlsData::TotalZombiesKilled() { return NotNegative(Prefs().GetInt(TOTAL_ZOMBIES_KILLED, 0)); }

void EndlessVorlsData::SetTotalZombiesKilled(int n) {
    Prefs().SetInt(TOTAL_ZOMBIES_KILLED, n);
    // The total is not among the keys a new run deletes, so these thresholds count kills across
    // runs.
    if (n >= 1000) Achievements::UnlockAchievement(AchievementId::ENDLESS_VORL_KILL_1000);
    if (n >= 100) Achievements::UnlockAchievement(AchievementId::ENDLESS_VORL_KILL_100);
}

std::vector<UnitType> EndlessVorlsData::UnitsSeen() {
    // The first read stores an empty record, so ParseKinds gets an object and not empty text,
    // which it would report as damaged. A read can therefore write a preference.
    if (!Prefs().HasKey(UNITS_SEEN)) SetUnitsSeen({});
    return ParseKinds(Prefs().GetString(UNITS_SEEN, ""));
}

void EndlessVorlsData::SetUnitsSeen(const std::vector<UnitType>& kinds) {
    engine::Json record = engine::Json::object();
    record["unitTypes"] = KindsJson(kinds);
    Prefs().SetString(UNITS_SEEN, engine::DumpJson(record));
}

int EndlessVorlsData::BestDaysSurvived() { return NotNegative(Prefs().GetInt(BEST_DAYS_SURVIVED, 0)); }
void EndlessVorlsData::SetBestDaysSurvived(int n) { Prefs().SetInt(BEST_DAYS_SURVIVED, n); }
bool EndlessVorlsData::HasBarricade() { return Prefs().GetInt(HAS_BARRICADE, 0) == 1; }
void EndlessVorlsData::SetHasBarricade(bool has) { Prefs().SetInt(HAS_BARRICADE, has ? 1 : 0); }

bool EndlessVorlsData::IsDiscovered(UnitType kind) {
    // The key ends in the kind's name, so a changed name would lose its stored flag.
    return Prefs().GetInt(DISCOVERED_PREFIX + std::string(progress::UnitTypeValueName(kind)), 0) == 1;
}
void EndlessVorlsData::SetDiscovered(UnitType kind, bool shown) {
    Prefs().SetInt(DISCOVERED_PREFIX + std::string(progress::UnitTypeValueName(kind)), shown ? 1 : 0);
}

void EndlessVorlsData::SeenUnit(UnitType kind) {
    std::vector<UnitType> seen = UnitsSeen();
    // A kind already listed returns before anything is written, which keeps the list free of
    // duplicates.
    for (UnitType k : seen)
        if (k == kind) return;
    seen.push_back(kind);
    SetUnitsSeen(seen);
}

// A missing day reads 0, so the first call of a run stores 1.
void EndlessVorlsData::ProgressToNextDay() { Prefs().SetInt(CURRENT_DAY, CurrentDay() + 1); }

void EndlessVorlsData::SwitchToEndlessVorlsMode() {
    CampaignData::SetSaveSlot(CampaignData::ENDLESS_VORLS_SAVE_SLOT);
    CampaignData::Load();
}

void EndlessVorlsData::StartNewEndlessVorlsCampaign(progress::Difficulty difficulty) {
    SwitchToEndlessVorlsMode();
    // The nights the run got through: a run left or lost on night 2 survived one. (Counting
    // the night it ended on told the player of a night never survived, and stored it as a best.)
    daysSurvivedInLastRun = CurrentDay();
    // Has to happen before the keys are deleted, which takes the day back to 0. With a best of 4,
    // a run of 6 days stores 6 and a run of 3 leaves the 4.
    if (BestDaysSurvived() < daysSurvivedInLastRun) SetBestDaysSurvived(daysSurvivedInLastRun);
    // The best result and the total kills are not in this list, so they outlive the run.
    for (const char* key : {UNITS, CURRENT_DAY, GOLD, ZOMBIES_KILLED, UNITS_SEEN}) Prefs().DeleteKey(key);
    for (UnitType kind : WatchedUndeadKinds()) SetDiscovered(kind, false);
    SetDifficulty(difficulty);
    progress::FlushPrefs();
    CampaignData::ResetSlot(CampaignData::ENDLESS_VORLS_SAVE_SLOT);
    // After the reset, which would put the slot back to NORMAL.
    CampaignData::difficulty = Difficulty();
    CampaignData::level = 12;
    CampaignData::Save();
}

} // namespace levels
