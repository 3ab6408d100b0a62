// The power framework and the boosts: a power's lifetime in its side's table, the cast rules
// of both sides, and what the boosted sword and spear units do with a live power.
#include "ai/UnitAI.h"
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "engine/core/Object.h"
#include "powers/Boosts.h"
#include "powers/Spell.h"
#include "units/AnimationTracks.h"
#include "units/Brantor.h"
#include "units/Unit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace powers {
namespace {

using battle::ArmyStance;
using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;

// Stands in for the game's sound and records the calls instead of playing them. played and at grow
// together, so the same index in both belongs to one call.
struct Sounds : battle::SoundHooks {
    std::vector<std::string> played;
    std::vector<engine::Vec3> at;
    void PlayRandomSound(std::string_view group, engine::Vec3 p, float, bool, int, battle::SoundChannel) override {
        // Stored as a string of its own, since the view is only good while its source lives.
        played.emplace_back(group);
        at.push_back(p);
    }
    int Count(const std::string& group) const { return static_cast<int>(std::count(played.begin(), played.end(), group)); }
};

// A quiet battle whose sounds go to the recorder. The pointer is shared between the battle's
// services and the test, which can therefore read the list at any time.
struct Battle {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    Battle() { h->controller()->services.sound = sounds; }
    float Now() const { return h->engine->time().time; }
    // Units made here keep their AI, which the cast rules need: they read the target from it.
    units::Unit* Spawn(Team& side, UnitType type, float x = 0.0f) {
        units::Unit* u = side.SpawnUnitNow(type, true, nullptr, nullptr);
        if (u) u->SetPosition({x, -3.5f, 0.0f});
        return u;
    }
    // A bare power of the item with the given duration, registered on the side.
    Spell* Bare(Team& side, ShopItemType item, float seconds) {
        engine::Object* o = h->engine->CreateObject("TestPower");
        Spell* s = o->AddComponent<Spell>();
        // The item and the duration are set before Init, which enters the power in the side's
        // table under its item. The entry is there at once, before any frame has run.
        s->item = item;
        s->cooldown = seconds;
        s->Init(&side);
        return s;
    }
};

TEST(SpellLifetimeTest, RatioFallsWithTimeAndThePowerLeavesTheTableWhenItRunsOut) {
    Battle b;
    // A handle, not a pointer: it turns false when the power is destroyed, so the loop below can
    // test it after the power's end.
    engine::Handle<Spell> s = b.Bare(b.h->player(), ShopItemType::HEAL, 10.0f);
    b.h->Frames(1);
    ASSERT_TRUE(s);
    float cast = s->castTime;
    // The start step runs in the frame's first physics step or its frame calls.
    EXPECT_NEAR(cast, b.Now(), battle::testing::FRAME_SECONDS);
    // Moving the cast 2.5 s into the past leaves 7.5 of 10 s, a ratio of 0.75. The true cast time
    // is put back before the lifetime is measured.
    s->castTime = b.Now() - 2.5f;
    EXPECT_NEAR(s->GetCooldownRatioRemaining(), 0.75f, 1e-4f);
    s->castTime = cast;
    int frames = 0;
    // 2000 frames are about 33 s, well beyond the 10 s duration, so a power that never ends fails
    // the test and does not hang it.
    while (s && frames < 2000) {
        EXPECT_TRUE(b.h->player().IsPowerActive(ShopItemType::HEAL));
        b.h->Frames(1);
        ++frames;
    }
    EXPECT_FALSE(s);
    EXPECT_FALSE(b.h->player().IsPowerActive(ShopItemType::HEAL));
    // Gone on the first frame at or past the end: no earlier, and not a frame later.
    EXPECT_GE(b.Now() - cast, 10.0f - 1e-3f);
    EXPECT_LT(b.Now() - cast, 10.0f + battle::testing::FRAME_SECONDS + 1e-3f);
}

TEST(SpellLifetimeTest, ZeroOrNegativeDurationEndsOnItsFirstFrame) {
    for (float seconds : {0.0f, -3.0f}) {
        SCOPED_TRACE(seconds);
        Battle b;
        // Init registers even a power with no time to live; it is active until frames run, and
        // gone after two of them.
        engine::Handle<Spell> s = b.Bare(b.h->player(), ShopItemType::HEAL, seconds);
        EXPECT_TRUE(b.h->player().IsPowerActive(ShopItemType::HEAL));
        b.h->Frames(2);
        EXPECT_FALSE(s);
        EXPECT_FALSE(b.h->player().IsPowerActive(ShopItemType::HEAL));
    }
}

TEST(SpellLifetimeTest, RatioReadsOneBeforeTheStartStep) {
    Battle b;
    Spell* s = b.Bare(b.h->player(), ShopItemType::HEAL, 10.0f);
    // No frame has run, so the power has not started and the ratio must read full, whatever the
    // cast time holds.
    EXPECT_FLOAT_EQ(s->GetCooldownRatioRemaining(), 1.0f);
    EXPECT_EQ(b.h->player().GetActivePower(ShopItemType::HEAL), s);
}

TEST(SpellLifetimeTest, OlderPowersEndLeavesTheNewerEntry) {
    Battle b;
    engine::Handle<Spell> older = b.Bare(b.h->player(), ShopItemType::HEAL, 0.5f);
    b.h->Frames(1);
    // Both powers share one item, so the newer takes over the older's entry. The older ends after
    // 0.5 s, within the 60 frames that follow, and must not remove an entry that no longer points
    // to it.
    Spell* newer = b.Bare(b.h->player(), ShopItemType::HEAL, 10.0f);
    b.h->Frames(60);
    EXPECT_FALSE(older);
    EXPECT_EQ(b.h->player().GetActivePower(ShopItemType::HEAL), newer);
}

TEST(SpellPoolTest, EveryBoostHasATemplateAndCreatesAPowerOfItsItem) {
    Battle b;
    for (ShopItemType item : {ShopItemType::BRANTOR_RAGE, ShopItemType::PIKOVAR_MADNESS, ShopItemType::MINER_GOLD_RUSH,
                              ShopItemType::TRAINING_HASTE}) {
        SCOPED_TRACE(static_cast<int>(item));
        Spell* prefab = battle::GamePool::GetSpellPrefab(*b.h->engine, item);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->item, item);
        // The boosts' durations must lie between 15 and 30 s, both included.
        EXPECT_GE(prefab->cooldown, 15.0f);
        EXPECT_LE(prefab->cooldown, 30.0f);
        Spell* s = Spell::Create(*b.h->engine, item, b.h->computer());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(b.h->computer().GetActivePower(item), s);
    }
    // An item without a template gives null from the lookup and from Create, with no power made.
    EXPECT_EQ(battle::GamePool::GetSpellPrefab(*b.h->engine, ShopItemType::BASIC_LOOT_BOX), nullptr);
    EXPECT_EQ(Spell::Create(*b.h->engine, ShopItemType::BASIC_LOOT_BOX, b.h->player()), nullptr);
}

