#pragma once
// Value names of the unit kinds and formation groups, so content may write either the
// number or the name ("BRANTOR").
#include "battle/UnitGroup.h"
#include "engine/data/Json.h"
#include "progress/UnitType.h"

#include <optional>
#include <string_view>

namespace battle {

std::string_view UnitTypeName(progress::UnitType type);
std::optional<progress::UnitType> UnitTypeFromName(std::string_view name);
// Reads a kind given as number or name; keeps out on anything else.
bool ReadUnitType(const engine::Json& value, progress::UnitType& out);
void ReadUnitType(const engine::Json& object, const char* key, progress::UnitType& out);
// A list longer than MAX_UNIT_LIST keeps its first MAX_UNIT_LIST kinds, with one error line.
constexpr size_t MAX_UNIT_LIST = 200;
void ReadUnitTypes(const engine::Json& object, const char* key, std::vector<progress::UnitType>& out);
void ReadFormationGroup(const engine::Json& object, const char* key, FormationGroup& out);

} // namespace battle
