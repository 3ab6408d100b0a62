/*
 * Loads the game's texts from a language list in the content store and answers lookups by key and
 * language, choosing plural forms from a count. The constructor reads the list and the tables it
 * names, noting bad entries and carrying on. Which languages are offered is worked out on first
 * request from the tables and an optional glyph check, then cached until that check is replaced. A
 * language change stores the new name first and then calls the listeners. For a first choice of
 * language, a locale string becomes a system language name, which the device table maps to an
 * offered language or else to the default.
 */
#include "engine/text/Localization.h"

#include "engine/base/Log.h"
#include "engine/data/CheckedFields.h"
#include "engine/data/Json.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

struct LocaleLanguage {
    const char* code; // ISO 639-1
    const char* name;
};
// Languages by their two-letter code; Chinese is told apart by region below.
constexpr LocaleLanguage LOCALE_LANGUAGES[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// An absent file gives nullopt silently, so optional tables cost no log line. Text that does not
// parse, or whose top level is not an object, gives nullopt with an error logged.
std::optional<Json> ReadJson(const ContentStore& content, const std::string& name) {
    auto text = content.ReadText(name);
    if (!text) return std::nullopt;
    Json j;
    std::string error;
    if (!TryParseJson(*text, j, &error) || !j.is_object()) {
        LogError("text", Cat(name, ".json: ", error.empty() ? "not an object" : error));
        return std::nullopt;
    }
    return j;
}

} // namespace

Localization::Localization() : languageNames{"English"} {}

// Without a readable list the state of the default constructor stays: "English" is listed and has
// no table, so its terms read empty.
Localization::Localization(const ContentStore& content) : Localization() {
    auto list = ReadJson(content, "Texts/Languages");
    if (!list) return;
    CheckedFields fields(*list);
    fields.Read("default", fallbackLanguage);
    if (list->contains("languages") && !(*list)["languages"].is_array()) fields.Note("languages");
    if (list->contains("languages") && (*list)["languages"].is_array()) {
        // Drops the built-in "English" once a real array is there; a list of the wrong type leaves
        // it in place.
        languageNames.clear();
        size_t index = 0;
        for (const Json& entry : (*list)["languages"]) {
            const std::string at = Cat("languages[", index++, "]");
            std::string name;
            std::string file;
            if (!entry.is_object()) {
                fields.Note(at);
                continue;
            }
            // An absent name or file stands in as an empty string and is not noted here. A value
            // of another type is noted under its zero-based place, such as languages[2].name for
            // the third entry.
            if (!CheckedFields::Fits<std::string>(entry.value("name", Json(""))))
                fields.Note(at + ".name");
            if (!CheckedFields::Fits<std::string>(entry.value("file", Json(""))))
                fields.Note(at + ".file");
            ReadField(entry, "name", name);
            ReadField(entry, "file", file);
            if (name.empty()) continue;
            languageNames.push_back(name);
            auto& table = tables[name];
            if (file.empty()) continue;
            // A language without its table yet is listed but not offered (its terms read empty).
            // The language's main table, then the tables of its folder ("Texts/English/*.json"),
            // so each part of the game keeps its texts in a file of its own.
            std::vector<std::string> names{"Texts/" + file};
            for (const std::string& part : content.ListFolder("Texts/" + file)) names.push_back("Texts/" + file + "/" + part);
            for (const std::string& tableName : names) {
                // Tables merge into one map in this order, so a key in a folder table replaces the
                // same key of the main table. An unreadable table is passed over and the others
                // still load.
                auto terms = ReadJson(content, tableName);
                if (!terms) continue;
                size_t wrong = 0;
                for (const auto& [key, value] : terms->items()) {
                    if (value.is_string()) table[key] = value.get<std::string>();
                    else ++wrong;
                }
                if (wrong > 0)
                    LogWarning("text", Cat(tableName, ".json: ", wrong, " term", wrong == 1 ? " is" : "s are",
                                           " not text; left out"));
            }
        }
    }
    if (list->contains("deviceLanguages") && !(*list)["deviceLanguages"].is_object()) fields.Note("deviceLanguages");
    if (list->contains("deviceLanguages") && (*list)["deviceLanguages"].is_object())
        for (const auto& [device, game] : (*list)["deviceLanguages"].items()) {
            // The target language is not checked here; LanguageForDevice does that when it is
            // asked.
            if (game.is_string()) deviceTable[device] = game.get<std::string>();
            else fields.Note("deviceLanguages." + device);
        }
    fields.Report("text", "Texts/Languages.json");
    if (!HasLanguage(fallbackLanguage)) {
        LogError("text", Cat("Texts/Languages.json: the default language \"", fallbackLanguage, "\" is not listed"));
        // Keeps the rule that the default language is listed. It has no table in this case, so
        // OfferedLanguages has nothing to compare with and offers this language alone.
        languageNames.push_back(fallbackLanguage);
    }
    // Set together, so LocalizeAll without force finds nothing to announce until something
    // changes.
    current = lastNotified = fallbackLanguage;
}

