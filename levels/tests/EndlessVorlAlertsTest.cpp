/*
 * Checks how a survival night announces enemy kinds not yet met in the run, plus a few displays
 * that depend on mode and night. A typical alert case marks the kinds that count as met, loads a
 * night, places an enemy relative to the computer's wall and lets the manager check, by a direct
 * call or by running the clock. Pressing the raised alert opens the popup, which sets the time
 * scale to 0 until it is hidden. The met marks live in the run's stored data, so they have to be
 * in place before the check that reads them.
 */
#include "levels/tests/EndlessVorlsNight.h"

#include "battle/Team.h"
#include "control/HudController.h"
#include "control/Overlays.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "levels/EndlessVorlAlerts.h"
#include "levels/EndlessVorlsWidgets.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace levels::testing {
namespace {

using T = UnitType;
using D = EndlessVorlsData;

class EndlessVorlAlertsTest : public EndlessVorlsTest {
protected:
    // The night's own waves are not part of these cases: every watched kind but the given
    // ones counts as met already.
    EndlessVorls& NightWatching(std::initializer_list<T> watched) {
        // The marks go in before Night(), which already runs frames in which enemies could be
        // noticed. A listed kind is left alone rather than cleared: it counts as new because the
        // base fixture starts each case on an empty store. With {ZOMBIE_QETH}, every other kind on
        // the watch list is marked and the Qeth stays unmet.
        for (T kind : EndlessVorlAlertManager::unitsToCheckFor())
            if (std::find(watched.begin(), watched.end(), kind) == watched.end()) D::SetDiscovered(kind, true);
        return Night();
    }
    // The helpers that return a value use EXPECT, since gtest's ASSERT macros can only leave a
    // function that returns void.
    EndlessVorlAlertManager& Manager() {
        auto* m = h.engine->FindObjectOfType<EndlessVorlAlertManager>(true);
        EXPECT_NE(m, nullptr);
        return *m;
    }
    EndlessVorlsNewUnitMenu& Popup() {
        EXPECT_NE(EndlessVorlsNewUnitMenu::instance, nullptr);
        return *EndlessVorlsNewUnitMenu::instance;
    }
    // The enemy comes from larger x toward smaller: wall + 3 is still behind the wall, wall - 1 is
    // past it.
    float EnemyWallX() { return h.computer().wall->transform().position().x; }
    // Spawns on the computer's side at once, then moves the unit to x on a fixed lane height while
    // keeping the depth it was spawned with.
    units::Unit* Enemy(T kind, float x) {
        units::Unit* u = h.computer().SpawnUnitNow(kind, true, nullptr, nullptr);
        EXPECT_NE(u, nullptr);
        if (u) u->SetPosition(engine::Vec3{x, -3.5f, u->transform().position().z});
        return u;
    }
    // Keeps the manager's slot order, so index 0 is the first active slot and not necessarily the
    // newest alert.
    std::vector<EndlessVorlAlert*> Shown() {
        std::vector<EndlessVorlAlert*> out;
        for (EndlessVorlAlert* a : Manager().Alerts())
            if (a->object().activeSelf()) out.push_back(a);
        return out;
    }
    // Goes through the button, so the listeners attached to it run as they would for a player's
    // click.
    void Click(EndlessVorlAlert& alert) { alert.object().GetComponent<engine::Button>()->Press(); }
};

TEST_F(EndlessVorlAlertsTest, AKindBehindTheEnemyWallRaisesNoAlertUntilItPasses) {
    NightWatching({T::ZOMBIE_QETH});
    units::Unit* qeth = Enemy(T::ZOMBIE_QETH, EnemyWallX() + 3.0f);
    // The direct call spares the case from waiting for the manager's own timing.
    Manager().CheckForNewEnemies();
    EXPECT_TRUE(Shown().empty());
    // A kind marked while still hidden would count as met and raise nothing once it walked out, so
    // the mark has to wait for the alert.
    EXPECT_FALSE(D::IsDiscovered(T::ZOMBIE_QETH));
    qeth->SetPosition(engine::Vec3{EnemyWallX() - 1.0f, -3.5f, 0.0f});
    Manager().CheckForNewEnemies();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->image->sprite, "Undead/ZOMBIE_QETHAlert");
    EXPECT_TRUE(D::IsDiscovered(T::ZOMBIE_QETH));
}

