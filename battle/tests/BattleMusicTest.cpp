// The battle's music: the level names a clip of the Sounds folder, the controller's own source
// loops it on the music group, holds it while the game is paused and stops it when the battle
// scene goes. The levels once named a clip nobody had authored, and the battle never started
// its music at all.
#include "battle/BaseLevel.h"
#include "battle/tests/BattleHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/core/Scenes.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace battle::testing {
namespace {

// A running autoplay battle whose sounds go to a null device the test can inspect. The constructor
// does everything in order: content, device, audio system, level, then three frames for the music
// to begin.
struct MusicBattle {
    // The extra empty scene gives LeavingTheBattleStopsTheMusic somewhere to go that has no battle
    // in it.
    explicit MusicBattle(const std::string& level)
        : harness(std::make_unique<BattleHarness>(ContentWith({{"Scenes/Elsewhere", R"({"objects": []})"}}))) {
        auto d = std::make_unique<engine::NullAudioDevice>();
        // Taken before the move below hands the device to the audio system; the pointer is good
        // only while the engine keeps that system.
        device = d.get();
        // Must come before Start, or the level's first sounds would go to another audio system and
        // be absent from this device's history.
        harness->engine->Set<engine::AudioSystem>(std::make_shared<engine::AudioSystem>(std::move(d)));
        harness->Start(level, 5, true);
        harness->Frames(3);
    }
    // Dereferences without a check, so the first test asserts that the source exists before
    // calling it.
    engine::AudioSource& music() { return *GameController::instance->backgroundMusic; }
    std::unique_ptr<BattleHarness> harness;
    engine::NullAudioDevice* device = nullptr;
    // Members are built before the constructor body runs, so the capture is already in place when
    // Start loads the level.
    engine::testing::LogCapture log;
};

TEST(BattleMusicTest, EveryLevelsMusicIsAnAuthoredClip) {
    for (const char* level : {"Skirmish1", "Skirmish2"}) {
        SCOPED_TRACE(level);
        MusicBattle battle(level);
        ASSERT_NE(GameController::instance->backgroundMusic, nullptr) << "the controller's object carries a source";
        ASSERT_NE(battle.music().clip(), nullptr);
        EXPECT_EQ(battle.music().clip()->name(), BaseLevel::instance->backgroundMusic);
        EXPECT_FALSE(battle.log.Contains("no music clip"));
    }
}

TEST(BattleMusicTest, MusicLoopsOnTheMusicGroupWhileTheBattleRuns) {
    MusicBattle battle("Skirmish1");
    EXPECT_TRUE(battle.music().isPlaying());
    EXPECT_TRUE(battle.music().loop);
    ASSERT_FALSE(battle.device->History().empty());
    // Stays false when the clip was never played, so a silent battle fails here too.
    bool onMusicGroup = false;
    for (const auto& played : battle.device->History())
        if (played.clip == "MusicBattle") onMusicGroup = played.group == "MUSIC";
    EXPECT_TRUE(onMusicGroup) << "the music switch silences the MUSIC group, so the music must go there";
}

TEST(BattleMusicTest, PauseHoldsTheMusicAndResumeCarriesOn) {
    MusicBattle battle("Skirmish1");
    // The history keeps growing, so only entries from this index on can be a restart after the
    // pause.
    size_t startsBefore = battle.device->History().size();
    battle.harness->engine->time().timeScale = 0.0f;
    battle.harness->Frames(2);
    EXPECT_FALSE(battle.music().isPlaying());
    EXPECT_TRUE(battle.music().isPaused());
    battle.harness->engine->time().timeScale = 1.0f;
    battle.harness->Frames(2);
    EXPECT_TRUE(battle.music().isPlaying());
    size_t musicStarts = 0;
    for (size_t i = startsBefore; i < battle.device->History().size(); ++i)
        musicStarts += battle.device->History()[i].clip == "MusicBattle" ? 1 : 0;
    EXPECT_EQ(musicStarts, 0u) << "resuming carries on; it does not start the song again";
}

TEST(BattleMusicTest, LeavingTheBattleStopsTheMusic) {
    MusicBattle battle("Skirmish1");
    auto& audio = *battle.harness->engine->Get<engine::AudioSystem>();
    // Without a voice sounding beforehand, the loop below could pass with nothing proved.
    ASSERT_GT(audio.ActiveVoiceCount(), 0);
    battle.harness->engine->scenes().LoadScene("Elsewhere");
    battle.harness->Frames(2);
    for (int v = 0; v < battle.device->voiceCount(); ++v) {
        const auto& voice = battle.device->Voice(v);
        // Other clips may still sound after the switch; only an active voice that holds the battle
        // song is a failure.
        if (voice.active && voice.request.clip) {
            EXPECT_NE(voice.request.clip->name(), "MusicBattle");
        }
    }
}

} // namespace
} // namespace battle::testing