bool Localization::HasLanguage(std::string_view name) const {
    return std::find(languageNames.begin(), languageNames.end(), name) != languageNames.end();
}

// A language is offered when it has each key of the default language's table, with text wherever
// the default has text. If the default holds "a" = "Play" and "b" = "", a table with "a" filled
// and "b" empty passes, but one lacking "b" fails. The result keeps the order of the list. The
// reference is to the cache, whose content changes when it is worked out again.
const std::vector<std::string>& Localization::OfferedLanguages() const {
    if (offeredKnown) return offered;
    offeredKnown = true;
    offered.clear();
    auto base = tables.find(fallbackLanguage);
    for (const std::string& name : languageNames) {
        auto table = tables.find(name);
        bool complete = table != tables.end() && base != tables.end();
        if (complete)
            for (const auto& [key, text] : base->second) {
                auto it = table->second.find(key);
                if (it == table->second.end() || (it->second.empty() && !text.empty())) {
                    complete = false;
                    break;
                }
            }
        // The default language is always offered, even when its own glyphs fail: something must be.
        if (complete && scriptCheck && name != fallbackLanguage)
            for (const auto& [key, text] : table->second)
                if (!scriptCheck(text)) {
                    // The glyph check walks the language's own table, so a key the default lacks
                    // can also rule it out. The first failing text ends the check, giving one log
                    // line per language.
                    LogInfo("text", Cat("\"", name, "\" is not offered: the fonts cannot draw the text of \"", key, "\""));
                    complete = false;
                    break;
                }
        if (complete || name == fallbackLanguage) offered.push_back(name);
    }
    return offered;
}

bool Localization::IsOffered(std::string_view name) const {
    const auto& list = OfferedLanguages();
    return std::find(list.begin(), list.end(), name) != list.end();
}

// An empty function turns the glyph check off. Dropping the cache makes the next request judge the
// languages anew; the current language stays as it is, even if it is no longer offered.
void Localization::SetScriptCheck(std::function<bool(std::string_view)> draws) {
    scriptCheck = std::move(draws);
    offeredKnown = false;
}

// An unlisted name leaves both the language and the flag untouched. SetCurrentLanguage itself does
// not consult the flag.
void Localization::FixLanguage(std::string_view name) {
    if (SetCurrentLanguage(name)) fixed = true;
}

// The test is whether the language is listed, not whether it is offered, so an incomplete one can
// still be selected. Choosing the current language again succeeds without calling the listeners.
bool Localization::SetCurrentLanguage(std::string_view name) {
    if (!HasLanguage(name)) {
        LogWarning("text", Cat("no language \"", name, "\""));
        return false;
    }
    if (current == name) return true;
    current = std::string(name);
    Notify();
    return true;
}

// An unknown language and an unknown key both read as empty text; there is no fall back to the
// default language here.
std::string Localization::GetTerm(std::string_view key, std::string_view language) const {
    auto table = tables.find(language);
    if (table == tables.end()) return {};
    auto it = table->second.find(key);
    return it == table->second.end() ? std::string{} : it->second;
}

// Names the plural form by the size of the count, ignoring its sign. Language names must match
// these spellings exactly; one without a branch gets the English rule, "one" for 1 and "other" for
// the rest. The views point at literals, so they stay valid.
std::string_view Localization::PluralCategory(std::string_view language, long count) {
    const long n = count < 0 ? -count : count;
    const long n10 = n % 10, n100 = n % 100;
    // Languages whose numbers take no plural.
    for (std::string_view none : {"Chinese (Simplified)", "Chinese (Traditional)", "Japanese", "Korean", "Thai", "Vietnamese",
                                  "Indonesian", "Turkish"})
        if (language == none) return "other";
    if (language == "Russian" || language == "Ukrainian") {
        // The last digit decides, except in the teens: 21 gives "one" and 22 "few", while 11 and
        // 12 give "many".
        if (n10 == 1 && n100 != 11) return "one";
        if (n10 >= 2 && n10 <= 4 && (n100 < 12 || n100 > 14)) return "few";
        return "many";
    }
    if (language == "Polish") {
        if (n == 1) return "one";
        if (n10 >= 2 && n10 <= 4 && (n100 < 12 || n100 > 14)) return "few";
        return "many";
    }
    if (language == "Czech") {
        if (n == 1) return "one";
        if (n >= 2 && n <= 4) return "few";
        return "other";
    }
    if (language == "Romanian") {
        if (n == 1) return "one";
        // The last two digits count: 19 and 101 give "few", while 20 and 120 give "other".
        if (n == 0 || (n100 >= 1 && n100 <= 19)) return "few";
        return "other";
    }
    if (language == "Arabic") {
        if (n == 0) return "zero";
        if (n == 1) return "one";
        if (n == 2) return "two";
        // Numbers from 3 up go by their last two digits: 103 is "few", 111 is "many", and 100 or
        // 102 reach "other".
        if (n100 >= 3 && n100 <= 10) return "few";
        if (n100 >= 11) return "many";
        return "other";
    }
    // French and Brazilian Portuguese say "0 nuit" as they say "1 nuit".
    if (language == "French" || language == "Portuguese (Brazil)") return n <= 1 ? "one" : "other";
    return n == 1 ? "one" : "other";
}