TEST_F(EndlessVorlAlertsTest, TwoNewKindsTogetherAlertOneSecondApartInWatchOrder) {
    NightWatching({T::ZOMBIE_QETH, T::ZOMBIE_LEADER});
    // The leader is later in the watch list than the Qeth; it appears first on the field.
    Enemy(T::ZOMBIE_LEADER, EnemyWallX() - 2.0f);
    // Both units stand at the same x, so neither position nor spawn order can explain why the Qeth
    // is announced first.
    Enemy(T::ZOMBIE_QETH, EnemyWallX() - 2.0f);
    // Here the clock drives the manager. The 1.5 s limit covers one interval of a second with some
    // slack, yet is too short for two.
    ASSERT_TRUE(h.RunUntil([&] { return Shown().size() == 1; }, 1.5f));
    EXPECT_TRUE(D::IsDiscovered(T::ZOMBIE_QETH));
    EXPECT_FALSE(D::IsDiscovered(T::ZOMBIE_LEADER)) << "one new alert a second";
    float first = h.engine->time().time;
    ASSERT_TRUE(h.RunUntil([&] { return Shown().size() == 2; }, 1.5f));
    EXPECT_NEAR(h.engine->time().time - first, 1.0f, 0.05f);
}

TEST_F(EndlessVorlAlertsTest, AKindMetEarlierInTheRunStaysQuietUntilANewRun) {
    NightWatching({});
    // The tank counts as met because NightWatching({}) marked the whole watch list.
    Enemy(T::ZOMBIE_TANK, EnemyWallX() - 2.0f);
    Manager().CheckForNewEnemies();
    EXPECT_TRUE(Shown().empty()) << "met on an earlier night of this run";
    // A new run clears the met marks. The tank is still on the field, so the next check finds it
    // again without another spawn.
    D::StartNewEndlessVorlsCampaign(progress::Difficulty::NORMAL);
    Manager().CheckForNewEnemies();
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(EndlessVorlAlertsTest, WithEverySlotShowingAKindWaitsUnmarked) {
    NightWatching({});
    // Activating the objects by hand fills the slots without raising real alerts, so no kind gets
    // marked on the way.
    for (EndlessVorlAlert* a : Manager().Alerts()) a->object().SetActive(true);
    D::SetDiscovered(T::ZOMBIE_RUNNER, false);
    Enemy(T::ZOMBIE_RUNNER, EnemyWallX() - 2.0f);
    Manager().CheckForNewEnemies();
    // Being left unmarked is what lets the runner be announced later; once a single slot is free,
    // the same check marks it.
    EXPECT_FALSE(D::IsDiscovered(T::ZOMBIE_RUNNER));
    Manager().Alerts()[0]->object().SetActive(false); // the player clicked one away
    Manager().CheckForNewEnemies();
    EXPECT_TRUE(D::IsDiscovered(T::ZOMBIE_RUNNER));
}

TEST_F(EndlessVorlAlertsTest, TheAlertOpensThePopupWhichHoldsTheBattleUntilClosed) {
    NightWatching({T::ZOMBIE_TANK});
    Enemy(T::ZOMBIE_TANK, EnemyWallX() - 2.0f);
    Manager().CheckForNewEnemies();
    ASSERT_EQ(Shown().size(), 1u);
    EndlessVorlAlert& alert = *Shown()[0];
    Click(alert);
    // The alert takes itself down when pressed, which frees its slot for another kind.
    EXPECT_FALSE(alert.object().activeSelf());
    EndlessVorlsNewUnitMenu& popup = Popup();
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.preview->sprite, "Undead/ZOMBIE_TANK");
    EXPECT_EQ(popup.title->text, "Brute");
    float clock = h.engine->time().time;
    h.Frames(30);
    // Exact equality is right here: at scale 0 the 30 frames add nothing to the game clock, so no
    // rounding comes in.
    EXPECT_EQ(h.engine->time().time, clock) << "the battle stands while the popup is open";
    popup.Hide();
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
    h.Frames(2);
    EXPECT_GT(h.engine->time().time, clock);
}

