// The tournament scene as authored: the screen for each state, the ladder per round with its
// card animations and scroll targets, one paid press per button (skip, continue, next round),
// the wait's readout, the avatar choice and the keys.
#include "menus/TournamentLadder.h"
#include "menus/TournamentMenu.h"

#include "battle/GameController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"
#include "menus/ShopMenu.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "progress/TournamentData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;
using progress::CampaignData;
using progress::PersonalityType;
using progress::ShopData;
using progress::TournamentState;
using TD = progress::TournamentData;

// Seconds per frame. The waits below are multiples of it, so Run(0.5f) is 25 frames.
constexpr float DT = 0.02f;

// The HUD's vector icons are drawn by the control library, above the menus: here they are
// plain objects.
class IconStub : public engine::Component {};
// Fixed start of the test clock, in seconds. Finish times are set relative to it, so no result
// depends on the real time.
constexpr std::int64_t NOW = 5'000'000'000;

// Builds a new engine over a shared content folder for each test. The stores are static and
// outlive the engine, so they are reset on both sides. Tests with a table of cases call TearDown
// and SetUp themselves to give each row a fresh start.
class TournamentMenuTest : public ::testing::Test {
protected:
    // Component types are registered before a scene is loaded, and the content store is handed to
    // the progress code only once the engine that owns it exists.
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::RegisterAudioComponents();
        RegisterComponents();
        engine::ComponentRegistry::Global().Register<IconStub>("VectorIcon");
        ResetStores();
        progress::SetPlayerPrefs(&prefs);
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        progress::SetContentStore(&e->content());
        auto input = engine::CreateInputSystem(true);
        // Borrowed from the input system, so it is valid only as long as this engine; each SetUp
        // fetches it again.
        script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
        e->Set<engine::InputSystem>(input);
        e->Set<engine::Localization>(std::make_shared<engine::Localization>(e->content()));
        engine::CreateUiSystem(*e);
        // The clock reads the member on every call, so a test moves time by changing now.
        TD::SetClock([this] { return now; });
    }
    // The progress code was given plain pointers to the engine's content store and to the
    // fixture's prefs. Both are cleared so that nothing later reaches objects that are gone.
    void TearDown() override {
        e.reset();
        ResetStores();
        progress::SetContentStore(nullptr);
        progress::SetPlayerPrefs(nullptr);
    }
    // Runs once for the suite: the real content is copied without its scenes, then only the
    // tournament scene is added. The process id in the folder name keeps parallel runs apart.
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("tournament-menu-test-" + std::to_string(::getpid()));
        // A folder left under the same name would make the copies below fail, since they don't
        // overwrite.
        fs::remove_all(root);
        fs::create_directories(root / "Scenes");
        for (const auto& entry : fs::directory_iterator(GAME_CONTENT_DIR))
            if (entry.path().filename() != "Scenes")
                fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
        fs::copy_file(fs::path(GAME_CONTENT_DIR) / "Scenes" / "TournamentScene.json", root / "Scenes" / "TournamentScene.json");
        // Empty scenes are enough for the places the menu can lead to, because the tests check
        // only the name of the active scene.
        for (const char* scene : {"StartScene", "GameScene", "ShopScene", "ArmoryScene", "AchievementsScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    static void ResetStores() {
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        progress::Achievements::ResetForTests();
        ShopData::ResetForTests();
        TD::ResetForTests();
        ShopMenu::shouldOpenPurchaseShop = false;
        TournamentLadder::developerReset = false;
        battle::GameController::GameLevel = "Level1";
        battle::GameController::personalityToLoad.clear();
    }

    // The stores as a player would have left them, then the scene, entered from `from`.
    void Open(const std::string& from = "GameScene") {
        // Set before the load because it affects which screen opens: a running tournament entered
        // from StartScene shows the board, from GameScene the ladder.
        LoadingScreen::previousLevel = from;
        ASSERT_TRUE(e->scenes().LoadScene("TournamentScene"));
        e->Frame(DT);
        e->Frame(DT);
        // These pointers belong to the scene just loaded. After another load they must be looked
        // up again, as the crown test does.
        menu = e->FindObjectOfType<TournamentMenu>(true);
        ladder = e->FindObjectOfType<TournamentLadder>(true);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(menu && ladder);
    }
    // A tournament running at the round `tier` (4 = first round), saved.
    void Running(int tier, progress::Difficulty d = progress::Difficulty::NORMAL) {
        TD::Load();
        TD::StartTournament(d);
        // The round is overwritten after the start and before the save, so the saved state carries
        // the round the test asks for.
        TD::tier = tier;
        TD::Save();
    }
    void Gems(int n) {
        ShopData::Load();
        ShopData::gems = n;
        ShopData::Save();
    }
    void Run(float seconds) {
        // The small slack absorbs the rounding of repeated 0.02 additions; without it a sum just
        // under the limit would run one frame too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += DT) e->Frame(DT);
    }
    // One frame sees the key down and a second sees it released, so the next call counts as a new
    // press.
    void Press(engine::Key key) {
        script->KeyDown(key);
        e->Frame(DT);
        script->KeyUp(key);
        e->Frame(DT);
    }
    std::string Scene() const { return e->scenes().activeSceneName(); }
    // An empty handle counts as not shown, so a false result alone doesn't prove that the object
    // exists.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }
    // A missing card or animator gives "none", which makes a comparison fail with readable text
    // instead of a crash.
    static std::string State(const TournamentCard* card) {
        auto* a = card ? card->object().GetComponent<engine::Animator>() : nullptr;
        return a ? std::string(a->currentStateName()) : std::string("none");
    }
    int NamedCards() const {
        int n = 0;
        for (const auto& card : ladder->Cards()) n += card->nameText && !card->nameText->text.empty() ? 1 : 0;
        return n;
    }
    engine::Vec2 LadderAt() const { return ladder->gameLadderTransform->anchoredPosition(); }

    inline static fs::path root;
    // Survives a TearDown and SetUp within one test, which is why the case loops call DeleteAll
    // between them.
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
    engine::ScriptedInputSource* script = nullptr;
    TournamentMenu* menu = nullptr;
    TournamentLadder* ladder = nullptr;
    std::int64_t now = NOW;
};

