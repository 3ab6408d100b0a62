// Every name the game's code and content ask for exists in the content folder, and the
// check itself catches one planted bad name of each kind, naming it.
#include "app/tests/ContentCheck.h"

#include "engine/data/ContentStore.h"
#include "engine/data/Json.h"
#include "engine/render/TextMetrics.h"
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

// Ends each entry with a newline, so an empty list gives an empty string. The result serves as the
// failure message of the first test and as the text the planted-fault test searches.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Gaps known today, each with what is missing; a line goes when its content lands.
struct KnownGap {
    // Matched as a substring of a reported problem, not as the whole line, so it needs no file
    // path but must be long enough to fit just the intended gap. An empty string here would match,
    // and so hide, every problem.
    const char* problem;
    const char* why;
};
// An entry that matches no problem raises no failure, so an outdated one has to be removed by
// hand. The array needs at least one element to compile.
const KnownGap KNOWN_GAPS[] = {
    {"Pikovar.shiledUpgrades: no attachment", "read by the spearman but never worn: the skins dress him"},
    {"Pikovar.helmetUpgrades: no attachment", "read by the spearman but never worn: the skins dress him"},
    {"Pikovar.spearUpgrades: no attachment", "read by the spearman but never worn: the skins dress him"},
};

TEST(ContentCheckTest, EveryNameTheGameAsksForExists) {
    const std::vector<CodeName> names = ScanSources(GAME_SOURCE_DIR);
    // Guards against a hollow pass: a scan that found nothing would hand CheckCodeNames an empty
    // list, and no code name would be tested. As an EXPECT it lets the content check below run
    // anyway.
    EXPECT_GT(names.size(), 100u) << "the scan found the call sites";
    ContentCheck check(GAME_CONTENT_DIR);
    check.CheckCodeNames(names);
    check.CheckContent();
    std::vector<std::string> problems;
    for (const std::string& p : check.Problems())
        if (std::none_of(std::begin(KNOWN_GAPS), std::end(KNOWN_GAPS),
                         [&](const KnownGap& gap) { return p.find(gap.problem) != std::string::npos; }))
            problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ContentCheckTest, EveryTextOfEveryOfferedLanguageHasItsGlyphs) {
    const engine::ContentStore content(GAME_CONTENT_DIR);
    engine::TextMetrics metrics(engine::FontSettings::Load(content));
    // The glyph answers below mean something only with the fonts loaded, so the test stops here
    // without them.
    ASSERT_TRUE(metrics.FontsAvailable());
    ContentCheck check(GAME_CONTENT_DIR);
    check.CheckContent();
    engine::Localization texts(content);
    // Keeps the loop below from passing on an empty or nearly empty list of languages.
    ASSERT_GE(texts.OfferedLanguages().size(), 3u);
    for (const std::string& language : texts.OfferedLanguages())
        for (const std::string& key : check.TermKeys()) {
            // The keys come from the default language and are looked up in each offered one, so
            // the failure names the language, the key and the text that cannot be drawn.
            const std::string text = texts.GetTerm(key, language);
            EXPECT_TRUE(metrics.AllGlyphsProvided(text)) << language << " " << key << ": " << text;
        }
    // Literal texts belong to no language table, so one pass over them is enough.
    for (const std::string& text : check.LiteralTexts()) EXPECT_TRUE(metrics.AllGlyphsProvided(text)) << text;
}

// Every language with a finished table reaches the picker: complete, and drawn by the fonts the
// game opens (the same script check the runtime sets).
TEST(ContentCheckTest, EveryTranslatedLanguageIsOffered) {
    const engine::ContentStore content(GAME_CONTENT_DIR);
    // Held by a shared pointer because the callback stored in texts copies it: the metrics then
    // live as long as the callback, whatever the order of destruction.
    auto metrics = std::make_shared<engine::TextMetrics>(engine::FontSettings::Load(content));
    ASSERT_TRUE(metrics->FontsAvailable());
    engine::Localization texts(content);
    texts.SetScriptCheck([metrics](std::string_view text) { return metrics->AllGlyphsProvided(text); });
    // Kept by hand and compared by exact name; a new translation is covered here once its name is
    // added.
    const char* const TRANSLATED[] = {
        "English", "Arabic", "Chinese (Simplified)", "Chinese (Traditional)", "Czech",    "Dutch",
        "French",  "German",               "Greek",                 "Indonesian", "Italian",
        "Japanese", "Korean",              "Polish",                "Portuguese (Brazil)", "Romanian",
        "Russian", "Spanish",              "Swedish",               "Turkish",  "Ukrainian",
        "Thai",    "Vietnamese",
    };
    for (const char* language : TRANSLATED) EXPECT_TRUE(texts.IsOffered(language)) << language;
}

