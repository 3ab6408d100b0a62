/*
 * Converts the bracket's enum values to and from their stored names through one table indexed by
 * enum number. Matching is exact and case-sensitive, and unknown names come back as std::nullopt
 * except in personalityTypeFromString, which picks a default.
 */
#include "progress/PersonalityType.h"

#include <array>
#include <cctype>

namespace progress {

namespace {

// The order must follow the enum's numbers, since the index is the value: GRANDMA is 2 and FILLER1
// is 14. Moving an entry would change what stored names read as.
constexpr std::array<std::string_view, PERSONALITY_TYPE_COUNT> NAMES = {
    "FILLER",   "PLAYER",   "GRANDMA",  "CHEERLEADER", "FOOTBALLER", "CLIMBER",  "BIKER",    "GOTH",
    "BRO",      "SKATER",   "NERD",     "GAMER",       "JOLTRIX",    "PRO",      "FILLER1",  "FILLER2",
    "FILLER3",  "FILLER4",  "FILLER5",  "FILLER6",     "FILLER7",    "FILLER8",  "FILLER9",  "FILLER10",
    "FILLER11", "FILLER12", "FILLER13", "FILLER14",    "FILLER15",   "FILLER16", "FILLER17", "FILLER18",
};

} // namespace

// A number outside the enum gives an empty view instead of reading past the table. The views point
// at string literals and stay valid for the whole run.
std::string_view PersonalityTypeName(PersonalityType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < PERSONALITY_TYPE_COUNT ? NAMES[static_cast<size_t>(i)] : std::string_view();
}

std::optional<PersonalityType> PersonalityTypeFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<PersonalityType>(i);
    return std::nullopt;
}

PersonalityType personalityTypeFromString(std::string_view name) {
    return PersonalityTypeFromName(name).value_or(PersonalityType::FILLER);
}

// Tests the name's prefix, which covers FILLER and FILLER1 to FILLER18; an out-of-range value has
// an empty name and gives false.
bool IsFillerType(PersonalityType type) { return PersonalityTypeName(type).starts_with("FILLER"); }

std::string PortraitName(std::string_view valueName) {
    std::string out;
    // The casts to unsigned char are required: tolower and toupper are undefined for negative char
    // values.
    for (char c : valueName) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// An empty result lets the caller tell an unknown name from LIMITED, which is the enum's zero
// value.
std::optional<ControlSkill> ControlSkillFromName(std::string_view name) {
    if (name == "LIMITED") return ControlSkill::LIMITED;
    if (name == "USES_IT_BUT_NOT_WELL") return ControlSkill::USES_IT_BUT_NOT_WELL;
    if (name == "PRO") return ControlSkill::PRO;
    return std::nullopt;
}

std::optional<OpponentTier> OpponentTierFromName(std::string_view name) {
    if (name == "BOTTOM") return OpponentTier::BOTTOM;
    if (name == "MID") return OpponentTier::MID;
    if (name == "TOP") return OpponentTier::TOP;
    return std::nullopt;
}

} // namespace progress
