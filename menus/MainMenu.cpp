/*
 * Runs the start scene: it hides the buttons that lead nowhere, does the one-time start-up behind
 * a loading bar, then turns button messages and keys into scene changes. On a first start control
 * passes from Start to UpdateProgressText, AnimateProgress, FinishLoading and the intro
 * transition, and ends in AfterIntroTransition, which uncovers the main view.
 * LoadingScreen::loadingComplete outlives the scene and makes later visits skip that whole chain.
 * The wanted store tab and the red dot are static for the same reason. Ad and analytics calls are
 * skipped when the bridge has no adManager, so the menu works without one.
 */
#include "menus/MainMenu.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Loom.h"
#include "battle/SoundManager.h"
#include "bridge/AdManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuCommon.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

namespace menus {

using bridge::AnalyticsEvent;
using bridge::DistributionChannel;

namespace {
// Holds 1 once the registration event has been sent; a missing value reads as 0, not sent.
// Renaming the key would make existing players register again.
constexpr const char* REGISTER_KEY = "register_ocean_engine";
} // namespace

// Covers the two statics this class owns. The loadingComplete flag belongs to LoadingScreen and is
// not touched here.
void MainMenu::ResetForTests() {
    showPurchaseRedDot = true;
    requestedStoreTab = StoreTab::ITEMS;
}

// The quoted keys are matched as written, and their case does not always follow the members:
// "PlayButton" fills playButton, while "redDot" fills redDot.
void MainMenu::Configure(const engine::Fields& fields) {
    LoadingView = fields.ObjectRef("LoadingView");
    MainView = fields.ObjectRef("MainView");
    redDot = fields.ObjectRef("redDot");
    FillImage = fields.ComponentRef<engine::Image>("FillImage");
    ProgressText = fields.ComponentRef<engine::Text>("ProgressText");
    playButton = fields.ObjectRef("PlayButton");
    skirmishButton = fields.ObjectRef("SkirmishButton");
    fields.Read("skirmishLevel", skirmishLevel);
    endlessVorlsButton = fields.ObjectRef("EndlessVorlsButton");
    tournamentButton = fields.ObjectRef("TournamentButton");
    sagaModeButton = fields.ObjectRef("SagaModeButton");
    storeButton = fields.ObjectRef("StoreButton");
    purchaseButton = fields.ObjectRef("PurchaseButton");
    skinButton = fields.ObjectRef("SkinButton");
    achievementsButton = fields.ObjectRef("AchievementsButton");
    guideButton = fields.ObjectRef("GuideButton");
    languagePanel = fields.ObjectRef("languagePanel");
}

void MainMenu::Start() {
    engine::Engine& e = engine();
    HideUnlessSceneExists(e, playButton.get(), "CampaignScene");
    HideUnlessSceneExists(e, skirmishButton.get(), "GameScene");
    // A second condition on the same button: the battle scene may exist while the level does not.
    // With the default level the template looked for is "Levels/FullArmy". This check can only
    // hide the button, so it cannot undo the one above.
    if (skirmishButton && !e.templates().Exists("Levels/" + skirmishLevel)) skirmishButton->SetActive(false);
    HideUnlessSceneExists(e, endlessVorlsButton.get(), "EndlessVorlsScene");
    HideUnlessSceneExists(e, tournamentButton.get(), "TournamentScene");
    HideUnlessSceneExists(e, sagaModeButton.get(), "SagaScene");
    HideUnlessSceneExists(e, storeButton.get(), "ShopScene");
    HideUnlessSceneExists(e, purchaseButton.get(), "ShopScene");
    HideUnlessSceneExists(e, skinButton.get(), "ShopScene");
    HideUnlessSceneExists(e, achievementsButton.get(), "AchievementsScene");
    HideUnlessSceneExists(e, guideButton.get(), "GuideScene");

    LoadingScreen::Init(e);
    // The flag is set when the bar reaches its end, so coming back from a mode lands here and none
    // of the start-up below is repeated.
    if (LoadingScreen::loadingComplete) {
        SetShown(LoadingView, false);
        SetShown(MainView, true);
    } else {
        SetShown(LoadingView, true);
        ApplyDeviceLanguage();
        battle::Loom::Initialize(e);
        bridge::AdManager::Init(e);
        battle::GamePool::InitWeaponsAndArmorSprites(e);
        battle::SoundManager::Init(e);
        // The desktop has no screen dimming to hold off; the loop's frame rate is the runtime's.
        e.time().timeScale = 1.0f;
        Report(AnalyticsEvent::START_LOADING);
        bridge::AdManager& ads = bridge::AdManager::instance(e);
        if (ads.platform == DistributionChannel::platform_oceanengine && ads.adManager) {
            ads.adManager->showAntiAddictionTips();
            ads.adManager->showAuthenticationDialog();
        }
        // Starts the bar from 0 and returns at once; the rest happens in routines. Its steps are
        // timed in game seconds, so the time scale has to be back at 1 by now, or a scale of 0
        // would hold the bar still.
        UpdateProgressText(100);
    }
    // Read on every visit, so a marker dismissed earlier in the run stays hidden when the scene is
    // built again.
    SetShown(redDot, showPurchaseRedDot);
}

// Escape is tested first and also works while the loading view is up. Enter needs both the main
// view and the Play button active in the hierarchy, so it can neither cut the loading short nor
// start a campaign whose button was hidden in Start.
void MainMenu::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    // With the language list open, neither key is handled here; otherwise the Escape meant for the
    // list would quit the game.
    if (!input || (languagePanel && languagePanel->activeInHierarchy())) return;
    // The main menu is where the back key leaves the game; Enter is the big Play button.
    if (input->GetKeyDown(engine::Key::ESCAPE)) QuitButton();
    else if (input->GetKeyDown(engine::Key::ENTER) && MainView && MainView->activeInHierarchy() && playButton &&
             playButton->activeInHierarchy())
        PlayButton();
}

void MainMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    // The strings are the method names that buttons send, so renaming a method here means changing
    // the senders too. A name not in this chain is ignored.
    if (method == "PlayButton") PlayButton();
    else if (method == "SkirmishButton") SkirmishButton();
    else if (method == "EndlessVorlsButton") EndlessVorlsButton();
    else if (method == "TournamentButton") TournamentButton();
    else if (method == "SagaModeButton") SagaModeButton();
    else if (method == "StoreButton") StoreButton();
    else if (method == "PurchaseButton") PurchaseButton();
    else if (method == "SkinButton") SkinButton();
    else if (method == "AchievementsButton") AchievementsButton();
    else if (method == "GuideButton") GuideButton();
    else if (method == "LanguageButton") LanguageButton();
    else if (method == "QuitButton") QuitButton();
}

void MainMenu::ApplyDeviceLanguage() {
    auto* localization = engine().Get<engine::Localization>();
    // A language chosen on the command line holds over the device's.
    if (!localization || localization->languageFixed()) return;
    const std::string device = engine::Localization::DeviceSystemLanguage();
    const std::string language = localization->LanguageForDevice(device);
    localization->SetCurrentLanguage(language);
    // The language is set either way, but texts are localised again only when it differs from the
    // default.
    if (language != localization->defaultLanguage()) {
        engine::LogInfo("menus", "Language =====> " + device);
        localization->LocalizeAll(false);
    }
}

void MainMenu::Report(AnalyticsEvent event) {
    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    // Without an adManager the event is dropped, not kept for later.
    if (ads.adManager) ads.adManager->EventReport(event);
}

// ---- the loading bar ------------------------------------------------------------------

void MainMenu::ShowProgress(int percent) {
    // Without its label the bar still counts, unseen, and still finishes.
    if (ProgressText) ProgressText->SetText(std::to_string(percent) + "%");
    // The fill runs from 0 to 1, so 37 percent becomes 0.37.
    if (FillImage) FillImage->SetFillAmount(static_cast<float>(percent) / 100.0f);
}

void MainMenu::UpdateProgressText(int target) {
    // Progress only goes forward: a target equal to or below the current one changes nothing and
    // starts no second routine.
    if (targetProgress >= target) return;
    // Counting starts at the previous target. From 0 to 100 that gives 100 steps; from 40 to 100
    // it would give 60.
    displayedProgress = targetProgress;
    progressSteps = target - targetProgress;
    ShowProgress(displayedProgress);
    // Stored before the routine starts, because AnimateProgress compares against it to know when
    // it has arrived.
    targetProgress = target;
    StartRoutine(AnimateProgress());
}

engine::Routine MainMenu::AnimateProgress() {
    for (int i = 0; i < progressSteps; ++i) {
        displayedProgress += 1;
        ShowProgress(displayedProgress);
        // For 0 to 100 this holds on the last pass, when i is 99 and the displayed value becomes
        // 100. FinishLoading is therefore called once, and the wait after it only lets the loop
        // run out.
        if (displayedProgress >= targetProgress) {
            ShowProgress(targetProgress);
            FinishLoading();
        }
        co_await engine::WaitSeconds{PROGRESS_STEP_SECONDS};
    }
}

void MainMenu::FinishLoading() {
    ++finishedLoadingCount;
    // Set before the transition plays, so the loading already counts as done if the scene is left
    // and entered again.
    LoadingScreen::loadingComplete = true;
    engine::Animator* animator = LoadingView ? LoadingView->GetComponent<engine::Animator>() : nullptr;
    if (animator && animator->HasState(TRANSITION_STATE)) {
        animator->Play(TRANSITION_STATE);
        StartRoutine(WaitForIntroTransition());
    } else {
        // A loading view without its transition must not keep the menu covered.
        AfterIntroTransition();
    }
    // When a transition plays, this goes out while it is still running, ahead of ENTER_MAIN_SCENE.
    Report(AnalyticsEvent::LOAD_COMPLETE);
}