// The main menu's globe lists every offered language, each once: a language with a finished
// table but no card could only be reached through the desktop's language.
TEST(ContentCheckTest, TheLanguageListHoldsACardForEveryOfferedLanguage) {
    const engine::ContentStore content(GAME_CONTENT_DIR);
    auto metrics = std::make_shared<engine::TextMetrics>(engine::FontSettings::Load(content));
    ASSERT_TRUE(metrics->FontsAvailable());
    engine::Localization texts(content);
    // The same script check as in the test above, so the cards are compared with a list that takes
    // the fonts into account.
    texts.SetScriptCheck([metrics](std::string_view text) { return metrics->AllGlyphsProvided(text); });
    engine::Json scene;
    ASSERT_TRUE(engine::TryParseJson(content.ReadText("Scenes/StartScene").value_or(""), scene));
    std::vector<std::string> cards;
    // A stack of pointers into scene replaces recursion, so scene must stay unchanged while the
    // walk runs. The order of visits does not matter, since the names are sorted afterwards.
    std::vector<const engine::Json*> pending{&scene};
    while (!pending.empty()) {
        const engine::Json* j = pending.back();
        pending.pop_back();
        // The type test comes after is_object and contains because indexing a constant object by
        // an absent key is not allowed.
        if (j->is_object() && j->contains("type") && (*j)["type"] == "LanguageCard")
            cards.push_back((*j)["fields"]["languageIdentifier"].get<std::string>());
        // Descends through arrays and objects alike, so a card is found at any depth of children.
        // Scalars have nothing below them and end their branch.
        if (j->is_structured())
            for (const engine::Json& child : *j) pending.push_back(&child);
    }
    std::vector<std::string> offered = texts.OfferedLanguages();
    // Sorting both lists leaves the order of the cards in the scene free, but duplicates are kept:
    // two English cards against one offered English make the lists differ.
    std::sort(cards.begin(), cards.end());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(cards, offered);
}

// Builds a small content folder that mixes sound records with planted faults. A fault added here
// also needs its line in the expected list of the test below, which compares the number of
// problems too.
class ContentCheckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal that follows clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("content-check-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The folders come first because an output stream creates no directories, and Write does
        // not report a file it could not open.
        for (const char* folder : {"Scenes", "Sounds", "Sprites", "Skeletons", "Texts/English", "Units", "Effects", "Src/menus", "Personalities",
                                   "Levels/Missions"})
            fs::create_directories(root / folder);
        Write("Sounds/Click_1.json", "{}");
        Write("Sprites/Good.json", "{}");
        Write("Effects/Dust.json", "{}");
        // The one skeleton knows the skin plain, the attachment sword in the slot weapon and the
        // animation Stand; other names asked of it below are the planted faults.
        Write("Skeletons/Body.json", R"({"skins": {"plain": {"weapon": {"sword": {}}}}, "animations": {"Stand": {}}})");
        Write("Texts/Languages.json", R"({"default": "English", "languages": [{"name": "English", "file": "English"}]})");
        Write("Texts/English.json", R"({"good_term": "Good"})");
        // The skeleton sits on the child Body while Miner sits on the parent, so this also tests
        // that a component's names are checked against a skeleton further down. The skin plain and
        // the animation Stand are good; axe, Dance and Thud are not.
        Write("Units/Walker.json", R"({"name": "Walker", "components": [
            {"type": "Miner", "fields": {"skin": "plain", "slot_weapon": "axe", "strikeSound": "Thud",
                                          "standAnimations": ["Stand", "Dance"]}}],
            "children": [{"name": "Body", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": "Body"}}]}]})");
        // Good and bad stand side by side: Page carries the tag Panel and Loose does not, Preview
        // has a real skeleton with an unknown skin, and Ghost names an unknown skeleton. The
        // card's english fails on its case alone.
        Write("Scenes/Menu.json", R"({"name": "Menu", "objects": [{"name": "Canvas", "components": [
            {"type": "AudioSource", "fields": {"clip": "Boom_1"}},
            {"type": "GuideMenu", "fields": {"pages": ["Page", "Loose"]}}], "children": [
            {"name": "Page", "tag": "Panel", "components": [{"type": "Image", "fields": {"sprite": "Missing"}}]},
            {"name": "Loose", "components": [{"type": "LocalizedText", "fields": {"termKey": "lost_term"}}]},
            {"name": "Preview", "components": [{"type": "SkeletonGraphic", "fields": {"skeletonName": "Body", "skinName": "fancy"}}]},
            {"name": "Ghost", "components": [{"type": "SkeletonGraphic", "fields": {"skeletonName": "Nobody"}}]},
            {"name": "Card", "components": [{"type": "LanguageCard", "fields": {"languageIdentifier": "english"}}]},
            {"name": "Buy", "components": [{"type": "UpgradeButton", "fields": {"upgrade": "laser_eyes"}}]},
            {"template": "Prefab/Nothing", "name": "Placed"}]}]})");
        // The bracket's opponents: enough TOP, but a MID, a BOTTOM and six fillers short; the
        // player is no opponent, and a record of no known type or of no known tier counts for none.
        for (const auto& [file, type, tier] : std::vector<std::array<std::string, 3>>{
                 {"A", "GRANDMA", "TOP"}, {"B", "CHEERLEADER", "TOP"}, {"C", "FOOTBALLER", "MID"}, {"D", "CLIMBER", "MID"},
                 {"E", "BIKER", "MID"}, {"F", "GOTH", "BOTTOM"}, {"G", "PLAYER", ""}, {"H", "FILLER1", ""}})
            Write(("Personalities/" + file + ".json").c_str(),
                  ("{\"name\": \"" + file + "\", \"components\": [{\"type\": \"Personality\", \"fields\": {\"type\": \"" + type +
                   "\", \"tier\": \"" + (tier.empty() ? "BOTTOM" : tier) + "\"}}]}")
                      .c_str());
        Write("Personalities/I.json", R"({"name": "I", "components": [{"type": "Personality", "fields": {"type": "GOBLIN", "tier": "TOP"}}]})");
        Write("Personalities/J.json", R"({"name": "J", "components": [{"type": "Personality", "fields": {"type": "NERD", "tier": "LOW"}}]})");
        // Three missions: the first fine, the second with no level, the third not named by its number.
        Write("Levels/Missions/1.json", R"({"name": "1", "components": []})");
        // The name "2" is a valid number without a level file, while "Three" fails as a number and
        // is expected to give that one problem, not a missing level as well.
        Write("MissionsData.json", R"({"name": "MissionsData", "components": [{"type": "MissionsData", "fields": {"levels": [
            {"levelName": "1"}, {"levelName": "2"}, {"levelName": "Three"}]}}]})");
        // A ladder one card short of the bracket, and a saga with a card more than its missions.
        std::string ladder = R"({"name": "TournamentScene", "objects": [{"name": "Ladder", "components": [], "children": [)";
        for (int i = 0; i < 30; ++i)
            ladder += std::string(i ? "," : "") + R"({"name": "Card", "components": [{"type": "TournamentCard", "fields": {}}]})";
        // The tail closes the children, the Ladder object, the objects list and the scene, in that
        // order.
        Write("Scenes/TournamentScene.json", (ladder + "]}]}").c_str());
        std::string saga = R"({"name": "SagaScene", "objects": [{"name": "Cards", "components": [], "children": [)";
        // Four cards stand against the three rows of MissionsData; the two faulty rows still count
        // as missions.
        for (int i = 0; i < 4; ++i)
            saga += std::string(i ? "," : "") + R"({"name": "Card", "components": [{"type": "MissionCard", "fields": {}}]})";
        Write("Scenes/SagaScene.json", (saga + "]}]}").c_str());
        Write("Src/menus/Screen.cpp", R"(void Go() {
    LoadScene(engine(), "Nowhere", false);
    GetEffect(engine(), "Smoke");
    progress::Events().PlayUiSound(ok ? "Click" : "Buzz");
    Localized(engine(), "good_term");
})");
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // check reads it.
    void Write(const char* rel, const char* text) { std::ofstream(root / rel) << text; }
    fs::path root;
};

