#pragma once
// The component at the root of every level template: the two sides' settings, statues,
// background layers, music, timed reinforcements and the level's rules (game type, level
// type, gold distribution, win checks, who cheers or stands still). Level types derive from
// it and override the virtual operations. Reached through `instance`.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "progress/PersonalityType.h"
#include "progress/UnitType.h"

#include <memory>
#include <string>
#include <vector>

namespace units {
class Unit;
}

namespace battle {

using UnitType = progress::UnitType;
class Team;
class TeamAi;

enum class GameType { CAMPAIGN = 0, TOURNAMENT = 1, ENDLESS_VORLS = 2, SAGA = 3 };
enum class LevelType { STANDARD = 0, DEFENCE = 1, ATTACK = 2, ARENA = 3, LAST_MAN_STANDING = 4, SANDBOX = 5 };
enum class GoldDistributionType { STANDARD = 0, NONE = 1, GOLD_RUSH = 2, LIMITED = 3, BASE_BARRICADES = 4 };

struct AiBuildTarget {
    UnitType unitType = UnitType::MINION;
    int numberOfUnit = 0;
};

struct UnitOverrides {
    UnitType unit = UnitType::MINION;
    std::string slot_helm, slot_weapon, slot_quiver, slot_bag, slot_arrow;
    float damageMultiplier = 1.0f;
    float healthMultiplier = 1.0f;
    float minerBagSizeMultiplier = 1.0f;
    float minerMiningRateMultiplier = 1.0f;
    std::string skin; // skin record name; empty = none
    int skinUpgradeLevel = 0;
    bool isBoss = false;
    bool teamLosesIfThisOverrideTypeDies = false;
    float scaleModifier = 0.0f;
    float runOverrideModifier = 1.0f;
    bool isAbleToUseAbilities = true;
    float attackSpeedModifier = 1.0f;
};

struct SpawnGroup {
    bool hasSpawned = false;
    float time = 0.0f;
    bool doesAlwaysAttack = false;
    bool doesAlwaysAttackStatue = false;
    std::vector<UnitType> units;
    std::vector<UnitOverrides> spawnGroupOverrides;
    std::string message;
    std::string spawnSound;
    bool hasWarning = false;
    float warningSeconds = 0.0f;
    std::string warningMessage;
    bool hasGivenWarning = false;
};

struct TeamVariables {
    std::string statue; // the statue's template name
    int statueHealth = 0;
    int startingGold = 0;
    int aiAttackMilitaryPopulationTarget = 0;
    std::vector<UnitType> unitTypes;
    std::vector<UnitType> startingUnits;
    std::vector<UnitOverrides> customUnits;
    std::vector<AiBuildTarget> buildTargets;
    std::vector<SpawnGroup> spawnGroups;
    std::string sash;
    bool hasCastleArchers = true;
};

// The level data format: each record reads from a JSON object with the field names above;
// missing fields keep their defaults, enums are numbers or value names. A level template:
//   { "name": "Level4", "components": [{ "type": "BaseLevel", "fields": {
//       "levelType": "STANDARD", "goldDistrubtionType": "LIMITED",
//       "foregroundPrefab": "Prefab/Battlefield/Ground", ...
//       "friendlyTeam": { "statue": "Prefab/MainStatue", "statueHealth": 9000, "startingGold": 600,
//                         "unitTypes": ["MINER", "BRANTOR"], "startingUnits": ["BRANTOR"],
//                         "buildTargets": [{"unitType": "BRANTOR", "numberOfUnit": 4}] },
//       "enemyTeam": { ..., "customUnits": [{"unit": "BRANTOR", "healthMultiplier": 1.5}],
//                      "spawnGroups": [{"time": 240, "units": ["BRANTOR", "BRANTOR"]}] },
//       "desperationSpawnGroup": {"units": ["PIKOVAR"]} } }] }
void ReadRecord(const engine::Json& json, AiBuildTarget& out);
void ReadRecord(const engine::Json& json, UnitOverrides& out);
void ReadRecord(const engine::Json& json, SpawnGroup& out);
void ReadRecord(const engine::Json& json, TeamVariables& out);

// A rectangle by its min corner and size (x and width are what the parallax reads).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};
// An axis-aligned box in world units.
struct Bounds {
    engine::Vec2 min, max;
    float Width() const { return max.x - min.x; }
    float CentreX() const { return (min.x + max.x) * 0.5f; }
};

// The tournament opponent playing the computer's side (levels::Personality): what the level
// and the result screens read of it.
class LevelPersonality {
public:
    virtual ~LevelPersonality() = default;
    virtual progress::PersonalityType PersonalityKind() const = 0;
    // The computer's statue template; empty keeps the level's own.
    virtual const std::string& StatueTemplate() const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual const std::vector<std::string>& WonLines() const = 0;
    virtual const std::vector<std::string>& LostLines() const = 0;
    // One random line of the list in the HUD bubble.
    virtual void Say(const std::vector<std::string>& lines) = 0;
};

class BaseLevel : public engine::Component {
public:
    static constexpr int MINER_BUILD_TARGET = 5;
    static constexpr int BRANTOR_BUILD_TARGET = 3;
    static constexpr int QUIVREL_BUILD_TARGET = 3;
    static constexpr int PIKOVAR_BUILD_TARGET = 3;
    static constexpr int GIANT_BUILD_TARGET = 3;
    static constexpr int ZORCANTH_BUILD_TARGET = 3;
    inline static BaseLevel* instance = nullptr;

