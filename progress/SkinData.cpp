// The skin catalogue is read once per run; the record is small and written whole on every
// change. A purchase changes two records (the gems and the owned skins): both go out in the
// shop's one write, so no crash can take the gems without the skin or give it for nothing.
#include "progress/SkinData.h"

#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <algorithm>

namespace progress {

// Doubles as the loaded flag: Load returns at once while it is set.
std::unique_ptr<SkinData> SkinData::data;

namespace {

constexpr const char* LOG_CATEGORY = "progress";

// Its cost stays at the default 0, so IsFree accepts it and a name that resolves to it counts as
// owned. Being static, it can be returned by reference for the whole run.
const Skin& BuiltInNone() {
    static const Skin none = [] {
        Skin s;
        s.name = "Default";
        return s;
    }();
    return none;
}

// Accepts a number or a value name: 2 and "ARCHER" both give ARCHER. A number outside 0 to 7, an
// unknown name or another kind of value gives nothing.
std::optional<SkinUnit> ReadSkinUnit(const engine::Json& value) {
    if (value.is_number_integer()) {
        int v = value.get<int>();
        if (v >= 0 && v < SKIN_UNIT_COUNT) return static_cast<SkinUnit>(v);
    } else if (value.is_string()) {
        for (int i = 0; i < SKIN_UNIT_COUNT; ++i)
            if (SkinUnitName(static_cast<SkinUnit>(i)) == value.get<std::string>()) return static_cast<SkinUnit>(i);
    }
    return std::nullopt;
}

// Entries that are not text are skipped, which moves the later ones down a level: ["a", 5, "b"]
// becomes a, b.
void ReadNames(const engine::Json& fields, const char* key, std::vector<std::string>& out) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array()) return; // an absent list stays empty
    for (const engine::Json& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
}

// Builds one catalogue entry from its template. Returns null when the template has no skin fields
// or its unit can't be read, and Load then passes over it.
std::shared_ptr<const Skin> ReadSkin(const std::string& assetName) {
    const engine::Json* found = TemplateFields(std::string(SkinData::SKINS_FOLDER) + "/" + assetName, "Skin");
    if (!found) return nullptr;
    const engine::Json& fields = *found;
    auto skin = std::make_shared<Skin>();
    skin->name = assetName;
    std::optional<SkinUnit> unit = ReadSkinUnit(fields.value("unit", engine::Json()));
    // The unit is the index into skinsForUnit, so a skin without a valid one has no list to go
    // into.
    if (!unit) {
        engine::LogWarning(LOG_CATEGORY, engine::Cat("skin \"", assetName, "\": \"unit\" names no skin unit; left out"));
        return nullptr;
    }
    skin->unit = *unit;
    ReadTruncatedInt(fields, "cost", skin->cost);
    engine::ReadField(fields, "title", skin->title);
    engine::ReadField(fields, "description", skin->description);
    ReadNames(fields, "weaponAttachments", skin->weaponAttachments);
    ReadNames(fields, "bagAttachments", skin->bagAttachments);
    ReadNames(fields, "quiverAttachments", skin->quiverAttachments);
    ReadNames(fields, "helmetAttachments", skin->helmetAttachments);
    ReadNames(fields, "arrowAttachments", skin->arrowAttachments);
    SkinPerks& p = skin->perks;
// The field's own name is used as the template key, so renaming a perk in SkinPerks also changes
// the key that is read.
#define READ_PERK(flag) engine::ReadField(fields, #flag, p.flag)
    READ_PERK(hasLifeSteal);
    READ_PERK(hasDamageReflect);
    READ_PERK(hasIncreasedBuildSpeed);
    READ_PERK(hasStunReduction);
    READ_PERK(hasSlowWhenDamageEnemy);
    READ_PERK(hasBonusToZombie);
    READ_PERK(isResistantToPoison);
    READ_PERK(hasBuildCostDecrease);
    READ_PERK(hasUserControlledBurn);
    READ_PERK(hasUserControlledSpeedAndAttackSpeed);
    READ_PERK(hasUserControlledFreeze);
    READ_PERK(hasUserControlledSplash);
    READ_PERK(hasUserControlledExtraSpeed);
    READ_PERK(hasSpawnDeadOnDeath);
    READ_PERK(doesUnlockExtraSpell);
    READ_PERK(hasExtraHealth);
#undef READ_PERK
    return skin;
}

// Each map is cleared only when its part of the record is present as an object; otherwise it keeps
// what it holds. Keys that name no unit kind are dropped, and so are missing from the next record
// written.
void ReadRecord(const engine::Json& record) {
    auto current = record.find("currentSkins");
    if (current != record.end() && current->is_object()) {
        SkinData::currentSkinForEachUnit.Clear();
        for (auto it = current->begin(); it != current->end(); ++it)
            if (UnitTypeFromValueName(it.key()) && it.value().is_string())
                SkinData::currentSkinForEachUnit.Set(it.key(), it.value().get<std::string>());
    }
    auto purchased = record.find("purchasedSkins");
    if (purchased != record.end() && purchased->is_object()) {
        SkinData::purchasedSkins.Clear();
        for (auto it = purchased->begin(); it != purchased->end(); ++it) {
            if (!UnitTypeFromValueName(it.key()) || !it.value().is_array()) continue;
            // The lookup creates the kind's entry, so a kind with an empty array is kept with an
            // empty list.
            std::vector<std::string>& owned = SkinData::purchasedSkins[it.key()];
            for (const engine::Json& name : it.value())
                if (name.is_string()) owned.push_back(name.get<std::string>());
        }
    }
}

// The counterpart of ReadRecord: both must use the same two keys and the same shapes, or saved
// skins are lost on the next load.
std::string RecordText() {
    engine::Json current = engine::Json::object();
    for (const auto& [kind, name] : SkinData::currentSkinForEachUnit) current[kind] = name;
    engine::Json purchased = engine::Json::object();
    for (const auto& [kind, names] : SkinData::purchasedSkins) purchased[kind] = names;
    engine::Json record = engine::Json::object();
    record["currentSkins"] = std::move(current);
    record["purchasedSkins"] = std::move(purchased);
    return engine::DumpJson(record);
}

// A negative cost counts as free too, so buying can never add gems.
bool IsFree(const Skin& skin) { return skin.cost <= 0; }

} // namespace

