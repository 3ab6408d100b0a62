// The saga menu over the real "SagaScene": cards and crowns by the mission's level number, the
// board's pages, the start panel's marks and single start, and the keys.
#include "menus/SagaMenu.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "menus/DailyMissionView.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"
#include "menus/MissionCard.h"
#include "menus/StartMissionPanel.h"
#include "progress/CampaignData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/SagaProgress.h"

#include <gtest/gtest.h>

namespace menus {
namespace {

using progress::Difficulty;
using progress::SagaProgress;

// One frame is 0.02 s, or 50 frames a second, so a drag of 12 pixels a frame moves at 600 pixels a
// second.
constexpr float DT = 0.02f;

// The cards' pictures are drawn by the control library, above the menus: here they are plain
// objects.
class IconStub : public engine::Component {};

// Notes the name of a requested scene instead of loading it. A mission start thus leaves the saga
// scene and its panel in place, and a test can go on pressing things and count the starts.
class StartRecorder final : public progress::ProgressEvents {
public:
    std::vector<std::string> scenes;
    void LoadSceneAsync(std::string_view scene) override { scenes.emplace_back(scene); }
};

// SetUp prepares only the shared state and the registered components; the engine and scene come
// with Open. That gap lets a test store a record or change the mission list first. Afterwards the
// helpers step frames and feed keys or drags, and the tests read the cards, the board and the
// panel.
class SagaMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::RegisterAudioComponents();
        RegisterComponents();
        // The stub takes the name the scene uses for its pictures, so it has to be registered
        // before Open loads the scene.
        engine::ComponentRegistry::Global().Register<IconStub>("VectorIcon");
        LoadingScreen::ResetForTests();
        progress::CampaignData::ResetForTests();
        SagaProgress::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
        progress::SetContentStore(&content);
        progress::SetProgressEvents(&events);
    }
    void TearDown() override {
        // The scene's objects go before the state they use: the preferences, content and events
        // pointers are cleared only once the engine is gone.
        e.reset();
        LoadingScreen::ResetForTests();
        progress::CampaignData::ResetForTests();
        SagaProgress::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
        progress::SetProgressEvents(nullptr);
    }
    // The scene as a player opens it, with the record stored before.
    void Open(const std::string& record = "") {
        // The record must be stored before the progress is read. An empty string means that no
        // record is written, as for a new player.
        if (!record.empty()) prefs.SetString(progress::SagaSaveData::STORAGE_KEY, record);
        e = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
        auto input = engine::CreateInputSystem(true);
        script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
        e->Set<engine::InputSystem>(input);
        ui = engine::CreateUiSystem(*e);
        e->Set<engine::Localization>(std::make_shared<engine::Localization>(e->content()));
        ASSERT_TRUE(e->scenes().LoadScene("SagaScene"));
        // The menu fills its cards at run time, so a few frames pass before it is looked up and
        // read.
        Frames(3);
        menu = e->FindObjectOfType<SagaMenu>(true);
        ASSERT_NE(menu, nullptr);
        panel = menu->startMissionPanel.get();
        ASSERT_NE(panel, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(DT);
    }
    void Key(engine::Key key) {
        // The key goes down on the next frame and up on the one after. From frame 10 that is 11
        // and 12, and the three frames run here cover both, with one left for the menu to react.
        script->KeyDown(key, e->time().frameCount + 1);
        script->KeyUp(key, e->time().frameCount + 2);
        Frames(3);
    }
    // A drag across the middle of the screen (the board's pages), stepX pixels a frame.
    void Drag(float stepX, int frames) {
        engine::Vec2 at{640.0f, 360.0f};
        // The finger goes down mid-screen, then each frame gets one move, so the speed seen by the
        // list is stepX per frame. The release comes at the last position and adds no movement.
        ui->events().Feed({1, engine::PointerPhase::DOWN, at, false});
        for (int i = 0; i < frames; ++i) {
            at.x += stepX;
            ui->events().Feed({1, engine::PointerPhase::MOVE, at, false});
            e->Frame(DT);
        }
        ui->events().Feed({1, engine::PointerPhase::UP, at, false});
        // Forty frames, 0.8 s, let the list glide to its page before a test reads the position.
        Frames(40);
    }
    MissionCard& Card(size_t i) { return *menu->cards.at(i); }
    // An unset handle counts as not shown, so callers need no null check of their own.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
    DailyMissionView& Board() { return *menu->board->GetComponentInChildren<DailyMissionView>(true); }
    // The cards of a board page on screen, in order (filled or not).
    std::vector<DailyMissionCard*> PageCards(int page) {
        // Only pages the list currently shows have an item, so a page that is scrolled away gives
        // an empty result. Callers therefore check for eight cards before using an index.
        for (const auto& shown : Board().missionList->ShownItems())
            if (shown.index == page && shown.item) return shown.item->GetComponentsInChildren<DailyMissionCard>(true);
        return {};
    }

    engine::ContentStore content{GAME_CONTENT_DIR};
    engine::PlayerPrefs prefs;
    StartRecorder events;
    std::unique_ptr<engine::Engine> e;
    // These plain pointers are filled by Open and refer to things the engine keeps alive. They are
    // valid until TearDown resets the engine.
    engine::ScriptedInputSource* script = nullptr;
    engine::UiSystem* ui = nullptr;
    SagaMenu* menu = nullptr;
    StartMissionPanel* panel = nullptr;
};

TEST_F(SagaMenuTest, TheSceneOpensQuietlyWithACardPerMission) {
    // The capture starts before Open so that problems logged while the scene loads are counted
    // too.
    engine::testing::LogCapture log;
    Open();
    EXPECT_EQ(log.CountProblems(), 0u);
    ASSERT_EQ(menu->cards.size(), 12u);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(menu->IsBoardShown());
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(Card(i).levelTitle->text, std::to_string(i + 1));
        EXPECT_FALSE(Card(i).missionTitle->text.empty());
        EXPECT_TRUE(Shown(Card(i).unFinishPanel));
        EXPECT_FALSE(Shown(Card(i).finishPanel));
    }
}

