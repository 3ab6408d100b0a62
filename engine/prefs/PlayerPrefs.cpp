#include "engine/prefs/PlayerPrefs.h"
// The file is one JSON object, a key per value, each value tagged with its type so an int
// stays an int: {"volume": {"t": "f", "v": 0.5}, "level": {"t": "i", "v": 3}}. Floats go
// through double, whose shortest printed form reads back to the same bits; infinities and
// NaN, which JSON has no number for, are written as the strings "inf", "-inf" and "nan".
//
// Saving never edits the file in place: the whole content goes to "<file>.tmp", which is
// flushed to the disk before it is renamed over the file, and the directory is flushed after
// the rename so the new name itself survives a power cut. A file that is a symbolic link is
// written through: the temporary file sits beside the link's target and replaces it there.

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/data/StoredFile.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* LOG_CATEGORY = "prefs";

Json EncodeFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}

bool DecodeFloat(const Json& v, float& out) {
    if (v.is_number()) {
        out = static_cast<float>(v.get<double>());
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& text = v.get_ref<const std::string&>();
    if (text == "inf") out = INFINITY;
    else if (text == "-inf") out = -INFINITY;
    else if (text == "nan") out = NAN;
    else return false;
    return true;
}

bool DecodeInt(const Json& v, int& out) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    auto i = v.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    out = static_cast<int>(i);
    return true;
}

} // namespace

PlayerPrefs::PlayerPrefs(fs::path file) : path(std::move(file)) {}
PlayerPrefs::PlayerPrefs() = default;

fs::path PlayerPrefs::DefaultFile(const std::string& gameName) {
    // Relative values of XDG_DATA_HOME are to be ignored, so a stray setting cannot scatter
    // preferences into whatever the current directory is.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (dataHome && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if ((!home || !*home)) {
            const passwd* entry = ::getpwuid(::getuid());
            home = entry ? entry->pw_dir : nullptr;
        }
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / gameName / "prefs.json";
}

bool PlayerPrefs::Load() {
    values.clear();
    damagedFileInPlace = false;
    if (path.empty()) return true;

    StoredRead file = ReadStoredFile(path, MAX_RECORD_BYTES);
    if (file.status == StoredRead::Status::MISSING) return true;

    Json root;
    std::string why = file.error;
    bool damaged = file.status != StoredRead::Status::READ || !TryParseJson(file.text, root, &why) || !root.is_object();
    if (!damaged) {
        for (const auto& [key, entry] : root.items()) {
            auto type = entry.is_object() ? entry.find("t") : entry.end();
            auto v = entry.is_object() ? entry.find("v") : entry.end();
            if (type == entry.end() || v == entry.end() || !type->is_string()) {
                damaged = true;
                continue;
            }
            const std::string& tag = type->get_ref<const std::string&>();
            int i = 0;
            float f = 0.0f;
            if (tag == "i" && DecodeInt(*v, i)) values[key] = i;
            else if (tag == "f" && DecodeFloat(*v, f)) values[key] = f;
            else if (tag == "s" && v->is_string()) values[key] = v->get<std::string>();
            else damaged = true;
        }
    }
    if (!damaged) return true;

    if (why.empty()) why = root.is_object() ? "entries of the wrong shape" : "not an object";
    std::optional<fs::path> aside = MoveDamagedFileAside(path);
    if (aside) {
        LogWarning(LOG_CATEGORY, Cat("preferences file ", path.string(), " is damaged (", why, "); kept as ", aside->string(),
                                     values.empty() ? "; starting empty" : "; keeping its readable values"));
    } else {
        damagedFileInPlace = true;
        LogError(LOG_CATEGORY, Cat("preferences file ", path.string(), " is damaged (", why,
                                   ") and could not be moved aside; it will not be overwritten"));
    }
    return false;
}

bool PlayerPrefs::Save() {
    if (path.empty()) return true;
    std::error_code existsError;
    if (damagedFileInPlace && !fs::exists(fs::symlink_status(path, existsError))) damagedFileInPlace = false;
    if (damagedFileInPlace) {
        if (!MoveDamagedFileAside(path)) {
            LogError(LOG_CATEGORY, Cat("not saving preferences: damaged file ", path.string(), " is still in the way"));
            return false;
        }
        damagedFileInPlace = false;
    }

    Json root = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) root[key] = Json{{"t", "i"}, {"v", *i}};
        else if (const float* f = std::get_if<float>(&value)) root[key] = Json{{"t", "f"}, {"v", EncodeFloat(*f)}};
        else root[key] = Json{{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    std::string text = DumpJson(root);

    fs::path dir = WriteTarget(path).parent_path();
    std::error_code dirError;
    if (!dir.empty()) fs::create_directories(dir, dirError);
    if (dirError) {
        LogError(LOG_CATEGORY, Cat("cannot create ", dir.string(), " for preferences: ", dirError.message()));
        return false;
    }
    std::string error;
    bool abandoned = false;
    const auto commit = [&] {
        abandoned = beforeCommit && !beforeCommit();
        return !abandoned;
    };
    if (WriteFileAtomically(path, text, error, commit)) return true;
    if (!abandoned) LogError(LOG_CATEGORY, Cat("cannot save preferences to ", path.string(), ": ", error));
    return false;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { values[key] = value; }
void PlayerPrefs::SetFloat(const std::string& key, float value) { values[key] = value; }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { values[key] = value; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    const int* v = it == values.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values.find(key);
    const float* v = it == values.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    const std::string* v = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) const { return values.count(key) != 0; }
void PlayerPrefs::DeleteKey(const std::string& key) { values.erase(key); }
void PlayerPrefs::DeleteAll() { values.clear(); }

} // namespace engine
