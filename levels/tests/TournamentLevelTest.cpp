// Tournament battles against a named opponent: the chosen personality is taken by the level
// before the statues are built, merges its army, steers a starred unit on its own clock and
// speaks in the HUD bubble.
#include "levels/tests/LevelHarness.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "battle/TeamAi.h"
#include "control/HudController.h"
#include "control/PersonalityMessage.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "levels/Personality.h"
#include "levels/TournamentHooks.h"
#include "levels/TournamentLevel.h"
#include "powers/Spell.h"
#include "progress/CampaignData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "progress/TournamentData.h"
#include "units/Statue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace levels::testing {
namespace {

using battle::GameController;
using progress::ControlSkill;

// Runs battles against a named opponent. The opponent's name and the progress data are static, so
// they are cleared around each test, and one test may call Play several times to fight battles in
// a row.
class TournamentLevelTest : public ::testing::Test {
protected:
    // A tournament battle starts at once, as from the ladder: the tournament's save slot.
    TournamentLevelTest() {
        ResetStores();
        progress::SetPlayerPrefs(&storePrefs);
        progress::SetContentStore(&h.engine->content());
        // Chosen after ResetStores, so that resetting the campaign data cannot undo it. The test
        // that resets the stores again also sets the slot again.
        progress::CampaignData::SetSaveSlot(progress::CampaignData::TOURNAMENT_SAVE_SLOT);
    }
    ~TournamentLevelTest() override {
        // A level that starts consumes the choice, but a test that stops earlier would leave it
        // for the next one.
        GameController::personalityToLoad.clear();
        ResetStores();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }
    static void ResetStores() {
        progress::ShopData::ResetForTests();
        progress::CampaignData::ResetForTests();
        progress::TournamentData::ResetForTests();
    }
    // Play("Pro") asks for "Personalities/Pro", and an empty name asks for no opponent. The choice
    // has to be set before StartLevel, because the level takes it while starting. Pointers from an
    // earlier battle must be fetched again after each call.
    bool Play(const std::string& opponent) {
        GameController::personalityToLoad = opponent.empty() ? "" : "Personalities/" + opponent;
        if (!h.StartLevel("Tournament1")) return false;
        h.Frames(2);
        return battle::BaseLevel::instance != nullptr;
    }
    // Needs a running level, so call it after Play has returned true. The cast is unchecked;
    // without an opponent the result is null.
    Personality* Opponent() const { return static_cast<Personality*>(battle::BaseLevel::instance->personality); }
    // Game time in seconds. It runs on from one battle to the next, so tests compare against it
    // and not against zero.
    float Now() const { return h.engine->time().time; }

    LevelHarness h;
    engine::PlayerPrefs storePrefs;
};

TEST_F(TournamentLevelTest, TheChosenOpponentBringsItsStatueAndArmyAndIsTaken) {
    ASSERT_TRUE(Play("Pro"));
    Personality* p = Opponent();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->type, progress::PersonalityType::PRO);
    EXPECT_TRUE(battle::BaseLevel::instance->IsPersonalityType(progress::PersonalityType::PRO));
    EXPECT_TRUE(GameController::personalityToLoad.empty()) << "the choice is consumed";
    GameController* gc = h.controller();
    ASSERT_NE(gc->enemyStatue, nullptr);
    EXPECT_EQ(gc->enemyStatue->object().name(), "StatuePro") << "the opponent's statue, not the level's";
    // The level's 9000 and the opponent's own (the content's balance may move it, not to 0).
    ASSERT_NE(p->army.statueHealth, 0);
    // The healths add up: an opponent with 500 would give 9500. The build targets below are not a
    // sum but exactly as many as the opponent brings.
    EXPECT_EQ(battle::BaseLevel::instance->enemyTeam.statueHealth, 9000 + p->army.statueHealth);
    EXPECT_EQ(battle::BaseLevel::instance->enemyTeam.buildTargets.size(), p->army.buildTargets.size());
    EXPECT_EQ(gc->level->GetGameType(), battle::GameType::TOURNAMENT);