// Builds the catalogue from the content folder, then takes the player's record from the
// preferences. Most public methods call it first, and after the first run it costs only the check
// of data.
void SkinData::Load() {
    if (data) return;
    auto loaded = std::make_unique<SkinData>();
    static const engine::Json NONE = engine::Json::object();
    // The template is optional: without it the preview skeleton stays empty and the skins are
    // still read.
    const engine::Json* found = Content() && Content()->Exists(TEMPLATE_NAME) ? TemplateFields(TEMPLATE_NAME, "SkinData") : nullptr;
    const engine::Json& fields = found ? *found : NONE;
    engine::ReadField(fields, "skeletonData", loaded->skeletonData);
    for (SkinList& list : skinsForUnit) list.clear();
    if (Content()) {
        for (const std::string& name : Content()->ListFolder(SKINS_FOLDER)) {
            std::shared_ptr<const Skin> skin = ReadSkin(name);
            if (!skin) continue;
            // The whole catalogue and the unit's list share one object, so a skin found through
            // either is the same one.
            loaded->skins.push_back(skin);
            skinsForUnit[static_cast<size_t>(skin->unit)].push_back(skin);
        }
    }
    // Must be set before the Save below. Save calls Load, which would otherwise start over without
    // end.
    data = std::move(loaded);
    // On a first run there is no record yet, so one is written from the maps as they stand.
    if (!Prefs().HasKey(STORAGE_KEY)) {
        Save();
        return;
    }
    engine::Json record;
    // When the stored text can't be parsed, ReadRecord is not called and the maps stay as they
    // were.
    if (ParseStoredObject(STORAGE_KEY, Prefs().GetString(STORAGE_KEY), record)) ReadRecord(record);
}

void SkinData::WriteRecord() { Prefs().SetString(STORAGE_KEY, RecordText()); }

// Loads first, so that a save made early in the run does not replace the stored record with empty
// maps.
bool SkinData::Save() {
    Load();
    WriteRecord();
    return FlushPrefs();
}

const Skin& SkinData::None() { return BuiltInNone(); }

// Castle archer and statue skins have no unit type that leads to them; their lists are reached
// only through the SkinUnit overload of GetSkins.
std::optional<SkinUnit> SkinData::SkinUnitOf(UnitType type) {
    switch (type) {
    case UnitType::BRANTOR: return SkinUnit::BRANTOR;
    case UnitType::ARCHER: return SkinUnit::ARCHER;
    case UnitType::PIKOVAR: return SkinUnit::PIKOVAR;
    case UnitType::ZORCANTH: return SkinUnit::ZORCANTH;
    case UnitType::GIANT: return SkinUnit::GIANT;
    case UnitType::MINER: return SkinUnit::MINER;
    default: return std::nullopt;
    }
}

const SkinList& SkinData::GetSkins(SkinUnit unit) {
    Load();
    static const SkinList NONE;
    int i = static_cast<int>(unit);
    // The range check covers numbers cast to the enum from outside, which would otherwise index
    // past the array.
    return i >= 0 && i < SKIN_UNIT_COUNT ? skinsForUnit[static_cast<size_t>(i)] : NONE;
}

const SkinList& SkinData::GetSkins(UnitType type) {
    static const SkinList NONE;
    std::optional<SkinUnit> unit = SkinUnitOf(type);
    return unit ? GetSkins(*unit) : NONE;
}

// Returns the first match. The reference points to a skin held by the list's shared pointers, so
// it should not be kept across ResetForTests.
const Skin& SkinData::GetSkinFromName(const SkinList& list, std::string_view name) {
    for (const auto& skin : list)
        if (skin->name == name) return *skin;
    return None();
}

