#pragma once
// The survival run store joined to the battle: the battle and the units reach the run's
// state only through these hooks (levels/ sits above battle/ and units/). The game installs
// them on every battle scene once the stores are wired.
#include "battle/StoreHooks.h"

namespace levels {

class EndlessVorlsProgressHooks : public battle::CampaignProgressHooks {
public:
    std::string EndlessVorlsDifficultyName() override;
    int EndlessVorlsCurrentDay() override;
    void CountUndeadKill() override;
    bool TakeEndlessVorlsBarricade() override;
};

class EndlessVorlsModeHooks : public battle::ModeHooks {
public:
    int EndlessVorlsKills() override;
    int EndlessVorlsKillsBeforeNight() override;
    // The run is over: it is finished and a new NORMAL run is stored at once, so the menu
    // after the end-of-run screen offers a fresh start.
    void FinishEndlessVorlsRun() override;
};

} // namespace levels
