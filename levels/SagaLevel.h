#pragma once
// The saga missions' level: a standard battle, a defence held until sunset (or the night
// through to sunrise, with or without an enemy attack at the end) or an attack that must
// bring the enemy statue down before sunset. A sun or moon sinks over the mission time, a
// countdown shows near its end, gold gifts come at set seconds, and the first play of a
// mission at a difficulty hands out power items once. `SandboxLevel` is a saga level that
// runs nothing by itself and never ends.
#include "battle/BaseLevel.h"
#include "engine/base/Vec.h"
#include "levels/GoldGift.h"
#include "progress/ShopItemType.h"

#include <string>
#include <vector>

namespace levels {

// What the countdown panel says: a number and the term of its unit.
struct SunsetCountdown {
    int number = 0;
    const char* unitTerm = "SecondsUntil";
};

class SagaLevel : public battle::BaseLevel {
public:
    static constexpr const char* SUN_TEMPLATE = "LevelBackgrounds/Sun";
    static constexpr const char* MOON_TEMPLATE = "LevelBackgrounds/Moon";
    // Attack missions show their countdown from this many seconds before sunset.
    static constexpr float ATTACK_COUNTDOWN_SECONDS = 15.0f;
    static constexpr float ITEM_GIFT_MESSAGE_SECONDS = 5.0f;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void CheckWinConditions() override;
    void LoadBackground() override;
    void DestroyBackground() override;
    void OnDestroy() override;
    float GetFriendlyStatueOffset() override { return friendlyStatueOffset; }
    std::string Objective() override;
    battle::GameType GetGameType() override { return battle::GameType::SAGA; }

    // A mission time of 0 or less has reached its sunset from the start.
    bool IsPastSunset() const { return timeForSunToSet <= 0.0f || sunClock > timeForSunToSet; }
    float SecondsToSunset() const { return timeForSunToSet - sunClock; }
    // The defence countdown for r seconds left: whole minutes above a minute (rounded above
    // two, floored between one and two), seconds below.
    static SunsetCountdown DefenceCountdown(float remaining);

    void GiveFirstPlayItems();
    void UpdateGoldGifts() { GiveDueGoldGifts(goldGifts, *this); }
    void UpdateSunAndCountdowns();
    void WinAfterDelay();

    float timeForSunToSet = 145.0f;
    float sunSetPositionY = -1.65f;
    float sunMoonScale = 1.0f;
    bool attackAtSunset = false;
    bool isMoonInsteadOfSun = false;
    std::vector<GoldGift> goldGifts;
    float friendlyStatueOffset = 0.0f;
    std::string itemGiftMessage = "The enemy looks strong! These spells will help";
    std::vector<progress::ShopItemType> itemsToGiftOnFirstPlay;
    float delayBeforeGifting = 4.0f;

    engine::Object* sunObject = nullptr;
    float sunClock = 0.0f;
    engine::Vec3 sunStartPosition;
    bool enemyAttackStarted = false;
    bool winTimerStarted = false;
    float winTimerStart = 0.0f;
    float winDelay = 1.5f;
    bool itemsGifted = false;

private:
    void ShowCountdown(SunsetCountdown countdown, bool withSunWord);
    void HideCountdown();
    // The shown text is built again only when its number or unit changes.
    SunsetCountdown shownCountdown{-1, ""};
    bool countdownShown = false;
};

class SandboxLevel : public SagaLevel {
public:
    void Update() override {}
    void CheckWinConditions() override {}
};

} // namespace levels
