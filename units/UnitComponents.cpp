/*
 * Fills the global component registry with the battle's unit, statue, projectile and animation
 * types, then lets the hit feedback and line effect code add their own.
 */
#include "engine/core/Templates.h"
#include "powers/lines/EarthquakeEffect.h"
#include "units/AnimationTracks.h"
#include "units/Archer.h"
#include "units/Arrow.h"
#include "units/Barricade.h"
#include "units/Brantor.h"
#include "units/ConversionChannel.h"
#include "units/Giant.h"
#include "units/HitFeedback.h"
#include "units/Mine.h"
#include "units/Miner.h"
#include "units/Pikovar.h"
#include "units/Statue.h"
#include "units/StatueCollapse.h"
#include "units/Unit.h"
#include "units/UnitBody.h"
#include "units/Velith.h"
#include "units/Zombie.h"
#include "units/Zorcanth.h"

namespace units {

void RegisterComponents() {
    // Each string equals its class name but is written separately, so renaming a class leaves its
    // registered name as it was until the string is changed too.
    auto& r = engine::ComponentRegistry::Global();
    r.Register<Unit>("Unit");
    r.Register<Statue>("Statue");
    r.Register<MainStatue>("MainStatue");
    r.Register<StatueDeath>("StatueDeath");
    r.Register<StatueCollapse>("StatueCollapse");
    r.Register<Barricade>("Barricade");
    r.Register<Arrow>("Arrow");
    r.Register<Archer>("Archer");
    r.Register<Brantor>("Brantor");
    r.Register<Giant>("Giant");
    r.Register<GiantBoss>("GiantBoss");
    r.Register<Zombie>("Zombie");
    r.Register<ConversionChannel>("ConversionChannel");
    r.Register<Zorcanth>("Zorcanth");
    r.Register<Velith>("Velith");
    r.Register<Minion>("Minion");
    r.Register<Pikovar>("Pikovar");
    r.Register<SpearUpgradePicker>("SpearUpgradePicker");
    r.Register<UnitBody>("UnitBody");
    r.Register<AnimationTracks>("AnimationTracks");
    r.Register<Miner>("Miner");
    r.Register<Mine>("Mine");
    r.Register<MineRiseAnimation>("MineRiseAnimation");
    // These two functions register their own components, so a class added inside either of them
    // needs no line in the list above.
    RegisterHitFeedbackComponents();
    powers::RegisterLineEffectComponents();
}

} // namespace units
