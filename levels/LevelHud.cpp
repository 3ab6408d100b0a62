/*
 * Lets level code point at, enable, show and hide parts of the battle HUD, and lets it slow the
 * game's time. The HUD helpers look up the shared HUD or arrow on use and do nothing when a piece
 * is absent, in most cases logging it by name. LevelClock changes the time scale only when
 * MayChange agrees, and remembers in one flag that the slowdown is its own, so that Lift undoes
 * nothing else.
 */
#include "levels/LevelHud.h"

#include "battle/GameController.h"
#include "control/HudController.h"
#include "control/ScreenComponents.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "units/Unit.h"

#include <algorithm>

namespace levels {

using battle::GameController;

void LevelHud::Missing(const char* name) {
    // The insert succeeds only for a new name, so a helper called every frame logs a lost piece
    // once.
    if (reported.insert(name).second) engine::LogWarning("level", engine::Cat("no ", name, " on the HUD; that part of the lesson is skipped"));
}

control::HudController* LevelHud::Hud() {
    if (!control::HudController::instance) Missing("battle HUD");
    return control::HudController::instance;
}

engine::Object* LevelHud::Piece(engine::Object* piece, const char* name) {
    if (!piece) Missing(name);
    return piece;
}

engine::Object* LevelHud::BuildButton(int index) {
    control::HudController* hud = Hud();
    if (!hud) return nullptr;
    auto i = static_cast<size_t>(index);
    // A negative index becomes a huge size_t and fails this test too, giving null like any index
    // past the end.
    engine::Object* b = i < hud->unitBuildButtons.size() ? hud->unitBuildButtons[i].get() : nullptr;
    return Piece(b, index == 0 ? "miner build button" : "sword build button");
}

void LevelHud::ArrowAtScreen(engine::Vec2 screen, float distance, float seconds) {
    if (!control::TutorialArrow::instance) {
        Missing("tutorial arrow");
        return;
    }
    // Here the distance is scaled to pixels first; ArrowAt hands its distance to PointAtButton
    // unscaled.
    control::TutorialArrow::instance->PointAt(engine::Vec3{screen.x, screen.y, 0.0f}, distance * ARROW_PIXELS_PER_UNIT, seconds);
}

void LevelHud::ArrowAt(engine::Object* hudPiece, const char* name, float distance, float seconds) {
    if (!Piece(hudPiece, name)) return;
    if (!control::TutorialArrow::instance) {
        Missing("tutorial arrow");
        return;
    }
    control::TutorialArrow::instance->PointAtButton(*hudPiece, distance, seconds);
}

// Projects the unit's place through the current camera once, so the point passed on is a fixed
// screen position; following a moving unit takes repeated calls.
void LevelHud::ArrowAtUnit(const units::Unit* unit, float distance, float seconds) {
    GameController* gc = GameController::instance;
    if (!unit || !gc) return;
    engine::CameraView view;
    view.position = gc->camera.position.XY();
    view.size = gc->camera.orthographicSize;
    view.aspect = gc->camera.aspect;
    // The centre of the unit's body rather than its feet.
    engine::Vec2 world{unit->X(), unit->Y() + 0.8f};
    ArrowAtScreen(view.WorldToScreen(world), distance, seconds);
}

void LevelHud::SetInteractable(engine::Object* piece, const char* name, bool interactable) {
    if (!Piece(piece, name)) return;
    if (auto* s = piece->GetComponent<engine::Selectable>()) s->SetInteractable(interactable);
}

void LevelHud::SetBuildButtonEnabled(int index, bool enabled) {
    engine::Object* b = BuildButton(index);
    if (!b) return;
    // Acts only on a change, so repeated calls with the same value cost no further SetEnabled.
    if (auto* button = b->GetComponent<engine::Button>(); button && button->enabled() != enabled) button->SetEnabled(enabled);
}

void LevelHud::ShowSkip(bool shown) {
    control::HudController* hud = Hud();
    if (!hud) return;
    if (engine::Object* skip = Piece(hud->skipTutorialButton.get(), "skip button"); skip && skip->activeSelf() != shown)
        skip->SetActive(shown);
}

void LevelHud::ShowSwipe(bool shown) {
    control::HudController* hud = Hud();
    if (!hud) return;
    if (engine::Object* swipe = Piece(hud->swipeAnimation.get(), "swipe animation"); swipe && swipe->activeSelf() != shown)
        swipe->SetActive(shown);
}

void LevelHud::HideInventory() {
    control::HudController* hud = Hud();
    // A HUD without an inventory is accepted silently, unlike the other pieces.
    if (hud && hud->inventoryHud) hud->inventoryHud->SetActive(false);
}

void LevelHud::BindSkip(std::function<void()> onSkip) {
    control::HudController* hud = Hud();
    engine::Object* skip = hud ? Piece(hud->skipTutorialButton.get(), "skip button") : nullptr;
    if (!skip) return;
    // The true argument includes inactive buttons, so the skip button can be bound while hidden.
    // Listeners add up: binding twice runs onSkip twice per click.
    for (engine::Button* b : skip->GetComponentsInChildren<engine::Button>(true)) b->onClick.AddListener(onSkip);
}

void LevelHud::ResetButtonTint(engine::Object* button) {
    if (!button) return;
    if (auto* g = button->GetComponent<engine::Graphic>()) g->tint = engine::Color::White();
}

// ---- LevelClock -------------------------------------------------------------------------

bool LevelClock::MayChange() const {
    // Refuses once a team has won, while the shop is open or while the pause menu shows. The HUD
    // is read directly here, so its absence is not logged and just drops the pause check.
    GameController* gc = GameController::instance;
    if (!gc || gc->winningTeam || gc->services.shop->IsShopOpen()) return false;
    if (control::HudController* hud = control::HudController::instance; hud && hud->IsPauseMenuShown()) return false;
    // A clock stopped by someone else (the pause, the start scroll) is theirs to start again.
    return owner.time().timeScale != 0.0f || slowed;
}

void LevelClock::Slow() { EaseTo(0.0f, 0.1f); }

// Each call covers the share t of the remaining way. Slow, from a scale of 1, gives 0.9, then
// 0.81, then 0.729, so it needs calling repeatedly.
void LevelClock::EaseTo(float target, float t) {
    if (!MayChange()) return;
    owner.time().timeScale = engine::Lerp(owner.time().timeScale, target, t);
    // Marks the slowdown as this clock's own; without it, a scale eased down to 0 would make
    // MayChange refuse and Lift could never restore it.
    slowed = true;
}

void LevelClock::Lift() {
    // When refused, the flag stays set, so a later call can still restore full speed.
    if (!slowed || !MayChange()) return;
    owner.time().timeScale = 1.0f;
    slowed = false;
}

} // namespace levels
