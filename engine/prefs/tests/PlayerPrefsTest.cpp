/*
 * Exercises PlayerPrefs against real files, with the fixture giving each test its own empty
 * directory and a path for prefs.json inside it. Most tests write through one object or as raw
 * bytes, then read through a second object, so the values checked must have passed through the
 * disk. Damage tests also capture the log and look at which other files appear in the directory,
 * since a refused file has to survive under a new name. The last test stands apart from the
 * fixture because it changes environment variables instead of files.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Copies the whole file without newline translation. A file that cannot be opened gives an empty
// string, so a caller that needs the file to exist must check that separately.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces any existing content. The stream is a temporary, so it is closed at the end of the
// statement and the bytes can be read by the next one.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes that run side by side out
        // of each other's directories.
        dir = fs::path(::testing::TempDir()) /
              Cat("prefs-", ::getpid(), "-", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left this directory behind, and OtherFiles
        // would count its contents.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Every file in the directory except the preferences file itself.
    std::vector<fs::path> OtherFiles() const {
        std::vector<fs::path> found;
        // The iterator builds its paths from dir just as SetUp builds file, so comparing the paths
        // is enough. Subdirectories are listed but not entered.
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path() != file) found.push_back(entry.path());
        return found;
    }

    fs::path dir;
    fs::path file;
};

// Exposes the representation of a float, because == calls 0.0f and -0.0f equal and would hide a
// lost sign.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST_F(PlayerPrefsTest, EveryTypeRoundTripsExactly) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // These values strain a text format: both zeros, the largest and smallest magnitudes, a
    // denormal, infinities and fractions without an exact decimal form. 16777217 is 2^24 + 1,
    // which a float cannot hold, so the literal is already 16777216 here.
    const float floats[] = {0.0f,    -0.0f,   0.1f,    1.0f / 3.0f, 16777217.0f, FLT_MAX, -FLT_MAX, FLT_MIN,
                            FLT_TRUE_MIN, 1e-30f, INFINITY, -INFINITY, 123456.789f};
    // The last string needs its explicit length of 10 (3 + 1 + 6 characters); without it the
    // constructor would stop at the embedded nul.
    const std::string strings[] = {"", "plain", "quote \" backslash \\ newline \n tab \t",
                                   "\xC3\xA4\xC3\xB6\xC3\xBC \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x8F\x86",
                                   std::string("nul\0inside", 10)};
    {
        // The writer goes out of scope before the reader is made, so nothing can be carried over
        // in the object.
        PlayerPrefs prefs(file);
        for (size_t i = 0; i < std::size(ints); ++i) prefs.SetInt(Cat("i", i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) prefs.SetFloat(Cat("f", i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i) prefs.SetString(Cat("s", i), strings[i]);
        // NaN stays out of the table because its exact bits are not compared; the check below asks
        // just that it is still a NaN.
        prefs.SetFloat("nan", NAN);
        prefs.SetString("\xE9\x8D\xB5 key", "unicode key");
        ASSERT_TRUE(prefs.Save());
    }
    PlayerPrefs back(file);
    ASSERT_TRUE(back.Load());
    for (size_t i = 0; i < std::size(ints); ++i) {
        SCOPED_TRACE(Cat("int ", ints[i]));
        // The default of 42 is not in the table, so a key lost on the way cannot pass as a match.
        // The float and string loops choose their defaults the same way.
        EXPECT_EQ(back.GetInt(Cat("i", i), 42), ints[i]);
    }
    for (size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(Cat("float ", floats[i]));
        EXPECT_EQ(Bits(back.GetFloat(Cat("f", i), 42.0f)), Bits(floats[i]));
    }
    for (size_t i = 0; i < std::size(strings); ++i) {
        SCOPED_TRACE(Cat("string ", i));
        EXPECT_EQ(back.GetString(Cat("s", i), "default"), strings[i]);
    }
    EXPECT_TRUE(std::isnan(back.GetFloat("nan")));
    EXPECT_EQ(back.GetString("\xE9\x8D\xB5 key"), "unicode key");
}

TEST_F(PlayerPrefsTest, TypeMismatchReadsTheDefault) {
    PlayerPrefs prefs(file);
    prefs.SetInt("count", 3);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("name", "7");
    // No conversion takes place: the integer 3 does not read as 3.0f, and the string "7" below is
    // not parsed as a number.
    EXPECT_EQ(prefs.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("count", "none"), "none");
    EXPECT_EQ(prefs.GetInt("volume", -1), -1);
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_EQ(prefs.GetInt("missing", 9), 9);
    // Setting another type replaces the value.
    prefs.SetString("count", "three");
    EXPECT_EQ(prefs.GetInt("count", -1), -1);
    EXPECT_EQ(prefs.GetString("count"), "three");
}

TEST_F(PlayerPrefsTest, HasDeleteAndDeleteAllStayInMemoryUntilSave) {
    PlayerPrefs prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("a");
    // Deleting an unknown key must be harmless and leave "b" in place.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    {
        // A second object sees what the file holds: "a" is still there because DeleteKey has not
        // been followed by a Save.
        PlayerPrefs onDisk(file);
        ASSERT_TRUE(onDisk.Load());
        EXPECT_TRUE(onDisk.HasKey("a"));
    }
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    PlayerPrefs onDisk(file);
    ASSERT_TRUE(onDisk.Load());
    EXPECT_FALSE(onDisk.HasKey("a"));
    EXPECT_FALSE(onDisk.HasKey("b"));
}

TEST_F(PlayerPrefsTest, AbandonedSaveLeavesTheOldFileByteIdentical) {
    PlayerPrefs prefs(file);
    prefs.SetString("level", "old");
    ASSERT_TRUE(prefs.Save());
    const std::string before = ReadBytes(file);

    prefs.SetString("level", "new");
    bool tmpWasComplete = false;
    // The hook runs while the staged file is complete but not yet renamed, so it can load that
    // file as preferences of its own. Returning false then makes Save give up.
    prefs.beforeCommit = [&] {
        PlayerPrefs staged(fs::path(file.string() + ".tmp"));
        tmpWasComplete = staged.Load() && staged.GetString("level") == "new";
        return false;
    };
    EXPECT_FALSE(prefs.Save());
    // The flag starts false, so this also fails if Save did not call the hook at all.
    EXPECT_TRUE(tmpWasComplete);
    EXPECT_EQ(ReadBytes(file), before);
    // Giving up must also remove the staged file.
    EXPECT_TRUE(OtherFiles().empty());

    // With the hook cleared, the same object saves normally. The value "new" must have stayed in
    // memory through the abandoned attempt.
    prefs.beforeCommit = nullptr;
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(OtherFiles().empty()) << "the temporary file outlived the save";
    PlayerPrefs back(file);
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetString("level"), "new");
}

TEST_F(PlayerPrefsTest, SaveCreatesMissingParentFolders) {
    // Neither "a" nor "a/b" exists yet, so Save has to create two levels.
    PlayerPrefs prefs(dir / "a" / "b" / "prefs.json");
    prefs.SetInt("x", 5);
    ASSERT_TRUE(prefs.Save());
    PlayerPrefs back(dir / "a" / "b" / "prefs.json");
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetInt("x"), 5);
}

TEST_F(PlayerPrefsTest, MissingFileLoadsEmpty) {
    testing::LogCapture capture;
    PlayerPrefs prefs(file);
    // Set before Load to show that a missing file still clears what was in memory.
    prefs.SetInt("stale", 1);
    EXPECT_TRUE(prefs.Load());
    EXPECT_FALSE(prefs.HasKey("stale"));
    // A first start has no file, so that case must not produce a log line.
    EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndTheNextSaveStartsFresh) {
    // The second case lacks its closing brace, so "a" must not be salvaged although its own entry
    // is whole. The last one is valid JSON, but its entry is a bare number instead of an object
    // with "t" and "v".
    const std::string damaged[] = {
        "",
        "{\"a\": {\"t\": \"i\", \"v\": 1}",
        "[1, 2, 3]",
        "\x89PNG\r\n\x1a\n\0\0binary",
        "{\"a\": 5}",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // Each round needs an empty directory, or the file set aside by the previous round would
        // be counted again.
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteBytes(file, bytes);
        testing::LogCapture capture;
        PlayerPrefs prefs(file);
        EXPECT_FALSE(prefs.Load());
        EXPECT_FALSE(prefs.HasKey("a"));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(file.string()));

        std::vector<fs::path> aside = OtherFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].filename().string().starts_with("prefs.json.corrupt-"));
        EXPECT_EQ(ReadBytes(aside[0]), bytes);
        EXPECT_FALSE(fs::exists(file));

        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
        PlayerPrefs back(file);
        ASSERT_TRUE(back.Load());
        EXPECT_EQ(back.GetInt("fresh"), 1);
        // Compared a second time because the Save in between must not touch the copy that was set
        // aside.
        EXPECT_EQ(ReadBytes(aside[0]), bytes);
    }
}

// A FIFO used to hang the start in open(), a link to /dev/zero read until memory ran out, and
// a huge file was parsed whole. Each is now a damaged file: one line, moved aside, start empty.
TEST_F(PlayerPrefsTest, HostileFileIsRefusedKeptAsideAndNeverRead) {
    // Pairs a label for failure messages with a function that puts the unusual entry at the given
    // path. An ASSERT inside such a function leaves that function alone, not the test.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"directory", [](const fs::path& f) { fs::create_directory(f); }},
        {"oversized", [](const fs::path& f) { WriteBytes(f, "{\"a\": \"" + std::string(5u << 20, 'x') + "\"}"); }},
        {"nested too deeply", [](const fs::path& f) { WriteBytes(f, std::string(100000, '[')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        testing::LogCapture capture;
        PlayerPrefs prefs(file);
        EXPECT_FALSE(prefs.Load());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("damaged"));
        // The name and the count are checked but not the content: ReadBytes would block on the
        // FIFO and would not finish on the link to /dev/zero.
        std::vector<fs::path> aside = OtherFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].filename().string().starts_with("prefs.json.corrupt-"));
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
        // symlink_status examines the entry itself, so a link left at this path would not pass for
        // the new regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(OtherFiles().size(), 1u);
    }
}

// A player keeping settings in a dotfiles folder links prefs.json there; saving used to
// replace the link with a plain file and leave the target stale.
TEST_F(PlayerPrefsTest, SaveWritesThroughASymbolicLinkToItsTarget) {
    const fs::path dotfiles = dir / "dotfiles";
    fs::create_directories(dotfiles);
    const fs::path target = dotfiles / "statuewars.json";
    WriteBytes(target, R"({"gems": {"t": "i", "v": 3}})");
    // The link text is relative, so it resolves from the directory holding the link and not from
    // the working directory.
    fs::create_symlink(fs::path("dotfiles") / "statuewars.json", file);

    PlayerPrefs prefs(file);
    ASSERT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.GetInt("gems"), 3);
    prefs.SetInt("gems", 7);
    ASSERT_TRUE(prefs.Save());

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    // Reads the target by its own path, which shows that the new value arrived there and not just
    // behind the link's name.
    PlayerPrefs back(target);
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetInt("gems"), 7);
    // The staged file may be gone from either place it could have been written: beside the target
    // or beside the link.
    EXPECT_FALSE(fs::exists(dotfiles / "statuewars.json.tmp"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

// 80k keys took half a minute to load when each key was looked up from the front.
TEST_F(PlayerPrefsTest, ManyKeysLoadAndKeepEveryValue) {
    std::string text = "{";
    // Entry i holds the value i, with a comma before every entry but the first, giving {"k0":
    // {"t": "i", "v": 0},"k1": ... and so on.
    for (int i = 0; i < 20000; ++i) text += Cat(i ? "," : "", "\"k", i, "\": {\"t\": \"i\", \"v\": ", i, "}");
    text += "}";
    WriteBytes(file, text);
    PlayerPrefs prefs(file);
    ASSERT_TRUE(prefs.Load());
    // The default of -1 tells a missing "k0" apart from its stored value 0.
    EXPECT_EQ(prefs.GetInt("k0", -1), 0);
    EXPECT_EQ(prefs.GetInt("k19999", -1), 19999);
}

TEST_F(PlayerPrefsTest, PartlyDamagedFileKeepsItsReadableValues) {
    testing::LogCapture quiet;
    // "odd" carries a type tag that is not accepted, and 9999999999 lies beyond the int maximum of
    // 2147483647. Both entries are dropped rather than converted or clamped, while "gems" stays.
    WriteBytes(file, R"({"gems": {"t": "i", "v": 40}, "odd": {"t": "q", "v": 1}, "big": {"t": "i", "v": 9999999999}})");
    PlayerPrefs prefs(file);
    EXPECT_FALSE(prefs.Load());
    EXPECT_EQ(prefs.GetInt("gems"), 40);
    EXPECT_FALSE(prefs.HasKey("odd"));
    EXPECT_FALSE(prefs.HasKey("big"));
    // Even when some values were kept, the damaged original is moved aside whole, so the dropped
    // entries are not lost.
    EXPECT_EQ(OtherFiles().size(), 1u);
}

TEST_F(PlayerPrefsTest, SecondDamagedFileInTheSameSecondGetsItsOwnName) {
    testing::LogCapture quiet;
    for (int i = 0; i < 3; ++i) {
        WriteBytes(file, Cat("garbage ", i));
        // A new object in each round means no member can remember the names already used; the
        // earlier files must be kept regardless.
        PlayerPrefs prefs(file);
        EXPECT_FALSE(prefs.Load());
    }
    std::vector<std::string> kept;
    for (const fs::path& p : OtherFiles()) kept.push_back(ReadBytes(p));
    // Directory order is unspecified, so the contents are sorted before the comparison.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"garbage 0", "garbage 1", "garbage 2"}));
}

TEST_F(PlayerPrefsTest, InMemoryPrefsNeverTouchTheDisk) {
    PlayerPrefs prefs;
    prefs.SetInt("x", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.Load());
    EXPECT_TRUE(OtherFiles().empty());
}

TEST(PlayerPrefsDefaultFile, FollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv may invalidate the pointers from getenv. After this
    // line the pointers serve just as flags for whether a variable was set.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(PlayerPrefs::DefaultFile("StatueWars"), fs::path("/data/xdg/StatueWars/prefs.json"));
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(PlayerPrefs::DefaultFile("StatueWars"), fs::path("/home/player/.local/share/StatueWars/prefs.json"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PlayerPrefs::DefaultFile("StatueWars"), fs::path("/home/player/.local/share/StatueWars/prefs.json"));

    // XDG_DATA_HOME is already unset here, so it needs no else branch; HOME was overwritten and
    // does.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
    else ::unsetenv("HOME");
}

} // namespace
} // namespace engine
