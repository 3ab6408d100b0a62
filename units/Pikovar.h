/*
 * Declares the unit and the small component that picks the model of its thrown spear. The public
 * state falls into three groups: configured values, the base values that Init returns to, and the
 * record of a throw, which SpawnSpear writes and ReattachSpear and FixedUpdate read.
 */
#pragma once
// The spear-and-shield unit: blocks direct hits at random, throws its spear once and fights
// with a sword until the spear comes back.
#include "units/Unit.h"

namespace units {

class Pikovar : public Unit {
public:
    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void SetSlotsFromCampaignData(AnimationTracks& skeleton) override;
    void SetSlotsForSkinSelect(InterfaceSkeleton& skeleton, const Skin& chosenSkin, int level) override;
    void Attack() override;
    void Hit() override;
    bool IsAttacking(bool strict) override;
    void Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) override;
    void Kill(bool headShot, int direction, bool spearHeadShot) override;
    void FixedUpdate() override;
    bool ThrowSpear();
    bool IsThrowingSpear();
    // Called from Hit at the throw's hit moment; calling it directly skips the check for a spear
    // already thrown.
    void SpawnSpear();
    void ReattachSpear();

    float shieldUpgradePercentagePerLevel = 0.2f;
    float helmetUpgradePercentagePerLevel = 0.2f;
    float spearDamageUpgradePercentagePerLevel = 0.2f;
    float blockChanceUpgradePercentagePerLevel = 0.1f;
    std::vector<std::string> shiledUpgrades, helmetUpgrades, spearUpgrades;
    std::string sword = "sword";
    std::string spearThrowAnimation = "Spear-Throw";
    float pikovarBlockChance = 0.3f;
    engine::Object* madnessEffect = nullptr;
    float spearDamage = 60.0f;
    // What the weapon slot held just before the throw.
    std::string spearToReattach;
    std::string swordAttachment;
    // The values before upgrades, meaningful once baseRecorded is true.
    float baseAttackDamage = 0, baseMaxHealth = 0, baseBlockChance = 0;
    bool baseRecorded = false;
    bool hasThrownSpear = false;
    // Battle time of the last throw; read only while hasThrownSpear is set.
    float spearThrowTime = 0.0f;
};

// Shows one spear model of the thrown-spear template.
class SpearUpgradePicker : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void SetSpear(int index);
    std::vector<engine::Object*> spears;
};

} // namespace units