TEST_F(TournamentMenuTest, EachStateOpensItsScreen) {
    struct Case {
        const char* name;
        // Prepares the stores before the scene opens. It gets the test clock by reference so that
        // a case can place events relative to it.
        std::function<void(std::int64_t&)> state;
        const char* from;
        const char* screen;
        bool backButton;
    } cases[] = {
        {"fresh: the difficulty choice", [](std::int64_t&) {}, "StartScene", "StartScreen", true},
        {"a finished one 2 h ago: the wait", [](std::int64_t& t) {
             TD::Load();
             // The wait lasts 10800 s, so a finish 7200 s ago leaves an hour and the timer must
             // show.
             TD::lastTournamentFinishTime = t - 7200;
             TD::Save();
         }, "StartScene", "TimerScreen", true},
        {"running, from the main menu: the board", [](std::int64_t&) {
             TD::Load();
             TD::StartTournament(progress::Difficulty::HARD);
         }, "StartScene", "ContinueBoard", true},
        {"running, back from a battle: the ladder", [](std::int64_t&) {
             // Same stores as the case above; only the scene the player comes from differs.
             TD::Load();
             TD::StartTournament(progress::Difficulty::HARD);
         }, "GameScene", "TournamentScreen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already run SetUp once, so each row first undoes the previous one, then
        // wipes the saved values, then builds anew.
        TearDown();
        prefs.DeleteAll();
        SetUp();
        c.state(now);
        Open(c.from);
        // Each of the four screens must be shown exactly when its name is the expected one, so
        // this also catches two screens open together.
        for (const auto* screen : {&menu->startScreen, &menu->timerScreen, &menu->ContinueBoard, &menu->tournamentScreen})
            EXPECT_EQ(Shown(*screen), (*screen)->name() == c.screen) << (*screen)->name();
        EXPECT_EQ(Shown(menu->backButton), c.backButton);
        EXPECT_EQ(Shown(menu->topRightMenu), c.backButton);
        EXPECT_FALSE(Shown(menu->trophyRoom));
        EXPECT_FALSE(Shown(menu->winLossCanvas));
    }
}

TEST_F(TournamentMenuTest, TheLadderPerRound) {
    struct Case {
        int tier;
        // Level n of the tree holds 2^n entrants, and the levels from the current one down to the
        // first round have names: 16 at tier 4, 16 + 8 = 24 at tier 3, up to 31 at tier 0.
        int named;            // cards with a name: the levels reached
        bool revealAnimation; // the coming match unfolds
        bool lastMatch;       // a match was won: its loser is struck out, the player moves up
        const char* button;
    } cases[] = {
        {4, 16, false, false, "PLAY NEXT ROUND"}, {3, 24, true, true, "PLAY NEXT ROUND"}, {2, 28, true, true, "PLAY NEXT ROUND"},
        {1, 30, true, true, "PLAY NEXT ROUND"},   {0, 31, true, true, "RECEIVE CROWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        TearDown();
        prefs.DeleteAll();
        SetUp();
        Running(c.tier);
        Open();
        ASSERT_EQ(ladder->Cards().size(), 31u);
        EXPECT_EQ(NamedCards(), c.named);
        EXPECT_EQ(ladder->continueText->text, c.button);
        // At tier 0 the final is already won and there is no opponent to ask for.
        if (c.tier > 0) {
            EXPECT_EQ(ladder->opponentHeading->text, "Next opponent");
            EXPECT_EQ(ladder->opponentName->text, TD::GetOpponent(0)->personalityName);
        }
        ASSERT_TRUE(ladder->playerCard);
        // The expected card is worked out from the tree rather than taken from the ladder: the
        // position of PLAYER in the current level is the card's index in that level.
        EXPECT_EQ(ladder->playerCard.get(), ladder->Card(c.tier, [&] {
            const auto& level = TD::tournamentTree[static_cast<size_t>(c.tier)];
            return static_cast<int>(std::find(level.begin(), level.end(), PersonalityType::PLAYER) - level.begin());
        }()));
        EXPECT_TRUE(ladder->playerCard->star->activeSelf());
        int stars = 0;
        // Cards of rounds already played must not keep a star, so the whole ladder is counted.
        for (const auto& card : ladder->Cards()) stars += card->star->activeSelf() ? 1 : 0;
        EXPECT_EQ(stars, 1) << "one star: the player's place now";
        EXPECT_EQ(static_cast<bool>(ladder->opponentCard), c.tier > 0) << "a won tournament has no coming opponent";
        EXPECT_EQ(static_cast<bool>(ladder->playerPreviousCard), c.lastMatch);
        EXPECT_EQ(static_cast<bool>(ladder->beatenOpponentCard), c.lastMatch);
        e->Frame(DT);
        // In the first round no match has been won, so the card rests in Idle; later the player's
        // new place waits to be unfolded.
        EXPECT_EQ(State(ladder->playerCard.get()), c.revealAnimation ? "ToBeRevealed" : "Idle");

        // Entrants out before the last match are dimmed from the start.
        int dimmed = 0;
        for (const auto& card : ladder->Cards()) dimmed += State(card.get()) == "AlreadyEliminated" ? 1 : 0;
        // Worked for tier 2: four entrants remain, so 8 - 4 = 4 cards of level 3 and 16 - 4 = 12
        // of level 4 belong to losers. One of these 16 is the opponent beaten last, whose card is
        // still to be struck out, which leaves 15. Tiers 4 and 0 expect none.
        const int outBefore = c.tier == 0 || c.tier == 4 ? 0 : [&] {
            // cards of the levels below the current one whose entrant is not in it, less the one beaten last
            int n = 0;
            const auto& in = TD::tournamentTree[static_cast<size_t>(c.tier)];
            for (size_t j = static_cast<size_t>(c.tier) + 1; j < TD::tournamentTree.size(); ++j)
                for (PersonalityType t : TD::tournamentTree[j]) n += std::find(in.begin(), in.end(), t) == in.end() ? 1 : 0;
            return n - 1;
        }();
        EXPECT_EQ(dimmed, outBefore);

        // The view rests on the last match, then on the coming one.
        const TournamentCard* restOn = c.lastMatch ? ladder->playerPreviousCard.get() : ladder->playerCard.get();
        const TournamentCard* beside = c.lastMatch ? ladder->beatenOpponentCard.get() : ladder->opponentCard.get();
        // Without a second card b equals a, so the midpoint below becomes the single card's own
        // position.
        engine::Vec3 a = restOn->object().transform().localPosition, b = beside ? beside->object().transform().localPosition : a;
        // The ladder moves opposite to the point it shows: cards at y 100 and 300 have their
        // middle at 200, so the target is -200.
        EXPECT_NEAR(ladder->ScrollTarget().y, -(a.y + b.y) / 2, 0.01f);
        // The waits add up: the loser is checked after about 0.6 s, the player's move after 1.1 s
        // and the highlight after 3.4 s. Changing one wait shifts every later check.
        Run(0.6f);
        if (c.lastMatch) {
            EXPECT_EQ(State(ladder->beatenOpponentCard.get()), "Eliminated");
        }
        Run(0.5f);
        if (c.lastMatch) {
            EXPECT_EQ(State(ladder->playerPreviousCard.get()), "Progress");
        }
        Run(2.3f);
        EXPECT_EQ(State(ladder->playerCard.get()), "Highlight");
        if (ladder->opponentCard) {
            EXPECT_EQ(State(ladder->opponentCard.get()), "Highlight");
        }
        // Read again, because the view has moved on from the match just won to the coming one.
        a = ladder->playerCard->object().transform().localPosition;
        b = ladder->opponentCard ? ladder->opponentCard->object().transform().localPosition : a;
        EXPECT_NEAR(ladder->ScrollTarget().y, -(a.y + b.y) / 2, 0.01f);
        // Early rounds keep room toward the champion: the target stands off the match's middle
        // on the champion's side, later ones centre it.
        const float offset = ladder->ScrollTarget().x - (-(a.x + b.x) / 2);
        // The sign makes one test serve both halves of the bracket. With a.x = -400 an offset of
        // -150 passes as it is; with a.x = 400 the offset must be positive, and 150 becomes -150.
        if (c.tier >= 2) {
            EXPECT_LT(offset * (a.x < 0 ? 1.0f : -1.0f), -1.0f);
        } else {
            EXPECT_NEAR(offset, 0.0f, 0.01f);
        }
    }
}

TEST_F(TournamentMenuTest, ADragOrTheWheelHoldsTheAutomaticScrollForASecond) {
    Running(3);
    Open();
    EXPECT_FALSE(ladder->scrollRect->enabled()) << "no drags during the opening glide";
    // Long enough for the opening glide to end and hand the scrolling back to the player.
    Run(4.5f);
    EXPECT_TRUE(ladder->scrollRect->enabled());
    ladder->OnBeginDrag();
    // Toward the middle of the bracket, well inside the view's edges.
    const engine::Vec2 moved = LadderAt() * 0.25f;
    // The new position must be well away from the automatic one, or the hold checks below would
    // pass even if nothing were held.
    ASSERT_GT(std::abs(LadderAt().x - moved.x), 50.0f);
    ladder->gameLadderTransform->SetAnchoredPosition(moved);
    // Longer than the one-second hold, so this shows that a drag keeps the view for as long as it
    // lasts, not just for a second from its start.
    Run(1.5f);
    EXPECT_NEAR(LadderAt().x, moved.x, 0.01f) << "held while dragging";
    ladder->OnEndDrag();
    // 0.8 s is inside the hold; the further 0.5 s below brings it to 1.3 s, past its end.
    Run(0.8f);
    EXPECT_NEAR(LadderAt().x, moved.x, 0.01f) << "held for a second after";
    Run(0.5f);
    EXPECT_GT(std::abs(LadderAt().x - moved.x), 1.0f) << "then back toward the match";

    const float before = LadderAt().x;
    // The wheel event needs a position over the scroll view to reach it, so its centre is used.
    const engine::Vec2 centre = ladder->scrollRect->object().GetComponent<engine::RectTransform>()->WorldBounds().center();
    script->MouseWheel({0.0f, -1.0f}, centre);
    e->Frame(DT);
    // Taken after the frame that handles the wheel, so the wheel's own movement is not mistaken
    // for a drift back. The 0.6 s that follow lie within the hold.
    const float afterWheel = LadderAt().x;
    Run(0.6f);
    EXPECT_NEAR(LadderAt().x, afterWheel, 0.01f) << "the wheel holds it too";
    (void)before;
}

TEST_F(TournamentMenuTest, OnePressStartsOneRoundOnTheTournamentSlot) {
    Running(3, progress::Difficulty::INSANE);
    Open();
    // The expected opponent and level are fetched before the press, while the round is still to be
    // started.
    const progress::PersonalityEntry* opponent = TD::GetOpponent(0);
    ASSERT_TRUE(opponent);
    const progress::LevelData* level = TD::GetNextRoundLevel();
    ASSERT_TRUE(level);
    Press(engine::Key::ENTER);
    // Stands for a second press while the first is being carried out. The values below must still
    // be those of a single start.
    ladder->PlayNextRound();
    EXPECT_EQ(battle::GameController::GameLevel, level->levelName);
    EXPECT_EQ(battle::GameController::personalityToLoad, opponent->asset);
    EXPECT_TRUE(CampaignData::IsInTournamentMode());
    EXPECT_EQ(CampaignData::upgradePoints, level->upgradePoints);
    EXPECT_EQ(CampaignData::level, 12);
    EXPECT_EQ(CampaignData::difficulty, progress::Difficulty::INSANE);
    Run(0.5f);
    // A level that grants upgrade points goes through the armory first; one without goes straight
    // to battle.
    EXPECT_EQ(Scene(), level->upgradePoints >= 1 ? "ArmoryScene" : "GameScene");
}

TEST_F(TournamentMenuTest, AWonTournamentsButtonReceivesTheCrownOnce) {
    // Tier 0 means the final is won but the crown has not been collected yet.
    Running(0, progress::Difficulty::HARD);
    Open();
    EXPECT_EQ(ladder->opponentHeading->text, "Champion") << "the panel shows the champion, not an opponent";
    EXPECT_EQ(ladder->opponentName->text, "Miner");
    EXPECT_EQ(ladder->opponentProfileImage->sprite, "Tournament/Avatars/MinerFull");
    // With no opponent left this must do nothing, so the personality stays empty as the reset left
    // it.
    ladder->PlayNextRound();
    EXPECT_EQ(battle::GameController::personalityToLoad, "") << "no opponent is left";
    Press(engine::Key::ENTER);
    // A second request right after Enter; the crown count must stay at one.
    ladder->ContinueIfTournamentFinished();
    EXPECT_EQ(TD::crownsHard, 1);
    EXPECT_EQ(TD::GetTournamentState(), TournamentState::WIN_LOSS);
    Run(0.5f);
    EXPECT_EQ(Scene(), "TournamentScene");
    // Receiving the crown loads the scene anew, so the pointer from Open belongs to the old one
    // and is fetched again.
    menu = e->FindObjectOfType<TournamentMenu>(true);
    EXPECT_TRUE(Shown(menu->winLossCanvas));
    auto* view = e->FindObjectOfType<TournamentWinView>(true);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->object().activeInHierarchy());
    EXPECT_EQ(view->crownTotal->text, "Total Crowns 1");
    EXPECT_EQ(view->difficultText->text, "Hard");
    EXPECT_EQ(view->avatarText->text, "Miner");
    // Leaving the win canvas is what moves the tournament from WIN_LOSS to WAITING.
    Press(engine::Key::ENTER);
    EXPECT_FALSE(TD::shouldShowWinLoss) << "a click or Enter leaves the win canvas";
    Run(0.5f);
    EXPECT_EQ(TD::GetTournamentState(), TournamentState::WAITING);
}

TEST_F(TournamentMenuTest, SkippingTheWaitPaysItsCostOnce) {
    struct Case {
        const char* name;
        // The cost is one gem per full minute left: 10800 / 60 = 180, while 119 s round down to 1.
        std::int64_t secondsLeft;
        int gems;
        bool skipped;
        int gemsAfter;
    } cases[] = {
        {"exactly the cost", 10800, 180, true, 0},
        {"one gem short opens the store", 10800, 179, false, 179},
        {"119 s left costs one gem", 119, 5, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        prefs.DeleteAll();
        SetUp();
        TD::Load();
        // Turns the time left into a finish time: 10800 s left means it finished just now, 119 s
        // left means it finished 10681 s ago.
        TD::lastTournamentFinishTime = now - (TD::SECONDS_TO_WAIT - c.secondsLeft);
        TD::Save();
        Gems(c.gems);
        Open("StartScene");
        ASSERT_TRUE(Shown(menu->timerScreen));
        // Two calls with no frame between them. In the last case 5 gems must become 4, not 3, and
        // a refused skip must take nothing.
        menu->SkipTimer();
        menu->SkipTimer();
        EXPECT_EQ(ShopData::gems, c.gemsAfter);
        EXPECT_EQ(TD::GetTournamentState(), c.skipped ? TournamentState::READY_TO_START : TournamentState::WAITING);
        EXPECT_EQ(Shown(menu->startScreen), c.skipped);
        // A player who can't pay is sent to the shop with this flag set, so that the gem store
        // opens there.
        EXPECT_EQ(ShopMenu::shouldOpenPurchaseShop, !c.skipped);
        Run(0.5f);
        EXPECT_EQ(Scene(), c.skipped ? "TournamentScene" : "ShopScene");
    }
}

TEST_F(TournamentMenuTest, ContinuingALostTournamentPaysOnceEvenWhileTheSceneLoads) {
    struct Case {
        int gems;
        bool resumed;
        int gemsAfter;
        const char* scene;
    } cases[] = {{250, true, 150, "TournamentScene"}, {100, true, 0, "TournamentScene"}, {99, false, 99, "ShopScene"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        TearDown();
        prefs.DeleteAll();
        SetUp();
        Running(2);
        // Finishing above tier 0 counts as a loss, which brings up the lose view instead of the
        // win view.
        TD::FinishTournament(); // lost the semi final
        Gems(c.gems);
        Open();
        auto* result = e->FindObjectOfType<TournamentWinAndLose>(true);
        ASSERT_TRUE(result);
        ASSERT_TRUE(result->loseView->activeInHierarchy());
        EXPECT_EQ(result->gemsToContinueText->text, "100");
        result->ReceiveMessage("ContinueAfterLosing", "");
        // The frame lets the first request get under way, so the second arrives while the scene is
        // being loaded.
        e->Frame(DT);
        result->ReceiveMessage("ContinueAfterLosing", "");
        EXPECT_EQ(ShopData::gems, c.gemsAfter);
        EXPECT_EQ(TD::GetTournamentState(), c.resumed ? TournamentState::IN_PROGRESS : TournamentState::WIN_LOSS);
        EXPECT_EQ(TD::tier, 2) << "the lost round is played again";
        Run(0.5f);
        EXPECT_EQ(Scene(), c.scene);
    }
}

TEST_F(TournamentMenuTest, GivingUpWaitsThreeHours) {
    Running(3);
    TD::FinishTournament();
    Open();
    e->FindObjectOfType<TournamentWinAndLose>(true)->GiveUp();
    Run(0.5f);
    // One second into the wait leaves 10799 s, which makes the rounding visible: the time drops to
    // 2:59 and the cost to 179, while the bar is still almost full.
    now += 1;
    Open("TournamentScene");
    ASSERT_TRUE(Shown(menu->timerScreen));
    e->Frame(DT);
    auto* board = e->FindObjectOfType<WaitTournamentBoard>(true);
    EXPECT_EQ(board->timeText->text, "2:59");
    EXPECT_EQ(board->gemsText->text, "179");
    EXPECT_NEAR(board->progressBar->fillAmount(), 10799.0f / 10800.0f, 1e-4f);
}

// The back button and the store's plus stay on the menu's frame under the knocked-out screen;
// a click on them must land on the screen's shade, not leave the scene under it.
TEST_F(TournamentMenuTest, TheKnockedOutScreenTakesTheClicksMeantForTheButtonsBehindIt) {
    Running(3);
    TD::FinishTournament();
    Open();
    ASSERT_TRUE(Shown(menu->winLossCanvas));
    for (const char* path : {"MainCanvas/BackButton", "MainCanvas/TopRightMenu/Plus"}) {
        SCOPED_TRACE(path);
        engine::Object* behind = menu->object().Find(path);
        // The buttons must really be there and active, otherwise a click without effect would
        // prove nothing.
        ASSERT_TRUE(behind && behind->activeInHierarchy());
        // A click at the button's screen position goes through the UI's own choice of target;
        // calling the button directly would skip the thing under test.
        const engine::Vec2 at = engine::RectOf(*behind).WorldBounds().center();
        script->MouseDown(at);
        e->Frame(DT);
        script->MouseUp(at);
        // Leaves time for a scene change to finish, so that still being here means none was
        // started.
        Run(0.5f);
        EXPECT_EQ(Scene(), "TournamentScene");
        EXPECT_FALSE(ShopMenu::shouldOpenPurchaseShop);
        EXPECT_TRUE(Shown(menu->winLossCanvas));
    }
}

// Seconds are dropped, not rounded, and minutes have two digits: 7500 s is 2 h and 300 s, so 2:05,
// and 59 s reads 0:00.
TEST_F(TournamentMenuTest, TheWaitReadsHoursAndMinutes) {
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {{10800, "3:00"}, {10799, "2:59"}, {7500, "2:05"}, {90, "0:01"}, {59, "0:00"}};
    for (const Case& c : cases) EXPECT_EQ(WaitTournamentBoard::FormatWait(c.seconds), c.text) << c.seconds;
}

TEST_F(TournamentMenuTest, ALockedAvatarIsShownButNotTaken) {
    TD::Load();
    // One crown is enough for Quivrel but not for Pikovar, which needs three.
    TD::crownsNormal = 1;
    TD::Save();
    Open("StartScene");
    menu->OpenAvatarSelection();
    auto* choice = e->FindObjectOfType<AvatarSelection>(true);
    ASSERT_TRUE(choice && choice->object().activeInHierarchy());
    EXPECT_EQ(choice->highlightedAvatar, "Miner");
    // A locked avatar changes the title and the large picture, but the stored avatar stays Miner
    // and OK is disabled.
    choice->SelectAvatar("Pikovar");
    EXPECT_EQ(TD::avatar, "Miner");
    EXPECT_FALSE(choice->okButton->interactable);
    EXPECT_EQ(choice->requiredCrownsText->text, "1/3");
    EXPECT_TRUE(choice->requiredCrownsText->object().activeSelf());
    EXPECT_EQ(choice->profileTitle->text, "Pikovar");
    // Just the large picture of the selected avatar may be active; the rest must be switched off.
    for (engine::Object* large : choice->largeProfiles->children()) EXPECT_EQ(large->activeSelf(), large->name() == "Pikovar");
    // Choosing an unlocked one must also undo the locked look: OK works again and the crown count
    // is hidden.
    choice->SelectAvatar("Quivrel");
    EXPECT_EQ(TD::avatar, "Quivrel");
    EXPECT_TRUE(choice->okButton->interactable);
    EXPECT_FALSE(choice->requiredCrownsText->object().activeSelf());
    // The profile display is checked a frame later, so it has had an update since the choice.
    e->Frame(DT);
    auto* profile = e->FindObjectsOfType<ProfileDisplay>(true).front();
    EXPECT_EQ(profile->profile->sprite, "Tournament/Avatars/Quivrel");

    Press(engine::Key::ESCAPE);
    EXPECT_FALSE(choice->object().activeInHierarchy()) << "Escape closes the choice first";
    // Half a second without a scene change shows that the first Escape was used up by the choice
    // and did not also leave the menu.
    Run(0.5f);
    EXPECT_EQ(Scene(), "TournamentScene");
    Press(engine::Key::ESCAPE);
    Run(0.5f);
    EXPECT_EQ(Scene(), "StartScene");
}

TEST_F(TournamentMenuTest, TheDevelopmentResetAnswersOnlyInDeveloperRuns) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        TearDown();
        prefs.DeleteAll();
        SetUp();
        // Set after SetUp, which clears the flag, and before Open, so that it is in place when the
        // scene starts.
        TournamentLadder::developerReset = dev;
        Running(2);
        Open();
        EXPECT_EQ(ladder->resetButton->activeSelf(), dev);
        // Called directly, past the button: outside developer runs Reset itself must refuse, not
        // merely be hidden. When it works, the round goes from 2 back to 4, the first.
        ladder->Reset();
        EXPECT_EQ(TD::tier, dev ? 4 : 2);
    }
}

TEST_F(TournamentMenuTest, TheRestartOfATournamentBattleFindsItsScene) {
    // The short name carries no Scene suffix, yet must resolve to the scene that exists in the
    // content folder.
    EXPECT_EQ(LoadingScreen::ResolveSceneName("Tournament"), "TournamentScene");
}

} // namespace
} // namespace menus
