/*
 * Keeps the unlocked set in static memory and mirrors it to a single JSON object in the
 * preferences. Lookups and unlocks both load first, and each new unlock rewrites the whole record
 * before its event is raised.
 */
#include "progress/Achievements.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"

namespace progress {

void Achievements::LoadAchievements() {
    if (isLoaded) return;
    achievementInfos.clear();
    // The terms are filled in before the record is looked at, so they are there even when it is
    // absent or unreadable.
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        auto id = static_cast<AchievementId>(i);
        achievementInfos[id] = {id, std::string(AchievementTitleTerm(id)), std::string(AchievementDescriptionTerm(id))};
    }
    // With no record yet the store counts as loaded too: re-reading later could only throw
    // away an unlock whose save had failed.
    isLoaded = true;
    if (!Prefs().HasKey(STORAGE_KEY)) return;
    engine::Json record;
    unlockedAchievements.Clear();
    if (!ParseStoredObject(STORAGE_KEY, Prefs().GetString(STORAGE_KEY), record)) return;
    // Keys are taken as stored, so a name outside the enum survives the next save.
    for (auto it = record.begin(); it != record.end(); ++it)
        unlockedAchievements.Set(it.key(), it->is_boolean() && it->get<bool>());
}

bool Achievements::SaveAchievements() {
    engine::Json record = engine::Json::object();
    for (const auto& [name, unlocked] : unlockedAchievements) record[name] = unlocked;
    Prefs().SetString(STORAGE_KEY, engine::DumpJson(record));
    return FlushPrefs();
}

void Achievements::UnlockAchievement(AchievementId id) {
    std::string_view name = AchievementIdName(id);
    if (name.empty()) return;
    // Must come before the save below, which would otherwise replace the stored record with this
    // one unlock.
    LoadAchievements();
    if (unlockedAchievements.Contains(name)) return;
    unlockedAchievements.Set(name, true);
    SaveAchievements();
    Events().AchievementUnlocked(id);
}

bool Achievements::IsAchievementUnlocked(AchievementId id) {
    LoadAchievements();
    return unlockedAchievements.Get(AchievementIdName(id), false);
}

// Clears memory only; a stored record is read again on the next use.
void Achievements::ResetForTests() {
    isLoaded = false;
    unlockedAchievements.Clear();
    achievementInfos.clear();
}

} // namespace progress
