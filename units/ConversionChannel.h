#pragma once
// The pooled effect through which a converting undead seizes a living enemy: a wisp drifts
// from the undead to its victim at a constant speed, settles on the victim's head and holds
// it (the victim is being reaped: driven toward the enemy, unable to block) for a few
// seconds. The undead cannot attack while it runs. Source and victim are held by handles, so
// either may die or go back to the pool while the wisp is out.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <limits>

namespace units {

class Unit;

class ConversionChannel : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Update() override;

    void ChannelStart(Unit* source, Unit* target);
    // Releases a living victim and returns the wisp to the pool.
    void ChannelFinish();
    bool IsChanneling() const;
    // The victim's middle before arrival, the top of its head after.
    engine::Vec3 GetAnchorPoint() const;

    engine::Handle<Unit> sourceUnit, targetUnit;
    bool hasArrived = false;
    float repeatMoveRate = 1.0f;
    float convertTimeLimit = 5.0f;
    engine::Vec3 startPosition;
    float arrivalTime = 0.0f;
    float elapsed = 0.0f;
    float lastDistance = std::numeric_limits<float>::max();

private:
    void Mirror(float xScale);
};

} // namespace units
