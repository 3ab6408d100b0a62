#pragma once
// The tournament: a knock-out bracket of sixteen (the player and fifteen computer opponents)
// over four rounds at one difficulty, the crowns won per difficulty, the avatar in use and
// the three-hour wait between tournaments. All static; the template "Prefab/TournamentData"
// gives the avatars and the round levels, the "Personalities" folder the opponents.
//
// The bracket is five levels of 1, 2, 4, 8 and 16 entries. Entries 2k and 2k + 1 of level j
// meet, and entry k of level j - 1 is the one who advances, so every match the player does not
// play is decided in advance. The player's coming match lies in level `tier`.
#include "progress/Difficulty.h"
#include "progress/PersonalityType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

enum class TournamentState { WAITING = 0, READY_TO_START = 1, IN_PROGRESS = 2, WIN_LOSS = 3 };
enum class AvatarType { NONE = 0, MINER = 1, BRANTOR = 2, QUIVREL = 3, PIKOVAR = 4, ZORCANTH = 5, GIANT = 6 };

struct AvatarData {
    int crownsRequired = 0;
    std::string name;
    std::string description;
};

struct LevelData {
    std::string levelTitle;       // localisation term
    std::string levelName;        // the battle level ("Levels/" + name)
    int upgradePoints = 0;        // granted before the round's battle
    std::string levelDescription; // localisation term
};

// What the bracket and the menus need of an opponent; the battle behaviour reads the rest of
// the asset itself (levels::Personality).
struct PersonalityEntry {
    PersonalityType type = PersonalityType::FILLER;
    ControlSkill userControlSkill = ControlSkill::USES_IT_BUT_NOT_WELL;
    OpponentTier tier = OpponentTier::BOTTOM;
    float rating = 0.0f;
    std::string personalityName;
    std::string description;
    std::string asset; // template name, "Personalities/<file>"
};

class TournamentData {
public:
    std::vector<AvatarData> avatars;
    std::vector<LevelData> levels;
    std::map<PersonalityType, PersonalityEntry> personalities;

    static constexpr const char* STORAGE_KEY = "tournament";
    static constexpr const char* TEMPLATE_NAME = "Prefab/TournamentData";
    static constexpr const char* PERSONALITIES_FOLDER = "Personalities";
    static constexpr int NUM_ROUNDS = 5;
    static constexpr std::int64_t SECONDS_TO_WAIT = 10800;
    // What the generator needs: the player's four opponents and the places they leave.
    static constexpr int NEEDED_TOP = 2, NEEDED_MID = 4, NEEDED_BOTTOM = 2, NEEDED_FILLERS = 7;

    inline static int crownsNormal = 0, crownsHard = 0, crownsInsane = 0;
    inline static std::string avatar = "Miner";
    inline static int tier = 5;
    inline static bool isLoaded = false;
    inline static bool hasStarted = false;
    inline static std::int64_t lastTournamentFinishTime = 0;
    inline static bool shouldShowWinLoss = false;
    inline static Difficulty difficulty = Difficulty::NORMAL;
    inline static std::vector<std::vector<PersonalityType>> tournamentTree;
    inline static std::vector<std::string> roundLevels;
    static std::unique_ptr<TournamentData> data;

    static void Load();
    static bool Save();
    static void Reset() { GenerateTournament(); }

    static void StartTournament(Difficulty d);
    static void ContinueTournament();
    static void ProgressToNextRound();
    static void FinishTournament();

    // False (one logged line, the bracket left empty) when the personalities are too few.
    static bool GenerateTournament();
    static bool HasEnoughPersonalities();
    static const PersonalityEntry* TakeOpponentOfTier(OpponentTier wanted, std::vector<const PersonalityEntry*>& list);
    static const PersonalityEntry* GetPersonality(PersonalityType type);

    // offset 0: the coming opponent; 1: the one beaten last. Null outside the bracket.
    static const PersonalityEntry* GetOpponent(int offset);
    static std::string GetTournamentRound();
    static bool HasWonTournament() { return tier <= 0; }
    // The level of the coming round: the template row named by roundLevels[tier], else a
    // random row (null without rows).
    static const LevelData* GetNextRoundLevel();

    static TournamentState GetTournamentState();
    static std::int64_t SecondsToWait();
    static int GemCostToSkip();
    static void SkipWaiting();
    // Whole seconds since 1970-01-01 00:00 UTC, from the clock (tests set it).
    static std::int64_t UnixTimeNow();
    // nullptr restores the system clock.
    static void SetClock(std::function<std::int64_t()> clock);

    static int TotalCrowns() { return crownsNormal + crownsHard + crownsInsane; }
    static bool IsAvatarUnlocked(std::string_view name);
    static const AvatarData* GetAvatarData(std::string_view name);
    static void SetAvatar(std::string_view name);
    static AvatarType GetAvatarType();
    static std::string GetUnitName(std::string_view avatarName);

    // The stored text as Save would write it now.
    static std::string RecordText();
    static void ResetForTests();
};

} // namespace progress
