/*
 * Runs a pool of short-lived particles: Update passes frame time to Simulate, which ages, moves
 * and removes them, then emits new ones through Emit. AppendDraws derives size and colour from
 * each particle's age, so the size and colour settings also affect particles already out. Speed,
 * direction and lifetime are fixed at emission.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ParticleSystem::Configure(const Fields& fields) {
    RendererComponent::Configure(fields);
    fields.Read("emitting", emitting);
    fields.Read("rate", rate);
    fields.Read("burst", burst);
    fields.Read("lifetime", lifetime);
    fields.Read("startSpeedMin", startSpeedMin);
    fields.Read("startSpeedMax", startSpeedMax);
    fields.Read("direction", direction);
    fields.Read("spread", spread);
    fields.Read("gravity", gravity);
    fields.Read("startSize", startSize);
    fields.Read("endSize", endSize);
    fields.Read("startColor", startColor);
    fields.Read("endColor", endColor);
    fields.Read("maxParticles", maxParticles);
    fields.Read("sprite", sprite);
    fields.Read("stretch", stretch);
}

void ParticleSystem::Start() {
    if (burst > 0) Emit(burst);
}

void ParticleSystem::Update() { Simulate(engine().time().deltaTime); }

void ParticleSystem::Emit(int count) { Emit(count, transform().position().XY()); }

void ParticleSystem::Emit(int count, Vec2 at) {
    Random& random = engine().cosmeticRandom();
    // At maxParticles the loop ends early and the rest of the count is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        // Half the spread lies on each side: direction 90 with spread 30 gives angles from 75 to
        // 105 degrees.
        float degrees = direction + random.Range(-0.5f * spread, 0.5f * spread);
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        float speed = random.Range(startSpeedMin, startSpeedMax);
        Particle p;
        p.position = at;
        p.velocity = Vec2{std::cos(radians), std::sin(radians)} * speed;
        // The floor keeps the division by lifetime in AppendDraws away from zero.
        p.lifetime = std::max(lifetime, 1e-3f);
        particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Removal comes before emission, so places freed in this step count towards maxParticles
    // again. New particles are added after the move and start at age 0.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting || rate <= 0.0f) {
        // Dropping the fraction means a restart begins from nothing owed.
        emitDebt = 0.0f;
        return;
    }
    emitDebt += rate * seconds;
    // Float sums of frame times land a hair short of whole particles.
    int due = static_cast<int>(emitDebt + 1e-4f);
    // The fraction carries over: rate 10 over 0.25 seconds owes 2.5, emits 2 and keeps 0.5. The
    // tolerance can round a debt of 0.99995 up to 1, which would leave a negative rest, hence the
    // floor at zero.
    emitDebt = std::max(0.0f, emitDebt - static_cast<float>(due));
    Emit(due);
}

void ParticleSystem::AppendDraws(std::vector<DrawCommand>& out) {
    for (const Particle& p : particles) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float diameter = startSize + (endSize - startSize) * t;
        Color color = LerpColor(startColor, endColor, t);
        if (sprite.empty() && stretch > 0.0f) {
            // The streak's tail is where the particle would have been `stretch` seconds ago at its
            // present velocity: falling at 10 units per second with stretch 0.05, it reaches 0.5
            // units above.
            out.push_back(DrawList::Capsule(p.position, p.position - p.velocity * stretch, 0.5f * diameter, color));
            continue;
        }
        if (sprite.empty()) {
            out.push_back(DrawList::Circle(p.position, 0.5f * diameter, color));
            continue;
        }
        float h = 0.5f * diameter;
        DrawCommand c;
        c.kind = DrawKind::SPRITE;
        c.text = sprite;
        c.color = color;
        // Corners run top left, top right, bottom right, bottom left, with y up.
        c.points = {p.position + Vec2{-h, h}, p.position + Vec2{h, h}, p.position + Vec2{h, -h},
                    p.position + Vec2{-h, -h}};
        out.push_back(std::move(c));
    }
}

} // namespace engine
