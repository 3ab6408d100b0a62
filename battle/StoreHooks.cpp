/*
 * Answers the battle's questions about saved progress by forwarding them to the static progress
 * stores, and writes back the few things a battle may change: tip flags and achievements. Campaign
 * and tournament answers are fetched anew at each call, whereas the difficulty modifiers are taken
 * at construction and worn skins are kept after the first request. Difficulties leave here as
 * fixed names.
 */
#include "battle/StoreHooks.h"
#include "battle/GameController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/AchievementId.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/SkinData.h"
#include "progress/TournamentData.h"

namespace battle {

using progress::CampaignData;

CampaignProgressHooks::CampaignProgressHooks() : modifiers(CampaignData::GetDifficultyModifier()) {}

int CampaignProgressHooks::GetUpgradeLevel(std::string_view key) { return CampaignData::GetUpgradeLevel(key); }
bool CampaignProgressHooks::IsInTournamentMode() { return CampaignData::IsInTournamentMode(); }
bool CampaignProgressHooks::HasGiantAvatarDiscount() {
    return CampaignData::IsInTournamentMode() && progress::TournamentData::GetAvatarType() == progress::AvatarType::GIANT;
}
bool CampaignProgressHooks::IsInEndlessVorlsMode() { return CampaignData::IsInEndlessVorlsMode(); }
bool CampaignProgressHooks::IsInSagaMode() { return CampaignData::IsInSagaMode(); }

bool CampaignProgressHooks::IsCampaignFinished() {
    // The result is not used: the call comes first for its effect on the static fields, one of
    // which is read next.
    CampaignData::GetData();
    return CampaignData::isCampaignFinished;
}

bool CampaignProgressHooks::HasShownAttackTip() {
    CampaignData::GetData();
    return CampaignData::hasShownAttackTip;
}

void CampaignProgressHooks::SetShownAttackTip() {
    // Set before the early return, so the flag changes in memory even when nothing is saved.
    // Without a game controller the save goes ahead.
    CampaignData::hasShownAttackTip = true;
    // A battle that stores nothing (the command line's, without a slot) keeps the flag to itself.
    const GameController* gc = GameController::instance;
    if (gc && !gc->writesProgress) return;
    CampaignData::Save();
}

// A missing key reads as 0, so a fresh profile has not seen poison.
bool CampaignProgressHooks::HasSeenPoison() { return progress::Prefs().GetInt("hasSeenPoison", 0) != 0; }

void CampaignProgressHooks::SetSeenPoison() {
    progress::Prefs().SetInt("hasSeenPoison", 1);
    // Flushed at once, so the flag does not wait for a later write of the preferences.
    progress::FlushPrefs();
}

// The value name, not the campaign data's translated text: analytics groups by it.
std::string CampaignProgressHooks::DifficultyName() {
    CampaignData::GetData();
    return DifficultyValueName(static_cast<int>(CampaignData::difficulty));
}

int CampaignProgressHooks::CampaignLevel() {
    CampaignData::GetData();
    return CampaignData::level;
}

// The tournament store re-reads its record on every load, so these answer what is stored now
// (a missing or damaged record reads as a fresh bracket at NORMAL).
std::string CampaignProgressHooks::TournamentDifficultyName() {
    progress::TournamentData::Load();
    return DifficultyValueName(static_cast<int>(progress::TournamentData::difficulty));
}

int CampaignProgressHooks::TournamentTier() {
    progress::TournamentData::Load();
    return progress::TournamentData::tier;
}


// Takes a plain int, so a number outside the enum can arrive; it falls through to NORMAL, as 99
// would.
std::string DifficultyValueName(int difficulty) {
    switch (static_cast<progress::Difficulty>(difficulty)) {
    case progress::Difficulty::HARD: return "HARD";
    case progress::Difficulty::INSANE: return "INSANE";
    case progress::Difficulty::NORMAL: break;
    }
    return "NORMAL";
}

// Returns a reference, either to the shared fallback for a type out of range or to this object's
// slot for the type. A slot is filled on the first request and not looked up again here, so a skin
// equipped later does not change the answer.
const units::Skin& StoreSkinHooks::GetCurrentSkin(UnitType type) {
    int i = static_cast<int>(type);
    if (i < 0 || i >= progress::UNIT_TYPE_COUNT) return none;
    std::optional<units::Skin>& slot = worn[static_cast<size_t>(i)];
    if (!slot) {
        const progress::Skin& equipped = progress::SkinData::GetCurrentSkin(type);
        // Filled with a default skin first, so the slot holds a value even when no entry matches
        // and the search is not repeated.
        slot = units::Skin{};
        // The equipped skin comes as a plain reference while From takes the list's own entry, so
        // the entry is found by address, not by comparing contents.
        for (const auto& entry : progress::SkinData::GetSkins(type))
            if (entry.get() == &equipped) slot = units::Skin::From(entry);
    }
    return *slot;
}

void StoreAchievementHooks::Unlock(std::string_view achievement) {
    // A name that matches no achievement is ignored.
    if (auto id = progress::AchievementIdFromName(achievement)) progress::Achievements::UnlockAchievement(*id);
}

bool StoresAreWired() { return progress::Content() != nullptr; }

} // namespace battle
