/*
 * Passes saga results and restarts on to the shared SagaProgress store.
 */
#include "levels/SagaHooks.h"

#include "battle/GameController.h"
#include "progress/SagaProgress.h"

namespace levels {

// Both tests are needed: a mission can still be marked as started while a level of another name is
// being played.
bool IsStartedSagaMission() {
    const progress::SagaProgress& saga = progress::SagaProgress::GetSagaProgress();
    return saga.HasStartedMission() && battle::GameController::GameLevel == saga.StartedLevelName();
}

void SagaModeHooks::RecordSagaLevelComplete() {
    if (IsStartedSagaMission()) progress::SagaProgress::GetSagaProgress().RecordSagaLevelComplete();
}

void SagaModeHooks::RestartSagaMission() { progress::SagaProgress::GetSagaProgress().RestartMission(); }

} // namespace levels
