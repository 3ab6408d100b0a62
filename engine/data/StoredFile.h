#pragma once
// Reading and replacing the small files the game keeps: preferences, orders, records and
// content. A file is read only when it is a regular file of sane size (a FIFO would block the
// start for ever, a link to /dev/zero would read until memory runs out), and replaced so that
// a crash at any moment leaves either the old or the new text.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A player's record or preferences file larger than this is not ours: refused as damaged.
constexpr size_t MAX_RECORD_BYTES = 4u << 20;
// An authored content file larger than this is refused.
constexpr size_t MAX_CONTENT_BYTES = 16u << 20;

struct StoredRead {
    enum class Status { READ, MISSING, REFUSED };
    Status status = Status::MISSING;
    std::string text;  // READ: the whole file
    std::string error; // REFUSED: why, for the log ("not a regular file", "larger than ...")
};

// Opens without blocking and without following into devices: anything but a regular file of
// at most `maxBytes` is REFUSED; a name that does not exist is MISSING.
StoredRead ReadStoredFile(const std::filesystem::path& file, size_t maxBytes);

// Where a write to `file` lands: the final target when `file` is a symbolic link (a player
// keeping settings in a dotfiles folder), `file` itself otherwise.
std::filesystem::path WriteTarget(const std::filesystem::path& file);

// Writes a temporary file beside the target (see WriteTarget), flushes it to the disk, renames
// it over the target and flushes the folder. `beforeCommit`, when given, runs right before the
// rename; returning false abandons the write. False with the reason in `error`; the old file
// then stays as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error,
                         const std::function<bool()>& beforeCommit = {});

// Appends to a log-like file (created when missing), refusing anything but a regular file: a
// FIFO in its place would block the game on its first line. False with the reason in `error`.
bool AppendToStoredFile(const std::filesystem::path& file, std::string_view text, std::string& error);

// Renames a damaged file (the link itself, for a symbolic link) to "<file>.corrupt-<UTC time>",
// with a counter when that name is taken, so it is kept and never overwritten. The new name,
// or nullopt when the rename failed.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file);

} // namespace engine
