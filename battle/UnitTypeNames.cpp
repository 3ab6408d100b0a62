/*
 * Turns content JSON into unit kinds and formation groups, each written as a number or a name. The
 * one-value ReadUnitType checks range and name, and the keyed and list readers hand their values
 * to it; ReadFormationGroup does its own check against GROUP_NAMES. A missing key or a bad value
 * leaves the caller's default in place, but an array replaces the caller's whole list, even when
 * it is empty.
 */
#include "battle/UnitTypeNames.h"

#include "engine/base/Log.h"

#include <array>

namespace battle {

namespace {
// The position is the FormationGroup value, because ReadFormationGroup casts the index back to the
// enum: "CASTERS" at index 2 gives CASTERS = 2. Keep both in the same order.
constexpr std::array<std::string_view, FORMATION_GROUP_COUNT> GROUP_NAMES = {
    "GIANTS", "MEELEE", "CASTERS", "ARCHERS", "MINERS", "GENERALS", "HEALERS", "VORLS"};
} // namespace

std::string_view UnitTypeName(progress::UnitType type) { return progress::UnitTypeValueName(type); }

std::optional<progress::UnitType> UnitTypeFromName(std::string_view name) { return progress::UnitTypeFromValueName(name); }

bool ReadUnitType(const engine::Json& value, progress::UnitType& out) {
    if (value.is_number_integer()) {
        int v = value.get<int>();
        if (v < 0 || v >= progress::UNIT_TYPE_COUNT) return false;
        out = static_cast<progress::UnitType>(v);
        return true;
    }
    if (value.is_string()) {
        if (auto t = UnitTypeFromName(value.get<std::string>())) {
            out = *t;
            return true;
        }
    }
    return false;
}

void ReadUnitType(const engine::Json& object, const char* key, progress::UnitType& out) {
    if (object.is_object() && object.contains(key)) ReadUnitType(object[key], out);
}

void ReadUnitTypes(const engine::Json& object, const char* key, std::vector<progress::UnitType>& out) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_array()) return;
    out.clear();
    const engine::Json& list = object[key];
    // 100,000 starting units stalled the game; our own lists hold a handful.
    if (list.size() > MAX_UNIT_LIST) {
        engine::LogError("battle", engine::Cat("\"", key, "\" lists ", list.size(), " units; only the first ",
                                               MAX_UNIT_LIST, " are used"));
    }
    for (const auto& v : list) {
        // Counts accepted kinds, not entries, so an unreadable entry uses up no place: of 201
        // entries with one bad, the other 200 are kept.
        if (out.size() >= MAX_UNIT_LIST) break;
        progress::UnitType t{};
        if (ReadUnitType(v, t)) out.push_back(t);
    }
}

void ReadFormationGroup(const engine::Json& object, const char* key, FormationGroup& out) {
    if (!object.is_object() || !object.contains(key)) return;
    const engine::Json& v = object[key];
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < FORMATION_GROUP_COUNT)
        out = static_cast<FormationGroup>(v.get<int>());
    if (v.is_string())
        for (size_t i = 0; i < GROUP_NAMES.size(); ++i)
            if (GROUP_NAMES[i] == v.get<std::string>()) out = static_cast<FormationGroup>(i);
}

} // namespace battle
