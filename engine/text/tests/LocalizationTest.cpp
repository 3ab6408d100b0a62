/*
 * Checks Localization against two kinds of content: the game's own tables, and small ones written
 * to a temporary folder where a rule needs incomplete or broken data. Plain lookups share one
 * read-only instance, while tests that switch the language, add listeners or set a script check
 * build their own, so no such change carries over from test to test. Where log lines are counted,
 * the capture is set up before the call that may log them.
 */
#include "engine/text/Localization.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

// The game's own content: the language list, the device table and the first tables.
const Localization& Game() {
    // Built on the first call and kept, so the lookups that share it read the tables only once.
    // Being const, it stays on the starting language. The ContentStore is a temporary that ends
    // with this statement; Localization has no member that refers to it and answers from its own
    // maps.
    static const Localization game{ContentStore(GAME_CONTENT_DIR)};
    return game;
}

TEST(Localization, ContentLoadsWithoutProblems) {
    testing::LogCapture log;
    // The tables are read in this constructor, so the capture has to be in place before it.
    Localization texts{ContentStore(GAME_CONTENT_DIR)};
    EXPECT_EQ(log.CountProblems(), 0u);
    EXPECT_EQ(texts.currentLanguage(), "English");
    // Counts the listed languages, so a language added to or taken from the game's list changes
    // this number.
    EXPECT_EQ(texts.Languages().size(), 23u);
    for (const char* l : {"English", "Russian", "Chinese (Simplified)", "Chinese (Traditional)", "Portuguese (Brazil)"})
        EXPECT_TRUE(texts.HasLanguage(l)) << l;
}

TEST(Localization, TermLookupAndMissingTermsReadEmpty) {
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // A missing key and an unlisted language both read as empty text. Neither falls back to
    // English, which leaves that choice to the caller.
    const Case cases[] = {
        {"English", "Hard", "Hard"},
        {"Russian", "Hard", "Сложный"},
        {"Chinese (Simplified)", "Hard", "困难"},
        {"Russian", "No such term", ""},
        {"Greek", "Hard", "Δύσκολο"},
        {"Arabic", "Hard", "صعب"},
        {"Klingon", "Hard", ""},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; every row fails at the same place in the code
        // otherwise.
        SCOPED_TRACE(Cat(c.language, " / ", c.key));
        EXPECT_EQ(Game().GetTerm(c.key, c.language), c.text);
    }
}

// "1 nights": a count took the plural whatever it was.
TEST(Localization, ACountedWordTakesTheFormItsCountAsks) {
    struct Case {
        const char* language;
        long count;
        const char* text;
    };
    // The counts sit where the plural rules turn. In Russian the last digit decides (1 and 21
    // "ночь", 2 and 22 "ночи"), except that endings 11 to 14 take the form of 5, hence 11 and 112.
    // Polish keeps its singular for 1 alone, so 21 differs from Russian. French treats 0 as
    // singular, and Japanese has one form for all counts. Klingon has no table, so neither the
    // counted key nor the plain one is found.
    const Case cases[] = {
        {"English", 0, "nights"},   {"English", 1, "night"},   {"English", 2, "nights"},  {"English", 21, "nights"},
        {"French", 0, "nuit"},      {"French", 2, "nuits"},    {"German", 1, "Nacht"},    {"German", 3, "Nächte"},
        {"Russian", 1, "ночь"},     {"Russian", 2, "ночи"},    {"Russian", 5, "ночей"},   {"Russian", 11, "ночей"},
        {"Russian", 21, "ночь"},    {"Russian", 22, "ночи"},   {"Russian", 112, "ночей"}, {"Ukrainian", 3, "ночі"},
        {"Polish", 1, "noc"},       {"Polish", 21, "nocy"},    {"Polish", 24, "noce"},    {"Czech", 4, "noci"},
        {"Czech", 5, "nocí"},       {"Romanian", 2, "nopți"},  {"Romanian", 20, "de nopți"},
        {"Arabic", 2, "ليلتين"},    {"Arabic", 5, "ليالٍ"},    {"Japanese", 1, "夜"},      {"Japanese", 7, "夜"},
        {"Klingon", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Cat(c.language, " / ", c.count));
        EXPECT_EQ(Game().GetCountedTerm("nights", c.count, c.language), c.text);
    }
    // With no "Hard_one" in the table, the lookup goes on to the plain key.
    EXPECT_EQ(Game().GetCountedTerm("Hard", 1, "English"), "Hard") << "a word without forms reads as itself";
}

