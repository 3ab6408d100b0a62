/*
 * Plays the phone's Java side on a desktop. A bound class forwards each static call to
 * DesktopJava::Serve, which logs it and picks a handler by class, method name and argument kinds.
 * Results that arrive later are queued by QueueReply and sent by EndFrame as messages to the
 * manager's object, except the video outcome of the helper class, which is polled. Confirmed
 * payments stay in the undelivered list and its file until a frame after their answer was sent, so
 * EndFrame has to run every frame for answers, payment timeouts and this clean-up to happen.
 */
#include "bridge/DesktopJava.h"

#include "engine/base/Log.h"
#include "engine/data/CheckedFields.h"
#include "engine/data/StoredFile.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace bridge {

namespace fs = std::filesystem;
using engine::Cat;
using engine::Json;
using engine::LogInfo;
using engine::LogWarning;

namespace {

constexpr const char* LOG_DESKTOP = "desktop-java";
// Both the presence check and the sending in EndFrame use this object name, so a manager under
// another name would receive no answers.
constexpr const char* MANAGER_OBJECT = "AdManager";

// The argument kinds of a call, one letter each: "i" int, "b" bool, "s" text.
std::string Signature(const JavaArgs& args) {
    std::string kinds;
    for (const JavaValue& a : args) kinds += std::holds_alternative<int>(a) ? 'i' : std::holds_alternative<bool>(a) ? 'b' : 's';
    return kinds;
}

// std::get throws when the argument is not text, and the index is not checked. Callers therefore
// compare Signature(args) first: "ss" guarantees that 0 and 1 are texts.
const std::string& Text(const JavaArgs& args, size_t index) { return std::get<std::string>(args[index]); }

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// A configuration value as text: strings as they are, numbers as JSON writes them.
std::optional<std::string> ConfigText(const Json& value) {
    // A price may be written as "1.99" or as the bare number 1.99. Null, lists and objects yield
    // nullopt, which the caller notes as a wrong field.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return engine::DumpJson(value);
    return std::nullopt;
}

} // namespace

std::optional<VideoOutcome> ParseVideoOutcome(std::string_view text) {
    if (text == "success") return VideoOutcome::SUCCESS;
    if (text == "failure") return VideoOutcome::FAILURE;
    if (text == "garbage") return VideoOutcome::GARBAGE;
    if (text == "none") return VideoOutcome::NO_ANSWER;
    return std::nullopt;
}

// ---- configuration -----------------------------------------------------------------------

DesktopJavaConfig DesktopJavaConfig::FromJson(const Json& settings) {
    // Starts from the defaults and overwrites only what the JSON supplies, so a partial file is
    // fine and a non-object gives the plain defaults.
    DesktopJavaConfig config;
    if (!settings.is_object()) return config;
    engine::CheckedFields fields(settings);
    // Reads one object of name and text pairs. A bad entry is noted under its path, such as
    // "prices.gems", and skipped while the others are still taken; a missing key is not noted.
    auto readTexts = [&](const char* key, std::map<std::string, std::string>& into) {
        auto it = settings.find(key);
        if (it == settings.end()) return;
        if (!it->is_object()) {
            fields.Note(key);
            return;
        }
        for (const auto& [name, value] : it->items()) {
            if (std::optional<std::string> text = ConfigText(value)) into[name] = *text;
            else fields.Note(Cat(key, ".", name));
        }
    };
    readTexts("prices", config.prices);
    readTexts("remoteConfig", config.remoteConfig);
    engine::CheckedFields video = fields.Child("rewardedVideo");
    video.Read("loaded", config.videoLoaded);
    video.Read("seconds", config.videoSeconds);
    video.Read("garbageReply", config.videoGarbageReply);
    video.Read("garbageCode", config.videoGarbageCode);
    // Stays empty when no outcome was read, which keeps the default without a warning. Only a
    // non-empty word that ParseVideoOutcome does not know is reported.
    std::string outcome;
    video.Read("outcome", outcome);
    if (std::optional<VideoOutcome> parsed = ParseVideoOutcome(outcome)) config.videoOutcome = *parsed;
    else if (!outcome.empty()) LogWarning(LOG_DESKTOP, Cat("unknown video outcome '", outcome, "'"));
    fields.Child("interstitial").Read("loaded", config.interstitialLoaded);
    fields.Child("banner").Read("loaded", config.bannerLoaded);
    fields.Read("configFetchResult", config.configFetchResult);
    fields.Read("replySeconds", config.replySeconds);
    fields.Read("paymentTimeoutSeconds", config.paymentTimeoutSeconds);
    fields.Report(LOG_DESKTOP, "Settings/Bridge");
    return config;
}

