/*
 * Joins the battle's hook interfaces to the stored survival run by forwarding calls to
 * EndlessVorlsData, with the kills before the night read from EndlessVorls.
 */
#include "levels/EndlessVorlsHooks.h"

#include "levels/EndlessVorls.h"
#include "levels/EndlessVorlsData.h"
#include "progress/ProgressServices.h"

namespace levels {

std::string EndlessVorlsProgressHooks::EndlessVorlsDifficultyName() {
    return battle::DifficultyValueName(static_cast<int>(EndlessVorlsData::Difficulty()));
}

int EndlessVorlsProgressHooks::EndlessVorlsCurrentDay() { return EndlessVorlsData::CurrentDay(); }

void EndlessVorlsProgressHooks::CountUndeadKill() {
    // Run and lifetime kills are separate preferences; writing the second also checks the kill
    // achievements.
    EndlessVorlsData::SetZombiesKilled(EndlessVorlsData::ZombiesKilled() + 1);
    EndlessVorlsData::SetTotalZombiesKilled(EndlessVorlsData::TotalZombiesKilled() + 1);
}

bool EndlessVorlsProgressHooks::TakeEndlessVorlsBarricade() {
    if (!EndlessVorlsData::HasBarricade()) return false;
    // Cleared when taken, so a second call returns false.
    EndlessVorlsData::SetHasBarricade(false);
    return true;
}

int EndlessVorlsModeHooks::EndlessVorlsKills() { return EndlessVorlsData::ZombiesKilled(); }
int EndlessVorlsModeHooks::EndlessVorlsKillsBeforeNight() { return EndlessVorls::zombiesKilledBefore; }

void EndlessVorlsModeHooks::FinishEndlessVorlsRun() {
    EndlessVorlsData::Finish();
    // This clears the run's kills, so read them first.
    EndlessVorlsData::StartNewEndlessVorlsCampaign(progress::Difficulty::NORMAL);
}

} // namespace levels
