#pragma once
// What the battle reads of a unit skin: its name, perk flags and the gear it puts on the
// skeleton at each upgrade level. The skin store answers through SkinHooks; without it
// (tests, tools) every unit wears none.
#include "progress/Skin.h"
#include "progress/UnitType.h"

#include <memory>
#include <string>
#include <string_view>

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
    // The catalogue entry, for its gear (shared: copying a skin allocates nothing).
    std::shared_ptr<const progress::Skin> catalogue;

    // The catalogue entry as the battle reads it.
    static Skin From(std::shared_ptr<const progress::Skin> entry);
    // The attachment for a slot at an upgrade level; the empty text (dress nothing) when the
    // skin has none there.
    const std::string& GetAttachment(std::string_view slotName, int level) const;
    // The theme word the statue's sash compares ("fur"); "default" for none.
    std::string ThemeName() const { return isNone ? "default" : progress::Skin::ThemeName(name); }
};

class SkinHooks {
public:
    virtual ~SkinHooks() = default;
    // The player's equipped skin for a kind; none by default. The answer lives as long as
    // the hooks.
    virtual const Skin& GetCurrentSkin(progress::UnitType type) {
        (void)type;
        return none;
    }

protected:
    Skin none;
};

} // namespace units