// Missing and unparsable content both end in a warning and the defaults, so a run can start
// without the file. The parser's error is quoted only when there was text to parse.
DesktopJavaConfig DesktopJavaConfig::Load(const engine::ContentStore& content, std::string_view name) {
    std::optional<std::string> text = content.ReadText(name);
    Json settings;
    std::string error;
    if (!text || !engine::TryParseJson(*text, settings, &error)) {
        LogWarning(LOG_DESKTOP, Cat("no usable ", name, " (", text ? error : "missing", "); defaults apply"));
        return DesktopJavaConfig();
    }
    return FromJson(settings);
}

// ---- the bound classes -------------------------------------------------------------------

class DesktopJavaClass final : public JavaClass {
public:
    DesktopJavaClass(std::string boundName, std::weak_ptr<DesktopJava> stub)
        : name(std::move(boundName)), side(std::move(stub)) {}
    const std::string& className() const override { return name; }
    void CallStatic(std::string_view method, const JavaArgs& args) override { Serve(method, args); }
    // An answer of another type counts as false instead of throwing. CallStaticInt and
    // CallStaticString treat a mismatch the same way, with 0 and nullopt.
    bool CallStaticBool(std::string_view method, const JavaArgs& args) override {
        const std::optional<JavaValue> answer = Serve(method, args);
        return answer && std::holds_alternative<bool>(*answer) && std::get<bool>(*answer);
    }
    int CallStaticInt(std::string_view method, const JavaArgs& args) override {
        const std::optional<JavaValue> answer = Serve(method, args);
        return answer && std::holds_alternative<int>(*answer) ? std::get<int>(*answer) : 0;
    }
    std::optional<std::string> CallStaticString(std::string_view method, const JavaArgs& args) override {
        const std::optional<JavaValue> answer = Serve(method, args);
        if (answer && std::holds_alternative<std::string>(*answer)) return std::get<std::string>(*answer);
        return std::nullopt;
    }

private:
    std::optional<JavaValue> Serve(std::string_view method, const JavaArgs& args) {
        std::shared_ptr<DesktopJava> live = side.lock();
        return live ? live->Serve(name, method, args) : std::nullopt;
    }
    std::string name;
    std::weak_ptr<DesktopJava> side;
};

// ---- the stand-in ------------------------------------------------------------------------

DesktopJava::DesktopJava(engine::Engine& engine, DesktopJavaConfig config, fs::path dataFolder)
    : owner(engine), settings(std::move(config)), folder(std::move(dataFolder)), sandbox(*this) {
    // Read during construction, so orders left over from an earlier run are already listed when
    // the first checkPayOrder arrives.
    LoadOrders();
}

std::shared_ptr<JavaClass> DesktopJava::BindClass(std::string_view className, std::string& error) {
    if (className != VEXO_HELPER && className != AD_SDK) {
        error = Cat("java.lang.ClassNotFoundException: ", className);
        return nullptr;
    }
    // weak_from_this yields a usable pointer only while a shared_ptr owns this object, as the
    // make_shared in InstallDesktopBridge ensures. On an object owned otherwise, each call through
    // the bound class would find nothing.
    return std::make_shared<DesktopJavaClass>(std::string(className), weak_from_this());
}