    // The same level again without a new choice: no opponent, the level's own statue.
    ASSERT_TRUE(Play(""));
    EXPECT_EQ(battle::BaseLevel::instance->personality, nullptr);
    EXPECT_NE(h.controller()->enemyStatue->object().name(), "StatuePro");
}

TEST_F(TournamentLevelTest, PickPeriodsFollowTheSkill) {
    ASSERT_TRUE(Play("Nerd"));
    Personality* p = Opponent();
    ASSERT_NE(p, nullptr);
    // The pick time was set as the battle started and Play has run two frames since, so the
    // difference is a little under 5 s; the 0.1 s covers those frames.
    EXPECT_GE(p->nextControlPickTime, Now() + Personality::FIRST_PICK_SECONDS - 0.1f) << "the first pick is 5 s into the battle";
    // A fixed seed makes the 200 draws the same on every run, so the spread checks below cannot
    // fail by chance.
    h.engine->random().Seed(7);
    // Each range runs from half to one and a half times its middle value: 10, 30 and 60 seconds.
    const struct {
        ControlSkill skill;
        float minimum, maximum;
    } cases[] = {{ControlSkill::PRO, 5, 15}, {ControlSkill::USES_IT_BUT_NOT_WELL, 15, 45}, {ControlSkill::LIMITED, 30, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.skill));
        p->userControlSkill = c.skill;
        p->controlPickPeriod = Personality::PickPeriod(c.skill);
        float lo = 1e9f, hi = 0;
        for (int i = 0; i < 200; ++i) {
            // Makes a pick due, so UpdateControl draws the time of the next one. No frame runs
            // inside the loop, so Now() stays the same and ahead is exactly the drawn wait.
            p->nextControlPickTime = Now() - 0.01f;
            p->UpdateControl();
            const float ahead = p->nextControlPickTime - Now();
            lo = std::min(lo, ahead);
            hi = std::max(hi, ahead);
        }
        EXPECT_GE(lo, c.minimum);
        EXPECT_LE(hi, c.maximum);
        // For the range 5 to 15 the shortest wait must be under 7 and the longest over 13, so a
        // constant wait or a narrow band around the middle fails.
        EXPECT_LT(lo, c.minimum + (c.maximum - c.minimum) * 0.2f) << "the picks are spread over the whole range";
        EXPECT_GT(hi, c.maximum - (c.maximum - c.minimum) * 0.2f);
    }
}

TEST_F(TournamentLevelTest, BarricadePhasePicksAMinerUnlessTheSkillIsLimited) {
    ASSERT_TRUE(Play("Grandma"));
    Personality* p = Opponent();
    battle::Team& side = h.computer();
    // A miner has to exist, or the pick expected further down would have no unit to choose.
    ASSERT_TRUE(h.RunUntil([&] { return side.CountUnits(progress::UnitType::MINER) > 0; }, 10.0f));
    GameController* gc = h.controller();
    side.SetControlledUnit(nullptr);
    // A stand-in barricade: UpdateControl only asks whether any is left.
    gc->barricades.push_back(nullptr);
    // No frame runs until the barricades are cleared, so only the direct calls below can meet the
    // null entry.
    p->inBarricadePhase = true;
    p->userControlSkill = ControlSkill::LIMITED;
    p->nextControlPickTime = Now() - 1.0f;
    p->UpdateControl();
    EXPECT_EQ(side.controlledUnit, nullptr);
    EXPECT_LT(p->nextControlPickTime, Now()) << "a limited opponent stays due";
    // The pick is still overdue from the limited case, so changing the skill alone is enough for
    // the next call to choose a unit.
    p->userControlSkill = ControlSkill::PRO;
    p->UpdateControl();
    ASSERT_NE(side.controlledUnit, nullptr);
    EXPECT_EQ(side.controlledUnit->type, progress::UnitType::MINER);

    // The last barricade falls: the next pick comes within half a period.
    p->controlPickPeriod = 60.0f;
    // Puts the next pick far off. When the barricades are gone it has to be pulled in to at most
    // 60 / 2 = 30 seconds from now.
    p->nextControlPickTime = Now() + 1000.0f;
    gc->barricades.clear();
    p->UpdateBarricadePhase();
    EXPECT_FALSE(p->inBarricadePhase);
    EXPECT_LE(p->nextControlPickTime, Now() + 30.0f);
}

