// The end of a battle: what DelayedWin and DelayedLose write into the stores for each branch
// of the campaign, which screens they ask for, and the clock accounting of wins, defeats and
// restarts.
#include "battle/BaseLevel.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/LootBoxData.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battle::testing {
namespace {

using progress::CampaignData;
using progress::LootBoxData;
using Kind = UnlockedUnitKind;

// Records the requests for result screens. Only calls that show the win screen are counted, not
// those that hide it, and content holds the latest fill.
struct ResultHud : HudHooks {
    int winShown = 0, winFilled = 0, defeatShown = 0, hidden = 0;
    WinScreenContent content;
    void HideHud() override { ++hidden; }
    void SetWinScreenShown(bool shown) override { winShown += shown ? 1 : 0; }
    void FillWinScreen(const WinScreenContent& c) override {
        ++winFilled;
        content = c;
    }
    void ShowDefeatScreen() override { ++defeatShown; }
    std::vector<Kind> unlocked;
    // Answers true, as for a popup that was shown; the tests then expect no scene request until
    // Quit.
    bool ShowUnitUnlocked(const std::vector<Kind>& kinds) override {
        unlocked = kinds;
        return true;
    }
};

// A campaign battle on a quiet level named "Level<n>", with the stores on an in-memory
// preference set and the campaign record given.
class ResultsTest : public ::testing::Test {
protected:
    // The harness goes first, while the preferences and stores its battle uses still exist. The
    // stores are static and would carry values into the next test, and the content pointer refers
    // into the engine just destroyed, so both are cleared.
    void TearDown() override {
        h.reset();
        ResetStores();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }
    static void ResetStores() {
        CampaignData::ResetForTests();
        LootBoxData::ResetForTests();
        progress::ShopData::ResetForTests();
        progress::Achievements::ResetForTests();
    }

