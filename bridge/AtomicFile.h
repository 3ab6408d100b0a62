#pragma once
// Replacing a small file so that a crash at any moment leaves either the old or the new text.
#include <filesystem>
#include <string>
#include <string_view>

namespace bridge {

// Writes a temporary file beside `file`, flushes it to the disk, renames it over `file` and
// flushes the folder. False with the reason in `error`; the old file then stays as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);

} // namespace bridge
