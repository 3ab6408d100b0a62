#pragma once
// A headless battle with the HUD for the control tests: the real "GameScene" (battle
// controller, level, HUD) on the null back ends, with scripted mouse, touch and key input
// and a sound hook that records what was asked to play.
#include "battle/Autoplay.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/ControlComponents.h"
#include "control/HudController.h"
#include "control/UserInterface.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/ContentStore.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiSystem.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"
#include "units/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace control::testing {

inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

class RecordingSounds : public battle::SoundHooks {
public:
    void PlayRandomSound(std::string_view group, engine::Vec3, float, bool, int, battle::SoundChannel) override {
        played.emplace_back(group);
    }
    int Count(std::string_view group) const {
        int n = 0;
        for (const auto& g : played) n += g == group ? 1 : 0;
        return n;
    }
    std::vector<std::string> played;
};

class ControlHarness {
public:
    ControlHarness() : engine(std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR))) {
        engine::RegisterPhysicsComponents();
        engine::RegisterAudioComponents();
        engine::RegisterRenderComponents();
        engine::RegisterAnimationComponents();
        battle::RegisterComponents();
        menus::RegisterComponents();
        engine::RegisterUiComponents();
        control::RegisterComponents();
        auto input = engine::CreateInputSystem(true);
        script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
        engine->Set<engine::InputSystem>(input);
        engine->Set<engine::AudioSystem>(engine::CreateAudioSystem(true));
        engine->Set<engine::Localization>(std::make_shared<engine::Localization>(engine->content()));
        engine::CreateUiSystem(*engine);
        control::AddHudToBattleScenes(*engine);
        UserInterface::developerShortcuts = false;
        // A scene load left waiting by an earlier harness's engine would make this one's
        // loads wait behind it.
        menus::LoadingScreen::ResetForTests();
    }
    ~ControlHarness() {
        engine.reset();
        UserInterface::developerShortcuts = false;
        menus::LoadingScreen::ResetForTests();
    }

    // Loads the battle scene with the level and runs its first frames.
    bool Start(const std::string& level = "Skirmish1") {
        battle::GameController::GameLevel = level;
        if (!engine->scenes().LoadScene("GameScene")) return false;
        Frames(2);
        auto* gc = controller();
        if (!gc || !gc->friendlyTeam) return false;
        gc->services.sound = sounds;
        return true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(FRAME_SECONDS);
    }
    long Frame() const { return engine->time().frameCount; }

    // A click (mouse down, then up one frame later) at a screen point, y up.
    void Click(engine::Vec2 screen) {
        script->MouseDown(screen, engine::MOUSE_LEFT, Frame() + 1);
        script->MouseUp(screen, engine::MOUSE_LEFT, Frame() + 2);
        Frames(3);
    }
    engine::Vec2 ScreenOf(engine::Vec2 world) const {
        engine::CameraView view;
        view.position = controller()->camera.position.XY();
        view.size = controller()->camera.orthographicSize;
        view.aspect = controller()->camera.aspect;
        return view.WorldToScreen(world);
    }
    engine::Vec2 WorldOf(engine::Vec2 screen) const {
        engine::CameraView view;
        view.position = controller()->camera.position.XY();
        view.size = controller()->camera.orthographicSize;
        view.aspect = controller()->camera.aspect;
        return view.ScreenToWorld(screen);
    }
    // A unit of the player's side standing at a world point.
    units::Unit* Spawn(units::Unit::Type type, engine::Vec2 at) {
        units::Unit* u = player().SpawnUnitNow(type, true, nullptr, nullptr);
        if (u) u->SetPosition(engine::Vec3{at.x, at.y, 0.0f});
        return u;
    }

    battle::GameController* controller() const { return battle::GameController::instance; }
    battle::Team& player() const { return *controller()->friendlyTeam; }
    battle::Team& computer() const { return *controller()->enemyTeam; }
    HudController& hud() const { return *HudController::instance; }
    UserInterface& ui() const { return *UserInterface::instance; }

    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* script = nullptr;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
};

} // namespace control::testing
