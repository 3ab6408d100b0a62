/*
 * Turns a skin from the catalogue into the flat set of flags the battle reads, and looks up its
 * gear through the entry it keeps.
 */
#include "units/Skin.h"

namespace units {

// A null entry gives the default skin, with isNone still true.
Skin Skin::From(std::shared_ptr<const progress::Skin> entry) {
    Skin s;
    if (!entry) return s;
    const progress::SkinPerks& p = entry->perks;
    s.name = entry->name;
    s.isNone = false;
    s.hasLifeSteal = p.hasLifeSteal;
    s.hasDamageReflect = p.hasDamageReflect;
    s.hasStunReduction = p.hasStunReduction;
    s.hasSlowWhenDamageEnemy = p.hasSlowWhenDamageEnemy;
    s.hasBonusToZombie = p.hasBonusToZombie;
    s.isResistantToPoison = p.isResistantToPoison;
    s.hasUserControlledBurn = p.hasUserControlledBurn;
    s.hasUserControlledFreeze = p.hasUserControlledFreeze;
    s.hasUserControlledSplash = p.hasUserControlledSplash;
    s.hasUserControlledExtraSpeed = p.hasUserControlledExtraSpeed;
    s.hasUserControlledSpeedAndAttackSpeed = p.hasUserControlledSpeedAndAttackSpeed;
    s.hasExtraHealth = p.hasExtraHealth;
    s.hasBuildCostDecrease = p.hasBuildCostDecrease;
    s.hasIncreasedBuildSpeed = p.hasIncreasedBuildSpeed;
    s.doesUnlockExtraSpell = p.doesUnlockExtraSpell;
    // Moved last, because entry is null afterwards; p stays valid since catalogue now holds the
    // same object.
    s.catalogue = std::move(entry);
    return s;
}

const std::string& Skin::GetAttachment(std::string_view slotName, int level) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string NOTHING;
    const std::string* found = catalogue ? catalogue->AttachmentFor(slotName, level) : nullptr;
    return found ? *found : NOTHING;
}

} // namespace units
