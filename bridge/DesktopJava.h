#pragma once
// The desktop stand-in of the phone's two Java classes, com.vexo.VexoHelper and
// com.tovr.general.ad.AdSDK. It records every call and answers the way the phone does:
// through the message bus to "AdManager", never inside the call (each answer goes out at the
// end of a later frame, after its delay in real seconds). Prices, video outcomes, ad state
// and the remote configuration come from the content file "Settings/Bridge".
//
// Payments are a local sandbox: an order is granted only when someone confirms it (the
// sandbox dialog, or a test) and declined after a timeout otherwise. Confirmed orders stay
// in a file of the player's data folder until their answer has been handed to the game, so
// the order check after a restart still finds them. Analytics events are appended to
// another file there as JSON lines.
#include "bridge/JavaBridge.h"
#include "engine/core/Engine.h"
#include "engine/data/Json.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

enum class VideoOutcome { SUCCESS, FAILURE, GARBAGE, NO_ANSWER };

std::optional<VideoOutcome> ParseVideoOutcome(std::string_view text);

struct DesktopJavaConfig {
    std::map<std::string, std::string> prices; // sku -> price text; other skus are not for sale
    bool videoLoaded = true;
    VideoOutcome videoOutcome = VideoOutcome::SUCCESS;
    float videoSeconds = 2.0f;
    std::string videoGarbageReply = "succ&ess"; // the answer of a garbled AdSDK video reply
    int videoGarbageCode = 7;                   // and of a garbled VexoHelper poll
    bool interstitialLoaded = true;
    bool bannerLoaded = true;
    std::map<std::string, std::string> remoteConfig = {
        {"TimePop_Up", "120"}, {"TimePop_Up_All", "120"}, {"OpenLevel", "0"}};
    std::string configFetchResult = "success"; // empty: the fetch is never answered
    float replySeconds = 0.2f;
    float paymentTimeoutSeconds = 60.0f;

    // Fields that are missing or of the wrong type keep the defaults above.
    static DesktopJavaConfig FromJson(const engine::Json& settings);
    // The content file; its absence gives the defaults (one line logged).
    static DesktopJavaConfig Load(const engine::ContentStore& content, std::string_view name);
};

class DesktopJava;

// The orders waiting for the player's yes or no.
class PaymentSandbox {
public:
    struct Order {
        std::string sku;
        std::string orderId;
        std::string price;
        float deadline = 0.0f; // real seconds of the engine's clock
    };
    const std::vector<Order>& Pending() const { return pending; }
    // Grants the order: it is stored as undelivered, then answered "success". False for an
    // order that is not waiting.
    bool Confirm(std::string_view orderId);
    // Answers "fail". False for an order that is not waiting.
    bool Decline(std::string_view orderId);

private:
    friend class DesktopJava;
    explicit PaymentSandbox(DesktopJava& side) : owner(side) {}
    DesktopJava& owner;
    std::vector<Order> pending;
};

class DesktopJava final : public JavaBridge,
                          public engine::EngineSystem,
                          public std::enable_shared_from_this<DesktopJava> {
public:
    static constexpr const char* VEXO_HELPER = "com.vexo.VexoHelper";
    static constexpr const char* AD_SDK = "com.tovr.general.ad.AdSDK";
    static constexpr const char* ORDERS_FILE = "bridge-orders.json";
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

    // dataFolder empty: nothing is written, undelivered orders live in memory only. Keep it
    // as a service of that engine (it is one of its systems): InstallDesktopBridge does.
    DesktopJava(engine::Engine& engine, DesktopJavaConfig config, std::filesystem::path dataFolder);

    std::shared_ptr<JavaClass> BindClass(std::string_view className, std::string& error) override;
    // Sends the answers that are due, times out unanswered payments, and forgets orders
    // whose answer the game has received.
    void EndFrame(engine::Engine& engine) override;

    struct Call {
        std::string className;
        std::string method;
        JavaArgs args;
    };
    const std::vector<Call>& calls() const { return callLog; }
    // "ShowPay(gems_small,gems_small_1)" for each call (of one class, when given).
    std::vector<std::string> CallTexts(std::string_view className = {}) const;
    size_t CountCalls(std::string_view method) const;
    void ClearCalls() { callLog.clear(); }

    DesktopJavaConfig& config() { return settings; }
    PaymentSandbox& payments() { return sandbox; }
    // Orders paid for whose answer has not yet reached the game.
    std::vector<std::string> UndeliveredOrders() const;
    size_t QueuedReplies() const { return queued.size(); }

    bool bannerVisible() const { return bannerShown; }
    const std::string& bannerPosition() const { return bannerWhere; }
    int interstitialsShown() const { return interstitialCount; }

    std::filesystem::path ordersFile() const;
    std::filesystem::path analyticsFile() const;

private:
    friend class PaymentSandbox;
    friend class DesktopJavaClass;
    struct Reply {
        std::string method;
        std::string argument;
        long dueFrame = 0;
        float dueTime = 0.0f;
        std::vector<std::string> ordersToForget; // once the game has received this answer
        long sentFrame = -1;
    };
    struct PaidOrder {
        std::string sku;
        std::string orderId;
    };

    // One static call; nullopt when the class has no such method for these arguments.
    std::optional<JavaValue> Serve(const std::string& className, std::string_view method, const JavaArgs& args);
    std::optional<JavaValue> ServeAdSdk(std::string_view method, const JavaArgs& args);
    std::optional<JavaValue> ServeVexoHelper(std::string_view method, const JavaArgs& args);

    void QueueReply(std::string method, std::string argument, float delaySeconds,
                    std::vector<std::string> ordersToForget = {});
    void LogAnalytics(const char* sdk, const JavaArgs& args);
    std::string RemoteValue(const std::string& key) const;
    void StartVideo();
    int PollVideo();
    void OpenPayment(const std::string& sku, const std::string& orderId);
    void LoadOrders();
    bool SaveOrders();

    engine::Engine& owner;
    DesktopJavaConfig settings;
    std::filesystem::path folder;
    PaymentSandbox sandbox;
    std::vector<Call> callLog;
    std::vector<Reply> queued;
    std::vector<Reply> sent;
    std::vector<PaidOrder> undelivered;
    bool ordersFileDamaged = false;
    bool analyticsFailed = false;
    bool bannerShown = false;
    std::string bannerWhere;
    int interstitialCount = 0;
    std::optional<float> videoEndsAt; // the VexoHelper video being watched
};

} // namespace bridge
