// The card list of the campaign's levels: which cards are locked, passed or "Coming soon",
// which card the middle selects and what Play starts, the card emphasis by distance, the
// delayed snap to the current level, and the developer keys.
#include "menus/CampaignLevelView.h"

#include "battle/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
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

constexpr float DT = 0.02f;
// The distance from one card's middle to the next, so card n is centred at n * 370: card 3 at
// 1110. It has to match the itemSize and spacing that Build gives the list.
constexpr float STRIDE = 370.0f; // the scene's cards: 340 wide, 30 apart

// Puts the view on a small canvas made by hand instead of loading its scene, so each test decides
// which level files exist. As the campaign, the loading screen and GameLevel are static, they are
// reset around each test.
class CampaignLevelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        CampaignLevelView::developerKeys = false;
        // An empty name is how the tests recognise that Play started nothing.
        battle::GameController::GameLevel.clear();
        progress::SetPlayerPrefs(&prefs);
        root = fs::temp_directory_path() / ("campaign-level-view-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        fs::create_directories(root / "Levels");
        fs::create_directories(root / "Prefab");
        for (const char* scene : {"StartScene", "GameScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
        // The cards are made from the game's real prefab. Without an overwrite option this copy
        // throws if the file is already there, so the folder has to be gone after each test, which
        // TearDown sees to.
        fs::copy_file(fs::path(GAME_CONTENT_DIR) / "Prefab" / "ItemPrefab1.json", root / "Prefab" / "ItemPrefab1.json");
    }
    void TearDown() override {
        e.reset();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        CampaignLevelView::developerKeys = false;
        progress::SetPlayerPrefs(nullptr);
        fs::remove_all(root);
    }

    // Levels 1 to `last` are authored except the ones listed; the list holds 1 to 18 between
    // two empty places, as the scene's does.
    void Build(int last, std::initializer_list<int> missing = {}) {
        for (int n = 1; n <= last; ++n) {
            if (std::find(missing.begin(), missing.end(), n) != missing.end()) continue;
            // The level's data sits in the second component, behind one of another type, so a
            // title is found only by looking at the component's type and not by taking the first
            // one. Each title carries its number, which lets a test see that a card shows its own
            // level.
            std::ofstream(root / "Levels" / ("Level" + std::to_string(n) + ".json"))
                << R"({"name": "L", "components": [{"type": "Other", "fields": {}}, {"type": "AmbushLevel", "fields": {"title": "level)"
                << n << R"(_title", "toWin": "to_win_statue"}}]})";
        }
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        auto input = engine::CreateInputSystem(true);
        script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
        e->Set<engine::InputSystem>(input);
        engine::CreateUiSystem(*e);
        engine::Object* canvas = e->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::Object* listObject = e->CreateObject("Cards", canvas);
        auto* r = listObject->AddComponent<engine::RectTransform>();
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->SetPivot({0.5f, 0.5f});
        r->SetSizeDelta({1280, 520});
        list = listObject->AddComponent<engine::ListView>();
        list->itemSize = 340;
        list->spacing = 30;
        view = e->CreateObject("LevelList", canvas)->AddComponent<CampaignLevelView>();
        // The fields a scene file would fill are set by hand. This is done before the frame at the
        // end of Build, so the view has its list, button and greyed picture when that first frame
        // runs.
        view->levelList = list;
        engine::Object* play = e->CreateObject("Play", canvas);
        play->AddComponent<engine::RectTransform>();
        view->playButton = play->AddComponent<engine::Button>();
        view->playGreyed = e->CreateObject("Greyed", play);
        view->playGreyed->AddComponent<engine::RectTransform>();
        // The empty place at index 0 makes a level's number equal to its list index, which Card
        // and Centre count on. The one after level 18 lets the last card reach the middle like the
        // others.
        view->levels.push_back({});
        for (int k = 1; k <= 18; ++k) view->levels.push_back({k, "Levels/Level" + std::to_string(k), "", true});
        view->levels.push_back({});
        e->Frame(DT);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += DT) e->Frame(DT);
    }
    // Looks among the cards the list shows at the moment and gives null for a level that is not
    // one of them, so a test brings the card into view first.
    CampaignLevelItem* Card(int level) {
        for (const auto& s : list->ShownItems())
            if (s.item && s.index == level) return s.item->GetComponent<CampaignLevelItem>();
        return nullptr;
    }
    // Puts a card in the middle (or `offset` units off it) and lets a frame pass.
    void Centre(int level, float offset = 0.0f) {
        // Centre(3, 69) puts the list at 1179, which is 69 past the middle of card 3. The frame
        // afterwards lets the view work out emphasis, selection and the Play button for the new
        // position.
        list->SetPosition(static_cast<float>(level) * STRIDE + offset);
        e->Frame(DT);
    }
    // This and the two helpers below use Card's result unchecked, so the level has to be on show
    // when they are called.
    bool Masked(int level) { return Card(level)->levelMask->activeSelf(); }
    bool Passed(int level) { return Card(level)->passIcon->activeSelf(); }
    bool Soon(int level) { return Card(level)->comingSoon->activeSelf(); }
    // The press and the release are dated one and two frames ahead, so each of the two frames
    // played here meets exactly one of them.
    void PressKey(engine::Key key) {
        script->KeyDown(key, e->time().frameCount + 1);
        script->KeyUp(key, e->time().frameCount + 2);
        e->Frame(DT);
        e->Frame(DT);
    }

    fs::path root;
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
    engine::ScriptedInputSource* script = nullptr;
    engine::ListView* list = nullptr;
    CampaignLevelView* view = nullptr;
};

