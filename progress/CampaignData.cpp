#include "progress/CampaignData.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace progress {

std::unique_ptr<CampaignData> CampaignData::data;

namespace {

constexpr const char* TEMPLATE_NAME = "Prefab/CampaignData";
constexpr int DEFAULT_MAX_LEVEL = 3;
constexpr int MAX_EXTRA_MINERS = 50;
constexpr int SWORD_MAX_LEVEL = 4;
constexpr int POINTS_PER_LEVEL = 2;
// Winning the third level hands out the first sword upgrade for free.
constexpr int FREE_SWORD_UPGRADE_LEVEL = 4;

struct UpgradeTerms {
    std::string_view key;
    std::string_view title;
    std::string_view description;
};

constexpr std::array<UpgradeTerms, 15> UPGRADE_TERMS = {{
    {CampaignData::U_MINER_BAG, "Miner Bag", "Miner Bag Description"},
    {CampaignData::U_MINER_PICKAXE, "Miner Pick Axe", "Miner Pickaxe Description"},
    {CampaignData::U_STATUE_INCOME, "Statue Crown", "Statue Income Description"},
    {CampaignData::U_STATUE_HEALTH, "Statue Size", "Statue Health Description"},
    {CampaignData::U_CASTLE_ARCHER, "Castle Archer", "Castle Archer Description"},
    {CampaignData::U_BRANTOR_SWORD, "Brantor Sword", "Brantor Sword Description"},
    {CampaignData::U_BRANTOR_SPEED, "Brantor Helmet", "Brantor Speed Description"},
    {CampaignData::U_QUIVREL_ARROW, "Quivrel Quiver", "Quivrel Arrow Description"},
    {CampaignData::U_PIKOVAR_HELMET, "Pikovar Helmet", "Pikovar Helmet Description"},
    {CampaignData::U_PIKOVAR_SPEAR, "Pikovar Spear", "Pikovar Spear Description"},
    {CampaignData::U_PIKOVAR_SHIELD, "Pikovar Shield", "Pikovar Shield Description"},
    {CampaignData::U_ZORCANTH_SUMMON, "Zorcanth Hat", "Zorcanth Summon Description"},
    {CampaignData::U_ZORCANTH_STUN, "Zorcanth Staff", "Zorcanth Stun Description"},
    {CampaignData::U_GIANT_HEALTH, "Giant Growth", "Giant Health Description"},
    {CampaignData::U_ENDLESS_BARRICADE, "Endless Barricade Title", "Endless Barricade Description"},
}};

// What the active slot's record held when it was last read or written, so Load can tell
// whether in-memory changes would be lost by a re-read. savedSlot -1: nothing read yet.
int savedSlot = -1;
std::string savedRecord;

std::string SlotKey(int slot) { return engine::Cat("campaign", slot); }

DifficultyModifiers ReadModifiers(const engine::Json& fields, const char* name) {
    DifficultyModifiers m;
    auto it = fields.find(name);
    if (it == fields.end()) return m;
    ReadFloat(*it, "health", m.health);
    ReadFloat(*it, "damage", m.damage);
    ReadFloat(*it, "unitCost", m.unitCost);
    ReadTruncatedInt(*it, "extraMiners", m.extraMiners);
    // Each extra miner is a unit spawned at the start: a huge count would stall the battle.
    m.extraMiners = std::clamp(m.extraMiners, 0, MAX_EXTRA_MINERS);
    return m;
}

void LoadTemplate() {
    auto loaded = std::make_unique<CampaignData>();
    static const engine::Json NONE = engine::Json::object();
    const engine::Json* found = TemplateFields(TEMPLATE_NAME, "CampaignData");
    const engine::Json& fields = found ? *found : NONE;
    loaded->normalModifiers = ReadModifiers(fields, "normalModifiers");
    loaded->hardModifiers = ReadModifiers(fields, "hardModifiers");
    loaded->insaneModifiers = ReadModifiers(fields, "insaneModifiers");
    loaded->normalTournamentModifiers = ReadModifiers(fields, "normalTournamentModifiers");
    loaded->hardTournamentModifiers = ReadModifiers(fields, "hardTournamentModifiers");
    loaded->insaneTournamentModifiers = ReadModifiers(fields, "insaneTournamentModifiers");
    CampaignData::data = std::move(loaded);
}

void BuildUpgradeTables() {
    CampaignData::upgradeMaxLevels[CampaignData::U_BRANTOR_SWORD] = SWORD_MAX_LEVEL;
    CampaignData::upgradeDescriptions.Clear();
    for (const UpgradeTerms& terms : UPGRADE_TERMS) {
        CampaignData::upgradeTitles.Set(terms.key, std::string(terms.title));
        CampaignData::upgradeDescriptions.Set(terms.key, std::string(terms.description));
    }
}

int MaxLevelOf(std::string_view key);

// Stored fields are checked against their ranges, not coerced into them: "five", 1e308 or -5
// as a level, or difficulty 99, make the record damaged. Each check reads the field into
// `out` only when it is valid, and notes the field's name otherwise.
class RecordCheck {
public:
    explicit RecordCheck(const engine::Json& stored) : record(stored) {}

