/*
 * Ties the C++ classes of the scripted levels, and the pieces that go with them, to the names that
 * template data uses for them. The table lives in the global component registry, so one call to
 * RegisterComponents serves the whole program.
 */
#include "levels/LevelsComponents.h"
#include "levels/Personality.h"
#include "levels/TournamentLevel.h"

#include "engine/core/Templates.h"
#include "levels/AmbushLevel.h"
#include "levels/EndlessVorlAlerts.h"
#include "levels/EndlessVorls.h"
#include "levels/EndlessVorlsWidgets.h"
#include "levels/GiantBossLevel.h"
#include "levels/SagaLevel.h"
#include "levels/SunsetLevel.h"
#include "levels/TutorialLevel.h"

namespace levels {

// Has to run before a template naming one of these components is built, since the registry learns
// the names here. The string is the key and the template argument is the class behind it: renaming
// a class leaves the data working as long as its string stays, while changing a string cuts off
// the templates that still use the old one.
void RegisterComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<TutorialLevel>("TutorialLevel");
    r.Register<AmbushLevel>("AmbushLevel");
    r.Register<LastAmbushLevel>("LastAmbushLevel");
    r.Register<BrantorCounterLevel>("BrantorCounterLevel");
    r.Register<GiantBossLevel>("GiantBossLevel");
    r.Register<TournamentLevel>("TournamentLevel");
    r.Register<SuperDeathMatchLevel>("SuperDeathMatchLevel");
    r.Register<Personality>("Personality");
    r.Register<SagaLevel>("SagaLevel");
    r.Register<SandboxLevel>("SandboxLevel");
    r.Register<EndlessVorls>("EndlessVorls");
    r.Register<EndlessVorlsNightBackground>("EndlessVorlsNightBackground");
    r.Register<Rain>("Rain");
    r.Register<SignPost>("SignPost");
    r.Register<EndlessVorlAlertManager>("EndlessVorlAlertManager");
    r.Register<EndlessVorlAlert>("EndlessVorlAlert");
    r.Register<EndlessVorlsNewUnitMenu>("EndlessVorlsNewUnitMenu");
    r.Register<EndlessVorlSurvivorsDisplay>("EndlessVorlSurvivorsDisplay");
    r.Register<EndlessVorlSurvivingUnit>("EndlessVorlSurvivingUnit");
    r.Register<EndlessVorlsConditionalShow>("EndlessVorlsConditionalShow");
    r.Register<EndlessVorlsBarricadeUpgrade>("EndlessVorlsBarricadeUpgrade");
}

} // namespace levels
