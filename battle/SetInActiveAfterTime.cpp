/*
 * Both entry points start the same routine, which reads secondsToWait as its wait begins, then
 * deactivates its own object.
 */
#include "battle/SetInActiveAfterTime.h"

namespace battle {

void SetInActiveAfterTime::OnEnable() { StartRoutine(DeactivateAfterRoutine()); }

engine::Routine SetInActiveAfterTime::DeactivateAfterRoutine() {
    co_await engine::WaitSeconds{secondsToWait};
    object().SetActive(false);
}

void SetInActiveAfterTimeOnDemand::StartTimer() { StartRoutine(DeactivateAfterRoutine()); }

} // namespace battle
