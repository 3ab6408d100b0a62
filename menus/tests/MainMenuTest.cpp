// The main menu's first start against a later visit in the same run, its buttons and the
// buttons hidden for scenes the build lacks.
#include "menus/MainMenu.h"

#include "battle/GameController.h"
#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/DesktopJava.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/ContentStore.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;

// The fixture builds a small game in a temporary folder: a few empty scenes, one battle level, an
// engine with scripted input and a desktop bridge that records the calls made to it. A test lays
// out the menu with BuildMenu, steps frames, and then reads the menu's fields and the bridge's
// call texts. LoadingScreen::loadingComplete picks the path: left as SetUp resets it, the menu
// plays its first start; set to true before BuildMenu, it acts as a later visit.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        // These classes keep static state that outlives the engine, so without the resets one
        // test's finished loading or asked rating would carry over into the next test of the same
        // process.
        LoadingScreen::ResetForTests();
        MainMenu::ResetForTests();
        progress::ShopData::ResetForTests();
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests of one process reuse the name, which is free again because TearDown deletes the
        // folder.
        root = fs::temp_directory_path() / ("main-menu-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        // The build holds the campaign, battle and achievements scenes, not the other modes',
        // and one battle level for the skirmish.
        for (const char* scene : {"StartScene", "CampaignScene", "GameScene", "AchievementsScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
        fs::create_directories(root / "Levels");
        std::ofstream(root / "Levels" / "Mixed.json") << R"({"name": "Mixed", "components": []})";
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        e->Set<engine::InputSystem>(engine::CreateInputSystem(true));
        engine::CreateUiSystem(*e);
        progress::SetPlayerPrefs(&prefs);
        side = bridge::InstallDesktopBridge(*e, bridge::BridgeSettings{}, nullptr);
    }
    void TearDown() override {
        // The engine goes first, so whatever runs while it is destroyed still finds the
        // preferences and the content folder in place.
        e.reset();
        LoadingScreen::ResetForTests();
        MainMenu::ResetForTests();
        progress::ShopData::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        fs::remove_all(root);
    }

    // The menu with its views, bar, label and two of its buttons, as the scene lays it out.
    MainMenu* BuildMenu() {
        engine::Object* o = e->CreateObject("MainMenu");
        loadingView = e->CreateObject("LoadingView");
        auto* animator = loadingView->AddComponent<engine::Animator>();
        // Idle loops as the default state, while the transition lasts 0.5 s. The first start needs
        // that second state, since the loading view is hidden only after the transition has
        // played.
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        animator->AddState(idle);
        engine::AnimatorState transition;
        transition.name = MainMenu::TRANSITION_STATE;
        transition.length = 0.5f;
        animator->AddState(transition);
        animator->SetDefaultState("Idle");
        mainView = e->CreateObject("MainView");
        // The main view starts hidden, so a test that finds it active knows the menu itself showed
        // it.
        mainView->SetActive(false);
        // The references are filled in after the component is added but before any frame runs, so
        // the menu's first frame finds them set. Tests that add more, such as the skirmish button,
        // must also do so before stepping a frame.
        auto* menu = o->AddComponent<MainMenu>();
        menu->LoadingView = loadingView;
        menu->MainView = mainView;
        menu->FillImage = e->CreateObject("Fill")->AddComponent<engine::Image>();
        menu->ProgressText = e->CreateObject("Progress")->AddComponent<engine::Text>();
        menu->playButton = e->CreateObject("Play");
        menu->tournamentButton = e->CreateObject("Tournament");
        menu->achievementsButton = e->CreateObject("Achievements");
        menu->storeButton = e->CreateObject("Store");
        menu->redDot = e->CreateObject("RedDot");
        return menu;
    }

    // Counts the recorded calls whose text contains "LogEvent(" followed by the event name. The
    // name is matched as a prefix, so a longer event name that begins the same way is counted too.
    size_t Reported(const std::string& event) const {
        const auto texts = side->CallTexts();
        return static_cast<size_t>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find("LogEvent(" + event) != std::string::npos;
        }));
    }

    // Steps whole frames of 0.02 s until the time is reached, so Run(0.5f) is about 25 frames.
    // Adding up floats may make it one frame more or less, so checks should not depend on an exact
    // frame.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) e->Frame(0.02f);
    }

    fs::path root;
    // Declared before the engine and therefore destroyed after it. The progress code is given only
    // a pointer to it, which TearDown clears.
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<bridge::DesktopJava> side;
    engine::Object* loadingView = nullptr;
    engine::Object* mainView = nullptr;
};

