#pragma once
// The game's texts by term key, per language. Languages and their tables come from content:
//   Texts/Languages.json  { "default": "English",
//                           "languages": [ { "name": "Chinese (Simplified)", "file": "ChineseSimplified" }, ... ],
//                           "deviceLanguages": { "Portuguese": "Portuguese (Brazil)", ... } }
//   Texts/<file>.json     { "Normal": "Normal", ... }   one table per language
//   Texts/<file>/*.json   more tables of the same language, read after it in name order
// A language may have no table yet, or miss terms: GetTerm then answers the empty text and
// the caller decides what to show. Reach it with engine.Get<Localization>().
#include "engine/data/ContentStore.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    using ListenerId = int;

    // Only English, with no terms.
    Localization();
    // Reads the language list and every table once (errors logged with the file name).
    explicit Localization(const ContentStore& content);

    const std::vector<std::string>& Languages() const { return languageNames; }
    bool HasLanguage(std::string_view name) const;
    const std::string& currentLanguage() const { return current; }
    // The languages the player may pick: the listed ones whose table has every term key of
    // the default language's table (the keys the game uses) and whose texts all draw with the
    // game's fonts (when a script check is set). A table that falls behind drops out rather
    // than showing blanks. Worked out on first ask, again after the check changes.
    const std::vector<std::string>& OfferedLanguages() const;
    bool IsOffered(std::string_view name) const;
    // Says whether a text's every character has a glyph; the drawing side sets it.
    void SetScriptCheck(std::function<bool(std::string_view)> draws);
    // A language fixed for the run (the command line's choice): the device's language is not
    // applied over it.
    void FixLanguage(std::string_view name);
    bool languageFixed() const { return fixed; }
    // Switches and tells the listeners when the language changes. An unknown name changes
    // nothing, logs one line and returns false.
    bool SetCurrentLanguage(std::string_view name);

    // The current language's text for the key; empty when it has none.
    std::string GetTerm(std::string_view key) const { return GetTerm(key, current); }
    std::string GetTerm(std::string_view key, std::string_view language) const;

    // The form a word takes after a count in a language: "zero", "one", "two", "few", "many"
    // or "other", by the common plural rules of the languages the game ships ("1 night",
    // "2 nights"; Russian "1 ночь", "2 ночи", "5 ночей"). An unknown language counts as English.
    static std::string_view PluralCategory(std::string_view language, long count);
    // The text of a counted word: the term key + "_" + the count's form when the table has it,
    // else the key's own text ("nights_one" for 1, "nights" otherwise in English). Empty when
    // neither is there.
    std::string GetCountedTerm(std::string_view key, long count) const { return GetCountedTerm(key, count, current); }
    std::string GetCountedTerm(std::string_view key, long count, std::string_view language) const;

    // Called after the language changed, so localised texts show the new language. A listener
    // may remove itself (or others) while being called.
    ListenerId AddLanguageChangedListener(std::function<void()> listener);
    void RemoveLanguageChangedListener(ListenerId id);
    // Asks every localised text to refresh: always when forced, otherwise only if the language
    // differs from the one they were last told about.
    void LocalizeAll(bool force = false);

    // ---- the device's language ---------------------------------------------------------
    // The language a locale names ("pt_BR.UTF-8" -> "Portuguese", "zh_TW" -> "Chinese
    // (Traditional)", "zh" -> "Chinese"); "Unknown" for "C", "POSIX", empty or unlisted codes.
    static std::string SystemLanguageFromLocale(std::string_view locale);
    // The device's language from LC_ALL, else LANG (unset or empty ones are skipped).
    static std::string DeviceSystemLanguage(const char* lcAll, const char* lang);
    static std::string DeviceSystemLanguage();
    // The game's language for a device language, by the content's table; the default language
    // for any other, and for one that is not offered.
    std::string LanguageForDevice(std::string_view systemLanguage) const;
    const std::string& defaultLanguage() const { return fallbackLanguage; }

private:
    void Notify();

    std::vector<std::string> languageNames;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables;
    std::map<std::string, std::string, std::less<>> deviceTable;
    std::string fallbackLanguage = "English";
    std::string current = "English";
    std::string lastNotified = "English";
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners;
    ListenerId nextListener = 1;
    std::function<bool(std::string_view)> scriptCheck;
    mutable std::vector<std::string> offered;
    mutable bool offeredKnown = false;
    bool fixed = false;
};

} // namespace engine
