/*
 * Turns the mission template's JSON into MissionLevelDataCache values and parses level names into
 * numbers. Load walks the "levels" array in order and passes each reward to ReadReward, which
 * falls back to defaults where a type or item name is unknown. Each call to Load builds a fresh
 * object; nothing is cached here.
 */
#include "progress/MissionsData.h"

#include "engine/data/Json.h"
#include "progress/ProgressServices.h"

#include <algorithm>
#include <charconv>

namespace progress {

namespace {

std::string TextField(const engine::Json& obj, const char* key) {
    std::string value;
    engine::ReadField(obj, key, value);
    return value;
}

// A value that is not an object gives the default reward, GEM with amount 0, so the reward list
// keeps its length and order.
LootBoxItem ReadReward(const engine::Json& json) {
    LootBoxItem item;
    if (!json.is_object()) return item;
    if (auto t = json.find("lootType"); t != json.end()) {
        // The type may be written as a number or a name. Numbers are clamped into the enum's
        // range, so 7 reads as STAR and -1 as GEM; an unknown name reads as GEM.
        if (t->is_number_integer()) item.lootType = static_cast<LootType>(std::clamp(t->get<int>(), 0, 3));
        else if (t->is_string()) {
            const std::string name = t->get<std::string>();
            item.lootType = name == "ITEM" ? LootType::ITEM : name == "SKIN" ? LootType::SKIN : name == "STAR" ? LootType::STAR
                                                                                                              : LootType::GEM;
        }
    }
    ReadTruncatedInt(json, "amount", item.amount);
    ReadTruncatedInt(json, "rarity", item.rarity);
    // An unknown item name leaves the default itemType in place.
    if (auto t = json.find("itemType"); t != json.end() && t->is_string())
        if (auto found = ShopItemTypeFromName(t->get<std::string>())) item.itemType = *found;
    return item;
}

} // namespace

// Six characters at most, so the largest value is 999999 and fits an int. The whole text must be
// digits: "3" gives 3 and "007" gives 7, while "3a" stops early and "-3" fails the sign test, both
// giving 0.
int MissionLevelNumber(const std::string& levelName) {
    if (levelName.empty() || levelName.size() > 6) return 0;
    int n = 0;
    auto [end, error] = std::from_chars(levelName.data(), levelName.data() + levelName.size(), n);
    if (error != std::errc() || end != levelName.data() + levelName.size() || n <= 0) return 0;
    return n;
}

MissionsData MissionsData::Load() {
    MissionsData data;
    const engine::Json* fields = TemplateFields(TEMPLATE_NAME, "MissionsData");
    if (!fields) return data;
    // Read as its own field, not counted from the array, so it can differ from levels.size().
    ReadTruncatedInt(*fields, "numLevels", data.numLevels);
    if (auto it = fields->find("levels"); it != fields->end() && it->is_array()) {
        for (const engine::Json& entry : *it) {
            MissionLevelDataCache m;
            m.levelName = TextField(entry, "levelName");
            ReadTruncatedInt(entry, "upgradePoints", m.upgradePoints);
            m.title = TextField(entry, "title");
            m.description = TextField(entry, "description");
            m.objective = TextField(entry, "objective");
            m.tip = TextField(entry, "tip");
            ReadTruncatedInt(entry, "index", m.index);
            // An entry that is not an object takes the end() branch and simply has no rewards.
            if (auto r = entry.is_object() ? entry.find("rewards") : entry.end(); r != entry.end() && r->is_array())
                for (const engine::Json& reward : *r) m.rewards.push_back(ReadReward(reward));
            // Added even when fields are absent, so positions in levels match those in the
            // template.
            data.levels.push_back(std::move(m));
        }
    }
    return data;
}

} // namespace progress
