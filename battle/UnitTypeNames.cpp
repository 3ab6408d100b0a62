#include "battle/UnitTypeNames.h"

#include "engine/base/Log.h"

#include <array>

namespace battle {

namespace {
constexpr std::array<std::string_view, progress::UNIT_TYPE_COUNT> NAMES = {
    "MINION", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT", "MINER", "STATUE", "BRANTOR_GENERAL", "GIANT_BOSS",
    "GIANT_LEADER", "PIKOVAR_GOLD", "PIKOVAR_ELITE", "ARCHER_ELITE", "BARRICADE", "ZOMBIE", "ZOMBIE_RISER", "ZOMBIE_TANK",
    "ZOMBIE_THROWER", "ZOMBIE_RUNNER", "ZOMBIE_RISER_CRAWLER", "ZOMBIE_QETH", "VELITH", "ZOMBIE_LEADER",
    "ZOMBIE_TANK_LEADER", "PIKOVAR_KASTREL", "BRANTOR_ENDLESS_VORLS", "ZOMBIE_QETH_GIANT", "ZOMBIE_STONE_GIANT", "KING",
    "ARCHER_GOLDEN"};
constexpr std::array<std::string_view, FORMATION_GROUP_COUNT> GROUP_NAMES = {
    "GIANTS", "MEELEE", "CASTERS", "ARCHERS", "MINERS", "GENERALS", "HEALERS", "VORLS"};
} // namespace

std::string_view UnitTypeName(progress::UnitType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < progress::UNIT_TYPE_COUNT ? NAMES[static_cast<size_t>(i)] : std::string_view();
}

std::optional<progress::UnitType> UnitTypeFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<progress::UnitType>(i);
    return std::nullopt;
}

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
