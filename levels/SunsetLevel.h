#pragma once
// The levels fought against a setting sun: the sun sinks from its start height to a set
// height over a set time, and its clock takes part in the win rule. `SunsetLevel` is the one
// sun helper the three share; `AmbushLevel` (a lesson on powers and the garrison, then held
// until sunset), `LastAmbushLevel` (held until sunset, then the last wave cleared) and
// `BrantorCounterLevel` (a sword camp that waits until hit or until sunset, won once every
// reinforcement has come and the enemy army is gone) build on it.
#include "battle/BaseLevel.h"
#include "engine/base/Vec.h"

namespace engine {
class Object;
}

namespace levels {

class SunsetLevel : public battle::BaseLevel {
public:
    static constexpr const char* SUN_TEMPLATE = "LevelBackgrounds/Sun";

    void Configure(const engine::Fields& fields) override;
    void LoadBackground() override;
    void DestroyBackground() override;
    void OnDestroy() override;

    // One frame of the sun's travel.
    void SunStep();
    bool IsPastSunset() const { return sunClock > timeForSunToSet; }

    engine::Object* sunObject = nullptr;
    float timeForSunToSet = 145.0f;
    float sunClock = 0.0f;
    float sunSetPositionY = -1.65f;
    engine::Vec3 sunStartPosition;
};

class LastAmbushLevel : public SunsetLevel {
public:
    void Update() override;
    void CheckWinConditions() override;
};

class BrantorCounterLevel : public SunsetLevel {
public:
    void Start() override;
    void Update() override;
    void CheckWinConditions() override;

    bool enemyAttackStarted = false;
};

} // namespace levels
