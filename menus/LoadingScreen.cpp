/*
 * Switches scenes through a coroutine that runs on a persistent loader object, and decides when
 * the loading overlay is visible. LoadLevel finds or makes the loader and starts LoadLevelRoutine,
 * which holds back activation until the minimum time has passed. The state is static and shared:
 * loadingAsyncOperation marks a load in progress, and isShownOnRequest tells whether the overlay
 * belongs to a caller or to a load. LateUpdate hides an overlay that neither of them needs any
 * more.
 */
#include "menus/LoadingScreen.h"

#include "engine/base/Log.h"

namespace menus {

LoadingScreen* LoadingScreen::instance = nullptr;
bool LoadingScreen::loadingComplete = false;
std::string LoadingScreen::previousLevel;
std::shared_ptr<engine::AsyncOperation> LoadingScreen::loadingAsyncOperation;
float LoadingScreen::loadStartTime = 0.0f;
bool LoadingScreen::isShownOnRequest = false;

void LoadingScreen::ResetForTests() {
    instance = nullptr;
    loadingComplete = false;
    previousLevel.clear();
    loadingAsyncOperation.reset();
    loadStartTime = 0.0f;
    isShownOnRequest = false;
}

LoadingScreen* LoadingScreen::EnsureLoader(engine::Engine& engine) {
    // The pointer is static, so it may belong to another engine; in that case a new loader is made
    // for this one. An existing loader is returned as it is, with its overlay untouched.
    if (instance && &instance->engine() == &engine) return instance;
    engine::Object* o = engine.Instantiate(TEMPLATE);
    if (o && !o->GetComponent<LoadingScreen>()) {
        engine::LogError("loading", std::string(TEMPLATE) + " has no LoadingScreen component");
        engine.Destroy(o);
        o = nullptr;
    }
    if (!o) {
        // Without its picture the loader still has to switch scenes.
        o = engine.CreateObject("LoadingScreen");
        o->AddComponent<LoadingScreen>();
    }
    o->SetActive(true);
    o->DontDestroyOnLoad();
    instance = o->GetComponent<LoadingScreen>();
    instance->ShowOverlay(false);
    return instance;
}

engine::Object* LoadingScreen::overlay() const { return object().Find("Overlay"); }

bool LoadingScreen::OverlayShown() const {
    engine::Object* o = overlay();
    return o && o->activeSelf();
}

void LoadingScreen::ShowOverlay(bool shown) {
    if (engine::Object* o = overlay()) o->SetActive(shown);
}

void LoadingScreen::Init(engine::Engine& engine) {
    LoadingScreen* loader = EnsureLoader(engine);
    loader->ShowOverlay(true);
}

void LoadingScreen::ShowLoadingScreen(engine::Engine& engine) {
    isShownOnRequest = true;
    Init(engine);
}

void LoadingScreen::HideLoadingScreen() {
    // An overlay that a load has taken over is left alone, since the routine clears the flag when
    // it starts.
    if (!isShownOnRequest) return;
    isShownOnRequest = false;
    if (instance) instance->ShowOverlay(false);
}

std::string LoadingScreen::ResolveSceneName(const std::string& levelName) {
    if (levelName == "MapScene") return "CampaignLevelScene";
    if (levelName == "MainMenu") return "StartScene";
    // A restarted tournament battle asks for the tournament by its short name.
    if (levelName == "Tournament") return "TournamentScene";
    // Saving and leaving a survival night returns to the survival menu, where the kept run
    // is offered again; there is no screen of its own for it.
    if (levelName == "EndlessVorlsPlay") return "EndlessVorlsScene";
    return levelName;
}

void LoadingScreen::LoadLevel(engine::Engine& engine, const std::string& levelName, bool shouldShowLoadingImage,
                              float minimumLoadingTime) {
    LoadingScreen* loader = EnsureLoader(engine);
    loader->StartRoutine(loader->LoadLevelRoutine(levelName, shouldShowLoadingImage, minimumLoadingTime));
}

void LoadingScreen::LoadLevelAsync(engine::Engine& engine, const std::string& levelName,
                                   bool shouldShowLoadingImage, float minimumLoadingTime) {
    Init(engine);
    LoadLevel(engine, levelName, shouldShowLoadingImage, minimumLoadingTime);
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
engine::Routine LoadingScreen::LoadLevelRoutine(std::string levelName, bool shouldShowLoadingImage,
                                                float minimumLoadingTime) {
    engine::Engine& e = engine();
    // Hands the overlay over to LateUpdate, which would otherwise leave it up until
    // HideLoadingScreen is called.
    isShownOnRequest = false;
    if (loadingAsyncOperation && !loadingAsyncOperation->isDone) co_return; // another load runs
    previousLevel = e.scenes().activeSceneName();
    if (shouldShowLoadingImage) Init(e);
    loadingAsyncOperation = e.scenes().LoadSceneAsync(ResolveSceneName(levelName));
    if (!loadingAsyncOperation) co_return; // unknown scene: logged; the overlay hides itself
    loadStartTime = e.time().unscaledTime;
    loadingAsyncOperation->allowSceneActivation = false;
    // A copy of its own keeps the operation alive and the loop on the same load, even if the
    // static pointer is reset.
    std::shared_ptr<engine::AsyncOperation> op = loadingAsyncOperation;
    for (;;) {
        float elapsed = e.time().unscaledTime - loadStartTime;
        if (op->isDone && elapsed >= minimumLoadingTime) {
            e.time().timeScale = 1.0f;
            co_return;
        }
        // With a minimum of 0.25 and a start at 10.0, a frame at 10.2 keeps waiting, while one at
        // 10.3 lets the scene activate. The loop then runs on until the operation reports that it
        // is done.
        if (elapsed > minimumLoadingTime) op->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

void LoadingScreen::LateUpdate() {
    if (!OverlayShown() || isShownOnRequest) return;
    // A null operation also covers an unknown scene, so an overlay raised for it comes down here.
    if (!loadingAsyncOperation || loadingAsyncOperation->isDone) {
        ShowOverlay(false);
    } else {
        engine().time().timeScale = 1.0f;
    }
}

void LoadingScreen::OnDestroy() {
    // A loader that has already been replaced must not clear the pointer to its successor.
    if (instance == this) instance = nullptr;
}

} // namespace menus