    void Int(const char* key, int lo, int hi, int& out) {
        auto it = record.find(key);
        if (it == record.end()) return;
        int value = 0;
        if (WholeNumber(*it, lo, hi, value)) out = value;
        else Bad(key);
    }
    void Float(const char* key, float& out) {
        auto it = record.find(key);
        if (it == record.end()) return;
        const double v = it->is_number() ? it->get<double>() : -1.0;
        if (std::isfinite(v) && v >= 0.0 && v <= 3.0e38) out = static_cast<float>(v);
        else Bad(key);
    }
    void Bool(const char* key, bool& out) {
        auto it = record.find(key);
        if (it == record.end()) return;
        if (it->is_boolean()) out = it->get<bool>();
        else Bad(key);
    }
    static bool WholeNumber(const engine::Json& v, int lo, int hi, int& out) {
        if (!v.is_number()) return false;
        // Written as floats by hand, 4.0 or 3.9 read as 4 and 3; out of range is not trimmed.
        const double d = std::trunc(v.get<double>());
        if (!(d >= lo && d <= hi)) return false;
        out = static_cast<int>(d);
        return true;
    }
    void Bad(std::string name) { bad.push_back(std::move(name)); }

    const engine::Json& record;
    std::vector<std::string> bad;
};

// The valid fields of a stored record applied; the names of the others.
std::vector<std::string> ApplyRecord(const engine::Json& record) {
    RecordCheck check(record);
    check.Int("level", 1, CampaignData::CAMPAIGN_FINISHED_LEVEL, CampaignData::level);
    int difficulty = static_cast<int>(CampaignData::difficulty);
    check.Int("difficulty", static_cast<int>(Difficulty::NORMAL), static_cast<int>(Difficulty::INSANE), difficulty);
    CampaignData::difficulty = static_cast<Difficulty>(difficulty);
    check.Int("upgradePoints", 0, CampaignData::MAX_UPGRADE_POINTS, CampaignData::upgradePoints);
    check.Float("time", CampaignData::time);
    check.Bool("hasShownAttackTip", CampaignData::hasShownAttackTip);
    check.Bool("hasShownDefendTip", CampaignData::hasShownDefendTip);
    check.Bool("isCampaignFinished", CampaignData::isCampaignFinished);
    check.Int("finishedCampaignLevelSelected", 0, CampaignData::CAMPAIGN_FINISHED_LEVEL + 1,
              CampaignData::finishedCampaignLevelSelected);
    check.Bool("isTrackingTotalPlayTime", CampaignData::isTrackingTotalPlayTime);
    check.Float("totalTime", CampaignData::totalTime);
    auto upgrades = record.find("upgrades");
    if (upgrades != record.end() && !upgrades->is_object()) check.Bad("upgrades");
    if (upgrades != record.end() && upgrades->is_object()) {
        CampaignData::upgrades.Clear();
        for (auto it = upgrades->begin(); it != upgrades->end(); ++it) {
            int value = 0;
            if (RecordCheck::WholeNumber(it.value(), 0, MaxLevelOf(it.key()), value))
                CampaignData::upgrades.Set(it.key(), value);
            else check.Bad("upgrades." + it.key());
        }
    }
    return check.bad;
}

// A stored slot record for the summaries, or nullopt when it is absent or unreadable.
std::optional<engine::Json> ReadSlotRecord(int slot) {
    std::string key = SlotKey(slot);
    if (!Prefs().HasKey(key)) return std::nullopt;
    engine::Json record;
    if (!engine::TryParseJson(Prefs().GetString(key), record) || !record.is_object()) return std::nullopt;
    return record;
}

int MaxLevelOf(std::string_view key) { return CampaignData::upgradeMaxLevels.Get(key, DEFAULT_MAX_LEVEL); }

// The upgrade step without loading or saving; true when a point was spent.
bool ApplyUpgrade(std::string_view key, int& newLevel) {
    int current = CampaignData::upgrades.Get(key, 0);
    int max = MaxLevelOf(key);
    newLevel = std::min(max, current + 1);
    if (current >= newLevel) {
        Events().PlayUiSound("Error");
        return false;
    }
    CampaignData::upgrades.Set(key, newLevel);
    CampaignData::upgradePoints -= 1;
    Events().PlayUiSound(newLevel == max ? "ArmoryUpgradeMax" : "ArmoryUpgrade");
    return true;
}

void ResetProgressFields() {
    CampaignData::level = 1;
    CampaignData::upgradePoints = 0;
    CampaignData::upgrades.Clear();
}

} // namespace

