// The level base and the controller's decision: spawn groups, the desperation group, the
// win checks, Win/Lose latching, the gold offer and the geometry guards.
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/core/Object.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <cmath>
#include <gtest/gtest.h>

namespace battle::testing {
namespace {

// Adds a timed group of two BRANTOR to the computer's team and a desperation group of two PIKOVAR
// to the level. Both teams have the same unitTypes text, so the search starts at "enemyTeam". The
// position is found in a level without the extra field, which still fits because that field is
// appended after the team. The matched text includes the team's closing brace, so the replacement
// puts it back.
std::string LevelWithGroups(const std::string& type = "SANDBOX") {
    return QuietLevel(type, R"(, "desperationSpawnGroup": {"units": ["PIKOVAR", "PIKOVAR"]})")
        .replace(QuietLevel(type).find(R"("unitTypes": ["BRANTOR", "PIKOVAR"]})", QuietLevel(type).find("enemyTeam")),
                 std::string(R"("unitTypes": ["BRANTOR", "PIKOVAR"]})").size(),
                 R"("unitTypes": ["BRANTOR", "PIKOVAR"],
                    "spawnGroups": [{"time": 10, "units": ["BRANTOR", "BRANTOR"]}]})");
}

// The comparison is strict: nothing at 9.99 or 10.0, two units at 10.01, and no more on the second
// call at the same time. The test sets levelTime and calls the check itself, so no frame moves the
// clock in between.
TEST(LevelTest, SpawnGroupComesOnTheFirstFrameAfterItsTimeAndOnce) {
    auto h = BattleHarness::Quiet(LevelWithGroups());
    BaseLevel& level = *BaseLevel::instance;
    Team& enemy = h->computer();
    level.levelTime = 9.99f;
    level.UpdateSpawnGroups();
    EXPECT_EQ(enemy.CountUnits(UnitType::BRANTOR), 0);
    level.levelTime = 10.0f; // not after 10 yet
    level.UpdateSpawnGroups();
    EXPECT_EQ(enemy.CountUnits(UnitType::BRANTOR), 0);
    level.levelTime = 10.01f;
    level.UpdateSpawnGroups();
    level.UpdateSpawnGroups();
    EXPECT_EQ(enemy.CountUnits(UnitType::BRANTOR), 2);
    EXPECT_EQ(enemy.population, 2);
}

TEST(LevelTest, PausedLevelTimeHoldsTheGroupsBack) {
    auto h = BattleHarness::Quiet(LevelWithGroups());
    BaseLevel& level = *BaseLevel::instance;
    level.isLevelTimePaused = true;
    level.levelTime = 5.0f;
    // Eight seconds of frames would carry the clock from 5 to about 13, past the group's time of
    // 10, if the pause did not hold it.
    h->Frames(60 * 8);
    EXPECT_FLOAT_EQ(level.levelTime, 5.0f);
    EXPECT_EQ(h->computer().CountUnits(UnitType::BRANTOR), 0);
}

// The health steps are 31, 29 and 10 percent: none, two units, and still two. The timed group
// holds only BRANTOR, so each PIKOVAR counted comes from the desperation group. In a tournament
// the units come but the tip stays empty.
TEST(LevelTest, DesperationGroupComesOnceBelowThirtyPercent) {
    for (bool tournament : {false, true}) {
        SCOPED_TRACE(tournament);
        auto h = BattleHarness::Quiet(LevelWithGroups());
        auto progress = std::make_shared<FixedProgress>();
        progress->tournament = tournament;
        // Replaced after the start, which works because the tournament question matters only when
        // the group is sent.
        h->controller()->services.progress = progress;
        BaseLevel& level = *BaseLevel::instance;
        units::Statue& statue = *h->controller()->enemyStatue;
        statue.health = 0.31f * statue.maxHealth;
        level.UpdateSpawnGroups();
        EXPECT_EQ(h->computer().CountUnits(UnitType::PIKOVAR), 0);
        statue.health = 0.29f * statue.maxHealth;
        level.UpdateSpawnGroups();
        statue.health = 0.1f * statue.maxHealth;
        level.UpdateSpawnGroups();
        EXPECT_EQ(h->computer().CountUnits(UnitType::PIKOVAR), 2);
        EXPECT_EQ(level.currentTutorialMessage, tournament ? "" : "tip_reinforcements");
    }
}

// The level still has a desperation group, whose check measures the computer's statue, so
// UpdateSpawnGroups has to cope with a null statue both when called directly and within frames.
TEST(LevelTest, DefenceLevelHasNoComputerStatueAndTheSpawnCheckCopes) {
    auto h = BattleHarness::Quiet(LevelWithGroups("DEFENCE"));
    EXPECT_EQ(h->controller()->enemyStatue, nullptr);
    EXPECT_EQ(h->computer().statue, nullptr);
    BaseLevel::instance->UpdateSpawnGroups();
    h->Frames(10);
    EXPECT_EQ(h->controller()->winningTeam, nullptr); // the base never declares a player win there
}

// The first call decides the winner and later calls cannot change it. The result hook follows
// once, after a delay: none after 3.5 seconds, one after 4.5, and still one five seconds later.
TEST(LevelTest, WinThenLoseChangesNothingAndTheResultComesOnce) {
    auto h = BattleHarness::Quiet();
    auto result = std::make_shared<CountingResult>();
    GameController& gc = *h->controller();
    gc.services.result = result;
    gc.Win();
    gc.Lose();
    gc.Win();
    EXPECT_EQ(gc.winningTeam, gc.friendlyTeam.get());
    h->Frames(60 * 3 + 30);
    EXPECT_EQ(result->wins, 0); // 4 s after the win
    h->Frames(60);
    EXPECT_EQ(result->wins, 1);
    EXPECT_EQ(result->losses, 0);
    h->Frames(60 * 5);
    EXPECT_EQ(result->wins, 1);
}

// Losing either statue gives the win to the other side, and the fallen statue stops being a team
// member.
TEST(LevelTest, AFallenStatueDecidesTheBattle) {
    for (bool playerStatue : {true, false}) {
        SCOPED_TRACE(playerStatue);
        auto h = BattleHarness::Quiet();
        GameController& gc = *h->controller();
        units::Statue* statue = playerStatue ? gc.friendlyStatue : gc.enemyStatue;
        // A million damage is far above the 1000 health the quiet level gives, so one hit is
        // enough; the frame after it runs the win check.
        statue->Damage(1e6f, 1, nullptr, false, true, units::DamageKind::NORMAL);
        h->Frames(1);
        EXPECT_EQ(gc.winningTeam, playerStatue ? gc.enemyTeam.get() : gc.friendlyTeam.get());
        EXPECT_EQ(statue->isTeamMember, false);
    }
}

// With both populations at zero either side could be called the loser, and the rule settles it
// against the player. The check holds off at first: about half a second in there is no winner,
// about a second and a half in there is.
TEST(LevelTest, LastManStandingWithBothArmiesGoneTheplayerLoses) {
    auto h = BattleHarness::Quiet(QuietLevel("LAST_MAN_STANDING"));
    // Population is written directly, so the armies count as gone without any unit having to die.
    h->player().population = 0;
    h->computer().population = 0;
    h->Frames(30);
    EXPECT_EQ(h->controller()->winningTeam, nullptr); // the first second is spared
    h->Frames(60);
    EXPECT_EQ(h->controller()->winningTeam, h->controller()->enemyTeam.get());
}

TEST(LevelTest, GoldOfferPeriodThatIsNotPositiveMeansNoOffer) {
    // NaN fails every ordered comparison and infinity is greater than zero, so a plain test for
    // zero or less would let both through; they need to be turned away as well.
    for (float period : {0.0f, -5.0f, std::nanf(""), INFINITY}) {
        SCOPED_TRACE(period);
        auto h = BattleHarness::Quiet();
        auto hud = std::make_shared<RecordingHud>();
        auto bridge = std::make_shared<FixedBridge>();
        bridge->period = period;
        h->controller()->services.hud = hud;
        h->controller()->services.bridge = bridge;
        h->Frames(60 * 3);
        EXPECT_TRUE(hud->goldOffers.empty());
    }
}

// With a period of 2, the first three seconds contain one multiple and give one offer, worth the
// 1000 gold the player starts with. Four more seconds pass further multiples, but the open offer
// blocks them.
TEST(LevelTest, GoldOfferOpensAtEachMultipleOfThePeriodWhileNoneIsOpen) {
    auto h = BattleHarness::Quiet();
    auto hud = std::make_shared<RecordingHud>();
    auto bridge = std::make_shared<FixedBridge>();
    bridge->period = 2.0f;
    h->controller()->services.hud = hud;
    h->controller()->services.bridge = bridge;
    h->Frames(60 * 3);
    ASSERT_EQ(hud->goldOffers.size(), 1u);
    EXPECT_EQ(hud->goldOffers[0], 1000); // more than 500 gold: the current gold
    h->Frames(60 * 4); // still open through second 4: no more offers in this battle
    EXPECT_EQ(hud->goldOffers.size(), 1u);
}

// A decided battle offers nothing: an offer over the result screen took the click meant for
// its buttons and paid gold into a battle already lost.
TEST(LevelTest, GoldOfferDoesNotOpenOnceTheBattleIsDecided) {
    for (bool playerStatue : {true, false}) {
        SCOPED_TRACE(playerStatue);
        auto h = BattleHarness::Quiet();
        auto hud = std::make_shared<RecordingHud>();
        auto bridge = std::make_shared<FixedBridge>();
        bridge->period = 2.0f;
        GameController& gc = *h->controller();
        gc.services.hud = hud;
        gc.services.bridge = bridge;
        units::Statue* statue = playerStatue ? gc.friendlyStatue : gc.enemyStatue;
        statue->Damage(1e6f, 1, nullptr, false, true, units::DamageKind::NORMAL);
        h->Frames(1);
        ASSERT_NE(gc.winningTeam, nullptr);
        // Read after the deciding frame, so gold earned before the end does not count as a change.
        int goldAtTheEnd = gc.friendlyTeam->gold;
        // Five seconds pass the multiples at 2 and 4, so an offer would have had its chance to
        // open.
        h->Frames(60 * 5);
        EXPECT_TRUE(hud->goldOffers.empty());
        EXPECT_FALSE(gc.showGetMoreGold);
        EXPECT_EQ(gc.friendlyTeam->gold, goldAtTheEnd);
    }
}

// Minutes are not carried into hours, so 3600 seconds read "60:00", and both parts are padded to
// two digits. The scale grows from 0.76 at the top edge to 1.14 at the bottom, and is not held at
// 0.76 beyond the top: y = -2 gives less.
TEST(LevelTest, GeometryRules) {
    EXPECT_EQ(GameController::FormatTime(9), "00:09");
    EXPECT_EQ(GameController::FormatTime(75), "01:15");
    EXPECT_EQ(GameController::FormatTime(599), "09:59");
    EXPECT_EQ(GameController::FormatTime(600), "10:00");
    EXPECT_EQ(GameController::FormatTime(3600), "60:00");
    EXPECT_NEAR(GameController::BattlefieldScale(GameController::BATTLEFIELD_TOP), 0.76f, 1e-6f);
    EXPECT_NEAR(GameController::BattlefieldScale(GameController::BATTLEFIELD_BOTTOM), 1.14f, 1e-6f);
    EXPECT_LT(GameController::BattlefieldScale(-2.0f), 0.76f);
}

// Asking for x = 1000 leaves the camera at its right bound, where the normalised scroll is exactly
// 1. A point exactly half a screen from the camera counts as off screen, and one 0.01 further in
// counts as on.
TEST(LevelTest, CameraStopsAtItsBoundsAndIsOnScreenIsStrict) {
    auto h = BattleHarness::Quiet();
    GameController& gc = *h->controller();
    gc.SetCameraPosition(1000.0f, 1.0f);
    EXPECT_FLOAT_EQ(gc.CameraX(), gc.CameraBoundsMaxX());
    EXPECT_FLOAT_EQ(gc.backgroundScrollNormalisedX, 1.0f);
    float edge = gc.CameraX() + GameController::ScreenWidth() / 2.0f;
    EXPECT_FALSE(GameController::IsOnScreen({edge, 0.0f, 0.0f}));
    EXPECT_TRUE(GameController::IsOnScreen({edge - 0.01f, 0.0f, 0.0f}));
}

// With the edges only 4 units apart the camera has no room to move, and dividing by that range
// could give NaN. The scroll must come out as 0 and the positions finite.
TEST(LevelTest, AWorldNoWiderThanTheScreenGivesTheCameraNoRangeAndNoNaN) {
    auto h = BattleHarness::Quiet();
    GameController& gc = *h->controller();
    gc.screenEdgeLeft->transform().SetPosition(engine::Vec3{-2.0f, 0.0f, 0.0f});
    gc.screenEdgeRight->transform().SetPosition(engine::Vec3{2.0f, 0.0f, 0.0f});
    // Called again because the edges have just moved; the camera's range has to be worked out from
    // the new positions before it is asked to move.
    gc.SetUpBackgroundScroll();
    gc.SetCameraPosition(5.0f, 1.0f);
    EXPECT_TRUE(std::isfinite(gc.CameraX()));
    EXPECT_FLOAT_EQ(gc.backgroundScrollNormalisedX, 0.0f);
    BaseLevel& level = *BaseLevel::instance;
    // The parallax works from the level's own foreground bounds, so these are narrowed separately
    // from the screen edges.
    level.foregroundBounds.min = {-2.0f, 0.0f};
    level.foregroundBounds.max = {2.0f, 0.0f};
    level.UpdateBackgroundParallax();
    // A level may have no middleground object; then it is enough that the update ran without one.
    if (level.middlegroundObject) {
        EXPECT_TRUE(std::isfinite(level.middlegroundObject->transform().position().x));
    }
}

} // namespace
} // namespace battle::testing
