#pragma once
// The engine's clocks. Game time is scaled by timeScale (0 freezes it and stops physics
// steps); unscaled time is real time as the loop saw it. Game time counts from the start of
// the process and is never reset by a scene load.
namespace engine {

struct Time {
    // Length of one physics step in game seconds. Box2D wants a step that does not vary.
    static constexpr float FIXED_DELTA = 0.02f;
    // A frame longer than this is cut short: a slow frame slows the game instead of
    // running a burst of physics steps to catch up.
    static constexpr float MAXIMUM_DELTA = 1.0f / 3.0f;

    float timeScale = 1.0f;

    // Game seconds since start; during physics steps this reads the physics clock.
    float time = 0.0f;
    float deltaTime = 0.0f;
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedTime = 0.0f;
    float fixedDeltaTime = FIXED_DELTA;
    float timeSinceLevelLoad = 0.0f;
    long frameCount = 0;
    long fixedStepCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