std::optional<JavaValue> DesktopJava::Serve(const std::string& className, std::string_view method,
                                            const JavaArgs& args) {
    // Logged before it is served, so CallTexts and CountCalls also see calls that no method
    // accepts.
    callLog.push_back({className, std::string(method), args});
    std::optional<JavaValue> answer = className == AD_SDK ? ServeAdSdk(method, args) : ServeVexoHelper(method, args);
    // nullopt means that no method has this name and these argument kinds. A void method must
    // therefore return a value, the 0 named `done` in both handlers, or it would be reported as
    // unknown.
    if (!answer) LogWarning(LOG_DESKTOP, Cat("no static method ", className, ".", JavaCallText(method, args)));
    return answer;
}

// Serves the class that answers by message. Name and argument kinds must both match, so ShowPay
// with one text falls through to the final nullopt just like an unknown name. Apart from
// isVideoLoaded and GetOnlineValue, which return their result directly, outcomes travel through
// QueueReply.
std::optional<JavaValue> DesktopJava::ServeAdSdk(std::string_view method, const JavaArgs& args) {
    const std::string kinds = Signature(args);
    const JavaValue done = 0; // the answer of a void method
    if (method == "ShowBanner" && kinds == "s") {
        if (settings.bannerLoaded) {
            bannerShown = true;
            bannerWhere = Text(args, 0);
        }
        return done;
    }
    if (method == "CloseBanner" && kinds.empty()) {
        bannerShown = false;
        return done;
    }
    if (method == "ShowInterstitial" && kinds == "s") {
        // Without a loaded ad there is neither a count nor a "close" answer, so the caller hears
        // nothing.
        if (settings.interstitialLoaded) {
            ++interstitialCount;
            QueueReply("AfterPlayInterstitial", "close", settings.replySeconds);
        }
        return done;
    }
    if (method == "isVideoLoaded" && kinds.empty()) return settings.videoLoaded;
    if (method == "ShowVideo" && kinds.empty()) {
        // With no video to play, the failure comes after the short reply delay; the outcomes below
        // wait for the length of the video instead.
        if (!settings.videoLoaded) {
            QueueReply("AfterPlayVideo", "fail", settings.replySeconds);
            return done;
        }
        switch (settings.videoOutcome) {
        case VideoOutcome::SUCCESS: QueueReply("AfterPlayVideo", "success", settings.videoSeconds); break;
        case VideoOutcome::FAILURE: QueueReply("AfterPlayVideo", "fail", settings.videoSeconds); break;
        case VideoOutcome::GARBAGE: QueueReply("AfterPlayVideo", settings.videoGarbageReply, settings.videoSeconds); break;
        case VideoOutcome::NO_ANSWER: break;
        }
        return done;
    }
    if (method == "getPayPrice" && kinds == "ss") {
        // The reply repeats the sku in front of the price, for example "gems&1.99", so the
        // receiver can tell which request it belongs to. An unknown sku gets a warning and no
        // reply.
        auto price = settings.prices.find(Text(args, 0));
        if (price == settings.prices.end()) LogWarning(LOG_DESKTOP, Cat("no price for unknown sku ", Text(args, 0)));
        else QueueReply("AftergetPayPrice", price->first + "&" + price->second, settings.replySeconds);
        return done;
    }
    if (method == "ShowPay" && kinds == "ss") {
        OpenPayment(Text(args, 0), Text(args, 1));
        return done;
    }
    if (method == "checkPayOrder" && kinds.empty()) {
        // Orders a1 and b2 are answered as "a1&b2", and none as the empty text. The same ids
        // travel with the reply as ordersToForget, so EndFrame drops exactly the orders named in
        // it and not one that was paid in the meantime.
        std::vector<std::string> ids = UndeliveredOrders();
        std::string joined;
        for (const std::string& id : ids) joined += (joined.empty() ? "" : "&") + id;
        QueueReply("AfterCheckPayOrder", joined, settings.replySeconds, std::move(ids));
        return done;
    }
    if (method == "FetchConfig" && kinds.empty()) {
        // An empty configFetchResult stands for a fetch that is never answered.
        if (!settings.configFetchResult.empty())
            QueueReply("AfterFetchConfig", settings.configFetchResult, settings.replySeconds);
        return done;
    }
    if (method == "GetOnlineValue" && kinds == "s") return RemoteValue(Text(args, 0));
    if (method == "LogEvent" && (kinds == "s" || kinds == "sssi")) {
        LogAnalytics("AdSDK", args);
        return done;
    }
    if (method == "showGooglePlayAssess" && kinds.empty()) return done;
    return std::nullopt;
}

