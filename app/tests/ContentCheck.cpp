/*
 * Finds names that the game's sources or content files use but the content does not provide.
 * ScanSources pulls quoted names out of source lines, while the ContentCheck constructor walks the
 * content root and indexes what exists. CheckCodeNames and CheckContent look names up in that
 * index and add a line to problems for each miss. Both also collect terms in usedTerms, so
 * CheckCodeNames has to run first if the sources' terms are to be tested in the offered languages
 * at the end of CheckContent. The personality, card and mission counters grow during
 * CheckContent's walk and are not reset there, so a second call on the same object would count
 * everything twice.
 */
#include "app/tests/ContentCheck.h"

#include "battle/SoundManager.h"
#include "control/VectorIcon.h"
#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"
#include "engine/text/Localization.h"
#include "menus/LoadingScreen.h"
#include "progress/CampaignData.h"
#include "progress/PersonalityType.h"
#include "progress/TournamentData.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace game {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened comes back as an empty string, not as an error; turning it down is
// left to the JSON parse.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Parse(const fs::path& path, engine::Json& out) { return engine::TryParseJson(ReadFile(path), out); }

// A missing key and a value that is not a string both read as empty, so callers need no type
// checks of their own.
std::string Str(const engine::Json& fields, const char* key) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool EndsWith(const std::string& s, std::string_view end) {
    // The size test has to come first: the sizes are unsigned, so for "skin" and "Sound" 4 - 5
    // would wrap to a huge position and compare would throw.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The words that follow "no" in a problem line.
const char* KindName(NameKind kind) {
    switch (kind) {
    case NameKind::TEMPLATE: return "template";
    case NameKind::SCENE: return "scene";
    case NameKind::SOUND_GROUP: return "sound group";
    case NameKind::CLIP: return "clip";
    case NameKind::EFFECT: return "effect";
    case NameKind::SPRITE: return "sprite";
    case NameKind::SKELETON: return "skeleton";
    case NameKind::TERM: return "term";
    }
    return "name";
}

// The unit components: their sounds, animations, skins and attachments.
const std::set<std::string> UNIT_TYPES = {"Archer", "Barricade", "Brantor", "Giant",  "GiantBoss", "MainStatue", "Miner",
                                          "Minion", "Pikovar",   "Statue",  "Velith", "Zombie",    "Zorcanth"};
// The level components: their music, backdrops and texts.
const std::set<std::string> LEVEL_TYPES = {"AmbushLevel",  "BaseLevel",      "BrantorCounterLevel", "EndlessVorls",
                                           "GiantBossLevel", "LastAmbushLevel", "SuperDeathMatchLevel", "TournamentLevel", "TutorialLevel"};
// The names an UpgradeButton may carry. They come from CampaignData's constants, so a changed
// value is followed here, but a new constant has to be added by hand.
const std::set<std::string> UPGRADE_KEYS = {
    std::string(progress::CampaignData::U_MINER_BAG),      std::string(progress::CampaignData::U_MINER_PICKAXE),
    std::string(progress::CampaignData::U_STATUE_INCOME),  std::string(progress::CampaignData::U_STATUE_HEALTH),
    std::string(progress::CampaignData::U_CASTLE_ARCHER),  std::string(progress::CampaignData::U_BRANTOR_SWORD),
    std::string(progress::CampaignData::U_BRANTOR_SPEED),  std::string(progress::CampaignData::U_QUIVREL_ARROW),
    std::string(progress::CampaignData::U_PIKOVAR_HELMET), std::string(progress::CampaignData::U_PIKOVAR_SPEAR),
    std::string(progress::CampaignData::U_PIKOVAR_SHIELD), std::string(progress::CampaignData::U_ZORCANTH_SUMMON),
    std::string(progress::CampaignData::U_ZORCANTH_STUN),  std::string(progress::CampaignData::U_GIANT_HEALTH),
    std::string(progress::CampaignData::U_ENDLESS_BARRICADE)};

// The skeleton a template's units wear: the first skeletal animation in it.
std::string SkeletonOf(const engine::Json& object) {
    if (!object.is_object()) return {};
    // An object's own components are searched before its children. The first SkeletonAnimation
    // with fields ends the search in this object even if its skeleton is empty; the caller one
    // level up then goes on to the next child.
    if (auto c = object.find("components"); c != object.end() && c->is_array())
        for (const engine::Json& component : *c)
            if (component.is_object() && component.value("type", std::string()) == "SkeletonAnimation")
                if (auto f = component.find("fields"); f != component.end()) return Str(*f, "skeleton");
    if (auto kids = object.find("children"); kids != object.end() && kids->is_array())
        for (const engine::Json& child : *kids)
            if (std::string s = SkeletonOf(child); !s.empty()) return s;
    return {};
}

// Follows child names from root, which is not itself part of the path: "A/B" is the child B of
// root's child A. An empty path gives root. The result points into root, so it lasts only as long
// as root is left unchanged.
const engine::Json* FindPath(const engine::Json& root, const std::string& path) {
    const engine::Json* at = &root;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        auto kids = at->find("children");
        if (kids == at->end() || !kids->is_array()) return nullptr;
        const engine::Json* next = nullptr;
        // The loop runs to the end, so among siblings of the same name the last one is followed.
        for (const engine::Json& child : *kids)
            if (child.is_object() && child.value("name", std::string()) == part) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

} // namespace

// ---- sources --------------------------------------------------------------------------------

std::vector<CodeName> ScanSources(const fs::path& sourceRoot) {
    struct Pattern {
        NameKind kind;
        std::regex call;
        bool everyLiteral; // every literal on the line after the call, not only the first
    };
    // A literal that is the call's name argument: first, or second after the engine.
    const std::string arg = R"rx(\(\s*(?:\w+(?:\(\))?\s*,\s*)?"([^"]+)")rx";
    // Group 1 of a pattern is the name. With arg, both LoadScene("X") and LoadScene(engine(), "X")
    // give X, while a name held in a variable or placed after two other arguments is not seen. The
    // template pattern needs no call: a literal that starts with one of the listed folders is
    // enough. The patterns are tried independently, so one line can yield several names.
    const Pattern patterns[] = {
        {NameKind::SCENE, std::regex("(?:LoadScene|LoadLevel|LoadLevelAsync)" + arg), false},
        {NameKind::SCENE, std::regex(R"rx(HideUnlessSceneExists\([^"]*"([^"]+)")rx"), false},
        {NameKind::SOUND_GROUP, std::regex("(?:PlayRandomSound|PlaySound)" + arg), false},
        {NameKind::SOUND_GROUP, std::regex(R"rx(PlayUiSound\(.*)rx"), true},
        {NameKind::EFFECT, std::regex("GetEffect" + arg), false},
        {NameKind::TEMPLATE, std::regex(R"rx("((?:Prefab|Units|Effects|Spells|Levels)/[A-Za-z0-9_/]+)")rx"), false},
        {NameKind::TERM, std::regex("(?:Localized|GetTerm)" + arg), false},
    };
    // Empty literals must match too, although they are dropped below. In ("", "Click") a pattern
    // that needs at least one character would start at the second quote and take the comma and
    // space as a name, pairing the remaining quotes wrongly.
    const std::regex literal(R"rx("([^"]*)")rx");
    std::vector<CodeName> out;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path& p = entry.path();
        // generic_string gives forward slashes on every platform, which the folder tests below and
        // the reported places rely on.
        const std::string rel = fs::relative(p, sourceRoot).generic_string();
        if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
        // "build" has no slash, so folders such as build-debug are left out as well. Tests and
        // fuzz targets are skipped at any depth below a top folder, the engine and benchmarks by
        // their top folder.
        if (rel.rfind("build", 0) == 0 || rel.find("/tests/") != std::string::npos || rel.find("/fuzz/") != std::string::npos ||
            rel.rfind("bench/", 0) == 0 || rel.rfind("engine/", 0) == 0)
            continue;
        std::ifstream in(p);
        std::string line;
        // Matching goes line by line, so a call whose literal stands on the next line is not
        // found. Counting starts at 1 to give places as editors show them.
        for (int number = 1; std::getline(in, line); ++number) {
            const size_t code = line.find_first_not_of(" \t");
            // Only lines that begin with the comment sign are skipped; a call named in a trailing
            // or block comment is still read. The quote test comes first, so a blank line never
            // reaches the compare.
            if (line.find('"') == std::string::npos || line.compare(code == std::string::npos ? 0 : code, 2, "//") == 0) continue;
            const std::string where = rel + ":" + std::to_string(number);
            for (const Pattern& pattern : patterns) {
                for (auto m = std::sregex_iterator(line.begin(), line.end(), pattern.call); m != std::sregex_iterator(); ++m) {
                    if (!pattern.everyLiteral) {
                        out.push_back({pattern.kind, (*m)[1].str(), where});
                        continue;
                    }
                    // Kept in a variable because the regex iterator refers to the string it walks;
                    // a temporary would be gone after the loop's first expression.
                    const std::string rest = (*m)[0].str();
                    for (auto l = std::sregex_iterator(rest.begin(), rest.end(), literal); l != std::sregex_iterator(); ++l)
                        if (!(*l)[1].str().empty()) out.push_back({pattern.kind, (*l)[1].str(), where});
                }
            }
        }
    }
    return out;
}

