#pragma once
// The battle's seams joined to the saved-progress stores: campaign data (difficulty
// modifiers, upgrade levels, modes, the once-only tips), the poison tip's preference and the
// achievement store. The battle controller installs them at start-up when the stores are
// wired to the running game (its content and preferences); tests keep the neutral defaults.
#include "battle/BattleHooks.h"
#include "progress/Difficulty.h"

#include <array>
#include <optional>

namespace battle {

class CampaignProgressHooks : public ProgressHooks {
public:
    // Reads the current difficulty's modifiers once, as the level loading does.
    CampaignProgressHooks();
    int GetUpgradeLevel(std::string_view key) override;
    float HealthModifier() override { return modifiers.health; }
    float DamageModifier() override { return modifiers.damage; }
    float UnitCostModifier() override { return modifiers.unitCost; }
    int ExtraMiners() override { return modifiers.extraMiners; }
    bool IsInTournamentMode() override;
    bool HasGiantAvatarDiscount() override;
    bool IsInEndlessVorlsMode() override;
    bool IsInSagaMode() override;
    bool IsCampaignFinished() override;
    bool HasShownAttackTip() override;
    void SetShownAttackTip() override;
    bool HasSeenPoison() override;
    void SetSeenPoison() override;
    std::string DifficultyName() override;
    int CampaignLevel() override;
    // The tournament's values come from its store; the survival run's from its own store,
    // whose hooks derive from these.
    std::string TournamentDifficultyName() override;
    int TournamentTier() override;

    progress::DifficultyModifiers modifiers;
};

// The player's equipped skins from the skin store, read once per kind and battle (nothing
// is equipped during a battle), so the many look-ups of a fight cost an index.
class StoreSkinHooks : public units::SkinHooks {
public:
    const units::Skin& GetCurrentSkin(UnitType type) override;

private:
    std::array<std::optional<units::Skin>, progress::UNIT_TYPE_COUNT> worn;
};

class StoreAchievementHooks : public AchievementHooks {
public:
    void Unlock(std::string_view achievement) override;
};

// The enum value name of a stored difficulty number ("NORMAL", "HARD", "INSANE"); "NORMAL"
// for a number outside the enum.
std::string DifficultyValueName(int difficulty);

// True when the progress stores can reach the game's content (the runtime wired them).
bool StoresAreWired();

} // namespace battle
