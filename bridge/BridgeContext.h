#pragma once
// What the bridge needs from the rest of the game, kept per engine as a service: the Java
// side, the shop that delivers paid orders, the distribution channel and whether the Android
// code paths run, plus hooks into parts of the game that live elsewhere (the battle, the
// back key, the gem offer screen). Every hook has a do-nothing default.
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace bridge {

class AdManager;
class JavaBridge;

enum class DistributionChannel {
    None = 0,
    platform_233 = 1,
    platform_oceanengine = 2,
    Google_Play = 3,
    XIAO_MI = 4,
};

std::string_view DistributionChannelName(DistributionChannel channel);
// For the command line: the value name ("Google_Play") or its number ("3").
std::optional<DistributionChannel> ParseDistributionChannel(std::string_view text);

// The shop's side of a money purchase.
class PurchaseSink {
public:
    virtual ~PurchaseSink() = default;
    // Makes sure the shop's record is read before orders are checked.
    virtual void Load() = 0;
    // The payment service's answer for one order. The shop honours it only for an order it
    // is waiting for; true when the offer was delivered.
    virtual bool PurchaseMoney(std::string_view result, std::string_view orderId) = 0;
    // The player has bought the removal of ads.
    virtual bool HasDisabledAds() = 0;
};

struct BridgeContext {
    // nullptr: there is no Java side at all, every class fails to bind.
    std::shared_ptr<JavaBridge> java;
    // nullptr: no shop; payment answers are logged and dropped.
    std::shared_ptr<PurchaseSink> purchases;
    // The channel a manager is created with when none was asked for.
    DistributionChannel channel = DistributionChannel::Google_Play;
    // Runs the code paths of the phone build (real Java calls instead of instant answers).
    bool android = false;

    // A battle is running (the out-of-battle gem offer waits).
    std::function<bool()> battleRunning;
    // The back, Home or Menu key went down this frame.
    std::function<bool()> exitKeyDown;
    // Opens the out-of-battle gem offer with that many gems, under the manager's object.
    std::function<void(AdManager& manager, int gems)> openGemOffer;

    engine::Handle<AdManager> manager;

    // The engine's context; a default one (no Java side, no shop) is installed on first use.
    static BridgeContext& Of(engine::Engine& engine);
};

} // namespace bridge
