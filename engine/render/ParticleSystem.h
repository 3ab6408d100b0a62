#pragma once
// Simple particles: emitted at the object's position (or a given point) and then left in the
// world, moving with their start velocity and gravity, changing size and colour linearly over
// their life. Drawn as circles, as streaks trailing along their velocity (rain), or as a named
// sprite of the particle's size.
// Randomness comes from the engine's cosmetic stream only: particles never change an outcome.
#include "engine/render/RendererComponent.h"

namespace engine {

class ParticleSystem : public RendererComponent {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;      // seconds
        float lifetime = 1.0f; // seconds
    };

    bool emitting = true;         // emit `rate` particles a second while true
    float rate = 10.0f;           // particles per second
    int burst = 0;                // emitted at once when the system starts
    float lifetime = 1.0f;        // seconds
    float startSpeedMin = 1.0f;   // world units per second
    float startSpeedMax = 2.0f;
    float direction = 90.0f;      // degrees, 0 = right, 90 = up
    float spread = 30.0f;         // degrees of the whole cone around `direction`
    Vec2 gravity;                 // world units per second squared
    float startSize = 0.2f;       // diameter, world units
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    int maxParticles = 1000;
    std::string sprite;           // empty: circles
    float stretch = 0.0f;         // > 0 (without a sprite): a streak as long as this many seconds of travel

    // Template fields: the names above.
    void Configure(const Fields& fields) override;
    void Start() override;
    void Update() override;

    // Emits now at the object's position / at a world point (up to maxParticles alive).
    void Emit(int count);
    void Emit(int count, Vec2 at);
    // Start and stop emission; particles already out live their life.
    void Play() { emitting = true; }
    void Stop() { emitting = false; }
    // Removes every particle at once.
    void Clear() { particles.clear(); }
    int particleCount() const { return static_cast<int>(particles.size()); }
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    // Ages and moves the particles by `seconds` and emits what the rate asks for. Update calls
    // it with the frame's game time.
    void Simulate(float seconds);

protected:
    void AppendDraws(std::vector<DrawCommand>& out) override;

private:
    std::vector<Particle> particles;
    float emitDebt = 0.0f; // fraction of a particle owed by the rate
};

} // namespace engine