// The emphasis falls by 0.1 for each 70 units: 35 gives 0.95, 140 gives 0.8, and from 210 on it
// stays at 0.7. The sign of the distance does not matter. A card is selected strictly above the
// limit, so 69 units (0.9014) still counts and 70 (0.9) does not.
TEST(CampaignLevelEmphasis, FallsWithTheDistanceToItsFloor) {
    struct Case {
        float distance;
        float emphasis;
        bool selected;
    };
    const Case cases[] = {{0, 1.0f, true},    {35, 0.95f, true},   {69, 0.9014f, true}, {-69, 0.9014f, true},
                          {70, 0.9f, false},  {-70, 0.9f, false},  {140, 0.8f, false},  {210, 0.7f, false},
                          {300, 0.7f, false}, {1000, 0.7f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const float f = CampaignLevelView::Emphasis(c.distance);
        // The tolerance is smaller than the step of about 0.0014 between 69 and 70 units, so the
        // two rows cannot be mistaken for each other.
        EXPECT_NEAR(f, c.emphasis, 1e-3f);
        EXPECT_EQ(f > CampaignLevelView::SELECTED_EMPHASIS, c.selected);
    }
}

// With the campaign at level 5, lower levels are passed, 5 itself is open but not passed, and 6
// and 7 are locked. Level 3 would count as passed, but it has no file: it is masked, marked as
// coming soon and has no title.
TEST_F(CampaignLevelViewTest, CardsShowWhatIsReachedPassedAndMissing) {
    CampaignData::level = 5;
    Build(12, {3});
    struct Case {
        int level;
        bool masked, passed, soon;
    };
    const Case cases[] = {
        {1, false, true, false}, {2, false, true, false}, {3, true, false, true},  {4, false, true, false},
        {5, false, false, false}, {6, true, false, false}, {7, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Brings the card among the shown ones, where Card can find it.
        Centre(c.level);
        ASSERT_NE(Card(c.level), nullptr);
        EXPECT_EQ(Masked(c.level), c.masked);
        EXPECT_EQ(Passed(c.level), c.passed);
        EXPECT_EQ(Soon(c.level), c.soon);
        EXPECT_EQ(Card(c.level)->levelTitle->text, c.soon ? "" : "level" + std::to_string(c.level) + "_title");
    }
}

// Two conditions have to meet: the card lies less than 70 units from the middle on either side,
// and the campaign has reached it. Level 5 fails the second although it is exactly centred.
TEST_F(CampaignLevelViewTest, TheMiddleCardIsSelectedWithin69UnitsAndOnlyWhenReached) {
    CampaignData::level = 4;
    Build(12);
    struct Case {
        const char* what;
        int level;
        float offset;
        int selected; // CampaignData::campaignMapLevelSelected afterwards, from 0
        bool frame;
    };
    const Case cases[] = {
        {"reached, in the middle", 2, 0, 2, true},
        {"reached, 69 units off", 3, 69, 3, true},
        {"reached, 70 units off", 3, 70, 0, false},
        {"reached, 70 units the other way", 3, -70, 0, false},
        {"the current level", 4, 0, 4, true},
        {"not reached", 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each case, so that 0 afterwards means this position selected nothing and
        // is not left over from the case before.
        CampaignData::campaignMapLevelSelected = 0;
        // Each case costs one frame, so the whole table ends well before the half second after
        // which the view moves to the current level by itself.
        Centre(c.level, c.offset);
        EXPECT_EQ(CampaignData::campaignMapLevelSelected, c.selected);
        EXPECT_EQ(Card(c.level)->selectBg->object().activeSelf(), c.frame);
        // The two backgrounds exclude each other: one is on exactly when the other is off.
        EXPECT_NE(Card(c.level)->unSelectBg->object().activeSelf(), c.frame);
    }
}

TEST_F(CampaignLevelViewTest, PlayStartsOnlyAReachedAuthoredCardInTheMiddle) {
    CampaignData::level = 6;
    Build(12, {5});
    struct Case {
        const char* what;
        int centre;
        std::string plays; // empty: nothing starts
    };
    // The first row has to stay first. It leaves the list where it opened, with the empty place in
    // the middle, and the later rows move it for good.
    const Case cases[] = {
        {"nothing selected yet", -1, ""},
        {"a reached level", 2, "Level2"},
        {"the current level", 6, "Level6"},
        {"a level without a template", 5, ""},
        {"a level not reached", 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle::GameController::GameLevel.clear();
        // Clears what the Play of the case before left in the loading screen, so each case starts
        // its own load.
        LoadingScreen::ResetForTests();
        CampaignData::campaignMapLevelSelected = 0;
        if (c.centre >= 0) Centre(c.centre);
        view->PlayButton();
        EXPECT_EQ(battle::GameController::GameLevel, c.plays);
    }
}

// The button's state and the method behind it are checked side by side: a position that greys the
// button must also make a direct call of PlayButton start nothing, and a playable one must do both
// the other way round.
TEST_F(CampaignLevelViewTest, PlayIsGreyedAndDeadWhileTheMiddleCardCannotBePlayed) {
    CampaignData::level = 6;
    Build(12, {5});
    struct Case {
        const char* what;
        int centre; // -1: the list as it opens, an empty place in the middle
        float offset;
        bool playable;
    };
    const Case cases[] = {
        {"nothing in the middle yet", -1, 0, false},
        {"a reached level", 2, 0, true},
        {"a locked level", 8, 0, false},
        {"a level without a template", 5, 0, false},
        {"the current level", 6, 0, true},
        {"a card 70 units off the middle", 3, 70, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.centre >= 0) Centre(c.centre, c.offset);
        EXPECT_EQ(view->playButton->IsInteractable(), c.playable);
        EXPECT_EQ(view->playButton->CurrentSelectionState() == engine::SelectionState::DISABLED, !c.playable);
        // The greyed picture is on exactly when the level cannot be played.
        EXPECT_NE(view->playGreyed->activeSelf(), c.playable);
        battle::GameController::GameLevel.clear();
        LoadingScreen::ResetForTests();
        view->PlayButton();
        EXPECT_EQ(battle::GameController::GameLevel.empty(), !c.playable);
    }
}

// Level 9 lies between the two limits: it is past 8, so card 13 is open, and short of 10, so card
// 14 is locked. All 18 files are written, so the mask on 14 cannot come from an unauthored level.
TEST_F(CampaignLevelViewTest, BonusCardsOpenEarlyButNeedTheCampaignToPlay) {
    CampaignData::level = 9;
    Build(18);
    Centre(13);
    EXPECT_FALSE(Masked(13)) << "level 13's card opens from level 8";
    EXPECT_EQ(CampaignData::campaignMapLevelSelected, 0) << "but it cannot be selected before level 13";
    Centre(14);
    EXPECT_TRUE(Masked(14)) << "level 14's opens from level 10";
}

// The campaign's level stays at 12 on purpose: cards 16 and 18 can only be open because the
// campaign is finished. The loop ends on 18, which is the level Play then starts.
TEST_F(CampaignLevelViewTest, AFinishedCampaignOpensEveryCardAndPlaysTheMiddleOne) {
    CampaignData::level = 12;
    CampaignData::isCampaignFinished = true;
    Build(18);
    for (int k : {1, 7, 12, 16, 18}) {
        SCOPED_TRACE(k);
        Centre(k);
        EXPECT_FALSE(Masked(k));
        EXPECT_EQ(CampaignData::campaignMapLevelSelected, k);
        EXPECT_EQ(CampaignData::finishedCampaignLevelSelected, k);
    }
    view->PlayButton();
    EXPECT_EQ(battle::GameController::GameLevel, "Level18");
}

TEST_F(CampaignLevelViewTest, TheCardsAtTheScreensEdgesAreNotDrawn) {
    CampaignData::level = 12;
    Build(12);
    Centre(6);
    const auto& shown = list->ShownItems();
    // With five cards at least three lie between the two edge ones, so the loop below has
    // something to compare.
    ASSERT_GE(shown.size(), 5u);
    auto alpha = [](const engine::ListView::ShownItem& s) {
        return s.item->GetComponent<CampaignLevelItem>()->contentRootObj->GetComponent<engine::CanvasGroup>()->alpha;
    };
    EXPECT_EQ(alpha(shown.front()), 0.0f);
    EXPECT_EQ(alpha(shown.back()), 0.0f);
    // Leaves out the first and the last card, which are fully transparent whatever their distance.
    // For the others one value drives both the opacity and the size.
    for (size_t p = 1; p + 1 < shown.size(); ++p) {
        const float expected = CampaignLevelView::Emphasis(shown[p].distance);
        EXPECT_NEAR(alpha(shown[p]), expected, 1e-4f) << p;
        EXPECT_NEAR(shown[p].item->GetComponent<CampaignLevelItem>()->contentRootObj->transform().localScale.x, expected, 1e-4f);
    }
}

// At 0.3 s the target is still the empty place the list opens on. By 1.8 s the half second is over
// and the slide has ended, so level 7 is not just aimed at but also selected.
TEST_F(CampaignLevelViewTest, SnapsToTheCurrentLevelHalfASecondAfterItStarts) {
    CampaignData::level = 7;
    Build(12);
    Run(0.3f);
    EXPECT_EQ(list->TargetIndex(), 0);
    Run(1.5f);
    EXPECT_EQ(list->TargetIndex(), 7);
    EXPECT_EQ(CampaignData::campaignMapLevelSelected, 7);
}

TEST_F(CampaignLevelViewTest, TheQueuedSnapDoesNothingOnceTheViewIsGone) {
    CampaignData::level = 7;
    Build(12);
    // Build has played a single frame, so the snap is still waiting when the view goes. The list
    // is a separate object and lives on, so its target shows whether the snap ran after all.
    e->Destroy(&view->object());
    Run(1.0f);
    EXPECT_EQ(list->TargetIndex(), 0);
}

// Each key is followed by a second of frames, so the list has come to rest before the next key.
// Left on level 1 must leave the target there, Right goes on to 2, and Enter starts the card in
// the middle, which is level 2.
TEST_F(CampaignLevelViewTest, LeftAndRightStepOverTheEmptyPlacesAndEnterPlays) {
    CampaignData::level = 3;
    Build(12);
    // Otherwise the snap would pull the list to card 3 in the middle of the key presses.
    Run(1.0f); // past the snap to the current level
    Centre(1);
    PressKey(engine::Key::LEFT_ARROW);
    Run(1.0f);
    EXPECT_EQ(list->TargetIndex(), 1) << "the empty place before level 1 never takes the middle";
    PressKey(engine::Key::RIGHT_ARROW);
    Run(1.0f);
    EXPECT_EQ(list->TargetIndex(), 2);
    PressKey(engine::Key::ENTER);
    EXPECT_EQ(battle::GameController::GameLevel, "Level2");
}

// Starting from level 5, N gives 6, P gives 4 and R gives 1 in a developer run. The same keys
// leave 5 alone in an ordinary one.
TEST_F(CampaignLevelViewTest, RewritingKeysAnswerOnlyInDeveloperRuns) {
    struct Case {
        bool dev;
        engine::Key key;
        int levelAfter; // from 5
    };
    const Case cases[] = {{false, engine::Key::N, 5}, {false, engine::Key::P, 5}, {false, engine::Key::R, 5},
                          {true, engine::Key::N, 6},  {true, engine::Key::P, 4},  {true, engine::Key::R, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dev << " " << static_cast<int>(c.key));
        CampaignData::ResetForTests();
        CampaignData::level = 5;
        CampaignData::campaignMapLevelSelected = 5; // N advances from the level on show
        // The level is saved as well as set, so memory and save agree on 5 before the view is
        // built.
        CampaignData::Save();
        CampaignLevelView::developerKeys = c.dev;
        Build(12);
        PressKey(c.key);
        EXPECT_EQ(CampaignData::level, c.levelAfter);
    }
}

} // namespace
} // namespace menus
