#include "progress/ProtectedPlayerPrefs.h"

#include "progress/tests/ProgressTestSupport.h"

namespace progress {
namespace {

class ProtectedPlayerPrefsTest : public testing::StoreTest {
protected:
    std::string TextKey() const { return EncryptedPrefs::TextKey("items"); }
};

TEST_F(ProtectedPlayerPrefsTest, ValueComesBackUnchangedIncludingEmpty) {
    for (const char* value : {"{\"gems\":3}", "", "Grüße & more"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(ProtectedPlayerPrefs::SetString("items", value));
        EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), value);
        EXPECT_EQ(Stored("items"), value);
    }
}

TEST_F(ProtectedPlayerPrefsTest, StoresBothCopiesUnderTheHashedName) {
    ProtectedPlayerPrefs::SetString("items", "0123456789abcdef");
    EXPECT_EQ(TextKey(), "6f2aabe9eca58db3f26d3509b88da52703eefd68");
    EXPECT_EQ(Stored(TextKey()), "YTxqxwGA0IL5kX9eCtKYU8Hcuw0QirnmYQcS0Yzy5v4=");
}

TEST_F(ProtectedPlayerPrefsTest, EditingThePlainCopyChangesNothing) {
    ProtectedPlayerPrefs::SetString("items", "{\"gems\":3}");
    prefs->SetString("items", "{\"gems\":99999}");
    EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), "{\"gems\":3}");
}

TEST_F(ProtectedPlayerPrefsTest, DeletedProtectedCopyFallsBackToPlain) {
    ProtectedPlayerPrefs::SetString("items", "{\"gems\":3}");
    prefs->DeleteKey(TextKey());
    EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), "{\"gems\":3}");
}

TEST_F(ProtectedPlayerPrefsTest, DamagedProtectedCopyFallsBackToPlainInsteadOfEmpty) {
    struct Case {
        const char* name;
        const char* stored;
    };
    const Case cases[] = {{"not Base64", "%%%%"}, {"sealed under another key", "BjbNzoX/uDYztQzeeJo2Dw=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProtectedPlayerPrefs::SetString("items", "{\"gems\":3}");
        prefs->SetString(TextKey(), c.stored);
        engine::testing::LogCapture log;
        EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), "{\"gems\":3}");
        EXPECT_EQ(log.CountProblems(), 1u);
    }
}

TEST_F(ProtectedPlayerPrefsTest, DamagedProtectedCopyWithoutPlainReadsEmpty) {
    ProtectedPlayerPrefs::SetString("items", "{\"gems\":3}");
    prefs->SetString(TextKey(), "%%%%");
    prefs->DeleteKey("items");
    engine::testing::LogCapture log;
    EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), "");
}

TEST_F(ProtectedPlayerPrefsTest, MissingPlainCopyIsReadFromProtected) {
    ProtectedPlayerPrefs::SetString("items", "{\"gems\":3}");
    prefs->DeleteKey("items");
    EXPECT_TRUE(ProtectedPlayerPrefs::HasKey("items"));
    EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), "{\"gems\":3}");
}

TEST_F(ProtectedPlayerPrefsTest, AnyKindPrefixCountsAsProtected) {
    const ProtectedPrefsSettings& s = *ProtectedSettings();
    for (const std::string* prefix : {&s.textPrefix, &s.intPrefix, &s.floatPrefix, &s.boolPrefix}) {
        SCOPED_TRACE(*prefix);
        prefs->DeleteAll();
        EXPECT_FALSE(EncryptedPrefs::HasProtectedKey("items"));
        prefs->SetString(PrefsCipher::HashKey(*prefix + "items"), "");
        EXPECT_TRUE(EncryptedPrefs::HasProtectedKey("items"));
    }
}

TEST_F(ProtectedPlayerPrefsTest, GetProtectedStringGivesTheDefaultWhenUnreadable) {
    EXPECT_EQ(EncryptedPrefs::GetProtectedString("items", "fallback"), "fallback");
    prefs->SetString(TextKey(), "not base64!");
    EXPECT_EQ(EncryptedPrefs::GetProtectedString("items", "fallback"), "fallback");
}

TEST_F(ProtectedPlayerPrefsTest, WithoutSettingsOnlyThePlainCopyIsKept) {
    std::string hashed = TextKey();
    SetContentStore(nullptr);
    SetProtectedPrefsSettings(std::nullopt);
    engine::testing::LogCapture log;
    EXPECT_TRUE(ProtectedPlayerPrefs::SetString("items", "{\"gems\":3}"));
    EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), "{\"gems\":3}");
    EXPECT_FALSE(prefs->HasKey(hashed));
}

} // namespace
} // namespace progress
