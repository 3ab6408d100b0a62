#include "levels/tests/EndlessVorlsNight.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudController.h"
#include "control/Overlays.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "levels/EndlessVorls.h"
#include "levels/EndlessVorlsData.h"
#include "levels/EndlessVorlsHooks.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "powers/lines/Lightning.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace levels::testing {
namespace {

using T = UnitType;
using D = EndlessVorlsData;

int Count(const std::vector<T>& list, T kind) { return static_cast<int>(std::count(list.begin(), list.end(), kind)); }

TEST_F(EndlessVorlsTest, NightsGrowStrongerInStepsAfterTheFirstFour) {
    EndlessVorls& level = Night();
    struct Case {
        int day;
        float scale;
    } cases[] = {{0, 1}, {4, 1}, {7, 1}, {8, 1.5f}, {11, 1.5f}, {12, 2.25f}, {15, 2.25f}, {16, 3.375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_FLOAT_EQ(level.NightScale(c.day), c.scale);
    }
    level.scalingPeriod = 0;
    EXPECT_FLOAT_EQ(level.NightScale(12), 1.0f) << "a period of 0 never grows";
}

TEST_F(EndlessVorlsTest, TheFirstNightBringsTheFixedPartyAndTheFallenMage) {
    Night();
    battle::Team& player = h.player();
    for (T kind : {T::MINER, T::PIKOVAR_KASTREL, T::ARCHER, T::BRANTOR_ENDLESS_VORLS}) {
        SCOPED_TRACE(progress::UnitTypeValueName(kind));
        EXPECT_EQ(player.CountUnits(kind), 1);
    }
    EXPECT_EQ(player.CountUnits(T::ZORCANTH), 0) << "the fallen mage is scenery, not a member";
    EXPECT_EQ(player.gold, 500);
    // The sign used to show the stored 0-based day ("(Night 0)") under a scroll saying night 1.
    EXPECT_EQ(h.level<EndlessVorls>().signText, "(Night 1)");
}

// The night ran behind its start scroll (the scene load let time go again), so the bar's gold
// ran past the scroll's; and the bar showed no party until the battle stepped.
TEST_F(EndlessVorlsTest, TheStartScrollHoldsTheNightAndAgreesWithTheBar) {
    D::SetCurrentDay(1);
    D::SetUnits({T::BRANTOR, T::MINER}, {0.0f, 0.0f});
    D::SetGold(620);
    ASSERT_TRUE(h.StartLevel("EndlessVorls"));
    auto* scroll = h.engine->FindObjectOfType<control::StartOfGameScroll>();
    auto* hud = h.engine->FindObjectOfType<control::HudController>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(hud, nullptr);
    h.engine->time().timeScale = 1.0f; // as the end of the scene load does
    h.Frames(600);
    EXPECT_FALSE(h.controller()->hasStarted);
    EXPECT_EQ(h.player().gold, 620);
    ASSERT_TRUE(scroll->endlessVorlGold && hud->gold && hud->population);
    EXPECT_EQ(scroll->endlessVorlGold->text, "620");
    EXPECT_EQ(hud->gold->text, "620");
    EXPECT_EQ(hud->population->text, std::to_string(h.player().GetPopulation()) + "/50");
    EXPECT_GT(h.player().GetPopulation(), 0);
}

TEST_F(EndlessVorlsTest, BudgetsStayInTheirBoundsByNight) {
    EndlessVorls& level = Night();
    struct Case {
        int day, low, high;
    } cases[] = {{0, 50, 80}, {1, 65, 95}, {2, 80, 250}, {9, 80, 250}, {15, 250, 250}, {40, 250, 250}};
    for (const Case& c : cases)
        for (int i = 0; i < 50; ++i) {
            SCOPED_TRACE(c.day);
            int b = level.GetWaveBudget(c.day);
            EXPECT_GE(b, c.low);
            EXPECT_LE(b, c.high);
        }
}

TEST_F(EndlessVorlsTest, WavesFollowThePlanAndPutLeadersAndQethFirst) {
    EndlessVorls& level = Night();
    std::vector<T> night0 = level.PickWaveForDay(75, 0);
    EXPECT_EQ(Count(night0, T::ZOMBIE), 7) << "floor(75 / 10) walkers and nothing else";
    EXPECT_EQ(night0.size(), 7u);
    for (int day = 0; day <= 13; ++day) {
        SCOPED_TRACE(day);
        std::vector<T> wave = level.PickWaveForDay(120, day);
        EXPECT_FALSE(wave.empty());
        if (day == 9) {
            EXPECT_GE(Count(wave, T::ZOMBIE_QETH), 1);
        }
        if (day < 9) {
            EXPECT_EQ(Count(wave, T::ZOMBIE_QETH), 0);
        }
        if (day < 11) {
            EXPECT_EQ(Count(wave, T::ZOMBIE_LEADER) + Count(wave, T::ZOMBIE_TANK_LEADER), 0);
        }
        if (day == 11) {
            EXPECT_GE(Count(wave, T::ZOMBIE_LEADER) + Count(wave, T::ZOMBIE_TANK_LEADER), 1);
        }
    }
    std::vector<T> mixed = level.BuildWave(100, {T::ZOMBIE, T::ZOMBIE_LEADER, T::ZOMBIE_QETH}, true);
    ASSERT_GE(mixed.size(), 3u);
    EXPECT_EQ(mixed.front(), T::ZOMBIE_LEADER);
    EXPECT_EQ(Count(mixed, T::ZOMBIE), 100 / 10 + 10) << "the budget in walkers, then 10% fillers";
    EXPECT_NE(std::find(mixed.begin(), mixed.begin() + 4, T::ZOMBIE_QETH), mixed.begin() + 4);
}

// A row with no positive cost used to divide by zero (endless or NaN counts).
TEST_F(EndlessVorlsTest, RowsWithoutAPositiveCostAreLeftOut) {
    EndlessVorls& level = Night();
    level.waveUnits = {{T::ZOMBIE, 0}, {T::ZOMBIE_TANK, -5}, {T::ZOMBIE_RUNNER, 20}};
    std::vector<T> wave = level.BuildWave(200, {T::ZOMBIE, T::ZOMBIE_TANK, T::ZOMBIE_RUNNER}, false);
    EXPECT_EQ(Count(wave, T::ZOMBIE), 0);
    EXPECT_EQ(Count(wave, T::ZOMBIE_TANK), 0);
    EXPECT_EQ(Count(wave, T::ZOMBIE_RUNNER), 10) << "the one good row takes the whole budget";
    level.waveUnits = {{T::ZOMBIE, 0}};
    EXPECT_TRUE(level.BuildWave(200, {T::ZOMBIE}, false).empty());
}

TEST_F(EndlessVorlsTest, EveryScheduledSpawnFallsInsideTheWindow) {
    EndlessVorls& level = Night();
    level.scheduledCount = 0;
    const float start = 5.0f, window = 40.0f, now = h.engine->time().time;
    for (int i = 0; i < 5; ++i) level.ScheduleNightWaves(window, start);
    EXPECT_GT(level.scheduledCount, 0);
    // The pending list is private; spawns happen as the game clock passes their times.
    int before = level.spawnedCount;
    h.RunUntil([&] { return h.engine->time().time > now + start - 0.1f; }, 10.0f);
    EXPECT_EQ(level.spawnedCount, before) << "nothing spawns before the window opens";
    h.RunUntil([&] { return level.spawnedCount - before == level.scheduledCount - (before == 0 ? 0 : before); },
               window + 3.0f);
}

// A statue falling in the night's last seconds (or the 2-s wait) used to still store the
// night as survived, raise the night and write the survivors.
TEST_F(EndlessVorlsTest, ALostNightIsNeverRecordedAsSurvived) {
    D::SetDifficulty(progress::Difficulty::HARD);
    EndlessVorls& level = Night();
    level.stepTime = level.nightTime + 1.0f;
    h.Frames(2);
    ASSERT_EQ(level.StepName(), "StateNightOver");
    h.player().statue->Damage(1e9f, 1, nullptr, false, true, units::DamageKind::NORMAL);
    h.Frames(150); // past the 2-s wait, short of the 3-s defeat call
    ASSERT_NE(h.controller(), nullptr);
    EXPECT_EQ(h.controller()->winningTeam, &h.computer());
    EXPECT_EQ(level.StepName(), "StateNightOver") << "the steps stop once decided";
    level.EndNightAndSaveSurvivors();
    EXPECT_FALSE(level.nightSaved);
    EXPECT_EQ(D::CurrentDay(), 0);
    EXPECT_FALSE(storePrefs.HasKey(D::UNITS));
    // The defeat ends the run: the end-of-run screen over a new NORMAL run.
    ASSERT_TRUE(h.RunUntil([&] { return h.engine->scenes().activeSceneName() == "EndOfVorlsScene"; }, 10.0f));
    EXPECT_EQ(D::Difficulty(), progress::Difficulty::NORMAL);
    EXPECT_EQ(D::daysSurvivedInLastRun, 0) << "the first night was lost: none survived";
    EXPECT_EQ(D::BestDaysSurvived(), 0);
}

// Winning night 1 and leaving at the start of night 2 said "survived for 2 nights" and stored
// a best of 2.
TEST_F(EndlessVorlsTest, LeavingTheNextNightCountsOnlyTheNightsWon) {
    EndlessVorls& first = Night();
    first.EndNightAndSaveSurvivors();
    ASSERT_EQ(D::CurrentDay(), 1);
    Night();
    h.controller()->Quit();
    ASSERT_TRUE(h.RunUntil([&] { return h.engine->scenes().activeSceneName() == "EndOfVorlsScene"; }, 10.0f));
    EXPECT_EQ(D::daysSurvivedInLastRun, 1);
    EXPECT_EQ(D::BestDaysSurvived(), 1);
    EXPECT_EQ(D::CurrentDay(), 0) << "a new run waits";
}

TEST_F(EndlessVorlsTest, AWonNightStoresTheLivingAndRefundsTheQueueAsCharged) {
    EndlessVorls& level = Night();
    battle::Team& player = h.player();
    units::Unit* fallen = nullptr;
    for (units::Unit* u : player.units)
        if (u->type == T::ARCHER) fallen = u;
    ASSERT_NE(fallen, nullptr);
    fallen->Kill(false, 1, false);
    player.buildQueue.push_back({T::BRANTOR, 3.0f, 4.0f});
    int expectedRefund = units::Unit::GetUnitData(*h.engine, T::BRANTOR)->GetCost(true);
    int gold = player.gold;
    level.EndNightAndSaveSurvivors();
    EXPECT_EQ(h.controller()->winningTeam, &player);
    EXPECT_EQ(D::CurrentDay(), 1);
    EXPECT_EQ(D::Gold(), gold + expectedRefund);
    SavedSurvivors saved = D::Units();
    EXPECT_EQ(Count(saved.unitTypes, T::ARCHER), 0) << "the dead stay behind";
    EXPECT_EQ(Count(saved.unitTypes, T::PIKOVAR_KASTREL), 1);
    EXPECT_EQ(Count(saved.unitTypes, T::STATUE), 0);
    level.EndNightAndSaveSurvivors();
    EXPECT_EQ(D::CurrentDay(), 1) << "one night is stored once";
}

// The star bar was raised before the win screen's own hide and show, which took it down: a
// survived night showed no stars toward the next chest.
TEST_F(EndlessVorlsTest, AWonNightsStarGoesToTheWinScreenAsItIsShown) {
    struct StarWatch : progress::ProgressEvents {
        engine::Object* screen = nullptr;
        std::vector<bool> shownAtAward;
        void ShowStarAward(int, int) override { shownAtAward.push_back(screen && screen->activeInHierarchy()); }
    } watch;
    progress::SetProgressEvents(&watch);
    EndlessVorls& level = Night();
    auto* hud = h.engine->FindObjectOfType<control::HudController>();
    ASSERT_TRUE(hud && hud->winScreen);
    watch.screen = hud->winScreen.get();
    level.EndNightAndSaveSurvivors();
    h.controller()->DelayedWin();
    progress::SetProgressEvents(nullptr);
    ASSERT_EQ(watch.shownAtAward.size(), 1u);
    EXPECT_TRUE(watch.shownAtAward[0]);
}

// The steps clock stopped with the battle decided, so after a won night the sun never left the
// hills and the dawn's light never came.
TEST_F(EndlessVorlsTest, AWonNightEndsInASunriseThatClimbsOverTheHills) {
    EndlessVorls& level = Night();
    level.stepTime = level.nightTime + 1.0f;
    ASSERT_TRUE(h.RunUntil([&] { return level.StepName() == "StateSunrise"; }, 5.0f));
    ASSERT_NE(level.sun, nullptr);
    EXPECT_TRUE(h.RunUntil([&] { return level.stepTime >= EndlessVorls::SUNRISE_SECONDS - 0.01f; }, EndlessVorls::SUNRISE_SECONDS + 1.0f))
        << "the sunrise stood at " << level.stepTime << " s";
    engine::Vec3 p = level.sun->transform().localPosition;
    EXPECT_NEAR(p.x, level.sunPositionEnd.x, 1e-3f);
    EXPECT_NEAR(p.y, level.sunPositionEnd.y, 0.05f);
}

// A stored loss at or above a unit's maximum used to respawn it with no health, never killed.
TEST_F(EndlessVorlsTest, SurvivorsComeBackWoundedButAlive) {
    D::SetCurrentDay(2);
    D::SetUnits({T::BRANTOR, T::STATUE, T::ARCHER, T::PIKOVAR}, {1e6f, 0.0f, 10.0f, 0.0f});
    D::SetGold(777);
    Night();
    battle::Team& player = h.player();
    EXPECT_EQ(player.gold, 777);
    EXPECT_EQ(player.CountUnits(T::STATUE), 1) << "only the side's own statue";
    for (units::Unit* u : player.units) {
        if (u->type == T::STATUE) continue;
        SCOPED_TRACE(progress::UnitTypeValueName(u->type));
        EXPECT_GE(u->health, 1.0f);
        if (u->type == T::BRANTOR) {
            EXPECT_EQ(u->health, 1.0f);
        }
        if (u->type == T::ARCHER) {
            EXPECT_EQ(u->health, u->maxHealth - 10.0f);
        }
    }
    EXPECT_EQ(player.CountUnits(T::PIKOVAR_KASTREL), 0) << "not the first night: no fixed party";
}

// endlessLevelMusic[day mod count] divided by zero on an empty list.
TEST_F(EndlessVorlsTest, AnEmptyMusicListPlaysNothing) {
    EndlessVorls& level = Night();
    level.endlessLevelMusic.clear();
    EXPECT_NO_FATAL_FAILURE(level.LoadBackground());
}

TEST_F(EndlessVorlsTest, AnUndeadThatReachesTheStatueBringsTheNightDown) {
    EndlessVorls& level = Night();
    battle::Team& player = h.player();
    for (units::Unit* u : player.units)
        if (u->type != T::STATUE) u->Kill(false, 1, false);
    engine::Vec3 s = player.statue->transform().position();
    struct Case {
        T kind;
        float y;
    } cases[] = {{T::ZOMBIE, -2.4f}, {T::ZOMBIE, -3.5f}, {T::ZOMBIE, -4.6f}, {T::ZOMBIE_RISER, -3.5f}};
    for (const Case& c : cases) {
        float y = c.y;
        SCOPED_TRACE(y);
        SCOPED_TRACE(progress::UnitTypeValueName(c.kind));
        units::Unit* z = c.kind == T::ZOMBIE_RISER ? level.SpawnRiser() : h.computer().SpawnUnitNow(c.kind, true, nullptr, nullptr);
        ASSERT_NE(z, nullptr);
        z->SetPosition(engine::Vec3{s.x + 3.0f, y, z->transform().position().z});
        float before = player.statue->health;
        h.RunUntil([&] { return player.statue->health < before; }, 20.0f);
        EXPECT_LT(player.statue->health, before) << "statue at " << s.x << "," << s.y << " undead at " << z->X() << "," << z->Y();
        z->Kill(false, 1, false);
        h.Frames(2);
    }
}

// The bolt's ends are camera-local; they used to be drawn as world points, so a strike with
// the camera away from the field's middle fell off the screen.
TEST_F(EndlessVorlsTest, LightningStrikesWhereTheCameraLooks) {
    EndlessVorls& level = Night();
    battle::GameController& gc = *h.controller();
    gc.SetCameraPosition(-12.0f, 1.0f);
    h.Frames(2);
    engine::Vec3 camera = gc.cameraObject->transform().position();
    level.boltStart = {1.5f, -5.0f, 19.0f};
    level.boltEnd = {2.0f, 5.0f, 19.0f};
    level.LightningStrike();
    auto* bolt = h.engine->FindObjectOfType<powers::Lightning>();
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(bolt->startPos.x, camera.x + 1.5f, 1e-3f);
    EXPECT_NEAR(bolt->endPos.x, camera.x + 2.0f, 1e-3f);
    EXPECT_NEAR(bolt->endPos.y, camera.y + 5.0f, 1e-3f);
}

// The test keys used to answer in every run; they belong to developer runs only.
TEST_F(EndlessVorlsTest, TheTestKeysAnswerOnlyInDeveloperRuns) {
    EndlessVorls& level = Night();
    struct Case {
        bool dev;
        int more;
    } cases[] = {{false, 0}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dev);
        EndlessVorls::developerKeys = c.dev;
        int before = h.computer().CountUnits(T::ZOMBIE_RISER) + h.computer().CountUnits(T::ZOMBIE_QETH);
        for (engine::Key key : {engine::Key::O, engine::Key::P}) {
            h.script->KeyDown(key, h.Frame() + 1);
            h.script->KeyUp(key, h.Frame() + 2);
            h.Frames(3);
        }
        EXPECT_EQ(h.computer().CountUnits(T::ZOMBIE_RISER) + h.computer().CountUnits(T::ZOMBIE_QETH), before + c.more);
    }
    h.script->KeyDown(engine::Key::M, h.Frame() + 1);
    h.script->KeyUp(engine::Key::M, h.Frame() + 2);
    h.Frames(3);
    EndlessVorls::developerKeys = false;
    EXPECT_TRUE(level.nightSaved) << "m ends the night as survived";
    EXPECT_EQ(D::CurrentDay(), 1);
}

} // namespace
} // namespace levels::testing
