#include "engine/core/Templates.h"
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
}

} // namespace powers