TEST_F(ContentCheckFixture, EachPlantedBadNameIsReportedByName) {
    ContentCheck check(root);
    // Reported paths are relative to the folder given here, hence "menus/Screen.cpp" without
    // "Src".
    check.CheckCodeNames(ScanSources(root / "Src"));
    check.CheckContent();
    const std::string report = Joined(check.Problems());
    // The tallies follow from the records: C, D and E make 3 MID, and F alone makes 1 BOTTOM,
    // because G and H are also written with the tier BOTTOM but are a player and a filler. H is
    // the 1 FILLER.
    const char* expected[] = {
        "menus/Screen.cpp:2: no scene \"Nowhere\"",
        "menus/Screen.cpp:3: no effect \"Smoke\"",
        "menus/Screen.cpp:4: no sound group \"Buzz\"",
        "no clip \"Boom_1\"",
        "no sprite \"Missing\"",
        "no term \"lost_term\"",
        "no skin of skeleton Body \"fancy\"",
        "no skeleton \"Nobody\"",
        "no listed language \"english\"",
        "no upgrade key \"laser_eyes\"",
        "no template \"Prefab/Nothing\"",
        "no page tagged \"Panel\" at \"Loose\"",
        "Miner.slot_weapon: no attachment of skeleton Body \"axe\"",
        "Miner.standAnimations: no animation of skeleton Body \"Dance\"",
        "Miner: no sound group \"Thud\"",
        "Personalities: 3 MID personalities, 4 needed",
        "Personalities: 1 BOTTOM personalities, 2 needed",
        "Personalities: 1 FILLER personalities, 7 needed",
        "Personalities/J.json/J Personality: no opponent tier \"LOW\"",
        "Personalities/I.json/I Personality: no personality type \"GOBLIN\"",
        "MissionsData.json/MissionsData MissionsData: no template \"Levels/Missions/2\"",
        "MissionsData row 3: no decimal mission name \"Three\"",
        "Scenes/TournamentScene.json: 30 ladder cards (TournamentCard), 31 needed",
        "Scenes/SagaScene.json: 4 saga cards (MissionCard) for 3 missions",
    };
    for (const char* line : expected) EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    // The search above proves that the planted faults are found; the equal count proves that
    // nothing else is reported, such as a complaint about the good names.
    EXPECT_EQ(check.Problems().size(), std::size(expected)) << report;
    EXPECT_EQ(report.find("Click"), std::string::npos) << "a clip's group is its name before the last underscore";
}

} // namespace
} // namespace game