// Serves the class that is polled: showRewardVideoAd only starts a clock, and the caller has to
// ask rewardVideoCallBack until it returns something other than 0. Interstitials are counted but
// send no "close" message, unlike those of the other class.
std::optional<JavaValue> DesktopJava::ServeVexoHelper(std::string_view method, const JavaArgs& args) {
    const std::string kinds = Signature(args);
    const JavaValue done = 0;
    if (method == "showBannerAd" && (kinds == "i" || kinds == "iii")) {
        if (settings.bannerLoaded) {
            bannerShown = true;
            bannerWhere = JavaCallText("", args);
        }
        return done;
    }
    if (method == "hideBannerAd" && kinds.empty()) {
        bannerShown = false;
        return done;
    }
    if (method == "isInterstitialAdLoaded" && kinds.empty()) return settings.interstitialLoaded;
    if (method == "showInterstitialAd" && kinds == "i") {
        if (settings.interstitialLoaded) ++interstitialCount;
        return done;
    }
    if (method == "isRewardVideoAdLoaded" && kinds.empty()) return settings.videoLoaded;
    if (method == "showRewardVideoAd" && kinds == "i") {
        StartVideo();
        return done;
    }
    if (method == "rewardVideoCallBack" && kinds.empty()) return PollVideo();
    if (method == "getControlParameters" && kinds == "s") return RemoteValue(Text(args, 0));
    if (method == "onEventCustom" && (kinds == "s" || kinds == "sss")) {
        LogAnalytics("VexoHelper", args);
        return done;
    }
    if (method == "showToast" && kinds == "s") {
        LogInfo(LOG_DESKTOP, Cat("toast: ", Text(args, 0)));
        return done;
    }
    if (method == "appExit" && kinds.empty()) {
        owner.Quit(0);
        return done;
    }
    // Accepted without any effect, so that these calls are logged but do not raise the warning
    // about an unknown method.
    if ((method == "showNativeAd" && kinds == "i") || (kinds.empty() && (method == "hideNativeAd" || method == "showSquareAd" ||
                                                                          method == "hideSquareAd" || method == "showAntiAddictionTips" ||
                                                                          method == "showAuthenticationDialog" ||
                                                                          method == "onEventRegister" || method == "onEventPurchase")))
        return done;
    return std::nullopt;
}

// An unknown key reads as the empty text, as the remote-configuration service gives it.
std::string DesktopJava::RemoteValue(const std::string& key) const {
    auto value = settings.remoteConfig.find(key);
    return value == settings.remoteConfig.end() ? std::string() : value->second;
}

// ---- rewarded video of the polling SDK ---------------------------------------------------

void DesktopJava::StartVideo() {
    // A second start before the first video ends moves the end time, so only one video is tracked.
    // Without a loaded video no new end is set.
    if (settings.videoLoaded) videoEndsAt = owner.time().unscaledTime + settings.videoSeconds;
}