// ---- content --------------------------------------------------------------------------------

ContentCheck::ContentCheck(fs::path contentRoot) : root(std::move(contentRoot)) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string rel = fs::relative(entry.path(), root).generic_string();
        // Cuts the five characters of ".json": "Levels/Missions/3.json" becomes
        // "Levels/Missions/3".
        rel.resize(rel.size() - 5);
        // Each JSON file counts as a template under its full path, whatever its folder. The sets
        // below hold the path without its first folder, so "Sounds/UI/Tap" would be the clip
        // "UI/Tap".
        templates.insert(rel);
        const size_t slash = rel.find('/');
        const std::string folder = slash == std::string::npos ? "" : rel.substr(0, slash);
        const std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
        if (folder == "Scenes") scenes.insert(name);
        if (folder == "Sounds") {
            clips.insert(name);
            // Clips with the same group name collapse into one entry, so a group exists as soon as
            // one of its clips does.
            groups.insert(battle::SoundManager::GroupName(name));
        }
        if (folder == "Effects") effects.insert(name);
        if (folder == "Sprites") sprites.insert(name);
        if (folder == "Skeletons") {
            engine::Json skeleton;
            // A skeleton that does not parse gets no entry, so its users are reported as naming a
            // missing skeleton. That is the only sign of it, because CheckContent passes over this
            // folder.
            if (!Parse(entry.path(), skeleton) || !skeleton.is_object()) continue;
            SkeletonNames& names = skeletons[name];
            // Skins hold slots and slots hold attachments. The attachments of all skins go into
            // one set, so a later check can tell that an attachment exists but not in which skin
            // or slot.
            if (auto s = skeleton.find("skins"); s != skeleton.end() && s->is_object())
                for (auto skin = s->begin(); skin != s->end(); ++skin) {
                    names.skins.insert(skin.key());
                    if (skin->is_object())
                        for (auto slot = skin->begin(); slot != skin->end(); ++slot)
                            if (slot->is_object())
                                for (auto a = slot->begin(); a != slot->end(); ++a) names.attachments.insert(a.key());
                }
            if (auto a = skeleton.find("animations"); a != skeleton.end() && a->is_object())
                for (auto anim = a->begin(); anim != a->end(); ++anim) names.animations.insert(anim.key());
        }
    }
    // The default language's table holds every key the game uses.
    engine::Json list;
    // Stays in force when Languages.json cannot be read or its default matches no listed language.
    std::string defaultFile = "English";
    if (Parse(root / "Texts" / "Languages.json", list) && list.is_object()) {
        const std::string fallback = Str(list, "default");
        if (auto langs = list.find("languages"); langs != list.end() && langs->is_array())
            for (const engine::Json& l : *langs) {
                // Each listed name is kept for the LanguageCard check, not just the default's.
                listed.push_back(Str(l, "name"));
                if (Str(l, "name") == fallback) defaultFile = Str(l, "file");
            }
    }
    // Only the keys are kept. A table that cannot be parsed adds none, and its terms then show up
    // as missing wherever they are used.
    auto addKeys = [this](const fs::path& file) {
        engine::Json table;
        if (Parse(file, table) && table.is_object())
            for (auto it = table.begin(); it != table.end(); ++it) terms.insert(it.key());
    };
    addKeys(root / "Texts" / (defaultFile + ".json"));
    // The table may also be split over a folder named after the default file; both sources are
    // merged. The directory test is needed because directory_iterator throws on a missing folder.
    if (fs::is_directory(root / "Texts" / defaultFile))
        for (const auto& entry : fs::directory_iterator(root / "Texts" / defaultFile)) addKeys(entry.path());
}

