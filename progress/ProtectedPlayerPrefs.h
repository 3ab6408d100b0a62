#pragma once
// Text preferences kept twice: in plain under their name, and encrypted under a hashed name
// nobody can recognise. Reading prefers the encrypted copy, so editing the plain one changes
// nothing while the encrypted copy is sound.
#include <string>

namespace progress {

class EncryptedPrefs {
public:
    static void SetProtectedString(const std::string& name, const std::string& value);
    static void WriteEncrypted(const std::string& fullName, const std::string& value);
    static std::string ReadEncrypted(const std::string& fullName);
    // The default when the copy is absent or cannot be read (bad Base64, bad final block,
    // bad UTF-8, missing settings).
    static std::string GetProtectedString(const std::string& name, const std::string& defaultValue = "");
    // True when the hashed name of any of the four kind prefixes + name exists.
    static bool HasProtectedKey(const std::string& name);
    // The stored name of the text-kind copy; empty without settings.
    static std::string TextKey(const std::string& name);
    static bool Flush();
};

class ProtectedPlayerPrefs {
public:
    // Encrypted copy first, flushed, then the plain copy, flushed: a crash between the two
    // leaves the new value readable. False when a flush failed.
    static bool SetString(const std::string& name, const std::string& value);
    // The encrypted copy; when it is unreadable or missing, the plain copy (one logged line);
    // the empty text when neither exists.
    static std::string GetString(const std::string& name);
    // Either copy exists.
    static bool HasKey(const std::string& name);
};

} // namespace progress
