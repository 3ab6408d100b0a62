#pragma once
// The motion of the statue-fall effect. The battle controller puts the fallen statue under
// the effect's statueParent; from the moment the effect is taken from the pool this shakes
// that transform, tips it back toward the statue's own side and lets it settle into the
// ground, starts the statue's own "Collapse" animation (its figure toppling off the
// pedestal) and raises dust along its foot. It only draws: the battle is decided already.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine

namespace units {

class StatueCollapse : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    // A copy taken from the pool starts the fall again from the upright pose.
    void OnEnable() override;
    void Update() override;

    // The pose of statueParent at a time of the fall (seconds since it began), for a statue
    // facing `facing` (+1 faces right, so it tips back to the left).
    struct Pose {
        engine::Vec2 offset;    // local position, world units
        float rotationDegrees;  // local rotation, counter-clockwise
    };
    Pose PoseAt(float seconds, float facing) const;

    std::string collapseAnimation = "Collapse";
    float shakeSeconds = 0.7f;     // the statue trembles before it gives way
    float fallSeconds = 1.6f;      // then tips and settles over this long
    float shakeAmplitude = 0.05f;  // world units of the tremble
    float shakeHertz = 13.0f;
    float tiltDegrees = 12.0f;     // how far the whole statue leans back once settled
    float settleDepth = 0.25f;     // world units it sinks into the ground
    float dustWidth = 2.4f;        // world units of ground along which dust rises
    float dustPerSecond = 60.0f;
    engine::Handle<engine::ParticleSystem> dust;

    float elapsed = 0.0f;

private:
    // The statue under statueParent: plays its collapse once and tells which way it faces.
    void FindStatue();

    engine::Handle<engine::Object> statueParent;
    bool statueFound = false;
    float facing = 1.0f;
    float dustDebt = 0.0f;
};

} // namespace units
