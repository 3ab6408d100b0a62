/*
 * Runs two offer screens that share one course: enabling stops the clock, disabling starts it
 * again, and a button message or Escape leads on. CloseView hides the screen without giving
 * anything, while VideoHandle asks for a rewarded video and leaves the giving to Grant, run as the
 * video's callback. What is given goes to the friendly team of the current GameController. Steps
 * along the way are reported as analytics events.
 */
#include "menus/BattleOffers.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "bridge/AdManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "menus/MenuCommon.h"

#include <cctype>

namespace menus {

namespace {

using battle::GameController;
using bridge::AnalyticsEvent;

// Without an ad manager the event is dropped, so callers need no check of their own.
void Report(engine::Engine& e, AnalyticsEvent event) {
    bridge::AdManager& ads = bridge::AdManager::instance(e);
    if (ads.adManager) ads.adManager->EventReport(event);
}

// Only asks for the video: the screen stays open until the grant or CloseView hides it. With no ad
// manager nothing is asked and the grant never runs.
void RewardedVideo(engine::Component& screen, const char* placement, std::function<void()> grant) {
    bridge::AdManager& ads = bridge::AdManager::instance(screen.engine());
    // The grant runs only while the screen is still there to be granted from.
    if (ads.adManager) ads.adManager->showRewardVideoAd(placement, bridge::BridgeAction(screen, std::move(grant)), {});
}

bool EscapePressed(engine::Engine& e) {
    auto* input = e.Get<engine::InputSystem>();
    return input && input->GetKeyDown(engine::Key::ESCAPE);
}

// The cast to unsigned char matters: tolower is undefined for a negative char, which a non-ASCII
// byte can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

// ---- GetMoreGoldScreen --------------------------------------------------------------------

void GetMoreGoldScreen::Configure(const engine::Fields& fields) {
    goldText = engine::Handle<engine::Text>(fields.ComponentRef<engine::Text>("goldText"));
}

// Keeps the amount for Grant, so the sum shown and the sum later paid are the same.
void GetMoreGoldScreen::Open(int amount) {
    gold = amount;
    if (goldText) goldText->SetText(std::to_string(amount));
    object().SetActive(true);
}

// Tied to enabling and disabling rather than to the buttons, so hiding the screen by CloseView or
// by Grant starts the clock again.
void GetMoreGoldScreen::OnEnable() { engine().time().timeScale = 0.0f; }
void GetMoreGoldScreen::OnDisable() { engine().time().timeScale = 1.0f; }

void GetMoreGoldScreen::LateUpdate() {
    if (EscapePressed(engine())) CloseView();
}

void GetMoreGoldScreen::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "CloseView") CloseView();
    else if (method == "VideoHandle") VideoHandle();
}

void GetMoreGoldScreen::CloseView() {
    object().SetActive(false);
    if (GameController* gc = GameController::instance) gc->showGetMoreGold = false;
    ShowMenuInterstitial(engine());
    Report(engine(), AnalyticsEvent::TIME_POP_CLOSE);
}

void GetMoreGoldScreen::VideoHandle() {
    RewardedVideo(*this, "GetGold", [this] { Grant(); });
    Report(engine(), AnalyticsEvent::TIME_POP_RV);
}

void GetMoreGoldScreen::Grant() {
    // With no battle or no friendly team no gold is paid, yet the screen still closes.
    if (GameController* gc = GameController::instance; gc && gc->friendlyTeam) gc->friendlyTeam->gold += gold;
    object().SetActive(false);
    Report(engine(), AnalyticsEvent::TIME_POP_RV_COMPLETE);
}

// ---- AddMoreUnitScreen --------------------------------------------------------------------

void AddMoreUnitScreen::Configure(const engine::Fields& fields) {
    unitView = fields.ObjectRef("unitView");
    unitCount = engine::Handle<engine::Text>(fields.ComponentRef<engine::Text>("unitCount"));
}

void AddMoreUnitScreen::OnEnable() {
    engine().time().timeScale = 0.0f;
    GameController* gc = GameController::instance;
    if (!gc) return;
    if (unitCount) unitCount->SetText("X" + std::to_string(gc->addUnitCount));
    // Both names are lowered before comparing, so a child "Archer" would match a type name
    // "ARCHER". Children that don't match are switched off, which clears the picture of an earlier
    // offer.
    const std::string offered = Lower(battle::UnitTypeName(gc->addUnitType));
    if (unitView)
        for (engine::Object* child : unitView->children()) child->SetActive(Lower(child->name()) == offered);
    Report(engine(), AnalyticsEvent::ADD_UNIT_OPEN);
}

void AddMoreUnitScreen::OnDisable() { engine().time().timeScale = 1.0f; }

void AddMoreUnitScreen::LateUpdate() {
    if (EscapePressed(engine())) CloseView();
}

void AddMoreUnitScreen::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "CloseView") CloseView();
    else if (method == "VideoHandle") VideoHandle();
}

void AddMoreUnitScreen::CloseView() {
    object().SetActive(false);
    ShowMenuInterstitial(engine());
    Report(engine(), AnalyticsEvent::ADD_UNIT_CLOSE);
}

void AddMoreUnitScreen::VideoHandle() {
    RewardedVideo(*this, "GetUnit", [this] { Grant(); });
    Report(engine(), AnalyticsEvent::ADD_UNIT_RV);
}

void AddMoreUnitScreen::Grant() {
    GameController* gc = GameController::instance;
    if (gc && gc->friendlyTeam)
        for (int i = 0; i < gc->addUnitCount; ++i) gc->friendlyTeam->SpawnUnitNow(gc->addUnitType, false, nullptr, nullptr);
    object().SetActive(false);
    // Comes after the spawning loop, which reads the unit type and count from this same
    // controller.
    if (gc) gc->InitAddUnitParams();
    Report(engine(), AnalyticsEvent::ADD_UNIT_RV_COMPLETE);
}

} // namespace menus