// Returns 0 while no video was started or it is still running. With videoSeconds 5, a video
// started at 10 reads 0 until 15, then 2 for success or 3 for failure. Those two clear the end
// time, so each is reported once and later polls give 0 again. GARBAGE keeps the end time and
// repeats its code at each poll until another video starts.
int DesktopJava::PollVideo() {
    if (!videoEndsAt || owner.time().unscaledTime < *videoEndsAt) return 0;
    switch (settings.videoOutcome) {
    case VideoOutcome::SUCCESS: videoEndsAt.reset(); return 2;
    case VideoOutcome::FAILURE: videoEndsAt.reset(); return 3;
    case VideoOutcome::GARBAGE: return settings.videoGarbageCode;
    case VideoOutcome::NO_ANSWER: return 0;
    }
    return 0;
}

// ---- payments ----------------------------------------------------------------------------

void DesktopJava::OpenPayment(const std::string& sku, const std::string& orderId) {
    auto price = settings.prices.find(sku);
    if (price == settings.prices.end() || orderId.empty()) {
        LogWarning(LOG_DESKTOP, Cat("payment for unknown sku '", sku, "' refused"));
        QueueReply("AfterPay", "fail&" + orderId, settings.replySeconds);
        return;
    }
    const auto samePending = [&](const PaymentSandbox::Order& o) { return o.orderId == orderId; };
    const auto samePaid = [&](const PaidOrder& o) { return o.orderId == orderId; };
    // Confirm moves an order from pending to undelivered, so an id has to be looked up in both
    // lists. A repeat gets no answer of its own; accepting it would make ids ambiguous for
    // Confirm, Decline and the clean-up in EndFrame, which all take the first match.
    if (std::any_of(sandbox.pending.begin(), sandbox.pending.end(), samePending) ||
        std::any_of(undelivered.begin(), undelivered.end(), samePaid)) {
        LogWarning(LOG_DESKTOP, Cat("order ", orderId, " was already asked for"));
        return;
    }
    sandbox.pending.push_back({sku, orderId, price->second, owner.time().unscaledTime + settings.paymentTimeoutSeconds});
    LogInfo(LOG_DESKTOP, Cat("payment sandbox: ", sku, " for ", price->second, " waits for confirmation (order ", orderId, ")"));
}

// Turns a pending order into a paid one and queues "success&" with its id. The id also goes along
// as ordersToForget, which keeps the order in the undelivered list until the answer has been sent.
// False when no such order is pending, for instance on a second confirmation.
bool PaymentSandbox::Confirm(std::string_view orderId) {
    auto it = std::find_if(pending.begin(), pending.end(), [&](const Order& o) { return o.orderId == orderId; });
    if (it == pending.end()) return false;
    // Copied because erase invalidates the iterator, and the sku and id are still needed below.
    Order order = *it;
    pending.erase(it);
    // Stored before the answer goes out: a crash from here on still finds it at the next check.
    owner.undelivered.push_back({order.sku, order.orderId});
    owner.SaveOrders();
    owner.QueueReply("AfterPay", "success&" + order.orderId, owner.settings.replySeconds, {order.orderId});
    return true;
}

// Nothing was paid, so the undelivered list and its file are not touched. EndFrame also uses this
// for orders whose deadline has passed.
bool PaymentSandbox::Decline(std::string_view orderId) {
    auto it = std::find_if(pending.begin(), pending.end(), [&](const Order& o) { return o.orderId == orderId; });
    if (it == pending.end()) return false;
    const std::string id = it->orderId;
    pending.erase(it);
    owner.QueueReply("AfterPay", "fail&" + id, owner.settings.replySeconds);
    return true;
}

std::vector<std::string> DesktopJava::UndeliveredOrders() const {
    std::vector<std::string> ids;
    for (const PaidOrder& o : undelivered) ids.push_back(o.orderId);
    return ids;
}

fs::path DesktopJava::ordersFile() const { return folder.empty() ? fs::path() : folder / ORDERS_FILE; }
fs::path DesktopJava::analyticsFile() const { return folder.empty() ? fs::path() : folder / ANALYTICS_FILE; }

