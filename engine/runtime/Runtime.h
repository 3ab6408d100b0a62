#pragma once
// Builds an Engine for the executable (or a whole-game test) and runs its frames: with a
// window and real time by default, or headless with a fixed frame step and no sleeping.
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/CommandLine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime {
public:
    // Frame step of headless runs: a steady 60 frames per game second.
    static constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;

    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    // Game code that must run once the engine exists and before the first scene loads
    // (component registration, stores, services). Added before Init.
    using StartupHook = std::function<bool(Engine&, const RuntimeOptions&, std::string& error)>;
    void AddStartupHook(StartupHook hook) { hooks.push_back(std::move(hook)); }

    // Creates the engine, the back ends, the preferences; runs the hooks; requests the first
    // scene. On failure returns false and sets error to one line for the player.
    bool Init(const std::string& firstScene, std::string& error);
    // After a failed Init: the failure was a command-line value the content refuses (such as a
    // language that is not offered), so the executable answers as for a bad flag.
    bool refusedOption() const { return optionRefused; }

    // Runs frames until the game quits or the --seconds budget is spent; saves the
    // preferences; returns the exit code.
    int Run();
    // One frame (headless step, or the real time since the last frame).
    void Frame();
    // F11 (or Alt+Enter) switches between a window and the whole desktop, remembered in the
    // player preferences.
    void ToggleFullscreenOnF11();

    Engine& engine() { return *engineInstance; }
    const RuntimeOptions& options() const { return opts; }
    PlayerPrefs* prefs() { return playerPrefs.get(); }

    // The content folder used when --content-dir is not given.
    static std::string DefaultContentDir();

private:
    bool Finished() const;

    RuntimeOptions opts;
    std::vector<StartupHook> hooks;
    std::unique_ptr<Engine> engineInstance;
    std::shared_ptr<PlayerPrefs> playerPrefs;
    double lastFrameClock = -1.0;
    bool screenshotTaken = false;
    bool optionRefused = false;
};

} // namespace engine
