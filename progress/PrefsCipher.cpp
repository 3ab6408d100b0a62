/*
 * Encrypts and decrypts short texts with AES-256 and Base64, and hashes keys with SHA-1, using a
 * key and prefixes taken from settings. The settings come from SetProtectedPrefsSettings or, on
 * first need, from the content store, and are held in file-level state. Encryption runs text
 * through RunCipher and then Base64Encode; decryption goes the other way and adds a UTF-8 check.
 * Without valid settings the cipher calls return nothing, while hashing and Base64 work without
 * them.
 */
#include "progress/PrefsCipher.h"

#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"
#include "engine/data/CheckedFields.h"
#include "engine/data/Json.h"
#include "progress/ProgressServices.h"

#include <openssl/evp.h>

#include <memory>

namespace progress {
namespace {

constexpr const char* LOG_CATEGORY = "progress";
constexpr const char* SETTINGS_NAME = "Settings/ProtectedPrefs";
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::optional<ProtectedPrefsSettings> installed;
// Remembers that the content was read, even when that failed, so the read and its error message
// are not repeated on each call.
bool triedContent = false;

// Plain ASCII ranges, independent of the locale that std::isalnum would follow.
bool IsAlnum(char c, bool lowerOnly) {
    if (c >= '0' && c <= '9') return true;
    if (c >= 'a' && c <= 'z') return true;
    return !lowerOnly && c >= 'A' && c <= 'Z';
}

bool HasForm(const std::string& text, size_t length, bool lowerOnly) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!IsAlnum(c, lowerOnly)) return false;
    return true;
}

// A missing store, a missing text and broken JSON all fall through to the same IsValid test, so
// there is one place that reports failure.
std::optional<ProtectedPrefsSettings> ReadSettingsFromContent() {
    const engine::ContentStore* content = Content();
    std::optional<std::string> text = content ? content->ReadText(SETTINGS_NAME) : std::nullopt;
    engine::Json json;
    ProtectedPrefsSettings settings;
    if (text && engine::TryParseJson(*text, json)) {
        engine::CheckedFields fields(json);
        fields.Read("cipherKey", settings.cipherKey);
        fields.Read("textPrefix", settings.textPrefix);
        fields.Read("intPrefix", settings.intPrefix);
        fields.Read("floatPrefix", settings.floatPrefix);
        fields.Read("boolPrefix", settings.boolPrefix);
        // Names only: the values stay out of the log.
        fields.Report(LOG_CATEGORY, SETTINGS_NAME);
    }
    if (settings.IsValid()) return settings;
    // The values themselves stay out of the log.
    engine::LogError(LOG_CATEGORY, engine::Cat("protected preferences: \"", SETTINGS_NAME,
                                               "\" is missing or malformed; only plain copies are kept"));
    return std::nullopt;
}

// Lets unique_ptr free the OpenSSL context on each early return of RunCipher.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Shared by both directions; encrypt selects which. Any OpenSSL failure gives std::nullopt and no
// partial output.
std::optional<std::string> RunCipher(std::string_view input, bool encrypt) {
    const ProtectedPrefsSettings* settings = ProtectedSettings();
    if (!settings) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* key = reinterpret_cast<const unsigned char*>(settings->cipherKey.data());
    // AES-256 reads exactly 32 key bytes, which IsValid has ensured. ECB mode uses no IV, hence
    // the second nullptr, and equal texts under one key give equal results.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Room for one extra block: OpenSSL's default padding adds 1 to 16 bytes, so 5 bytes become 16
    // and 16 bytes become 32.
    std::string output(input.size() + 16, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Writes the last block behind what the update produced. When decrypting, this is where wrong
    // padding, such as from another key, makes the call fail.
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten) != 1) return std::nullopt;
    // Trims to the real length: the 16 bytes of an encrypted 5-character text start as a 32-byte
    // buffer and end as 5 bytes.
    output.resize(static_cast<size_t>(written + finalWritten));
    return output;
}

} // namespace

// The key is 32 lower-case letters or digits, one byte each; the prefixes may also hold capitals.
// Each length is fixed, so a change of format has to be made here too.
bool ProtectedPrefsSettings::IsValid() const {
    if (!HasForm(cipherKey, 32, true) || !HasForm(textPrefix, 13, false) || !HasForm(intPrefix, 14, false) ||
        !HasForm(floatPrefix, 11, false) || !HasForm(boolPrefix, 14, false))
        return false;
    // The two 14-character prefixes are the only ones that could be equal by length.
    return intPrefix != boolPrefix;
}

