#pragma once
// The controller of "StartScene", the first scene and the hub every mode returns to. On the
// first start of a run it does the one-time start-up (language, dispatcher, bridge, pooled
// sprites, sound, clock), fills the loading bar over five seconds, plays the loading view's
// "transtion" and then leaves the main view; on later visits the main view shows at once.
//
// The mode buttons lead to scenes through the scene loader; a button whose scene this build
// does not hold is hidden. Besides the campaign, a skirmish button opens one battle level with
// every kind of unit. On the desktop the menu also has a Quit button, and Escape (the
// phone's back key) quits from here.
#include "bridge/AnalyticsEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace menus {

class MainMenu : public engine::Component {
public:
    // Game seconds between two one-percent steps of the bar: 100 steps fill it in 5 s.
    static constexpr float PROGRESS_STEP_SECONDS = 0.05f;
    static constexpr const char* TRANSITION_STATE = "transtion";

    // The gems button's marker is wanted until that button is used once in the run.
    inline static bool showPurchaseRedDot = true;
    // The store tab the gems and skins buttons ask for; the store screen reads it when it opens.
    enum class StoreTab { ITEMS, PURCHASE, SKINS };
    inline static StoreTab requestedStoreTab = StoreTab::ITEMS;

    engine::Handle<engine::Object> LoadingView, MainView, redDot;
    engine::Handle<engine::Image> FillImage;
    engine::Handle<engine::Text> ProgressText;
    // The mode buttons (hidden when the build lacks their scene).
    engine::Handle<engine::Object> playButton, skirmishButton, endlessVorlsButton, tournamentButton, sagaModeButton, storeButton,
        purchaseButton, skinButton, achievementsButton, guideButton;
    // The language list the globe button opens; while it is open its keys are its own.
    engine::Handle<engine::Object> languagePanel;
    // The battle level the skirmish button plays (template "Levels/" + name); the button is
    // hidden when the build lacks it or the battle scene.
    std::string skirmishLevel = "FullArmy";
    int displayedProgress = 0;
    int progressSteps = 0;
    int targetProgress = 0;
    // How many times the bar finished loading (once per first start).
    int finishedLoadingCount = 0;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void ApplyDeviceLanguage();
    void UpdateProgressText(int target);
    void FinishLoading();

    void PlayButton();
    // A battle of the skirmish level outside the campaign: no slot, nothing stored, and its
    // end comes back here.
    void SkirmishButton();
    void EndlessVorlsButton();
    void TournamentButton();
    void SagaModeButton();
    void StoreButton();
    void PurchaseButton();
    void SkinButton();
    void AchievementsButton();
    void GuideButton();
    void LanguageButton();
    void QuitButton();

    // Back to the state of a fresh process (tests only).
    static void ResetForTests();

private:
    void ShowProgress(int percent);
    void FirstModeButtonSteps(bool registration);
    void Report(bridge::AnalyticsEvent event);
    void AfterIntroTransition();
    engine::Routine AnimateProgress();
    engine::Routine WaitForIntroTransition();
};

} // namespace menus