// Names must match exactly, including case, even where the file system would accept another
// spelling.
bool ContentCheck::Has(NameKind kind, const std::string& name) const {
    switch (kind) {
    case NameKind::TEMPLATE: return templates.count(name) > 0;
    case NameKind::SCENE: {
        // The loader's other names.
        return scenes.count(menus::LoadingScreen::ResolveSceneName(name)) > 0;
    }
    case NameKind::SOUND_GROUP: return groups.count(name) > 0;
    case NameKind::CLIP: return clips.count(name) > 0;
    case NameKind::EFFECT: return effects.count(name) > 0;
    case NameKind::SPRITE: return sprites.count(name) > 0 || name.rfind("Gear/", 0) == 0; // gear pictures are drawn at start
    case NameKind::SKELETON: return skeletons.count(name) > 0;
    case NameKind::TERM: return terms.count(name) > 0;
    }
    return false;
}

// Gives lines such as: Scenes/A.json/Button Image: no sprite "X". Repeats are not merged, so a
// name missing in two places is reported twice.
void ContentCheck::Missing(const std::string& where, const char* kind, const std::string& name) {
    problems.push_back(where + ": no " + kind + " \"" + name + "\"");
}

void ContentCheck::CheckCodeNames(const std::vector<CodeName>& names) {
    for (const CodeName& n : names) {
        // Recorded even if the key turns out to be missing; the language check skips keys that are
        // not in terms, so such a key is not reported again for each language.
        if (n.kind == NameKind::TERM) usedTerms.insert(n.name);
        if (!Has(n.kind, n.name)) Missing(n.where, KindName(n.kind), n.name);
    }
}