TEST(CastRulesTest, BoostsNeedALivingUnitOfThePlainKind) {
    // The kinds in alive are spawned on the player's side, and mayCast says whether the item is
    // then allowed. A general does not count as a plain sword unit, and the heal needs no unit at
    // all.
    struct Case {
        const char* name;
        std::vector<UnitType> alive;
        ShopItemType item;
        bool mayCast;
    };
    const Case cases[] = {
        {"rage with only a general", {UnitType::BRANTOR_GENERAL}, ShopItemType::BRANTOR_RAGE, false},
        {"rage with a sword unit", {UnitType::BRANTOR}, ShopItemType::BRANTOR_RAGE, true},
        {"madness with only a sword unit", {UnitType::BRANTOR}, ShopItemType::PIKOVAR_MADNESS, false},
        {"madness with a spear unit", {UnitType::PIKOVAR}, ShopItemType::PIKOVAR_MADNESS, true},
        {"gold rush without miners", {UnitType::BRANTOR}, ShopItemType::MINER_GOLD_RUSH, false},
        {"gold rush with a miner", {UnitType::MINER}, ShopItemType::MINER_GOLD_RUSH, true},
        {"heal with nobody", {}, ShopItemType::HEAL, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        for (UnitType t : c.alive) ASSERT_NE(b.Spawn(b.h->player(), t), nullptr);
        // MayCast is given only the item, no side; it judges by the player's units.
        EXPECT_EQ(Spell::MayCast(c.item), c.mayCast);
    }
}

TEST(CastRulesTest, DeadUnitsDoNotCount) {
    Battle b;
    units::Unit* u = b.Spawn(b.h->player(), UnitType::BRANTOR);
    // Health is set to 0 directly, without a call to Kill, so the rule must look at health itself.
    u->health = 0.0f;
    EXPECT_FALSE(Spell::MayCast(ShopItemType::BRANTOR_RAGE));
}

TEST(CastRulesTest, ComputerCastsRageAndMadnessOnlyAttackingNearItsTarget) {
    // Rage wants a sword unit in front and madness a spear unit. Both need an attacking stance and
    // a target in reach: 5 is near enough, 10 is not.
    struct Case {
        const char* name;
        ArmyStance stance;
        UnitType kind;
        float targetDistance; // < 0: no target
        bool rage, madness;
    };
    const Case cases[] = {
        {"attacking, sword unit 5 from its target", ArmyStance::ATTACK, UnitType::BRANTOR, 5.0f, true, false},
        {"attacking, spear unit 5 from its target", ArmyStance::ATTACK, UnitType::PIKOVAR, 5.0f, false, true},
        {"attacking, 10 from the target", ArmyStance::ATTACK, UnitType::BRANTOR, 10.0f, false, false},
        {"attacking without a target", ArmyStance::ATTACK, UnitType::BRANTOR, -1.0f, false, false},
        {"defending", ArmyStance::DEFEND, UnitType::BRANTOR, 5.0f, false, false},
        {"garrisoned", ArmyStance::GARRISON, UnitType::PIKOVAR, 5.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        Team& side = b.h->computer();
        units::Unit* f = b.Spawn(side, c.kind, 0.0f);
        // The enemy stands at minus the distance, since the side's own unit is at 0. A negative
        // distance means no target, and max turns it into 0 to give a valid place.
        units::Unit* enemy = b.Spawn(b.h->player(), UnitType::BRANTOR, -std::max(c.targetDistance, 0.0f));
        side.stance = c.stance;
        side.foremostUnit = f;
        ASSERT_TRUE(f->ai);
        f->ai->target = c.targetDistance >= 0.0f ? enemy : nullptr;
        // The powers are plain local objects that were never cast; the rule works from the side
        // passed to it.
        BrantorRage rage;
        PikovarMadness madness;
        EXPECT_EQ(rage.AiShouldCast(side), c.rage);
        EXPECT_EQ(madness.AiShouldCast(side), c.madness);
    }
}

TEST(CastRulesTest, ComputerCastsTheGoldRushUnlessGarrisoned) {
    struct Case {
        ArmyStance stance;
        bool miner, cast;
    };
    const Case cases[] = {{ArmyStance::ATTACK, true, true},
                          {ArmyStance::DEFEND, true, true},
                          {ArmyStance::GARRISON, true, false},
                          {ArmyStance::ATTACK, false, false}};
    for (const auto& c : cases) {
        // Joins both inputs into one number that tells the rows apart: the last digit is 1 with a
        // miner and 0 without.
        SCOPED_TRACE(static_cast<int>(c.stance) * 10 + c.miner);
        Battle b;
        if (c.miner) b.Spawn(b.h->computer(), UnitType::MINER);
        b.h->computer().stance = c.stance;
        EXPECT_EQ(MinerGoldRush().AiShouldCast(b.h->computer()), c.cast);
        // Training haste sets no such condition and is accepted in every row.
        EXPECT_TRUE(TrainingHaste().AiShouldCast(b.h->computer()));
    }
}

TEST(CastRulesTest, ComputerNeverRecastsAnActiveItem) {
    Battle b;
    // The calls in this test go through all four outcomes: cast, already running, refused by the
    // power's own rule, and no template for the item.
    EXPECT_EQ(Spell::ComputerCast(*b.h->engine, b.h->computer(), ShopItemType::TRAINING_HASTE), CastResult::CAST);
    Spell* first = b.h->computer().GetActivePower(ShopItemType::TRAINING_HASTE);
    b.h->Frames(3);
    EXPECT_EQ(Spell::ComputerCast(*b.h->engine, b.h->computer(), ShopItemType::TRAINING_HASTE), CastResult::RUNNING);
    // The same pointer as before shows that the refused call neither replaced nor restarted the
    // running power.
    EXPECT_EQ(b.h->computer().GetActivePower(ShopItemType::TRAINING_HASTE), first);
    EXPECT_EQ(Spell::ComputerCast(*b.h->engine, b.h->computer(), ShopItemType::BRANTOR_RAGE), CastResult::DECLINED);
    EXPECT_EQ(Spell::ComputerCast(*b.h->engine, b.h->computer(), ShopItemType::BASIC_LOOT_BOX), CastResult::NO_TEMPLATE);
}

TEST(BoostTest, ComputerRageIsFasterButNotHarder) {
    for (bool computer : {true, false}) {
        SCOPED_TRACE(computer ? "computer" : "player");
        Battle b;
        Team& side = computer ? b.h->computer() : b.h->player();
        Team& other = computer ? b.h->player() : b.h->computer();
        auto* sword = dynamic_cast<units::Brantor*>(b.Spawn(side, UnitType::BRANTOR, 0.0f));
        // The target stands 0.8 ahead in the side's own direction, so the same setup serves both
        // sides.
        units::Unit* target = b.Spawn(other, UnitType::BRANTOR, 0.8f * static_cast<float>(side.direction));
        ASSERT_TRUE(sword && target);
        // 1000 health keeps the target alive through the hit, so the drop in health equals the
        // damage dealt.
        target->maxHealth = target->health = 1000.0f;
        sword->directionFacing = static_cast<float>(side.direction);
        target->directionFacing = -sword->directionFacing;
        ASSERT_NE(Spell::Create(*b.h->engine, ShopItemType::BRANTOR_RAGE, side), nullptr);
        b.h->Frames(1);
        EXPECT_EQ(b.sounds->Count("Rage"), 1);
        sword->Attack();
        ASSERT_NE(sword->bodyAnimation->GetCurrent(0), nullptr);
        // The attack animation runs at 1.5 times its speed for both sides; only the damage bonus
        // below differs.
        EXPECT_FLOAT_EQ(sword->bodyAnimation->GetCurrent(0)->timeScale, 1.5f);
        // Cleared so that the direct call to Hit can land, whatever the attack has done so far.
        sword->hasHitThisAttack = false;
        sword->Hit();
        // Rage multiplies the player's damage by 1.2 and leaves the computer's as it is.
        float expected = sword->attackDamage * (computer ? 1.0f : 1.2f);
        EXPECT_NEAR(1000.0f - target->health, expected, 1e-3f);
    }
}

TEST(BoostTest, GoldenSpearUnitGetsMadnessWithoutTheRageShout) {
    Battle b;
    Team& side = b.h->player();
    units::Unit* gold = b.Spawn(side, UnitType::PIKOVAR_GOLD);
    // The template may be absent, and then the test is skipped and not failed.
    if (!gold) GTEST_SKIP() << "no golden spear unit template yet";
    b.Spawn(side, UnitType::PIKOVAR);
    ASSERT_NE(Spell::Create(*b.h->engine, ShopItemType::PIKOVAR_MADNESS, side), nullptr);
    b.h->Frames(1);
    EXPECT_EQ(b.sounds->Count("PikovarMadness"), 1);
    EXPECT_EQ(b.sounds->Count("Rage"), 1); // the plain spear unit only
    gold->Attack();
    if (auto* e = gold->bodyAnimation ? gold->bodyAnimation->GetCurrent(0) : nullptr) {
        EXPECT_FLOAT_EQ(e->timeScale, 1.5f);
    }
}

TEST(BoostTest, HasteAndGoldRushPlayTheSameStartSound) {
    Battle b;
    b.Spawn(b.h->player(), UnitType::MINER);
    Spell::Create(*b.h->engine, ShopItemType::TRAINING_HASTE, b.h->player());
    // A frame after each cast lets that power start and play its sound. Two plays under one name
    // then mean that each boost played it once.
    b.h->Frames(1);
    Spell::Create(*b.h->engine, ShopItemType::MINER_GOLD_RUSH, b.h->player());
    b.h->Frames(1);
    EXPECT_EQ(b.sounds->Count("MinerGoldRush"), 2);
}

} // namespace
} // namespace powers
