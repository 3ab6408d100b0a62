// The mining economy: strikes, the bag, drop-off at the wall, mine spots, exhausted mines,
// upgrades and level overrides.
#include "ai/MinerAI.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/core/Object.h"
#include "engine/data/ContentStore.h"
#include "engine/data/Json.h"
#include "powers/Spell.h"
#include "units/AnimationTracks.h"
#include "units/HitEffects.h"
#include "units/Mine.h"
#include "units/Miner.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace units {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;

// Upgrade levels by key, where a key not listed counts as level 0. Like Sounds and IncomeTexts
// below, it takes the place of one of the controller's services, so a test can set what the miner
// reads or record what it reports. The tests put miners and mines into a quiet battle, then either
// call a single step such as OnMineEvent or FixedUpdate, or run frames so that the swing's own
// event does the work. Gold is followed from the mine to the bag and from the bag to the team.
struct Upgrades : battle::ProgressHooks {
    // The transparent comparison lets find take the string_view key without building a string.
    std::map<std::string, int, std::less<>> levels;
    int GetUpgradeLevel(std::string_view key) override {
        auto it = levels.find(key);
        return it == levels.end() ? 0 : it->second;
    }
};

// Keeps the group name of each sound in the order played and ignores the other arguments, so a
// test can count strikes and drop-offs by ear.
struct Sounds : battle::SoundHooks {
    std::vector<std::string> played;
    void PlayRandomSound(std::string_view group, engine::Vec3, float, bool, int, battle::SoundChannel) override {
        played.emplace_back(group);
    }
    int Count(const std::string& group) const { return static_cast<int>(std::count(played.begin(), played.end(), group)); }
};

// A bare spell whose bonus fields the test fills in itself.
struct GoldRush : powers::Spell {};

struct IncomeTexts : battle::FeedbackHooks {
    std::vector<std::string> shown;
    void GoldIncome(engine::Vec3, const std::string& text) override { shown.push_back(text); }
};

// Sounds are recorded in every test that uses this fixture; progress and feedback are replaced
// only by the tests that need them.
struct Field {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    Field() { h->controller()->services.sound = sounds; }

    // The miner keeps its AI, so it may move by itself once frames run.
    Miner* SpawnMiner(Team& side, float x = 0.0f, float y = -3.5f) {
        auto* m = dynamic_cast<Miner*>(side.SpawnUnitNow(UnitType::MINER, true, nullptr, nullptr));
        EXPECT_NE(m, nullptr);
        // EXPECT does not stop the test, so a failed cast still has to be guarded against here.
        if (m) m->SetPosition({x, y, 0.0f});
        return m;
    }
    // The stock is set before the frame, because the first frame fixes it as the full amount that
    // the pile's size is measured against. That frame also runs for units already in the battle.
    Mine* PlaceMine(float x, float y = -3.5f, int gold = 2500) {
        engine::Object* o = h->controller()->InitMine({x, y, 0.0f}, nullptr);
        Mine* mine = o ? o->GetComponent<Mine>() : nullptr;
        EXPECT_NE(mine, nullptr);
        if (mine) mine->gold = gold;
        h->Frames(1); // the mine starts: its stock becomes initialGold
        return mine;
    }
};

// A strike takes the smallest of 25, the room left in the bag and the gold left in the mine. With
// 90 of 100 in the bag it takes 10; from a mine holding 7 it takes 7.
TEST(MinerTest, StrikeTakesWhatTheBagAndTheMineAllow) {
    struct Case {
        const char* name;
        int mineGold, goldInBag;
        int expectedTaken;
        bool mineEmptied;
    } cases[] = {
        {"a full strike", 2500, 0, 25, false},
        {"10 gold of room in the bag takes 10", 2500, 90, 10, false},
        {"7 gold left in the mine gives 7 and empties it", 7, 0, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        Mine* mine = f.PlaceMine(0.0f, -3.5f, c.mineGold);
        Miner* miner = f.SpawnMiner(f.h->player(), 1.0f);
        miner->goldInBag = c.goldInBag;
        miner->targetMine = mine;
        // Called directly, so exactly one strike lands without a swing or any frames.
        miner->OnMineEvent();
        EXPECT_EQ(miner->goldInBag - c.goldInBag, c.expectedTaken);
        EXPECT_EQ(mine->gold, c.mineGold - c.expectedTaken);
        // The emptied mine switches itself off within the strike; no frame has passed.
        EXPECT_EQ(mine->object().activeSelf(), !c.mineEmptied);
        EXPECT_EQ(f.sounds->Count("PickAxe"), 1);
    }
}

TEST(MinerTest, ExhaustedMineTakesNoStrikes) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f, -3.5f, 7);
    Miner* miner = f.SpawnMiner(f.h->player(), 1.0f);
    miner->targetMine = mine;
    miner->OnMineEvent();
    ASSERT_FALSE(mine->HasGold());
    // The bag holds the 7 from the first strike, which emptied the mine. Neither of the next two
    // calls may add to it.
    int bag = miner->goldInBag;
    miner->OnMineEvent();
    miner->MineGold(mine);
    EXPECT_EQ(miner->goldInBag, bag);
    EXPECT_EQ(mine->gold, 0);
    EXPECT_EQ(f.sounds->Count("PickAxe"), 1) << "no pickaxe sound on an empty mine";
    EXPECT_FALSE(miner->IsMining()) << "no swing starts at an empty mine";
}