// The word in what both picks the set to search and goes into the message; anything but "skin" and
// "animation" searches the attachments.
void ContentCheck::CheckSkeletonName(const std::string& where, const char* what, const std::string& skeleton,
                                     const std::string& name) {
    // Nothing to compare: the field is unset, or the object has no skeleton to hold it against.
    if (name.empty() || skeleton.empty()) return;
    auto it = skeletons.find(skeleton);
    if (it == skeletons.end()) return; // reported as a missing skeleton
    // The word is wrapped in std::string because comparing two char pointers would compare
    // addresses, not text.
    const std::set<std::string>& names = std::string(what) == "skin"        ? it->second.skins
                                         : std::string(what) == "animation" ? it->second.animations
                                                                             : it->second.attachments;
    if (!names.count(name)) Missing(where, (std::string(what) + " of skeleton " + skeleton).c_str(), name);
}

// Applies the rules for one component type; a type without a rule passes. The skeleton argument
// belongs to the whole top-level object and serves the unit components, while the two skeleton
// components are checked against the skeleton they name themselves.
void ContentCheck::CheckComponent(const std::string& where, const std::string& type, const engine::Json& fields,
                                  const std::string& skeleton) {
    // An empty value means the field is unset and is no problem. Terms are noted here for the
    // language check.
    auto need = [&](NameKind kind, const std::string& value) {
        if (value.empty()) return;
        if (kind == NameKind::TERM) usedTerms.insert(value);
        if (!Has(kind, value)) Missing(where + " " + type, KindName(kind), value);
    };
    if (type == "AudioSource") need(NameKind::CLIP, Str(fields, "clip"));
    if (type == "Image" || type == "SpriteRenderer") need(NameKind::SPRITE, Str(fields, "sprite"));
    if (type == "LocalizedText") need(NameKind::TERM, Str(fields, "termKey"));
    // Fixed texts are only collected here, not judged.
    if (type == "Text" && !Str(fields, "text").empty()) literalTexts.push_back(Str(fields, "text"));
    // An icon is known if it yields shapes to draw. Unlike the names given to need, an unset one
    // is looked up too.
    if (type == "VectorIcon" && control::VectorIcon::Shapes(Str(fields, "icon")).empty())
        Missing(where + " VectorIcon", "icon", Str(fields, "icon"));
    if (type == "SkeletonGraphic" || type == "SkeletonAnimation") {
        // The two components keep the same three facts under different field names, hence the
        // choice by type here and below.
        const std::string own = Str(fields, type == "SkeletonGraphic" ? "skeletonName" : "skeleton");
        need(NameKind::SKELETON, own);
        CheckSkeletonName(where + " " + type, "skin", own, Str(fields, type == "SkeletonGraphic" ? "skinName" : "skin"));
        CheckSkeletonName(where + " " + type, "animation", own,
                          Str(fields, type == "SkeletonGraphic" ? "animationName" : "animation"));
    }
    if (LEVEL_TYPES.count(type)) {
        for (const char* music : {"backgroundMusic", "giantBossMusic"}) need(NameKind::CLIP, Str(fields, music));
        for (const char* prefab : {"backgroundPrefab", "middlegroundPrefab", "foregroundPrefab"})
            need(NameKind::TEMPLATE, Str(fields, prefab));
        for (const char* term : {"title", "description", "tip", "toWin", "winMessage"}) need(NameKind::TERM, Str(fields, term));
        if (auto list = fields.find("endlessLevelMusic"); list != fields.end() && list->is_array())
            for (const engine::Json& clip : *list)
                if (clip.is_string()) need(NameKind::CLIP, clip.get<std::string>());
    }
    if (UNIT_TYPES.count(type)) {
        // Unit fields are judged by their key, not by a fixed list, so a new field that follows
        // the naming is covered without a change here. The first rule that fits decides, and a key
        // that fits none is not checked.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const std::string& key = it.key();
            // A single string and an array of strings are brought into one list, so the rules
            // below serve both.
            std::vector<std::string> values;
            if (it->is_string()) values.push_back(it->get<std::string>());
            if (it->is_array())
                for (const engine::Json& v : *it)
                    if (v.is_string()) values.push_back(v.get<std::string>());
            for (const std::string& v : values) {
                if (v.empty()) continue;
                if (EndsWith(key, "Sound")) need(NameKind::SOUND_GROUP, v);
                else if (EndsWith(key, "Animations") || EndsWith(key, "Animation") || key == "neutralAnimationAfterBlocking")
                    CheckSkeletonName(where + " " + type + "." + key, "animation", skeleton, v);
                else if (key == "skin" || key == "enemySkin") CheckSkeletonName(where + " " + type + "." + key, "skin", skeleton, v);
                else if (key.rfind("slot_", 0) == 0 || EndsWith(key, "Upgrades") || key == "sword")
                    CheckSkeletonName(where + " " + type + "." + key, "attachment", skeleton, v);
            }
        }
    }
    if (type == "LanguageCard") {
        const std::string id = Str(fields, "languageIdentifier");
        // An identifier that is not among the names read from Languages.json is reported,
        // including a card that has none.
        if (std::find(listed.begin(), listed.end(), id) == listed.end()) Missing(where + " LanguageCard", "listed language", id);
    }
    if (type == "Personality") {
        const auto kind = progress::PersonalityTypeFromName(Str(fields, "type"));
        const auto tier = progress::OpponentTierFromName(Str(fields, "tier"));
        // Fillers are counted without regard to tier, and the player's own entry is neither
        // counted nor asked for one. The remaining types need a valid tier, which decides the
        // counter they go to.
        if (!kind) Missing(where + " Personality", "personality type", Str(fields, "type"));
        else if (progress::IsFillerType(*kind)) ++fillerPersonalities;
        else if (*kind != progress::PersonalityType::PLAYER) {
            if (!tier) Missing(where + " Personality", "opponent tier", Str(fields, "tier"));
            else if (*tier == progress::OpponentTier::TOP) ++topPersonalities;
            else if (*tier == progress::OpponentTier::MID) ++midPersonalities;
            else ++bottomPersonalities;
        }
    }
    // where starts with the file's path, so this prefix test counts cards of that one scene only;
    // the same component in another file does not affect the total.
    if (type == "TournamentCard" && where.rfind("Scenes/TournamentScene.json", 0) == 0) ++ladderCards;
    if (type == "MissionCard" && where.rfind("Scenes/SagaScene.json", 0) == 0) ++sagaCards;
    if (type == "MissionsData")
        if (auto rows = fields.find("levels"); rows != fields.end() && rows->is_array())
            for (const engine::Json& row : *rows) {
                // The saga loads mission n as "Levels/Missions/n", n counting from 1.
                const std::string name = row.is_object() ? Str(row, "levelName") : std::string();
                // The counter rises before it is used, so the first row must be named "1". A
                // second row named "3" is reported, and so is "02", as the comparison is by text.
                const std::string wanted = std::to_string(++missionRows);
                if (name != wanted) Missing(where + " MissionsData row " + wanted, "decimal mission name", name);
                else if (!Has(NameKind::TEMPLATE, "Levels/Missions/" + name)) Missing(where + " MissionsData", "template", "Levels/Missions/" + name);
            }
    if (type == "UpgradeButton" && !UPGRADE_KEYS.count(Str(fields, "upgrade")))
        Missing(where + " UpgradeButton", "upgrade key", Str(fields, "upgrade"));
}

