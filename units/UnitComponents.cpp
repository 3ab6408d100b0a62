#include "engine/core/Templates.h"
#include "units/AnimationTracks.h"
#include "units/Arrow.h"
#include "units/Barricade.h"
#include "units/Brantor.h"
#include "units/HitFeedback.h"
#include "units/Mine.h"
#include "units/Miner.h"
#include "units/Pikovar.h"
#include "units/Statue.h"
#include "units/StatueCollapse.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

namespace units {

void RegisterComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<Unit>("Unit");
    r.Register<Statue>("Statue");
    r.Register<MainStatue>("MainStatue");
    r.Register<StatueDeath>("StatueDeath");
    r.Register<StatueCollapse>("StatueCollapse");
    r.Register<Barricade>("Barricade");
    r.Register<Arrow>("Arrow");
    r.Register<Brantor>("Brantor");
    r.Register<Pikovar>("Pikovar");
    r.Register<SpearUpgradePicker>("SpearUpgradePicker");
    r.Register<UnitBody>("UnitBody");
    r.Register<AnimationTracks>("AnimationTracks");
    r.Register<Miner>("Miner");
    r.Register<Mine>("Mine");
    r.Register<MineRiseAnimation>("MineRiseAnimation");
    RegisterHitFeedbackComponents();
}

} // namespace units
