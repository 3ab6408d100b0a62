#pragma once
// The small effect components of hits: the battle's shared stone particle system (hits on
// statues and barricades), an animated blood splash, a spinning piece of gore, and two
// markers (the blood-splash effect, the scorch effect).
#include "engine/base/Vec.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace units {

class StoneParticleSystem : public engine::Component {
public:
    // The live system; null before one starts and after it is destroyed.
    inline static StoneParticleSystem* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    ~StoneParticleSystem() override;

    // Moves the system to the point (z: the depth of what was hit) and emits particles.
    void Burst(engine::Vec3 at, int particles);

    engine::ParticleSystem* selfParticleSystem = nullptr;
};

class ExplosionScorch : public engine::Component {
public:
    inline static ExplosionScorch* instance = nullptr;
    void Start() override { instance = this; }
    void OnDestroy() override;
    ~ExplosionScorch() override;
};

// Emits a burst from the particle system of its object each time a pooled effect comes back,
// after the taker has placed it (the burst waits for the frame's late update).
class BurstOnEnable : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override { pending = true; }
    void LateUpdate() override;
    int count = 8;

private:
    bool pending = false;
};

// Marks the blood-splash effect.
class Blood : public engine::Component {};

class GutSpinner : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    float turnSpeed = 1.0f;
    float angle = 0.0f; // degrees about the vertical axis (drawn as a squeeze of the x scale)
};

// A splash that waits for its drop to land, spreads over animateOver seconds and fades at
// the end of its life. Battle code does not call Setup yet; the effect templates may.
class DirectionalBlood : public engine::Component {
public:
    inline static int enabledSplashes = 0;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Setup(bool big, engine::Color color, float height, int direction);
    // Seconds this splash lives, shorter while many are out.
    float Lifetime() const;
    // The spread phase, 0 to pi/2 (applied to the splash's scale).
    float Phase() const;

    engine::SpriteRenderer* blood = nullptr;
    std::vector<std::string> bloodSprites, bigBloodSprites;
    float timeToAnimateOverSmallBlood = 0.1f;
    float timeToAnimateOverBigBlood = 0.15f;
    float timeToLive = 8.0f;
    float timeToFadeOver = 1.0f;
    float xOffsetDueToHeight = 0.1f;
    float animateOver = 0.1f;
    float flightTime = 0.0f;
    float elapsed = 0.0f;

private:
    void ApplyPhase();
    bool counted = false;
};

} // namespace units
