/*
 * Exercises the audio system on a null device with four voices, and the SDL device on whatever
 * output SDL opens. Fixture tests write their files first, call Start() to build engine, mixer and
 * clips, then make sources and step time with Frames(). Results are read back from the source, the
 * mixer levels and the null device's voices and play history. Start() has to come before Source()
 * or Frames(), since both use the engine it creates. The SDL tests stand outside the fixture and
 * skip themselves when no output opens.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/testing/LogCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr float FRAME = 0.1f;

// A content folder of its own per test, with a mixer and a few clips.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folders.
        root = fs::path(::testing::TempDir()) /
               Cat("audio-", ::getpid(), "-", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left; a folder that does not
        // exist is no error here.
        fs::remove_all(root);
        // "Quiet" leaves out DEFAULT and "Loud" leaves out UI, so the blend tests can check that a
        // group a snapshot does not list holds its level.
        Write("Settings/Mixer.json", R"({"groups": {"MUSIC": 1, "UI": 1, "DEFAULT": 0.5},
            "snapshots": {"Quiet": {"MUSIC": 0, "UI": 0.5}, "Loud": {"MUSIC": 1}}})");
        // The mixed case in the names matters: plain byte order would put Hit_2 and Song before
        // hit_1.
        Write("Sounds/hit_1.json", R"({"layers": [{"wave": "noise", "duration": 0.3}]})");
        Write("Sounds/Hit_2.json", R"({"layers": [{"wave": "noise", "duration": 0.5}]})");
        // The stated length of 2 s outlasts the single 0.2 s note, so the clip runs on in silence
        // to its end.
        Write("Sounds/Song.json", R"({"length": 2, "layers": [{"duration": 0.2, "notes": ["C4"]}]})");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) {
        fs::path file = root / relative;
        // An ofstream does not create missing folders.
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and complete when Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Builds the engine once the test has written its files.
    AudioSystem& Start() {
        engine = std::make_unique<Engine>(ContentStore(root));
        auto d = std::make_unique<NullAudioDevice>(4);
        // Taken before the move below hands the device to the audio system; afterwards d is empty.
        device = d.get();
        audio = engine->Set<AudioSystem>(std::make_shared<AudioSystem>(std::move(d)));
        audio->Attach(*engine);
        return *audio;
    }
    // Makes a new object with one source on it and sets it up without playing. Needs Start()
    // first. The object belongs to the engine, so the pointer must not outlive it.
    AudioSource* Source(const char* clip, bool loop = false, const char* group = "") {
        auto* s = engine->CreateObject("Speaker")->AddComponent<AudioSource>();
        s->SetClip(std::string_view(clip));
        s->loop = loop;
        s->outputAudioMixerGroup = group;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(FRAME);
    }

    fs::path root;
    std::unique_ptr<Engine> engine;
    // Borrowed: the audio system owns the device. Null until Start(), like audio below.
    NullAudioDevice* device = nullptr;
    AudioSystem* audio = nullptr;
};

TEST_F(AudioTest, ClipsLoadInNameOrderAndAreFoundWhateverTheCase) {
    // No such wave exists, so this clip must be refused without keeping the others from loading.
    Write("Sounds/broken_1.json", R"({"layers": [{"wave": "kazoo", "duration": 1}]})");
    // Has to exist before Start(), which loads the clips and logs the bad one.
    testing::LogCapture log;
    Start();
    std::vector<std::string> names;
    for (const auto& c : audio->Clips()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"hit_1", "Hit_2", "Song"}));
    EXPECT_TRUE(log.Contains("Sounds/broken_1.json")) << "the bad file is named";
    // Lookup ignores case but needs the whole name: "hit" finds neither hit_1 nor Hit_2.
    ASSERT_NE(audio->FindClip("HIT_1"), nullptr);
    EXPECT_FLOAT_EQ(audio->FindClip("hit_1")->length(), 0.3f);
    EXPECT_EQ(audio->FindClip("hit"), nullptr);
}

TEST_F(AudioTest, SnapshotBlendsOverRealTimeEvenWhilePaused) {
    Start();
    engine->time().timeScale = 0.0f; // the pause menu blends while the game stands still
    Frames(1);
    ASSERT_TRUE(audio->TransitionToSnapshot("Quiet", 0.4f));
    // Each frame covers a quarter of the 0.4 s blend: MUSIC falls by 0.25 a frame, UI by 0.125.
    // The fifth row lies past the end and checks that the levels stay on target instead of running
    // on.
    struct Step {
        float music, ui, fallback;
    };
    // Frames of 0.1 s after the call: MUSIC 1 -> 0, UI 1 -> 0.5, DEFAULT not in the snapshot.
    const Step steps[] = {{0.75f, 0.875f, 0.5f}, {0.5f, 0.75f, 0.5f}, {0.25f, 0.625f, 0.5f}, {0.0f, 0.5f, 0.5f},
                          {0.0f, 0.5f, 0.5f}};
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(Cat("frame ", ++frame));
        Frames(1);
        EXPECT_NEAR(audio->mixer().GroupVolume("MUSIC"), s.music, 1e-4);
        EXPECT_NEAR(audio->mixer().GroupVolume("UI"), s.ui, 1e-4);
        EXPECT_NEAR(audio->mixer().GroupVolume("DEFAULT"), s.fallback, 1e-4);
    }
    EXPECT_FALSE(audio->mixer().Blending());
}

TEST_F(AudioTest, NewSnapshotBlendStartsFromWhereTheLastOneWas) {
    Start();
    Frames(1);
    audio->TransitionToSnapshot("Quiet", 0.4f);
    Frames(2); // MUSIC at 0.5
    // MUSIC and UI stand at 0.5 and 0.75 here. One frame is half of the 0.2 s blend, so MUSIC goes
    // halfway from 0.5 to 1, which is 0.75. Starting from Quiet's target of 0 would give 0.5
    // instead.
    audio->TransitionToSnapshot("Loud", 0.2f);
    Frames(1);
    EXPECT_NEAR(audio->mixer().GroupVolume("MUSIC"), 0.75f, 1e-4);
    EXPECT_NEAR(audio->mixer().GroupVolume("UI"), 0.75f, 1e-4) << "Loud does not list UI: it stays";
}

TEST_F(AudioTest, UnknownSnapshotChangesNothing) {
    Start();
    // Opened after Start(), so the one problem counted below comes from the refused transition and
    // not from loading.
    testing::LogCapture log;
    EXPECT_FALSE(audio->TransitionToSnapshot("Nope", 0.5f));
    EXPECT_FLOAT_EQ(audio->mixer().GroupVolume("MUSIC"), 1.0f);
    EXPECT_EQ(log.CountProblems(), 1u);
}

TEST(Mixer, RefusesASnapshotOfAnUnknownGroup) {
    Mixer mixer;
    Json d;
    ASSERT_TRUE(TryParseJson(R"({"groups": {"UI": 1}, "snapshots": {"S": {"MUSIC": 0}}})", d));
    std::string error;
    EXPECT_FALSE(mixer.Load(d, &error));
    EXPECT_NE(error.find("MUSIC"), std::string::npos);
    // DUCK3 is not in the text above, so a fresh mixer brings it along. A load that replaced the
    // groups before checking the snapshots would have lost it.
    EXPECT_TRUE(mixer.HasGroup("DUCK3")) << "the groups before the bad load stay";
}

TEST_F(AudioTest, MusicSourcePlaysPausesAndStops) {
    Start();
    AudioSource* music = Source("Song", true, "MUSIC");
    music->SetVolume(0.5f);
    music->Play();
    Frames(30); // 3 s: past the clip's 2 s, but it loops
    EXPECT_TRUE(music->isPlaying());
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    Frames(30);
    EXPECT_TRUE(music->isPaused());
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    // Stop must also end the paused state's claim on the voice; UnPause has nothing left to
    // resume.
    music->UnPause();
    EXPECT_FALSE(music->isPlaying()) << "a stopped source does not start again on UnPause";
    // A single entry shows that looping and resuming carry on the first play and do not start the
    // clip on the device again.
    ASSERT_EQ(device->History().size(), 1u);
    EXPECT_EQ(device->History()[0].clip, "Song");
    EXPECT_EQ(device->History()[0].group, "MUSIC");
}

TEST_F(AudioTest, OneShotEndsAfterItsLengthOfRealTime) {
    Start();
    // Scaled time stands still, so the clip can end only if voices run on real time.
    engine->time().timeScale = 0.0f;
    Frames(1);
    AudioSource* s = Source("hit_1");
    s->Play();
    // 0.2 s of 0.3 s have passed. The next frame reaches the end exactly, and that already counts
    // as finished.
    Frames(2);
    EXPECT_TRUE(s->isPlaying());
    Frames(1); // 0.3 s
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio->ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, PausedOneShotKeepsWhatIsLeft) {
    Start();
    Frames(1);
    AudioSource* s = Source("Hit_2"); // 0.5 s
    s->Play();
    Frames(2);
    s->Pause();
    // The clip has 0.3 s left. This 2 s pause is longer than the whole clip, so an end time fixed
    // at Play would be long past; the remainder has to be carried over. Two more frames leave 0.1
    // s and the third ends it.
    Frames(20);
    s->UnPause();
    Frames(2);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, VoiceVolumeIsSourceTimesGroupAndFollowsTheMixer) {
    Start();
    Frames(1);
    AudioSource* s = Source("Song", true, "UI");
    s->SetVolume(0.8f);
    s->Play();
    EXPECT_NEAR(device->Voice(0).request.volume, 0.8f, 1e-5);
    // A blend of zero seconds is complete by the next frame: UI is at 0.5, so the voice gets 0.8 *
    // 0.5 = 0.4.
    audio->TransitionToSnapshot("Quiet", 0.0f);
    Frames(1);
    EXPECT_NEAR(device->Voice(0).request.volume, 0.4f, 1e-5);
    // Clamped to 1, times the group's 0.5, gives 0.5. No frame runs in between, so SetVolume has
    // to reach the voice at once.
    s->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f) << "a source cannot go past full scale";
    EXPECT_NEAR(device->Voice(0).request.volume, 0.5f, 1e-5);
}

TEST_F(AudioTest, WhenEveryVoicePlaysANewSoundIsDropped) {
    Start();
    std::vector<AudioSource*> sources;
    // Five looping sources of equal priority for four voices: none ends by itself, and the fifth
    // must not push another out.
    for (int i = 0; i < 5; ++i) sources.push_back(Source("Song", true));
    for (AudioSource* s : sources) s->Play();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(sources[static_cast<size_t>(i)]->isPlaying());
    EXPECT_FALSE(sources[4]->isPlaying());
    // Once a voice is free, the next play gets it; the old owner does not see it as its own.
    sources[1]->Stop();
    // Source 1 played on voice 1, now the one free voice, so this play must land there.
    sources[4]->Play();
    EXPECT_TRUE(sources[4]->isPlaying());
    // The voice source 1 used is busy again, but for another owner; going by the voice number
    // alone would report it as playing.
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_EQ(device->History().back().voice, 1);
}

TEST_F(AudioTest, DisablingASourceStopsItsSound) {
    Start();
    AudioSource* s = Source("Song", true);
    s->Play();
    // No frame follows: the voice has to be released during this call.
    s->object().SetActive(false);
    EXPECT_EQ(audio->ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, TemplateSourcePlaysOnAwake) {
    Start();
    Json spec;
    ASSERT_TRUE(TryParseJson(R"({"name": "Music", "components": [{"type": "AudioSource", "fields":
        {"clip": "song", "loop": true, "volume": 0.25, "output": "MUSIC", "priority": 0}}]})", spec));
    // The type name "AudioSource" in the template can be resolved only once the audio components
    // are registered.
    RegisterAudioComponents();
    Object* o = engine->templates().InstantiateJson(spec, nullptr, "inline");
    auto* s = o->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    // Nothing here called Play: instantiating the template started the sound.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->priority, 0);
    EXPECT_FLOAT_EQ(device->Voice(0).request.volume, 0.25f);
}

TEST(AudioContent, EveryClipAndTheGameSnapshotsLoad) {
    Engine engine{ContentStore(GAME_CONTENT_DIR)};
    // In place before the audio system is built, so problems in the game's own sound and mixer
    // files are counted.
    testing::LogCapture log;
    auto* audio = engine.Set<AudioSystem>(std::make_shared<AudioSystem>(std::make_unique<NullAudioDevice>()));
    audio->Attach(engine);
    EXPECT_EQ(log.CountProblems(), 0u);
    EXPECT_GT(audio->Clips().size(), 20u);
    for (const char* s : {"MusicWithEffects", "MusicWithNoEffects", "EffectsWithNoMusic", "NoMusicNoEffects"}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(audio->mixer().HasSnapshot(s));
    }
    for (const char* g : {"UI", "DEFAULT", "DUCK1", "DUCK2", "DUCK3", "MUSIC"}) EXPECT_TRUE(audio->mixer().HasGroup(g)) << g;
    // Every description makes an audible sound within full scale.
    for (const std::string& name : engine.content().ListFolder("Sounds")) {
        SCOPED_TRACE(name);
        Json d;
        ASSERT_TRUE(TryParseJson(*engine.content().ReadText("Sounds/" + name), d));
        std::vector<float> samples;
        ASSERT_TRUE(Synth::Render(d, name, samples));
        float peak = 0.0f;
        for (float v : samples) peak = std::max(peak, std::fabs(v)); // NaN would fail the bounds below
        // The lower bound catches a description that renders to near silence, the upper one a
        // sound past full scale.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(SdlAudio, PlaysThroughTheMixer) {
    // SDL's silent output, unless the caller chose one; skipped where no output opens at all.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The driver variable must be set before this, as SDL reads it when its audio starts.
    auto device = SdlAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no sound output";
    std::vector<float> samples(Synth::SAMPLE_RATE / 2, 0.25f);
    int made = 0;
    // The maker refers to made and samples by reference, so both are declared before the clip and
    // outlive it.
    AudioClipPtr clip = device->CreateClip(
        "tone", 0.5f,
        [&] {
            ++made;
            return samples;
        },
        Synth::SAMPLE_RATE);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(made, 0) << "the samples are made when the clip first plays";
    VoiceRequest request;
    request.clip = clip;
    // Looping keeps the channels busy, so the checks below do not depend on how fast the test
    // runs.
    request.loop = true;
    ASSERT_TRUE(device->Play(3, request));
    EXPECT_TRUE(device->IsPlaying(3));
    // A second channel plays the same clip while the first still does; both share the one chunk.
    ASSERT_TRUE(device->Play(4, request));
    EXPECT_EQ(made, 1) << "and only once";
    device->Pause(3);
    EXPECT_TRUE(device->IsPaused(3));
    EXPECT_FALSE(device->IsPlaying(3));
    // Stopping a paused voice has to clear its pause flag too, or the voice would still read as
    // paused.
    device->Stop(3);
    EXPECT_FALSE(device->IsPlaying(3));
    EXPECT_FALSE(device->IsPaused(3));
}

// A clip is made in the output's own format instead of through the mixer's conversion (which
// keeps a buffer twice the sound's size): it must hold what that conversion would, sample for
// sample, on every channel.
TEST(SdlAudio, ClipInTheOutputFormatHoldsWhatTheMixerWouldConvert) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto device = SdlAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no sound output";
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Asks what the mixer really opened, which can differ from what was requested. It returns 0
    // when no mixer is open.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // At another rate OutputPcm returns nothing and there would be no samples to compare.
    ASSERT_EQ(rate, Synth::SAMPLE_RATE);
    std::vector<float> samples;
    for (int i = 0; i < 1000; ++i) samples.push_back(std::sin(0.05f * static_cast<float>(i)) * 1.2f); // clips at +-1
    // Exactly -1 checks the negative end, where the 16-bit range reaches one step further than on
    // the positive side.
    samples.push_back(-1.0f);
    samples.push_back(0.0f);
    const std::vector<std::uint8_t> wav = MonoWav(samples, Synth::SAMPLE_RATE);
    // The final 1 lets the mixer close the SDL stream; the bytes stay owned by wav.
    Mix_Chunk* converted = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    ASSERT_NE(converted, nullptr);
    for (Uint16 asked : {format, static_cast<Uint16>(AUDIO_S16SYS), static_cast<Uint16>(AUDIO_F32SYS)}) {
        SCOPED_TRACE(asked);
        const std::vector<std::uint8_t> pcm = OutputPcm(samples, Synth::SAMPLE_RATE, rate, asked, channels);
        const size_t sampleBytes = asked == AUDIO_S16SYS ? sizeof(std::int16_t) : sizeof(float);
        // The 1002 samples in 16-bit stereo, for example, make 1002 * 2 * 2 = 4008 bytes.
        ASSERT_EQ(pcm.size(), samples.size() * static_cast<size_t>(channels) * sampleBytes);
        if (asked != format) continue; // only the output's own format has the mixer's to compare with
        ASSERT_EQ(pcm.size(), converted->alen);
        for (size_t i = 0; i < samples.size() * static_cast<size_t>(channels); ++i) {
            if (asked == AUDIO_S16SYS) {
                std::int16_t ours = 0, theirs = 0;
                // Copied out because a byte buffer promises no alignment for wider types.
                std::memcpy(&ours, pcm.data() + 2 * i, 2);
                std::memcpy(&theirs, converted->abuf + 2 * i, 2);
                ASSERT_NEAR(ours, theirs, 1) << "sample " << i; // the mixer's float step may round
            } else {
                float ours = 0.0f, theirs = 0.0f;
                std::memcpy(&ours, pcm.data() + 4 * i, 4);
                std::memcpy(&theirs, converted->abuf + 4 * i, 4);
                // Wider than one 16-bit step (about 0.00003), since the mixer's side went through
                // a 16-bit file.
                ASSERT_NEAR(ours, theirs, 1e-4f) << "sample " << i;
            }
        }
    }
    // The device does not own this chunk, so it is freed by hand while the device still keeps the
    // mixer open.
    Mix_FreeChunk(converted);
    // A rate the output does not run at is left to the mixer's conversion.
    EXPECT_TRUE(OutputPcm(samples, 22050, rate, format, channels).empty());
}

} // namespace
} // namespace engine