// Closing the popup used to set the clock to 1 whatever it had paused, even under the pause
// menu.
TEST_F(EndlessVorlAlertsTest, ClosingThePopupGivesBackTheScaleItPausedFrom) {
    // Each case sets a scale, opens the popup, which must stop the clock, and closes it again. A
    // slowed battle goes 0.5, 0, 0.5. In the last case the scale was 1 on opening, but the pause
    // menu is up by the time of closing, so the clock has to stay at 0.
    NightWatching({});
    struct Case {
        const char* name;
        float before;
        bool pauseMenuAtClose;
        float expected;
    } cases[] = {{"running", 1.0f, false, 1.0f},
                 {"already paused", 0.0f, false, 0.0f},
                 {"slowed", 0.5f, false, 0.5f},
                 {"pause menu opened over it", 1.0f, true, 0.0f}};
    control::HudController& hud = *control::HudController::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.engine->time().timeScale = c.before;
        Popup().Show(T::ZOMBIE);
        EXPECT_EQ(h.engine->time().timeScale, 0.0f);
        if (c.pauseMenuAtClose) hud.pauseMenu->SetActive(true);
        Popup().Hide();
        EXPECT_EQ(h.engine->time().timeScale, c.expected);
        // The pause menu is taken down after each case, or it would hold the clock at 0 for the
        // next one.
        hud.pauseMenu->SetActive(false);
    }
}

// The popup opened from scale zero through its animator while the clock stood at 0, so it
// never grew.
TEST_F(EndlessVorlAlertsTest, ThePopupOpensOnRealTimeWhileTheBattleStands) {
    NightWatching({});
    Popup().Show(T::ZOMBIE_QETH);
    // One frame is enough to catch the popup still small; the 40 after it let the growth finish,
    // with the time scale at 0 throughout.
    h.Frames(1);
    EXPECT_LT(Popup().object().transform().localScale.x, 0.5f) << "it starts from nothing";
    h.Frames(40);
    EXPECT_NEAR(Popup().object().transform().localScale.x, 1.0f, 1e-3f);
    EXPECT_EQ(h.engine->time().timeScale, 0.0f);
}

TEST_F(EndlessVorlAlertsTest, EscapeClosesThePopupBeforeThePauseMenuSeesIt) {
    NightWatching({});
    Popup().Show(T::ZOMBIE_RUNNER);
    h.Frames(2);
    // The key goes down on the next frame and up on the one after, so the three frames below cover
    // the whole press.
    h.script->KeyDown(engine::Key::ESCAPE, h.Frame() + 1);
    h.script->KeyUp(engine::Key::ESCAPE, h.Frame() + 2);
    h.Frames(3);
    EXPECT_FALSE(Popup().IsShown());
    // The same press must not reach the pause menu as well, or closing the popup would leave the
    // battle paused.
    EXPECT_FALSE(control::HudController::instance->IsPauseMenuShown());
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

TEST_F(EndlessVorlAlertsTest, AnAlertForAKindWithoutARecordOnlyHidesItself) {
    NightWatching({});
    EndlessVorlAlert& alert = *Manager().Alerts()[0];
    alert.object().SetActive(true);
    // The handler is attached by hand to pair the alert with a kind the popup has no data for. Its
    // lookup then gives a record with an empty image, and the click must neither show the popup
    // nor stop the clock.
    alert.object().GetComponent<engine::Button>()->onClick.AddListener(
        AlertClickHandler{engine::Handle<EndlessVorlAlert>(&alert), T::ZOMBIE_STONE_GIANT});
    Click(alert);
    EXPECT_FALSE(alert.object().activeSelf());
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
    EXPECT_TRUE(Popup().GetNewUnitData(T::ZOMBIE_STONE_GIANT).actionImage.empty());
}

// ---- the start scroll's survivors -----------------------------------------------------------

TEST_F(EndlessVorlAlertsTest, SurvivorRowsCountTheirKindsAndHideTheEmptyOnes) {
    D::SetCurrentDay(3);
    // The two Brantor kinds share one row, hence x2 below, and the three archers give x3. The
    // second list is the health lost, one entry for each unit.
    D::SetUnits({T::BRANTOR, T::BRANTOR_ENDLESS_VORLS, T::ARCHER, T::ARCHER, T::ARCHER}, {0, 0, 0, 0, 0});
    // The rows are read on the night's start scroll, which stays up here.
    ASSERT_TRUE(h.StartLevel("EndlessVorls"));
    h.Frames(1);
    auto* display = h.engine->FindObjectOfType<EndlessVorlSurvivorsDisplay>(true);
    ASSERT_NE(display, nullptr);
    // Switching the object off and on makes the display fill its rows again.
    display->object().SetActive(false);
    display->object().SetActive(true);
    struct Row {
        T kind;
        bool shown;
        const char* text;
    } rows[] = {{T::BRANTOR, true, "x2"}, {T::PIKOVAR, false, "x0"}, {T::MINER, false, "x0"},
                {T::ARCHER, true, "x3"},  {T::ZORCANTH, false, "x0"}, {T::GIANT, false, "x0"}};
    auto shown = display->object().GetComponentsInChildren<EndlessVorlSurvivingUnit>(true);
    // Equal sizes are required before the loop, which uses one index for the rows, the display's
    // entries and the expected table.
    ASSERT_EQ(shown.size(), std::size(rows));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(progress::UnitTypeValueName(rows[i].kind));
        EXPECT_EQ(display->unitsToShow[i].type, rows[i].kind);
        EXPECT_EQ(shown[i]->object().activeSelf(), rows[i].shown);
        EXPECT_EQ(shown[i]->text->text, rows[i].text);
    }
    // A row beyond the display's entries has nothing to show and is never read past the end.
    display->unitsToShow.resize(2);
    display->object().SetActive(false);
    display->object().SetActive(true);
    // Row 3 is the archers, visible with x3 a moment ago. With only entries 0 and 1 left, it must
    // be hidden by the refill and not merely stay as it was.
    EXPECT_FALSE(shown[3]->object().activeSelf());
}

