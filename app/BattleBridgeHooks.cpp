/*
 * Passes the battle's advertising and analytics calls on to the bridge's ad component. The
 * component is looked up again on every call that needs it, so it may be absent at first and
 * appear later. While there is none, requests do nothing and queries answer false or zero.
 */
#include "app/BattleBridgeHooks.h"

#include "bridge/AdManager.h"
#include "bridge/AnalyticsEvent.h"
#include "bridge/BaseAd.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <string>

namespace game {

// The pointer is borrowed from the manager, which keeps ownership; use it within the call and do
// not store it.
bridge::BaseAd* BattleBridgeHooks::Ad() { return bridge::AdManager::instance(owner).adManager.get(); }

battle::AdChannel BattleBridgeHooks::Channel() {
    switch (bridge::AdManager::instance(owner).platform) {
    case bridge::DistributionChannel::Google_Play: return battle::AdChannel::GOOGLE_PLAY;
    case bridge::DistributionChannel::XIAO_MI: return battle::AdChannel::XIAO_MI;
    // A channel the battle has no value for ends up here, including one newly added to the bridge.
    default: return battle::AdChannel::OTHER;
    }
}

bool BattleBridgeHooks::GameOpenAd() {
    bridge::BaseAd* ad = Ad();
    return ad && ad->gameOpenAd;
}

void BattleBridgeHooks::ShowBannerAd(std::string_view position) {
    if (bridge::BaseAd* ad = Ad()) ad->showBannerAd(std::string(position));
}

void BattleBridgeHooks::ShowBannerAd(int a, int b, int c) {
    if (bridge::BaseAd* ad = Ad()) ad->showBannerAd(a, b, c);
}

void BattleBridgeHooks::HideBannerAd() {
    if (bridge::BaseAd* ad = Ad()) ad->hideBannerAd();
}

void BattleBridgeHooks::ShowInterstitialAd(std::string_view placement) {
    if (bridge::BaseAd* ad = Ad()) ad->showInterstitialAd(std::string(placement));
}

void BattleBridgeHooks::LogEvent(std::string_view event, std::string_view key, std::string_view value) {
    // Checked before the component, so an unknown name is logged even when there is nothing to
    // report to.
    std::optional<bridge::AnalyticsEvent> known = bridge::AnalyticsEventFromName(event);
    if (!known) {
        engine::LogWarning("battle", engine::Cat("no analytics event named ", event));
        return;
    }
    bridge::BaseAd* ad = Ad();
    if (!ad) return;
    // Without a key the value is dropped as well.
    if (key.empty()) ad->EventReport(*known);
    else ad->EventReport(*known, std::string(key), std::string(value));
}

float BattleBridgeHooks::DialogPopTime() {
    if (!timedOffers) return 0.0f;
    bridge::BaseAd* ad = Ad();
    return ad ? ad->dialogPopTime : 0.0f;
}

} // namespace game
