/*
 * Supplies test doubles for the battle's service hooks. Recorders count or list the calls they
 * receive, while the Fixed types answer from public fields that a test sets. Hooks that are not
 * overridden keep the behaviour of the base type. No recorder clears itself, so a test that needs
 * a fresh count makes a new object.
 */
#pragma once
// Hooks that record what the battle asked of the later parts, for tests to look at.
#include "battle/BattleHooks.h"

#include <map>
#include <string>
#include <vector>

namespace battle::testing {

struct RecordingHud : HudHooks {
    int notEnoughGold = 0, notEnoughPopulation = 0, pauseToggles = 0;
    std::vector<int> goldOffers;
    std::vector<bool> touches; // each SetTouchesEnabled
    void TogglePauseMenu() override { ++pauseToggles; }
    void SetTouchesEnabled(bool enabled) override { touches.push_back(enabled); }
    void NotEnoughGold() override { ++notEnoughGold; }
    void NotEnoughPopulation() override { ++notEnoughPopulation; }
    // Amounts are kept in call order, so the size of the list is also the number of offers.
    void ShowGetMoreGold(int gold) override { goldOffers.push_back(gold); }
};

struct RecordingAchievements : AchievementHooks {
    std::vector<std::string> unlocked;
    // Copies the text, since a string_view may not outlive the call. Repeated unlocks are kept, so
    // Has tells whether one came at all, not how often.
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
    bool giantAvatar = false;
    std::string difficulty = "NORMAL";
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> upgrades;
    // A key that was not set reads as level 0. Using find instead of the index operator keeps the
    // lookup from adding an entry.
    int GetUpgradeLevel(std::string_view key) override {
        auto it = upgrades.find(key);
        return it == upgrades.end() ? 0 : it->second;
    }
    std::string DifficultyName() override { return difficulty; }
    float HealthModifier() override { return health; }
    float DamageModifier() override { return damage; }
    float UnitCostModifier() override { return unitCost; }
    bool IsInTournamentMode() override { return tournament; }
    bool HasGiantAvatarDiscount() override { return giantAvatar; }
};

struct FixedBridge : BridgeHooks {
    float period = 0.0f;
    float DialogPopTime() override { return period; }
};

// Every advertising and analytics call, one line each ("banner up", "event PLAY_CLASSIC Level NORMAL_3").
struct RecordingBridge : BridgeHooks {
    AdChannel channel = AdChannel::OTHER;
    bool gameOpenAd = false;
    std::vector<std::string> calls;
    AdChannel Channel() override { return channel; }
    bool GameOpenAd() override { return gameOpenAd; }
    void ShowBannerAd(std::string_view position) override { calls.push_back("banner " + std::string(position)); }
    // Shares the "banner" prefix with the named overload; arguments 1, 2, 3 are recorded as
    // "banner 1,2,3".
    void ShowBannerAd(int a, int b, int c) override {
        calls.push_back("banner " + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c));
    }
    void HideBannerAd() override { calls.emplace_back("hide banner"); }
    void ShowInterstitialAd(std::string_view placement) override { calls.push_back("interstitial " + std::string(placement)); }
    // The separators are written even for empty parts, so event A with an empty key and value ends
    // in two spaces, and Count must be given them too.
    void LogEvent(std::string_view event, std::string_view key, std::string_view value) override {
        calls.push_back("event " + std::string(event) + " " + std::string(key) + " " + std::string(value));
    }
    // Compares whole lines, so "banner" alone does not match "banner up".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

struct CountingResult : ResultHooks {
    int wins = 0, losses = 0;
    void BattleDecided(bool playerWon) override { (playerWon ? wins : losses) += 1; }
};

} // namespace battle::testing
