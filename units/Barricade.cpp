/*
 * Sets up a wall unit, eases its health bar and takes it off the field. Init has to come first,
 * because the body it finds decides where CreateHealthBar puts the bar. Update then only moves the
 * bar's display state, and Kill drops the wall from the controller's list before switching the
 * object off.
 */
#include "units/Barricade.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/HealthBar.h"
#include "units/UnitBody.h"

#include <algorithm>

namespace units {

using battle::GameController;

void Barricade::Init(battle::Team* side) {
    if (!rigidbody2d) rigidbody2d = object().GetComponent<UnitBody>();
    ai = std::make_unique<ai::BarricadeAI>(this);
    team = side;
    SetEnabled(true);
    type = Type::BARRICADE;
    health = maxHealth;
    if (rigidbody2d) rigidbody2d->hitBoxEnabled = true;
    GameController::SetRenderLayer(object(), Y());
    CreateHealthBar();
}

void Barricade::CreateHealthBar() {
    healthBarShown = false;
    // The box top is its offset plus half its height: offset 1 and height 2 give 2, so the bar
    // sits at 2.6. Without a body it sits at 2.4.
    float top = rigidbody2d ? rigidbody2d->boxOffset.y + rigidbody2d->boxSize.y * 0.5f : 1.8f;
    AttachHealthBar(engine::Vec2{0.0f, top + 0.6f}, 0.6f);
    if (healthBar) healthBar->alwaysBadColor = true;
}

void Barricade::Update() {
    float share = maxHealth > 0.0f ? health / maxHealth : 0.0f;
    if (IsDead()) {
        healthBarShown = false;
        return;
    }
    if (health < maxHealth) healthBarShown = true;
    // Closes a tenth of the remaining gap per call: with a share of 0.5 a full bar goes to 0.95,
    // then 0.905.
    healthBarFill += (share - healthBarFill) * 0.1f;
}

void Barricade::Kill(bool headShot, int direction, bool spearHeadShot) {
    (void)headShot, (void)direction, (void)spearHeadShot;
    GameController* gc = GameController::instance;
    health = 0.0f;
    if (gc) {
        auto& list = gc->barricades;
        // This shifts later entries, so a loop over barricades must not keep its iterators across
        // a Kill.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    healthBarShown = false;
    PlaySound("BarricadeDestroy", 1.0f, 128, static_cast<int>(battle::SoundChannel::DEFAULT));
    if (gc)
        for (int i = 0; i < 50; ++i) {
            auto& looks = engine().cosmeticRandom();
            engine::Vec3 at{X() - 0.5f + looks.Value(), GameController::Band(0.5f), -0.5f - 6.0f * looks.Value()};
            gc->services.feedback->StoneBurst(at, 1 + looks.Range(0, 2));
        }
    object().SetActive(false);
}

} // namespace units
