#include "units/HitFeedback.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/SetInActiveAfterTime.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextRenderer.h"
#include "units/HealthBar.h"
#include "units/HealthTick.h"
#include "units/HitEffects.h"

namespace units {

using battle::GameController;
using battle::GamePool;

namespace {
engine::Object* Effect(const char* name) {
    GameController* gc = GameController::instance;
    if (!gc || !GamePool::HasEffect(gc->engine(), name)) return nullptr;
    return GamePool::GetEffect(gc->engine(), name);
}
} // namespace

void HitFeedback::HealthTick(int direction, engine::Vec3 position, int amount, int kind, float share,
                             battle::HealthTickTrail* trail) {
    // A crowd on one target lands a blow every few frames, and a number for each piled into
    // an unreadable block: a blow of the same kind soon after adds to the number just shown
    // on that target. The number keeps moving as it was; it fades and goes back to the pool
    // on its own time, so a target that dies meanwhile leaves it to finish.
    battle::HealthTickTrail::Live* live =
        trail && kind >= 0 && kind < battle::HealthTickTrail::KINDS ? &trail->kinds[kind] : nullptr;
    if (live) {
        engine::Object* shown = live->tick.get();
        units::HealthTick* tick = shown && shown->activeInHierarchy() ? shown->GetComponent<units::HealthTick>() : nullptr;
        if (tick && tick->Showing() == live->showing && tick->TakesMore()) {
            live->amount += amount;
            tick->ShowTotal(std::to_string(live->amount));
            return;
        }
    }
    engine::Object* o = Effect("HealthTick");
    if (!o) return;
    auto* tick = o->GetComponent<units::HealthTick>();
    if (!tick) return;
    tick->init(direction, position, std::to_string(amount), kind, false, share);
    if (live) *live = battle::HealthTickTrail::Live{o, tick->Showing(), amount};
}

void HitFeedback::BlockTick(engine::Vec3 position, const std::string& text) {
    engine::Object* o = Effect("BlockTick");
    if (!o) return;
    o->transform().SetPosition(engine::Vec3{position.x, position.y, position.z - 5.0f});
    if (auto* label = o->GetComponentInChildren<engine::TextRenderer>(true)) label->text = text;
}

void HitFeedback::GoldIncome(engine::Vec3 position, const std::string& text) {
    engine::Object* o = Effect("GoldIncome");
    if (!o) return;
    o->transform().SetPosition(engine::Vec3{position.x, position.y, position.z - 5.0f});
    // The first text is the number; the ones after it are its shadow.
    for (auto* label : o->GetComponentsInChildren<engine::TextRenderer>(true)) label->text = text;
}

void HitFeedback::StoneBurst(engine::Vec3 position, int particles) {
    GameController* gc = GameController::instance;
    if (!gc) return;
    // The battle's one stone system, made on first use.
    if (!StoneParticleSystem::instance) {
        if (!gc->engine().Instantiate("Prefab/StoneParticleSystem")) return;
    }
    if (StoneParticleSystem* stones = StoneParticleSystem::instance) stones->Burst(position, particles);
}

void RegisterHitFeedbackComponents() {
    // The effect, bar, mine and miner templates draw with the engine's renderers and skeletal
    // animation; registering twice is harmless, and a battle made without the runtime (tests,
    // tools) needs them too.
    engine::RegisterRenderComponents();
    engine::RegisterAnimationComponents();
    auto& r = engine::ComponentRegistry::Global();
    r.Register<units::HealthTick>("HealthTick");
    r.Register<HealthBar>("HealthBar");
    r.Register<StoneParticleSystem>("StoneParticleSystem");
    r.Register<ExplosionScorch>("ExplosionScorch");
    r.Register<Blood>("Blood");
    r.Register<BurstOnEnable>("BurstOnEnable");
    r.Register<GutSpinner>("GutSpinner");
    r.Register<DirectionalBlood>("DirectionalBlood");
    r.Register<battle::SetInActiveAfterTime>("SetInActiveAfterTime");
}

} // namespace units
