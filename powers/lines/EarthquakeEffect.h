#pragma once
// The ground crack: a jagged black line between two points on the object's own line
// renderer, built once per Setup by repeated midpoint subdivision. Each pass moves every
// midpoint by a random offset perpendicular to its piece, half as far as the pass before,
// so the crack wanders widely at first and gets finer detail later. Nothing animates it
// afterwards; the effect's template fades it (FadeLineOut) and gives it back to its pool.
#include "engine/base/Random.h"
#include "engine/base/Vec.h"
#include "engine/core/Component.h"

#include <utility>
#include <vector>

namespace engine {
class LineRenderer;
class ParticleSystem;
class RendererComponent;
}

namespace powers {

class EarthquakeEffect : public engine::Component {
public:
    // Template fields: "segment", "chaosFactor".
    void Configure(const engine::Fields& fields) override;
    void Awake() override;

    // Builds a new crack from start to end in place of the old one. The duration is the
    // caller's wish for how long it shows; the template's fade decides that.
    void Setup(engine::Vec3 start, engine::Vec3 end, float duration);
    void StartLightning(engine::Vec3 start, engine::Vec3 end);

    // Any unit vector at right angles to v; the x axis for the zero vector.
    static engine::Vec3 AnyPerpendicular(engine::Vec3 v);
    // The offset of one midpoint: perpendicular to the piece s..e, turned about it by a random
    // angle, (r + 0.1) x amp long with r uniform in [0, 1).
    engine::Vec3 RandomCrackOffset(engine::Vec3 s, engine::Vec3 e, float amp);

    // Subdivision passes: 2^segment pieces. Outside 1..8 the crack is a straight line.
    int segment = 6;
    // First-pass offset as a share of the crack's length.
    float chaosFactor = 0.15f;
    engine::Vec3 startPos, endPos;
    float direction = 1.0f;
    engine::LineRenderer* crackLine = nullptr;
    // Its own generator, so a crack never draws from the battle's rule stream.
    engine::Random random;

private:
    void BuildCrack();
    void ApplyCrackToLine();
    double NextDouble();
    std::vector<std::pair<engine::Vec3, engine::Vec3>> pieces;
};

// Fades the object's line renderer (or any renderer) from full to clear over `seconds` of
// game time after each enable.
class FadeLineOut : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float seconds = 1.0f;
    engine::RendererComponent* fading = nullptr;
    float delay = 0.0f;
    float elapsed = 0.0f;
};

// Holder of the giant's ground-slam dust: the one live copy is reachable through `instance`.
class GroundSlam : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    engine::ParticleSystem* selfParticleSystem = nullptr;
    inline static GroundSlam* instance = nullptr;
};

// Marks a background's rain particle system; it has no behaviour of its own.
class Rain : public engine::Component {};

// Registers "EarthquakeEffect", "FadeLineOut", "GroundSlam", "Rain" and the lightning's two.
void RegisterLineEffectComponents();

} // namespace powers