// A language's folder adds tables after its main one; a later table wins a shared key, and a
// broken one is reported with its file name without losing the others.
TEST(Localization, FolderTablesJoinTheLanguageInNameOrder) {
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time out of each other's folder. The checks below
    // use EXPECT, which carries on after a failure, so the folder is still removed at the end.
    fs::path root = fs::temp_directory_path() / ("localization-folders-" + std::to_string(::getpid()));
    fs::create_directories(root / "Texts" / "English");
    // Each unnamed stream is closed at the end of its statement, so the whole text is in the file
    // before Localization reads it.
    std::ofstream(root / "Texts" / "Languages.json") << R"({"default": "English", "languages": [{"name": "English", "file": "English"}]})";
    std::ofstream(root / "Texts" / "English.json") << R"({"Play": "Play", "Back": "Back"})";
    // Replaces "Back" from the main table and adds "Map", which B.json then replaces. "Play" stays
    // as English.json has it.
    std::ofstream(root / "Texts" / "English" / "A.json") << R"({"Back": "Go back", "Map": "Map"})";
    std::ofstream(root / "Texts" / "English" / "B.json") << R"({"Map": "Campaign map"})";
    // Cut off after the colon, so it does not parse. It must cost one logged problem and none of
    // the terms read before it.
    std::ofstream(root / "Texts" / "English" / "C.json") << R"({"Broken": )";
    {
        testing::LogCapture log;
        // The braces matter: with round brackets this would declare a function that takes a
        // ContentStore named root.
        Localization texts{ContentStore(root)};
        EXPECT_EQ(texts.GetTerm("Play"), "Play");
        EXPECT_EQ(texts.GetTerm("Back"), "Go back");
        EXPECT_EQ(texts.GetTerm("Map"), "Campaign map");
        EXPECT_EQ(log.CountProblems(), 1u);
        EXPECT_TRUE(log.Contains("Texts/English/C.json"));
    }
    fs::remove_all(root);
}

TEST(Localization, LanguageSwitchTellsListenersOnce) {
    Localization texts{ContentStore(GAME_CONTENT_DIR)};
    int calls = 0;
    std::string seen;
    texts.AddLanguageChangedListener([&] {
        ++calls;
        seen = texts.GetTerm("Normal");
    });
    // ASSERT, because the counts below mean nothing if the first switch fails.
    ASSERT_TRUE(texts.SetCurrentLanguage("Russian"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "Обычный") << "listeners see the new language already set";
    texts.SetCurrentLanguage("Russian");
    texts.LocalizeAll();
    EXPECT_EQ(calls, 1) << "same language, no forced refresh: nothing to redo";
    texts.LocalizeAll(true);
    EXPECT_EQ(calls, 2);
    // Started only now, so that the count covers just the refused switch.
    testing::LogCapture log;
    EXPECT_FALSE(texts.SetCurrentLanguage("russian")) << "names match exactly";
    EXPECT_EQ(texts.currentLanguage(), "Russian");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.CountProblems(), 1u);
}

TEST(Localization, ListenerRemovedDuringARefreshIsNotCalled) {
    Localization texts{ContentStore(GAME_CONTENT_DIR)};
    // The first listener is added before the second has an id, so it captures this variable by
    // reference and reads it when called. Ids start at 1, so 0 names no listener.
    Localization::ListenerId second = 0;
    int secondCalls = 0;
    texts.AddLanguageChangedListener([&] { texts.RemoveLanguageChangedListener(second); });
    second = texts.AddLanguageChangedListener([&] { ++secondCalls; });
    texts.SetCurrentLanguage("Russian");
    // The second switch shows that the removed listener stays away, and that removing an id
    // already gone does no harm.
    texts.SetCurrentLanguage("English");
    EXPECT_EQ(secondCalls, 0);
}

