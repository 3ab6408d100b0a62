// The undead AI: never held back by the stance, the depth rule of its blows, the pounce's
// trigger and power, and undead reaching the statue however they come at it.
#include "ai/UndeadAI.h"
#include "battle/GameController.h"
#include "battle/tests/BattleHarness.h"
#include "units/Barricade.h"
#include "units/Statue.h"
#include "units/Zombie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace ai {
namespace {

using battle::ArmyStance;
using battle::UnitType;
using battle::testing::BattleHarness;
using units::Unit;
using units::Zombie;

struct Field {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    units::Statue& statue() { return *h->player().statue; }
    // An undead on the computer's side, facing the player's statue, with its own AI.
    Zombie* Undead(UnitType type, float x, float y) {
        Unit* u = h->computer().SpawnUnitNow(type, true, nullptr, nullptr);
        u->SetPosition({x, y, 0.0f});
        u->FaceDirection(-1);
        return static_cast<Zombie*>(u);
    }
    // A soldier of the player's that stands still and does not fall.
    Unit* Dummy(float x, float y) {
        Unit* u = h->player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        u->SetPosition({x, y, 0.0f});
        u->ai.reset();
        u->maxHealth = u->health = 100000.0f;
        return u;
    }
    // Runs until the statue is hit or the game seconds run out; true when it was hit.
    template <class EachFrame> bool StatueHitWithin(float seconds, EachFrame each) {
        float before = statue().health;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && statue().health >= before; ++i) {
            each();
            h->Frames(1);
        }
        return statue().health < before;
    }
};

TEST(UndeadAITest, NoStanceHoldsAnUndeadBack) {
    struct Case {
        ArmyStance stance;
        bool strikes; // a side in the garrison stance strikes no blow, whatever its AI
    } cases[] = {{ArmyStance::GARRISON, false}, {ArmyStance::DEFEND, true}, {ArmyStance::ATTACK, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stance));
        Field f;
        // Far from its own side's edge, where the stance would hold a soldier back.
        Unit* target = f.Dummy(-10.0f, -3.5f);
        Zombie* z = f.Undead(UnitType::ZOMBIE, -7.0f, -3.5f);
        for (int i = 0; i < 60 * 8 && target->health == target->maxHealth; ++i) {
            f.h->computer().stance = c.stance;
            f.h->Frames(1);
        }
        EXPECT_FALSE(z->ai->IsHeldBack());
        EXPECT_LT(std::abs(z->X() - target->X()), 1.0f) << "it closes in";
        EXPECT_EQ(target->health < target->maxHealth, c.strikes);
    }
}

TEST(UndeadAITest, OnlySummonersAndBarricadesEscapeTheDepthRule) {
    Field f;
    Unit* target = f.Dummy(-5.0f, -3.5f);
    units::Barricade* wall = nullptr;
    f.h->controller()->CreateBarricade(f.h->computer());
    ASSERT_FALSE(f.h->controller()->barricades.empty());
    wall = f.h->controller()->barricades.front();
    struct Case {
        const char* name;
        UnitType kind;
        bool atWall;
        float dx, dy;
        bool attacks;
    } cases[] = {
        {"a walker at the same depth", UnitType::ZOMBIE, false, 0.5f, 0.1f, true},
        {"a walker a little deeper", UnitType::ZOMBIE, false, 0.5f, 0.3f, false},
        {"a walker out of reach", UnitType::ZOMBIE, false, 1.0f, 0.0f, false},
        {"a summoner far deeper", UnitType::ZOMBIE_QETH_GIANT, false, 4.0f, 1.0f, true},
        {"a summoner out of reach", UnitType::ZOMBIE_QETH_GIANT, false, 7.0f, 0.0f, false},
        // The wall is struck from 1.5 before its middle.
        {"a walker at a barricade far deeper", UnitType::ZOMBIE, true, 1.8f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit* t = c.atWall ? static_cast<Unit*>(wall) : target;
        Zombie* z = f.Undead(c.kind, t->X() + c.dx, t->Y() + c.dy);
        f.h->Frames(1);
        z->SetPosition({t->X() + c.dx, t->Y() + c.dy, 0.0f});
        EXPECT_EQ(z->ai->CanAttack(t, z), c.attacks);
        z->Kill(false, 1, false);
    }
}

TEST(UndeadAITest, ARunnerPouncesOnlyWhereItsLeapLands) {
    struct Case {
        const char* name;
        float ahead, dy;
        bool pounces;
    } cases[] = {
        {"the leap lands on it", 3.0f, 0.0f, true},
        {"short of the landing spot", 2.3f, 0.0f, false},
        {"beyond the landing spot", 3.7f, 0.0f, false},
        {"too deep", 3.0f, 0.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        Unit* target = f.Dummy(-5.0f, -3.5f);
        // The runner faces left; its blow lands 0.7 of its reach short of the target.
        float spot = target->X() + 0.7f * 0.9f;
        Zombie* z = f.Undead(UnitType::ZOMBIE_RUNNER, spot + c.ahead, -3.5f + c.dy);
        f.h->Frames(10);
        z->SetPosition({spot + c.ahead, -3.5f + c.dy, 0.0f});
        z->FaceDirection(-1);
        z->lastPounceTime = -100.0f;
        z->ai->target = target;
        z->ai->Think();
        EXPECT_EQ(z->IsInPounceAttack(), c.pounces);
        if (c.pounces) {
            EXPECT_NEAR(z->pouncePower, 40.0f * c.ahead, 0.2f);
        }
    }
}

// The walkers behind a thrower lined up 0.9 behind it, and a thrower halts at its throwing
// distance, beyond a walker's chase reach of 5: they stood there to the end of the night.
TEST(UndeadAITest, UndeadDoNotLineUpBehindAThrowerThatHaltsAtRange) {
    Field f;
    float x = f.statue().X(), y = f.statue().Y();
    Zombie* thrower = f.Undead(UnitType::ZOMBIE_THROWER, x + 6.0f, y);
    thrower->ai.reset(); // it holds its ground, as at its throwing distance
    Zombie* walker = f.Undead(UnitType::ZOMBIE, x + 7.0f, y);
    EXPECT_TRUE(f.StatueHitWithin(15.0f, [&] {
        f.h->computer().stance = ArmyStance::ATTACK;
        walker->ai->frontUnit = thrower;
    })) << "the walker stood at " << walker->X() << " with the statue at " << x;
}

// A riser may climb out behind the statue facing away from it; one stride of a walker was too
// slow to swing it round, so it crept backwards at a hundredth of its pace.
TEST(UndeadAITest, AnUndeadBehindTheStatueTurnsRoundAndStrikesIt) {
    Field f;
    float x = f.statue().X(), y = f.statue().Y();
    Zombie* walker = f.Undead(UnitType::ZOMBIE, x - 3.0f, y);
    EXPECT_TRUE(f.StatueHitWithin(15.0f, [] {})) << "the walker stood at " << walker->X() << " with the statue at " << x;
    EXPECT_EQ(walker->directionFacing, 1.0f);
}

} // namespace
} // namespace ai