// Waits a frame before each look, so the animator has had a chance to enter the state that Play
// asked for.
engine::Routine MainMenu::WaitForIntroTransition() {
    for (;;) {
        co_await engine::NextFrame{};
        engine::Animator* animator = LoadingView ? LoadingView->GetComponent<engine::Animator>() : nullptr;
        // Both tests matter: the time alone could belong to another state, and a value above 1
        // means one full pass is over. If the view or its animator disappears, the wait ends as
        // well, so the main view still gets shown.
        if (!animator || (animator->IsInState(TRANSITION_STATE) && animator->normalizedTime() > 1.0f)) break;
    }
    AfterIntroTransition();
}

void MainMenu::AfterIntroTransition() {
    SetShown(LoadingView, false);
    SetShown(MainView, true);
    // Has to come before the loop over the offers, which reads the data this loads; data is still
    // tested for null there.
    progress::ShopData::Load();
    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    if (ads.adManager) {
        ads.adManager->checkPayOrder();
        if (progress::ShopData::data)
            for (const progress::PurchaseData& offer : progress::ShopData::data->purchaseData)
                // Offers paid for with videos have no price in the payment service.
                if (offer.VideoCount == 0) ads.adManager->getPayPrice(offer.sku, "inapp");
    }
    Report(AnalyticsEvent::ENTER_MAIN_SCENE);
    if (ads.platform == DistributionChannel::XIAO_MI && ads.adManager) ads.adManager->showSquareAd();
}

// ---- buttons --------------------------------------------------------------------------

void MainMenu::FirstModeButtonSteps(bool registration) {
    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    // Returns before anything is recorded, so the registration stays due for a later press.
    if (!ads.adManager) return;
    if (registration && ads.platform == DistributionChannel::platform_oceanengine &&
        progress::Prefs().GetInt(REGISTER_KEY, 0) == 0) {
        // Stored and flushed before the event is sent: if the game stops in between, the event is
        // lost rather than sent twice.
        progress::Prefs().SetInt(REGISTER_KEY, 1);
        progress::FlushPrefs();
        ads.adManager->onEventRegister();
    }
    if (ads.platform == DistributionChannel::Google_Play && !ads.GameScoreState) {
        // Marked before the request, so the next mode button does not ask again while the flag
        // stays set.
        ads.GameScoreState = true;
        ads.adManager->showAssess();
    }
}

void MainMenu::PlayButton() {
    LoadScene(engine(), "CampaignScene", false);
    Report(AnalyticsEvent::CLICK_CLASSIC);
    FirstModeButtonSteps(true);
}

void MainMenu::SkirmishButton() {
    // The level is set before the scene is requested, so the battle finds it in place when it
    // starts.
    battle::GameController::GameLevel = skirmishLevel;
    // The skirmish has no difficulty choice of its own; without this it would play at
    // whatever the last campaign slot, survival run or tournament left set. Each of those
    // sets its own again when it starts.
    progress::CampaignData::SetDifficulty(progress::Difficulty::NORMAL);
    LoadScene(engine(), "GameScene", true);
    FirstModeButtonSteps(true);
}

void MainMenu::EndlessVorlsButton() {
    LoadScene(engine(), "EndlessVorlsScene", true);
    Report(AnalyticsEvent::CLICK_ENDLESSVORLS);
    FirstModeButtonSteps(true);
}

void MainMenu::TournamentButton() {
    LoadScene(engine(), "TournamentScene", true);
    Report(AnalyticsEvent::CLICK_TOURNAMENT);
    FirstModeButtonSteps(true);
}

void MainMenu::SagaModeButton() {
    LoadScene(engine(), "SagaScene", true);
    // Passing false leaves out the registration event, but the rating request can still come from
    // here.
    FirstModeButtonSteps(false);
}

void MainMenu::StoreButton() {
    // The tab is static and keeps its last value, so even the plain store button sets it;
    // otherwise a visit to the skins could decide the tab shown next time.
    requestedStoreTab = StoreTab::ITEMS;
    LoadScene(engine(), "ShopScene", false);
}

void MainMenu::PurchaseButton() {
    // The flag keeps the marker away on later visits; the call below hides the one on screen now.
    showPurchaseRedDot = false;
    SetShown(redDot, false);
    requestedStoreTab = StoreTab::PURCHASE;
    LoadScene(engine(), "ShopScene", false);
}

void MainMenu::SkinButton() {
    requestedStoreTab = StoreTab::SKINS;
    LoadScene(engine(), "ShopScene", false);
}

void MainMenu::AchievementsButton() {
    LoadScene(engine(), "AchievementsScene", false);
    ShowMenuInterstitial(engine());
}

void MainMenu::GuideButton() {
    LoadScene(engine(), "GuideScene", false);
    ShowMenuInterstitial(engine());
}

void MainMenu::LanguageButton() { SetShown(languagePanel, true); }

void MainMenu::QuitButton() { engine().Quit(0); }

} // namespace menus
