#include "engine/data/ContentStore.h"
// The content folder is indexed once, at construction, under lower-case keys: lookups are
// then case-insensitive on every file system, and a name never reaches the file system
// unless it was found in the index, so nothing outside the root can be opened by name.

#include "engine/base/Log.h"
#include "engine/data/StoredFile.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

constexpr const char* LOG_CATEGORY = "content";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ' ' || c == '/';
}

// Extensions come from code, not from data, but they end up in a path all the same.
bool IsValidExtension(std::string_view extension) {
    if (extension.empty()) return true;
    if (extension[0] != '.' || extension.size() == 1) return false;
    return std::all_of(extension.begin() + 1, extension.end(),
                       [](char c) { return c != '/' && c != '.' && IsNameChar(c); });
}

bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
    std::string la = Lower(a), lb = Lower(b);
    if (la != lb) return la < lb;
    return a < b; // names differing only in case still get one fixed order
}

} // namespace

ContentStore::ContentStore(std::filesystem::path root) : rootDir(std::move(root)) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(rootDir, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        LogWarning(LOG_CATEGORY, Cat("cannot read content folder ", rootDir.string(), ": ", ec.message()));
        return;
    }
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string relative = it->path().lexically_relative(rootDir).generic_string();
        auto [slot, inserted] = index.emplace(Lower(relative), relative);
        // Two files whose names differ only in case: keep the one that sorts first, so the
        // choice does not depend on the order the directory happens to list them.
        if (!inserted && relative < slot->second) slot->second = relative;
    }
    if (ec) LogWarning(LOG_CATEGORY, Cat("content folder ", rootDir.string(), " partly unreadable: ", ec.message()));
}

bool ContentStore::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    // An empty folder part ("a//b", "a/") names nothing and would only hide a typo.
    if (name.back() == '/' || name.find("//") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), IsNameChar);
}

const std::string* ContentStore::Find(std::string_view name, std::string_view extension) const {
    if (!IsValidName(name) || !IsValidExtension(extension)) {
        LogWarning(LOG_CATEGORY, Cat("refused content name \"", name, "\" (extension \"", extension, "\")"));
        return nullptr;
    }
    std::string key = Lower(name);
    key += Lower(extension);
    auto it = index.find(key);
    return it == index.end() ? nullptr : &it->second;
}

bool ContentStore::Exists(std::string_view name, std::string_view extension) const {
    return Find(name, extension) != nullptr;
}

std::optional<std::string> ContentStore::ReadText(std::string_view name, std::string_view extension) const {
    const std::string* relative = Find(name, extension);
    if (!relative) return std::nullopt;
    StoredRead file = ReadStoredFile(rootDir / *relative, MAX_CONTENT_BYTES);
    if (file.status != StoredRead::Status::READ) {
        LogWarning(LOG_CATEGORY, Cat("cannot read content file ", *relative, ": ",
                                     file.status == StoredRead::Status::MISSING ? "gone" : file.error));
        return std::nullopt;
    }
    return std::move(file.text);
}

std::vector<std::string> ContentStore::ListFolder(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    if (!IsValidName(folder) || !IsValidExtension(extension)) {
        LogWarning(LOG_CATEGORY, Cat("refused content folder \"", folder, "\" (extension \"", extension, "\")"));
        return names;
    }
    std::string prefix = Lower(folder) + "/";
    std::string lowerExtension = Lower(extension);
    for (auto it = index.lower_bound(prefix); it != index.end() && it->first.starts_with(prefix); ++it) {
        std::string_view rest = std::string_view(it->first).substr(prefix.size());
        if (rest.find('/') != std::string_view::npos) continue; // deeper folders are not listed
        if (rest.size() <= lowerExtension.size() || !rest.ends_with(lowerExtension)) continue;
        std::string_view stored = it->second;
        std::string_view base = stored.substr(prefix.size(), rest.size() - lowerExtension.size());
        // A file whose name could not be asked for again is left out of the listing.
        if (!IsValidName(base)) continue;
        names.emplace_back(base);
    }
    std::sort(names.begin(), names.end(), CaseInsensitiveLess);
    return names;
}

std::optional<std::filesystem::path> ContentStore::PathOf(std::string_view name, std::string_view extension) const {
    const std::string* relative = Find(name, extension);
    if (!relative) return std::nullopt;
    return rootDir / *relative;
}

} // namespace engine