TEST_F(TournamentLevelTest, AHurtControlledUnitIsReleasedUnlessTheSideAttacks) {
    ASSERT_TRUE(Play("Pro"));
    Personality* p = Opponent();
    battle::Team& side = h.computer();
    ASSERT_TRUE(h.RunUntil([&] { return side.militaryPopulation > 0; }, 20.0f));
    units::Unit* soldier = nullptr;
    // There is no break, so the last match is kept; any unit that is neither miner nor statue will
    // do.
    for (units::Unit* u : side.units)
        if (u->type != progress::UnitType::MINER && u->type != progress::UnitType::STATUE) soldier = u;
    ASSERT_NE(soldier, nullptr);
    // Both cases use the same unit with the same wound, so the stance alone decides whether
    // control is kept.
    const struct {
        battle::ArmyStance stance;
        bool kept;
    } cases[] = {{battle::ArmyStance::DEFEND, false}, {battle::ArmyStance::ATTACK, true}};
    for (const auto& c : cases) {
        side.stance = c.stance;
        side.SetControlledUnit(soldier);
        // Just below the unit's own threshold: with a maximum of 100 and a threshold of 0.5 the
        // health becomes 40.
        soldier->health = soldier->maxHealth * (soldier->healthPercentageToSkirmishUntil - 0.1f);
        // Keeps a new pick from coming due in this call, so a change of the controlled unit can
        // only be the release.
        p->nextControlPickTime = Now() + 100.0f;
        p->UpdateControl();
        EXPECT_EQ(side.controlledUnit == soldier, c.kept) << static_cast<int>(c.stance);
    }
}

TEST_F(TournamentLevelTest, LinesAndClocksStartOverInTheNextBattle) {
    ASSERT_TRUE(Play("Grandma"));
    Personality* p = Opponent();
    ASSERT_TRUE(h.RunUntil([&] { return p->saidStartLine; }, 5.0f));
    control::HudController* hud = control::HudController::instance;
    ASSERT_TRUE(hud && hud->personalityMessage);
    auto* bubble = hud->personalityMessage->GetComponent<control::PersonalityMessage>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(hud->personalityMessage->activeSelf());
    // A copy, to be looked up among the opponent's start lines; the test accepts any of them, not
    // one fixed text.
    const std::string said = bubble->text->text;
    EXPECT_NE(std::find(p->startOfBattle.begin(), p->startOfBattle.end(), said), p->startOfBattle.end()) << said;
    // The portrait is the opponent's.
    for (engine::Object* portrait : bubble->personalityImages->children())
        EXPECT_EQ(portrait->activeSelf(), portrait->name() == "Grandma") << portrait->name();
    // Gone 5 s after the line.
    ASSERT_TRUE(h.RunUntil([&] { return !hud->personalityMessage->activeSelf(); }, 6.0f));

    // An earlier battle's flags, and a clock past the first pick, do not carry over.
    p->saidAdvantageLine = p->saidLosingLine = true;
    // Runs on the opponent of the battle in progress. No frame passes before the checks, so the
    // pick time can be compared with Now() without the slack used after Play.
    Personality::Init(*p, *battle::BaseLevel::instance);
    EXPECT_FALSE(p->saidStartLine || p->saidAdvantageLine || p->saidLosingLine);
    EXPECT_FLOAT_EQ(p->nextControlPickTime, Now() + Personality::FIRST_PICK_SECONDS);
    EXPECT_TRUE(p->candidateUnits.empty());

    // The next battle against the same opponent: a fresh start line, and the first pick 5 s
    // into that battle, though the game clock ran on.
    const float secondStart = Now();
    ASSERT_TRUE(Play("Grandma"));
    Personality* again = Opponent();
    ASSERT_NE(again, nullptr);
    EXPECT_GT(again->nextControlPickTime, secondStart + Personality::FIRST_PICK_SECONDS - 0.1f);
    ASSERT_TRUE(h.RunUntil([&] { return again->saidStartLine; }, 2.0f)) << "the start line is said again";
    EXPECT_FALSE(again->saidAdvantageLine || again->saidLosingLine);
    // Play has started the level anew, so the HUD and its bubble are looked up again instead of
    // using the first battle's pointers.
    hud = control::HudController::instance;
    bubble = hud->personalityMessage->GetComponent<control::PersonalityMessage>();
    p = again;

    // A lost battle: the opponent gloats with one of its winning lines.
    h.controller()->Lose();
    // Checked straight after Lose with no frame in between, so the bubble must be raised by the
    // call itself.
    EXPECT_TRUE(hud->personalityMessage->activeSelf());
    EXPECT_NE(std::find(p->aiWon.begin(), p->aiWon.end(), bubble->text->text), p->aiWon.end()) << bubble->text->text;
}

