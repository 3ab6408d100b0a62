/*
 * Runs the stored-file functions against real files, pipes, folders and links. Each test works in
 * a fresh directory of its own, which is deleted afterwards. Results are checked on the disk
 * itself as well as through the returned status or error.
 */
#include "engine/data/StoredFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoredFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and different tests apart. Clearing the
        // directory first removes what an earlier run with the same id may have left.
        dir = fs::path(::testing::TempDir()) /
              ("stored-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Reads without the code under test. A file that cannot be opened gives an empty string, the same
// as an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(StoredFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    std::ofstream(dir / "small") << "hello";
    // One byte over the limit of 100 passed below.
    std::ofstream(dir / "big") << std::string(101, 'x');
    // A plain open of a pipe for reading waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // /dev/zero has no end, so reading it to the end would never finish.
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_directory(dir / "folder");
    struct Case {
        const char* name;
        StoredRead::Status status;
        const char* error;
    };
    // A missing file has its own status and no error text; a refusal always gives its reason.
    const Case cases[] = {
        {"small", StoredRead::Status::READ, ""},
        {"missing", StoredRead::Status::MISSING, ""},
        {"big", StoredRead::Status::REFUSED, "larger than 100 bytes"},
        {"fifo", StoredRead::Status::REFUSED, "not a regular file"},
        {"zero", StoredRead::Status::REFUSED, "not a regular file"},
        {"folder", StoredRead::Status::REFUSED, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredRead read = ReadStoredFile(dir / c.name, 100);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.text, c.status == StoredRead::Status::READ ? "hello" : "");
    }
}

TEST_F(StoredFileTest, WritesGoThroughLinksToTheirTarget) {
    fs::create_directories(dir / "real");
    std::ofstream(dir / "real" / "file") << "old";
    // A relative target counts from the link's own directory, not from the working directory.
    // link2 points at this link, so the write has two steps to follow.
    fs::create_symlink("real/file", dir / "link");
    fs::create_symlink(dir / "link", dir / "link2");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(dir / "link2", "new", error)) << error;
    // symlink_status looks at the link itself. Had the write replaced the link, a regular file
    // would be found here.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "link")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "link2")));
    EXPECT_EQ(ReadBytes(dir / "real" / "file"), "new");

    // A loop of links has no target: the first link itself is replaced.
    fs::create_symlink("loopB", dir / "loopA");
    fs::create_symlink("loopA", dir / "loopB");
    ASSERT_TRUE(WriteFileAtomically(dir / "loopA", "mine", error)) << error;
    // Opening a loop fails and would read as empty, so this text proves that loopA is now a file.
    EXPECT_EQ(ReadBytes(dir / "loopA"), "mine");
}

TEST_F(StoredFileTest, AbandonedWriteLeavesTheOldFile) {
    std::ofstream(dir / "file") << "old";
    std::string error;
    // The callback answers false, which calls the write off; the temporary file must not stay
    // behind either.
    EXPECT_FALSE(WriteFileAtomically(dir / "file", "new", error, [] { return false; }));
    EXPECT_EQ(ReadBytes(dir / "file"), "old");
    EXPECT_FALSE(fs::exists(dir / "file.tmp"));
}

TEST_F(StoredFileTest, DamagedFileMovedAsideKeepsALinkAsALink) {
    fs::create_symlink("/dev/zero", dir / "orders.json");
    std::optional<fs::path> aside = MoveDamagedFileAside(dir / "orders.json");
    ASSERT_TRUE(aside);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "orders.json")));
    // The link itself was moved, still pointing where it did.
    EXPECT_EQ(fs::read_symlink(*aside), "/dev/zero");
}

} // namespace
} // namespace engine
