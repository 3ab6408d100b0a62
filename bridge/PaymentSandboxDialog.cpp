#include "bridge/PaymentSandboxDialog.h"

#include "bridge/DesktopJava.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "progress/ShopData.h"

#include <algorithm>

namespace bridge {

namespace {
constexpr const char* LOG_DIALOG = "bridge";
} // namespace

void PaymentSandboxDialog::Configure(const engine::Fields& fields) {
    overlay = fields.ObjectRef("overlay");
    skuText = fields.ComponentRef<engine::Text>("skuText");
    priceText = fields.ComponentRef<engine::Text>("priceText");
    notice = fields.ObjectRef("notice");
    noticeText = fields.ComponentRef<engine::Text>("noticeText");
}

void PaymentSandboxDialog::Start() { Refresh(); }

PaymentSandbox* PaymentSandboxDialog::Sandbox() const {
    auto* side = engine().Get<DesktopJava>();
    return side ? &side->payments() : nullptr;
}

bool PaymentSandboxDialog::Shown() const { return overlay && overlay->activeSelf(); }

bool PaymentSandboxDialog::NoticeShown() const { return notice && notice->activeSelf(); }

std::string PaymentSandboxDialog::ItemName(const std::string& sku) const {
    progress::ShopData::Load();
    if (!progress::ShopData::data) return sku;
    for (const progress::PurchaseData& offer : progress::ShopData::data->purchaseData) {
        if (offer.sku != sku) continue;
        auto* words = engine().Get<engine::Localization>();
        std::string name = words ? words->GetTerm(offer.name) : std::string();
        return name.empty() ? sku : name;
    }
    return sku;
}

void PaymentSandboxDialog::Update() {
    // Escape answers only an order that was already on screen before this frame.
    auto* input = engine().Get<engine::InputSystem>();
    if (input) {
        if (!shownOrder.empty() && input->GetKeyDown(engine::Key::ESCAPE)) Answer(false);
        // The order on screen when a finger went down (the UI saw the press earlier this
        // frame, before the panel could change).
        for (const engine::Touch& touch : input->Touches())
            if (touch.phase == engine::TouchPhase::BEGAN) orderAtPress = shownOrder;
    }
    Refresh();
    RefreshNotice();
}

void PaymentSandboxDialog::RefreshNotice() {
    if (confirmedOrder.empty()) return;
    auto* side = engine().Get<DesktopJava>();
    const std::vector<std::string> waiting = side ? side->UndeliveredOrders() : std::vector<std::string>{};
    bool delivered = std::find(waiting.begin(), waiting.end(), confirmedOrder) == waiting.end();
    bool shown = !delivered || engine().time().unscaledTime - confirmedAt < NOTICE_SECONDS;
    if (!shown) confirmedOrder.clear();
    if (notice && notice->activeSelf() != shown) notice->SetActive(shown);
}

void PaymentSandboxDialog::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method != "Confirm" && method != "Decline") return;
    // A press that began on another order (it timed out and the next one took its place
    // under the finger) answers nothing: only what the person saw is answered.
    if (orderAtPress != shownOrder) return;
    Answer(method == "Confirm");
}

void PaymentSandboxDialog::Answer(bool grant) {
    PaymentSandbox* sandbox = Sandbox();
    if (!sandbox || shownOrder.empty()) return;
    // The sandbox refuses an order that stopped waiting (timed out meanwhile): nothing else
    // is answered in its place.
    if (!grant) {
        sandbox->Decline(shownOrder);
        Refresh();
        return;
    }
    const auto& pending = sandbox->Pending();
    auto order = std::find_if(pending.begin(), pending.end(), [&](const PaymentSandbox::Order& o) { return o.orderId == shownOrder; });
    const std::string name = order != pending.end() ? ItemName(order->sku) : std::string();
    if (sandbox->Confirm(shownOrder)) {
        // The grant comes with the store's answer a moment later: say so meanwhile.
        confirmedOrder = shownOrder;
        confirmedAt = engine().time().unscaledTime;
        if (noticeText) noticeText->SetText(name + ": payment confirmed, on its way...");
        RefreshNotice();
    }
    Refresh();
}

void PaymentSandboxDialog::Refresh() {
    PaymentSandbox* sandbox = Sandbox();
    const PaymentSandbox::Order* order = nullptr;
    if (sandbox && !sandbox->Pending().empty()) {
        const auto& pending = sandbox->Pending();
        auto same = std::find_if(pending.begin(), pending.end(),
                                 [&](const PaymentSandbox::Order& o) { return o.orderId == shownOrder; });
        order = same != pending.end() ? &*same : &pending.front();
    }
    if (!order) {
        shownOrder.clear();
        labelledOrder.clear();
        if (overlay && overlay->activeSelf()) overlay->SetActive(false);
        return;
    }
    shownOrder = order->orderId;
    // The item's name is looked up in the store's table: once per order shown, not every frame.
    if (labelledOrder != shownOrder) {
        labelledOrder = shownOrder;
        if (skuText) skuText->SetText(ItemName(order->sku));
        if (priceText) priceText->SetText(order->price);
    }
    if (overlay && !overlay->activeSelf()) overlay->SetActive(true);
}

PaymentSandboxDialog* InstallPaymentSandboxDialog(engine::Engine& engine) {
    engine::Object* root = engine.Instantiate(PaymentSandboxDialog::TEMPLATE);
    auto* dialog = root ? root->GetComponent<PaymentSandboxDialog>() : nullptr;
    if (!dialog) {
        engine::LogError(LOG_DIALOG, engine::Cat("the payment sandbox dialog could not be built from '",
                                         PaymentSandboxDialog::TEMPLATE, "'"));
        if (root) engine.Destroy(root);
        return nullptr;
    }
    root->DontDestroyOnLoad();
    return dialog;
}

void RegisterComponents() {
    engine::ComponentRegistry::Global().Register<PaymentSandboxDialog>("PaymentSandboxDialog");
}

} // namespace bridge
