#pragma once
// Who stands in a tournament bracket: the player, twelve named opponents and the fillers that
// complete the sixteen places. The value names are stored in the bracket record and are also
// the portrait names ("GRANDMA" -> "Grandma").
#include <optional>
#include <string>
#include <string_view>

namespace progress {

enum class PersonalityType {
    FILLER = 0, PLAYER = 1, GRANDMA = 2, CHEERLEADER = 3, FOOTBALLER = 4, CLIMBER = 5, BIKER = 6, GOTH = 7,
    BRO = 8, SKATER = 9, NERD = 10, GAMER = 11, JOLTRIX = 12, PRO = 13,
    FILLER1 = 14, FILLER2, FILLER3, FILLER4, FILLER5, FILLER6, FILLER7, FILLER8, FILLER9, FILLER10, FILLER11,
    FILLER12, FILLER13, FILLER14, FILLER15, FILLER16, FILLER17, FILLER18 = 31,
};
inline constexpr int PERSONALITY_TYPE_COUNT = 32;

enum class ControlSkill { LIMITED = 0, USES_IT_BUT_NOT_WELL = 1, PRO = 2 };
enum class OpponentTier { BOTTOM = 0, MID = 1, TOP = 2 };

std::string_view PersonalityTypeName(PersonalityType type);
// A value name; std::nullopt for a text naming no value.
std::optional<PersonalityType> PersonalityTypeFromName(std::string_view name);
// The bracket record's reading: a name matching no value is FILLER.
PersonalityType personalityTypeFromString(std::string_view name);
bool IsFillerType(PersonalityType type);
// The portrait name: the value name in lower case with an upper-case first letter.
std::string PortraitName(std::string_view valueName);

std::optional<ControlSkill> ControlSkillFromName(std::string_view name);
std::optional<OpponentTier> OpponentTierFromName(std::string_view name);

} // namespace progress
