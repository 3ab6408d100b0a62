#pragma once
// The battle's advertising and analytics calls handed to the platform bridge. It lives in the
// game's start-up code so that neither the battle nor the bridge has to know the other.
#include "battle/BattleHooks.h"

namespace engine {
class Engine;
}

namespace bridge {
class BaseAd;
}

namespace game {

class BattleBridgeHooks : public battle::BridgeHooks {
public:
    // `timedOffers` false: the timed gold offer never opens (a headless run has no one to
    // watch a video or close the offer, and the offer stops the clock until closed).
    explicit BattleBridgeHooks(engine::Engine& engine, bool offers = true) : owner(engine), timedOffers(offers) {}

    battle::AdChannel Channel() override;
    bool GameOpenAd() override;
    void ShowBannerAd(std::string_view position) override;
    void ShowBannerAd(int a, int b, int c) override;
    void HideBannerAd() override;
    void ShowInterstitialAd(std::string_view placement) override;
    // An event name the bridge does not know is dropped with one log line.
    void LogEvent(std::string_view event, std::string_view key, std::string_view value) override;
    float DialogPopTime() override;

private:
    // The engine's channel component; nullptr while the manager has none.
    bridge::BaseAd* Ad();

    engine::Engine& owner;
    bool timedOffers = true;
};

} // namespace game
