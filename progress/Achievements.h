#pragma once
// The 44 achievements: which are unlocked, and their localisation terms. Game code calls
// UnlockAchievement when a condition is met; the store records it once, saves, and queues
// the toast. The record under "achievements" maps each unlocked id's name to true, in the
// order they were unlocked.
#include "progress/AchievementId.h"
#include "progress/OrderedMap.h"

#include <map>
#include <string>

namespace progress {

struct AchievementInfo {
    AchievementId id = AchievementId::FINISH_NORMAL;
    std::string titleTerm;
    std::string descriptionTerm;
};

class Achievements {
public:
    static constexpr const char* STORAGE_KEY = "achievements";

    inline static bool isLoaded = false;
    inline static OrderedMap<bool> unlockedAchievements;
    inline static std::map<AchievementId, AchievementInfo> achievementInfos;

    static void LoadAchievements();
    // False when the flush failed (the record goes out with the next flush).
    static bool SaveAchievements();
    static void UnlockAchievement(AchievementId id);
    static bool IsAchievementUnlocked(AchievementId id);

    // Back to the state of a fresh process (tests only).
    static void ResetForTests();
};

} // namespace progress
