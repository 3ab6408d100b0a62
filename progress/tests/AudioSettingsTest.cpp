/*
 * Checks the two audio switches, the integers they are stored as, and the mixer snapshot name
 * chosen from the pair. The fixture resets AudioSettings around each test, because its state is
 * static and would otherwise reach the next one.
 */
#include "progress/AudioSettings.h"

#include "progress/tests/ProgressTestSupport.h"

namespace progress {
namespace {

class AudioSettingsTest : public testing::StoreTest {
protected:
    void SetUp() override {
        // The base sets up the store first; TearDown runs in the reverse order.
        StoreTest::SetUp();
        AudioSettings::ResetForTests();
    }
    void TearDown() override {
        AudioSettings::ResetForTests();
        StoreTest::TearDown();
    }
};

TEST_F(AudioSettingsTest, FreshInstallHasBothOnAndMusicWithEffects) {
    EXPECT_TRUE(AudioSettings::IsMusicEnabled());
    EXPECT_TRUE(AudioSettings::IsEffectsEnabled());
    EXPECT_EQ(AudioSettings::SnapshotName(), "MusicWithEffects");
}

TEST_F(AudioSettingsTest, StoredValuesOtherThanOneReadAsOff) {
    struct Case {
        const char* name;
        int music, effects;
        bool musicOn, effectsOn;
        const char* snapshot;
    };
    // Only 1 counts as on: effects stored as 2 with music 1 gives "MusicWithNoEffects".
    const Case cases[] = {
        {"both one", 1, 1, true, true, "MusicWithEffects"},
        {"music zero", 0, 1, false, true, "EffectsWithNoMusic"},
        {"effects two", 1, 2, true, false, "MusicWithNoEffects"},
        {"two and minus one", 2, -1, false, false, "NoMusicNoEffects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous row left in memory, so this row's values are read from the
        // store.
        AudioSettings::ResetForTests();
        prefs->SetInt("isMusicEnabled", c.music);
        prefs->SetInt("isEffectsEnabled", c.effects);
        EXPECT_EQ(AudioSettings::IsMusicEnabled(), c.musicOn);
        EXPECT_EQ(AudioSettings::IsEffectsEnabled(), c.effectsOn);
        EXPECT_EQ(AudioSettings::SnapshotName(), c.snapshot);
    }
}

TEST_F(AudioSettingsTest, MusicOffSurvivesARestart) {
    UseFile();
    AudioSettings::SetMusicEnabled(false);
    Restart();
    // Forgets the values in memory, so the checks below depend on what was stored.
    AudioSettings::ResetForTests();
    EXPECT_FALSE(AudioSettings::IsMusicEnabled());
    EXPECT_TRUE(AudioSettings::IsEffectsEnabled());
    // The default -5 is neither 0 nor 1, so a missing key fails the check.
    EXPECT_EQ(prefs->GetInt("isMusicEnabled", -5), 0);
    // Effects were never set here, yet 1 is stored: setting one switch writes both.
    EXPECT_EQ(prefs->GetInt("isEffectsEnabled", -5), 1);
}

// Flipping one switch before anything was read must not write the other switch's default
// over the value the player stored.
TEST_F(AudioSettingsTest, SettingOneSwitchFirstKeepsTheOtherStoredValue) {
    prefs->SetInt("isEffectsEnabled", 0);
    AudioSettings::SetMusicEnabled(true);
    EXPECT_EQ(prefs->GetInt("isEffectsEnabled", -5), 0);
    EXPECT_FALSE(AudioSettings::IsEffectsEnabled());
    EXPECT_EQ(AudioSettings::SnapshotName(), "MusicWithNoEffects");
}

} // namespace
} // namespace progress