// An unmatched name resolves to None, whose cost of 0 makes the answer true. Only skins with a
// cost reach the search of the purchased list.
bool SkinData::IsPurchased(UnitType type, std::string_view name) {
    Load();
    if (IsFree(GetSkinFromName(GetSkins(type), name))) return true;
    const std::vector<std::string>* owned = purchasedSkins.Find(UnitTypeValueName(type));
    return owned && std::find(owned->begin(), owned->end(), name) != owned->end();
}

bool SkinData::IsPurchased(const Skin* skin) {
    return skin && IsPurchased(Skin::UnitTypeOf(skin->unit), skin->name);
}

// A read that can write: the first call for a kind without a recorded skin equips one and saves.
const Skin& SkinData::GetCurrentSkin(UnitType type) {
    Load();
    const SkinList& list = GetSkins(type);
    // A recorded name that is no longer in the catalogue gives None; the search for a free skin
    // below is not tried.
    if (const std::string* name = currentSkinForEachUnit.Find(UnitTypeValueName(type)))
        return GetSkinFromName(list, *name);
    for (const auto& skin : list) {
        if (!IsFree(*skin)) continue;
        // Not reported as an equip event, since the player did not choose it.
        SetSkin(type, skin->name, false);
        return *skin;
    }
    return None();
}

bool SkinData::SetSkin(UnitType type, std::string_view name, bool report) {
    // The value name is the key in the record, so a type without one could not be stored.
    if (UnitTypeValueName(type).empty() || !IsPurchased(type, name)) return false;
    currentSkinForEachUnit.Set(UnitTypeValueName(type), std::string(name));
    Save();
    if (report) Events().ReportEvent("EQUIP_SKIN", "Skin", name);
    return true;
}

// All checks come before the first change, so a refused purchase leaves the gems and the owned
// list untouched.
bool SkinData::Purchase(UnitType type, std::string_view name, bool isFree) {
    Load();
    if (UnitTypeValueName(type).empty()) return false;
    // Keeps a repeated purchase from charging twice or listing the name twice. It also lets free
    // skins through without a record.
    if (IsPurchased(type, name)) return true;
    const Skin& skin = GetSkinFromName(GetSkins(type), name);
    // The gem count must be loaded before it is compared and reduced.
    ShopData::Load();
    if (!isFree && ShopData::gems < skin.cost) {
        Events().ShowNotEnoughGems();
        return false;
    }
    {
        // The inner braces set where the batch ends. Both records have to be prepared inside them.
        ShopData::SaveBatch batch;
        if (!isFree) {
            ShopData::gems -= skin.cost;
            ShopData::gemsToDisplay = static_cast<float>(ShopData::gems);
        }
        purchasedSkins[UnitTypeValueName(type)].push_back(std::string(name));
        // WriteRecord rather than Save, because Save flushes at once and would not leave the write
        // to the batch.
        WriteRecord();
        ShopData::Save(); // writes both records when the batch ends
    }
    // Reported after the batch has closed. A skin handed over with isFree is reported as well,
    // with its listed cost.
    if (skin.cost > 0) {
        engine::Json detail = {{"skin", name}, {"cost", skin.cost}};
        Events().ReportEvent("PURCHASE_SKIN", "Skin", engine::DumpJson(detail));
    }
    return true;
}

bool SkinData::Purchase(const Skin& skin, bool isFree) { return Purchase(Skin::UnitTypeOf(skin.unit), skin.name, isFree); }

std::string SkinData::GetUnitName(SkinUnit unit) {
    switch (unit) {
    case SkinUnit::MINER: return "Miner";
    case SkinUnit::BRANTOR: return "Brantor";
    case SkinUnit::ARCHER: return "Quivrel";
    case SkinUnit::PIKOVAR: return "Pikovar";
    case SkinUnit::GIANT: return "Giant";
    case SkinUnit::ZORCANTH: return "Zorcanth";
    case SkinUnit::CASTLE_ARCHER:
    case SkinUnit::STATUE: break;
    }
    return {};
}

// An empty text means the skin has the slot but no attachment listed for it; no value means the
// slot is not dressed at all. An unknown skin name resolves to Default, whose lists are empty, so
// its known slots give the empty text.
std::optional<std::string> SkinData::GetAttachment(SkinUnit unit, std::string_view skinName, std::string_view slotName,
                                                   int level) {
    const SkinList& list = GetSkins(unit);
    if (list.empty()) return std::nullopt;
    const std::string* found = GetSkinFromName(list, skinName).AttachmentFor(slotName, level);
    return found ? std::optional<std::string>(*found) : std::nullopt;
}

// Dropping data makes the next Load read the catalogue and the record again.
void SkinData::ResetForTests() {
    data.reset();
    currentSkinForEachUnit.Clear();
    purchasedSkins.Clear();
    for (SkinList& list : skinsForUnit) list.clear();
}

} // namespace progress
