#pragma once
// A seedable random stream that gives the same sequence on every platform and compiler: its
// own generator (xoshiro128**) and its own conversions, no standard distributions (their
// output differs between library implementations). No trigonometry either, since sin and cos
// may differ in the last bit between C libraries. Not thread-safe; each owner keeps its own
// instance (the game keeps one for rules and one for cosmetics).
#include "engine/base/Vec.h"

#include <array>
#include <cstdint>

namespace engine {

// The whole generator state, to save a stream and resume it bit for bit.
struct RandomState {
    std::array<uint32_t, 4> words{};
    bool operator==(const RandomState&) const = default;
};

class Random {
public:
    explicit Random(uint32_t seed = 0);

    // Restarts the stream; the same seed always gives the same sequence.
    void Seed(uint32_t seed);

    // The next raw 32 bits.
    uint32_t NextBits();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform between min and max, both included (either order).
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform point in the disc of radius 1 (edge included).
    Vec2 InsideUnitCircle();
    // Uniform direction: a point on the circle of radius 1.
    Vec2 OnUnitCircle();

    RandomState State() const { return state; }
    // Refuses (logs, returns false, keeps the current state) the all-zero state, from which
    // the generator would only ever give zeros.
    bool SetState(const RandomState& newState);

private:
    RandomState state;
};

} // namespace engine
