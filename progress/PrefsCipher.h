#pragma once
// The cipher and the key hash of the protected preferences: AES-256 in ECB mode with PKCS#7
// padding, written as standard Base64, and SHA-1 in lower-case hex for the hashed names.
// The cipher key and the four name prefixes are settings ("Settings/ProtectedPrefs" in the
// content folder), never constants of the program, and are never logged.
#include <optional>
#include <string>
#include <string_view>

namespace progress {

struct ProtectedPrefsSettings {
    std::string cipherKey;   // 32 lower-case letters and digits; its bytes are the AES key
    std::string textPrefix;  // 13 letters and digits
    std::string intPrefix;   // 14
    std::string floatPrefix; // 11
    std::string boolPrefix;  // 14

    // Lengths and alphabets as above, and the four prefixes all differ.
    bool IsValid() const;
};

// The settings in force: those installed with SetProtectedPrefsSettings, else read once from
// the content folder. nullptr (with one logged line) when they are missing or malformed;
// the protected store then keeps only the plain copy.
const ProtectedPrefsSettings* ProtectedSettings();
// Installs settings (tests, tools); invalid ones are refused. std::nullopt forgets the
// installed settings so the next use reads the content folder again.
bool SetProtectedPrefsSettings(std::optional<ProtectedPrefsSettings> settings);

class PrefsCipher {
public:
    // Base64 of the encrypted UTF-8 bytes; nullopt without valid settings.
    static std::optional<std::string> EncryptText(std::string_view text);
    // nullopt for bad Base64, a bad final block, a wrong key, text that is not UTF-8, or
    // missing settings.
    static std::optional<std::string> DecryptText(std::string_view base64);
    // The empty text stays empty (it is stored unencrypted); any failure gives the empty text.
    static std::string EncryptOrEmpty(std::string_view text);
    static std::string DecryptOrEmpty(std::string_view base64);
    // 40 lower-case hexadecimal digits of the SHA-1 of the text's bytes.
    static std::string HashKey(std::string_view text);

    static std::string Base64Encode(std::string_view bytes);
    // Strict: the standard alphabet, a length that is a multiple of 4, padding only at the end.
    static std::optional<std::string> Base64Decode(std::string_view text);
    static bool IsValidUtf8(std::string_view bytes);
};

} // namespace progress
