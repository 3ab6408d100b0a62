// The payment sandbox dialog answered with the scripted mouse and keyboard, end to end from
// the shop's order to its gems.
#include "ShopTestSupport.h"
#include "bridge/PaymentSandboxDialog.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace bridge {
namespace {

using progress::ShopData;

class PaymentDialog : public testing::ShopFixture {
protected:
    void AddFacilities() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        engine->Set<engine::InputSystem>(engine::CreateInputSystem(true));
        engine::CreateUiSystem(*engine);
        engine->Set<engine::Localization>(std::make_shared<engine::Localization>(engine->content()));
    }
    void AfterBridge() override {
        dialog = InstallPaymentSandboxDialog(*engine);
        ASSERT_NE(dialog, nullptr);
    }
    engine::ScriptedInputSource& script() {
        return dynamic_cast<engine::ScriptedInputSource&>(engine->Get<engine::InputSystem>()->Source());
    }
    // The centre of a widget of the dialog, in screen pixels with y up.
    engine::Vec2 Centre(const char* path) {
        engine::Object* o = dialog->object().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? engine::RectOf(*o).WorldBounds().center() : engine::Vec2{};
    }
    void Click(engine::Vec2 at) {
        script().MouseDown(at);
        Run(FRAME);
        script().MouseUp(at);
        Run(FRAME);
    }
    void PressEscape() {
        script().KeyDown(engine::Key::ESCAPE);
        Run(FRAME);
        script().KeyUp(engine::Key::ESCAPE);
        Run(FRAME);
    }
    std::string ShownText(const char* path) {
        auto* text = dialog->object().Find(path)->GetComponent<engine::Text>();
        return text ? text->text : "<no text>";
    }

    PaymentSandboxDialog* dialog = nullptr;
};

TEST_F(PaymentDialog, NothingShowsWhileNoOrderWaits) {
    Run(1.0f);
    EXPECT_FALSE(dialog->Shown());
    EXPECT_TRUE(dialog->shownOrderId().empty());
    EXPECT_TRUE(dialog->object().persistent()) << "payments can be asked for in any scene";
}

TEST_F(PaymentDialog, ClickOnConfirmGrantsTheOrderOnScreen) {
    const std::string id = ShopData::SetPurchaseID("gems_medium");
    Run(FRAME);
    ASSERT_TRUE(dialog->Shown());
    EXPECT_EQ(dialog->shownOrderId(), id);
    // The offer's name as the store's card shows it, not its product id.
    EXPECT_EQ(ShownText("Overlay/Panel/Sku"), "Bag of gems");
    EXPECT_EQ(ShownText("Overlay/Panel/Price"), "$4.99");
    EXPECT_FALSE(dialog->NoticeShown());

    Click(Centre("Overlay/Panel/Confirm"));
    EXPECT_FALSE(dialog->Shown());
    // Until the gems are in, and a moment after, the screen says the order is coming.
    EXPECT_TRUE(dialog->NoticeShown());
    EXPECT_NE(ShownText("Notice/Panel/Text").find("Bag of gems"), std::string::npos);
    Run(1.0f);
    EXPECT_EQ(Gems(), OfferGems("gems_medium"));
    EXPECT_TRUE(dialog->NoticeShown());
    Run(PaymentSandboxDialog::NOTICE_SECONDS);
    EXPECT_FALSE(dialog->NoticeShown());
    EXPECT_TRUE(ShopData::purchaseIdList.empty());
    EXPECT_TRUE(side->payments().Pending().empty());
}

TEST_F(PaymentDialog, DeclineAndEscapeFailTheOrder) {
    struct Case {
        const char* name;
        bool escape;
    };
    for (const Case& c : {Case{"Decline button", false}, Case{"Escape key", true}}) {
        SCOPED_TRACE(c.name);
        const std::string id = ShopData::SetPurchaseID("gems_small");
        Run(FRAME);
        ASSERT_EQ(dialog->shownOrderId(), id);
        if (c.escape) PressEscape();
        else Click(Centre("Overlay/Panel/Decline"));
        EXPECT_FALSE(dialog->Shown());
        EXPECT_FALSE(dialog->NoticeShown()) << "nothing is on its way";
        Run(1.0f);
        EXPECT_EQ(Gems(), 0);
        EXPECT_TRUE(ShopData::purchaseIdList.empty()) << "the failure reached the shop";
        EXPECT_TRUE(side->UndeliveredOrders().empty());
    }
}

