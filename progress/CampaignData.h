#pragma once
// The active save slot: next campaign level, difficulty, upgrade points and levels, play
// time and one-time flags. Slots 0 to 2 are the campaigns; 10, 11 and 12 are scratch slots
// that the tournament, the survival mode and saga missions fill before a battle, so battle
// code reads difficulty and upgrades the same way everywhere.
//
// Everything is static except the six modifier sets, which come from the template
// "Prefab/CampaignData". Load re-reads the slot's record on every call; in-memory changes
// that were not saved yet are written first, so a re-read never throws them away.
#include "progress/Difficulty.h"
#include "progress/OrderedMap.h"

#include <memory>
#include <string>
#include <string_view>

namespace progress {

class CampaignData {
public:
    DifficultyModifiers normalModifiers;
    DifficultyModifiers hardModifiers;
    DifficultyModifiers insaneModifiers;
    DifficultyModifiers normalTournamentModifiers;
    DifficultyModifiers hardTournamentModifiers;
    DifficultyModifiers insaneTournamentModifiers;

    // Upgrade keys: the text is what is stored and what unit code passes.
    static constexpr std::string_view U_MINER_BAG = "miner_bag";
    static constexpr std::string_view U_MINER_PICKAXE = "miner_pickaxe";
    static constexpr std::string_view U_STATUE_INCOME = "statue_income";
    static constexpr std::string_view U_STATUE_HEALTH = "statue_health";
    static constexpr std::string_view U_CASTLE_ARCHER = "castle_archer";
    static constexpr std::string_view U_BRANTOR_SWORD = "brantor_sword";
    static constexpr std::string_view U_BRANTOR_SPEED = "brantor_speed";
    static constexpr std::string_view U_QUIVREL_ARROW = "quivrel_arrow";
    static constexpr std::string_view U_PIKOVAR_HELMET = "pikovar_helmet";
    static constexpr std::string_view U_PIKOVAR_SPEAR = "pikovar_spear";
    static constexpr std::string_view U_PIKOVAR_SHIELD = "pikovar_shield";
    static constexpr std::string_view U_ZORCANTH_SUMMON = "zorcanth_summon";
    static constexpr std::string_view U_ZORCANTH_STUN = "zorcanth_stun";
    static constexpr std::string_view U_GIANT_HEALTH = "giant_health";
    static constexpr std::string_view U_ENDLESS_BARRICADE = "endless_barricade";

    static constexpr int MAX_UPGRADE_POINTS = 99;
    static constexpr int CAMPAIGN_FINISHED_LEVEL = 12;
    static constexpr int NUM_BONUS_LEVELS = 6;
    static constexpr int NUM_LEVELS_TOTAL = 18;
    static constexpr int TOURNAMENT_SAVE_SLOT = 10;
    static constexpr int ENDLESS_VORLS_SAVE_SLOT = 11;
    static constexpr int SAGA_SAVE_SLOT = 12;

    inline static int level = 1;
    inline static int campaignMapLevelSelected = 0; // never saved
    inline static int finishedCampaignLevelSelected = 13;
    inline static bool isTrackingTotalPlayTime = false;
    inline static float totalTime = 0.0f;
    inline static Difficulty difficulty = Difficulty::NORMAL;
    inline static int upgradePoints = 0;
    inline static float time = 0.0f;
    inline static bool isCampaignFinished = false;
    inline static bool hasShownAttackTip = false;
    inline static bool hasShownDefendTip = false;
    inline static OrderedMap<int> upgrades;
    inline static OrderedMap<std::string> upgradeTitles;
    inline static OrderedMap<std::string> upgradeDescriptions;
    inline static OrderedMap<int> upgradeMaxLevels;
    inline static bool isLoaded = false;
    inline static int saveSlotIndex = 0;
    static std::unique_ptr<CampaignData> data;

    static void Load();
    // Writes the active slot's record and flushes. False when the flush failed (the record
    // stays in the preferences and goes out with the next flush).
    static bool Save();
    static const CampaignData& GetData();
    static DifficultyModifiers GetDifficultyModifier();

    static int GetUpgradeLevel(std::string_view key);
    static int GetUpgradeMaxLevel(std::string_view key);
    static std::string GetUpgradeTitle(std::string_view key);
    static std::string GetUpgradeDescription(std::string_view key);
    // The key's new level (0 without points); plays "Error", "ArmoryUpgrade" or
    // "ArmoryUpgradeMax".
    static int Upgrade(std::string_view key);
    static bool SpendUpgradePoint();
    // After a campaign win; false once the campaign is finished.
    static bool NextLevel();
    static bool PreviousLevel();

    static void SetSaveSlot(int slot);
    static void SetDifficulty(Difficulty value);
    static bool IsInTournamentMode() { return saveSlotIndex == TOURNAMENT_SAVE_SLOT; }
    static bool IsInEndlessVorlsMode() { return saveSlotIndex == ENDLESS_VORLS_SAVE_SLOT; }
    static bool IsInSagaMode() { return saveSlotIndex == SAGA_SAVE_SLOT; }
    static std::string GetSaveSlotFromIndex();

    static void Reset();
    static void ResetSlot(int slot);
    static void DeleteSaveSlot(int slot);
    static bool DoesACampaignSaveExist();

    // Summaries of any slot's stored record; the active slot in memory is not touched.
    static int GetSaveSlotProgress(int slot);
    static bool GetSaveSlotIsFinished(int slot);
    static float GetSaveSlotTime(int slot);
    static Difficulty GetSaveSlotDifficulty(int slot);

    static std::string DifficultyToString(Difficulty value);

    // The stored text of the active slot as Save would write it now.
    static std::string RecordText();
    // Back to the state of a fresh process (tests only).
    static void ResetForTests();
};

} // namespace progress
