// The survival menu's continue, back and new-run paths, and the end-of-run line and its way out.
#include "menus/EndlessVorlsMenu.h"

#include "battle/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "levels/EndlessVorlsData.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;
using levels::EndlessVorlsData;
using progress::CampaignData;
using progress::Difficulty;

// Tests of both survival menus share this fixture. It resets the loading screen, campaign data and
// achievements on either side of a test, and points the progress services at a preferences object
// of its own.
class EndlessVorlsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponents();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        progress::Achievements::ResetForTests();
        root = fs::temp_directory_path() / ("survival-menu-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        for (const char* scene : {"StartScene", "GameScene", "EndlessVorlsScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
        progress::SetPlayerPrefs(&prefs);
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
    }
    void TearDown() override {
        // Objects are destroyed with the engine before the preferences pointer is cleared and the
        // folder removed, so nothing they do on the way out meets a missing store.
        e.reset();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        progress::Achievements::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        fs::remove_all(root);
    }
    // Builds the menu with the parts that the tests look at and runs one frame so that it has set
    // itself up. Run data such as the current day must be stored before this call, because the
    // menu decides then what to show. A later call makes another menu and points the member at it.
    EndlessVorlsMenu* BuildMenu() {
        engine::Object* o = e->CreateObject("EndlessVorlsMenu");
        menu = o->AddComponent<EndlessVorlsMenu>();
        menu->continueButton = e->CreateObject("Continue");
        menu->areYouSure = e->CreateObject("AreYouSure");
        menu->difficultySelectMenu = e->CreateObject("Difficulty");
        engine::Object* line = e->CreateObject("DayLine");
        engine::Object* day = e->CreateObject("Day");
        // The day text sits under a line object of its own, since the menu hides the whole line
        // through the text's parent when there is no run.
        day->SetParent(line, false);
        menu->currentDayText = day->AddComponent<engine::Text>();
        e->Frame(0.02f);
        return menu;
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) e->Frame(0.02f);
    }
    fs::path root;
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
    EndlessVorlsMenu* menu = nullptr;
};

TEST_F(EndlessVorlsMenuTest, WithoutARunThereIsNothingToContinueAndNewRunAsksTheDifficulty) {
    BuildMenu();
    EXPECT_FALSE(menu->continueButton->activeSelf());
    EXPECT_FALSE(menu->currentDayText->object().parent()->activeSelf());
    // With no run to lose, the request goes straight to the difficulty choice and the confirmation
    // stays closed.
    menu->ReceiveMessage("NewGameButton", "");
    EXPECT_TRUE(menu->difficultySelectMenu->activeSelf());
    EXPECT_FALSE(menu->areYouSure->activeSelf());
    menu->MainMenuButton();
    EXPECT_FALSE(menu->difficultySelectMenu->activeSelf()) << "back closes the open choice first";
    // Half a second is long enough for a switch to finish, so a load wrongly started by the first
    // press would show up here.
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "") << "and stays on the menu";
    menu->MainMenuButton();
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "StartScene");
}

TEST_F(EndlessVorlsMenuTest, ARunInProgressShowsItsNightAndAsksBeforeItIsAbandoned) {
    // The stored day counts nights already survived, so 4 is shown as "(Night 5)", the one to be
    // played next.
    EndlessVorlsData::SetCurrentDay(4);
    // The best is set below the current run on purpose: giving up a run of 4 nights must raise it
    // from 2 to 4.
    EndlessVorlsData::SetBestDaysSurvived(2);
    BuildMenu();
    EXPECT_TRUE(menu->continueButton->activeSelf());
    EXPECT_EQ(menu->currentDayText->text, "(Night 5)");
    // Three messages are needed while a run is in progress: the first opens the confirmation, the
    // second the difficulty choice, and only the third starts the new run.
    menu->ReceiveMessage("NewGameButton", "");
    EXPECT_TRUE(menu->areYouSure->activeSelf());
    menu->ReceiveMessage("StartNewGame", "");
    EXPECT_TRUE(menu->difficultySelectMenu->activeSelf());
    battle::GameController::GameLevel = "unchanged";
    // The argument arrives as text, and "2" selects INSANE. Starting also sets the day back to 0,
    // which is why the old count has to reach the best before it is lost.
    menu->ReceiveMessage("StartNewEndlessVorlsWithDifficulty", "2");
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "GameScene");
    EXPECT_EQ(battle::GameController::GameLevel, "EndlessVorls");
    EXPECT_EQ(EndlessVorlsData::CurrentDay(), 0);
    EXPECT_EQ(EndlessVorlsData::Difficulty(), Difficulty::INSANE);
    EXPECT_EQ(EndlessVorlsData::BestDaysSurvived(), 4) << "the abandoned run's four nights beat the best";
}

