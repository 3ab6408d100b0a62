/*
 * Plays sounds through the manager against a temporary content folder and a null audio device, and
 * judges the outcome by the device's play history. The fixture writes the prefab and clips before
 * it builds the engine, audio system and tagged camera. A manager asked for through Init becomes
 * usable only after one frame, so tests go through Started before they call Play. The manager's
 * instance and load flags are static and thus outlive one engine, which is why some tests build a
 * second one. The last tests play sound lists through GameController, without starting a manager.
 */
#include "battle/GameController.h"
#include "battle/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

namespace battle {
namespace {

namespace fs = std::filesystem;
using engine::Vec3;

// Five frames make 0.1 s, twice the length of the 0.05 s tick clip; the tests that wait for a clip
// to end rely on this.
constexpr float FRAME = 0.02f;
// Camera z of the tests' main camera: sounds are placed at it.
constexpr float CAMERA_Z = -10.0f;

class SoundManagerTest : public ::testing::Test {
protected:
    // Some tests call this again in mid-test to get a fresh engine. The assignment to engine then
    // destroys the old one, after the new one has been built.
    void SetUp() override {
        // Process id and test name keep test runs that share the temp folder from deleting each
        // other's files.
        root = fs::path(::testing::TempDir()) /
               engine::Cat("sounds-", ::getpid(), "-", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A repeated SetUp in the same test finds the folder filled, so it is emptied first.
        fs::remove_all(root);
        Write("Prefab/SoundManager.json", R"({"name": "SoundManager", "components": [{"type": "SoundManager",
            "fields": {"UIMixerGroup": "UI", "defaultMixerGroup": "DEFAULT", "duck1MixerGroup": "DUCK1",
                       "duck2MixerGroup": "DUCK2", "duck3MixerGroup": "DUCK3"}}]})");
        // Ten seconds each, so sources stay busy while a test looks at them.
        for (const char* clip : {"a_1", "a_2", "a_big", "a_b_2", "ab", "long_1"})
            Write(engine::Cat("Sounds/", clip, ".json"), R"({"layers": [{"wave": "noise", "duration": 10}]})");
        Write("Sounds/tick_1.json", R"({"layers": [{"wave": "noise", "duration": 0.05}]})");
        // The prefab names its component by this string, so the type is registered before anything
        // instantiates the prefab.
        engine::ComponentRegistry::Global().Register<SoundManager>("SoundManager");
        engine = std::make_unique<engine::Engine>(engine::ContentStore(root));
        // With 32 voices the device has more than the manager's 20 sources, so in the manager
        // tests the sources are the scarce part.
        auto d = std::make_unique<engine::NullAudioDevice>(32);
        // The raw pointer is taken before the move below, which leaves d empty. The audio system
        // owns the device from then on.
        device = d.get();
        engine->Set<engine::AudioSystem>(std::make_shared<engine::AudioSystem>(std::move(d)));
        camera = engine->CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition(Vec3{0.0f, 0.0f, CAMERA_Z});
    }
    void TearDown() override {
        engine.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The manager made and started.
    SoundManager& Started() {
        SoundManager::Init(*engine);
        engine->Frame(FRAME);
        EXPECT_NE(SoundManager::instance, nullptr);
        return *SoundManager::instance;
    }
    // The z of 5 differs from the camera's on purpose: a played sound must come out at the
    // camera's z instead.
    void Play(const char* group, float x, int priority, bool onScreenOnly = false,
              MixerChannel channel = MixerChannel::DEFAULT) {
        SoundManager::PlayRandomSound(*engine, group, Vec3{x, 1.0f, 5.0f}, 1.0f, onScreenOnly, priority, channel);
    }
    // Counts since SetUp or the last ClearHistory.
    size_t Played() const { return device->History().size(); }

    fs::path root;
    std::unique_ptr<engine::Engine> engine;
    engine::NullAudioDevice* device = nullptr;
    engine::Object* camera = nullptr;
};

// The cut is at the last underscore, so "a_b_2" gives "a_b". A name without one stays whole, "_1"
// leaves an empty group, and the suffix need not be a number, as "a_big" shows.
TEST(SoundGroups, GroupIsTheNameUpToTheLastUnderscore) {
    struct Case {
        const char* clip;
        const char* group;
    };
    const Case cases[] = {{"a_1", "a"},   {"a_2", "a"}, {"a_big", "a"}, {"a_b_2", "a_b"},
                          {"ab", "ab"},   {"_1", ""},   {"x_", "x"},    {"giant-earthquake_1", "giant-earthquake"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        EXPECT_EQ(SoundManager::GroupName(c.clip), c.group);
    }
}

TEST_F(SoundManagerTest, LoadGroupsTheSoundsFolder) {
    SoundManager& m = Started();
    ASSERT_TRUE(SoundManager::hasLoaded);
    std::map<std::string, std::vector<std::string>> groups;
    // Clip pointers are turned into names for the comparison. The vectors compare in order, so the
    // clips within a group must also be in the order listed below.
    for (const auto& [group, clips] : m.clipsByName)
        for (const auto& c : clips) groups[group].push_back(c->name());
    EXPECT_EQ(groups, (std::map<std::string, std::vector<std::string>>{
                          {"a", {"a_1", "a_2", "a_big"}}, {"a_b", {"a_b_2"}}, {"ab", {"ab"}}, {"long", {"long_1"}},
                          {"tick", {"tick_1"}}}));
}

TEST_F(SoundManagerTest, StartMakesTwentyQuietSourcesThatSurviveSceneLoads) {
    SoundManager& m = Started();
    engine::Object& o = m.object();
    EXPECT_EQ(o.name(), "SoundManager");
    EXPECT_TRUE(o.persistent());
    ASSERT_EQ(o.children().size(), 20u);
    // Together with the empty history checked at the end, playOnAwake being off shows that making
    // the sources starts no sound.
    for (engine::Object* child : o.children()) {
        EXPECT_EQ(child->name(), "AudioSource");
        auto* s = child->GetComponent<engine::AudioSource>();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->playOnAwake);
        EXPECT_FLOAT_EQ(s->dopplerLevel, 0.0f);
    }
    EXPECT_EQ(Played(), 0u);
}

TEST_F(SoundManagerTest, CallInTheFrameOfInitPlaysNothing) {
    Play("a", 0.0f, 128); // asks for the manager; it has not started yet
    EXPECT_TRUE(SoundManager::hasInit);
    EXPECT_FALSE(SoundManager::hasLoaded);
    EXPECT_EQ(Played(), 0u);
    engine->Frame(FRAME);
    Play("a", 0.0f, 128);
    // One and not two: the request made before the start was dropped, not kept for later.
    EXPECT_EQ(Played(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<SoundManager>().size(), 1u) << "Init runs once";
}

// Sounds the code played but nobody authored used to vanish without a word, so a misspelt
// or missing group could not show up in the smoke runs.
TEST_F(SoundManagerTest, UnknownGroupPlaysNothingAndWarnsOncePerName) {
    Started();
    // The capture begins after the start, so only messages caused by the requests are counted.
    engine::testing::LogCapture log;
    // Three rounds of two unknown names are six requests, yet only two warnings may come out.
    for (int i = 0; i < 3; ++i) {
        Play("nope", 0.0f, 0);
        Play("a_b_2", 0.0f, 0); // a clip's own name is not a group
    }
    Play("a", 0.0f, 0); // a known group warns about nothing
    EXPECT_EQ(Played(), 1u);
    EXPECT_EQ(log.CountProblems(), 2u) << "one warning for each unknown name, however often it is asked for";
    EXPECT_TRUE(log.Contains("\"nope\""));
    EXPECT_TRUE(log.Contains("\"a_b_2\""));
}

TEST_F(SoundManagerTest, CallBeforeTheClipsAreLoadedWarnsAboutNothing) {
    // Here the capture begins before Init, so a warning from Init itself would fail the test too.
    engine::testing::LogCapture log;
    SoundManager::Init(*engine);
    Play("a", 0.0f, 0); // same frame as Init: not loaded yet, not unknown
    EXPECT_EQ(log.CountProblems(), 0u);
}

TEST_F(SoundManagerTest, SourceGetsPositionChannelPriorityAndVolume) {
    Started();
    SoundManager::PlayRandomSound(*engine, "ab", Vec3{2.0f, 3.0f, 7.0f}, 0.4f, false, 60, MixerChannel::DUCK2);
    ASSERT_EQ(Played(), 1u);
    const auto& p = device->History()[0];
    EXPECT_EQ(p.clip, "ab");
    EXPECT_EQ(p.group, "DUCK2");
    EXPECT_FLOAT_EQ(p.volume, 0.4f);
    EXPECT_EQ(p.priority, 60);
    EXPECT_EQ(p.position, (Vec3{2.0f, 3.0f, CAMERA_Z})) << "z is the camera's";
    // A channel value without a mixer group gives an empty name.
    EXPECT_EQ(SoundManager::instance->GetMixerGroup(static_cast<MixerChannel>(5)), "");
    EXPECT_EQ(SoundManager::instance->GetMixerGroup(MixerChannel::UI), "UI");
}

TEST_F(SoundManagerTest, ClipIsDrawnFromTheWholeGroup) {
    Started();
    std::set<std::string> heard;
    // All requests fall into one frame, with ten-second clips. Even if only the first 20 found a
    // source, an even draw would miss a given clip with a chance of (2/3)^20, about 0.0003.
    for (int i = 0; i < 60; ++i) {
        Play("a", 0.0f, 0);
        heard.insert(device->History().back().clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a_1", "a_2", "a_big"}));
}

// A lower number is more important, and the first source with a higher number than the request is
// taken. With source 7 at 200 and the others at 100, a request at 150 passes over sources 0 to 6
// and takes 7.
TEST_F(SoundManagerTest, BusySourcesAreTakenOverOnlyByMoreImportantSounds) {
    struct Case {
        const char* name;
        int busyPriority;     // what the 20 sources play
        int specialSource;    // one source playing at specialPriority instead (-1: none)
        int specialPriority;
        int request;
        int expectedSource;   // -1: dropped
    };
    const Case cases[] = {
        {"priority 0 takes source 0", 128, -1, 0, 0, 0},
        {"equal priority is dropped", 128, -1, 0, 128, -1},
        {"less important is dropped", 128, -1, 0, 200, -1},
        {"first less important source", 100, 7, 200, 150, 7},
        {"256 sounds give way to 255", 256, -1, 0, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs idle sources and empty history, so it gets a new engine and manager.
        SetUp();
        SoundManager& m = Started();
        // Request i must land in source i, or specialSource would mark the wrong one. This holds
        // because idle sources are filled in list order.
        for (int i = 0; i < SoundManager::NUM_AUDIO_SOURCES; ++i)
            Play("long", 0.0f, i == c.specialSource ? c.specialPriority : c.busyPriority);
        // An idle source would be used before any take-over, so the row proves something only when
        // all of them are busy.
        for (const auto& s : m.sources) ASSERT_TRUE(s->isPlaying());
        // Drops the twenty plays that filled the sources, leaving only the request under test.
        device->ClearHistory();
        Play("ab", 0.0f, c.request);
        if (c.expectedSource < 0) {
            EXPECT_EQ(Played(), 0u);
            continue;
        }
        ASSERT_EQ(Played(), 1u);
        const auto& taken = m.sources[static_cast<size_t>(c.expectedSource)];
        EXPECT_EQ(taken->clip()->name(), "ab");
        EXPECT_EQ(taken->priority, c.request);
        EXPECT_TRUE(taken->isPlaying());
    }
}

TEST_F(SoundManagerTest, FinishedSourceIsFreeAgain) {
    SoundManager& m = Started();
    // The tick lands in source 3 by the same filling order, and is the one clip short enough to
    // end.
    for (int i = 0; i < SoundManager::NUM_AUDIO_SOURCES; ++i) Play(i == 3 ? "tick" : "long", 0.0f, 0);
    for (int i = 0; i < 5; ++i) engine->Frame(FRAME); // the tick has ended
    Play("ab", 0.0f, 0);
    EXPECT_EQ(m.sources[3]->clip()->name(), "ab") << "an idle source comes before any take-over";
}

TEST_F(SoundManagerTest, OnScreenTestUsesTheCameraXAndInclusiveEdges) {
    Started();
    // With the camera away from x = 0, a test against the world origin would fail. The y of 50 is
    // far from the sounds' y of 1, so a vertical limit would show as well.
    camera->transform().SetPosition(Vec3{10.0f, 50.0f, CAMERA_Z});
    const CameraView view;
    // Half the view width, which comes to orthographicSize times aspect. The edge rows lie exactly
    // on this limit, so a differently rounded width in the manager could flip them.
    const float half = 2.0f * view.orthographicSize * view.aspect / 2.0f;
    struct Case {
        const char* name;
        float x;
        bool onScreenOnly;
        bool plays;
    };
    const Case cases[] = {
        {"right edge", 10.0f + half, true, true},
        {"left edge", 10.0f - half, true, true},
        {"centre, y far off (not tested)", 10.0f, true, true},
        {"just past the right edge", 10.0f + half + 0.01f, true, false},
        {"just past the left edge", 10.0f - half - 0.01f, true, false},
        {"off screen but not limited", 100.0f, false, true},
    };
    // At most four rows play, so busy sources never decide a result here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device->ClearHistory();
        Play("ab", c.x, 0, c.onScreenOnly);
        EXPECT_EQ(Played(), c.plays ? 1u : 0u);
    }
}

TEST_F(SoundManagerTest, GivenClipPlaysWithoutAGroup) {
    Started();
    // The clip is looked up by its full name, which the group overload would refuse as unknown.
    engine::AudioClipPtr clip = engine->Get<engine::AudioSystem>()->FindClip("a_b_2");
    // The position at x = 0 is level with the camera, so the on-screen limit lets it through. The
    // null clip after it must be ignored.
    SoundManager::PlayRandomSound(*engine, clip, Vec3{}, 1.0f, true, 10, MixerChannel::UI);
    SoundManager::PlayRandomSound(*engine, engine::AudioClipPtr{}, Vec3{}, 1.0f, false, 10, MixerChannel::UI);
    ASSERT_EQ(Played(), 1u);
    EXPECT_EQ(device->History()[0].clip, "a_b_2");
    EXPECT_EQ(device->History()[0].group, "UI");
}

TEST_F(SoundManagerTest, SecondManagerDestroysItselfAndTheFirstStays) {
    SoundManager& first = Started();
    // Instantiating the prefab directly goes round Init, which would not make a second manager.
    engine->Instantiate("Prefab/SoundManager");
    engine->Frame(FRAME);
    EXPECT_EQ(engine->FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::instance, &first);
    // Still 20 children: the duplicate added no sources to the first manager.
    EXPECT_EQ(first.object().children().size(), 20u);
}

TEST_F(SoundManagerTest, DestroyedManagerClearsTheInstance) {
    SoundManager& m = Started();
    engine->Destroy(&m.object());
    // The removal is complete only after this frame; m must not be used from here on.
    engine->Frame(FRAME);
    EXPECT_EQ(SoundManager::instance, nullptr);
    Play("ab", 0.0f, 0);
    EXPECT_EQ(Played(), 0u);
}

TEST_F(SoundManagerTest, NextEngineGetsItsOwnManager) {
    Started();
    SetUp(); // the old engine goes without removal calls
    // The flags are static, so a hasInit left over from the old engine would keep Init from making
    // a manager for the new one.
    EXPECT_EQ(SoundManager::instance, nullptr);
    EXPECT_FALSE(SoundManager::hasInit);
    Started();
    Play("ab", 0.0f, 0);
    EXPECT_EQ(Played(), 1u);
}

TEST_F(SoundManagerTest, SoundListPlaysOneEntryAtTheCameraWithItsVolume) {
    engine::AudioSystem& audio = *engine->Get<engine::AudioSystem>();
    audio.Attach(*engine);
    // Different volumes tie each clip to its entry, so a clip played with the other entry's volume
    // is caught.
    const std::vector<GameController::SoundEffect> effects = {{audio.FindClip("ab"), 0.3f}, {audio.FindClip("a_1"), 0.7f}};
    std::set<std::string> heard;
    // With an even draw, the chance that twenty picks all fall on one entry is about two in a
    // million.
    for (int i = 0; i < 20; ++i) { // the null device has 32 voices for these ten-second clips
        GameController::PlayRandomSound(*engine, effects);
        ASSERT_EQ(Played(), static_cast<size_t>(i + 1));
        const auto& p = device->History().back();
        heard.insert(p.clip);
        EXPECT_FLOAT_EQ(p.volume, p.clip == "ab" ? 0.3f : 0.7f);
        EXPECT_EQ(p.position, (Vec3{0.0f, 0.0f, CAMERA_Z}));
    }
    EXPECT_EQ(heard, (std::set<std::string>{"ab", "a_1"}));
}

TEST_F(SoundManagerTest, EmptySoundListOrEntryWithoutClipPlaysNothing) {
    engine->Get<engine::AudioSystem>()->Attach(*engine);
    GameController::PlayRandomSound(*engine, {});
    // Besides the silence, no helper object may be left in the scene for an entry without a clip.
    GameController::PlayRandomSound(*engine, {GameController::SoundEffect{nullptr, 1.0f}});
    EXPECT_EQ(Played(), 0u);
    EXPECT_EQ(engine->Find("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, OneShotSourceGoesAwayOnceItsClipHasPlayed) {
    engine::AudioSystem& audio = *engine->Get<engine::AudioSystem>();
    audio.Attach(*engine);
    GameController::PlayRandomSound(*engine, {{audio.FindClip("tick_1"), 1.0f}});
    EXPECT_NE(engine->Find("One shot audio"), nullptr);
    // The object must still exist right after the call and be gone after these 0.1 s, as the clip
    // lasts 0.05 s.
    for (int i = 0; i < 5; ++i) engine->Frame(FRAME);
    EXPECT_EQ(engine->Find("One shot audio"), nullptr);
}

} // namespace
} // namespace battle