// The strike goes by distance, not by the target alone. From 2.2 the target is 2.2 away and the
// other mine 0.8, so the other one loses the gold even though the miner was sent to the first.
TEST(MinerTest, StrikeLandsOnTheNearestMineWithGoldInReach) {
    struct Case {
        const char* name;
        float minerX;
        int expectedFromTarget, expectedFromOther; // the target mine at 0, the other at 3
    } cases[] = {
        {"the target in reach", 1.0f, 25, 0},
        {"out of reach of both (1.6 from the target)", -1.6f, 0, 0},
        {"another mine is nearer", 2.2f, 0, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        Mine* target = f.PlaceMine(0.0f);
        Mine* other = f.PlaceMine(3.0f);
        // Spawned after both mines, since placing a mine runs a frame in which the miner's AI
        // could move it off its spot.
        Miner* miner = f.SpawnMiner(f.h->player(), c.minerX);
        miner->targetMine = target;
        miner->OnMineEvent();
        EXPECT_EQ(2500 - target->gold, c.expectedFromTarget);
        EXPECT_EQ(2500 - other->gold, c.expectedFromOther);
        EXPECT_EQ(miner->goldInBag, c.expectedFromTarget + c.expectedFromOther);
    }
}

// With a starting stock of 0, the share of gold left would be 0 divided by 0, so the scale must be
// given as 0 without dividing.
TEST(MinerTest, MineThatStartedEmptyHasNoPileAndNoNaN) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f, -3.5f, 0);
    EXPECT_EQ(mine->initialGold, 0);
    EXPECT_EQ(mine->GoalScale(), 0.0f);
    EXPECT_EQ(mine->ExtractGold(25), 0);
    ASSERT_NE(mine->goldToScale, nullptr);
    EXPECT_FALSE(std::isnan(mine->goldToScale->transform().localScale.x));
    EXPECT_FALSE(mine->object().activeSelf());
}

TEST(MinerTest, PileShrinksWithTheGold) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f, -3.5f, 100);
    float start = mine->goldToScale->transform().localScale.x;
    mine->ExtractGold(25);
    // 75 of 100 gold left gives three quarters of the starting size, at once and without a frame.
    EXPECT_FLOAT_EQ(mine->goldToScale->transform().localScale.x, 0.75f * start);
    EXPECT_EQ(mine->ExtractGold(-5), 0) << "a negative amount takes nothing";
}

TEST(MinerTest, MineSpots) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f);
    Miner* a = f.SpawnMiner(f.h->player(), -3.0f);
    Miner* b = f.SpawnMiner(f.h->player(), -3.0f);
    Miner* c = f.SpawnMiner(f.h->player(), -3.0f);
    // Reserving alone is not enough: a spot counts as held only while the miner's AI has this mine
    // as its own, so both are set together.
    auto hold = [&](Miner* m) {
        bool ok = mine->ReserveSpotForMiner(m);
        if (ok) dynamic_cast<ai::MinerAI*>(m->ai.get())->mine = mine;
        return ok;
    };
    EXPECT_TRUE(hold(a));
    EXPECT_TRUE(hold(b));
    EXPECT_FALSE(hold(c)) << "a third miner gets no spot";
    EXPECT_FALSE(mine->HasSpaceForMiner(c));
    EXPECT_TRUE(mine->HasSpaceForMiner(a)) << "a listed miner always has space at its own mine";
    // HasSpaceForMiner says yes to a listed miner while ReserveSpotForMiner says no, so the two
    // answers are not interchangeable.
    EXPECT_FALSE(mine->ReserveSpotForMiner(a)) << "no second reservation";
    // The first miner stands on the side facing its base (the player's base is at the left).
    EXPECT_FLOAT_EQ(mine->GetMiningSpotForMiner(a).x, -1.0f);
    EXPECT_FLOAT_EQ(mine->GetMiningSpotForMiner(b).x, 1.0f);
    EXPECT_FLOAT_EQ(mine->GetMiningSpotForMiner(c).x, 1.0f) << "an unlisted miner gets the far side";
    // The far side depends on the team: +1 for the unlisted player's miner, -1 for this one from
    // the right.
    Miner* enemy = f.SpawnMiner(f.h->computer(), 3.0f);
    EXPECT_FLOAT_EQ(mine->GetMiningSpotForMiner(enemy).x, -1.0f) << "the far side seen from the right";
    // A dead miner's spot frees up; so does one whose AI went to another mine.
    a->Damage(1000.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
    EXPECT_TRUE(mine->HasSpaceForMiner(c));
    EXPECT_TRUE(hold(c));
    // The miner b never gives its spot back; clearing the mine in its AI is enough to free it.
    dynamic_cast<ai::MinerAI*>(b->ai.get())->mine = nullptr;
    EXPECT_TRUE(mine->HasSpaceForMiner(enemy));
    // The third way to free a spot, besides death and an AI that has left: giving it up outright.
    mine->RelinquishSpotForMiner(c);
    EXPECT_FALSE(mine->MinerAlreadyHasSpot(c));
}

