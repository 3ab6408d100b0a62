#pragma once
// A tournament opponent: a named character whose army and statue settings are merged into
// the computer's side of the level, who now and then takes direct control of one of its units
// (the starred one), casts its powers on their own timers and says its lines in the HUD
// bubble. The "Personalities/" assets hold one per type; the tournament level plays a copy,
// so nothing of one battle is left in the next.
#include "battle/BaseLevel.h"
#include "engine/core/Component.h"
#include "progress/PersonalityType.h"
#include "progress/ShopItemType.h"

#include <string>
#include <vector>

namespace units {
class Unit;
}

namespace levels {

struct SpecialAbilityConfig {
    progress::ShopItemType spell = progress::ShopItemType::MINER_GOLD_RUSH;
    float timeToWaitBetweenCasts = 60.0f;
    float lastCastTime = 0.0f; // game time of the last cast
};

class Personality : public engine::Component, public battle::LevelPersonality {
public:
    // A controlled unit is looked for among those this close behind the side's foremost one.
    static constexpr float FRONT_UNIT_RANGE = 7.0f;
    static constexpr float FIRST_PICK_SECONDS = 5.0f;
    static constexpr float ADVANTAGE_SHARE = 0.4f;

    void Configure(const engine::Fields& fields) override;
    void OnDestroy() override;
    void Update() override;

    // Merges the opponent into the level's computer side and starts its clocks for this battle.
    static void Init(Personality& personality, battle::BaseLevel& level);
    // One random line in the HUD bubble, as written (no translation).
    void Say(const std::vector<std::string>& lines) override;
    void UpdateControl();
    void UpdateBarricadePhase();
    void ControlRandomMiner();
    void ControlRandomFrontUnit();
    static float PickPeriod(progress::ControlSkill skill);

    progress::PersonalityType PersonalityKind() const override { return type; }
    const std::string& StatueTemplate() const override { return army.statue; }
    const std::string& DisplayName() const override { return personalityName; }
    const std::vector<std::string>& WonLines() const override { return aiWon; }
    const std::vector<std::string>& LostLines() const override { return aiLost; }

    progress::PersonalityType type = progress::PersonalityType::FILLER;
    progress::ControlSkill userControlSkill = progress::ControlSkill::USES_IT_BUT_NOT_WELL;
    progress::OpponentTier tier = progress::OpponentTier::BOTTOM;
    float rating = 0.0f;
    std::string personalityName, description;
    // statue, statueHealth, startingGold, aiAttackMilitaryPopulationTarget, startingUnits,
    // customUnits, buildTargets and spawnGroups, read as a side's settings are.
    battle::TeamVariables army;
    battle::SpawnGroup desperationSpawnGroup;
    std::vector<std::string> startOfBattle, whenUsingGlobalSpells, aiHasAdvantage, aiHasJustLostAFairBitOfStatueHealth, aiWon,
        aiLost;
    std::vector<SpecialAbilityConfig> specialAbilities;
    std::string smallProfilePicture, largeProfilePicture;

    bool saidStartLine = false, saidAdvantageLine = false, saidLosingLine = false;
    float controlPickPeriod = 20.0f;
    float nextControlPickTime = FIRST_PICK_SECONDS;
    bool inBarricadePhase = true;
    std::vector<units::Unit*> candidateUnits;
    battle::BaseLevel* level = nullptr;

private:
    float Now() const;
};

} // namespace levels
