/*
 * Checks ContentStore against real files in a temporary folder. The fixture gives each test its
 * own root; a test usually writes its files first and then builds the store, because the index is
 * filled once at construction. LogCapture counts the logged lines, which separates a refused name
 * from a file that is merely missing.
 */
#include "engine/data/ContentStore.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ContentStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folders. Leftovers under the same name are removed before the folder is created.
        root = fs::path(::testing::TempDir()) /
               Cat("content-", ::getpid(), "-", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on file before a
        // store indexes it.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path root;
};

TEST(ContentStoreNames, ValidationTable) {
    struct Case {
        const char* name;
        bool valid;
    };
    // The refused names cover separate rules: empty text, a leading slash, "..", empty folder
    // parts, and characters outside the permitted set. A dot is such a character, so "Mine.json"
    // fails even without climbing, and "Käse" fails because of its non-ASCII letter.
    const Case cases[] = {
        {"Levels/Level1", true},
        {"Prefab/Mine", true},
        {"Units/Big Giant_2-b", true},
        {"a", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret", false},
        {"Units/../../secret", false},
        {"Units/..", false},
        {"Units//Mine", false},
        {"Units/", false},
        {"Units\\Mine", false},
        {"Mine.json", false},
        {"C:Mine", false},
        {"Units/Mine\n", false},
        {"Einheit/Käse", false},
        {"~/x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContentStore::IsValidName(c.name), c.valid);
    }
}

TEST_F(ContentStoreTest, LookupIgnoresCase) {
    Write("Levels/Level1.json", "{\"a\":1}");
    ContentStore store(root);
    const char* spellings[] = {"Levels/Level1", "levels/level1", "LEVELS/LEVEL1", "lEvElS/lEvEl1"};
    for (const char* name : spellings) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(store.Exists(name));
        EXPECT_EQ(store.ReadText(name).value_or("<none>"), "{\"a\":1}");
        // The path must carry the stored spelling, whichever one was asked for; on a
        // case-sensitive file system the asked spelling might not open.
        EXPECT_EQ(store.PathOf(name, ".json").value_or(""), root / "Levels/Level1.json");
    }
    // The extension is matched without regard to case as well.
    EXPECT_TRUE(store.Exists("levels/level1", ".JSON"));
}

TEST_F(ContentStoreTest, ExtensionSelectsTheFile) {
    // Two files differ only in extension, so an index keyed by name alone would lose one of them.
    Write("Fonts/Main.ttf", "font");
    Write("Fonts/Main.json", "{}");
    ContentStore store(root);
    EXPECT_EQ(store.ReadText("Fonts/Main", ".ttf").value_or(""), "font");
    EXPECT_EQ(store.ReadText("Fonts/Main").value_or(""), "{}");
    EXPECT_FALSE(store.Exists("Fonts/Main", ".png"));
}

TEST_F(ContentStoreTest, MissingFileGivesNothingAndLogsNothing) {
    Write("Units/Miner.json", "{}");
    ContentStore store(root);
    // Created after the store, so the count covers the lookups and not the indexing.
    testing::LogCapture capture;
    EXPECT_FALSE(store.Exists("Units/Archer"));
    EXPECT_FALSE(store.ReadText("Units/Archer").has_value());
    EXPECT_FALSE(store.PathOf("Units/Archer", ".json").has_value());
    EXPECT_FALSE(store.ReadText("Units").has_value()); // a folder is not a file
    EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST_F(ContentStoreTest, FilesAddedAfterIndexingAreNotSeen) {
    // The store is built while the folder is still empty; the order of these two lines is the
    // point of the test.
    ContentStore store(root);
    Write("Late.json", "{}");
    EXPECT_FALSE(store.Exists("Late"));
}

TEST_F(ContentStoreTest, RefusedNameLogsOneLineAndNeverReadsOutsideTheRoot) {
    Write("Content/Inside.json", "inside");
    // A real file just outside the store's root. If a climbing name were followed, the read would
    // return "outside" instead of nothing.
    Write("Outside.json", "outside");
    ContentStore store(root / "Content");
    const char* refused[] = {"../Outside", "/Outside", "", "Inside.json"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        // A fresh capture for each name ties the single expected line to that one lookup.
        testing::LogCapture capture;
        EXPECT_FALSE(store.ReadText(name).has_value());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::WARNING);
        EXPECT_TRUE(capture.Contains(Cat('"', name, '"')));
    }
    testing::LogCapture capture;
    EXPECT_FALSE(store.PathOf("../Outside", ".json").has_value());
    EXPECT_FALSE(store.Exists("a//b"));
    EXPECT_TRUE(store.ListFolder("../").empty());
    // The extension is joined to the name, so a path hidden in it has to be refused too.
    EXPECT_FALSE(store.Exists("Inside", "/../x"));
    // One line for each of the four calls above, which shows that PathOf, Exists and ListFolder
    // log refusals as ReadText does.
    EXPECT_EQ(capture.Lines().size(), 4u);
}

TEST_F(ContentStoreTest, FolderListsDirectFilesSortedIgnoringCase) {
    Write("Units/miner.json", "{}");
    Write("Units/Archer.json", "{}");
    Write("Units/brantor.json", "{}");
    Write("Units/Zombie.json", "{}");
    Write("Units/Giant.txt", "not json");
    Write("Units/Deep/Hidden.json", "{}");
    // The inner dot makes this name one that lookups would refuse, so the listing leaves it out.
    Write("Units/Bad.Name.json", "{}");
    // Shares its first letters with "Units" and would slip in if the folder were compared without
    // its closing slash.
    Write("UnitsExtra/Other.json", "{}");
    Write("Top.json", "{}");
    ContentStore store(root);
    // Plain byte order would put capitals first and give Archer, Zombie, brantor, miner.
    std::vector<std::string> expected = {"Archer", "brantor", "miner", "Zombie"};
    EXPECT_EQ(store.ListFolder("Units"), expected);
    EXPECT_EQ(store.ListFolder("units"), expected);
    EXPECT_EQ(store.ListFolder("Units", ".txt"), std::vector<std::string>{"Giant"});
    EXPECT_EQ(store.ListFolder("Units/Deep"), std::vector<std::string>{"Hidden"});
    EXPECT_TRUE(store.ListFolder("Nowhere").empty());
}

TEST_F(ContentStoreTest, MissingRootLogsAndFindsNothing) {
    // Here the capture comes before the store, because the missing root is reported during
    // construction.
    testing::LogCapture capture;
    ContentStore store(root / "absent");
    EXPECT_EQ(capture.CountProblems(), 1u);
    EXPECT_FALSE(store.Exists("Anything"));
    EXPECT_TRUE(store.ListFolder("Units").empty());
}

} // namespace
} // namespace engine
