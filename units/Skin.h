#pragma once
// What the battle reads of a unit skin: its name and perk flags. The skin store replaces the
// lookup (units::Skins::GetCurrentSkin) when it lands; until then every unit wears none.
#include "progress/UnitType.h"

#include <string>

namespace units {

struct Skin {
    std::string name;
    bool isNone = true;
    bool hasLifeSteal = false;
    bool hasDamageReflect = false;
    bool hasStunReduction = false;
    bool hasSlowWhenDamageEnemy = false;
    bool hasBonusToZombie = false;
    bool isResistantToPoison = false;
    bool hasUserControlledBurn = false;
    bool hasUserControlledFreeze = false;
    bool hasUserControlledSplash = false;
    bool hasUserControlledExtraSpeed = false;
    bool hasUserControlledSpeedAndAttackSpeed = false;
    bool hasExtraHealth = false;
    bool hasBuildCostDecrease = false;
    bool hasIncreasedBuildSpeed = false;
    // A giant wearing it may stomp under direct control.
    bool doesUnlockExtraSpell = false;
};

class SkinHooks {
public:
    virtual ~SkinHooks() = default;
    // The player's equipped skin for a kind; none by default.
    virtual Skin GetCurrentSkin(progress::UnitType type) { (void)type; return Skin{}; }
};

} // namespace units
