#pragma once
// The achievements. The value names are the keys of the stored record.
#include <optional>
#include <string_view>

namespace progress {

enum class AchievementId {
    FINISH_NORMAL = 0,
    FINISH_HARD = 1,
    FINISH_INSANE = 2,
    FIRST_KILL_BRANTOR = 3,
    FIRST_KILL_ARCHER = 4,
    FIRST_KILL_PIKOVAR = 5,
    FIRST_KILL_ZORCANTH = 6,
    FIRST_KILL_GIANT = 7,
    DAMAGE_FROM_BEHIND = 8,
    THROW_SPEAR = 9,
    SWORD_JUMP = 10,
    DROP_OFF_GOLD = 11,
    MAX_POPULATION = 12,
    EIGHT_MINERS = 13,
    PHALANX = 14,
    ARCHER_CLAN = 15,
    FULL_MINER = 16,
    FULL_QUIVREL = 17,
    FULL_BRANTOR = 18,
    FULL_PIKOVAR = 19,
    FULL_ZORCANTH = 20,
    FULL_STATUE = 21,
    FULL_GIANT = 22,
    DONT_NEED_NO_UPGRADES = 23,
    WIN_NORMAL_CROWN = 24,
    WIN_HARD_CROWN = 25,
    WIN_INSANE_CROWN = 26,
    UNLOCK_ALL_AVATARS = 27,
    UNLOCK_QUIVREL_AVATAR = 28,
    UNLOCK_PIKOVAR_AVATAR = 29,
    UNLOCK_ZORCANTH_AVATAR = 30,
    UNLOCK_GIANT_AVATAR = 31,
    ENDLESS_VORL_1_DAY = 32,
    ENDLESS_VORL_5_DAY = 33,
    ENDLESS_VORL_10_DAY = 34,
    ENDLESS_VORL_20_DAY = 35,
    ENDLESS_VORL_KILL_100 = 36,
    ENDLESS_VORL_KILL_1000 = 37,
    ENDLESS_VORL_KILL_QETH_WITH_USER = 38,
    ENDLESS_VORL_BARRICADE = 39,
    ENDLESS_VORL_KASTREL_LIVES = 40,
    FINISH_NORMAL_100 = 41,
    FINISH_HARD_100 = 42,
    FINISH_INSANE_100 = 43,
};

inline constexpr int ACHIEVEMENT_COUNT = 44;

// The value name ("FINISH_NORMAL"); the empty text for a number outside the enum.
std::string_view AchievementIdName(AchievementId id);
std::optional<AchievementId> AchievementIdFromName(std::string_view name);

// Localisation terms of the title and the description; empty outside the enum.
std::string_view AchievementTitleTerm(AchievementId id);
std::string_view AchievementDescriptionTerm(AchievementId id);

} // namespace progress
