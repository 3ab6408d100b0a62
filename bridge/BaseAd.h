#pragma once
// The channel component behind AdManager: every service the phone's Java side offers, as
// virtual operations. This base class is the channel without an SDK: nothing happens, and
// what needs an answer is answered at once (a price of "1.99$", a delivered purchase, a
// watched video).
#include "bridge/AnalyticsEvent.h"
#include "bridge/BridgeContext.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace bridge {

class AdManager;
class JavaClass;

// A handler of a rewarded video. When made with an owner it runs only while that owner is
// alive, so an answer that arrives after its screen is gone does nothing.
class BridgeAction {
public:
    BridgeAction() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    BridgeAction(F action) : run(std::move(action)) {}
    BridgeAction(engine::Component& owner, std::function<void()> action);

    explicit operator bool() const { return static_cast<bool>(run); }
    // Runs the action when given and its owner (if any) is still there.
    void operator()() const;

private:
    std::function<void()> run;
    bool guarded = false;
    engine::Handle<engine::Component> owner;
};

class BaseAd : public engine::Component {
public:
    // The channel's Java class; empty for this base and when it could not be bound.
    std::shared_ptr<JavaClass> vexoHelper;
    // Handlers of the current rewarded video. Both are cleared as soon as either runs.
    std::function<void()> RewardSuccessCallback;
    std::function<void()> RewardFailCallback;
    std::map<std::string, std::string> PurchasePrice;
    float dialogPopTime = 120.0f;
    float dialogPopTimeNotInGame = 120.0f;
    bool gameOpenAd = false;

    virtual void showBannerAd(const std::string& position);
    virtual void getPayPrice(const std::string& sku, const std::string& productType);
    virtual void hideBannerAd();
    virtual void checkPayOrder();
    virtual std::optional<std::string> getControlParameters(const std::string& key);
    virtual void showBannerAd(int a, int b, int c);
    virtual void GetValue();
    virtual void showNativeAd(int a);
    virtual void EventReport(AnalyticsEvent event, const std::string& key, const std::string& value);
    virtual void showSquareAd();
    virtual void showRewardVideoAd(const std::string& placement, BridgeAction succeed, BridgeAction fail);
    virtual void showAntiAddictionTips();
    virtual void showBannerAd(int a);
    virtual void appExit();
    virtual void showInterstitialAd(int a);
    virtual void showNativeAd(int a, int b, int c);
    virtual void showAssess();
    virtual void hideNativeAd();
    virtual void ShowPay(const std::string& sku, const std::string& orderId);
    virtual bool isRewardVideoAdLoaded();
    virtual void showToast(const std::string& text);
    virtual void onEventPurchase();
    virtual void hideSquareAd();
    virtual void showAuthenticationDialog();
    virtual void onEventRegister();
    virtual void EventReport(AnalyticsEvent event);
    virtual void showInterstitialAd(const std::string& placement);

    // The stored outcome of the current rewarded video: takes both handlers out (so neither
    // can run again for this request) and runs the one asked for. False when none was stored.
    bool RunRewardSuccess();
    bool RunRewardFail();
    bool HasRewardHandlers() const { return RewardSuccessCallback || RewardFailCallback; }

protected:
    BridgeContext& context() const;
    bool RunningOnAndroid() const;
    AdManager* manager() const;
    // Binds the Java class; logs "Can't find sdk: " and the reason when that fails.
    bool BindJavaClass(const char* className);

    // One rewarded-video request: the handlers it stores run `succeed` or `fail`; the
    // failure also shows the failure toast through this channel.
    struct RewardVideoCallbacks {
        BridgeAction succeed;
        BridgeAction fail;
        engine::Handle<BaseAd> owner;
        bool logOutcome = false;
        void Success() const;
        void Fail() const;
    };
    void StoreRewardHandlers(BridgeAction succeed, BridgeAction fail, bool logOutcome);

private:
    bool RunReward(bool success);
};

inline constexpr const char* LOG_BRIDGE = "bridge";

} // namespace bridge
