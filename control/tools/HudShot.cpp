// Pictures of the battle HUD without the game runtime: the army view with a build queue, a
// unit under direct control, the pause menu, the start scroll and the power bar with two
// powers running and a tooltip, each written as a PNG.
//   hud_shot [--level NAME] OUT_PREFIX      (writes OUT_PREFIX-army.png, -control.png, ...)
#include "battle/Autoplay.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/ControlComponents.h"
#include "control/HudController.h"
#include "control/HudInventory.h"
#include "control/UserInterface.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFactory.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextMetricsMeasure.h"
#include "engine/ui/UiSystem.h"
#include "powers/lines/EarthquakeEffect.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "units/Giant.h"
#include "units/Unit.h"

#include <cstdio>
#include <string>

namespace {

bool Shot(engine::Engine& engine, engine::RenderSystem& render, const std::string& path) {
    bool written = false;
    render.RequestScreenshot(path, [&](bool ok) { written = ok; });
    engine.Frame(1.0f / 60.0f);
    std::printf("%s %s\n", written ? "wrote" : "could not write", path.c_str());
    return written;
}

} // namespace

int main(int argc, char** argv) {
    std::string level = "Skirmish1";
    std::string prefix = "hud";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--level" && i + 1 < argc) level = argv[++i];
        else prefix = a;
    }
    engine::RegisterPhysicsComponents();
    engine::RegisterAudioComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterUiComponents();
    battle::RegisterComponents();
    control::RegisterComponents();
    engine::Engine engine{engine::ContentStore(GAME_CONTENT_DIR)};
    auto input = engine::CreateInputSystem(true);
    auto* script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
    engine.Set<engine::InputSystem>(input);
    engine.Set<engine::PhysicsWorld>(engine::CreatePhysicsWorld(engine));
    engine.Set<engine::AudioSystem>(engine::CreateAudioSystem(true));
    engine::RenderSettings settings;
    settings.pixelsWhenHeadless = true;
    auto* render = engine.Set<engine::RenderSystem>(engine::CreateRenderSystem(engine, true, settings));
    engine.Set<engine::Localization>(std::make_shared<engine::Localization>(engine.content()));
    engine::UiSystem* ui = engine::CreateUiSystem(engine);
    if (render->textMetrics()) ui->SetTextMeasure(std::make_shared<engine::TextMetricsMeasure>(*render->textMetrics()));
    control::AddHudToBattleScenes(engine);
    // The store in memory (nothing is saved), set before the battle: the power bar reads the
    // shop catalogue when it builds its cards.
    engine::PlayerPrefs prefs;
    progress::SetPlayerPrefs(&prefs);
    progress::SetContentStore(&engine.content());
    battle::GameController::GameLevel = level;
    if (!engine.scenes().LoadScene("GameScene")) return 2;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
    };
    frames(120);
    auto* gc = battle::GameController::instance;
    auto* hud = control::HudController::instance;
    if (!gc || !hud || !gc->friendlyTeam) return 3;
    battle::Team& side = *gc->friendlyTeam;
    side.gold += 1500;
    side.QueueUnit(units::Unit::Type::BRANTOR);
    side.QueueUnit(units::Unit::Type::BRANTOR);
    side.QueueUnit(units::Unit::Type::PIKOVAR);
    // A mage for the mage's panel where the level sells them (built while the army shot waits).
    if (units::Unit::GetUnitData(engine, units::Unit::Type::ZORCANTH)) side.SpawnUnitNow(units::Unit::Type::ZORCANTH, true, nullptr, nullptr);
    frames(60);
    bool ok = Shot(engine, *render, prefix + "-army.png");

    // Direct control of the first sword unit, with the joystick pushed forward.
    units::Unit* sword = nullptr;
    for (units::Unit* u : side.units)
        if (u->type == units::Unit::Type::BRANTOR && !u->IsDead()) sword = u;
    if (sword && control::UserInterface::instance) {
        control::UserInterface::instance->SetUnitSelected(sword);
        frames(2);
        script->MouseDown({175.0f, 175.0f}, engine::MOUSE_LEFT, engine.time().frameCount + 1);
        script->MouseMove({240.0f, 190.0f}, engine.time().frameCount + 3);
        frames(30);
        ok = Shot(engine, *render, prefix + "-control.png") && ok;
        script->MouseUp({240.0f, 190.0f}, engine::MOUSE_LEFT, engine.time().frameCount + 1);
        frames(2);
        control::UserInterface::instance->DeselectUnit();
        frames(2);
    }
    // The full army's panels: the archer aiming with the dots, the mage's two cooldowns and
    // its minion limit, the giant leader's stomp cooldown.
    auto first = [&](units::Unit::Type type) -> units::Unit* {
        for (units::Unit* u : side.units)
            if (u->type == type && !u->IsDead()) return u;
        return nullptr;
    };
    auto* picker = control::UserInterface::instance;
    if (units::Unit* archer = first(units::Unit::Type::ARCHER); archer && picker) {
        picker->SetUnitSelected(archer);
        frames(2);
        // One shot first, so an arrow is in flight and the follow button shows.
        script->MouseDown({900.0f, 300.0f}, engine::MOUSE_LEFT, engine.time().frameCount + 1);
        frames(40);
        script->MouseUp({900.0f, 300.0f}, engine::MOUSE_LEFT, engine.time().frameCount + 1);
        frames(20);
        script->MouseDown({1000.0f, 420.0f}, engine::MOUSE_LEFT, engine.time().frameCount + 1);
        frames(30);
        ok = Shot(engine, *render, prefix + "-archer.png") && ok;
        script->MouseUp({1000.0f, 420.0f}, engine::MOUSE_LEFT, engine.time().frameCount + 1);
        frames(2);
        picker->DeselectUnit();
        frames(2);
    }
    if (units::Unit* mage = first(units::Unit::Type::ZORCANTH); mage && picker) {
        picker->SetUnitSelected(mage);
        frames(2);
        script->KeyDown(engine::Key::Q, engine.time().frameCount + 1);
        frames(80);
        script->KeyUp(engine::Key::Q, engine.time().frameCount + 1);
        script->KeyDown(engine::Key::SPACE, engine.time().frameCount + 1);
        frames(3);
        script->KeyUp(engine::Key::SPACE, engine.time().frameCount + 1);
        frames(60);
        ok = Shot(engine, *render, prefix + "-mage.png") && ok;
        picker->DeselectUnit();
        frames(2);
    }
    if (auto* leader = dynamic_cast<units::Giant*>(first(units::Unit::Type::GIANT_LEADER)); leader && picker) {
        picker->SetUnitSelected(leader);
        // The stomp's cooldown runs from the start of the battle.
        for (int i = 0; i < 60 * 25 && leader->StunCooldown() < 1.0f; ++i) frames(1);
        frames(2);
        script->KeyDown(engine::Key::Q, engine.time().frameCount + 1);
        frames(3);
        script->KeyUp(engine::Key::Q, engine.time().frameCount + 1);
        // The crack opens at the stomp's hit event; shown just after it, before it fades.
        for (int i = 0; i < 120 && !engine.FindObjectOfType<powers::EarthquakeEffect>(); ++i) frames(1);
        frames(8);
        ok = Shot(engine, *render, prefix + "-crack.png") && ok;
        frames(100);
        ok = Shot(engine, *render, prefix + "-giant.png") && ok;
        picker->DeselectUnit();
        frames(2);
    }
    // The healer's glow: a controlled healer beside a hurt ally heals on Space.
    if (units::Unit* healer = first(units::Unit::Type::VELITH); healer && picker) {
        units::Unit* hurt = nullptr;
        for (units::Unit* u : side.units)
            if (u != healer && !u->IsDead() && u->type != units::Unit::Type::STATUE) hurt = u;
        if (hurt) {
            hurt->SetPosition(healer->transform().position() + engine::Vec3{1.5f, 0.0f, 0.0f});
            hurt->health = hurt->maxHealth * 0.4f;
        }
        picker->SetUnitSelected(healer);
        frames(2);
        script->KeyDown(engine::Key::SPACE, engine.time().frameCount + 1);
        for (int i = 0; i < 120 && !healer->IsAttacking(false); ++i) frames(1);
        frames(12);
        script->KeyUp(engine::Key::SPACE, engine.time().frameCount + 1);
        ok = Shot(engine, *render, prefix + "-healer.png") && ok;
        picker->DeselectUnit();
        frames(2);
    }
    hud->TogglePauseMenu();
    frames(2);
    ok = Shot(engine, *render, prefix + "-pause.png") && ok;
    hud->TogglePauseMenu();
    frames(2);
    hud->ShowStartScroll();
    frames(2);
    ok = Shot(engine, *render, prefix + "-scroll.png") && ok;
    hud->HideStartScroll();
    frames(2);

    // The power bar with a stock of items, rage and haste cast.
    using progress::ShopItemType;
    for (ShopItemType item : {ShopItemType::MINER_GOLD_RUSH, ShopItemType::BRANTOR_RAGE, ShopItemType::QUIVREL_RAIN,
                              ShopItemType::PIKOVAR_MADNESS, ShopItemType::STATUE_TURRET, ShopItemType::LIGHTNING_STORM,
                              ShopItemType::TRAINING_HASTE, ShopItemType::RAISE_GOLD, ShopItemType::HEAL})
        progress::ShopData::GiveItem(item, 3, false);
    if (auto* bar = control::HudInventory::instance) {
        bar->UpdateInventory();
        bar->UseItem(ShopItemType::BRANTOR_RAGE);
        bar->UseItem(ShopItemType::TRAINING_HASTE);
        frames(300);
        bar->ShowTooltip(ShopItemType::LIGHTNING_STORM);
        frames(2);
        ok = Shot(engine, *render, prefix + "-powers.png") && ok;
    } else {
        ok = false;
    }
    progress::SetPlayerPrefs(nullptr);
    progress::SetContentStore(nullptr);
    return ok ? 0 : 1;
}
