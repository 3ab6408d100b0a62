#pragma once
// A headless battle of one of the campaign levels with the real HUD, on the null back ends:
// the control tests' harness with the level classes registered, in-memory preferences and a
// bridge hook that records the analytics events in order.
#include "battle/BaseLevel.h"
#include "control/tests/ControlHarness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "levels/LevelsComponents.h"

#include <memory>
#include <string>
#include <vector>

namespace levels::testing {

using control::testing::FRAME_SECONDS;

class RecordingBridge : public battle::BridgeHooks {
public:
    void LogEvent(std::string_view event, std::string_view, std::string_view) override { events.emplace_back(event); }
    bool Saw(std::string_view event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }
    std::vector<std::string> events;
};

class LevelHarness : public control::testing::ControlHarness {
public:
    LevelHarness() {
        levels::RegisterComponents();
        engine->Set<engine::PlayerPrefs>(prefs);
    }
    // Loads the level's battle; the recording hooks go in before the level's own start-up.
    bool StartLevel(const std::string& level) {
        engine->scenes().AddSceneLoadedListener([this](const std::string&) {
            if (auto* gc = engine->FindObjectOfType<battle::GameController>(true)) gc->services.bridge = bridge;
        });
        return Start(level);
    }
    // Runs frames until the condition holds or the game seconds run out; true when it held.
    template <class F> bool RunUntil(F condition, float gameSeconds) {
        float end = engine->time().time + gameSeconds;
        for (int guard = 0; guard < 200000 && !condition(); ++guard) {
            if (engine->time().time > end) return false;
            Frames(1);
        }
        return condition();
    }
    template <class T> T& level() const { return *static_cast<T*>(battle::BaseLevel::instance); }

    std::shared_ptr<engine::PlayerPrefs> prefs = std::make_shared<engine::PlayerPrefs>();
    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
};

} // namespace levels::testing
