#pragma once
// Read access to the authored content folder. Names are relative, use "/" as separator,
// carry no extension and are matched case-insensitively ("levels/level1" finds
// "Levels/Level1.json"). Names outside the content folder are refused.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentStore {
public:
    ContentStore() = default;
    // Indexes every file below root once; files added later are not seen.
    explicit ContentStore(std::filesystem::path root);

    // Letters, digits, '_', '-', ' ' and '/' only; no "..", no leading '/', not empty, no
    // empty folder part ("a//b", "a/"). Every lookup below refuses other names with one
    // logged line.
    static bool IsValidName(std::string_view name);

    bool Exists(std::string_view name, std::string_view extension = ".json") const;
    // The whole file. A refused name logs one line and gives nullopt; a missing file gives
    // nullopt without logging (callers decide whether that is worth a line).
    std::optional<std::string> ReadText(std::string_view name, std::string_view extension = ".json") const;
    // Names (without extension, in their stored case) of the files directly inside a folder
    // with the given extension, sorted case-insensitively so the order is the same everywhere.
    // The names are the file names only ("Mine" for "Prefab/Mine.json"); files whose names
    // would be refused are left out.
    std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension = ".json") const;
    // Full path of a content file, for loaders that read files themselves (fonts, images).
    std::optional<std::filesystem::path> PathOf(std::string_view name, std::string_view extension) const;

    const std::filesystem::path& root() const { return rootDir; }

private:
    // The stored relative path of a file, or null (logging a refused name).
    const std::string* Find(std::string_view name, std::string_view extension) const;

    std::filesystem::path rootDir;
    // lower-case "folder/name.ext" -> relative path as stored
    std::map<std::string, std::string> index;
};

} // namespace engine
