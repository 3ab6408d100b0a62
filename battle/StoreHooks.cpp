#include "battle/StoreHooks.h"

#include "engine/prefs/PlayerPrefs.h"
#include "progress/AchievementId.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

namespace battle {

using progress::CampaignData;

CampaignProgressHooks::CampaignProgressHooks() : modifiers(CampaignData::GetDifficultyModifier()) {}

int CampaignProgressHooks::GetUpgradeLevel(std::string_view key) { return CampaignData::GetUpgradeLevel(key); }
bool CampaignProgressHooks::IsInTournamentMode() { return CampaignData::IsInTournamentMode(); }
bool CampaignProgressHooks::IsInEndlessVorlsMode() { return CampaignData::IsInEndlessVorlsMode(); }
bool CampaignProgressHooks::IsInSagaMode() { return CampaignData::IsInSagaMode(); }

bool CampaignProgressHooks::IsCampaignFinished() {
    CampaignData::GetData();
    return CampaignData::isCampaignFinished;
}

bool CampaignProgressHooks::HasShownAttackTip() {
    CampaignData::GetData();
    return CampaignData::hasShownAttackTip;
}

void CampaignProgressHooks::SetShownAttackTip() {
    CampaignData::hasShownAttackTip = true;
    CampaignData::Save();
}

bool CampaignProgressHooks::HasSeenPoison() { return progress::Prefs().GetInt("hasSeenPoison", 0) != 0; }

void CampaignProgressHooks::SetSeenPoison() {
    progress::Prefs().SetInt("hasSeenPoison", 1);
    progress::FlushPrefs();
}

std::string CampaignProgressHooks::DifficultyName() { return CampaignData::DifficultyToString(CampaignData::difficulty); }

int CampaignProgressHooks::CampaignLevel() {
    CampaignData::GetData();
    return CampaignData::level;
}

void StoreAchievementHooks::Unlock(std::string_view achievement) {
    if (auto id = progress::AchievementIdFromName(achievement)) progress::Achievements::UnlockAchievement(*id);
}

bool StoresAreWired() { return progress::Content() != nullptr; }

} // namespace battle
