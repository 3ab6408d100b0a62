/*
 * Stores a text under a hashed, prefixed name in encrypted form and pairs it with a plain copy in
 * the same preferences. EncryptedPrefs handles the hashed names and the cipher;
 * ProtectedPlayerPrefs decides which copy to write first and which to believe. The settings are
 * asked for on each call, and without them SetProtectedString does nothing and HasProtectedKey
 * reports false, which leaves the plain copy in charge.
 */
#include "progress/ProtectedPlayerPrefs.h"

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PrefsCipher.h"
#include "progress/ProgressServices.h"

#include <optional>

namespace progress {
namespace {

constexpr const char* LOG_CATEGORY = "progress";

// The text-kind copy, when it exists and can be read.
std::optional<std::string> ReadTextCopy(const std::string& name) {
    std::string key = EncryptedPrefs::TextKey(name);
    if (key.empty() || !Prefs().HasKey(key)) return std::nullopt;
    std::string stored = Prefs().GetString(key);
    // The empty text is stored unencrypted as itself.
    if (stored.empty()) return std::string{};
    return PrefsCipher::DecryptText(stored);
}

} // namespace

std::string EncryptedPrefs::TextKey(const std::string& name) {
    const ProtectedPrefsSettings* settings = ProtectedSettings();
    return settings ? PrefsCipher::HashKey(settings->textPrefix + name) : std::string{};
}

void EncryptedPrefs::SetProtectedString(const std::string& name, const std::string& value) {
    const ProtectedPrefsSettings* settings = ProtectedSettings();
    if (!settings) return;
    WriteEncrypted(settings->textPrefix + name, value);
}

// fullName already carries its kind prefix. Without settings EncryptOrEmpty would return the empty
// text and wipe a good copy, so only an empty value, which needs no cipher, gets past the check.
void EncryptedPrefs::WriteEncrypted(const std::string& fullName, const std::string& value) {
    if (!value.empty() && !ProtectedSettings()) return;
    Prefs().SetString(PrefsCipher::HashKey(fullName), PrefsCipher::EncryptOrEmpty(value));
}

// A stored empty text and a failed decryption both come back empty; ReadTextCopy is the one that
// tells them apart.
std::string EncryptedPrefs::ReadEncrypted(const std::string& fullName) {
    return PrefsCipher::DecryptOrEmpty(Prefs().GetString(PrefsCipher::HashKey(fullName)));
}

std::string EncryptedPrefs::GetProtectedString(const std::string& name, const std::string& defaultValue) {
    return ReadTextCopy(name).value_or(defaultValue);
}

bool EncryptedPrefs::HasProtectedKey(const std::string& name) {
    const ProtectedPrefsSettings* settings = ProtectedSettings();
    if (!settings) return false;
    for (const std::string* prefix :
         {&settings->textPrefix, &settings->intPrefix, &settings->floatPrefix, &settings->boolPrefix})
        if (Prefs().HasKey(PrefsCipher::HashKey(*prefix + name))) return true;
    return false;
}

bool EncryptedPrefs::Flush() { return FlushPrefs(); }

bool ProtectedPlayerPrefs::SetString(const std::string& name, const std::string& value) {
    EncryptedPrefs::SetProtectedString(name, value);
    bool ok = EncryptedPrefs::Flush();
    Prefs().SetString(name, value);
    // Flush stands first so that the second save runs even after the first failed; ok then still
    // reports that first failure.
    return EncryptedPrefs::Flush() && ok;
}

std::string ProtectedPlayerPrefs::GetString(const std::string& name) {
    if (EncryptedPrefs::HasProtectedKey(name)) {
        // HasProtectedKey accepts all four kinds, so a name held only under the int prefix also
        // finds no text here and goes on to the plain copy.
        if (std::optional<std::string> text = ReadTextCopy(name)) return *text;
        // A damaged protected copy must not reset the record when the plain one still holds it.
        if (Prefs().HasKey(name)) {
            engine::LogWarning(LOG_CATEGORY,
                               engine::Cat("protected copy of \"", name, "\" is unreadable; using the plain copy"));
            return Prefs().GetString(name);
        }
        engine::LogWarning(LOG_CATEGORY, engine::Cat("protected copy of \"", name, "\" is unreadable"));
        return {};
    }
    return Prefs().GetString(name);
}

bool ProtectedPlayerPrefs::HasKey(const std::string& name) {
    return Prefs().HasKey(name) || EncryptedPrefs::HasProtectedKey(name);
}

} // namespace progress