// Checks an object and everything below it, extending where by one name per level. A placed
// template is only tested for existence; its contents are checked when the walk reaches its own
// file, so they do not count towards the scene that places it.
void ContentCheck::CheckObject(const std::string& where, const engine::Json& object, const std::string& skeleton) {
    if (!object.is_object()) return;
    const std::string name = object.value("name", std::string());
    const std::string here = where + "/" + name;
    if (object.contains("template")) {
        const std::string placed = Str(object, "template");
        if (!Has(NameKind::TEMPLATE, placed)) Missing(here, "template", placed);
    }
    if (auto c = object.find("components"); c != object.end() && c->is_array())
        for (const engine::Json& component : *c) {
            if (!component.is_object()) continue;
            const std::string type = component.value("type", std::string());
            // A component without fields is still checked, since its type alone can matter, as for
            // the card counts. The object is static so that the reference below can bind to it
            // without a copy.
            static const engine::Json EMPTY = engine::Json::object();
            auto f = component.find("fields");
            const engine::Json& fields = f != component.end() && f->is_object() ? *f : EMPTY;
            CheckComponent(here, type, fields, skeleton);
            if (type == "GuideMenu")
                if (auto pages = fields.find("pages"); pages != fields.end() && pages->is_array())
                    for (const engine::Json& path : *pages) {
                        // Page paths start at the object that carries the GuideMenu. An entry that
                        // is not a string is reported with an empty path.
                        const engine::Json* page = path.is_string() ? FindPath(object, path.get<std::string>()) : nullptr;
                        if (!page || page->value("tag", std::string()) != "Panel")
                            Missing(here + " GuideMenu", "page tagged \"Panel\" at", path.is_string() ? path.get<std::string>() : "");
                    }
        }
    // Children get the skeleton found for the top-level object, not one of their own.
    if (auto kids = object.find("children"); kids != object.end() && kids->is_array())
        for (const engine::Json& child : *kids) CheckObject(here, child, skeleton);
}

