/*
 * Holds at most one pending scene load, with a newer request replacing the older, and carries it
 * out in EndOfFrame. LoadScene and LoadSceneAsync only record the request, so the caller's objects
 * are not torn down beneath it. Both kinds of load end in Activate, which swaps the objects and
 * then calls the listeners.
 */
#include "engine/core/Scenes.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
std::string SceneTemplate(std::string_view name) { return "Scenes/" + std::string(name); }
} // namespace

bool SceneManager::Exists(std::string_view name) const {
    return !name.empty() && ContentStore::IsValidName(name) && owner.content().Exists(SceneTemplate(name));
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Exists(name)) {
        LogError("scenes", Cat("no scene named '", name, "'"));
        return false;
    }
    auto load = std::make_unique<PendingLoad>();
    load->name = std::string(name);
    load->operation = std::make_shared<AsyncOperation>();
    load->synchronous = true;
    pending = std::move(load);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Exists(name)) {
        LogError("scenes", Cat("no scene named '", name, "'"));
        return nullptr;
    }
    auto load = std::make_unique<PendingLoad>();
    load->name = std::string(name);
    load->operation = std::make_shared<AsyncOperation>();
    auto op = load->operation;
    pending = std::move(load);
    return op;
}

void SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    if (listener) listeners.push_back(std::move(listener));
}

void SceneManager::EndOfFrame() {
    if (!pending) return;
    if (!pending->synchronous) {
        // The scene counts as read after one frame in the background.
        if (pending->framesWaited++ < 1) return;
        // The first call sees framesWaited at 0 and returns, the second sees 1 and arrives here.
        // Progress then stays at 0.9 for as long as activation is withheld.
        pending->operation->progress = 0.9f;
        if (!pending->operation->allowSceneActivation) return;
    }
    // Taken out of pending first, so a load requested during Activate is kept for a later
    // EndOfFrame.
    std::unique_ptr<PendingLoad> load = std::move(pending);
    Activate(load->name);
    load->operation->progress = 1.0f;
    load->operation->isDone = true;
}

void SceneManager::Activate(const std::string& name) {
    // Checked before anything is unloaded, so an unreadable scene leaves the current one whole.
    const Json* spec = owner.templates().Find(SceneTemplate(name));
    if (!spec || !spec->is_object()) {
        LogError("scenes", Cat("scene '", name, "' could not be read; staying in '", activeName, "'"));
        return;
    }
    owner.UnloadSceneObjects();
    // Set before the objects are built, so code run while building them reads the new scene's
    // name.
    activeName = name;
    owner.ResetLevelClock();
    auto objects = spec->find("objects");
    if (objects != spec->end()) owner.templates().InstantiateMany(*objects, SceneTemplate(name));
    // Listeners may load another scene; copy first.
    auto calls = listeners;
    for (auto& listener : calls) listener(name);
}

} // namespace engine