// Returns a pointer into the file-level state, so it must not be kept across a call of
// SetProtectedPrefsSettings. Null means no valid settings.
const ProtectedPrefsSettings* ProtectedSettings() {
    if (!installed && !triedContent) {
        triedContent = true;
        installed = ReadSettingsFromContent();
    }
    return installed ? &*installed : nullptr;
}

bool SetProtectedPrefsSettings(std::optional<ProtectedPrefsSettings> settings) {
    // Refused settings leave the ones already installed untouched.
    if (settings && !settings->IsValid()) {
        engine::LogError(LOG_CATEGORY, "protected preferences: refused malformed settings");
        return false;
    }
    installed = std::move(settings);
    // Passing std::nullopt clears this flag as well, so the next ProtectedSettings call reads the
    // content again.
    triedContent = installed.has_value();
    return true;
}

// Empty text is valid input and still yields one padding block: 16 bytes, or 24 Base64 characters.
std::optional<std::string> PrefsCipher::EncryptText(std::string_view text) {
    std::optional<std::string> bytes = RunCipher(text, true);
    if (!bytes) return std::nullopt;
    return Base64Encode(*bytes);
}

std::optional<std::string> PrefsCipher::DecryptText(std::string_view base64) {
    std::optional<std::string> bytes = Base64Decode(base64);
    // Ciphertext is a whole number of 16-byte blocks and has at least one, so other lengths are
    // turned away before the cipher runs.
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
    std::optional<std::string> text = RunCipher(*bytes, false);
    // Wrong bytes can pass the padding check by chance; requiring UTF-8 catches many of those
    // results.
    if (!text || !IsValidUtf8(*text)) return std::nullopt;
    return text;
}

// Empty stays empty without touching the cipher. A failure also gives an empty string, so callers
// that must tell the two apart need EncryptText.
std::string PrefsCipher::EncryptOrEmpty(std::string_view text) {
    if (text.empty()) return {};
    return EncryptText(text).value_or(std::string{});
}

// Mirrors EncryptOrEmpty: empty input and undecodable input both come back empty.
std::string PrefsCipher::DecryptOrEmpty(std::string_view base64) {
    if (base64.empty()) return {};
    return DecryptText(base64).value_or(std::string{});
}

// SHA-1 gives 20 bytes, so the result is 40 lower-case hex digits; if the digest fails, length
// becomes 0 and the result is empty.
std::string PrefsCipher::HashKey(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1) length = 0;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        unsigned char b = digest[i];
        // High half first: 0xA7 becomes "a7".
        out.push_back(HEX[b >> 4]);
        out.push_back(HEX[b & 0xF]);
    }
    return out;
}

std::string PrefsCipher::Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended over
        // the rest of the chunk.
        uint32_t chunk = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        out.push_back(BASE64_ALPHABET[(chunk >> 18) & 63]);
        out.push_back(BASE64_ALPHABET[(chunk >> 12) & 63]);
        // Missing input bytes become '=': "Ma" is packed as 0x4D6100 and gives "TWE=".
        out.push_back(i + 1 < bytes.size() ? BASE64_ALPHABET[(chunk >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? BASE64_ALPHABET[chunk & 63] : '=');
    }
    return out;
}

// Strict decoding: whitespace, a length that is not a multiple of four or a foreign character
// gives std::nullopt. Empty text decodes to an empty string, not to a failure.
std::optional<std::string> PrefsCipher::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        uint32_t chunk = 0;
        int padding = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            // Padding counts only as the third or fourth character of the last group; elsewhere
            // '=' is not found in the alphabet and is rejected.
            if (c == '=' && last && j >= 2) {
                ++padding;
                // The shift keeps the earlier characters in their bit positions, as if a zero had
                // been read.
                chunk <<= 6;
                continue;
            }
            size_t pos = BASE64_ALPHABET.find(c);
            // The padding test rejects a character after '=', as in "TQ=A".
            if (pos == std::string_view::npos || padding > 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<uint32_t>(pos);
        }
        out.push_back(static_cast<char>((chunk >> 16) & 0xFF));
        // One '=' leaves two bytes and two leave one, so "TQ==" gives just "M".
        if (padding < 2) out.push_back(static_cast<char>((chunk >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<char>(chunk & 0xFF));
    }
    return out;
}

// Reads the lead byte for the sequence length, then gathers six bits from each following byte. C3
// A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
bool PrefsCipher::IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            code = b & 0x07;
        } else {
            // A continuation byte in lead position, or a lead of 0xF8 and above, ends up here.
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a text cut off in mid-character
        // fails before any read past its end.
        if (i + extra >= bytes.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr uint32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 minimum for two bytes, and is refused.
        if (code < MIN_FOR_LENGTH[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace progress