// Completed at HARD: one crown on the list's card, two on the board's, and the normal and hard
// marks on the panel; the status is the one of the mission's level number.
TEST_F(SagaMenuTest, AMissionWonAtHardShowsItsCrownsEverywhere) {
    // The stored difficulty 1 shows as the hard crown and 2 as the insane one, as the cases below
    // check.
    Open(R"({"sagaLevelsCompleted":[{"levelNumber":3,"highestDifficulty":1},{"levelNumber":9,"highestDifficulty":2}]})");
    struct Case {
        size_t card;
        bool completed;
        bool normal, hard, insane; // on the list's card
    };
    // A card's index is its mission's number less one: level 3 is card 2 and level 9 is card 8.
    // The list's card shows only the crown of the highest win, so the normal crown stays hidden in
    // all three cases.
    for (const Case& c : {Case{2, true, false, true, false}, Case{8, true, false, false, true}, Case{0, false, false, false, false}}) {
        MissionCard& card = Card(c.card);
        EXPECT_EQ(Shown(card.finishPanel), c.completed) << c.card;
        EXPECT_EQ(Shown(card.normalCrown), c.normal) << c.card;
        EXPECT_EQ(Shown(card.hardCrown), c.hard) << c.card;
        EXPECT_EQ(Shown(card.insaneCrown), c.insane) << c.card;
    }
    Card(2).object().GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->title->text, "Mission 3");
    EXPECT_TRUE(Shown(panel->normalCompleted));
    EXPECT_TRUE(Shown(panel->hardCompleted));
    EXPECT_FALSE(Shown(panel->insaneCompleted));
    panel->CloseView();
    menu->ShowBoard(true);
    Frames(5);
    // Page 0 holds missions 1 to 8, so index 2 is mission 3 again. Here the crowns add up: a win
    // at hard shows the normal one as well.
    std::vector<DailyMissionCard*> page = PageCards(0);
    ASSERT_EQ(page.size(), 8u);
    EXPECT_TRUE(Shown(page[2]->normalCrown));
    EXPECT_TRUE(Shown(page[2]->hardCrown));
    EXPECT_FALSE(Shown(page[2]->insaneCrown));
    EXPECT_FALSE(Shown(page[0]->normalCrown));
}