    void Start(int levelNumber, const std::string& record) {
        StartNamed("Level" + std::to_string(levelNumber), levelNumber, record);
    }
    // Can be called again within a test; the tests reset h first so that the old battle ends
    // before its preferences are replaced. The saved record has to be in place before Load, and
    // the stores have to be loaded before the scene starts.
    void StartNamed(const std::string& name, int levelNumber, const std::string& record) {
        ResetStores();
        prefs = std::make_unique<engine::PlayerPrefs>();
        // An empty record leaves the key unset, as for a player with no saved campaign.
        if (!record.empty()) prefs->SetString("campaign0", record);
        h = std::make_unique<BattleHarness>(ContentWith({{"Levels/" + name, QuietLevel("STANDARD")}}));
        progress::SetPlayerPrefs(prefs.get());
        // The store points into the harness's engine, so it can be set only once h exists.
        progress::SetContentStore(&h->engine->content());
        CampaignData::Load();
        CampaignData::campaignMapLevelSelected = levelNumber;
        // The controller is found only after the scene has loaded, so the hooks are attached here.
        // The listener reads the fixture's pointers at that moment: a test that wants new
        // recorders must replace them before Start, not after.
        h->engine->scenes().AddSceneLoadedListener([this](const std::string&) {
            GameController* gc = h->engine->FindObjectOfType<GameController>();
            ASSERT_NE(gc, nullptr);
            gc->services.hud = hud;
            gc->services.achievements = achievements;
            gc->services.result = result;
            gc->services.scenes = scenes;
        });
        ASSERT_TRUE(h->Start(name, 3, false));
        h->Frames(2);
    }
    GameController& gc() { return *h->controller(); }
    // Game seconds of play before the statue falls.
    void Play(float seconds) { h->Frames(static_cast<int>(seconds / FRAME_SECONDS)); }
    // The controller's decision and the delayed call after it.
    void WinNow() {
        // Win only makes the decision; the records are written by a delayed call. The 4.5 s of
        // frames must outlast that delay, or the checks would read the stores too early.
        gc().Win();
        h->Frames(static_cast<int>(4.5f / FRAME_SECONDS));
    }
    void LoseNow() {
        // As with a win, the defeat is recorded by a delayed call, which the 3.5 s of frames must
        // cover.
        gc().Lose();
        h->Frames(static_cast<int>(3.5f / FRAME_SECONDS));
    }

    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<BattleHarness> h;
    std::shared_ptr<ResultHud> hud = std::make_shared<ResultHud>();
    std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
    std::shared_ptr<CountingResult> result = std::make_shared<CountingResult>();
    std::shared_ptr<SceneHooks> scenes = std::make_shared<SceneHooks>();
};

TEST_F(ResultsTest, WinBranchesRecordTheCampaignStarsAndScreens) {
    struct Case {
        const char* name;
        // The level fought, which may lie behind, at or beyond the level in the saved record.
        int played;
        const char* record;
        int level;         // afterwards
        int upgradePoints; // afterwards
        int stars;
        bool winScreen;
        const char* scene; // asked for by the result itself ("" none)
        std::vector<Kind> unlocks;
        // False where both campaign clocks must keep their saved values exactly.
        bool clockRuns;
    };
    // Advancing pays two upgrade points a level: 22 becomes 24 on the last one, and winning level
    // 4 from a record at level 1 pays for four, giving 8. The replay at level 5 keeps its 4 points
    // but still earns 3 stars.
    const Case cases[] = {
        {"first win", 1, R"({"level": 1})", 2, 2, 3, true, "", {Kind::ARCHER, Kind::CASTLE_ARCHER}, true},
        {"replay of an earlier level", 2, R"({"level": 5, "upgradePoints": 4})", 5, 4, 3, true, "", {}, true},
        // Four wins' points; the free sword upgrade at level 4 costs none of them.
        {"a level above the campaign's, stepping over the missing ones", 4, R"({"level": 1})", 5, 8, 3, true, "",
         {Kind::ARCHER, Kind::CASTLE_ARCHER, Kind::BRANTOR, Kind::PIKOVAR}, true},
        {"last level at 24 points", 12, R"({"level": 12, "upgradePoints": 22})", 12, 24, 6, false, "EndOfGameScene", {},
         true},
        {"finished campaign", 3, R"({"level": 12, "isCampaignFinished": true, "time": 500, "totalTime": 900})", 12, 2,
         3, true, "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders keep their counts, so each row needs new ones, made before Start hands
        // them to the controller.
        hud = std::make_shared<ResultHud>();
        achievements = std::make_shared<RecordingAchievements>();
        result = std::make_shared<CountingResult>();
        scenes = std::make_shared<SceneHooks>();
        Start(c.played, c.record);
        // Read after Start has loaded the record, so the differences below cover this battle only.
        const float timeBefore = CampaignData::time, totalBefore = CampaignData::totalTime;
        Play(2.0f);
        WinNow();
        // Loads again so that the campaign checks see what was saved in the preferences, not
        // values left in memory.
        CampaignData::Load();
        EXPECT_EQ(CampaignData::level, c.level);
        EXPECT_EQ(CampaignData::upgradePoints, c.upgradePoints);
        EXPECT_EQ(LootBoxData::GetCurrentStars(), c.stars);
        EXPECT_EQ(hud->winFilled, c.winScreen ? 1 : 0);
        EXPECT_EQ(scenes->lastRequested, c.scene);
        EXPECT_EQ(gc().unlockedKinds, c.unlocks);
        EXPECT_EQ(result->wins, 1) << "the result hook comes once, after the records";
        EXPECT_GT(progress::ShopData::gems, 0);
        if (c.played == 4) {
            EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::U_BRANTOR_SWORD), 1);
        }
        if (c.clockRuns) {
            // At least the 2 s played must be added; the frames run by WinNow may add more, so no
            // exact figure is expected. Both clocks must grow by the same amount.
            EXPECT_GE(CampaignData::time - timeBefore, 2.0f);
            EXPECT_FLOAT_EQ(CampaignData::time - timeBefore, CampaignData::totalTime - totalBefore);
        } else {
            EXPECT_EQ(CampaignData::time, timeBefore);
            EXPECT_EQ(CampaignData::totalTime, totalBefore);
        }
        // Comparing two booleans also checks that the other rows do not unlock these achievements.
        EXPECT_EQ(achievements->Has("FINISH_NORMAL"), std::string(c.name) == "last level at 24 points");
        EXPECT_EQ(achievements->Has("DONT_NEED_NO_UPGRADES"), std::string(c.name) == "last level at 24 points");
        // Ends this battle before the next Start replaces the preferences it was using.
        h.reset();
    }
}

TEST_F(ResultsTest, ReplayingTheSpearLevelDoesNotUnlockTheSpearAgain) {
    // The record stands at level 6, so level 4 is already behind it and a win there has nothing
    // new to unlock.
    Start(4, R"({"level": 6})");
    WinNow();
    EXPECT_TRUE(gc().unlockedKinds.empty());
    // With an empty unlock list this call skips the popup and goes straight on to the armory.
    gc().ShowUnlockOrQuit();
    EXPECT_TRUE(hud->unlocked.empty());
    EXPECT_EQ(scenes->lastRequested, "ArmoryScene");
}

TEST_F(ResultsTest, ContinueShowsTheUnlocksThenQuitGoesToTheArmory) {
    Start(1, R"({"level": 1})");
    WinNow();
    gc().ShowUnlockOrQuit();
    EXPECT_EQ(hud->unlocked, (std::vector<Kind>{Kind::ARCHER, Kind::CASTLE_ARCHER}));
    // The popup comes first and asks for no scene; only the separate Quit below leaves the battle.
    EXPECT_EQ(scenes->lastRequested, "");
    gc().Quit();
    EXPECT_EQ(scenes->lastRequested, "ArmoryScene");
}

