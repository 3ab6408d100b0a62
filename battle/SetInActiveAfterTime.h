#pragma once
// Give a pooled object back to its pool by deactivating it after a delay in game seconds
// (an inactive pooled copy is free again). The wait pauses while time is frozen.
#include "engine/core/Engine.h"

namespace battle {

// Starts the wait every time the object is enabled.
class SetInActiveAfterTime : public engine::Component {
public:
    float secondsToWait = 1.0f;

    void Configure(const engine::Fields& fields) override { fields.Read("secondsToWait", secondsToWait); }
    void OnEnable() override;

protected:
    engine::Routine DeactivateAfterRoutine();
};

// Starts the wait only when asked (a landing arrow's detached flame trail lingers this way).
class SetInActiveAfterTimeOnDemand : public SetInActiveAfterTime {
public:
    void OnEnable() override {}
    void StartTimer();
};

} // namespace battle
