/*
 * Drives scene switches through the static calls of LoadingScreen on a real engine, and checks the
 * active scene, the overlay and the time scale. A test starts in StartScene, makes a request and
 * then steps frames of 0.05 s, because the switch happens some frames after the call. The loading
 * state is static and outlives an engine, so it is reset before each engine is made and again once
 * it is destroyed. The overlay comes from a small prefab written to the temporary content folder.
 */
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"

#include "engine/testing/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace menus {
namespace {

namespace fs = std::filesystem;

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder as well as the process id, so tests do not share
        // content even within one process.
        root = fs::temp_directory_path() /
               ("loading-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Scenes");
        fs::create_directories(root / "Prefab");
        for (const char* name : {"StartScene", "TournamentScene", "GameScene"})
            std::ofstream(root / "Scenes" / (std::string(name) + ".json"))
                << R"({"objects": [{"name": "Marker"}]})";
        // The overlay child is stored inactive, so seeing it shown means that a call turned it on.
        std::ofstream(root / "Prefab" / "LoadingScreen.json")
            << R"({"name": "LoadingScreen", "components": [{"type": "LoadingScreen"}],
                  "children": [{"name": "Overlay", "active": false}]})";
        RegisterComponents();
        LoadingScreen::ResetForTests();
        engine = std::make_unique<engine::Engine>(engine::ContentStore(root));
        // A scene is loaded up front so that every switch has one to leave, which previousLevel
        // must then report.
        engine->scenes().LoadScene("StartScene");
        Frame();
    }
    void TearDown() override {
        engine.reset();
        LoadingScreen::ResetForTests();
        fs::remove_all(root);
    }
    // Frames of 0.05 s of real time.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Frame(0.05f);
    }
    const std::string& Scene() { return engine->scenes().activeSceneName(); }
    // A screen that does not exist yet counts as hidden, so this can be asked before the first
    // request.
    bool OverlayShown() { return LoadingScreen::instance && LoadingScreen::instance->OverlayShown(); }

    fs::path root;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(LoadingScreenTest, SwitchWaitsForTheMinimumRealTimeAndRemembersTheSceneLeft) {
    LoadingScreen::LoadLevel(*engine, "TournamentScene", true, 0.25f);
    EXPECT_TRUE(OverlayShown());
    Frame(4); // 0.2 s: the scene is ready but held back
    EXPECT_EQ(Scene(), "StartScene");
    // While it waits for permission to activate, a finished load reports 0.9 and not 1.
    EXPECT_FLOAT_EQ(LoadingScreen::loadingAsyncOperation->progress, 0.9f);
    // The minimum of 0.25 s is five frames. Four gave 0.2 s, and these two bring the total to 0.3
    // s, past the limit.
    Frame(2);
    EXPECT_EQ(Scene(), "TournamentScene");
    EXPECT_EQ(LoadingScreen::previousLevel, "StartScene");
    Frame();
    EXPECT_FALSE(OverlayShown()) << "the overlay hides once the load is done";
    LoadingScreen::LoadLevel(*engine, "StartScene", false);
    Frame(7);
    EXPECT_EQ(Scene(), "StartScene");
    EXPECT_EQ(LoadingScreen::previousLevel, "TournamentScene");
}

TEST_F(LoadingScreenTest, SecondRequestWhileLoadingIsDropped) {
    LoadingScreen::LoadLevel(*engine, "TournamentScene", false);
    // The request is made before any frame has run, so a load counts as under way from the call
    // itself.
    LoadingScreen::LoadLevel(*engine, "GameScene", false);
    Frame(10);
    EXPECT_EQ(Scene(), "TournamentScene");
}

TEST_F(LoadingScreenTest, PausedGameStillLoadsAndTheOverlayRestoresTimeScale) {
    // At scale 0 the game's own clock stands still, so a wait measured in scaled time would never
    // end.
    engine->time().timeScale = 0.0f;
    LoadingScreen::LoadLevel(*engine, "GameScene", true);
    Frame();
    // With the overlay, the scale is already back to 1 after one frame, well before the scene has
    // changed.
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
    Frame(6);
    EXPECT_EQ(Scene(), "GameScene");
}

TEST_F(LoadingScreenTest, WithoutTheOverlayTimeScaleIsLeftToTheScenes) {
    engine->time().timeScale = 0.0f;
    LoadingScreen::LoadLevel(*engine, "GameScene", false);
    Frame(7);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f) << "the routine's completion sets it back";
}

TEST_F(LoadingScreenTest, ShownOnRequestStaysUntilHiddenOrTheNextLoad) {
    // Hiding before anything was ever shown must be harmless and leave the overlay hidden.
    LoadingScreen::HideLoadingScreen();
    EXPECT_FALSE(OverlayShown());
    LoadingScreen::ShowLoadingScreen(*engine);
    Frame(5);
    EXPECT_TRUE(OverlayShown()) << "no load: a requested overlay stays";
    LoadingScreen::LoadLevel(*engine, "GameScene", true);
    // The flag is cleared in the call itself. If it stayed set, the overlay would be kept up after
    // the load had finished.
    EXPECT_FALSE(LoadingScreen::isShownOnRequest) << "a load clears the request";
    Frame(8);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LoadingScreenTest, HideWithoutShowDoesNotHideALoadsOverlay) {
    LoadingScreen::LoadLevel(*engine, "GameScene", true);
    // Hiding takes down only an overlay that was asked for through ShowLoadingScreen. One that
    // belongs to a load stays until that load ends.
    LoadingScreen::HideLoadingScreen();
    EXPECT_TRUE(OverlayShown());
}

TEST_F(LoadingScreenTest, CallerDestroyedDuringTheWaitDoesNotBlockLaterLoads) {
    // The screen that asks is gone (its scene replaced, or hidden) right after asking.
    engine::Object* menu = engine->CreateObject("Menu");
    LoadingScreen::LoadLevel(*engine, "TournamentScene", false);
    // LoadLevel was given only the engine, so the wait is not tied to this object and must run on
    // to its end. If it stopped halfway, the load would still count as under way and the next
    // request would be dropped.
    engine->Destroy(menu);
    Frame(7);
    EXPECT_EQ(Scene(), "TournamentScene");
    LoadingScreen::LoadLevel(*engine, "GameScene", false);
    Frame(7);
    EXPECT_EQ(Scene(), "GameScene");
}

TEST_F(LoadingScreenTest, UnknownSceneKeepsTheCurrentOneAndHidesTheOverlay) {
    engine::testing::LogCapture log;
    // The name is not among the scenes written in SetUp, so the load fails after the overlay has
    // already been put up.
    LoadingScreen::LoadLevel(*engine, "NoSuchScene", true);
    Frame(8);
    EXPECT_EQ(Scene(), "StartScene");
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(log.Contains("no scene named 'NoSuchScene'"));
    LoadingScreen::LoadLevel(*engine, "GameScene", false);
    Frame(7);
    EXPECT_EQ(Scene(), "GameScene") << "a failed load leaves nothing behind that blocks the next";
}

} // namespace
} // namespace menus
