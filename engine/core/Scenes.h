#pragma once
// Named scenes defined in content as "Scenes/<Name>": { "objects": [ object specs ] } in the
// template format. Loading a scene (single mode) removes every object not kept across loads
// and builds the new scene's objects.
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : owner(engine) {}

    const std::string& activeSceneName() const { return activeName; }
    bool Exists(std::string_view name) const;

    // Replaces the scene at the end of the current frame (or at the start of the next frame
    // when called outside one). An unknown scene logs a line, returns false and changes nothing.
    bool LoadScene(std::string_view name);
    // Loads in the background: the operation reaches progress 0.9 when the scene is ready and
    // switches once allowSceneActivation is true (checked every frame). nullptr for an
    // unknown scene (logged); the current scene stays.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    bool IsLoading() const { return pending != nullptr; }

    // Called after each scene has been built, with its name.
    void AddSceneLoadedListener(std::function<void(const std::string&)> listener);

    // Engine loop: advances a pending load; performs the switch when due.
    void EndOfFrame();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesWaited = 0;
        bool synchronous = false;
    };
    void Activate(const std::string& name);

    Engine& owner;
    std::string activeName;
    std::unique_ptr<PendingLoad> pending;
    std::vector<std::function<void(const std::string&)>> listeners;
};

} // namespace engine