// Only the distance counts, not the side: 0.9 before or behind the wall pays out, 1.2 does not.
TEST(MinerTest, DropsOffGoldWithinOneOfTheWall) {
    struct Case {
        const char* name;
        float offsetFromWall;
        bool dropped;
    } cases[] = {{"at 0.9 in front of the wall", 0.9f, true}, {"at 0.9 behind it", -0.9f, true}, {"at 1.2", 1.2f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        auto income = std::make_shared<IncomeTexts>();
        f.h->controller()->services.feedback = income;
        Team& side = f.h->player();
        float wall = side.wall->transform().position().x;
        Miner* miner = f.SpawnMiner(side, wall + c.offsetFromWall);
        miner->goldInBag = 75;
        int gold = side.gold;
        // One direct step makes the drop-off without running a frame, so the miner stays at the
        // offset it was given.
        miner->FixedUpdate();
        EXPECT_EQ(side.gold, gold + (c.dropped ? 75 : 0));
        EXPECT_EQ(miner->goldInBag, c.dropped ? 0 : 75);
        EXPECT_EQ(f.sounds->Count("CashGold"), c.dropped ? 1 : 0);
        // The whole bag is reported as one text, such as "+75", and nothing is shown when nothing
        // was dropped.
        EXPECT_EQ(income->shown, c.dropped ? std::vector<std::string>{"+75"} : std::vector<std::string>{});
    }
}

// The computer's gold is paid in like the player's; only the text is left out.
TEST(MinerTest, ComputerDropOffShowsNoIncome) {
    Field f;
    auto income = std::make_shared<IncomeTexts>();
    f.h->controller()->services.feedback = income;
    Team& side = f.h->computer();
    Miner* miner = f.SpawnMiner(side, side.wall->transform().position().x);
    miner->goldInBag = 50;
    int gold = side.gold;
    miner->FixedUpdate();
    EXPECT_EQ(side.gold, gold + 50);
    EXPECT_TRUE(income->shown.empty());
}

// The increases are added to 1 and multiplied in: 100 * 1.5 is 150 and a rate of 1 * 2 is 2. Both
// are worked out when asked, so they follow the active powers at once.
TEST(MinerTest, BagCapacityGrowsWithTheGoldRush) {
    Field f;
    Miner* miner = f.SpawnMiner(f.h->player());
    EXPECT_EQ(miner->BagCapacity(), 100);
    GoldRush rush;
    rush.miningBagCapacityIncrease = 0.5f;
    rush.miningSpeedIncrease = 1.0f;
    // The team holds a plain pointer to a local that is destroyed before the battle, so the entry
    // must be gone by the end of the test.
    f.h->player().activePowers[progress::ShopItemType::MINER_GOLD_RUSH] = &rush;
    EXPECT_EQ(miner->BagCapacity(), 150);
    EXPECT_FLOAT_EQ(miner->MiningSpeed(), 2.0f);
    miner->goldInBag = 100;
    EXPECT_FALSE(miner->IsBagFull());
    f.h->player().activePowers.clear();
    // The same 100 gold that left room under the power fills the bag once it ends.
    EXPECT_TRUE(miner->IsBagFull());
}

// Each upgrade changes its own value and leaves the other at the template's: pickaxe level 2 gives
// a rate of 1.6 with a bag of 100, bag level 3 a bag of 190 with a rate of 1.
TEST(MinerTest, PlayerUpgradesGrowBagAndPickaxe) {
    struct Case {
        const char* name;
        int bagLevel, pickaxeLevel;
        int bag;
        float rate;
    } cases[] = {{"no upgrades", 0, 0, 100, 1.0f}, {"pickaxe level 2", 0, 2, 100, 1.6f}, {"bag level 3", 3, 0, 190, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        auto upgrades = std::make_shared<Upgrades>();
        upgrades->levels = {{"miner_bag", c.bagLevel}, {"miner_pickaxe", c.pickaxeLevel}};
        f.h->controller()->services.progress = upgrades;
        Miner* miner = f.SpawnMiner(f.h->player());
        EXPECT_EQ(miner->bagSize, c.bag);
        EXPECT_FLOAT_EQ(miner->miningRate, c.rate);
        // Back from the pool for the computer's side: the template values, no upgrades.
        miner->RemoveWithoutKilling();
        Miner* again = f.SpawnMiner(f.h->computer());
        // It must be the very same object; a fresh miner would have the template values anyway.
        // The upgrades are still installed, so it is the change of side that leaves them out.
        ASSERT_EQ(again, miner);
        EXPECT_EQ(again->bagSize, 100);
        EXPECT_FLOAT_EQ(again->miningRate, 1.0f);
    }
}

TEST(MinerTest, MiningOverrides) {
    Field f;
    Miner* miner = f.SpawnMiner(f.h->player());
    // Zero stands for "not set"; used as a factor it would leave a miner with no bag and no speed.
    miner->SetMiningOverrides(0.0f, 0.0f);
    EXPECT_EQ(miner->bagSize, 100) << "a multiplier of 0 changes nothing";
    EXPECT_FLOAT_EQ(miner->miningRate, 1.0f);
    miner->SetMiningOverrides(0.5f, 2.0f);
    EXPECT_EQ(miner->bagSize, 50);
    EXPECT_FLOAT_EQ(miner->miningRate, 2.0f);
}

// The overrides are applied twice and multiply up: the bag goes 100, 50, 25 and the rate 1, 2, 4.
// Applying them in only one of the two places would give 50 and 2.
TEST(MinerTest, EnemyLevelOverridesActInInitAndInTheSpawnRoutine) {
    // The overrides belong to the level, so this test builds its own battle instead of using the
    // fixture.
    auto h = BattleHarness::Quiet(battle::testing::QuietLevel(
        "SANDBOX", R"(, "enemyTeam": {"statue": "Prefab/Statue", "statueHealth": 1000, "startingGold": 1000,
            "customUnits": [{"unit": "MINER", "minerBagSizeMultiplier": 0.5, "minerMiningRateMultiplier": 2}]})"));
    auto* miner = dynamic_cast<Miner*>(h->computer().SpawnUnitNow(UnitType::MINER, true, nullptr, nullptr));
    ASSERT_NE(miner, nullptr);
    EXPECT_EQ(miner->bagSize, 25);
    EXPECT_FLOAT_EQ(miner->miningRate, 4.0f);
}

TEST(MinerTest, GarrisonPullsAMinerOutOfItsSwing) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f);
    Miner* miner = f.SpawnMiner(f.h->player(), -1.0f);
    miner->MineGold(mine);
    ASSERT_TRUE(miner->IsMining());
    EXPECT_FALSE(miner->CanRun()) << "any stance but garrison lets the swing finish";
    f.h->player().OrderGarrison();
    // No frame has passed, so the swing has not run out; the order alone sets the miner free.
    EXPECT_TRUE(miner->CanRun());
}

