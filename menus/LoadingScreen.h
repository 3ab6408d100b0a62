#pragma once
// The one scene loader. Every scene change goes through LoadLevel: the next scene loads in
// the background and replaces the current one only after a minimum time of real seconds;
// the loader remembers which scene was left. It owns the loading overlay, a full-screen
// picture above everything that lives across scene changes and can also be shown on
// request while something other than a scene loads.
//
// The loader runs its routine on its own persistent object, so a screen that is hidden or
// destroyed while the load waits cannot leave a half-done load behind that blocks every
// later one. The minimum time is measured on the unscaled clock throughout.
#include "engine/core/Engine.h"

#include <memory>
#include <string>

namespace menus {

class LoadingScreen : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/LoadingScreen";
    // Every caller in the game passes this.
    static constexpr float DEFAULT_MINIMUM_SECONDS = 0.25f;

    static LoadingScreen* instance;
    static bool loadingComplete;
    static std::string previousLevel;
    static std::shared_ptr<engine::AsyncOperation> loadingAsyncOperation;
    static float loadStartTime;
    static bool isShownOnRequest;

    // Starts loading the scene on the loader. A request made while another load runs is
    // dropped; an unknown scene is logged and changes nothing.
    static void LoadLevel(engine::Engine& engine, const std::string& levelName, bool shouldShowLoadingImage,
                          float minimumLoadingTime = DEFAULT_MINIMUM_SECONDS);
    // The same, with the overlay made visible first.
    static void LoadLevelAsync(engine::Engine& engine, const std::string& levelName, bool shouldShowLoadingImage,
                               float minimumLoadingTime = DEFAULT_MINIMUM_SECONDS);
    // Creates the loader and overlay if needed and shows the overlay.
    static void Init(engine::Engine& engine);
    static void ShowLoadingScreen(engine::Engine& engine);
    static void HideLoadingScreen();
    // The scene a requested name loads: the old names "MapScene" and "MainMenu" are the
    // campaign map and the main menu, "Tournament" the tournament's screens, and the survival
    // save-and-quit's "EndlessVorlsPlay" the survival menu.
    static std::string ResolveSceneName(const std::string& levelName);
    // Forgets all loader state (tests; a new engine in the same process).
    static void ResetForTests();

    // The overlay's visual: the child named "Overlay" of the loader's object (the loader
    // itself stays active so its routine always runs).
    engine::Object* overlay() const;
    bool OverlayShown() const;

    void OnDestroy() override;
    void LateUpdate() override;

private:
    static LoadingScreen* EnsureLoader(engine::Engine& engine);
    void ShowOverlay(bool shown);
    engine::Routine LoadLevelRoutine(std::string levelName, bool shouldShowLoadingImage, float minimumLoadingTime);
};

} // namespace menus