// Accepts two shapes: a file with an "objects" array, or one that is itself a single object. Other
// JSON passes without a check.
void ContentCheck::CheckFile(const std::string& file, const engine::Json& data) {
    if (!data.is_object()) return;
    if (auto objects = data.find("objects"); objects != data.end() && objects->is_array()) {
        // The skeleton is looked up per top-level object, so two units in one scene are not held
        // against each other's animations.
        for (const engine::Json& o : *objects) CheckObject(file, o, SkeletonOf(o));
        return;
    }
    if (data.contains("components") || data.contains("children")) CheckObject(file, data, SkeletonOf(data));
}

void ContentCheck::CheckContent() {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        // These folders do not go through the object checks, and a file in them that fails to
        // parse is not reported here.
        if (rel.rfind("Texts/", 0) == 0 || rel.rfind("Skeletons/", 0) == 0 || rel.rfind("Sprites/", 0) == 0 ||
            rel.rfind("Sounds/", 0) == 0 || rel.rfind("Settings/", 0) == 0)
            continue;
        engine::Json data;
        if (!Parse(entry.path(), data)) {
            // Recorded as a problem and the walk goes on, so one run shows the broken files
            // together with the other misses.
            problems.push_back(rel + ": not JSON");
            continue;
        }
        CheckFile(rel, data);
    }
    // Has to follow the walk, as the counters are complete only now.
    CheckCrossRecords();
    // Every used key reads in every offered language.
    engine::Localization texts{engine::ContentStore(root)};
    // Keys absent from terms are left out because they were reported where they are used. What
    // remains is a key the default table has but a language gives no text for.
    for (const std::string& language : texts.OfferedLanguages())
        for (const std::string& key : usedTerms)
            if (terms.count(key) && texts.GetTerm(key, language).empty())
                Missing("Texts/" + language, "text for term", key);
}