TEST_F(EndlessVorlsMenuTest, ContinueStartsTheNextNightOnTheRunsSlot) {
    // The bound value is the difficulty stored before the menu opens, and the last field is the
    // one expected afterwards. Both cases bind 1, which is HARD: on day 3 it is kept, but on day 0
    // there is no run for it to belong to and the new one starts at NORMAL.
    struct Case {
        const char* name;
        int day;
        int bound;
        Difficulty stored;
    } cases[] = {{"a run in progress keeps its difficulty", 3, 1, Difficulty::HARD},
                 {"no run yet starts one at Normal", 0, 1, Difficulty::NORMAL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt for each case so that the scene, the mode and the preferences of
        // the previous one cannot satisfy the checks.
        TearDown();
        prefs.DeleteAll();
        SetUp();
        // The run is written after SetUp, because the reset and the deletion above would otherwise
        // wipe it, and before BuildMenu, which reads it.
        EndlessVorlsData::SetCurrentDay(c.day);
        EndlessVorlsData::SetDifficulty(static_cast<Difficulty>(c.bound));
        BuildMenu();
        menu->ContinueButton();
        Run(0.5f);
        EXPECT_TRUE(CampaignData::IsInEndlessVorlsMode());
        EXPECT_EQ(e->scenes().activeSceneName(), "GameScene");
        EXPECT_EQ(battle::GameController::GameLevel, "EndlessVorls");
        EXPECT_EQ(EndlessVorlsData::Difficulty(), c.stored);
    }
}

TEST_F(EndlessVorlsMenuTest, ABoundDifficultyOutsideTheThreeStartsANormalRun) {
    BuildMenu();
    // An index out of range falls back to NORMAL here, whereas the campaign menu refuses to start.
    // The difficulty is stored within the call, so no frames are needed before the check.
    menu->StartNewEndlessVorlsWithDifficulty(7);
    EXPECT_EQ(EndlessVorlsData::Difficulty(), Difficulty::NORMAL);
}

// The end-of-run line is written over the layout's sample, on its shadow too: the shadow kept
// "1 nights" under any other count.
TEST_F(EndlessVorlsMenuTest, TheEndOfTheRunSaysHowManyNightsItLastedAndEscapeLeaves) {
    auto input = engine::CreateInputSystem(true);
    // The scripted source lets the test press keys itself. The pointer is borrowed from the input
    // system, which has to outlive it.
    auto* script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
    e->Set<engine::InputSystem>(input);
    // The count has to be in place before the first frame, when the line is written.
    EndlessVorlsData::daysSurvivedInLastRun = 3;
    engine::Object* o = e->CreateObject("EndOfVorlsMenu");
    auto* end = o->AddComponent<EndOfVorlsMenu>();
    end->endOfVorlText = e->CreateObject("EndText")->AddComponent<engine::Text>();
    end->endOfVorlShadow = e->CreateObject("Shadow")->AddComponent<engine::Text>();
    // The shadow begins with the sample text for another count, so matching the main line proves
    // that it was rewritten.
    end->endOfVorlShadow->SetText("You have survived for 1 nights!");
    e->Frame(0.02f);
    EXPECT_EQ(end->endOfVorlText->text, "You have survived for 3 nights!");
    EXPECT_EQ(end->endOfVorlShadow->text, end->endOfVorlText->text);
    // The key is held for one whole frame so that the menu's update sees it, and the frames after
    // the release carry the scene load to its end.
    script->KeyDown(engine::Key::ESCAPE);
    e->Frame(0.02f);
    script->KeyUp(engine::Key::ESCAPE);
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "StartScene");
    // This static is not part of what the fixture resets, so it is put back by hand for the tests
    // that follow.
    EndlessVorlsData::daysSurvivedInLastRun = 0;
}

// "Best run: 1 nights" and "You have survived for 1 nights!": one night is one night.
TEST_F(EndlessVorlsMenuTest, OneNightIsSaidInTheSingular) {
    fs::create_directories(root / "Texts");
    std::ofstream(root / "Texts" / "Languages.json") << R"({"default": "English", "languages": [{"name": "English", "file": "English"}]})";
    // The singular has its own key, "nights_one", which is used for a count of exactly 1, while 0
    // and 2 both take "nights". The number and the closing exclamation mark are not in the table.
    std::ofstream(root / "Texts" / "English.json")
        << R"({"nights": "nights", "nights_one": "night", "personal_best_nights": "Best run:", "You have survived for": "You have survived for"})";
    // A new content store is needed because the engine's own was made before the Texts folder
    // existed and would not list these files.
    e->Set<engine::Localization>(std::make_shared<engine::Localization>(engine::ContentStore(root)));
    struct Case {
        int nights;
        const char* best;
        const char* end;
    } cases[] = {{0, "Best run: 0 nights", "You have survived for 0 nights!"},
                 {1, "Best run: 1 night", "You have survived for 1 night!"},
                 {2, "Best run: 2 nights", "You have survived for 2 nights!"}};
    // The rounds share one engine, so menus from earlier counts are still there. Each check reads
    // only the texts made in its own round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nights);
        EndlessVorlsData::SetBestDaysSurvived(c.nights);
        EndlessVorlsData::daysSurvivedInLastRun = c.nights;
        BuildMenu();
        menu->bestDaysSurvived = e->CreateObject("Best")->AddComponent<engine::Text>();
        // The best-run text is attached after BuildMenu has already run a frame, so Start is
        // called again to fill it in.
        menu->Start();
        EXPECT_EQ(menu->bestDaysSurvived->text, c.best);
        // No shadow is assigned this time, so the end menu must also manage with the main line
        // alone.
        auto* end = e->CreateObject("EndOfVorlsMenu")->AddComponent<EndOfVorlsMenu>();
        end->endOfVorlText = e->CreateObject("EndText")->AddComponent<engine::Text>();
        e->Frame(0.02f);
        EXPECT_EQ(end->endOfVorlText->text, c.end);
    }
    EndlessVorlsData::daysSurvivedInLastRun = 0;
}

} // namespace
} // namespace menus