TEST_F(SagaMenuTest, StatusFollowsTheLevelNumberNotTheListPlace) {
    // Stored before GetSagaProgress is first called below, so that the progress is read with the
    // win at level 5 in it.
    prefs.SetString(progress::SagaSaveData::STORAGE_KEY, R"({"sagaLevelsCompleted":[{"levelNumber":5,"highestDifficulty":2}]})");
    // A list whose first entry is level 5 numbered 1 on its card.
    std::vector<progress::MissionLevelDataCache>& levels = SagaProgress::GetSagaProgress().missions.levels;
    // The progress is shared static state, so the menu that Open creates sees this changed list:
    // level 5 at place 0 and level 1 at place 4.
    std::swap(levels[0], levels[4]);
    levels[0].index = 1;
    Open();
    // The title still reads 5 although the entry's index was set to 1, so it follows neither that
    // index nor the place in the list.
    EXPECT_EQ(Card(0).levelTitle->text, "5");
    EXPECT_TRUE(Shown(Card(0).insaneCrown));
    EXPECT_FALSE(Shown(Card(4).finishPanel)) << "level 1, at place 5, was never won";
}

TEST_F(SagaMenuTest, CardsBeyondTheMissionsAreHidden) {
    SagaProgress::GetSagaProgress().missions.levels.resize(10);
    Open();
    EXPECT_EQ(menu->cards.size(), 10u);
    // The scene has twelve card objects whatever the mission count. The search includes inactive
    // ones, so the two spare cards are found and can be checked as hidden.
    std::vector<MissionCard*> all = menu->missionList->GetComponentsInChildren<MissionCard>(true);
    ASSERT_EQ(all.size(), 12u);
    EXPECT_FALSE(all[10]->object().activeSelf());
    EXPECT_FALSE(all[11]->object().activeSelf());
    menu->ShowBoard(true);
    Frames(1);
    Board().missionList->MoveTo(1);
    Frames(3);
    std::vector<DailyMissionCard*> page = PageCards(1);
    ASSERT_EQ(page.size(), 8u);
    // Ten missions fill the first page with eight and leave two for this one; its other six cards
    // are hidden.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(page[i]->object().activeSelf(), i < 2) << i;
}

