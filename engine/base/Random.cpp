#include "engine/base/Random.h"
// xoshiro128** (Blackman and Vigna): 128 bits of state, period 2^128 - 1, fast and good
// enough for a game. A 32-bit seed is spread over the state with splitmix64 so that nearby
// seeds give unrelated streams.

#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix64(uint64_t& counter) {
    uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool IsZero(const RandomState& s) { return s.words[0] == 0 && s.words[1] == 0 && s.words[2] == 0 && s.words[3] == 0; }

// Below this squared length a point is too close to the centre to give a clean direction.
constexpr float MIN_DIRECTION_SQR_LENGTH = 1e-4f;

} // namespace

Random::Random(uint32_t seed) { Seed(seed); }

void Random::Seed(uint32_t seed) {
    uint64_t counter = seed;
    uint64_t a = SplitMix64(counter);
    uint64_t b = SplitMix64(counter);
    state.words = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
                   static_cast<uint32_t>(b >> 32)};
    if (IsZero(state)) state.words[0] = 1;
}

uint32_t Random::NextBits() {
    auto& s = state.words;
    uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits fill a float's significand; dividing by 2^24 - 1 (not 2^24) lets 1 come out.
    // The division runs in double, which is correctly rounded everywhere.
    constexpr double LARGEST = 16777215.0;
    return static_cast<float>(static_cast<double>(NextBits() >> 8) / LARGEST);
}

float Random::Range(float min, float max) {
    double t = Value();
    double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return Clamp(static_cast<float>(value), lo, hi);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(min));
    // Draws below the threshold are thrown away, so every result is exactly as likely.
    uint32_t threshold = (0u - span) % span;
    uint32_t bits = NextBits();
    while (bits < threshold) bits = NextBits();
    return static_cast<int>(static_cast<int64_t>(min) + bits % span);
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec2 Random::OnUnitCircle() {
    for (;;) {
        Vec2 p = InsideUnitCircle();
        float sqrLength = p.SqrLength();
        if (sqrLength >= MIN_DIRECTION_SQR_LENGTH) return p / std::sqrt(sqrLength);
    }
}

bool Random::SetState(const RandomState& newState) {
    if (IsZero(newState)) {
        LogWarning("random", "refused an all-zero generator state");
        return false;
    }
    state = newState;
    return true;
}

} // namespace engine
