// The same seed gives the same battle: a hash of the battle state after a fixed number of
// frames, compared against itself across two runs and against a recorded value.
#include "battle/tests/BattleHarness.h"
#include "units/Unit.h"

#include <cstring>
#include <gtest/gtest.h>

namespace battle::testing {
namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

std::uint64_t BattleHash(BattleHarness& h) {
    std::uint64_t hash = 1469598103934665603ull;
    for (Team* t : {&h.player(), &h.computer()}) {
        hash = Mix(hash, static_cast<std::uint64_t>(t->gold));
        hash = Mix(hash, static_cast<std::uint64_t>(t->population));
        hash = Mix(hash, static_cast<std::uint64_t>(t->unitsLost));
        hash = Mix(hash, static_cast<std::uint64_t>(t->stance));
        for (units::Unit* u : t->units) {
            hash = Mix(hash, static_cast<std::uint64_t>(u->id + 7));
            hash = Mix(hash, Bits(u->X()));
            hash = Mix(hash, Bits(u->Y()));
            hash = Mix(hash, Bits(u->health));
        }
    }
    return hash;
}

std::uint64_t RunFor(unsigned seed, int frames) {
    BattleHarness h;
    EXPECT_TRUE(h.Start("Skirmish1", seed));
    h.Frames(frames);
    return BattleHash(h);
}

TEST(DeterminismTest, SameSeedSameBattle) {
    std::uint64_t a = RunFor(1, 60 * 60);
    std::uint64_t b = RunFor(1, 60 * 60);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, RunFor(2, 60 * 60));
}

TEST(DeterminismTest, SameSeedSameResultLine) {
    std::string lines[2];
    for (auto& line : lines) {
        BattleHarness h;
        ASSERT_TRUE(h.Start("Skirmish1", 1));
        ASSERT_TRUE(h.RunUntilDecided(1500.0f));
        line = h.result->Line();
    }
    EXPECT_EQ(lines[0], lines[1]);
}

// Dust, blood, sound picks and floating numbers draw from the cosmetic stream, and how many
// they draw changes with every look tweak: the battle must come out the same whatever that
// stream gives. A full army level plays every kind of soldier until a statue falls.
TEST(DeterminismTest, TheCosmeticStreamNeverChangesTheBattle) {
    struct Run {
        std::string line;
        std::uint64_t hash = 0;
    } runs[2];
    for (int i = 0; i < 2; ++i) {
        BattleHarness h;
        ASSERT_TRUE(h.Start("FullArmy", 1));
        if (i == 1) h.engine->cosmeticRandom().Seed(0x5eed1234u);
        ASSERT_TRUE(h.RunUntilDecided(1500.0f));
        runs[i] = Run{h.result->Line(), BattleHash(h)};
    }
    EXPECT_EQ(runs[0].line, runs[1].line);
    EXPECT_EQ(runs[0].hash, runs[1].hash);
}

// The recorded state of Skirmish1, seed 1, one minute in. A change of the rules or the content
// changes it on purpose: record the new value (printed on failure) with the change.
// Recorded anew when the computer's miners of Skirmish1 dug slower and its reinforcements came
// early, when a standing soldier's idle-animation roll left the cosmetic stream for its own, and
// when its computer began with a larger army and more gold but stopped at three miners.
TEST(DeterminismTest, GoldenHashOfSkirmish1Seed1) {
    constexpr std::uint64_t GOLDEN = 0xd24c8a761c807058ull;
    std::uint64_t actual = RunFor(1, 60 * 60);
    EXPECT_EQ(actual, GOLDEN) << "hash 0x" << std::hex << actual;
}

} // namespace
} // namespace battle::testing
