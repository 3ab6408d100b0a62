/*
 * Draws a unit's health bar and builds it for the unit. AttachHealthBar makes the canvas once and
 * hides it; from then on LateUpdate copies the unit's shown flag, fill, side and status to the bar
 * each frame. The bar decides nothing about health itself, so a change in behaviour belongs in the
 * unit's fields, not here.
 */
#include "units/HealthBar.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/ShapeRenderer.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

namespace units {

using battle::GameController;

void SetBarFill(engine::Object* bar, float fill) {
    if (!bar) return;
    engine::Vec3 s = bar->transform().localScale;
    // Only the drawn width is clamped: a fill of 1.3 draws as 1, while HealthBar keeps 1.3 in its
    // own field.
    bar->transform().localScale = engine::Vec3{engine::Clamp01(fill), s.y, s.z};
}

void HealthBar::Configure(const engine::Fields& fields) {
    bar = fields.ObjectRef("bar");
    statusIndicator = fields.ObjectRef("statusIndicator");
    fields.Read("goodColor", goodColor);
    fields.Read("badColor", badColor);
    fields.Read("poison", poison);
    fields.Read("slow", slow);
    fields.Read("burn", burn);
}

void HealthBar::Start() {
    if (statusIndicator) statusIndicator->SetActive(false);
    for (auto* r : object().GetComponentsInChildren<engine::RendererComponent>(true)) r->SetSortingLayer("Stage");
}

// Moves part of the way: from 1.0 toward 0.5 at rate 0.1 the fill becomes 0.95.
void HealthBar::SetBarAmount(float share, float rate) { SetFill(engine::Lerp(fill, share, rate)); }

void HealthBar::SetFill(float share) {
    fill = share;
    SetBarFill(bar, share);
}

void HealthBar::SetColor(engine::Color color) {
    if (!bar) return;
    if (auto* shape = bar->GetComponent<engine::ShapeRenderer>()) shape->color = color;
}

void HealthBar::UpdateStatus(Unit& unit) {
    status = unit.IsSlowed() ? Status::SLOW : unit.IsBurnt() ? Status::BURN : unit.IsPoisoned() ? Status::POISON : Status::NONE;
    if (!statusIndicator) return;
    statusIndicator->SetActive(shown && status != Status::NONE);
    // With no status the colour falls through to poison, which is not seen because the icon was
    // just switched off.
    if (auto* shape = statusIndicator->GetComponent<engine::ShapeRenderer>())
        shape->color = status == Status::SLOW ? slow : status == Status::BURN ? burn : poison;
}

void HealthBar::Show(bool value) {
    shown = value;
    // Switches the renderers and not the object, so LateUpdate keeps running and can show the bar
    // again.
    for (auto* r : object().GetComponentsInChildren<engine::RendererComponent>(true)) r->SetEnabled(value);
    // Showing does not turn the icon on; UpdateStatus does that when there is a status.
    if (!value && statusIndicator) statusIndicator->SetActive(false);
}

// Drawing only: the unit's own state (shown, fill, side, status) decides what the bar shows.
void HealthBar::LateUpdate() {
    // The unit is looked up again only when the bar moved to another parent.
    engine::Object* parent = object().parent();
    if (parent != unitParent) {
        unitParent = parent;
        // The owner is held by handle, so a unit that has gone reads as null below and the bar is
        // left as it is.
        owner.Reset(parent ? parent->GetComponentInParent<Unit>() : nullptr);
    }
    Unit* unit = owner.get();
    if (!unit) return;
    bool visible = unit->healthBarShown && !unit->IsDead();
    // Renderers are walked only when visibility changes, not each frame.
    if (visible != shown) Show(visible);
    // A hidden bar keeps its old fill and colour; both are refreshed in the same call that shows
    // it again.
    if (!visible) return;
    SetFill(unit->healthBarFill);
    GameController* gc = GameController::instance;
    // Without a controller or a team the bar takes the bad colour.
    bool good = !alwaysBadColor && gc && unit->team && unit->team == gc->friendlyTeam.get();
    SetColor(good ? goodColor : badColor);
    UpdateStatus(*unit);
    GameController::SetRenderLayer(object(), unit->transform().position().y);
}

// ---- the unit's side: making the bar ----

void Unit::AttachHealthBar(engine::Vec2 localPosition, float scale) {
    // A unit that already has a bar keeps it and only hides it; the position and scale passed in
    // are then ignored.
    if (healthBar) {
        healthBar->Show(false);
        return;
    }
    engine::Object* canvas = engine().Instantiate("Prefab/HealthBarCanvas");
    // healthBar stays null here, so code that uses it has to check first.
    if (!canvas) return;
    canvas->SetParent(&object(), false);
    canvas->transform().localPosition = engine::Vec3{localPosition, 0.0f};
    // Multiplies the prefab's own scale, so its proportions are kept.
    canvas->transform().localScale = canvas->transform().localScale * scale;
    healthBar = canvas->GetComponentInChildren<HealthBar>(true);
    if (healthBar) healthBar->Show(false);
}

void Unit::CreateHealthBar() {
    // Above the box: its centre x and top, plus the head offset, in the unit's own space.
    UnitBody* body = rigidbody2d ? rigidbody2d : object().GetComponent<UnitBody>();
    // A box offset of 1 with height 2 puts the top at 2, and healthBarHeadOffset is added to that.
    // Without a body the top is taken as 1.
    engine::Vec2 top = body ? engine::Vec2{body->boxOffset.x, body->boxOffset.y + body->boxSize.y * 0.5f}
                            : engine::Vec2{0.0f, 1.0f};
    AttachHealthBar(engine::Vec2{top.x, top.y + healthBarHeadOffset}, 0.37f);
}

} // namespace units