void ContentCheck::CheckCrossRecords() {
    using progress::TournamentData;
    // The bracket takes the player's four opponents by tier and fills the other places.
    const struct {
        const char* tier;
        int have, needed;
    } tiers[] = {{"TOP", topPersonalities, TournamentData::NEEDED_TOP},
                 {"MID", midPersonalities, TournamentData::NEEDED_MID},
                 {"BOTTOM", bottomPersonalities, TournamentData::NEEDED_BOTTOM},
                 {"FILLER", fillerPersonalities, TournamentData::NEEDED_FILLERS}};
    // Only a shortage is a problem; extra personalities are fine.
    for (const auto& t : tiers)
        if (t.have < t.needed)
            problems.push_back(engine::Cat("Personalities: ", t.have, " ", t.tier, " personalities, ", t.needed, " needed"));
    // One card per place of the five-level bracket: 1 + 2 + 4 + 8 + 16.
    constexpr int BRACKET_PLACES = (1 << TournamentData::NUM_ROUNDS) - 1;
    // The count must match exactly, so surplus cards are reported too. For five rounds, (1 << 5) -
    // 1 = 31.
    if (ladderCards != BRACKET_PLACES)
        problems.push_back(engine::Cat("Scenes/TournamentScene.json: ", ladderCards, " ladder cards (TournamentCard), ", BRACKET_PLACES, " needed"));
    // Fewer cards than missions is accepted; more would leave cards without a mission row.
    if (sagaCards > missionRows)
        problems.push_back(engine::Cat("Scenes/SagaScene.json: ", sagaCards, " saga cards (MissionCard) for ", missionRows, " missions"));
}

} // namespace game
