#pragma once
// The saga store joined to the battle's results: a won mission is recorded and a restart
// starts the mission again, only for the mission the store started (a battle opened by its
// level name alone records nothing).
#include "levels/EndlessVorlsHooks.h"

namespace levels {

class SagaModeHooks : public EndlessVorlsModeHooks {
public:
    void RecordSagaLevelComplete() override;
    void RestartSagaMission() override;
};

// Whether the battle now playing is the mission the saga store started.
bool IsStartedSagaMission();

} // namespace levels
