#pragma once
// What the static stores reach: the player preferences, the content folder, the
// notification interface and a random source. The game sets them once at start; tests
// install their own and reset the stores between cases.
#include "engine/data/Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class PlayerPrefs;
class ContentStore;
} // namespace engine

namespace progress {

class ProgressEvents;

// The caller keeps ownership. Without preferences the stores work on a process-wide
// in-memory set (and say so once in the log), so nothing is saved but nothing crashes.
void SetPlayerPrefs(engine::PlayerPrefs* prefs);
engine::PlayerPrefs& Prefs();

// Without a content store the templates keep their defaults.
void SetContentStore(const engine::ContentStore* content);
const engine::ContentStore* Content();

// nullptr restores the do-nothing default.
void SetProgressEvents(ProgressEvents* events);
ProgressEvents& Events();

// A value in [0, 1] for gem rolls and reward delays (never the battle's stream). nullptr
// restores the default source.
void SetRandomSource(std::function<float()> source);
float RandomValue();

// Saves the preferences to storage; a failed save logs one line and returns false.
bool FlushPrefs();

// Keeps the raw text of a stored record that could not be read under a derived key
// ("items.damaged", then "items.damaged1", ...) and logs one line, so the store may fall
// back to defaults without overwriting the only copy unseen.
void KeepDamagedRecord(const std::string& key, const std::string& rawText);
// The same for a record that parses but holds fields out of their ranges (named in `why`):
// the valid fields are kept in play.
void KeepDamagedRecord(const std::string& key, const std::string& rawText, const std::string& why);

// Parses a stored record that must be a JSON object; on failure keeps the raw text aside
// (KeepDamagedRecord) and returns false.
bool ParseStoredObject(const std::string& key, const std::string& rawText, engine::Json& out);

// Stored numbers are single-precision; a float is written in its shortest form ("0.1", and
// "12" for a whole number) the way the records have always held them.
engine::Json JsonNumber(float value);
// A JSON number truncated toward zero and clamped to the int range; false for other types.
bool TruncateToInt(const engine::Json& value, int& out);
// An integer field read from any JSON number, truncated toward zero and clamped to the int
// range; other types leave field unchanged.
void ReadTruncatedInt(const engine::Json& obj, const char* key, int& field);
// A float field from any JSON number; other types leave field unchanged.
void ReadFloat(const engine::Json& obj, const char* key, float& field);

// The "fields" object of the component of the given type in a template of the content
// folder ({"name", "components": [{"type", "fields"}], "children"}), as parsed once for that
// folder: it stays valid while the game runs. Null, with one logged line, when the template or
// the component is missing; the caller keeps its defaults.
const engine::Json* TemplateFields(const std::string& templateName, const char* componentType);

} // namespace progress