TEST_F(TournamentLevelTest, AnActivePowerIsNotCastAgain) {
    ASSERT_TRUE(Play("Pro"));
    Personality* p = Opponent();
    // Replaces the opponent's whole list, so the rage is the one ability it can cast and always
    // has index 0 below.
    p->specialAbilities = {SpecialAbilityConfig{progress::ShopItemType::BRANTOR_RAGE, 1.0f, 0.0f}};
    battle::Team& side = h.computer();
    ASSERT_TRUE(h.RunUntil([&] { return side.IsPowerActive(progress::ShopItemType::BRANTOR_RAGE); }, 60.0f))
        << "the opponent casts its rage once a sword unit stands";
    // Kept to tell this cast from a later one: once the active spell is another object or null,
    // the first rage has ended.
    const powers::Spell* cast = side.GetActivePower(progress::ShopItemType::BRANTOR_RAGE);
    const float castAt = p->specialAbilities[0].lastCastTime;
    // Its wait is long over, but the rage still runs: no second cast.
    p->specialAbilities[0].timeToWaitBetweenCasts = 0.0f;
    int framesStillRunning = 0;
    for (int i = 0; i < 60; ++i) {
        h.Frames(1);
        // A new cast after the rage has run out is allowed, so the watch stops there instead of
        // comparing cast times any further.
        if (side.GetActivePower(progress::ShopItemType::BRANTOR_RAGE) != cast) break;
        ++framesStillRunning;
        EXPECT_FLOAT_EQ(p->specialAbilities[0].lastCastTime, castAt);
    }
    // Without a minimum the loop could end on its first frame and the test would pass having
    // observed nothing.
    EXPECT_GT(framesStillRunning, 30);
}

