#include "bridge/PaymentSandboxDialog.h"

#include "bridge/DesktopJava.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace bridge {

namespace {
constexpr const char* LOG_DIALOG = "bridge";
} // namespace

void PaymentSandboxDialog::Configure(const engine::Fields& fields) {
    overlay = fields.ObjectRef("overlay");
    skuText = fields.ComponentRef<engine::Text>("skuText");
    priceText = fields.ComponentRef<engine::Text>("priceText");
}

void PaymentSandboxDialog::Start() { Refresh(); }

PaymentSandbox* PaymentSandboxDialog::Sandbox() const {
    auto* side = engine().Get<DesktopJava>();
    return side ? &side->payments() : nullptr;
}

bool PaymentSandboxDialog::Shown() const { return overlay && overlay->activeSelf(); }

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
    if (grant) sandbox->Confirm(shownOrder);
    else sandbox->Decline(shownOrder);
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
        if (overlay && overlay->activeSelf()) overlay->SetActive(false);
        return;
    }
    shownOrder = order->orderId;
    if (skuText) skuText->SetText(order->sku);
    if (priceText) priceText->SetText(order->price);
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