TEST_F(MainMenuTest, FirstStartFillsTheBarInAboutFiveSecondsThenShowsTheMenuOnce) {
    MainMenu* menu = BuildMenu();
    Run(2.5f);
    EXPECT_TRUE(loadingView->activeSelf());
    EXPECT_FALSE(mainView->activeSelf());
    // The band is wide on purpose: 2.5 s is near the middle of the loading, but the exact
    // percentage depends on how the waits round to frames.
    EXPECT_GT(menu->displayedProgress, 30);
    EXPECT_LT(menu->displayedProgress, 70);
    EXPECT_EQ(menu->finishedLoadingCount, 0);
    // Each step waits at least 0.05 s of game time, a whole number of frames.
    Run(4.5f);
    // At 0.02 s a frame, a wait of 0.05 s takes three frames, 0.06 s, so five seconds of waits
    // stretch to about six. The 7 s run so far leaves room for that and for the 0.5 s transition.
    EXPECT_EQ(menu->displayedProgress, 100);
    EXPECT_EQ(menu->ProgressText->text, "100%");
    EXPECT_FLOAT_EQ(menu->FillImage->fillAmount(), 1.0f);
    // Frames go on after the bar is full, so a count of one here, and one of each event below,
    // also shows that the finish is not repeated.
    EXPECT_EQ(menu->finishedLoadingCount, 1);
    EXPECT_TRUE(LoadingScreen::loadingComplete);
    EXPECT_FALSE(loadingView->activeSelf()) << "the transition has played";
    EXPECT_TRUE(mainView->activeSelf());
    for (const char* event : {"START_LOADING", "LOAD_COMPLETE", "ENTER_MAIN_SCENE"}) {
        SCOPED_TRACE(event);
        EXPECT_EQ(Reported(event), 1u);
    }
}

TEST_F(MainMenuTest, TheMenuAsksThePricesOfPaidOffersOnlyNotOfVideoOffers) {
    // The game's own offers: paid ones, and ones paid for with videos.
    static const engine::ContentStore gameContent{GAME_CONTENT_DIR};
    // The fixture's folder has no shop data, so the real content is put in before the menu is
    // built. The store is static, so it outlives the test.
    progress::SetContentStore(&gameContent);
    BuildMenu();
    Run(7.0f);
    // Cleared before the first ASSERT, because a failed ASSERT leaves the test at once and would
    // skip the line.
    progress::SetContentStore(nullptr);
    ASSERT_TRUE(mainView->activeSelf());
    ASSERT_TRUE(progress::ShopData::data);
    size_t paid = 0;
    for (const progress::PurchaseData& offer : progress::ShopData::data->purchaseData) {
        SCOPED_TRACE(offer.sku);
        const std::string call = "getPayPrice(" + offer.sku + ",inapp)";
        const auto texts = side->CallTexts();
        const size_t asked = static_cast<size_t>(std::count(texts.begin(), texts.end(), call));
        EXPECT_EQ(asked, offer.VideoCount == 0 ? 1u : 0u);
        if (offer.VideoCount == 0) ++paid;
    }
    // Without a paid offer the loop would prove nothing about prices being asked. The total on the
    // next line then rules out price calls for anything outside the list.
    EXPECT_GT(paid, 0u);
    EXPECT_EQ(side->CountCalls("getPayPrice"), paid);
}