TEST_F(TournamentLevelTest, TheSuperDeathMatchThrowsGoldToBothArmiesOnTime) {
    // Set by hand because Play starts the ordinary tournament level and this test needs another
    // one.
    GameController::personalityToLoad = "Personalities/Pro";
    ASSERT_TRUE(h.StartLevel("SuperDeathMatch1"));
    auto& level = h.level<SuperDeathMatchLevel>();
    EXPECT_EQ(level.GetGameType(), battle::GameType::TOURNAMENT);
    ASSERT_NE(level.personality, nullptr) << "the opponent plays the super death match too";
    EXPECT_GE(level.goldGifts.size(), 1u) << "the template's gifts";
    // Nobody spends: the gold counts are the gifts' alone (the miners have not come back yet).
    level.enemyAi.reset();
    // Gift times are whole seconds, so the start is cut down to one: from 2.4 the gifts fall due
    // at 3, 3 and 5, and the steps below are counted from 2.
    const float t = level.levelTime;
    level.goldGifts = {{100, 200, static_cast<int>(t) + 1, "first", false},
                       {10, 20, static_cast<int>(t) + 1, "second", false},
                       {1000, 2000, static_cast<int>(t) + 3, "", false}};
    // At 1.1 both early gifts have come: 100 + 10 = 110 for the player's side and 200 + 20 = 220
    // for the enemy. At 3.1 the third adds 1000 and 2000, and its empty message leaves "second" in
    // place. The steps at 0.5 and 2.9 show that no gift comes early.
    const struct {
        float at;
        int friendly, enemy;
        const char* message; // on the panel
    } steps[] = {{0.5f, 0, 0, ""}, {1.1f, 110, 220, "second"}, {2.9f, 110, 220, "second"}, {3.1f, 1110, 2220, "second"}};
    GameController* gc = h.controller();
    // The starting gold is taken as a base, so the steps compare only what the gifts have added.
    const int friendlyGold = gc->friendlyTeam->gold, enemyGold = gc->enemyTeam->gold;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        ASSERT_TRUE(h.RunUntil([&] { return level.levelTime >= static_cast<float>(static_cast<int>(t)) + step.at; }, 5.0f));
        EXPECT_EQ(gc->friendlyTeam->gold - friendlyGold, step.friendly);
        EXPECT_EQ(gc->enemyTeam->gold - enemyGold, step.enemy);
        EXPECT_EQ(level.currentTutorialMessage, step.message) << "gifts due on one frame all come, the last message stays";
    }
}

TEST_F(TournamentLevelTest, AWonRoundAdvancesTheStoredTournamentOnlyWhenTheBattleStoresItsResult) {
    using progress::TournamentData;
    // The tier counts down: a stored win takes the tournament from 4 to 3, and an unstored one
    // leaves it at 4.
    const struct {
        bool storesResult;
        int tierAfter;
    } cases[] = {{true, 3}, {false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storesResult);
        ResetStores();
        progress::CampaignData::SetSaveSlot(progress::CampaignData::TOURNAMENT_SAVE_SLOT);
        TournamentData::Load();
        TournamentData::StartTournament(progress::Difficulty::NORMAL);
        ASSERT_EQ(TournamentData::tier, 4);
        ASSERT_TRUE(Play("Grandma"));
        GameController* gc = h.controller();
        // Set after Play, because each battle's controller is fetched anew and the hooks belong to
        // the one that will report the win.
        gc->services.modes = std::make_shared<TournamentModeHooks>();
        gc->writesProgress = c.storesResult;
        // The star bar leaves with the win screen: it is raised once the screen is up.
        struct StarWatch : progress::ProgressEvents {
            // Stays null if no HUD is found, and every award is then recorded as not shown, which
            // fails the stored case.
            engine::Object* screen = nullptr;
            std::vector<bool> shownAtAward;
            void ShowStarAward(int, int) override { shownAtAward.push_back(screen && screen->activeInHierarchy()); }
        } watch;
        if (auto* hud = h.engine->FindObjectOfType<control::HudController>()) watch.screen = hud->winScreen.get();
        // The watch is a local object, so it is taken out again below before it goes out of scope.
        progress::SetProgressEvents(&watch);
        gc->Win();
        // Called directly, so the test need not run frames until the delayed part of the win comes
        // round.
        gc->DelayedWin();
        progress::SetProgressEvents(nullptr);
        // Reads the stored tournament back, so the check sees what was saved and not what the win
        // left in memory.
        TournamentData::Load();
        EXPECT_EQ(TournamentData::tier, c.tierAfter);
        // The expected list is a single true when the result is stored, one award with the win
        // screen already up, and empty when it is not.
        EXPECT_EQ(watch.shownAtAward, std::vector<bool>(c.storesResult ? 1 : 0, true));
    }
}

} // namespace
} // namespace levels::testing