// Fills the undelivered list from the last run's file. No folder or no file simply means no
// orders. A file that cannot be read, does not parse or has no "orders" list is treated as
// damaged; single bad entries are only skipped or counted, so one of them does not cost the player
// the others.
void DesktopJava::LoadOrders() {
    const fs::path file = ordersFile();
    if (file.empty()) return;
    engine::StoredRead stored = engine::ReadStoredFile(file, engine::MAX_RECORD_BYTES);
    if (stored.status == engine::StoredRead::Status::MISSING) return;
    Json record;
    // Begins as the read error and is replaced by the parser's message or the missing-list text,
    // so the warning names the step that failed.
    std::string why = stored.error;
    if (stored.status == engine::StoredRead::Status::READ && engine::TryParseJson(stored.text, record, &why)) {
        const auto orders = record.is_object() ? record.find("orders") : record.end();
        if (orders != record.end() && orders->is_array()) {
            size_t dropped = 0;
            for (const Json& o : *orders) {
                PaidOrder order;
                const auto sku = o.is_object() ? o.find("sku") : o.end();
                const auto id = o.is_object() ? o.find("orderId") : o.end();
                if (id == o.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
                    ++dropped;
                    continue;
                }
                // The order id is what is delivered; a sku of the wrong type is only noted.
                if (sku != o.end() && !sku->is_string()) ++dropped;
                else if (sku != o.end()) order.sku = sku->get<std::string>();
                order.orderId = id->get<std::string>();
                undelivered.push_back(std::move(order));
            }
            if (dropped > 0)
                LogWarning(LOG_DESKTOP, Cat("undelivered orders file ", file.string(), ": ", dropped, " entr",
                                            dropped == 1 ? "y" : "ies", " of the wrong type (those without an order id left out)"));
            return;
        }
        why = "no \"orders\" list";
    }
    // Never overwritten unseen: kept aside, and the orders of this run go to a fresh file.
    const std::optional<fs::path> aside = engine::MoveDamagedFileAside(file);
    if (aside) {
        LogWarning(LOG_DESKTOP, Cat("undelivered orders file ", file.string(), " is damaged (", why, "); kept as ",
                                    aside->string()));
    } else {
        // Makes SaveOrders refuse to write for the rest of the run. Otherwise the next confirmed
        // payment would replace the file that could not be moved.
        ordersFileDamaged = true;
        LogWarning(LOG_DESKTOP, Cat("undelivered orders file ", file.string(), " is damaged (", why,
                                    ") and could not be moved aside; left untouched"));
    }
}

// Rewrites the whole list, so it serves for added and for removed orders alike. Without a data
// folder there is nothing to store, which counts as success.
bool DesktopJava::SaveOrders() {
    const fs::path file = ordersFile();
    if (file.empty()) return true;
    if (ordersFileDamaged) return false;
    Json orders = Json::array();
    for (const PaidOrder& o : undelivered) orders.push_back({{"sku", o.sku}, {"orderId", o.orderId}});
    std::string error;
    std::error_code ignored;
    // The error is ignored here because a folder that could not be made shows up as a failed write
    // just below, with its reason.
    fs::create_directories(folder, ignored);
    if (engine::WriteFileAtomically(file, engine::DumpJson(Json{{"orders", orders}}), error)) return true;
    LogWarning(LOG_DESKTOP, Cat("cannot store undelivered orders in ", file.string(), ": ", error));
    return false;
}

// ---- analytics ---------------------------------------------------------------------------

void DesktopJava::LogAnalytics(const char* sdk, const JavaArgs& args) {
    const fs::path file = analyticsFile();
    if (file.empty() || analyticsFailed) return;
    Json line = {{"time", UtcNow()}, {"sdk", sdk}, {"event", Text(args, 0)}};
    if (args.size() >= 3) {
        line["key"] = Text(args, 1);
        line["value"] = Text(args, 2);
    }
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::string error;
    if (!engine::AppendToStoredFile(file, engine::DumpJson(line) + '\n', error)) {
        analyticsFailed = true; // one line, not one per event
        LogWarning(LOG_DESKTOP, Cat("cannot append analytics to ", file.string(), ": ", error));
    }
}

