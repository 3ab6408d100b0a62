// The area powers in a quiet battle: whom they pick, what they deal or heal, how long they
// work, and that the dead stay out of it.
#include "ai/UnitAI.h"
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "engine/core/Object.h"
#include "powers/AreaPowers.h"
#include "powers/lines/Lightning.h"
#include "units/Arrow.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <cstring>
#include <gtest/gtest.h>

namespace powers {
namespace {

using battle::ArmyStance;
using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;
using battle::testing::FRAME_SECONDS;

// A quiet battle with helpers to place units and cast powers. Spawned units have their AI removed,
// so changes in position and health come from the power under test or from the test itself.
struct Field {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    float Now() const { return h->engine->time().time; }
    // Time is turned into whole frames, rounded to the nearest, so a wait can be off by up to half
    // a frame.
    void Seconds(float s) { h->Frames(static_cast<int>(s / FRAME_SECONDS + 0.5f)); }
    units::Unit* Spawn(Team& side, UnitType type, float x, float health = 100.0f) {
        // SpawnUnitNow may return null, and the helper passes that on. Health and maximum are set
        // together, so a unit starts whole unless the test lowers its health afterwards.
        units::Unit* u = side.SpawnUnitNow(type, true, nullptr, nullptr);
        if (!u) return nullptr;
        u->SetPosition({x, -3.5f, 0.0f});
        u->maxHealth = health;
        u->health = health;
        u->ai.reset(); // stands where it is put
        return u;
    }
    // The power as its template makes it, cast for the side.
    template <class T> T* Cast(Team& side, ShopItemType item) {
        // The result is null both when no power could be made and when the power is of another
        // class than T, so one null check in the test covers both.
        Spell* s = Spell::Create(*h->engine, item, side);
        return s ? dynamic_cast<T*>(s) : nullptr;
    }
};

TEST(AreaPowerTemplatesTest, EachAreaItemHasItsClassAndDuration) {
    Field f;
    struct Case {
        ShopItemType item;
        float seconds;
    } cases[] = {{ShopItemType::QUIVREL_RAIN, 12.0f},
                 {ShopItemType::LIGHTNING_STORM, 20.0f},
                 {ShopItemType::HEAL, 8.0f},
                 {ShopItemType::STATUE_TURRET, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(progress::ShopItemTypeName(c.item));
        // The duration is read from the template itself; no power is cast here.
        Spell* prefab = battle::GamePool::GetSpellPrefab(*f.h->engine, c.item);
        ASSERT_NE(prefab, nullptr);
        EXPECT_FLOAT_EQ(prefab->cooldown, c.seconds);
    }
    EXPECT_NE(dynamic_cast<ArrowRain*>(battle::GamePool::GetSpellPrefab(*f.h->engine, ShopItemType::QUIVREL_RAIN)), nullptr);
    EXPECT_NE(dynamic_cast<LightningStorm*>(battle::GamePool::GetSpellPrefab(*f.h->engine, ShopItemType::LIGHTNING_STORM)), nullptr);
    EXPECT_NE(dynamic_cast<HealSpell*>(battle::GamePool::GetSpellPrefab(*f.h->engine, ShopItemType::HEAL)), nullptr);
    EXPECT_NE(dynamic_cast<TurretPower*>(battle::GamePool::GetSpellPrefab(*f.h->engine, ShopItemType::STATUE_TURRET)), nullptr);
}

TEST(LightningStormTest, AStrikeLeavesHalfPlusTheBurnAndAlwaysSetsItBurning) {
    // The strike lowers health to half the maximum plus 24, and never raises it: 100 of 100 falls
    // to 50 + 24 = 74, and 1000 of 1000 to 524. Units already at or below that mark, such as 60 or
    // 10 of 100, keep their health but are still set burning.
    struct Case {
        float health, maxHealth, after;
    } cases[] = {{100, 100, 74}, {60, 100, 60}, {74, 100, 74}, {1000, 1000, 524}, {10, 100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Field f;
        units::Unit* u = f.Spawn(f.h->computer(), UnitType::BRANTOR, 4.0f, c.maxHealth);
        ASSERT_NE(u, nullptr);
        // Set after Spawn, which fills health up to the maximum.
        u->health = c.health;
        // This storm belongs to no side and to no engine object; the damage step is called on it
        // directly, without any bolt or delay.
        LightningStorm storm;
        storm.ApplyLightningDamage(u);
        EXPECT_FLOAT_EQ(u->health, c.after);
        EXPECT_FLOAT_EQ(u->burnAmount, 1.0f);
        EXPECT_NEAR(u->burnStartTime, f.Now(), 1e-4f);
    }
}

TEST(LightningStormTest, StrikesEachEnemyOnceWithABoltAndSkipsTheStatues) {
    Field f;
    std::vector<units::Unit*> enemies;
    for (int i = 0; i < 3; ++i) enemies.push_back(f.Spawn(f.h->computer(), UnitType::BRANTOR, 2.0f + static_cast<float>(i), 1000.0f));
    units::Unit* friendUnit = f.Spawn(f.h->player(), UnitType::BRANTOR, -2.0f, 1000.0f);
    // Taken before the cast, so that the comparison at the end shows the enemy statue was left
    // out.
    float statue = f.h->computer().statue->health;
    auto* storm = f.Cast<LightningStorm>(f.h->player(), ShopItemType::LIGHTNING_STORM);
    ASSERT_NE(storm, nullptr);
    bool sawBolt = false;
    // Seven seconds are enough for three strikes. The search for a bolt with live branches runs
    // after every frame because a bolt is visible only briefly.
    for (int i = 0; i < 60 * 7; ++i) {
        f.h->Frames(1);
        for (Lightning* bolt : f.h->engine->FindObjectsOfType<Lightning>())
            if (bolt->LiveBranchCount() > 0) sawBolt = true;
    }
    EXPECT_TRUE(sawBolt);
    // Exactly three strikes for three enemies, although the storm has time left: no unit is struck
    // twice.
    EXPECT_EQ(storm->strikes, 3);
    // A strike takes a whole unit from 1000 to 524, and burning lowers it further, so below 600
    // means it was hit.
    for (units::Unit* u : enemies) EXPECT_LT(u->health, 1000.0f - 400.0f); // struck and burning
    EXPECT_FLOAT_EQ(friendUnit->health, 1000.0f);
    EXPECT_FLOAT_EQ(f.h->computer().statue->health, statue);
}

TEST(LightningStormTest, AUnitThatDiesBeforeItsBoltIsLeftAlone) {
    // The living case is the control: it shows that the same routine does strike when nothing
    // stops it.
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dies" : "lives");
        Field f;
        units::Unit* u = f.Spawn(f.h->computer(), UnitType::BRANTOR, 3.0f, 1000.0f);
        // A storm of no side: no walk of its own, only the strike started here.
        auto* storm = f.h->engine->CreateObject("TestStorm")->AddComponent<LightningStorm>();
        storm->StartRoutine(storm->StrikeUnitRoutine(u, 0.5f));
        // Two frames let the routine begin and enter its 0.5 s delay, so the kill falls between
        // the choice of the unit and its bolt.
        f.h->Frames(2);
        if (dies) u->Kill(false, 1, false);
        f.Seconds(1.5f);
        EXPECT_EQ(storm->strikes, dies ? 0 : 1);
        EXPECT_EQ(u->IsDead(), dies);
        if (!dies) {
            EXPECT_LE(u->health, 524.0f); // struck to half plus the burn, then burning
        }
    }
}

TEST(HealSpellTest, HurtUnitsGainThreePulsesCappedAtTheirMaximum) {
    Field f;
    units::Unit* hurt = f.Spawn(f.h->player(), UnitType::BRANTOR, -2.0f, 1000.0f);
    units::Unit* nearlyWhole = f.Spawn(f.h->player(), UnitType::PIKOVAR, -3.0f, 1000.0f);
    units::Unit* whole = f.Spawn(f.h->player(), UnitType::BRANTOR, -4.0f, 1000.0f);
    units::Unit* enemy = f.Spawn(f.h->computer(), UnitType::BRANTOR, 4.0f, 1000.0f);
    // Three pulses of 100 take this unit from 100 to 400. The one at 950 reaches its maximum of
    // 1000 with the first pulse and must stay there.
    hurt->health = 100.0f;
    nearlyWhole->health = 950.0f;
    enemy->health = 100.0f;
    // The statue is hurt as well, to show that the heal leaves statues out.
    f.h->player().statue->health = 10.0f;
    auto* heal = f.Cast<HealSpell>(f.h->player(), ShopItemType::HEAL);
    ASSERT_NE(heal, nullptr);
    f.Seconds(1.5f);
    // Only the two hurt units count; the unit at full health is passed over.
    EXPECT_EQ(heal->unitsHealed, 2);
    EXPECT_FLOAT_EQ(hurt->health, 400.0f);
    EXPECT_FLOAT_EQ(nearlyWhole->health, 1000.0f);
    EXPECT_FLOAT_EQ(whole->health, 1000.0f);
    EXPECT_FLOAT_EQ(enemy->health, 100.0f);
    EXPECT_FLOAT_EQ(f.h->player().statue->health, 10.0f);
}

// Pulses went on healing a unit killed meanwhile and lifted the corpse above 0.
TEST(HealSpellTest, AUnitKilledBetweenPulsesStaysDead) {
    Field f;
    units::Unit* u = f.Spawn(f.h->player(), UnitType::BRANTOR, -2.0f, 1000.0f);
    u->health = 100.0f;
    ASSERT_NE(f.Cast<HealSpell>(f.h->player(), ShopItemType::HEAL), nullptr);
    f.Seconds(0.35f); // the first pulse has healed
    EXPECT_FLOAT_EQ(u->health, 200.0f);
    // Killed after one pulse, with two still to come. The wait that follows covers both of them.
    u->Kill(false, 1, false);
    f.Seconds(1.5f);
    EXPECT_TRUE(u->IsDead());
    EXPECT_LE(u->health, 0.0f);
}

TEST(ArrowRainTest, QuietForTheFirstTwelvePercentThenArrowsFallOverTheField) {
    Field f;
    auto* rain = f.Cast<ArrowRain>(f.h->player(), ShopItemType::QUIVREL_RAIN);
    ASSERT_NE(rain, nullptr);
    // 12% of the 12 s duration is 1.44 s. The check comes 0.1 s earlier, at 1.34 s, so frame
    // rounding cannot carry it over the edge.
    f.Seconds(0.12f * 12.0f - 0.1f);
    EXPECT_EQ(rain->arrowsShot, 0);
    f.Seconds(3.0f);
    EXPECT_GT(rain->arrowsShot, 5);
    ASSERT_NE(rain->lastArrow, nullptr);
    // An arrow's launch height must lie between the bottom and the top of the battlefield.
    EXPECT_GE(rain->lastArrow->launchY, battle::GameController::BATTLEFIELD_BOTTOM);
    EXPECT_LE(rain->lastArrow->launchY, battle::GameController::BATTLEFIELD_TOP);
    EXPECT_EQ(rain->lastArrow->team, &f.h->player());
    EXPECT_NEAR(f.h->player().lastProjectileTime, f.Now(), 2.0f);
    // The waits now add up to about 14.3 s, past the 12 s duration, so the power must have left
    // its side's table.
    f.Seconds(10.0f);
    EXPECT_FALSE(f.h->player().IsPowerActive(ShopItemType::QUIVREL_RAIN));
}

TEST(ArrowRainTest, TheComputersArrowsDealSixAndThePlayersTen) {
    for (bool computer : {false, true}) {
        SCOPED_TRACE(computer ? "computer" : "player");
        Field f;
        Team& side = computer ? f.h->computer() : f.h->player();
        auto* rain = f.Cast<ArrowRain>(side, ShopItemType::QUIVREL_RAIN);
        ASSERT_NE(rain, nullptr);
        // One frame lets the power start before an arrow is asked for. SpawnRainArrow is then
        // called directly, so the test need not wait for the quiet opening to pass.
        f.h->Frames(1);
        units::Arrow* a = rain->SpawnRainArrow();
        ASSERT_NE(a, nullptr);
        EXPECT_FLOAT_EQ(a->damage, computer ? 6.0f : 10.0f);
        EXPECT_EQ(a->team, &side);
    }
}

TEST(AreaPowerCastRulesTest, RainAndTurretWaitForAnAttackCloseEnough) {
    // The rows are read from the computer's side. Rain accepts an army 20 away but not 35; the
    // turret accepts 5 but not 20. A player army that defends or garrisons stops both, even at 5.
    struct Case {
        ArmyStance stance;
        float distance;
        bool rain, turret;
    } cases[] = {{ArmyStance::ATTACK, 5.0f, true, true},   {ArmyStance::ATTACK, 20.0f, true, false},
                 {ArmyStance::ATTACK, 35.0f, false, false}, {ArmyStance::DEFEND, 5.0f, false, false},
                 {ArmyStance::GARRISON, 5.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Field f;
        Team& side = f.h->computer();
        // The stance that counts is the opponent's, not that of the side which casts.
        side.opponent->stance = c.stance;
        // The player's army comes from smaller x, so its distance is taken off the statue's
        // position.
        side.opponent->armyCentreX = side.statue->transform().position().x - c.distance;
        EXPECT_EQ(ArrowRain().AiShouldCast(side), c.rain);
        EXPECT_EQ(TurretPower().AiShouldCast(side), c.turret);
        // The storm and the heal ask for neither stance nor distance, so both say yes in every
        // row.
        EXPECT_TRUE(LightningStorm().AiShouldCast(side));
        EXPECT_TRUE(HealSpell().AiShouldCast(side));
    }
}

TEST(TurretPowerTest, FiresOnTheFirstInRangeFrameAfterTwoSecondsAndTheBeamTicksForThreeSeconds) {
    Field f;
    Team& side = f.h->player();
    float sx = side.statue->transform().position().x;
    // Health is far above what one beam can deal, so the target outlives it and the loss can be
    // counted.
    units::Unit* enemy = f.Spawn(f.h->computer(), UnitType::BRANTOR, sx + 5.0f, 100000.0f);
    ASSERT_NE(enemy, nullptr);
    // The statue is 300 short of its maximum, less than the 1000 that the cast restores, so the
    // cap comes into play.
    side.statue->health = side.statue->maxHealth - 300.0f;
    auto* turret = f.Cast<TurretPower>(side, ShopItemType::STATUE_TURRET);
    ASSERT_NE(turret, nullptr);
    f.h->Frames(1);
    EXPECT_FLOAT_EQ(side.statue->health, side.statue->maxHealth); // +1000, capped
    ASSERT_NE(side.statue->towerPowerAnimator, nullptr);
    EXPECT_TRUE(side.statue->towerPowerAnimator->activeSelf());
    int frames = 0;
    while (turret->shots == 0 && frames < 60 * 5) {
        // Set again before each frame, so the turret finds this enemy foremost in the frame in
        // which it may first fire.
        f.h->computer().foremostUnit = enemy;
        f.h->Frames(1);
        ++frames;
    }
    ASSERT_EQ(turret->shots, 1);
    // The shot time counts from the cast. The turret fires on the first frame after 2 s, hence the
    // window of a single frame.
    EXPECT_GT(turret->lastShotTime, 2.0f);
    EXPECT_LT(turret->lastShotTime, 2.0f + FRAME_SECONDS + 1e-3f);
    LazerBeam* beam = turret->lastBeam;
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->target, enemy);
    EXPECT_FLOAT_EQ(beam->damagePerSecond, 100.0f);
    // Put the enemy out of reach so the turret holds its next shot while the beam plays out.
    enemy->SetPosition({sx + 30.0f, -3.5f, 0.0f});
    float start = f.Now();
    while (beam->object().activeSelf() && f.Now() - start < 5.0f) f.h->Frames(1);
    EXPECT_FALSE(beam->object().activeSelf());
    EXPECT_NEAR(f.Now() - start, 3.0f, 2.0f * FRAME_SECONDS);
    // At 100 damage per second and 10 per tick, 3 s hold at most 30 ticks. A few fewer are
    // accepted because ticks can only happen on a frame.
    EXPECT_GE(beam->ticks, 26);
    EXPECT_LE(beam->ticks, 30);
    // The whole loss must be the ticks times 10, so no tick is lost or dealt twice and nothing
    // else hurts the unit.
    EXPECT_FLOAT_EQ(100000.0f - enemy->health, 10.0f * static_cast<float>(beam->ticks));
    EXPECT_EQ(turret->shots, 1);
}

TEST(TurretPowerTest, HoldsFireOutOfRangeAndHidesTheTurretWhenItEnds) {
    Field f;
    Team& side = f.h->computer();
    float sx = side.statue->transform().position().x;
    // 8.5 from the statue is just out of the turret's reach, while the 6 used further down is
    // within it.
    units::Unit* enemy = f.Spawn(f.h->player(), UnitType::BRANTOR, sx - 8.5f, 100000.0f);
    auto* turret = f.Cast<TurretPower>(side, ShopItemType::STATUE_TURRET);
    ASSERT_NE(turret, nullptr);
    // Shortened after the cast, so the power ends at about 4 s and the test can watch the turret
    // being hidden.
    turret->cooldown = 4.0f;
    // Three seconds are longer than the turret's opening wait of 2 s, so distance alone holds its
    // fire here.
    for (int i = 0; i < 60 * 3; ++i) {
        f.h->player().foremostUnit = enemy;
        f.h->Frames(1);
    }
    EXPECT_EQ(turret->shots, 0);
    enemy->SetPosition({sx - 6.0f, -3.5f, 0.0f});
    f.h->player().foremostUnit = enemy;
    // The wait is long over, so a single frame in range is enough for the shot.
    f.h->Frames(1);
    EXPECT_EQ(turret->shots, 1);
    ASSERT_NE(turret->lastBeam, nullptr);
    EXPECT_FLOAT_EQ(turret->lastBeam->damagePerSecond, 60.0f); // the computer's share
    // 3 s, one frame and 1.5 s make about 4.5 s, past the shortened duration of 4 s.
    f.Seconds(1.5f);
    EXPECT_FALSE(side.IsPowerActive(ShopItemType::STATUE_TURRET));
    EXPECT_FALSE(side.statue->towerPowerAnimator->activeSelf());
}

// Casting powers keeps a battle a function of its seed.
TEST(AreaPowerBattleTest, ACastBattleIsTheSameForTheSameSeed) {
    // Plays 90 s of one level on a harness of its own and returns a text trace of it. Each side
    // casts two powers, at about 30 s and 50 s, so all four area powers take part.
    auto run = [] {
        BattleHarness h;
        EXPECT_TRUE(h.Start("Level4", 3));
        std::string trail;
        for (int frame = 0; frame < 60 * 90; ++frame) {
            h.Frames(1);
            if (frame == 60 * 30) {
                Spell::Create(*h.engine, ShopItemType::QUIVREL_RAIN, h.player());
                Spell::Create(*h.engine, ShopItemType::LIGHTNING_STORM, h.computer());
            }
            if (frame == 60 * 50) {
                Spell::Create(*h.engine, ShopItemType::HEAL, h.computer());
                Spell::Create(*h.engine, ShopItemType::STATUE_TURRET, h.player());
            }
            // True every tenth second, at frames 599, 1199 and so on up to 5399, which gives nine
            // samples.
            if (frame % 600 == 599)
                for (Team* t : {&h.player(), &h.computer()}) {
                    trail += std::to_string(t->units.size()) + ":" + std::to_string(t->gold) + ";";
                    // Health is written in whole sixteenths: 52.5 becomes 840. Small drifts show
                    // up in the trace without printing floats.
                    for (units::Unit* u : t->units) trail += std::to_string(static_cast<int>(u->health * 16.0f)) + ",";
                }
        }
        return trail;
    };
    std::string a = run();
    // Two empty traces would be equal too, so this makes sure that something was recorded.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, run());
}

} // namespace
} // namespace powers