TEST_F(ResultsTest, DefeatAndRestartCountOnlyTheTotalClock) {
    struct Case {
        const char* name;
        bool restart;
    };
    for (const Case& c : {Case{"defeat", false}, Case{"restart", true}}) {
        SCOPED_TRACE(c.name);
        result = std::make_shared<CountingResult>();
        hud = std::make_shared<ResultHud>();
        Start(2, R"({"level": 3, "time": 100, "totalTime": 200})");
        Play(3.5f);
        // Restart records its time at once, so no frames are run after it, while a defeat needs
        // the delay in LoseNow.
        if (c.restart) gc().Restart();
        else LoseNow();
        CampaignData::Load();
        // The campaign clock stays at 100 because only a win adds to it; time lost in defeats and
        // restarts goes to the total alone.
        EXPECT_EQ(CampaignData::time, 100.0f);
        // From 200, a restart after 3.5 s gives about 203.5, and a defeat may also count up to 3.5
        // s of delay, about 207. The range of 203 to 208 holds both.
        EXPECT_GE(CampaignData::totalTime, 203.0f);
        EXPECT_LT(CampaignData::totalTime, 208.0f);
        EXPECT_EQ(CampaignData::level, 3);
        EXPECT_EQ(LootBoxData::GetCurrentStars(), 0);
        EXPECT_EQ(hud->defeatShown, c.restart ? 0 : 1);
        EXPECT_EQ(result->losses, c.restart ? 0 : 1);
        h.reset();
    }
}

TEST_F(ResultsTest, ADefeatQuitsToTheMapAndAWinWithoutASlotToTheMenu) {
    Start(2, R"({"level": 3})");
    LoseNow();
    gc().Quit();
    EXPECT_EQ(scenes->lastRequested, "CampaignLevelScene");
    // A command-line battle without a slot, and the menu's skirmish on a level that is none of
    // the campaign's: the win still shows, nothing is stored, and the end goes to the menu.
    struct Case {
        const char* name;
        const char* level;
        bool commandLine;
    };
    for (const Case& c : {Case{"without a slot", "Level2", true}, Case{"outside the campaign", "Skirmish", false}}) {
        SCOPED_TRACE(c.name);
        h.reset();
        scenes = std::make_shared<SceneHooks>();
        hud = std::make_shared<ResultHud>();
        StartNamed(c.level, 2, R"({"level": 3})");
        // The command-line case is switched off by hand, while for "Skirmish" the controller must
        // have decided it itself; the next check covers both.
        if (c.commandLine) gc().writesProgress = false;
        EXPECT_FALSE(gc().writesProgress);
        // Set before the win so that both ways of saving, the tip and the result, are tried in a
        // battle that must store nothing.
        gc().services.progress->SetShownAttackTip();
        WinNow();
        EXPECT_EQ(hud->winFilled, 1) << "the results still show";
        EXPECT_EQ(LootBoxData::GetCurrentStars(), 0);
        EXPECT_EQ(progress::ShopData::gems, 0);
        EXPECT_EQ(prefs->GetString("campaign0").find("\"hasShownAttackTip\":true"), std::string::npos)
            << "a tip shown in such a battle is not written either";
        CampaignData::Load();
        // The saved record said level 3 before the battle and must still say so after the win.
        EXPECT_EQ(CampaignData::level, 3);
        gc().ShowUnlockOrQuit();
        EXPECT_EQ(scenes->lastRequested, "StartScene");
    }
}

// The giant boss calls DelayedWin itself; the Win that follows must not pay a second time.
TEST_F(ResultsTest, ADirectDelayedWinRunsOnceWhoeverCallsLater) {
    Start(1, R"({"level": 1})");
    gc().DelayedWin();
    gc().Win();
    gc().Lose();
    // Five seconds outlast the delays of both Win and Lose, so a second result would have arrived
    // by now. The direct calls that follow try once more after the battle is settled.
    h->Frames(static_cast<int>(5.0f / FRAME_SECONDS));
    gc().DelayedWin();
    gc().DelayedLose();
    EXPECT_EQ(result->wins, 1);
    EXPECT_EQ(result->losses, 0);
    // One win is worth 3 stars here, so a second payment would show as 6.
    EXPECT_EQ(LootBoxData::GetCurrentStars(), 3);
    CampaignData::Load();
    EXPECT_EQ(CampaignData::level, 2);
    // The first result stands: the later Lose must not change the winner.
    EXPECT_EQ(gc().winningTeam, gc().friendlyTeam.get());
}

TEST_F(ResultsTest, FormatTimeShowsMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are padded to two digits but do not roll over into hours: 61 s is 1 minute and 1
    // second, "01:01", and 6000 s is 100 minutes, "100:00".
    for (const Case& c : {Case{0, "00:00"}, Case{61, "01:01"}, Case{599, "09:59"}, Case{600, "10:00"}, Case{6000, "100:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GameController::FormatTime(c.seconds), c.text);
    }
}

} // namespace
} // namespace battle::testing