// Tries the key with its plural suffix, then the bare key in the same language. In English "night"
// with count 1 looks up "night_one", and "night" itself if that is absent or empty.
std::string Localization::GetCountedTerm(std::string_view key, long count, std::string_view language) const {
    std::string form(key);
    form += '_';
    form += PluralCategory(language, count);
    std::string text = GetTerm(form, language);
    return text.empty() ? GetTerm(key, language) : text;
}

Localization::ListenerId Localization::AddLanguageChangedListener(std::function<void()> listener) {
    // An empty function is not stored and gets 0, so the calls in Notify need no check for
    // emptiness.
    if (!listener) return 0;
    listeners.emplace_back(nextListener, std::move(listener));
    return nextListener++;
}

void Localization::RemoveLanguageChangedListener(ListenerId id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l.first == id; }),
                    listeners.end());
}

// Without force, this calls the listeners only if the current language has not been announced yet;
// with force, it refreshes texts even though the language is the same.
void Localization::LocalizeAll(bool force) {
    if (force || lastNotified != current) Notify();
}

void Localization::Notify() {
    // Recorded before the calls, so a listener that calls LocalizeAll without force does not start
    // another round. If a listener changes the language, a full round for it runs inside this one,
    // and the remaining listeners then see the newer language.
    lastNotified = current;
    // A copy: listeners come and go while texts refresh. One removed earlier in this round
    // is not called.
    auto round = listeners;
    // Walking the live list would break when a listener adds or removes one. A listener added
    // during the round is not in the copy and waits for the next round.
    for (const auto& entry : round) {
        const auto id = entry.first; // named apart: a lambda may not capture a structured binding in C++20
        bool stillThere = std::any_of(listeners.begin(), listeners.end(), [id](const auto& l) { return l.first == id; });
        if (stillThere) entry.second();
    }
}

// Case does not matter, since the code is lowered first. "pt_BR.UTF-8" loses its charset, splits
// into "pt" and "br", and gives "Portuguese"; "zh_TW" gives "Chinese (Traditional)". A locale such
// as "C" matches no entry and gives "Unknown".
std::string Localization::SystemLanguageFromLocale(std::string_view locale) {
    // language[_REGION][.charset][@modifier]
    std::string code = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::string region;
    if (auto cut = code.find_first_of("_-"); cut != std::string::npos) {
        region = code.substr(cut + 1);
        code = code.substr(0, cut);
    }
    if (code == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return "Chinese (Traditional)";
        if (region == "cn" || region == "sg" || region == "hans") return "Chinese (Simplified)";
        return "Chinese";
    }
    for (const LocaleLanguage& l : LOCALE_LANGUAGES)
        if (code == l.code) return l.name;
    return "Unknown";
}

// LC_ALL goes before LANG, and a null or empty value is passed over. The first value with text
// settles it: LC_ALL set to "C" gives "Unknown" without a look at LANG.
std::string Localization::DeviceSystemLanguage(const char* lcAll, const char* lang) {
    for (const char* value : {lcAll, lang})
        if (value && *value) return SystemLanguageFromLocale(value);
    return "Unknown";
}

std::string Localization::DeviceSystemLanguage() {
    return DeviceSystemLanguage(std::getenv("LC_ALL"), std::getenv("LANG"));
}

// A system language with no entry, or whose entry is not offered, gives the default language. The
// answer depends on the glyph check in force at the time, so a check installed later does not
// alter a choice already made.
std::string Localization::LanguageForDevice(std::string_view systemLanguage) const {
    auto it = deviceTable.find(systemLanguage);
    return it != deviceTable.end() && IsOffered(it->second) ? it->second : fallbackLanguage;
}

} // namespace engine
