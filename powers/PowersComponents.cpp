#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "powers/AreaPowers.h"
#include "powers/Boosts.h"
#include "powers/Spell.h"
#include "powers/Summons.h"

namespace powers {

void RegisterComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<Spell>("Spell");
    r.Register<BrantorRage>("BrantorRage");
    r.Register<PikovarMadness>("PikovarMadness");
    r.Register<MinerGoldRush>("MinerGoldRush");
    r.Register<TrainingHaste>("TrainingHaste");
    r.Register<SpawnUnit>("SpawnUnit");
    r.Register<SummonElite>("SummonElite");
    r.Register<SummonGiant>("SummonGiant");
    r.Register<SummonGoldenPikovar>("SummonGoldenPikovar");
    r.Register<RaiseGold>("RaiseGold");
    r.Register<ArrowRain>("ArrowRain");
    r.Register<LightningStorm>("LightningStorm");
    r.Register<HealSpell>("HealSpell");
    r.Register<TurretPower>("TurretPower");
    r.Register<LazerBeam>("LazerBeam");
    // The statue's turret is worked by an animator: every battle that builds a statue needs
    // the type, also where no user interface is registered (tests, benchmarks).
    r.Register<engine::Animator>("Animator");
}

} // namespace powers
