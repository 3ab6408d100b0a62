#pragma once
// Scalar helpers with the component engine's semantics: Sign(0) is +1, RoundToInt sends
// halves to the even neighbour, Lerp clamps its t. Angles are in degrees unless a name
// says radians.
#include "engine/base/Vec.h"

#include <cmath>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

// +1 for zero and positive values (also -0), -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Does not depend
// on the floating-point rounding mode. NaN gives 0; values past the int range saturate.
int RoundToInt(float value);
// Halves to even like RoundToInt, but stays a float.
float Round(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// Equal within a relative tolerance of one millionth, or within a few smallest floats near 0.
bool Approximately(float a, float b);

// Moves current toward target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from current to target angle, in (-180, 180].
float DeltaAngle(float current, float target);

} // namespace engine