    BaseLevel();
    ~BaseLevel() override;
    void Configure(const engine::Fields& fields) override;
    void OnDestroy() override;
    void LateUpdate() override;

    // ---- the contract for level types, in slot order ----
    virtual float GetFriendlyStatueOffset() { return 0.0f; }
    virtual void LoadAi();
    void Update() override;
    virtual units::Unit* RiserSpawn(units::Unit* source, bool flag);
    virtual void UpdateSpawnGroups();
    virtual void CheckWinConditions();
    virtual bool ShouldRunHome(units::Unit* unit);
    virtual void DestroyBackground();
    virtual units::Unit* SpawnUnit(Team* side, UnitType type);
    virtual std::string Objective() { return ""; }
    virtual bool ShouldUnitCheer(units::Unit* unit);
    virtual void LoadBackground();
    virtual void PanCameraToWinner();
    virtual bool ShouldUnitStandStill(units::Unit* unit) { (void)unit; return false; }
    virtual GameType GetGameType() { return GameType::CAMPAIGN; }
    virtual units::Unit* RiserSpawn(Team* side, bool flag) { (void)side, (void)flag; return nullptr; }

    // ---- other operations ----
    void LoadLevel();
    void ShowTutorialMessage(const std::string& key);
    void HideTutorialMessage();
    void DelayedHideTutorialMessage();
    void HideTip();
    void ShowAttackTip();
    void ShowDefendTip();
    void ShowReinforcementsTip();
    void EnableBattleButtons();
    void DisableBattleButtons();
    void MoveCameraTowards(float x);
    void UpdateBackgroundParallax();
    bool ShouldUnitBeDepressedForLosing(units::Unit* unit);
    bool IsPersonalityType(progress::PersonalityType type) const;
    const UnitOverrides* GetOverridesFromSpawnGroup(const SpawnGroup& group, UnitType type) const;
    static int GetTeamAiBuildTargetForUnit(const Team& side, UnitType type);
    void UpdateTips();

    std::string title, description, toWin, tip, winMessage;
    LevelType levelType = LevelType::STANDARD;
    GoldDistributionType goldDistrubtionType = GoldDistributionType::STANDARD;
    TeamVariables friendlyTeam, enemyTeam;
    std::unique_ptr<TeamAi> enemyAi, friendlyAi;
    std::string backgroundMusic;
    std::string backgroundPrefab, middlegroundPrefab, foregroundPrefab; // template names
    bool isDebugLevel = false;
    bool hasInstantBuild = false;
    float levelTime = 0.0f;
    bool isLevelTimePaused = false;
    bool suppressTips = false;
    std::string currentTutorialMessage;
    float castleHealthPercentageToSpawnDesperationSpawnGroup = 0.3f;
    SpawnGroup desperationSpawnGroup;
    SpawnGroup userDesperationSpawnGroup;
    Bounds foregroundBounds, middlegroundBounds;
    Rect middlegroundRange;
    engine::Object* backgroundObject = nullptr;
    engine::Object* middlegroundObject = nullptr;
    engine::Object* foregroundObject = nullptr;
    std::string clubManSprite;
    bool hasBarricades = false;
    // The opponent attached by a tournament level before the statues are built; it lives on
    // a child of the level's object and clears this when it goes.
    LevelPersonality* personality = nullptr;
    // The level's own game-time clock start, for "seconds since the level loaded".
    float loadedAt = 0.0f;
};

} // namespace battle
