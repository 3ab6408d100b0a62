#pragma once
// The desktop's stand-in for the phone's payment sheet: while the payment sandbox holds an
// order, a modal overlay above everything else asks whether to grant it. Confirm grants the
// order, Decline (or Escape) refuses it; with no answer the sandbox times it out as a failure.
// One order is shown at a time, oldest first, under the name the store gives the offer.
// A confirmed order is not granted at once: a notice at the bottom of the screen says it is
// on its way until it has been delivered.
//
// It lives on its own persistent object built from the template "Prefab/PaymentSandboxDialog"
// (InstallPaymentSandboxDialog). The buttons address it by the object name
// "PaymentSandboxDialog". A button answers only the order that was on screen when the press
// began, so a press held while that order timed out cannot answer the next one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class Engine;
class Text;
} // namespace engine

namespace bridge {

class PaymentSandbox;

class PaymentSandboxDialog : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/PaymentSandboxDialog";

    // Fields: overlay (the object shown while an order waits), skuText (the item's name),
    // priceText (objects with a Text), notice and noticeText (the on-its-way notice).
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    // Follows the sandbox's pending orders; Escape declines the order on screen.
    void Update() override;
    // "Confirm" and "Decline" from the buttons (ignored when the press began on another order).
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    // The order on screen; empty while hidden.
    const std::string& shownOrderId() const { return shownOrder; }
    bool Shown() const;
    bool NoticeShown() const;
    // The offer's name in the player's language; the sku itself for an offer the store lacks.
    std::string ItemName(const std::string& sku) const;

    // The notice stays at least this long, so a quick delivery is still read.
    static constexpr float NOTICE_SECONDS = 3.0f;

private:
    PaymentSandbox* Sandbox() const;
    void Refresh();
    void RefreshNotice();
    void Answer(bool grant);

    engine::Handle<engine::Object> overlay;
    engine::Handle<engine::Text> skuText;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Object> notice;
    engine::Handle<engine::Text> noticeText;
    std::string shownOrder;
    std::string labelledOrder; // the order whose name and price the labels show
    std::string confirmedOrder; // on its way while the notice shows
    float confirmedAt = 0.0f;
    std::string orderAtPress;
};

// Builds the dialog on a persistent object (kept across scene loads). Call once, after
// InstallDesktopBridge, with the UI component types registered. nullptr (logged) when the
// template cannot be built.
PaymentSandboxDialog* InstallPaymentSandboxDialog(engine::Engine& engine);

// Makes the bridge's component types known to templates. Called once at start.
void RegisterComponents();

} // namespace bridge