TEST(Localization, DeviceLanguageMapsToTheGamesLanguage) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* system;
        const char* listed; // the listed language the device names; nullptr: none
    };
    // The codeset after the dot and the modifier after "@" do not count. The region matters only
    // for Chinese here: pt_BR and pt_PT both give "Portuguese", while zh_CN and zh_TW differ.
    // Hebrew is a known device language with no listed counterpart, so the game starts in its
    // default.
    const Case cases[] = {
        {nullptr, "pt_BR.UTF-8", "Portuguese", "Portuguese (Brazil)"},
        {nullptr, "pt_PT.UTF-8", "Portuguese", "Portuguese (Brazil)"},
        {nullptr, "he_IL.UTF-8", "Hebrew", nullptr},
        {nullptr, "zh_CN.UTF-8", "Chinese (Simplified)", "Chinese (Simplified)"},
        {nullptr, "zh_TW.UTF-8", "Chinese (Traditional)", "Chinese (Traditional)"},
        {nullptr, "zh", "Chinese", "Chinese (Simplified)"},
        {nullptr, "ru_RU.UTF-8", "Russian", "Russian"},
        {nullptr, "de_DE@euro", "German", "German"},
        {nullptr, "th_TH.UTF-8", "Thai", "Thai"},
        {nullptr, "ar_EG.UTF-8", "Arabic", "Arabic"},
        {nullptr, "C.UTF-8", "Unknown", nullptr},
        {nullptr, "POSIX", "Unknown", nullptr},
        {nullptr, nullptr, "Unknown", nullptr},
        {"fr_FR.UTF-8", "ru_RU.UTF-8", "French", "French"}, // LC_ALL wins
        {"", "ja_JP.UTF-8", "Japanese", "Japanese"},       // an empty LC_ALL is unset
        {"ru_RU.UTF-8", "fr_FR.UTF-8", "Russian", "Russian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Cat(c.lcAll ? c.lcAll : "(unset)", " / ", c.lang ? c.lang : "(unset)"));
        // The values are passed in rather than read from the environment, so the result does not
        // depend on the machine that runs the test.
        const std::string system = Localization::DeviceSystemLanguage(c.lcAll, c.lang);
        EXPECT_EQ(system, c.system);
        // A device language starts the game in it only while its table is complete; else in English.
        const std::string game = c.listed && Game().IsOffered(c.listed) ? c.listed : "English";
        EXPECT_EQ(Game().LanguageForDevice(system), game);
    }
    // Every listed language has its whole table now, Arabic and Thai included.
    for (const char* name : {"English", "Russian", "Chinese (Simplified)", "Arabic", "Thai"})
        EXPECT_TRUE(Game().IsOffered(name)) << name;
}

TEST(Localization, OnlyCompleteDrawableTablesAreOffered) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("localization-offered-" + std::to_string(::getpid()));
    fs::create_directories(root / "Texts");
    // Dutch is listed without a file and has no device entry: it is a known name, but can be
    // neither offered nor chosen for a device.
    std::ofstream(root / "Texts" / "Languages.json") << R"({"default": "English", "languages": [
        {"name": "English", "file": "English"}, {"name": "Russian", "file": "Russian"},
        {"name": "German", "file": "German"}, {"name": "Greek", "file": "Greek"},
        {"name": "Thai", "file": "Thai"}, {"name": "Dutch"}],
      "deviceLanguages": {"Russian": "Russian", "German": "German", "Greek": "Greek", "Thai": "Thai"}})";
    std::ofstream(root / "Texts" / "English.json") << R"({"Play": "Play", "Back": "Back"})";
    // "Extra" is not in the default table. Only that table's keys are required, so a surplus term
    // does not count against Russian.
    std::ofstream(root / "Texts" / "Russian.json") << R"({"Play": "Играть", "Back": "Назад", "Extra": "Ещё"})";
    std::ofstream(root / "Texts" / "German.json") << R"({"Play": "Spielen"})";           // "Back" missing
    std::ofstream(root / "Texts" / "Greek.json") << R"({"Play": "Παίξε", "Back": ""})"; // "Back" blank
    std::ofstream(root / "Texts" / "Thai.json") << R"({"Play": "เล่น", "Back": "กลับ"})";
    {
        Localization texts{ContentStore(root)};
        // This first ask works the list out with no script check set. A blank text counts as
        // missing, so Greek drops out just as German does.
        EXPECT_EQ(texts.OfferedLanguages(), (std::vector<std::string>{"English", "Russian", "Thai"}));
        // Pretend the fonts have no Thai glyphs: Thai drops out, from the list and the device start.
        texts.SetScriptCheck([](std::string_view s) { return s.find("\xE0\xB8") == std::string_view::npos; });
        // The list was already worked out above, so this shows that a new check discards it. UTF-8
        // writes U+0E00 to U+0E3F with the leading bytes E0 B8; both Thai texts hold such a letter
        // (ล, U+0E25, is E0 B8 A5) and the others hold none.
        EXPECT_EQ(texts.OfferedLanguages(), (std::vector<std::string>{"English", "Russian"}));
        struct Case {
            const char* device;
            const char* game;
        };
        for (const Case& c : {Case{"Russian", "Russian"}, Case{"German", "English"}, Case{"Greek", "English"},
                              Case{"Thai", "English"}, Case{"Dutch", "English"}})
            EXPECT_EQ(texts.LanguageForDevice(c.device), c.game) << c.device;
        // Listed languages stay selectable by name for code that asks for them; only the picker narrows.
        EXPECT_TRUE(texts.HasLanguage("German"));
        EXPECT_FALSE(texts.IsOffered("German"));
        EXPECT_FALSE(texts.IsOffered("russian")); // names are exact
    }
    fs::remove_all(root);
}

} // namespace
} // namespace engine