std::string CampaignData::RecordText() {
    engine::Json record = engine::Json::object();
    record["level"] = level;
    record["difficulty"] = static_cast<int>(difficulty);
    record["upgradePoints"] = upgradePoints;
    record["time"] = JsonNumber(time);
    record["hasShownAttackTip"] = hasShownAttackTip;
    record["hasShownDefendTip"] = hasShownDefendTip;
    record["isCampaignFinished"] = isCampaignFinished;
    record["finishedCampaignLevelSelected"] = finishedCampaignLevelSelected;
    record["isTrackingTotalPlayTime"] = isTrackingTotalPlayTime;
    record["totalTime"] = JsonNumber(totalTime);
    engine::Json levels = engine::Json::object();
    for (const auto& [key, value] : upgrades) levels[key] = value;
    record["upgrades"] = std::move(levels);
    return engine::DumpJson(record);
}

void CampaignData::Load() {
    if (!isLoaded) LoadTemplate();
    BuildUpgradeTables();
    // The end of a battle adds play time straight into the fields; a re-read must not drop it.
    if (savedSlot == saveSlotIndex && RecordText() != savedRecord) Save();

    level = 1;
    time = 0.0f;
    upgradePoints = 0;
    hasShownAttackTip = false;
    hasShownDefendTip = false;
    isCampaignFinished = false;
    upgrades.Clear();

    std::string key = GetSaveSlotFromIndex();
    engine::Json record;
    if (Prefs().HasKey(key) && ParseStoredObject(key, Prefs().GetString(key), record)) {
        const std::vector<std::string> bad = ApplyRecord(record);
        if (!bad.empty()) {
            // Kept aside like a record that does not parse; play goes on from its valid fields.
            std::string names;
            for (const std::string& name : bad) names += (names.empty() ? "" : ", ") + name;
            KeepDamagedRecord(key, Prefs().GetString(key), "fields out of range: " + names);
            Save();
        }
        savedSlot = saveSlotIndex;
        savedRecord = RecordText();
    } else {
        // No record yet (or an unreadable one, already kept aside): start it from the
        // current values, which carry the difficulty chosen before loading.
        Save();
    }
    isLoaded = true;
}

bool CampaignData::Save() {
    std::string text = RecordText();
    Prefs().SetString(GetSaveSlotFromIndex(), text);
    savedSlot = saveSlotIndex;
    savedRecord = std::move(text);
    return FlushPrefs();
}

const CampaignData& CampaignData::GetData() {
    if (!isLoaded) Load();
    if (!data) LoadTemplate();
    return *data;
}

DifficultyModifiers CampaignData::GetDifficultyModifier() {
    const CampaignData& d = GetData();
    bool tournament = IsInTournamentMode();
    switch (difficulty) {
    case Difficulty::NORMAL: return tournament ? d.normalTournamentModifiers : d.normalModifiers;
    case Difficulty::HARD: return tournament ? d.hardTournamentModifiers : d.hardModifiers;
    default: return tournament ? d.insaneTournamentModifiers : d.insaneModifiers;
    }
}

int CampaignData::GetUpgradeLevel(std::string_view key) {
    Load();
    return upgrades.Get(key, 0);
}

int CampaignData::GetUpgradeMaxLevel(std::string_view key) {
    Load();
    return MaxLevelOf(key);
}

std::string CampaignData::GetUpgradeTitle(std::string_view key) {
    Load();
    return upgradeDescriptions.Contains(key) ? upgradeTitles.Get(key, {}) : std::string{};
}

std::string CampaignData::GetUpgradeDescription(std::string_view key) {
    Load();
    return upgradeDescriptions.Get(key, {});
}

int CampaignData::Upgrade(std::string_view key) {
    Load();
    if (upgradePoints <= 0) {
        Events().PlayUiSound("Error");
        return 0;
    }
    int newLevel = 0;
    ApplyUpgrade(key, newLevel);
    Save();
    return newLevel;
}

bool CampaignData::SpendUpgradePoint() {
    Load();
    if (upgradePoints <= 0) return false;
    upgradePoints -= 1;
    Save();
    return true;
}

