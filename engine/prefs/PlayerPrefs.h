#pragma once
// The player's key-value preferences: typed int, float and string values kept in memory
// until Save, which replaces the whole file atomically.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class PlayerPrefs {
public:
    // `file` is where Save writes and Load reads; nothing is read until Load.
    explicit PlayerPrefs(std::filesystem::path file);
    // In-memory only: Save does nothing and reports success. For tests and tools.
    PlayerPrefs();

    // Reads the file, replacing the values in memory. A missing file gives empty preferences.
    // An unreadable or damaged file is moved aside (kept, never deleted), one line is logged,
    // and the preferences start empty; when only some entries are damaged the readable ones
    // are kept. Returns false only in that damaged case. Should the move aside fail, Save
    // refuses until it succeeds, so the damaged file is never overwritten.
    bool Load();

    // Writes every value: a temporary file beside the target, flushed to disk, then renamed
    // over it, so a crash at any moment leaves either the old or the new file.
    bool Save();

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A key holding another type reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& file() const { return path; }

    // Where a game keeps its preferences by default: $XDG_DATA_HOME/<gameName>/prefs.json,
    // or ~/.local/share/<gameName>/prefs.json when that variable is unset or not absolute.
    static std::filesystem::path DefaultFile(const std::string& gameName);

    // Called by Save right before the temporary file is renamed over the real one; tests use
    // it to stop a save halfway. Returning false abandons the save (the old file stays).
    std::function<bool()> beforeCommit;

private:
    using Value = std::variant<int, float, std::string>;
    std::filesystem::path path;
    std::map<std::string, Value> values;
    // A damaged file that could not be moved aside: Save must not replace it.
    bool damagedFileInPlace = false;
};

} // namespace engine
