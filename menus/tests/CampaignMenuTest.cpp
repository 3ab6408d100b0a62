// The campaign menu: first run against a stored campaign, and what a chosen difficulty starts.
#include "menus/CampaignMenu.h"

#include "battle/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;
using progress::CampaignData;

// Each test runs against its own engine, preferences and content folder. The campaign data, the
// loading screen and the preferences pointer are static or global, so both SetUp and TearDown
// handle them and no state crosses into the next test.
class CampaignMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponents();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        root = fs::temp_directory_path() / ("campaign-menu-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        fs::create_directories(root / "Levels");
        // Scenes with no objects are enough here, because the tests read only the name of the
        // active scene after a load.
        for (const char* scene : {"StartScene", "GameScene", "CampaignLevelScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
        progress::SetPlayerPrefs(&prefs);
        // The engine comes last because its content store must find the scene files already
        // written.
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
    }
    void TearDown() override {
        // The engine goes first, while the preferences and the content folder that its objects may
        // use still exist.
        e.reset();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        fs::remove_all(root);
    }

    // The content store lists its files when it is made, so the engine is made again.
    void AuthorLevels(std::initializer_list<int> levels) {
        for (int n : levels) std::ofstream(root / "Levels" / ("Level" + std::to_string(n) + ".json")) << R"({"name": "L"})";
        // Replacing the engine destroys the objects of the earlier one, so this has to be called
        // before BuildMenu, never after it.
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
    }

    // Both screens are assigned before the first frame, so by the time this returns the menu has
    // chosen which of them to open. The objects belong to the engine, and the pointers kept here
    // are good only until it is replaced or reset.
    CampaignMenu* BuildMenu() {
        slots = e->CreateObject("PickSaveSlots");
        difficulty = e->CreateObject("StartNewGame");
        auto* menu = e->CreateObject("CampaignMenu")->AddComponent<CampaignMenu>();
        menu->pickSaveSlotsScreen = slots;
        menu->startNewGameScreen = difficulty;
        e->Frame(0.02f);
        return menu;
    }

    // Steps the engine through a stretch of game time, about 25 frames for 0.5 s, because a scene
    // switch finishes some frames after it is asked for.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) e->Frame(0.02f);
    }

    fs::path root;
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
    engine::Object* slots = nullptr;
    engine::Object* difficulty = nullptr;
};

TEST_F(CampaignMenuTest, FirstRunOpensOnTheDifficultyWithSlotZero) {
    // Starting from slot 2 shows that the menu itself writes the 0, which could otherwise be a
    // value left by the reset.
    CampaignData::saveSlotIndex = 2;
    CampaignMenu* menu = BuildMenu();
    EXPECT_EQ(CampaignMenu::instance, menu);
    EXPECT_TRUE(difficulty->activeSelf());
    EXPECT_FALSE(slots->activeSelf());
    EXPECT_EQ(CampaignData::saveSlotIndex, 0);
}

TEST_F(CampaignMenuTest, AStoredCampaignOpensOnTheSlots) {
    // The record is in slot 1 while slot 0 stays empty, so looking at the first slot alone would
    // not be enough to find it.
    prefs.SetString("campaign1", R"({"level": 3})");
    BuildMenu();
    EXPECT_FALSE(difficulty->activeSelf());
    EXPECT_TRUE(slots->activeSelf());
}

// Until every level is authored, a new campaign starts the first one this build holds.
TEST_F(CampaignMenuTest, ADifficultyStartsTheFirstAuthoredLevelAndStoresTheRecord) {
    struct Case {
        const char* name;
        std::initializer_list<int> authored;
        int difficulty;
        const char* scene;
        const char* gameLevel;
        int selected;
    };
    // With levels 4 and 6 authored the lowest one, 4, is started. With no level at all the map
    // scene opens, the selected level is 0 and GameLevel is left as it was.
    const Case cases[] = {
        {"level 1 missing", {4, 6}, 1, "GameScene", "Level4", 4},
        {"every level", {1, 2, 3, 4}, 2, "GameScene", "Level1", 1},
        {"none authored: the map", {}, 0, "CampaignLevelScene", "unchanged", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh fixture, so the pair is called by hand: this undoes the SetUp
        // that came before, and the framework's own TearDown closes the last case. The preferences
        // object lives as long as the test, so its keys have to be deleted separately.
        TearDown();
        prefs.DeleteAll();
        SetUp();
        AuthorLevels(c.authored);
        // A marker value tells a level that was never set apart from one that was set to something
        // wrong.
        battle::GameController::GameLevel = "unchanged";
        CampaignMenu* menu = BuildMenu();
        menu->ReceiveMessage("StartNewCampaignWithDifficulty", std::to_string(c.difficulty));
        Run(0.5f);
        EXPECT_EQ(e->scenes().activeSceneName(), c.scene);
        EXPECT_EQ(battle::GameController::GameLevel, c.gameLevel);
        EXPECT_EQ(CampaignData::campaignMapLevelSelected, c.selected);
        EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(0), static_cast<progress::Difficulty>(c.difficulty));
        EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 1);
        EXPECT_TRUE(CampaignData::isTrackingTotalPlayTime);
    }
}

TEST_F(CampaignMenuTest, ADifficultyOutsideTheThreeStartsNothing) {
    AuthorLevels({4});
    CampaignMenu* menu = BuildMenu();
    // The accepted values are 0 to 2, so "3" and "-1" lie just outside either end, while "hard"
    // and the empty text are not numbers at all.
    for (const char* argument : {"3", "-1", "hard", ""}) {
        SCOPED_TRACE(argument);
        // The capture is made inside the loop, so each argument has its own count and must log
        // exactly one problem.
        engine::testing::LogCapture log;
        menu->ReceiveMessage("StartNewCampaignWithDifficulty", argument);
        Run(0.5f);
        EXPECT_EQ(log.CountProblems(), 1u);
        EXPECT_FALSE(prefs.HasKey("campaign0"));
        // This fixture loads no scene itself, so an empty name means that no switch took place.
        EXPECT_EQ(e->scenes().activeSceneName(), "");
    }
}

TEST_F(CampaignMenuTest, BackReturnsFromTheDifficultyToTheSlots) {
    // A stored campaign makes the menu open on the slots, which gives the difficulty screen
    // somewhere to go back to.
    prefs.SetString("campaign0", R"({"level": 2})");
    CampaignMenu* menu = BuildMenu();
    menu->StartNewCampaignButton();
    EXPECT_TRUE(difficulty->activeSelf());
    menu->BackButton();
    EXPECT_FALSE(difficulty->activeSelf());
    EXPECT_TRUE(slots->activeSelf());
    menu->BackToMainMenuButton();
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "StartScene");
}

} // namespace
} // namespace menus
