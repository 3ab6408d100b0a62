/*
 * Holds the process-wide services the progress stores reach through free functions, and the
 * helpers that read and write their JSON values. Each setter only stores what it is given, and the
 * matching getter looks it up on every call, so an installed object must stay alive until it is
 * replaced. A stored record passes through ParseStoredObject, which puts unreadable text aside,
 * and its fields through ReadTruncatedInt and ReadFloat, which leave the caller's default standing
 * when a value is missing or of another type. TemplateFields supplies defaults from the content
 * folder through a cache.
 */
#include "progress/ProgressServices.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/ContentStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/ProgressEvents.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

namespace progress {
namespace {

constexpr const char* LOG_CATEGORY = "progress";
// Past this many kept copies the last one is replaced: a record that keeps breaking must
// not fill the preferences file.
constexpr int MAX_DAMAGED_COPIES = 10;

engine::PlayerPrefs* installedPrefs = nullptr;
const engine::ContentStore* installedContent = nullptr;
ProgressEvents* installedEvents = nullptr;
std::function<float()> randomSource;

// Economy rolls need no reproducible stream, so each run starts somewhere new.
float DefaultRandom() {
    // Seeded on the first call only; later calls continue the same sequence.
    static engine::Random generator{std::random_device{}()};
    return generator.Value();
}

} // namespace

void SetPlayerPrefs(engine::PlayerPrefs* prefs) { installedPrefs = prefs; }

engine::PlayerPrefs& Prefs() {
    if (installedPrefs) return *installedPrefs;
    // Built on first need and kept until exit. Values written here are not carried over when real
    // preferences are installed later.
    static engine::PlayerPrefs fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::LogWarning(LOG_CATEGORY, "no player preferences installed: progress is kept in memory only");
    }
    return fallback;
}

// Templates parsed once per content folder: every fresh store state (a new slot, a reset)
// reads its template again, and parsing the shop's template each time was most of the cost of
// a reset. Content does not change while the game runs.
namespace {
// A nullopt entry records a template that could not be read or parsed, so it is not tried again.
// Inserting into a std::map does not move its other entries, which keeps pointers handed out by
// TemplateFields valid.
std::map<std::string, std::optional<engine::Json>>& ParsedTemplates() {
    static std::map<std::string, std::optional<engine::Json>> parsed;
    return parsed;
}
} // namespace

void SetContentStore(const engine::ContentStore* content) { installedContent = content; }
const engine::ContentStore* Content() { return installedContent; }

void SetProgressEvents(ProgressEvents* events) { installedEvents = events; }
ProgressEvents& Events() {
    static ProgressEvents quiet;
    return installedEvents ? *installedEvents : quiet;
}

void SetRandomSource(std::function<float()> source) { randomSource = std::move(source); }
float RandomValue() { return randomSource ? randomSource() : DefaultRandom(); }

bool FlushPrefs() {
    if (Prefs().Save()) return true;
    engine::LogError(LOG_CATEGORY, "saving the player preferences failed; changes are kept in memory");
    return false;
}

namespace {

// Takes the first free name: "items.damaged", then "items.damaged1" up to "items.damaged9", ten in
// all. When all are taken the loop ends on "items.damaged9", which is overwritten.
std::string StoreDamagedCopy(const std::string& key, const std::string& rawText) {
    engine::PlayerPrefs& prefs = Prefs();
    std::string copyKey = key + ".damaged";
    for (int i = 1; prefs.HasKey(copyKey) && i < MAX_DAMAGED_COPIES; ++i) copyKey = engine::Cat(key, ".damaged", i);
    prefs.SetString(copyKey, rawText);
    return copyKey;
}

} // namespace

void KeepDamagedRecord(const std::string& key, const std::string& rawText) {
    const std::string copyKey = StoreDamagedCopy(key, rawText);
    engine::LogWarning(LOG_CATEGORY, engine::Cat("stored record \"", key, "\" could not be read; kept as \"", copyKey,
                                                 "\" and started from defaults"));
}

