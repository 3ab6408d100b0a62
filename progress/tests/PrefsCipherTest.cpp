/*
 * Checks the encryption, hashing, Base64 and UTF-8 helpers behind the protected preferences, and
 * the settings they depend on. Fixed answers from outside tools pin the stored format, so a change
 * that still round-trips but could no longer read existing data is caught. The other tests feed in
 * unreadable input or bad settings and expect a refusal, with no key in the log.
 */
#include "progress/PrefsCipher.h"

#include "progress/tests/ProgressTestSupport.h"

namespace progress {
namespace {

using testing::StoreTest;

// Expected values computed once with the command-line tools, using the settings of the
// content folder:
//   KEY=$(printf %s <cipherKey> | xxd -p -c 64)
//   printf %s '<text>' | openssl enc -aes-256-ecb -K $KEY -base64 -A
//   printf %s '<prefix>items' | sha1sum
struct KnownAnswer {
    const char* name;
    const char* plain;
    const char* base64;
};

// The sizes show the padding: "Grüße" is 7 bytes in UTF-8 and fills one 16-byte block, or 24
// Base64 characters, while the 16-byte text needs a second block and gives 44.
const KnownAnswer KNOWN_ANSWERS[] = {
    {"items record",
     R"({"gems":120,"hasDisabledAds":false,"inventory":{"HEAL":2},"purchaseVideoCount":{},"oncePurchaseItem":[]})",
     "FOu6jkoIEMaV7RtfMmpxJUnQtlTM9uQ/x1f6Tl+CURq8Bgt+uKPTKqfArwpNDYshHQaMcFqVXO3Gks3/TVFwGNNUOFzfLrSlA1Y0Y5zbUCXaXYPCM9OEGvnQzmjuhKrkxAeJ2yQYFpt5Uz0ZPosu2A=="},
    {"non-ASCII text", "Grüße", "GhluTRQxyCN8MyEJExHyfw=="},
    {"one full block gets a whole padding block", "0123456789abcdef", "YTxqxwGA0IL5kX9eCtKYU8Hcuw0QirnmYQcS0Yzy5v4="},
};

class PrefsCipherTest : public StoreTest {};

TEST_F(PrefsCipherTest, EncryptionMatchesOpensslCommandLine) {
    for (const KnownAnswer& answer : KNOWN_ANSWERS) {
        SCOPED_TRACE(answer.name);
        // ECB mode uses no random start value, so the same text and key give the same output each
        // time and can be compared with a constant.
        EXPECT_EQ(PrefsCipher::EncryptOrEmpty(answer.plain), answer.base64);
        EXPECT_EQ(PrefsCipher::DecryptOrEmpty(answer.base64), answer.plain);
    }
}

TEST_F(PrefsCipherTest, HashedNamesMatchSha1sum) {
    const ProtectedPrefsSettings* settings = ProtectedSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(PrefsCipher::HashKey(settings->textPrefix + "items"), "6f2aabe9eca58db3f26d3509b88da52703eefd68");
    // The prefix is hashed together with the name, so a text and an int stored under "items" end
    // up under different keys.
    EXPECT_EQ(PrefsCipher::HashKey(settings->intPrefix + "items"), "775af0a0734d47549ed6fe6e6439ac27e5d7dcdf");
}

TEST_F(PrefsCipherTest, EmptyTextIsStoredAsItself) {
    EXPECT_EQ(PrefsCipher::EncryptOrEmpty(""), "");
    EXPECT_EQ(PrefsCipher::DecryptOrEmpty(""), "");
}

TEST_F(PrefsCipherTest, UnreadableCipherTextGivesNothing) {
    struct Case {
        const char* name;
        const char* base64;
    };
    // The first rows fail as Base64. "Not a whole block" is valid Base64, but its 12 characters
    // hold only 9 bytes, which cannot be a 16-byte cipher block.
    const Case cases[] = {
        {"not Base64", "@@@@"},
        {"length not a multiple of 4", "GhluTRQxyCN8MyEJExHyf"},
        {"padding in the middle", "Gh==TRQxyCN8MyEJExHyfw=="},
        {"not a whole block", "GhluTRQxyCN8"},
        {"bad final block", "YTxqxwGA0IL5kX9eCtKYUw=="},
        {"whitespace", "GhluTRQxyCN8MyEJ ExHyfw=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrefsCipher::DecryptText(c.base64), std::nullopt);
        // DecryptOrEmpty turns a failure into empty text, so a caller that must tell the two apart
        // needs DecryptText.
        EXPECT_EQ(PrefsCipher::DecryptOrEmpty(c.base64), "");
    }
}

TEST_F(PrefsCipherTest, DecryptedBytesThatAreNotUtf8AreRefused) {
    // C3 opens a two-byte character, but 28 is a plain "(" and not a continuation byte.
    std::string invalid = "ok \xC3\x28 bad";
    std::optional<std::string> sealed = PrefsCipher::EncryptText(invalid);
    // Encryption takes the bytes as they are. The UTF-8 check happens only on the way back.
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(PrefsCipher::DecryptText(*sealed), std::nullopt);
}

TEST_F(PrefsCipherTest, Utf8Validation) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // The refused rows are one byte short, a "/" spelled in two bytes, U+D800, U+110000 (one past
    // the last code point) and a continuation byte with nothing before it.
    const Case cases[] = {
        {"ASCII", "plain", true},
        {"two-byte", "\xC3\xBC", true},
        {"four-byte", "\xF0\x9F\x98\x80", true},
        {"truncated", "\xE2\x82", false},
        {"overlong slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past the last code point", "\xF4\x90\x80\x80", false},
        {"stray continuation", "\x80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrefsCipher::IsValidUtf8(c.bytes), c.valid);
    }
}

TEST_F(PrefsCipherTest, Base64RoundTripsEveryTailLength) {
    // Lengths 0 to 4 cover each remainder of the three-byte groups. The last text begins with a
    // zero byte, so its length is given; otherwise the string would end there.
    for (const std::string& bytes : std::vector<std::string>{"", "a", "ab", "abc", "abcd", std::string("\0\xFF\x10", 3)}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(PrefsCipher::Base64Decode(PrefsCipher::Base64Encode(bytes)), bytes);
    }
    EXPECT_EQ(PrefsCipher::Base64Encode("ab"), "YWI=");
}

TEST_F(PrefsCipherTest, MalformedSettingsAreRefused) {
    ProtectedPrefsSettings good = *ProtectedSettings();
    struct Case {
        const char* name;
        void (*spoil)(ProtectedPrefsSettings&);
    };
    const Case cases[] = {
        {"short key", [](ProtectedPrefsSettings& s) { s.cipherKey.pop_back(); }},
        {"upper-case key", [](ProtectedPrefsSettings& s) { s.cipherKey[0] = 'A'; }},
        {"long text prefix", [](ProtectedPrefsSettings& s) { s.textPrefix += "x"; }},
        {"symbol in a prefix", [](ProtectedPrefsSettings& s) { s.floatPrefix[0] = '-'; }},
        {"equal prefixes", [](ProtectedPrefsSettings& s) { s.boolPrefix = s.intPrefix; }},
    };
    engine::testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, so exactly one thing is wrong at a time.
        ProtectedPrefsSettings spoiled = good;
        c.spoil(spoiled);
        EXPECT_FALSE(spoiled.IsValid());
        EXPECT_FALSE(SetProtectedPrefsSettings(spoiled));
    }
    // Refusing the settings may be logged, but never with the key in the message.
    EXPECT_FALSE(log.Contains(good.cipherKey));
}

TEST_F(PrefsCipherTest, MissingSettingsAreLoggedWithoutTheKey) {
    // Takes away both the content store and the settings already set, so ProtectedSettings has no
    // source left.
    SetContentStore(nullptr);
    SetProtectedPrefsSettings(std::nullopt);
    engine::testing::LogCapture log;
    EXPECT_EQ(ProtectedSettings(), nullptr);
    // Without settings the call reports failure and does not hand the plain text back.
    EXPECT_EQ(PrefsCipher::EncryptText("x"), std::nullopt);
    EXPECT_TRUE(log.Contains("Settings/ProtectedPrefs"));
}

} // namespace
} // namespace progress
