/*
 * Deals a heavy blow to several targets and shows the ground crack of a stomp. SmashUnitsInFront
 * first gathers living opponents and then barricades into the caller's list, and hands the first
 * of them to SmashUnit, which does the damage, push and stun. CastEarthQuake is separate and hurts
 * no one.
 */
#include "units/Smash.h"

#include "battle/BattleHooks.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "powers/lines/EarthquakeEffect.h"
#include "units/Barricade.h"
#include "units/Giant.h"
#include "units/UnitBody.h"

#include <cmath>

namespace units {

void SmashUnitsInFront(Unit& striker, float damage, int count, std::vector<Unit*>& scratch) {
    scratch.clear();
    float x = striker.X();
    auto inFront = [&](const Unit& u) { return engine::Sign(u.X() - x) == striker.directionFacing; };
    if (striker.team && striker.team->opponent)
        for (Unit* u : striker.team->opponent->units)
            if (!u->IsDead() && (u->Position() - striker.Position()).Length() < striker.attackRange && inFront(*u))
                scratch.push_back(u);
    if (battle::GameController* gc = battle::GameController::instance)
        for (Barricade* b : gc->barricades)
            if (std::abs(b->X() - x) < 2.0f * striker.attackRange && inFront(*b)) scratch.push_back(b);
    // Targets are struck only after gathering, since a killing blow can take a unit off the team
    // list being walked, as Statue::Kill does. A negative count is raised to 0; cast directly, it
    // would become a huge limit.
    for (size_t i = 0; i < scratch.size() && i < static_cast<size_t>(std::max(count, 0)); ++i)
        SmashUnit(striker, scratch[i], damage);
    scratch.clear();
}

void SmashUnit(Unit& striker, Unit* target, float damage) {
    if (!target) return;
    if (target->type == Unit::Type::GIANT) damage *= Giant::DAMAGE_TO_GIANT;
    else if (target->type == Unit::Type::STATUE) damage *= Giant::DAMAGE_TO_STATUE;
    target->Damage(damage, striker.directionFacing, &striker, false, true, DamageKind::NORMAL);
    // A target without a body takes the damage but is neither pushed nor stunned.
    if (!target->rigidbody2d) return;
    if (!target->IsFalling()) {
        // The random part varies the push: r of 0 gives 4 times attackPushPower and r of 0.5 gives
        // 6.5 times, directed away from the striker.
        float r = striker.engine().random().Value() * 0.999f;
        target->rigidbody2d->AddForce(
            {striker.attackPushPower * 2.0f * (2.0f + 2.5f * r) * engine::Sign(target->X() - striker.X()), 0.0f});
    }
    target->Stun(Giant::SMASH_STUN_SECONDS, true);
}

void CastEarthQuake(Unit& striker, engine::Vec3 point) {
    striker.PlaySound("giant-earthquake", 1.0f, 128, static_cast<int>(battle::SoundChannel::DUCK1));
    engine::Object* crack = battle::GamePool::GetEffect(striker.engine(), "GroundCrack");
    if (!crack) return;
    crack->transform().SetPosition(point);
    if (auto* quake = crack->GetComponent<powers::EarthquakeEffect>())
        quake->Setup(engine::Vec3{point.x, point.y, point.y}, point + engine::Vec3{Giant::CRACK_LENGTH, 0.0f, 0.0f}, 0.8f);
    // Shown only after it has been placed and set up.
    crack->SetActive(true);
}

} // namespace units