void KeepDamagedRecord(const std::string& key, const std::string& rawText, const std::string& why) {
    const std::string copyKey = StoreDamagedCopy(key, rawText);
    engine::LogWarning(LOG_CATEGORY, engine::Cat("stored record \"", key, "\" is damaged (", why, "); kept as \"",
                                                 copyKey, "\", going on from its valid fields"));
}

bool ParseStoredObject(const std::string& key, const std::string& rawText, engine::Json& out) {
    // Text such as "[1]" or "null" parses but is not an object, so it counts as damaged too.
    if (engine::TryParseJson(rawText, out) && out.is_object()) return true;
    // Drops whatever the parse left behind, so a caller that goes on after false sees an object
    // without fields.
    out = engine::Json::object();
    KeepDamagedRecord(key, rawText);
    return false;
}

engine::Json JsonNumber(float value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) return 0;
    // A whole number becomes an integer so that it is written "12" and not "12.0"; the bound keeps
    // the cast well inside long long.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return static_cast<long long>(value);
    char text[32];
    // Widening 0.1f directly would be written as 0.10000000149011612. The shortest text that
    // identifies the float, read back as a double, gives 0.1.
    auto result = std::to_chars(text, text + sizeof text, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

bool TruncateToInt(const engine::Json& value, int& out) {
    if (!value.is_number()) return false;
    double v = value.get<double>();
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return false;
    v = std::trunc(v);
    // Limits are tested before the cast because converting an out-of-range double to int is
    // undefined: 3e9 gives 2147483647, while -2.7 was already cut to -2.
    if (v <= static_cast<double>(INT_MIN)) out = INT_MIN;
    else if (v >= static_cast<double>(INT_MAX)) out = INT_MAX;
    else out = static_cast<int>(v);
    return true;
}

void ReadTruncatedInt(const engine::Json& obj, const char* key, int& field) {
    if (!obj.is_object()) return;
    auto it = obj.find(key);
    // The result can be ignored: on false, field has not been touched.
    if (it != obj.end()) TruncateToInt(*it, field);
}

void ReadFloat(const engine::Json& obj, const char* key, float& field) {
    if (!obj.is_object()) return;
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return;
    double v = it->get<double>();
    // The bound lies just under the largest float, about 3.4e38, so the narrowing cannot overflow;
    // a larger number leaves field as it was.
    if (std::isfinite(v) && std::fabs(v) <= 3.0e38) field = static_cast<float>(v);
}

const engine::Json* TemplateFields(const std::string& templateName, const char* componentType) {
    const engine::ContentStore* content = Content();
    // The folder is part of the key, so another content store gets its own entries instead of the
    // previous folder's templates.
    const std::string key = (content ? content->root().string() : std::string()) + '\n' + templateName;
    auto cached = ParsedTemplates().find(key);
    if (cached == ParsedTemplates().end()) {
        std::optional<std::string> text = content ? content->ReadText(templateName) : std::nullopt;
        engine::Json parsed;
        // The entry goes in empty before the parse, so a failure is remembered as well; later
        // calls then only log again.
        cached = ParsedTemplates().emplace(key, std::nullopt).first;
        if (text && engine::TryParseJson(*text, parsed) && parsed.is_object()) cached->second = std::move(parsed);
    }
    static const engine::Json NONE;
    static const engine::Json EMPTY = engine::Json::object();
    const engine::Json& root = cached->second ? *cached->second : NONE;
    if (root.is_object()) {
        auto components = root.find("components");
        if (components != root.end() && components->is_array()) {
            for (const engine::Json& component : *components) {
                // A component without "type" yields a null value here, which equals no string, so
                // it is skipped.
                if (!component.is_object() || component.value("type", engine::Json()) != componentType) continue;
                auto found = component.find("fields");
                // The first component of the type decides. If it has no usable "fields", the
                // result is an empty object, not null, so no warning is logged.
                return found != component.end() && found->is_object() ? &*found : &EMPTY;
            }
        }
    }
    engine::LogWarning(LOG_CATEGORY, engine::Cat("template \"", templateName, "\" has no ", componentType,
                                                 " component; using defaults"));
    return nullptr;
}

} // namespace progress
