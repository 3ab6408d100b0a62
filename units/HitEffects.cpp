/*
 * Implements the small components behind hit effects: stone bursts, delayed particle bursts,
 * spinning gore and blood splashes. The stone system and the scorch each publish themselves
 * through a static instance, which they clear only while it still points to them. A blood splash
 * runs on one clock, elapsed: Setup rewinds it, Update advances it, and the spread and the fade
 * are both worked out from it. All splashes share the enabledSplashes count, which Lifetime reads.
 */
#include "units/HitEffects.h"

#include "battle/GameController.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

namespace units {

// ---- StoneParticleSystem ----

void StoneParticleSystem::Awake() {
    selfParticleSystem = object().GetComponent<engine::ParticleSystem>();
    // Set in Awake so that HitFeedback::StoneBurst can use the instance straight after
    // instantiating the prefab. A later system simply takes over.
    instance = this;
}

void StoneParticleSystem::OnDestroy() {
    // If a newer system has taken over, its pointer must survive the end of this one. The
    // destructor makes the same check and changes nothing when this has already run.
    if (instance == this) instance = nullptr;
}

StoneParticleSystem::~StoneParticleSystem() {
    if (instance == this) instance = nullptr;
}

void StoneParticleSystem::Burst(engine::Vec3 at, int particles) {
    transform().SetPosition(at);
    if (selfParticleSystem) selfParticleSystem->Emit(particles, at.XY());
}

// ---- BurstOnEnable ----

void BurstOnEnable::Configure(const engine::Fields& fields) { fields.Read("count", count); }

void BurstOnEnable::LateUpdate() {
    if (!pending) return;
    // Cleared before the particle system is looked up, so each enabling leads to one attempt at a
    // burst, even on an object without particles.
    pending = false;
    if (auto* particles = object().GetComponent<engine::ParticleSystem>()) particles->Emit(count);
}

// ---- ExplosionScorch ----

void ExplosionScorch::OnDestroy() {
    if (instance == this) instance = nullptr;
}

ExplosionScorch::~ExplosionScorch() {
    if (instance == this) instance = nullptr;
}

// ---- GutSpinner ----

void GutSpinner::Configure(const engine::Fields& fields) { fields.Read("turnSpeed", turnSpeed); }

// A random start angle of its own keeps pieces thrown together from turning in step.
void GutSpinner::Start() { angle = engine().cosmeticRandom().Value() * 10.0f; }

void GutSpinner::Update() {
    angle += engine().time().deltaTime * turnSpeed;
    engine::Vec3 s = transform().localScale;
    float squeeze = std::cos(angle * std::numbers::pi_v<float> / 180.0f);
    // The cosine replaces the x scale outright: 1 at 0 degrees, 0.5 at 60, and negative (mirrored)
    // past 90. Near edge-on it is held at 0.05, so the width never reaches zero.
    transform().localScale = engine::Vec3{std::abs(squeeze) < 0.05f ? 0.05f : squeeze, s.y, s.z};
}

// ---- DirectionalBlood ----

void DirectionalBlood::Configure(const engine::Fields& fields) {
    blood = fields.ComponentRef<engine::SpriteRenderer>("blood");
    fields.ReadList("bloodSprites", bloodSprites);
    fields.ReadList("bigBloodSprites", bigBloodSprites);
    fields.Read("timeToAnimateOverSmallBlood", timeToAnimateOverSmallBlood);
    fields.Read("timeToAnimateOverBigBlood", timeToAnimateOverBigBlood);
    fields.Read("timeToLive", timeToLive);
    fields.Read("timeToFadeOver", timeToFadeOver);
    fields.Read("xOffsetDueToHeight", xOffsetDueToHeight);
}

void DirectionalBlood::OnEnable() {
    ApplyPhase();
    // The counted flag pairs each increment with one decrement, so a repeated enable or disable
    // cannot make the shared count drift.
    if (!counted) ++enabledSplashes;
    counted = true;
}

void DirectionalBlood::OnDisable() {
    if (counted) --enabledSplashes;
    counted = false;
}

// Starts a splash. The object must already be placed, because the sideways shift is added to its
// current position. An empty sprite list leaves the present sprite, and setting the colour undoes
// an earlier fade.
void DirectionalBlood::Setup(bool big, engine::Color color, float height, int direction) {
    const auto& list = big ? bigBloodSprites : bloodSprites;
    if (blood && !list.empty())
        blood->sprite = list[static_cast<size_t>(engine().cosmeticRandom().Range(0, static_cast<int>(list.size())))];
    animateOver = big ? timeToAnimateOverBigBlood : timeToAnimateOverSmallBlood;
    if (blood) blood->color = color;
    // The battle's fake gravity is 0, so a splash lands at once unless a level sets one.
    float g = battle::GameController::FAKE_GRAVITY;
    flightTime = g != 0.0f ? std::abs(2.0f * height / g) * 0.18f : 0.0f;
    // The clock starts below zero while the drop is in flight. Phase clamps that to 0, which gives
    // the splash no width until it lands.
    elapsed = -flightTime;
    engine::Vec3 p = transform().position();
    transform().SetPosition(engine::Vec3{p.x + engine::Clamp01(xOffsetDueToHeight * height) * static_cast<float>(direction), p.y, p.z});
    ApplyPhase();
}

float DirectionalBlood::Lifetime() const {
    return std::max(15.0f, engine::Clamp01(1.0f - static_cast<float>(enabledSplashes) / 50.0f) * timeToLive);
}

float DirectionalBlood::Phase() const {
    // Halfway through animateOver the phase is pi/4 and the width about 0.71. A zero animateOver
    // counts as fully spread and avoids dividing by zero.
    float t = animateOver > 0.0f ? elapsed / animateOver : 1.0f;
    return engine::Clamp01(t) * std::numbers::pi_v<float> / 2.0f;
}

void DirectionalBlood::ApplyPhase() {
    // Without a splash shader the phase spreads the splash: its width grows with sin(phase).
    if (!blood) return;
    engine::Vec3 s = blood->transform().localScale;
    blood->transform().localScale = engine::Vec3{std::sin(Phase()), s.y, s.z};
}

void DirectionalBlood::Update() {
    ApplyPhase();
    float life = Lifetime();
    // The test on timeToFadeOver guards the division below; with 0 the splash stays at full colour
    // until it is switched off.
    if (blood && elapsed > life - timeToFadeOver && timeToFadeOver > 0.0f) {
        float q = (elapsed - (life - timeToFadeOver)) / timeToFadeOver;
        engine::Color c = blood->color;
        // Squaring makes the fade start gently: halfway through the fade time, t is 0.25. It is
        // applied to the colour already faded by earlier frames, so the darkening builds up.
        float t = engine::Clamp01(q * q);
        blood->color = engine::Color{engine::Lerp(c.r, 0.0f, t), engine::Lerp(c.g, 0.0f, t), engine::Lerp(c.b, 0.0f, t),
                                     engine::Lerp(c.a, 0.0f, t)};
    }
    if (elapsed > life) {
        object().SetActive(false);
        return;
    }
    elapsed += engine().time().deltaTime;
}

} // namespace units