// ---- answers -----------------------------------------------------------------------------

void DesktopJava::QueueReply(std::string method, std::string argument, float delaySeconds,
                             std::vector<std::string> ordersToForget) {
    Reply reply;
    reply.method = std::move(method);
    reply.argument = std::move(argument);
    reply.dueFrame = owner.time().frameCount + 1;
    reply.dueTime = owner.time().unscaledTime + std::max(0.0f, delaySeconds);
    reply.ordersToForget = std::move(ordersToForget);
    queued.push_back(std::move(reply));
}

// Works in three steps: decline overdue payments, forget orders whose answers were sent in an
// earlier frame, then send what is due. Forgetting comes before sending, and checks the frame
// number too, so an order outlives the frame in which its answer is sent.
void DesktopJava::EndFrame(engine::Engine& engine) {
    const engine::Time& clock = engine.time();

    for (size_t i = 0; i < sandbox.pending.size();) {
        if (sandbox.pending[i].deadline <= clock.unscaledTime) {
            LogInfo(LOG_DESKTOP, Cat("payment sandbox: order ", sandbox.pending[i].orderId, " declined, no answer in time"));
            // Decline erases the entry, so the next one slides into index i; i moves on only when
            // nothing was removed.
            sandbox.Decline(std::string(sandbox.pending[i].orderId));
        } else {
            ++i;
        }
    }

    // Answers sent at the end of an earlier frame were handed to the game during this one.
    bool forgotten = false;
    for (auto it = sent.begin(); it != sent.end();) {
        if (it->sentFrame >= clock.frameCount) {
            ++it;
            continue;
        }
        for (const std::string& id : it->ordersToForget) {
            // An id may be gone already, since the payment's own answer and a checkPayOrder answer
            // can both carry it. The second then finds nothing and causes no write.
            auto paid = std::find_if(undelivered.begin(), undelivered.end(), [&](const PaidOrder& o) { return o.orderId == id; });
            if (paid != undelivered.end()) {
                undelivered.erase(paid);
                forgotten = true;
            }
        }
        it = sent.erase(it);
    }
    // One write covers all orders forgotten in this frame, and quiet frames do not touch the disk.
    if (forgotten) SaveOrders();

    // Held back while there is no manager to receive them, so that no paid order is lost.
    if (!engine.Find(MANAGER_OBJECT)) return;
    for (auto it = queued.begin(); it != queued.end();) {
        // Both limits must have passed. A reply that is not due is stepped over, so a later one
        // with a shorter delay can overtake it.
        if (it->dueFrame > clock.frameCount || it->dueTime > clock.unscaledTime) {
            ++it;
            continue;
        }
        engine.messages().Send(MANAGER_OBJECT, it->method, it->argument);
        if (!it->ordersToForget.empty()) {
            it->sentFrame = clock.frameCount;
            // Only replies that carry orders need to be remembered after sending. The moved-from
            // entry left in the queue is erased right below.
            sent.push_back(std::move(*it));
        }
        it = queued.erase(it);
    }
}

std::vector<std::string> DesktopJava::CallTexts(std::string_view className) const {
    std::vector<std::string> texts;
    for (const Call& c : callLog)
        if (className.empty() || c.className == className) texts.push_back(JavaCallText(c.method, c.args));
    return texts;
}

// Matches the method name alone, so overloads and calls to both classes are counted together.
size_t DesktopJava::CountCalls(std::string_view method) const {
    return static_cast<size_t>(std::count_if(callLog.begin(), callLog.end(), [&](const Call& c) { return c.method == method; }));
}

} // namespace bridge
