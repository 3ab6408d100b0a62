#pragma once
// Hooks that record what the battle asked of the later parts, for tests to look at.
#include "battle/BattleHooks.h"

#include <string>
#include <vector>

namespace battle::testing {

struct RecordingHud : HudHooks {
    int notEnoughGold = 0, notEnoughPopulation = 0;
    std::vector<int> goldOffers;
    void NotEnoughGold() override { ++notEnoughGold; }
    void NotEnoughPopulation() override { ++notEnoughPopulation; }
    void ShowGetMoreGold(int gold) override { goldOffers.push_back(gold); }
};

struct RecordingAchievements : AchievementHooks {
    std::vector<std::string> unlocked;
    void Unlock(std::string_view a) override { unlocked.emplace_back(a); }
    bool Has(const std::string& a) const {
        for (const auto& u : unlocked)
            if (u == a) return true;
        return false;
    }
};

struct FixedProgress : ProgressHooks {
    float health = 1.0f, damage = 1.0f, unitCost = 1.0f;
    bool tournament = false;
    float HealthModifier() override { return health; }
    float DamageModifier() override { return damage; }
    float UnitCostModifier() override { return unitCost; }
    bool IsInTournamentMode() override { return tournament; }
};

struct FixedBridge : BridgeHooks {
    float period = 0.0f;
    float DialogPopTime() override { return period; }
};

struct CountingResult : ResultHooks {
    int wins = 0, losses = 0;
    void BattleDecided(bool playerWon) override { (playerWon ? wins : losses) += 1; }
};

} // namespace battle::testing
