#include "engine/base/Math.h"

#include <climits>
#include <limits>

namespace engine {
namespace {

// Saturating conversion of an already whole value: casting an out-of-range float to int is
// undefined behaviour, and NaN has no sensible integer at all.
int ToIntSaturated(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

} // namespace

float Round(float value) {
    if (!std::isfinite(value)) return value;
    float below = std::floor(value);
    // In double the difference is exact, so a value just off a half is never taken for one.
    double fraction = static_cast<double>(value) - static_cast<double>(below);
    if (fraction > 0.5) return below + 1.0f;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundToInt(float value) { return ToIntSaturated(Round(value)); }
int FloorToInt(float value) { return ToIntSaturated(std::floor(value)); }
int CeilToInt(float value) { return ToIntSaturated(std::ceil(value)); }

bool Approximately(float a, float b) {
    constexpr float TINY = std::numeric_limits<float>::denorm_min() * 8.0f;
    float tolerance = 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(tolerance, TINY);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

} // namespace engine