TEST_F(PaymentDialog, ClickOnTheDimmedBackgroundAnswersNothingAndReachesNothingBelow) {
    // A full-screen button on the HUD's layer, with a higher order than the dialog's.
    engine::Object* hud = engine->CreateObject("Hud");
    engine::RectOf(*hud);
    auto* canvas = hud->AddComponent<engine::Canvas>();
    canvas->SetSortingLayer("UI");
    canvas->sortingOrder = 1000;
    hud->AddComponent<engine::GraphicRaycaster>();
    engine::Object* below = engine->CreateObject("Below", hud);
    engine::RectTransform& r = engine::RectOf(*below);
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    below->AddComponent<engine::Image>();
    int belowClicks = 0;
    below->AddComponent<engine::Button>()->onClick.AddListener([&] { ++belowClicks; });

    const std::string id = ShopData::SetPurchaseID("gems_large");
    Run(FRAME);
    ASSERT_TRUE(dialog->Shown());
    for (engine::Vec2 at : {engine::Vec2{40, 40}, engine::Vec2{1240, 680}, Centre("Overlay/Panel/Title")}) {
        SCOPED_TRACE(engine::Cat(at.x, ",", at.y));
        Click(at);
        EXPECT_TRUE(dialog->Shown());
        EXPECT_EQ(dialog->shownOrderId(), id);
        EXPECT_EQ(belowClicks, 0);
    }
    ASSERT_EQ(side->payments().Pending().size(), 1u);

    // Gone with the order, the dialog no longer covers what is below.
    ASSERT_TRUE(side->payments().Decline(id));
    Run(FRAME);
    Click({40, 40});
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(PaymentDialog, OrdersAreAnsweredOneAtATimeOldestFirst) {
    const std::string first = ShopData::SetPurchaseID("gems_small");
    const std::string second = ShopData::SetPurchaseID("gems_medium");
    Run(FRAME);
    EXPECT_EQ(dialog->shownOrderId(), first);
    PressEscape();
    ASSERT_TRUE(dialog->Shown());
    EXPECT_EQ(dialog->shownOrderId(), second);
    EXPECT_EQ(ShownText("Overlay/Panel/Sku"), "Bag of gems");
    Click(Centre("Overlay/Panel/Confirm"));
    Run(1.0f);
    EXPECT_FALSE(dialog->Shown());
    EXPECT_EQ(Gems(), OfferGems("gems_medium"));
}

TEST_F(PaymentDialog, APressOnOneOrderDoesNotAnswerTheOrderShownAfterIt) {
    side->config().paymentTimeoutSeconds = 0.3f;
    const std::string late = ShopData::SetPurchaseID("gems_small");
    side->config().paymentTimeoutSeconds = 60.0f;
    const std::string next = ShopData::SetPurchaseID("gems_medium");
    Run(FRAME);
    ASSERT_EQ(dialog->shownOrderId(), late);
    const engine::Vec2 confirm = Centre("Overlay/Panel/Confirm");
    // Pressed while the first order is on screen; it times out before the release, and the
    // next order takes its place under the finger.
    script().MouseDown(confirm);
    Run(0.5f);
    ASSERT_EQ(dialog->shownOrderId(), next);
    script().MouseUp(confirm);
    Run(FRAME);
    EXPECT_EQ(dialog->shownOrderId(), next) << "the next order waits for its own answer";
    EXPECT_EQ(side->payments().Pending().size(), 1u);
    Run(1.0f);
    EXPECT_EQ(Gems(), 0);

    Click(confirm);
    Run(1.0f);
    EXPECT_EQ(Gems(), OfferGems("gems_medium"));
}

} // namespace
} // namespace bridge
