// Floating numbers (sizes, kinds, motion, reuse from the pool) and the health bar's rules.
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "units/HealthBar.h"
#include "units/HealthTick.h"
#include "units/HitEffects.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace units {
namespace {

using battle::UnitType;
using battle::testing::BattleHarness;
using battle::testing::FRAME_SECONDS;

// A quiet battle and its pool of damage numbers.
struct Ticks {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    HealthTick* Take() {
        engine::Object* o = battle::GamePool::GetEffect(*h->engine, "HealthTick");
        // An ASSERT cannot be used in a function that returns a value. A missing effect is
        // therefore reported here, and the null is passed on to the caller.
        EXPECT_NE(o, nullptr);
        return o ? o->GetComponent<HealthTick>() : nullptr;
    }
};

TEST(HitFeedbackTest, TickSizes) {
    // The size grows from 25 to 40 as the share goes from 0 to maxPercent, 0.5, and the amount
    // adds one point per 75. A share of 0.25 with amount 150 gives 32.5 + 2 = 34.5, shown as 34.
    // Exactly 0.5 still follows this rule, 40 + 1 = 41, and only above it does the fixed 50 or 55
    // apply.
    struct Case {
        const char* name;
        int amount;
        bool big;
        float share;
        int expected;
    } cases[] = {
        {"share 0 keeps the template size", 40, false, 0.0f, 30},
        {"a quarter: halfway from 25 to 40, plus 150 / 75", 150, false, 0.25f, 34},
        {"above maxPercent: maxSize + 10", 900, false, 0.6f, 50},
        {"above maxPercent and big: + 5 more", 900, true, 0.6f, 55},
        {"at maxPercent exactly: maxSize plus the amount part", 75, false, 0.5f, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks t;
        HealthTick* tick = t.Take();
        tick->init(1, {0.0f, -3.0f, -3.0f}, c.amount, TickKind::NORMAL, c.big, c.share);
        EXPECT_EQ(tick->fontSize, c.expected);
        // The size in points is turned into world units for the renderer, so both values have to
        // change together.
        EXPECT_FLOAT_EQ(tick->text->fontSize, static_cast<float>(c.expected) * tick->worldUnitsPerPoint);
        EXPECT_EQ(tick->text->bold, c.big);
    }
}

TEST(HitFeedbackTest, TickKindsColourAndMove) {
    // The kind is a plain int here so that the table can also pass 9, a value with no look or
    // motion of its own.
    struct Case {
        const char* name;
        int kind;
        engine::Color color;
        std::string shown;
        bool falls, moves;
    } cases[] = {
        {"normal", 0, {1, 0, 0, 1}, "25", true, true},
        {"fire", 1, {1, 0.64705884f, 0, 1}, "25", true, true},
        {"poison", 2, {0, 1, 0, 1}, "25", true, true},
        {"crit", 3, {1, 0.92f, 0.016f, 1}, "25", true, true},
        {"healing floats up without falling back", 4, {0.1f, 0.95f, 0.2f, 1}, "+25", false, true},
        {"an unknown kind stays where it was placed", 9, {0, 0, 0, 1}, "25", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks t;
        HealthTick* tick = t.Take();
        // This overload takes the text ready made. The plus sign of a heal is added inside init,
        // so the row passes 25 and expects +25.
        tick->init(1, {2.0f, -3.0f, -3.0f}, "25", c.kind, false, 0.1f);
        EXPECT_EQ(tick->text->text, c.shown);
        EXPECT_EQ(tick->shadowTexts.at(0)->text, c.shown);
        // Red and green are enough to tell these six colours apart, so blue is not compared.
        EXPECT_FLOAT_EQ(tick->text->color.g, c.color.g);
        EXPECT_FLOAT_EQ(tick->text->color.r, c.color.r);
        engine::Vec3 start = tick->transform().position();
        // The start is given as z -3 and moved 5 toward the camera, to -8.
        EXPECT_FLOAT_EQ(start.z, -8.0f) << "5 nearer to the camera";
        // Stepping the number directly moves it without running the rest of the battle.
        for (int i = 0; i < 60; ++i) tick->Step(FRAME_SECONDS);
        engine::Vec3 end = tick->transform().position();
        EXPECT_EQ(end.y != start.y, c.moves);
        if (c.moves) {
            // After a second a damage number is on its way down but still above its start, so the
            // height and the sign of the velocity are checked separately.
            EXPECT_GT(end.y, start.y);
            EXPECT_EQ(tick->velocity.y < 0.0f, c.falls) << "after a second: coming down";
        }
    }
}

TEST(HitFeedbackTest, TickFadesAtTheEndOfItsLife) {
    Ticks t;
    HealthTick* tick = t.Take();
    tick->init(1, {0.0f, -3.0f, 0.0f}, "7", 0, false, 0.1f);
    for (int i = 0; i < 30; ++i) tick->Step(FRAME_SECONDS); // 0.5 s of 0.7: not yet
    EXPECT_FLOAT_EQ(tick->text->color.a, 1.0f);
    // 42 steps in all reach the end of the 0.7 second life, so both the text and its shadow must
    // have begun to fade.
    for (int i = 0; i < 12; ++i) tick->Step(FRAME_SECONDS);
    EXPECT_LT(tick->text->color.a, 1.0f);
    EXPECT_LT(tick->shadowTexts[0]->color.a, 0.85f);
}

// A blow high on a statue starts its number near the top of the view; the number must not
// rise into the HUD's band of buttons at the screen's top, wherever the camera looks.
TEST(HitFeedbackTest, NumbersStayBelowTheScreensTopBand) {
    Ticks t;
    // The battle harness draws nothing; a drawing system that finds the battle's camera.
    engine::Engine& e = *t.h->engine;
    auto* render = e.Set<engine::RenderSystem>(
        std::make_shared<engine::RenderSystem>(e, std::make_shared<engine::NullRenderer>()));
    engine::Camera* camera = render->MainCamera();
    ASSERT_NE(camera, nullptr);
    // A second camera position shows that the limit follows the camera and does not depend on
    // where the battlefield's origin is.
    for (float cameraX : {0.0f, 12.0f}) {
        SCOPED_TRACE(cameraX);
        engine::Vec3 at = camera->transform().position();
        camera->transform().SetPosition({cameraX, at.y, at.z});
        const engine::CameraView view = camera->View();
        // The view reaches size above and below its centre, so its full height is twice size and
        // the band is the top quarter of it. With the centre at 0 and size 5 the top is at 5, the
        // band is 2.5 high and its edge lies at 2.5.
        const float bandEdge = view.position.y + view.size - 2.0f * view.size * 0.25f;
        HealthTick* tick = t.Take();
        // Starts only 0.2 below the band and uses the largest size, big with a share above
        // maxPercent, which is the hardest case to keep out.
        tick->init(1, {cameraX, bandEdge - 0.2f, 0.0f}, 40, 0, true, 0.6f);
        const float height = static_cast<float>(tick->fontSize) * tick->worldUnitsPerPoint;
        float highest = -1e9f;
        for (int i = 0; i < 42; ++i) {
            tick->Step(FRAME_SECONDS);
            // The position marks the lower edge of the number, so its height is added to get the
            // top. The highest point over all 42 steps, the whole 0.7 second life, is what counts.
            highest = std::max(highest, tick->transform().position().y + height);
        }
        EXPECT_LE(highest, bandEdge + 1e-4f);
        // A number merely held at the limit would stay at bandEdge - height. Ending below that
        // shows that it still comes down.
        EXPECT_LT(tick->transform().position().y, bandEdge - height) << "and it still falls back";
    }
}

// A pooled tick faded its shadow last time; the next number must not come back invisible.
TEST(HitFeedbackTest, ReusedTickShowsItsShadowAgain) {
    Ticks t;
    HealthTick* tick = t.Take();
    // Read before the first init, while the shadow still has the alpha of its template.
    float templateAlpha = tick->shadowTexts[0]->color.a;
    tick->init(1, {0.0f, -3.0f, 0.0f}, "7", 0, false, 0.1f);
    // Two seconds, well past the end of the life, so the shadow is almost gone before the number
    // is used again.
    for (int i = 0; i < 120; ++i) tick->Step(FRAME_SECONDS);
    ASSERT_LT(tick->shadowTexts[0]->color.a, 0.1f);
    // A large number is shown between the two small ones. The last init passes a share of 0, which
    // keeps the template's size, so it gives 30 only if init does not start from the size left by
    // the share of 0.9.
    tick->init(1, {0.0f, -3.0f, 0.0f}, 12, 0, false, 0.9f);
    tick->init(1, {0.0f, -3.0f, 0.0f}, "8", 0, false, 0.0f);
    EXPECT_FLOAT_EQ(tick->shadowTexts[0]->color.a, templateAlpha);
    EXPECT_EQ(tick->fontSize, 30) << "the size of the earlier big number is not kept";
}

TEST(HitFeedbackTest, AmountsAreGroupedByThousands) {
    struct Case {
        // Zero gives an empty text, not a 0. A minus sign stays in front and does not count toward
        // the groups of three.
        int amount;
        const char* text;
    } cases[] = {{0, ""}, {7, "7"}, {999, "999"}, {1250, "1,250"}, {1000000, "1,000,000"}, {-1250, "-1,250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(HealthTick::FormatAmount(c.amount), c.text);
    }
}

TEST(HitFeedbackTest, DamageShowsANumber) {
    Ticks t;
    Unit* u = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    u->SetPosition({0.0f, -3.5f, 0.0f});
    u->Damage(40.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    bool shown = false;
    // The search also finds ticks waiting in the pool, so the text counts only on a tick that is
    // active.
    for (HealthTick* tick : t.h->engine->FindObjectsOfType<HealthTick>())
        shown = shown || (tick->object().activeInHierarchy() && tick->text->text == "40");
    EXPECT_TRUE(shown);
}

// A crowd hitting a statue must not stack every number on one point: the start points spread
// across the statue's width, while a soldier's numbers stay close over it.
TEST(HitFeedbackTest, NumbersOnABroadTargetSpreadAcrossIt) {
    struct Case {
        const char* name;
        bool statue;
        float minSpread, maxSpread; // world units between the leftmost and rightmost start
    } cases[] = {
        {"statue: across most of its width", true, 1.2f, 100.0f},
        {"soldier: within about a number's width of its middle", false, 0.2f, 1.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks t;
        Unit* target = c.statue ? t.h->computer().statue
                                : t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        if (!c.statue) target->SetPosition({0.0f, -3.5f, 0.0f});
        ASSERT_NE(target, nullptr);
        // Enough health to outlast all twelve blows, and the share of each blow stays tiny.
        target->maxHealth = target->health = 100000.0f;
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < 12; ++i) {
            // Apart by more than the moment in which blows add up in one number.
            t.h->Frames(20);
            // The amounts run from 10 to 21, all different, so each number can be found by its
            // text. The search follows at once, before a frame has moved it, so the x it reads is
            // the starting point.
            target->Damage(static_cast<float>(10 + i), 1.0f, nullptr, false, true, DamageKind::NORMAL);
            for (HealthTick* tick : t.h->engine->FindObjectsOfType<HealthTick>())
                if (tick->object().activeInHierarchy() && tick->text->text == std::to_string(10 + i)) {
                    left = std::min(left, tick->transform().position().x);
                    right = std::max(right, tick->transform().position().x);
                }
        }
        // If no number was found, right is still below left and the test stops here instead of
        // comparing the initial values.
        ASSERT_GT(right, left);
        EXPECT_GT(right - left, c.minSpread);
        EXPECT_LT(right - left, c.maxSpread);
    }
}

// The texts of the numbers on screen, sorted.
std::vector<std::string> ShownNumbers(BattleHarness& h) {
    std::vector<std::string> shown;
    for (HealthTick* tick : h.engine->FindObjectsOfType<HealthTick>())
        if (tick->object().activeInHierarchy()) shown.push_back(tick->text->text);
    // The order is that of text and not of value: +20 comes before 30, and 30 before 7. The
    // expected lists below are written in this order.
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Blows that land on one target within a moment add up in one number; different targets,
// heals and other kinds of damage keep their own.
TEST(HitFeedbackTest, BlowsOnOneTargetCloseTogetherAddUp) {
    enum class Blow { NORMAL, FIRE, CRIT, HEAL };
    // One blow or heal. framesBefore is the wait since the event before it, not the time since the
    // start, so waits of 12 and 12 put the third event 24 frames after the first.
    struct Event {
        int target; // 0 or 1
        Blow blow;
        int amount;
        int framesBefore;
    };
    // The rows place the length of the window between 12 and 24 frames from the first blow: 10
    // joins 30 after 12 frames, but the 5 that follows 24 frames after the first blow starts a
    // number of its own. In the last row an ordinary blow between two burns does not stop them
    // from adding up to 7.
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<std::string> shown;
    } cases[] = {
        {"two blows inside the window: one number with the sum", {{0, Blow::NORMAL, 30, 0}, {0, Blow::NORMAL, 45, 6}}, {"75"}},
        {"three quick blows: one number", {{0, Blow::NORMAL, 5, 0}, {0, Blow::NORMAL, 6, 3}, {0, Blow::NORMAL, 7, 3}}, {"18"}},
        {"outside the window: two numbers", {{0, Blow::NORMAL, 30, 0}, {0, Blow::NORMAL, 45, 30}}, {"30", "45"}},
        {"the window runs from the number's first blow, so a steady crowd still makes new ones",
         {{0, Blow::NORMAL, 30, 0}, {0, Blow::NORMAL, 10, 12}, {0, Blow::NORMAL, 5, 12}},
         {"40", "5"}},
        {"two targets: two numbers", {{0, Blow::NORMAL, 30, 0}, {1, Blow::NORMAL, 45, 1}}, {"30", "45"}},
        {"a heal never joins damage", {{0, Blow::NORMAL, 30, 0}, {0, Blow::HEAL, 20, 1}}, {"+20", "30"}},
        {"heals add up among themselves", {{0, Blow::HEAL, 20, 0}, {0, Blow::HEAL, 15, 2}}, {"+35"}},
        {"a critical blow keeps its own number", {{0, Blow::NORMAL, 30, 0}, {0, Blow::CRIT, 45, 1}}, {"30", "45"}},
        {"burning adds up apart from the blows", {{0, Blow::FIRE, 3, 0}, {0, Blow::NORMAL, 30, 1}, {0, Blow::FIRE, 4, 1}},
         {"30", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks t;
        Unit* targets[2];
        for (int i = 0; i < 2; ++i) {
            targets[i] = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
            ASSERT_NE(targets[i], nullptr);
            targets[i]->SetPosition({i * 6.0f, -3.5f, 0.0f});
            targets[i]->maxHealth = 100000.0f;
            // Half of the maximum leaves room for the heals to count in full and is far more than
            // the blows take.
            targets[i]->health = 50000.0f;
        }
        for (const Event& e : c.events) {
            t.h->Frames(e.framesBefore);
            Unit* u = targets[e.target];
            switch (e.blow) {
            case Blow::NORMAL: u->Damage(static_cast<float>(e.amount), 1.0f, nullptr, false, true, DamageKind::NORMAL); break;
            case Blow::FIRE: u->Damage(static_cast<float>(e.amount), 1.0f, nullptr, false, false, DamageKind::FIRE); break;
            case Blow::CRIT: u->Damage(static_cast<float>(e.amount), 1.0f, nullptr, false, true, DamageKind::CRIT); break;
            case Blow::HEAL: u->Heal(e.amount, false); break;
            }
        }
        // Read right after the last event. The oldest number in these rows is 30 frames old, half
        // a second, so none has reached the end of its 0.7 second life.
        EXPECT_EQ(ShownNumbers(*t.h), c.shown);
    }
}

// Returns the single number on screen, or null if there is none, which callers have to check. A
// second active number fails the test here.
HealthTick* OnlyShownTick(BattleHarness& h) {
    HealthTick* shown = nullptr;
    for (HealthTick* tick : h.engine->FindObjectsOfType<HealthTick>())
        if (tick->object().activeInHierarchy()) {
            EXPECT_EQ(shown, nullptr) << "one number on screen";
            shown = tick;
        }
    return shown;
}

// A target that dies under its number leaves the number to rise, fade and go back to the pool.
TEST(HitFeedbackTest, AddedUpNumberOutlivesItsTarget) {
    Ticks t;
    Unit* u = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    ASSERT_NE(u, nullptr);
    u->SetPosition({0.0f, -3.5f, 0.0f});
    u->maxHealth = u->health = 100.0f;
    u->Damage(30.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    t.h->Frames(3);
    // Three frames after the first blow, so it joins the same number. 30 + 70 uses up the 100
    // health exactly, and the killing blow must still be counted in the sum.
    u->Damage(70.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL); // the killing blow
    ASSERT_TRUE(u->IsDead());
    HealthTick* tick = OnlyShownTick(*t.h);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->text->text, "100");
    const float startY = tick->transform().position().y;
    t.h->Frames(20);
    EXPECT_TRUE(tick->object().activeInHierarchy()) << "the number outlives its target";
    EXPECT_NE(tick->transform().position().y, startY);
    // 80 frames in all, about 1.3 seconds, which is longer than the number's life of 0.7.
    t.h->Frames(60);
    EXPECT_FALSE(tick->object().activeInHierarchy()) << "and goes back to the pool on its own time";
}

// A pooled tick that ended after adding up is shown again for another target; the first
// target's record of it is stale, and its next blow gets a number of its own.
TEST(HitFeedbackTest, TickOfAnAddedUpNumberIsReusedCleanly) {
    Ticks t;
    Unit* first = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    Unit* second = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    ASSERT_TRUE(first && second);
    for (Unit* u : {first, second}) {
        u->SetPosition({u == first ? 0.0f : 6.0f, -3.5f, 0.0f});
        u->maxHealth = u->health = 100000.0f;
    }
    first->Damage(30.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    // No frame passes between the two blows, so they share one number.
    first->Damage(5.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    HealthTick* tick = OnlyShownTick(*t.h);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->text->text, "35");
    // Long enough for the number to end and its tick to return to the pool, while the first target
    // still remembers it.
    t.h->Frames(80);
    ASSERT_FALSE(tick->object().activeInHierarchy());
    second->Damage(12.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    ASSERT_EQ(OnlyShownTick(*t.h), tick) << "the pool hands out the freed tick again";
    EXPECT_EQ(tick->text->text, "12") << "showing none of the earlier total";
    EXPECT_FLOAT_EQ(tick->text->color.a, 1.0f);
    first->Damage(7.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    // The 7 must appear beside the 12. If the first target still added to the tick it remembers,
    // the second target's number would change to 19.
    EXPECT_EQ(ShownNumbers(*t.h), (std::vector<std::string>{"12", "7"}));
}

TEST(HitFeedbackTest, HealthBarVisibility) {
    // The rows bracket the five seconds that a bar stays up, at 4.5 and 5.5 seconds. A loss of 0.6
    // leaves the unit within 1 of full health, which is not enough to bring up the bar.
    struct Case {
        const char* name;
        float damage;
        float secondsAfter;
        bool shown;
    } cases[] = {
        {"full health never shows a bar", 0.0f, 0.5f, false},
        {"within 1 of full health counts as full", 0.6f, 0.5f, false},
        {"a damaged unit shows its bar", 30.0f, 0.5f, true},
        {"still shown 4.5 s after the hit", 30.0f, 4.5f, true},
        {"hidden 5 s after the last change", 30.0f, 5.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks t;
        Unit* u = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        u->SetPosition({-10.0f, -3.5f, 0.0f});
        ASSERT_TRUE(u->healthBar);
        // The row without damage skips the call altogether, so it shows a unit that has not been
        // touched.
        if (c.damage > 0.0f) u->Damage(c.damage, 1.0f, nullptr, false, true, DamageKind::NORMAL);
        t.h->Frames(static_cast<int>(c.secondsAfter / FRAME_SECONDS));
        EXPECT_EQ(u->healthBar->IsShown(), c.shown);
        if (c.shown) {
            EXPECT_LT(u->healthBar->Fill(), 1.0f);
        }
    }
}

TEST(HitFeedbackTest, HealthBarTakesTheSideColour) {
    Ticks t;
    Unit* mine = t.h->player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    Unit* theirs = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    for (Unit* u : {mine, theirs}) {
        u->SetPosition({u == mine ? -12.0f : 12.0f, -3.5f, 0.0f});
        u->Damage(30.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    }
    // The bars take their colour as the battle runs, so a few frames have to pass after the blows.
    t.h->Frames(2);
    auto fillColor = [](Unit* u) { return u->healthBar->bar->GetComponent<engine::ShapeRenderer>()->color; };
    // The expected colours come from the bars themselves, so changing the palette does not break
    // the test.
    EXPECT_FLOAT_EQ(fillColor(mine).g, mine->healthBar->goodColor.g);
    EXPECT_FLOAT_EQ(fillColor(theirs).g, theirs->healthBar->badColor.g);
}

TEST(HitFeedbackTest, StatusIconPrefersSlowThenBurnThenPoison) {
    struct Case {
        const char* name;
        bool slow, burn, poison;
        HealthBar::Status expected;
    } cases[] = {
        {"none", false, false, false, HealthBar::Status::NONE},
        {"poison alone", false, false, true, HealthBar::Status::POISON},
        {"burn over poison", false, true, true, HealthBar::Status::BURN},
        {"slow over burn", true, true, false, HealthBar::Status::SLOW},
        {"slow over all", true, true, true, HealthBar::Status::SLOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks t;
        Unit* u = t.h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        // The states are written straight into the unit and UpdateStatus is called by hand. No
        // frame runs in between, so no tick or timeout can change the combination being tested.
        u->isSlowed = c.slow;
        // Burning is recognised by its start time, so it is set to the present. Poison counts as
        // active while its damage is not 0.
        if (c.burn) u->burnStartTime = t.h->engine->time().time;
        u->poisonDamage = c.poison ? 3 : 0;
        u->healthBar->UpdateStatus(*u);
        EXPECT_EQ(u->healthBar->CurrentStatus(), c.expected);
    }
}

// Every effect the damage, status, income and selection code asks the pool for is there and
// builds without a complaint (a missing one would log once per name and show nothing).
TEST(HitFeedbackTest, EffectsTheBattleAsksForExist) {
    // Declared before the battle, so problems logged while the battle is being set up are counted
    // too.
    engine::testing::LogCapture log;
    Ticks t;
    for (const char* name : {"HealthTick", "BlockTick", "Blood", "Mine Spark", "Gold Drop Off", "GoldIncome", "SnowFlake",
                             "StatueHurt", "UnitSelect"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(battle::GamePool::HasEffect(*t.h->engine, name));
        EXPECT_NE(battle::GamePool::GetEffect(*t.h->engine, name), nullptr);
    }
    for (const char* prefab : {"Prefab/HealthBarCanvas", "Prefab/StoneParticleSystem", "Prefab/Mine"})
        EXPECT_NE(t.h->engine->Instantiate(prefab), nullptr) << prefab;
    // Lets the new objects run for two frames, so that complaints from their first updates also
    // reach the log.
    t.h->Frames(2);
    EXPECT_EQ(log.CountProblems(), 0u);
}

TEST(HitFeedbackTest, StoneBurstsComeFromOneSystemThatClearsItsSingleton) {
    Ticks t;
    Unit* statue = t.h->computer().statue;
    Unit* attacker = t.h->player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    // The first blow on the statue creates the shared particle system, so the instance must exist
    // right afterwards.
    statue->Damage(10.0f, 1.0f, attacker, false, true, DamageKind::NORMAL);
    StoneParticleSystem* stones = StoneParticleSystem::instance;
    ASSERT_NE(stones, nullptr);
    EXPECT_GE(stones->selfParticleSystem->particleCount(), 1);
    statue->Damage(10.0f, 1.0f, attacker, false, true, DamageKind::NORMAL);
    EXPECT_EQ(StoneParticleSystem::instance, stones) << "one system for the battle";
    t.h->engine->Destroy(&stones->object());
    // Destruction takes effect as the frame runs. From here on stones must not be used, and a
    // singleton that kept its old value would point to a destroyed object.
    t.h->Frames(1);
    EXPECT_EQ(StoneParticleSystem::instance, nullptr);
    // With the singleton cleared, the next blow finds no system and has to build another.
    statue->Damage(10.0f, 1.0f, attacker, false, true, DamageKind::NORMAL); // makes a new one
    EXPECT_NE(StoneParticleSystem::instance, nullptr);
}

} // namespace
} // namespace units
