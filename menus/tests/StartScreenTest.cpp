/*
 * Checks the start screen against a temporary content folder that holds one tiny GameScene.
 * PlaySkirmish must set the battle level and bring that scene in through the loader, and Quit must
 * raise the engine's quit request.
 */
#include "menus/StartScreen.h"

#include "battle/GameController.h"
#include "menus/LoadingScreen.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace menus {
namespace {

namespace fs = std::filesystem;

TEST(StartScreen, PlayOpensTheSkirmishThroughTheLoaderAndQuitEndsTheRun) {
    fs::path root = fs::temp_directory_path() / ("start-screen-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes" / "GameScene.json") << R"({"objects": [{"name": "Battle"}]})";
    LoadingScreen::ResetForTests();
    {
        engine::Engine e{engine::ContentStore(root)};
        auto* screen = e.CreateObject("Start Screen")->AddComponent<StartScreen>();
        screen->skirmishLevel = "Level6";
        screen->ReceiveMessage("PlaySkirmish", "");
        EXPECT_EQ(battle::GameController::GameLevel, "Level6");
        // Thirty frames of 0.02 s give the loader 0.6 s to change scenes.
        for (int i = 0; i < 30; ++i) e.Frame(0.02f);
        EXPECT_EQ(e.scenes().activeSceneName(), "GameScene");
        EXPECT_FALSE(e.QuitRequested());
        // The scene has changed, so Quit goes to a fresh screen.
        e.CreateObject("Another")->AddComponent<StartScreen>()->ReceiveMessage("Quit", "");
        EXPECT_TRUE(e.QuitRequested());
    }
    LoadingScreen::ResetForTests();
    fs::remove_all(root);
}

} // namespace
} // namespace menus
