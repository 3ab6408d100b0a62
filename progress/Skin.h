#pragma once
// A skin: a bought look for one unit kind. Its asset name ("minerFur") is its identity
// everywhere: in the saved record, the loot table and the statue's sash. It names the
// attachments the kind wears at each upgrade level and the perks it gives in battle.
#include "progress/UnitType.h"

#include <string>
#include <string_view>
#include <vector>

namespace progress {

enum class SkinUnit { MINER = 0, BRANTOR = 1, ARCHER = 2, PIKOVAR = 3, CASTLE_ARCHER = 4, GIANT = 5, ZORCANTH = 6, STATUE = 7 };
inline constexpr int SKIN_UNIT_COUNT = 8;

enum class SkinTheme { DEFAULT, FUR, ICE, LAVA, PURPLE, LEAF };

// The skeleton slots a skin dresses (the unit skeletons' own names).
namespace skin_slots {
inline constexpr std::string_view WEAPON = "weapon";
inline constexpr std::string_view BAG = "bag";
inline constexpr std::string_view HELMET = "helm";
inline constexpr std::string_view QUIVER = "Quiver1";
inline constexpr std::string_view ARROW = "Arrow1";
inline constexpr std::string_view GIANT_HELMET = "giant-helm";
} // namespace skin_slots

struct SkinAttachmentSet {
    std::vector<std::string> attachments; // one per upgrade level
    std::string slotName;
};

struct SkinPerks {
    bool hasLifeSteal = false;
    bool hasDamageReflect = false;
    bool hasIncreasedBuildSpeed = false;
    bool hasStunReduction = false;
    bool hasSlowWhenDamageEnemy = false;
    bool hasBonusToZombie = false;
    bool isResistantToPoison = false;
    bool hasBuildCostDecrease = false;
    bool hasUserControlledBurn = false;
    bool hasUserControlledSpeedAndAttackSpeed = false;
    bool hasUserControlledFreeze = false;
    bool hasUserControlledSplash = false;
    bool hasUserControlledExtraSpeed = false;
    bool hasSpawnDeadOnDeath = false;
    bool doesUnlockExtraSpell = false;
    bool hasExtraHealth = false;
};

struct Skin {
    std::string name; // the asset name
    SkinUnit unit = SkinUnit::MINER;
    int cost = 0; // gems; 0 marks a free default look
    std::string title, description; // term keys
    std::vector<std::string> weaponAttachments, bagAttachments, quiverAttachments, helmetAttachments,
        arrowAttachments;
    SkinPerks perks;

    // Weapon, bag, helmet, quiver, arrow, and the helmet again in the giant's helmet slot.
    std::vector<SkinAttachmentSet> GetAttachmentSets() const;
    // The attachment for a slot at an upgrade level: the level's entry, the last one past the
    // end, the empty text for an empty list; nothing when the skin dresses no such slot.
    const std::string* AttachmentFor(std::string_view slotName, int level) const;
    // The theme word: "minerFur" -> "fur"; "Default" -> "default"; a name with no capital
    // letter is its own theme.
    std::string ThemeName() const { return ThemeName(name); }
    static std::string ThemeName(std::string_view assetName);
    static UnitType UnitTypeOf(SkinUnit unit);
};

std::string_view SkinUnitName(SkinUnit unit);

} // namespace progress
