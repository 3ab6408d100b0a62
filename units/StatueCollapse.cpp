/*
 * Plays the fall from a single clock: each Update adds the frame's time to elapsed and overwrites
 * the parent's pose with what PoseAt gives for that moment, so no error builds up in the motion.
 * Awake takes the parent from the StatueDeath on the same object, and without a parent nothing
 * moves. FindStatue tries again on each update until a statue has been put there, while the dust
 * carries its fractional remainder from frame to frame.
 */
#include "units/StatueCollapse.h"

#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "units/AnimationTracks.h"
#include "units/Statue.h"

#include <cmath>

namespace units {

void StatueCollapse::Configure(const engine::Fields& fields) {
    fields.Read("collapseAnimation", collapseAnimation);
    fields.Read("shakeSeconds", shakeSeconds);
    fields.Read("fallSeconds", fallSeconds);
    fields.Read("shakeAmplitude", shakeAmplitude);
    fields.Read("shakeHertz", shakeHertz);
    fields.Read("tiltDegrees", tiltDegrees);
    fields.Read("settleDepth", settleDepth);
    fields.Read("dustWidth", dustWidth);
    fields.Read("dustPerSecond", dustPerSecond);
    dust = fields.ComponentRef<engine::ParticleSystem>("dust");
}

void StatueCollapse::Awake() {
    if (auto* holder = object().GetComponent<StatueDeath>()) statueParent = holder->statueParent;
}

void StatueCollapse::OnEnable() {
    elapsed = 0.0f;
    dustDebt = 0.0f;
    statueFound = false;
    facing = 1.0f;
    if (statueParent) {
        // The last fall left this transform tilted and sunk, so a reused copy has to be set
        // upright.
        statueParent->transform().localPosition = engine::Vec3{};
        statueParent->transform().localRotation = 0.0f;
    }
}

StatueCollapse::Pose StatueCollapse::PoseAt(float seconds, float towards) const {
    // With the defaults, 1.5 s gives u = 0.8 / 1.6 = 0.5: half the tremble is left, and a
    // right-facing statue leans 6 degrees and has sunk 0.125. A fallSeconds of zero or less jumps
    // to the end pose instead of dividing by it.
    float u = fallSeconds > 0.0f ? engine::Clamp01((seconds - shakeSeconds) / fallSeconds) : (seconds >= shakeSeconds ? 1.0f : 0.0f);
    float eased = u * u * (3.0f - 2.0f * u);
    // The tremble fades out as the statue comes to rest.
    float tremble = shakeAmplitude * (1.0f - u) * std::sin(2.0f * engine::PI * shakeHertz * seconds);
    return Pose{engine::Vec2{tremble, -settleDepth * eased}, tiltDegrees * eased * towards};
}

void StatueCollapse::FindStatue() {
    if (statueFound || !statueParent) return;
    Statue* statue = statueParent->GetComponentInChildren<Statue>(true);
    if (!statue) return;
    statueFound = true;
    facing = statue->transform().lossyScale().x < 0.0f ? -1.0f : 1.0f;
    AnimationTracks* tracks = statue->object().GetComponentInChildren<AnimationTracks>(true);
    if (tracks && tracks->HasAnimation(collapseAnimation)) tracks->SetAnimation(0, collapseAnimation, false);
}

void StatueCollapse::Update() {
    if (!statueParent) return;
    FindStatue();
    float dt = engine().time().deltaTime;
    elapsed += dt;
    Pose pose = PoseAt(elapsed, facing);
    statueParent->transform().localPosition = engine::Vec3{pose.offset, 0.0f};
    statueParent->transform().localRotation = pose.rotationDegrees;

    // Dust rises along the foot while the statue moves.
    if (!dust || elapsed > shakeSeconds + fallSeconds) return;
    // At 60 per second a 0.02 s frame adds 1.2: one particle is emitted and 0.2 waits, so the rate
    // does not depend on frame length.
    dustDebt += dustPerSecond * dt;
    engine::Vec3 foot = object().transform().position();
    engine::Random& random = engine().cosmeticRandom();
    for (; dustDebt >= 1.0f; dustDebt -= 1.0f)
        dust->Emit(1, engine::Vec2{foot.x + random.Range(-0.5f, 0.5f) * dustWidth, foot.y});
}

} // namespace units