TEST_F(MainMenuTest, ALaterVisitShowsTheMenuAtOnceAndReportsNothing) {
    LoadingScreen::loadingComplete = true;
    MainMenu* menu = BuildMenu();
    e->Frame(0.02f);
    EXPECT_FALSE(loadingView->activeSelf());
    EXPECT_TRUE(mainView->activeSelf());
    // Six seconds give a loading that was started by mistake time to show up in the counts below.
    Run(6.0f);
    EXPECT_EQ(menu->finishedLoadingCount, 0);
    for (const char* event : {"START_LOADING", "LOAD_COMPLETE", "ENTER_MAIN_SCENE"}) {
        SCOPED_TRACE(event);
        EXPECT_EQ(Reported(event), 0u);
    }
}

TEST_F(MainMenuTest, ButtonsOfScenesTheBuildLacksAreHidden) {
    MainMenu* menu = BuildMenu();
    // One frame is enough: the buttons are sorted out at the start, while the loading view is
    // still up. The folder has CampaignScene and AchievementsScene, but no scene for the
    // tournament or the store.
    e->Frame(0.02f);
    EXPECT_TRUE(menu->playButton->activeSelf());
    EXPECT_TRUE(menu->achievementsButton->activeSelf());
    EXPECT_FALSE(menu->tournamentButton->activeSelf());
    EXPECT_FALSE(menu->storeButton->activeSelf());
}

TEST_F(MainMenuTest, PlayOpensTheCampaignAndAsksForTheRatingOncePerRun) {
    LoadingScreen::loadingComplete = true;
    MainMenu* menu = BuildMenu();
    e->Frame(0.02f);
    menu->PlayButton();
    // The scene changes over the following frames, not inside PlayButton, so the active scene is
    // read only after some have run.
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "CampaignScene");
    EXPECT_EQ(Reported("CLICK_CLASSIC"), 1u);
    EXPECT_EQ(side->CountCalls("showGooglePlayAssess"), 1u);
    // Back on the menu later in the run: the rating is not asked again.
    MainMenu* again = BuildMenu();
    e->Frame(0.02f);
    again->PlayButton();
    // The count covers the whole test, so one means the second press added no call. The memory of
    // having asked must therefore outlive the first menu object.
    EXPECT_EQ(side->CountCalls("showGooglePlayAssess"), 1u);
}

TEST_F(MainMenuTest, SkirmishPlaysItsLevelInTheBattleSceneAndHidesWithoutIt) {
    LoadingScreen::loadingComplete = true;
    struct Case {
        const char* level;
        bool shown;
    };
    for (const Case& c : {Case{"Mixed", true}, Case{"Absent", false}}) {
        SCOPED_TRACE(c.level);
        // A level other than "Mixed" is set first, so the check below can only pass if the press
        // changed it.
        battle::GameController::GameLevel = "Level1";
        MainMenu* menu = BuildMenu();
        menu->skirmishButton = e->CreateObject("Skirmish");
        menu->skirmishLevel = c.level;
        e->Frame(0.02f);
        EXPECT_EQ(menu->skirmishButton->activeSelf(), c.shown);
        // With the level file absent the button is hidden, and there is no press to test.
        if (!c.shown) continue;
        progress::CampaignData::SetDifficulty(progress::Difficulty::INSANE); // left by a tournament
        menu->ReceiveMessage("SkirmishButton", "");
        Run(0.5f);
        EXPECT_EQ(e->scenes().activeSceneName(), "GameScene");
        EXPECT_EQ(battle::GameController::GameLevel, "Mixed");
        EXPECT_EQ(progress::CampaignData::difficulty, progress::Difficulty::NORMAL)
            << "the skirmish plays the difficulty it was balanced for";
    }
}

TEST_F(MainMenuTest, EscapeQuitsTheGame) {
    LoadingScreen::loadingComplete = true;
    BuildMenu();
    e->Frame(0.02f);
    auto* input = e->Get<engine::InputSystem>();
    // The cast works because SetUp asked for the scripted input; a null here means the input came
    // from another source.
    auto* script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
    ASSERT_NE(script, nullptr);
    script->KeyDown(engine::Key::ESCAPE, 0);
    e->Frame(0.02f);
    EXPECT_TRUE(e->QuitRequested());
}

} // namespace
} // namespace menus
