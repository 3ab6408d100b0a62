/*
 * Makes the HUD and control components known by name to the component registry and hooks scene
 * loading, so that a battle scene has a camera and a HUD as soon as it is loaded.
 */
#include "control/ControlComponents.h"

#include "control/ArcherControls.h"
#include "control/Controls.h"
#include "control/HudController.h"
#include "control/HudInventory.h"
#include "control/MapTrail.h"
#include "control/Overlays.h"
#include "control/PersonalityMessage.h"
#include "control/ResultScreens.h"
#include "control/ScreenComponents.h"
#include "control/UserInterface.h"
#include "control/VectorIcon.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"

namespace control {

// The strings are the names templates use for these types. They must go on matching the template
// data, so renaming a class here does not mean changing its string.
void RegisterComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<HudController>("HudController");
    r.Register<UnitQueueButton>("UnitQueueButton");
    r.Register<HudInventory>("HudInventory");
    r.Register<InventoryCard>("InventoryCard");
    r.Register<HudAddUnit>("HudAddUnit");
    r.Register<UserInterface>("UserInterface");
    r.Register<EffectButton>("EffectButton");
    r.Register<BattlefieldScroll>("BattlefieldScroll");
    r.Register<Controls>("Controls");
    r.Register<ArcherControls>("ArcherControls");
    r.Register<PauseMenu>("PauseMenu");
    r.Register<StartOfGameScroll>("StartOfGameScroll");
    r.Register<WinMenu>("WinMenu");
    r.Register<MapTrail>("MapTrail");
    r.Register<DefeatMenu>("DefeatMenu");
    r.Register<UnitUnlocked>("UnitUnlocked");
    r.Register<EndOfGameMenu>("EndOfGameMenu");
    r.Register<TutorialArrow>("TutorialArrow");
    r.Register<FadeOutIn>("FadeOutIn");
    r.Register<FollowUnit>("FollowUnit");
    r.Register<HideInPlatform>("HideInPlatform");
    r.Register<AutoSetAnchorPosForIphonex>("AutoSetAnchorPosForIphonex");
    r.Register<VectorIcon>("VectorIcon");
    r.Register<PersonalityMessage>("PersonalityMessage");
}

// The listener stays registered and holds the engine by reference, so the engine must outlive it.
// Scenes with any other name are left untouched.
void AddHudToBattleScenes(engine::Engine& engine) {
    engine.scenes().AddSceneLoadedListener([&engine](const std::string& name) {
        if (name != "GameScene") return;
        if (!engine.FindObjectOfType<engine::Camera>(true)) {
            engine::Object* camera = engine.CreateObject("Main Camera");
            // Ten units off the z = 0 plane, so the camera does not sit in it.
            camera->transform().localPosition = engine::Vec3{0.0f, 0.0f, -10.0f};
            camera->AddComponent<engine::Camera>();
        }
        // A scene that brings its own HudController keeps it, and no second HUD is built. By now a
        // camera exists, whether the scene's own or the one just made.
        if (!engine.FindObjectOfType<HudController>(true)) engine.Instantiate("Prefab/Hud");
    });
}

} // namespace control