TEST(MinerTest, SwingsChainNearTheirEnd) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f);
    Miner* miner = f.SpawnMiner(f.h->player(), -1.0f);
    miner->MineGold(mine);
    // The entry's address identifies the swing: a restarted animation would show up as another
    // entry.
    TrackEntry* swing = miner->bodyAnimation->GetCurrent(0);
    ASSERT_NE(swing, nullptr);
    miner->MineGold(mine);
    EXPECT_EQ(miner->bodyAnimation->GetCurrent(0), swing) << "a repeated call keeps the swing going";
    // Moved by hand to 86 percent of its length, late enough for the next call to queue a
    // follow-up.
    swing->trackTime = 0.86f * swing->AnimationEnd();
    miner->MineGold(mine);
    TrackEntry* now = miner->bodyAnimation->GetCurrent(0);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now->next, nullptr) << "the next swing is queued";
}

// The whole path at work: MineGold is asked every frame, the swings play, and their events make
// the strikes. Three seconds must bring at least two strikes of 25.
TEST(MinerTest, SwingStrikesTheMineThroughItsEvent) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f);
    Miner* miner = f.SpawnMiner(f.h->player(), -1.0f);
    for (int i = 0; i < 60 * 3; ++i) {
        miner->MineGold(mine);
        f.h->Frames(1);
    }
    EXPECT_GE(miner->goldInBag, 50) << "about one strike a second";
    // What the mine lost is exactly what the bag holds, so no gold vanishes or appears on the way.
    EXPECT_EQ(2500 - mine->gold, miner->goldInBag);
}

