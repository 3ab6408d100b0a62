#pragma once
// TEMPORARY stand-in until the real generator lands.
#include "engine/base/Vec.h"
#include <cstdint>
namespace engine {
class Random {
public:
    explicit Random(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed) { state = seed ? seed : 1; }
    float Value() { state ^= state << 13; state ^= state >> 17; state ^= state << 5; return (state & 0xFFFFFF) / float(0xFFFFFF); }
    float Range(float a, float b) { return a + (b - a) * Value(); }
    int Range(int a, int b) { return b <= a ? a : a + int(Value() * 0.999999f * float(b - a)); }
private:
    std::uint32_t state = 1;
};
}
