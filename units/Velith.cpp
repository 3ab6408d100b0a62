#include "units/Velith.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RendererComponent.h"
#include "units/AnimationTracks.h"
#include "units/UnitBody.h"

#include <cmath>
#include <limits>

namespace units {

using battle::GameController;

void Velith::Configure(const engine::Fields& f) {
    Unit::Configure(f);
    f.Read("healAmount", healAmount);
    f.Read("healCooldown", healCooldown);
    f.Read("healingAnimation", healingAnimation);
}

void Velith::Init(battle::Team* side) {
    Unit::Init(side);
    if (bodyAnimation)
        if (auto* renderer = bodyAnimation->object().GetComponent<engine::RendererComponent>()) renderer->SetEnabled(true);
    ai = std::make_unique<ai::HealerAI>(this);
    spawnTime = Now();
    lastHealCast = 0.0f;
    glowAwaitsHeal = false;
}

void Velith::Update() {
    // The glow of a heal asked for in the tail of the last one waits for the heal it
    // announced: it clears once that heal plays, or once no heal is on the body at all.
    if (IsAttacking(false) || !TrackPlays(0, attackAnimations, std::numeric_limits<float>::infinity()))
        glowAwaitsHeal = false;
    // A controlled healer still picks the most hurt ally to heal.
    if (IsUserControlled() && ai) ai->UpdateTarget();
    Unit::Update();
}

void Velith::Attack() {
    // Past 0.8 of a heal the next one may be asked for every frame, but it only starts (or is
    // queued) a few frames later: the sound and the glow come once for it.
    if (CanAttack() && !IsAttacking(false) && Now() - spawnTime > FIRST_HEAL_DELAY && !glowAwaitsHeal) {
        glowAwaitsHeal = true;
        PlaySound(strikeSound, 0.4f, 128, static_cast<int>(battle::SoundChannel::DEFAULT));
        if (engine::Object* glow = battle::GamePool::GetEffect(engine(), "VelithHeal")) {
            float facing = directionFacing;
            glow->transform().localScale = engine::Vec3{facing * 3.0f, 3.0f, 3.0f};
            engine::Vec3 p = transform().position();
            glow->transform().SetPosition(engine::Vec3{p.x + 1.15f * facing, p.y + 2.0f, p.z});
            GameController::SetRenderLayer(*glow, Y());
            ++glowsShown;
        }
    }
    Unit::Attack();
}

int Velith::HealAmount() const {
    Unit* target = ai ? ai->target : nullptr;
    // The target may have died between the cast and its hit event; the dead stay dead.
    if (!target || target->IsDead()) return 0;
    float amount = healAmount * (IsUserControlled() ? CONTROLLED_HEAL_FACTOR : 1.0f);
    return static_cast<int>(amount);
}

void Velith::Hit() {
    if (hasHitThisAttack) return;
    hasHitThisAttack = true;
    int amount = HealAmount();
    if (amount <= 0) return;
    ai->target->Heal(amount, true);
    ++healsGiven;
}

bool Velith::IsAttacking(bool strict) {
    (void)strict;
    return TrackPlays(0, attackAnimations, 0.8f) || IsCastingHeal();
}

bool Velith::CanCastHeal() { return Unit::CanAttack() && Now() - lastHealCast > healCooldown; }

void Velith::CastHeal() {
    if (!CanCastHeal() || healingAnimation.empty()) return;
    PlayAnimation(healingAnimation, false, 1.0f, 0, false);
    lastHealCast = Now();
}

bool Velith::IsCastingHeal() { return !healingAnimation.empty() && TrackPlays(0, healingAnimation, 0.9f); }

void Minion::UpdateDrag() {
    if (!rigidbody2d) return;
    float drag;
    float idle = Now() - lastRunTime;
    if (IsFalling()) {
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        drag = (e && e->trackTime < 0.8f * e->AnimationEnd()) ? 0.0f : 4.0f;
    } else if (IsStunned()) {
        drag = runningDrag;
    } else if (idle >= 0.1f) {
        drag = idle > 1.0f ? staticDrag : stoppingDrag;
    } else {
        drag = runningDrag;
    }
    rigidbody2d->drag = drag;
}

} // namespace units
