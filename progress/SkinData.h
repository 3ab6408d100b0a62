#pragma once
// Which skins the player owns and which one each unit kind wears. The catalogue is every
// asset of the content folder "Skins" (one template each, component "Skin"); the template
// "Prefab/SkinData" holds the rest. The record lives under "skinData" (plain) as
// {"currentSkins": {kind name: skin name}, "purchasedSkins": {kind name: [skin names]}}.
// Names that match nothing resolve to the built-in "Default" skin, which dresses nothing.
#include "progress/OrderedMap.h"
#include "progress/Skin.h"
#include "progress/UnitType.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

using SkinList = std::vector<std::shared_ptr<const Skin>>;

class SkinData {
public:
    static constexpr const char* STORAGE_KEY = "skinData";
    static constexpr const char* TEMPLATE_NAME = "Prefab/SkinData";
    static constexpr const char* SKINS_FOLDER = "Skins";

    std::string skeletonData; // the unit skeleton the skin screens preview on
    SkinList skins;           // the whole catalogue, in load order

    static std::unique_ptr<SkinData> data; // the template; none until loaded
    inline static OrderedMap<std::string> currentSkinForEachUnit;           // kind name -> skin name
    inline static OrderedMap<std::vector<std::string>> purchasedSkins;      // kind name -> skin names
    inline static std::array<SkinList, SKIN_UNIT_COUNT> skinsForUnit;      // by skin unit, load order

    static void Load();
    // Writes the record and flushes; false when the flush failed.
    static bool Save();

    static const Skin& None();
    // The skins a kind wears (the kind's skin unit), or an empty list.
    static const SkinList& GetSkins(UnitType type);
    static const SkinList& GetSkins(SkinUnit unit);
    static const Skin& GetSkinFromName(const SkinList& list, std::string_view name);
    static std::optional<SkinUnit> SkinUnitOf(UnitType type);

    // Free skins (and names that match none of the kind's skins) are always owned.
    static bool IsPurchased(UnitType type, std::string_view name);
    static bool IsPurchased(const Skin* skin);
    // The equipped skin; the first time a kind has none, its first free skin is equipped
    // and saved.
    static const Skin& GetCurrentSkin(UnitType type);
    // False unless owned. report sends EQUIP_SKIN.
    static bool SetSkin(UnitType type, std::string_view name, bool report);
    // Owned already: true and nothing changes. Not free: the gems are taken, and the gems and
    // the skin reach storage in one write; short of gems the not-enough-gems screen opens
    // and nothing changes.
    static bool Purchase(UnitType type, std::string_view name, bool isFree);
    static bool Purchase(const Skin& skin, bool isFree);
    static std::string GetUnitName(SkinUnit unit);
    // The attachment a skin puts into a slot at an upgrade level (Skin::AttachmentFor);
    // nothing when the unit has no skins or the skin no such slot.
    static std::optional<std::string> GetAttachment(SkinUnit unit, std::string_view skinName,
                                                    std::string_view slotName, int level);

    // Back to the state of a fresh process (tests only).
    static void ResetForTests();

private:
    // The record into the preferences without flushing (it goes out with the next flush).
    static void WriteRecord();
};

} // namespace progress
