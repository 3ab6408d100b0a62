/*
 * Flies a pooled projectile and settles what it strikes. Init frees the body and gives it speed,
 * Update turns it along its path and lands it once it sinks below launchY, and OnTriggerBody
 * decides whether a touched unit is hit. Both endings meet in Land, where hasLanded lets only the
 * first count until the next Init. Land undoes what Init set up and either leaves the arrow stuck
 * for a while or hides it at once through SetInActive.
 */
#include "units/Arrow.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/SetInActiveAfterTime.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "units/Unit.h"

#include <cmath>

namespace units {

using battle::GameController;

void Arrow::Configure(const engine::Fields& fields) {
    fields.Read("projectileSpeed", projectileSpeed);
    fields.Read("doesStickIn", doesStickIn);
    fields.Read("causesHeadShotAnimation", causesHeadShotAnimation);
    fields.Read("poisonAmount", poisonAmount);
    fields.Read("hasReducedDamageToStatue", hasReducedDamageToStatue);
    fields.Read("statueDamageFactor", statueDamageFactor);
    fields.Read("impactEffect", impactEffect);
}

void Arrow::Awake() {
    if (!body) body = object().GetComponent<UnitBody>();
}

void Arrow::Init(engine::Vec2 direction, float power, Unit* shooterUnit) {
    hasLanded = false;
    // Repeats the lookup of Awake for an arrow launched before it has woken.
    if (!body) body = object().GetComponent<UnitBody>();
    // A reused arrow must not stay attached to a former parent, and AlignToVelocity writes a local
    // rotation that matches the world only without one.
    object().SetParent(nullptr, true);
    if (body) {
        body->isKinematic = false;
        body->colliderEnabled = true;
        body->freezeRotation = false;
        // Only the direction's angle matters, not its length: a power of 0.5 at the default speed
        // of 15 flies at 7.5.
        body->velocity = direction.Normalized() * (power * projectileSpeed);
    }
    shooter = shooterUnit;
    gravity = -BodyWorld::For(engine()).gravity.y;
    SetEnabled(true);
    // The scale is remembered at the first launch, with zero meaning not yet taken. Scaling the
    // current value instead would shrink or grow the arrow with each reuse.
    if (baseScale == engine::Vec3{0.0f, 0.0f, 0.0f}) baseScale = transform().localScale;
    transform().localScale = baseScale * GameController::BattlefieldScale(launchY);
    engine::Vec3 p = transform().position();
    // Depth is the shooter's ground position, so the arrow is placed in the shooter's lane while x
    // and y stay at the bow.
    transform().SetPosition(engine::Vec3{p.x, p.y, shooter ? shooter->Y() : launchY});
    AlignToVelocity();
}

void Arrow::Update() {
    if (hasLanded) return;
    if (transform().position().y < launchY) Land(nullptr, nullptr, true);
    else AlignToVelocity();
}

void Arrow::AlignToVelocity() {
    if (hasLanded || !body) return;
    float degrees = std::atan2(body->velocity.y, body->velocity.x) * engine::RAD_TO_DEG;
    body->rotation = degrees;
    transform().localRotation = degrees;
}

void Arrow::OnTriggerBody(UnitBody& other) {
    if (hasLanded) return;
    Unit* unit = other.object().GetComponent<Unit>();
    if (!unit || unit->IsDead()) return;
    bool barricade = unit->type == Unit::Type::BARRICADE;
    // A barricade is hit whatever its side, and it also skips the lane and home line tests below.
    if (!barricade && (!unit->team || unit->team == team)) return;
    // The unit the shooter's AI is after gets a wider lane: at 0.7 away it is hit, while a
    // bystander there is missed.
    float tolerance = (shooter && shooter->ai && shooter->ai->target == unit) ? 1.0f : 0.4f;
    bool headShot = false;
    if (std::abs(unit->Y() - launchY) < tolerance) {
        if (!barricade) {
            float d = static_cast<float>(unit->team->direction);
            // Multiplying by the direction lets one test serve both sides: for direction -1 and a
            // wall at 8, a unit at 5 can be hit (-5 > -8) and one at 9 cannot. Without a wall, the
            // line is put one step behind the unit, so the test passes.
            float w = unit->team->wall ? unit->team->wall->transform().position().x : unit->X() - d;
            if (!(unit->X() * d > w * d)) return; // behind its home line: passes through
        }
        if (!barricade && unit->type != Unit::Type::STATUE) {
            float top = other.BoxMax().y, height = other.BoxMax().y - other.BoxMin().y;
            // The upper 45 percent of the box is the head: in a box from 0 to 2, a height of 1.2
            // gives 0.4 and counts, 1.0 gives 0.5 and does not. A flat box is excluded before the
            // division.
            headShot = height > 0.0f && (top - transform().position().y) / height < 0.45f;
        }
    } else if (!barricade) {
        return;
    }
    if (hasReducedDamageToStatue) damage *= statueDamageFactor;
    float amount = headShot ? damage + (shooter ? shooter->headShotBonusDamage : 0.0f) : damage;
    float direction = body ? engine::Sign(body->velocity.x) : 1.0f;
    unit->Damage(amount, direction, shooter, headShot && causesHeadShotAnimation, true, DamageKind::NORMAL);
    if (poisonAmount > 0) unit->Poison(poisonAmount);
    // Damage comes first, so IsDead already reflects this hit: an arrow that kills by a head shot
    // vanishes instead of sticking.
    Land(&unit->object(), unit, !(headShot && unit->IsDead()));
}

void Arrow::Land(engine::Object* hitTransform, Unit* hitUnit, bool stick) {
    if (hasLanded) return;
    hasLanded = true;
    if (body) {
        body->isKinematic = true;
        body->velocity = {};
        body->freezeRotation = true;
        body->colliderEnabled = false;
    }
    if (hitTransform) {
        // Parenting makes the arrow move with what it struck; the depth is then set just off the
        // target's own.
        object().SetParent(hitTransform, true);
        engine::Vec3 p = transform().position();
        transform().SetPosition(engine::Vec3{p.x, p.y, hitTransform->transform().position().z + 0.1f});
    } else if (GameController* gc = GameController::instance) {
        gc->services.sound->PlayRandomSound("ArrowImpact", transform().position(), 1.0f, true, 200,
                                            battle::SoundChannel::DUCK2);
    }
    if (hasEffect && ArrowEffect && ArrowEffect->activeInHierarchy()) {
        // A flaming arrow bursts where its tip is and leaves its trail to burn out in place.
        float heading = transform().rotation() * engine::DEG_TO_RAD;
        engine::Vec3 at = transform().position();
        if (engine::Object* impact = battle::GamePool::GetEffect(engine(), impactEffect)) {
            impact->SetParent(nullptr, true);
            impact->transform().SetPosition(
                engine::Vec3{at.x + 0.3f * std::cos(heading), at.y + 0.3f * std::sin(heading), at.z});
        }
        if (auto* p = ArrowEffect->GetComponent<engine::ParticleSystem>()) p->Stop();
        if (!ArrowEffect->children().empty())
            if (auto* p = ArrowEffect->children().front()->GetComponent<engine::ParticleSystem>()) p->Stop();
        // The trail is detached before the arrow can be hidden, or it would vanish with it. With a
        // timer it fades out on its own; without one it is switched off now.
        ArrowEffect->SetParent(nullptr, true);
        if (auto* timer = ArrowEffect->GetComponent<battle::SetInActiveAfterTimeOnDemand>()) timer->StartTimer();
        else ArrowEffect->SetActive(false);
        hasEffect = false;
    }
    // An arrow stuck into something already gone from the field (a dying unit's hidden part)
    // is inactive with it: it goes at once rather than waiting on a call that never runs.
    if (stick && doesStickIn && object().activeInHierarchy()) {
        // Arrows in the ground or in a statue stay 6 seconds, those in other units 0.3.
        float seconds = (!hitUnit || hitUnit->type == Unit::Type::STATUE) ? 6.0f : 0.3f;
        Invoke("SetInActive", seconds, [this] { SetInActive(); });
    } else {
        SetInActive();
    }
    SetEnabled(false);
}

void Arrow::SetInActive() {
    // Drops a pending call from Land, which could otherwise hide the arrow in the middle of its
    // next flight.
    CancelInvoke();
    object().SetActive(false);
    // Detached so that the arrow does not stay bound to the unit it struck.
    object().SetParent(nullptr, true);
}

} // namespace units
