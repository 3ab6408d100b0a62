// Projectile hit rules: depth tolerance, home line, barricades, head shots, sticking.
#include "ai/UnitAI.h"
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "units/Arrow.h"
#include "units/Barricade.h"
#include "units/Pikovar.h"
#include "units/UnitBody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace units {
namespace {

using battle::UnitType;
using battle::testing::BattleHarness;

// One row of the hit table. A 0 in expectedDamage also means the arrow must fly on without
// landing, so a row cannot describe a hit that does no damage.
struct HitCase {
    const char* name;
    float depthOffset;    // target y minus launch y
    bool shooterTargets;  // the shooter's AI has the target
    bool behindHomeLine;  // the target stands behind its own wall
    float heightInBox;    // 0 bottom .. 1 top of the hit box
    bool withShooter;
    float expectedDamage; // 0: not hit
};

TEST(ArrowTest, HitRules) {
    const HitCase cases[] = {
        {"same lane, body", 0.0f, false, false, 0.3f, true, 40},
        {"0.5 away in depth: passes over", 0.5f, false, false, 0.3f, true, 0},
        {"0.5 away but the shooter's target: tolerance 1", 0.5f, true, false, 0.3f, true, 40},
        {"behind its home line: passes through", 0.0f, false, true, 0.3f, true, 0},
        {"head shot adds the shooter's bonus", 0.0f, false, false, 0.8f, true, 70},
        {"head shot without a shooter adds nothing", 0.0f, false, false, 0.8f, false, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a battle of its own, so an arrow, a target or a health value from one row
        // cannot affect the next.
        auto h = BattleHarness::Quiet();
        Unit* shooter = h->player().SpawnUnitNow(UnitType::PIKOVAR, true, nullptr, nullptr);
        Unit* target = h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        float wall = h->computer().wall->transform().position().x;
        float x = c.behindHomeLine ? wall + 1.0f : 0.0f;
        // Depth is the gap between this y and the arrow's launchY of -3.5. An offset of 0.5 puts
        // the target at -3.0, which is a miss by default and a hit when the shooter's AI has
        // chosen this target.
        target->SetPosition({x, -3.5f + c.depthOffset, 0.0f});
        // With 1000 health neither 40 nor 70 damage kills, so the loss can be read back as 1000
        // minus what is left.
        target->maxHealth = target->health = 1000.0f;
        target->directionFacing = -1.0f; // faces the shooter: no blow from behind
        shooter->SetPosition({x - 3.0f, -3.5f, 0.0f});
        if (c.shooterTargets) shooter->ai->target = target;
        engine::Object* o = battle::GamePool::GetEffect(*h->engine, "Spear");
        Arrow* arrow = o->GetComponent<Arrow>();
        arrow->damage = 40.0f;
        arrow->team = &h->player();
        arrow->launchY = -3.5f;
        UnitBody& box = *target->rigidbody2d;
        // Interpolates between the bottom and top of the box: in a box 2 units high, 0.3 lies 0.6
        // above the bottom and 0.8 lies 1.6 above it. The box moves with the target's depth
        // offset, so the arrow is inside it even in the rows that must miss, and only the depth or
        // home line rule can refuse the hit.
        float y = box.BoxMin().y + (box.BoxMax().y - box.BoxMin().y) * c.heightInBox;
        o->transform().SetPosition(engine::Vec3{x, y, 0.0f});
        arrow->Init({1.0f, 0.0f}, 1.0f, c.withShooter ? shooter : nullptr);
        // The contact is reported by hand and no frame runs, so neither gravity nor the collision
        // step can change where the arrow strikes.
        arrow->OnTriggerBody(box);
        // The head shot with a shooter loses 70, the arrow's own 40 plus a bonus of 30. Without a
        // shooter there is no one to take the bonus from and the loss stays 40.
        EXPECT_NEAR(1000.0f - target->health, c.expectedDamage, 1e-3f);
        EXPECT_EQ(arrow->hasLanded, c.expectedDamage > 0.0f);
        if (arrow->hasLanded) {
            arrow->OnTriggerBody(box); // a second box in the same flight: nothing
            EXPECT_NEAR(1000.0f - target->health, c.expectedDamage, 1e-3f);
        }
    }
}

TEST(ArrowTest, BarricadeIsHitAtAnyDepthAndOwnSideIsNever) {
    auto h = BattleHarness::Quiet();
    // The barricade is created directly rather than spawned by a side, and Init(nullptr) leaves it
    // without a team.
    auto* barricade = dynamic_cast<Barricade*>(Unit::CreateUnit(*h->engine, UnitType::BARRICADE));
    ASSERT_NE(barricade, nullptr);
    barricade->SetPosition({0.0f, -3.5f, 0.0f});
    barricade->Init(nullptr);
    Unit* friendUnit = h->player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    engine::Object* o = battle::GamePool::GetEffect(*h->engine, "Spear");
    Arrow* arrow = o->GetComponent<Arrow>();
    arrow->damage = 40.0f;
    arrow->team = &h->player();
    // The barricade stands at -3.5, so the depth gap is 1.5. That exceeds even the tolerance of 1
    // for a chosen target in the table above, so the hit depends on barricades being exempt from
    // the depth rule.
    arrow->launchY = -2.0f;
    arrow->Init({1.0f, 0.0f}, 1.0f, nullptr);
    float before = friendUnit->health;
    // The friendly contact comes first on purpose. It must neither hurt the unit nor end the
    // flight, because a landed arrow ignores later contacts and the barricade check below uses the
    // same arrow.
    arrow->OnTriggerBody(*friendUnit->rigidbody2d);
    EXPECT_FLOAT_EQ(friendUnit->health, before);
    arrow->OnTriggerBody(*barricade->rigidbody2d);
    EXPECT_FLOAT_EQ(barricade->maxHealth - barricade->health, 40.0f);
}

TEST(ArrowTest, GroundLandingStaysSixSecondsAndAKillingHeadShotVanishes) {
    auto h = BattleHarness::Quiet();
    engine::Object* o = battle::GamePool::GetEffect(*h->engine, "Spear");
    Arrow* arrow = o->GetComponent<Arrow>();
    arrow->team = &h->player();
    arrow->launchY = -3.5f;
    // Starts 0.5 above the launch height with no unit placed in its way, so the flight ends by
    // falling to the ground.
    o->transform().SetPosition(engine::Vec3{0.0f, -3.0f, 0.0f});
    arrow->Init({1.0f, 0.0f}, 1.0f, nullptr);
    h->Frames(60); // falls below its launch height
    EXPECT_TRUE(arrow->hasLanded);
    EXPECT_TRUE(o->activeSelf());
    // Counted from the end of the first second, so six full seconds have passed wherever in that
    // second the arrow landed. A landing at frame 30 would end its stay at frame 390, and the
    // check comes at frame 420.
    h->Frames(60 * 6);
    EXPECT_FALSE(o->activeSelf());

    Unit* target = h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    target->SetPosition({5.0f, -3.5f, 0.0f});
    engine::Object* o2 = battle::GamePool::GetEffect(*h->engine, "Spear");
    Arrow* killer = o2->GetComponent<Arrow>();
    killer->damage = 1e4f;
    killer->team = &h->player();
    killer->launchY = -3.5f;
    // Just under the top of the box, well inside the part that counts as the head.
    o2->transform().SetPosition(engine::Vec3{5.0f, target->rigidbody2d->BoxMax().y - 0.05f, 0.0f});
    killer->Init({1.0f, 0.0f}, 1.0f, nullptr);
    killer->OnTriggerBody(*target->rigidbody2d);
    EXPECT_TRUE(target->IsDead());
    // No frame has run since the contact, so the arrow must be switched off by the hit itself and
    // not by the six second wait.
    EXPECT_FALSE(o2->activeSelf());
}

TEST(ArrowTest, FlamingArrowBurstsAtItsTipAndLeavesItsTrailToBurnOut) {
    auto h = BattleHarness::Quiet();
    // The pool hands out its first free copy: free this one so the landing takes it.
    engine::Object* impact = battle::GamePool::GetEffect(*h->engine, "ArrowImpact");
    ASSERT_NE(impact, nullptr);
    // The pointer is kept after the copy is freed. Finding this same object active later shows
    // that the landing took it from the pool.
    impact->SetActive(false);
    engine::Object* o = battle::GamePool::GetEffect(*h->engine, "Arrow");
    engine::Object* flame = battle::GamePool::GetEffect(*h->engine, "ArrowFlame");
    ASSERT_NE(o, nullptr);
    ASSERT_NE(flame, nullptr);
    Arrow* arrow = o->GetComponent<Arrow>();
    arrow->team = &h->player();
    arrow->launchY = -3.5f;
    arrow->hasEffect = true;
    arrow->ArrowEffect = flame;
    // The flame rides as a child of the arrow, and hasEffect with ArrowEffect tells the arrow
    // which object to release when it lands.
    flame->SetParent(o, false);
    o->transform().SetPosition(engine::Vec3{0.0f, -3.0f, 0.0f});
    arrow->Init({1.0f, 0.0f}, 1.0f, nullptr);
    // Stepping one frame at a time stops right at the landing, before the trail's wait can run
    // out. The limit of 120 frames keeps a flight that does not land from looping forever.
    for (int frame = 0; frame < 120 && !arrow->hasLanded; ++frame) h->Frames(1); // falls below its launch height
    ASSERT_TRUE(arrow->hasLanded);
    EXPECT_FALSE(arrow->hasEffect);
    EXPECT_TRUE(impact->activeSelf());
    float heading = o->transform().rotation() * engine::DEG_TO_RAD;
    engine::Vec3 tip = o->transform().position();
    // The burst belongs 0.3 ahead of the arrow's position along its heading. For an arrow pointing
    // straight down, at -90 degrees, the cosine is 0 and the sine -1, so the burst sits 0.3 below.
    EXPECT_NEAR(impact->transform().position().x, tip.x + 0.3f * std::cos(heading), 1e-3f);
    EXPECT_NEAR(impact->transform().position().y, tip.y + 0.3f * std::sin(heading), 1e-3f);
    // The trail stops emitting and stays where it was, free of the arrow, until its wait ends.
    EXPECT_EQ(flame->parent(), nullptr);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_FALSE(flame->GetComponent<engine::ParticleSystem>()->emitting);
    // The flame has a child with a particle system of its own, and both must stop emitting or the
    // trail would go on burning.
    EXPECT_FALSE(flame->children().front()->GetComponent<engine::ParticleSystem>()->emitting);
    h->Frames(60);
    EXPECT_FALSE(flame->activeSelf());
}

TEST(ArrowTest, ThrownSpearFliesFromASecondLineSpearman) {
    auto h = BattleHarness::Quiet();
    auto* pikovar = dynamic_cast<Pikovar*>(h->player().SpawnUnitNow(UnitType::PIKOVAR, true, nullptr, nullptr));
    ASSERT_NE(pikovar, nullptr);
    EXPECT_TRUE(pikovar->ThrowSpear());
    // A true result means that the throw has begun. The spear counts as thrown only once the
    // animation reaches its hit event, so an interrupted check here would still see it in hand.
    EXPECT_FALSE(pikovar->hasThrownSpear);
    h->Frames(40); // the throw's hit event
    EXPECT_TRUE(pikovar->hasThrownSpear);
    EXPECT_FLOAT_EQ(pikovar->attackRangeMultiplier, 0.85f);
    // The spear is gone, so a second throw is refused.
    EXPECT_FALSE(pikovar->ThrowSpear());
    // The side records the time of the throw as well as the unit, and the two must agree.
    EXPECT_FLOAT_EQ(h->player().lastProjectileTime, pikovar->spearThrowTime);
}

} // namespace
} // namespace units