TEST(MinerTest, RaisedMineGrowsOutOfTheGround) {
    Field f;
    // PlaceMine is not used because it runs a frame, and the rise has to be added before the
    // mine's first one.
    engine::Object* o = f.h->controller()->InitMine({0.0f, -3.5f, 0.0f}, nullptr);
    auto* rise = o->AddComponent<MineRiseAnimation>();
    Mine* mine = o->GetComponent<Mine>();
    float rocks = rise->rocksScale;
    // Adding the component flattens the pile at once, before any frame could show it at full size.
    EXPECT_EQ(mine->goldToScale->transform().localScale.x, 0.0f) << "the pile starts in the ground";
    f.h->Frames(12); // 0.2 s: the rocks are up, the pile a tenth grown
    EXPECT_FLOAT_EQ(mine->rocksSprite->transform().localScale.x, rocks);
    EXPECT_NEAR(mine->goldToScale->transform().localScale.x, 0.1f, 0.02f);
    f.h->Frames(60 * 2);
    // The component takes itself off when done, leaving the pile's size to the mine.
    EXPECT_EQ(o->GetComponent<MineRiseAnimation>(), nullptr) << "done and removed";
    EXPECT_FLOAT_EQ(mine->goldToScale->transform().localScale.x, 1.0f);
    // The pile keeps the template's scale as its reference, so the first strike does not
    // flatten it while the mine is still nearly full.
    mine->ExtractGold(250);
    EXPECT_FLOAT_EQ(mine->goldToScale->transform().localScale.x, 0.9f);
}

TEST(MinerTest, StrikeOnScreenThrowsSparks) {
    Field f;
    // The camera's own x puts the strike on screen.
    float x = f.h->controller()->CameraX();
    Mine* mine = f.PlaceMine(x);
    Miner* miner = f.SpawnMiner(f.h->player(), x - 1.0f);
    miner->targetMine = mine;
    miner->OnMineEvent();
    engine::Object* spark = nullptr;
    // Other bursts may exist in the battle, so the spark is picked out by its object's name.
    for (BurstOnEnable* b : f.h->engine->FindObjectsOfType<BurstOnEnable>())
        if (b->object().name() == "Mine Spark") spark = &b->object();
    ASSERT_NE(spark, nullptr);
    // The miner stands at x - 1, and 0.8 toward the mine makes x - 0.2.
    EXPECT_NEAR(spark->transform().position().x, x - 0.2f, 1e-4f) << "0.8 toward the mine";
}

// The skeleton is authored for the engine's skeleton reader and read by the battle's animation
// tracks for lengths and events: both must agree, and every swing must strike.
TEST(MinerTest, SkeletonSwingsCarryTheMineEvent) {
    engine::ContentStore content(GAME_CONTENT_DIR);
    auto data = engine::LoadSkeletonData(content, "Miner");
    ASSERT_NE(data, nullptr);
    engine::Json json;
    ASSERT_TRUE(engine::TryParseJson(*content.ReadText("Skeletons/Miner"), json, nullptr));
    for (const auto& anim : data->animations) {
        SCOPED_TRACE(anim->name);
        EXPECT_FLOAT_EQ(anim->duration, json["animations"][anim->name]["duration"].get<float>());
    }
    Field f;
    Miner* miner = f.SpawnMiner(f.h->player());
    // An empty list would skip the loop below and pass without checking a swing.
    ASSERT_FALSE(miner->mineAnimations.empty());
    for (const std::string& name : miner->mineAnimations) {
        SCOPED_TRACE(name);
        auto anim = data->FindAnimation(name);
        ASSERT_NE(anim, nullptr);
        int strikes = 0;
        for (const auto& e : anim->events) strikes += e.name == "Mine";
        // Exactly one: with none a swing would bring nothing, and with two it would strike twice.
        EXPECT_EQ(strikes, 1);
    }
    // An index of 0 or more means the skeleton has the slot.
    for (const std::string& slot : {Unit::SLOT_BAG, Unit::SLOT_WEAPON, Unit::SLOT_HELMET, std::string("root")})
        EXPECT_GE(data->FindSlot(slot), 0) << slot;
}

} // namespace
} // namespace units
