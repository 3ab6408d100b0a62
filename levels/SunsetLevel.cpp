/*
 * Keeps one clock, sunClock, that both moves the sun and tells when sunset has passed.
 * LoadBackground hangs the sun under the camera and records where it starts; the derived levels'
 * Update calls SunStep until a winner is set, and IsPastSunset then steers the enemy's orders or
 * the win rule. DestroyBackground and OnDestroy both remove the sun and clear its pointer.
 */
#include "levels/SunsetLevel.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RendererComponent.h"
#include "units/Statue.h"

namespace levels {

using battle::GameController;

void SunsetLevel::Configure(const engine::Fields& fields) {
    BaseLevel::Configure(fields);
    fields.Read("timeForSunToSet", timeForSunToSet);
    fields.Read("sunSetPositionY", sunSetPositionY);
    // A sun that never sets, or sets before it rises, would hang or end the battle at once.
    if (!(timeForSunToSet > 0.0f)) {
        engine::LogWarning("level", engine::Cat(fields.source(), ": timeForSunToSet must be above 0; using 145"));
        timeForSunToSet = 145.0f;
    }
}

void SunsetLevel::LoadBackground() {
    BaseLevel::LoadBackground();
    sunObject = engine().Instantiate(SUN_TEMPLATE);
    if (!sunObject) {
        engine::LogError("level", engine::Cat("no sun template ", SUN_TEMPLATE));
        return;
    }
    sunObject->SetTag("Sun");
    GameController* gc = GameController::instance;
    // The template places the sun in the camera's view; it travels with the camera from then on.
    if (gc && gc->cameraObject) sunObject->SetParent(gc->cameraObject, false);
    sunStartPosition = sunObject->transform().localPosition;
}

// The clock advances even when no sun object was made, so the sunset rules work without the
// picture. With the default 145 seconds, 72.5 on the clock gives t = 0.5 and a sun halfway down;
// past 145 the clamp holds it at its set height. The division relies on Configure keeping the time
// above 0.
void SunsetLevel::SunStep() {
    sunClock += engine().time().deltaTime;
    if (!sunObject) return;
    float t = engine::Clamp01(sunClock / timeForSunToSet);
    sunObject->transform().localPosition =
        engine::Vec3{sunStartPosition.x, engine::Lerp(sunStartPosition.y, sunSetPositionY, t), sunStartPosition.z};
}

void SunsetLevel::DestroyBackground() {
    BaseLevel::DestroyBackground();
    // The sun is the camera's child, so it is found by its tag and removed here; clearing the
    // pointer keeps OnDestroy from destroying it a second time.
    for (engine::Object* o : engine().FindAllWithTag("Sun")) engine().Destroy(o);
    sunObject = nullptr;
}

void SunsetLevel::OnDestroy() {
    // The sun hangs under the camera, which outlives the level.
    if (sunObject) engine().Destroy(sunObject);
    sunObject = nullptr;
    BaseLevel::OnDestroy();
}

// ---- LastAmbushLevel --------------------------------------------------------------------

void LastAmbushLevel::Update() {
    BaseLevel::Update();
    GameController* gc = GameController::instance;
    if (!gc || gc->winningTeam) return;
    SunStep();
    if (gc->enemyTeam && gc->enemyTeam->stance != battle::ArmyStance::ATTACK) gc->enemyTeam->OrderAttack();
}

// The loss is tested first, so a statue that falls together with the last enemy still loses. An
// enemy army wiped out before sunset wins nothing yet.
void LastAmbushLevel::CheckWinConditions() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam || !gc->enemyTeam) return;
    if (gc->friendlyTeam->statue && gc->friendlyTeam->statue->IsDead()) gc->Lose();
    else if (IsPastSunset() && gc->enemyTeam->militaryPopulation == 0) gc->Win();
}

// ---- BrantorCounterLevel ----------------------------------------------------------------

void BrantorCounterLevel::Start() {
    sunClock = 0.0f;
    if (GameController* gc = GameController::instance)
        if (gc->backgroundMusic) gc->backgroundMusic->loop = false;
}

void BrantorCounterLevel::Update() {
    BaseLevel::Update();
    GameController* gc = GameController::instance;
    if (!gc || gc->winningTeam || !gc->enemyTeam) return;
    SunStep();
    battle::Team& enemy = *gc->enemyTeam;
    // The flag is never lowered here, so a single hit on the enemy commits it to attack for the
    // rest of the battle. Until then, or until sunset, any other stance is turned back to DEFEND.
    if (enemy.lastDamagedTime > 0.0f) enemyAttackStarted = true;
    if (IsPastSunset() || enemyAttackStarted) {
        if (enemy.stance != battle::ArmyStance::ATTACK) enemy.OrderAttack();
    } else if (enemy.stance != battle::ArmyStance::DEFEND) {
        enemy.OrderDefend();
    }
}

void BrantorCounterLevel::CheckWinConditions() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam || !gc->enemyTeam) return;
    if (gc->friendlyTeam->statue && gc->friendlyTeam->statue->IsDead()) {
        gc->Lose();
        return;
    }
    if (gc->enemyTeam->militaryPopulation != 0) return;
    // An empty field between two waves is no victory: with three groups of which two have come and
    // died, the third still blocks the win. With no groups at all, an enemy without an army is
    // enough.
    for (const battle::SpawnGroup& group : enemyTeam.spawnGroups)
        if (!group.hasSpawned) return;
    gc->Win();
}

} // namespace levels
