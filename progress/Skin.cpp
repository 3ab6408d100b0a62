/*
 * Answers what a skin puts into each skeleton slot, and translates between skin units, unit types
 * and names. The attachment lists are filled elsewhere and only read here. The helmet list serves
 * two slots, the normal helmet and the giant's, so a change to it shows in both.
 */
#include "progress/Skin.h"

#include <algorithm>
#include <cctype>

namespace progress {

std::vector<SkinAttachmentSet> Skin::GetAttachmentSets() const {
    return {
        {weaponAttachments, std::string(skin_slots::WEAPON)},   {bagAttachments, std::string(skin_slots::BAG)},
        {helmetAttachments, std::string(skin_slots::HELMET)},   {quiverAttachments, std::string(skin_slots::QUIVER)},
        {arrowAttachments, std::string(skin_slots::ARROW)},     {helmetAttachments, std::string(skin_slots::GIANT_HELMET)},
    };
}

// The pointer goes into this skin's own lists or to a shared empty string, so it must not outlive
// the skin. Null means an unknown slot.
const std::string* Skin::AttachmentFor(std::string_view slotName, int level) const {
    // The same order as GetAttachmentSets, without building the sets.
    const std::vector<std::string>* list = nullptr;
    if (slotName == skin_slots::WEAPON) list = &weaponAttachments;
    else if (slotName == skin_slots::BAG) list = &bagAttachments;
    else if (slotName == skin_slots::HELMET || slotName == skin_slots::GIANT_HELMET) list = &helmetAttachments;
    else if (slotName == skin_slots::QUIVER) list = &quiverAttachments;
    else if (slotName == skin_slots::ARROW) list = &arrowAttachments;
    if (!list) return nullptr;
    static const std::string EMPTY;
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound of 0.
    if (list->empty()) return &EMPTY;
    // A negative level (a damaged record) dresses the first level.
    size_t i = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(list->size()) - 1));
    // With three entries, level 1 gives entry 1, level 5 gives entry 2 and level -4 gives entry 0.
    return &(*list)[i];
}

// Cuts at the first capital only, so "giantIceLeaf" gives "iceLeaf".
std::string Skin::ThemeName(std::string_view assetName) {
    // The cast matters because isupper is undefined for negative char values.
    auto capital = std::find_if(assetName.begin(), assetName.end(),
                                [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
    if (capital == assetName.end()) return std::string(assetName);
    std::string theme(capital, assetName.end());
    theme[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(theme[0])));
    return theme;
}

UnitType Skin::UnitTypeOf(SkinUnit unit) {
    switch (unit) {
    case SkinUnit::BRANTOR: return UnitType::BRANTOR;
    case SkinUnit::ARCHER: return UnitType::ARCHER;
    case SkinUnit::PIKOVAR: return UnitType::PIKOVAR;
    case SkinUnit::GIANT: return UnitType::GIANT;
    case SkinUnit::ZORCANTH: return UnitType::ZORCANTH;
    case SkinUnit::MINER:
    case SkinUnit::CASTLE_ARCHER:
    case SkinUnit::STATUE: break;
    }
    return UnitType::MINER;
}

std::string_view SkinUnitName(SkinUnit unit) {
    switch (unit) {
    case SkinUnit::MINER: return "MINER";
    case SkinUnit::BRANTOR: return "BRANTOR";
    case SkinUnit::ARCHER: return "ARCHER";
    case SkinUnit::PIKOVAR: return "PIKOVAR";
    case SkinUnit::CASTLE_ARCHER: return "CASTLE_ARCHER";
    case SkinUnit::GIANT: return "GIANT";
    case SkinUnit::ZORCANTH: return "ZORCANTH";
    case SkinUnit::STATUE: return "STATUE";
    }
    return {};
}

} // namespace progress