// ---- shown by mode and night ----------------------------------------------------------------

TEST(EndlessVorlsConditionalShowTest, ModeFlagsAndNightDecideVisibility) {
    // A levelToShowAt of 0 matches every night. With 3, only night 3 matches, unless
    // showForAllAbove is set: then night 9 shows and night 2 does not. With neither mode flag set,
    // another mode hides the object.
    struct Case {
        const char* name;
        int levelToShowAt;
        bool onlyIfNot, onlyIf, allAbove, inMode;
        int night;
        bool shown;
    } cases[] = {
        {"other mode, plain", 0, false, false, false, false, 1, false},
        {"other mode, meant for it", 0, true, false, false, false, 1, true},
        {"other mode, survival only", 0, false, true, false, false, 1, false},
        {"survival, meant for the others", 0, true, false, false, true, 1, false},
        {"survival, any night", 0, false, true, false, true, 7, true},
        {"survival, that night", 3, false, true, false, true, 3, true},
        {"survival, another night", 3, false, true, false, true, 4, false},
        {"survival, that night and later", 3, false, true, true, true, 9, true},
        {"survival, before it", 3, false, false, true, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ShouldShow takes mode and night as arguments, so a bare component is enough and no scene
        // is loaded.
        EndlessVorlsConditionalShow show;
        show.levelToShowAt = c.levelToShowAt;
        show.onlyIfNotEndlessVorls = c.onlyIfNot;
        show.onlyIfEndlessVorls = c.onlyIf;
        show.showForAllAbove = c.allAbove;
        EXPECT_EQ(show.ShouldShow(c.inMode, c.night), c.shown);
    }
}

TEST_F(EndlessVorlAlertsTest, TheConditionalShowReadsTheNightFromOne) {
    D::SetCurrentDay(1); // the second night
    Night();
    auto& o = *h.engine->CreateObject("Marker");
    auto& show = *o.AddComponent<EndlessVorlsConditionalShow>();
    // The stored day counts from 0 and levelToShowAt from 1, so stored day 1 has to match 2 here.
    show.levelToShowAt = 2;
    h.Frames(2);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_FALSE(show.enabled()) << "it decides once";
}

TEST_F(EndlessVorlAlertsTest, TheBarricadeUpgradeShowsOnlyInTheSurvivalSlot) {
    struct Case {
        int slot;
        bool shown;
    } cases[] = {{progress::CampaignData::ENDLESS_VORLS_SAVE_SLOT, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        progress::CampaignData::SetSaveSlot(c.slot);
        // A new object for each slot keeps the first case's outcome from carrying over into the
        // second.
        auto& o = *h.engine->CreateObject("Barricade");
        o.AddComponent<EndlessVorlsBarricadeUpgrade>();
        h.Frames(1);
        EXPECT_EQ(o.activeSelf(), c.shown);
    }
}

} // namespace
} // namespace levels::testing