TEST_F(SagaMenuTest, TheBoardPagesEightMissionsAtATime) {
    Open();
    menu->ShowBoard(true);
    Frames(3);
    DailyMissionView& board = Board();
    // Twelve missions at eight a page need two pages, the second one only partly filled.
    EXPECT_EQ(board.pageCount, 2);
    std::vector<DailyMissionCard*> first = PageCards(0);
    ASSERT_EQ(first.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(first[i]->levelTitle->text, std::to_string(i + 1));
    EXPECT_FALSE(board.prevButton->interactable);
    EXPECT_TRUE(board.nextButton->interactable);
    // The prev button is already disabled here, so the page switch is called directly to show that
    // it also stops at the first page.
    board.SwitchPage("prev");
    Frames(20);
    EXPECT_EQ(board.CurrentPage(), 0) << "prev on the first page";
    // While the board is open the right arrow turns its page; with the board closed the same key
    // moves the focus along the cards.
    Key(engine::Key::RIGHT_ARROW);
    Frames(30);
    EXPECT_EQ(board.CurrentPage(), 1);
    std::vector<DailyMissionCard*> second = PageCards(1);
    ASSERT_EQ(second.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(second[i]->object().activeSelf(), i < 4) << i;
        if (i < 4) {
            EXPECT_EQ(second[i]->levelTitle->text, std::to_string(9 + i));
        }
    }
    EXPECT_TRUE(board.prevButton->interactable);
    EXPECT_FALSE(board.nextButton->interactable);
    board.SwitchPage("next");
    Frames(20);
    EXPECT_EQ(board.CurrentPage(), 1) << "next on the last page";
    // Index 1 on the second page is mission 8 + 2 = 10, so the panel must open with that level and
    // not with the second one.
    second[1]->object().GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(panel->IsOpen()) << "the board shares the start panel";
    EXPECT_EQ(panel->level.levelName, "10");
}

// A page at a time: a fast drag goes on to the next page its way even when it moved the list
// only a little, a slow one comes back to the nearest page, and the wheel steps a page. A drag
// that starts on a card opens nothing.
TEST_F(SagaMenuTest, DragsAndTheWheelTurnTheBoardAPageAtATime) {
    Open();
    menu->ShowBoard(true);
    Frames(3);
    DailyMissionView& board = Board();
    struct Case {
        const char* what;
        float stepX; // pixels a frame, at 50 frames a second
        int frames;
        int page;
    };
    // The cases run in order, each starting on the page where the one before it ended. The fast
    // drags cover only 60 pixels, but at 600 pixels a second. The slow one to the right covers 10
    // pixels at 25 a second and returns, while the last covers 630 pixels at 45 a second and
    // passes the middle.
    for (const Case& c : {Case{"a fast short drag to the left", -12.0f, 5, 1},
                          Case{"a fast drag to the left on the last page", -12.0f, 5, 1},
                          Case{"a slow short drag to the right", 0.5f, 20, 1},
                          Case{"a fast short drag to the right", 12.0f, 5, 0},
                          Case{"a fast drag to the right on the first page", 12.0f, 5, 0},
                          Case{"a slow drag to the left past the middle", -0.9f, 700, 1}}) {
        Drag(c.stepX, c.frames);
        EXPECT_EQ(board.CurrentPage(), c.page) << c.what;
        // A page's resting position is its index times the stride, so this also catches a list
        // that stopped between two pages.
        EXPECT_NEAR(board.missionList->position(), static_cast<float>(c.page) * board.missionList->Stride(), 1.0f) << c.what;
    }
    EXPECT_FALSE(panel->IsOpen()) << "a drag is no press";
    // The last drag left the board on page 1, so one notch up has a page to go back to.
    script->MouseWheel({0, 1}, {640.0f, 360.0f}, e->time().frameCount + 1);
    Frames(40);
    EXPECT_EQ(board.CurrentPage(), 0) << "the wheel, one notch up";
    EXPECT_FALSE(board.prevButton->interactable);
}

TEST_F(SagaMenuTest, AStartIsTakenOnceWhateverIsPressed) {
    Open();
    Card(0).object().GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(panel->IsOpen());
    panel->StartHard();
    panel->StartHard();
    // The first start was at hard. The second call and this key must neither add a scene nor
    // change the chosen difficulty, which is why both are checked below.
    Key(engine::Key::DIGIT_3);
    EXPECT_EQ(events.scenes, std::vector<std::string>{"GameScene"}) << "mission 1 grants no points";
    EXPECT_EQ(SagaProgress::GetSagaProgress().SelectedDifficulty(), Difficulty::HARD);
    EXPECT_FALSE(panel->hardButton->GetComponent<engine::Selectable>()->interactable);
    // Opening the panel again gives a fresh start.
    panel->CloseView();
    // Card 6 is mission 7. Opening the panel for it allows a start again, and the 1 key takes it
    // at normal.
    Card(6).object().GetComponent<engine::Button>()->Press();
    Key(engine::Key::DIGIT_1);
    ASSERT_EQ(events.scenes.size(), 2u);
    EXPECT_EQ(SagaProgress::GetSagaProgress().SelectedLevelNumber(), 7);
    EXPECT_EQ(SagaProgress::GetSagaProgress().SelectedDifficulty(), Difficulty::NORMAL);
}

TEST_F(SagaMenuTest, KeysChooseOpenAndEscapeClosesOneThingAtATime) {
    Open();
    Key(engine::Key::RIGHT_ARROW);
    // Nothing is focused when the scene opens: the first press lands on card 0 and the second on
    // card 1.
    Key(engine::Key::RIGHT_ARROW);
    EXPECT_EQ(menu->focused, 1);
    EXPECT_TRUE(Shown(Card(1).currentDaySelected));
    EXPECT_FALSE(Shown(Card(0).currentDaySelected));
    Key(engine::Key::ENTER);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->level.levelName, "2");
    // Escape closes whatever is on top: first the panel, then the board, and only with neither
    // open does it leave the scene.
    Key(engine::Key::ESCAPE);
    EXPECT_FALSE(panel->IsOpen());
    Key(engine::Key::TAB);
    EXPECT_TRUE(menu->IsBoardShown());
    Key(engine::Key::ESCAPE);
    EXPECT_FALSE(menu->IsBoardShown());
    // The press that closed the board must not also leave the saga scene.
    EXPECT_EQ(e->scenes().activeSceneName(), "SagaScene");
    Key(engine::Key::ESCAPE);
    // Leaving takes longer than the three frames Key runs, so another 0.8 s passes before the
    // active scene is read.
    for (int i = 0; i < 40; ++i) e->Frame(DT);
    EXPECT_EQ(e->scenes().activeSceneName(), "StartScene");
}

} // namespace
} // namespace menus