bool CampaignData::NextLevel() {
    Load();
    bool advanced = false;
    if (campaignMapLevelSelected >= level || isCampaignFinished) {
        level += 1;
        upgradePoints = std::clamp(upgradePoints + POINTS_PER_LEVEL, 0, MAX_UPGRADE_POINTS);
        advanced = true;
    }
    if (level > CAMPAIGN_FINISHED_LEVEL) {
        level = CAMPAIGN_FINISHED_LEVEL;
        isCampaignFinished = true;
        Save();
        return false;
    }
    // Only the win that reaches level 4 gives the free upgrade (a replay must not repeat it),
    // and its point is refunded only when it was taken. One save for all of it, so a crash
    // cannot keep the level and lose the gift.
    int ignored = 0;
    if (advanced && level == FREE_SWORD_UPGRADE_LEVEL && upgradePoints > 0 && ApplyUpgrade(U_BRANTOR_SWORD, ignored))
        upgradePoints += 1;
    Save();
    return true;
}

bool CampaignData::PreviousLevel() {
    Load();
    // A level below the first would point the map and the slot preview at nothing.
    level = std::max(1, level - 1);
    return true;
}

void CampaignData::SetSaveSlot(int slot) {
    if (slot == saveSlotIndex) return;
    // Unsaved changes belong to the slot being left.
    if (savedSlot == saveSlotIndex && RecordText() != savedRecord) Save();
    Events().ResetCampaignMapSelection();
    saveSlotIndex = slot;
}

void CampaignData::SetDifficulty(Difficulty value) { difficulty = value; }

std::string CampaignData::GetSaveSlotFromIndex() { return SlotKey(saveSlotIndex); }

void CampaignData::Reset() {
    Prefs().DeleteKey(GetSaveSlotFromIndex());
    FlushPrefs();
    savedSlot = -1;
    isLoaded = false;
    ResetProgressFields();
    time = 0.0f;
    Load();
}

void CampaignData::ResetSlot(int slot) {
    Prefs().DeleteKey(SlotKey(slot));
    FlushPrefs();
    // Another slot's deletion leaves the active slot's values alone: they are not its.
    if (slot != saveSlotIndex) return;
    savedSlot = -1;
    isLoaded = false;
    ResetProgressFields();
}

void CampaignData::DeleteSaveSlot(int slot) {
    if (!Prefs().HasKey(SlotKey(slot))) return;
    ResetSlot(slot);
}

bool CampaignData::DoesACampaignSaveExist() {
    for (int slot = 0; slot < 3; ++slot)
        if (Prefs().HasKey(SlotKey(slot))) return true;
    return false;
}

int CampaignData::GetSaveSlotProgress(int slot) {
    int progress = -1;
    if (auto record = ReadSlotRecord(slot)) RecordCheck(*record).Int("level", 1, CAMPAIGN_FINISHED_LEVEL, progress);
    return progress;
}

bool CampaignData::GetSaveSlotIsFinished(int slot) {
    bool finished = false;
    if (auto record = ReadSlotRecord(slot)) RecordCheck(*record).Bool("isCampaignFinished", finished);
    return finished;
}

float CampaignData::GetSaveSlotTime(int slot) {
    float seconds = 0.0f;
    if (auto record = ReadSlotRecord(slot)) RecordCheck(*record).Float("time", seconds);
    return seconds;
}

Difficulty CampaignData::GetSaveSlotDifficulty(int slot) {
    int value = static_cast<int>(Difficulty::NORMAL);
    if (auto record = ReadSlotRecord(slot))
        RecordCheck(*record).Int("difficulty", static_cast<int>(Difficulty::NORMAL), static_cast<int>(Difficulty::INSANE), value);
    return static_cast<Difficulty>(value);
}

std::string CampaignData::DifficultyToString(Difficulty value) {
    switch (value) {
    case Difficulty::NORMAL: return Events().Localize("Normal");
    case Difficulty::HARD: return Events().Localize("Hard");
    case Difficulty::INSANE: return Events().Localize("Insane");
    }
    return {};
}

void CampaignData::ResetForTests() {
    level = 1;
    campaignMapLevelSelected = 0;
    finishedCampaignLevelSelected = 13;
    isTrackingTotalPlayTime = false;
    totalTime = 0.0f;
    difficulty = Difficulty::NORMAL;
    upgradePoints = 0;
    time = 0.0f;
    isCampaignFinished = false;
    hasShownAttackTip = false;
    hasShownDefendTip = false;
    upgrades.Clear();
    upgradeTitles.Clear();
    upgradeDescriptions.Clear();
    upgradeMaxLevels.Clear();
    isLoaded = false;
    saveSlotIndex = 0;
    data.reset();
    savedSlot = -1;
    savedRecord.clear();
}

} // namespace progress
