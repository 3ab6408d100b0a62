/*
 * Runs the screen before an endless run and the one after it. The first uses CurrentDay to tell
 * whether there is a run to continue, then sends the player to the armory or into battle. A new
 * run goes from NewGameButton, through a confirmation if a run exists, to the difficulty choice
 * and then to StartNewEndlessVorlsWithDifficulty. The second screen reports the nights of the last
 * run and starts its two sounds on timers.
 */
#include "menus/EndlessVorlsMenu.h"

#include "battle/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "levels/EndlessVorlsData.h"
#include "menus/MenuCommon.h"
#include "progress/CampaignData.h"

#include <charconv>

namespace menus {

using levels::EndlessVorlsData;
using progress::CampaignData;

namespace {
// A missing input system counts as the key not being pressed.
bool EscapePressed(engine::Engine& e) {
    auto* input = e.Get<engine::InputSystem>();
    return input && input->GetKeyDown(engine::Key::ESCAPE);
}
// Looks at the object's own active flag, not its parents', and treats an empty handle as hidden.
bool IsShown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
} // namespace

// ---- EndlessVorlsMenu ----------------------------------------------------------------------

void EndlessVorlsMenu::Configure(const engine::Fields& fields) {
    continueButton = fields.ObjectRef("continueButton");
    areYouSure = fields.ObjectRef("areYouSure");
    difficultySelectMenu = fields.ObjectRef("difficultySelectMenu");
    currentDayText = fields.ComponentRef<engine::Text>("currentDayText");
    difficutyText = fields.ComponentRef<engine::Text>("difficutyText");
    totalZombiesKilled = fields.ComponentRef<engine::Text>("totalZombiesKilled");
    bestDaysSurvived = fields.ComponentRef<engine::Text>("bestDaysSurvived");
}

void EndlessVorlsMenu::Start() {
    SetShown(areYouSure, false);
    SetShown(difficultySelectMenu, false);
    // Day 0 stands for no run in progress, which hides both the continue button and the night
    // line.
    const int day = EndlessVorlsData::CurrentDay();
    SetShown(continueButton, day != 0);
    if (currentDayText) {
        // The text's parent is hidden rather than the text, so that anything else on that line
        // goes with it.
        if (engine::Object* line = currentDayText->object().parent()) SetShown(line, day != 0);
        // The stored day counts from zero and the label from one: day 4 reads as night 5.
        currentDayText->SetText("(" + Localized(engine(), "Night") + " " + std::to_string(day + 1) + ")");
    }
    // The endless slot is named outright because this screen has not switched modes yet; that
    // happens only in ContinueButton and StartNewEndlessVorlsWithDifficulty.
    if (difficutyText)
        difficutyText->SetText(CampaignData::DifficultyToString(CampaignData::GetSaveSlotDifficulty(CampaignData::ENDLESS_VORLS_SAVE_SLOT)));
    if (totalZombiesKilled)
        totalZombiesKilled->SetText(Localized(engine(), "total_zombies_killed") + " " + std::to_string(EndlessVorlsData::TotalZombiesKilled()));
    if (bestDaysSurvived) {
        // The same number is printed and passed to LocalizedCount, so the form of the word for
        // nights fits it.
        const int best = EndlessVorlsData::BestDaysSurvived();
        bestDaysSurvived->SetText(Localized(engine(), "personal_best_nights") + " " + std::to_string(best) + " " +
                                  LocalizedCount(engine(), "nights", best));
    }
}

void EndlessVorlsMenu::Update() {
    if (EscapePressed(engine())) MainMenuButton();
}

void EndlessVorlsMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "MainMenuButton") MainMenuButton();
    else if (method == "ContinueButton") ContinueButton();
    else if (method == "NewGameButton") NewGameButton();
    else if (method == "StartNewGame") StartNewGame();
    else if (method == "CloseAreYouSure") SetShown(areYouSure, false);
    else if (method == "StartNewEndlessVorlsWithDifficulty") {
        int difficulty = -1;
        auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), difficulty);
        // Text that is not wholly a number becomes 0 and still starts a run. The reset matters for
        // input such as "2x", where from_chars has already stored 2 before stopping at the x.
        if (error != std::errc() || end != argument.data() + argument.size()) difficulty = 0;
        StartNewEndlessVorlsWithDifficulty(difficulty);
    }
}

void EndlessVorlsMenu::MainMenuButton() {
    // One press closes one dialog. The scene is left only when neither is open, which also holds
    // for Escape, since Update calls this method.
    if (IsShown(difficultySelectMenu)) {
        SetShown(difficultySelectMenu, false);
        return;
    }
    if (IsShown(areYouSure)) {
        SetShown(areYouSure, false);
        return;
    }
    LoadScene(engine(), "StartScene", false);
    ShowMenuInterstitial(engine());
}

void EndlessVorlsMenu::ContinueButton() {
    // The switch comes before the checks below because upgradePoints is static state shared with
    // the campaign, and the points wanted here are those of this mode.
    EndlessVorlsData::SwitchToEndlessVorlsMode();
    // Start hides the continue button on day 0, but the message can still arrive; a run is then
    // begun at NORMAL rather than continued from nothing.
    if (EndlessVorlsData::CurrentDay() == 0) EndlessVorlsData::StartNewEndlessVorlsCampaign(progress::Difficulty::NORMAL);
    // The armory spends the points first.
    if (CampaignData::upgradePoints > 0) {
        LoadScene(engine(), "ArmoryScene", true);
        return;
    }
    // Set before the load so that the battle scene finds the level name. The armory branch above
    // returns without touching it.
    battle::GameController::GameLevel = "EndlessVorls";
    LoadScene(engine(), "GameScene", true);
}

void EndlessVorlsMenu::NewGameButton() {
    // Confirmation is asked only when a run would be replaced; on day 0 the difficulty choice
    // opens directly.
    if (EndlessVorlsData::CurrentDay() != 0) SetShown(areYouSure, true);
    else StartNewGame();
}

void EndlessVorlsMenu::StartNewGame() {
    // This method also serves as the confirmation's yes, so it closes that dialog; when called
    // straight from NewGameButton the dialog is already hidden.
    SetShown(areYouSure, false);
    SetShown(difficultySelectMenu, true);
}

void EndlessVorlsMenu::StartNewEndlessVorlsWithDifficulty(int difficulty) {
    // As in ContinueButton, the mode is switched before the run is created.
    EndlessVorlsData::SwitchToEndlessVorlsMode();
    // A bound value outside the three reads NORMAL, as a stored one does.
    EndlessVorlsData::StartNewEndlessVorlsCampaign(EndlessVorlsData::DifficultyFromInt(difficulty));
    battle::GameController::GameLevel = "EndlessVorls";
    LoadScene(engine(), "GameScene", true);
    ShowMenuInterstitial(engine());
}

// ---- EndOfVorlsMenu ------------------------------------------------------------------------

void EndOfVorlsMenu::Configure(const engine::Fields& fields) {
    endOfVorlText = fields.ComponentRef<engine::Text>("endOfVorlText");
    endOfVorlShadow = fields.ComponentRef<engine::Text>("endOfVorlShadow");
    trumpet = fields.ComponentRef<engine::AudioSource>("trumpet");
    music = fields.ComponentRef<engine::AudioSource>("music");
}

void EndOfVorlsMenu::Start() {
    const int nights = EndlessVorlsData::daysSurvivedInLastRun;
    // Built once for both texts, with the count used for the number and for the word's form.
    std::string line = Localized(engine(), "You have survived for") + " " + std::to_string(nights) + " " +
                       LocalizedCount(engine(), "nights", nights) + "!";
    // The shadow says the same, or the layout's sample line shows through under it.
    for (engine::Text* t : {endOfVorlText.get(), endOfVorlShadow.get()})
        if (t) t->SetText(line);
    // Both delays count from this moment, so the trumpet starts at 1 second and the music at 3,
    // two seconds later. Starting the music does not stop the trumpet.
    Invoke("StartTrumpet", TRUMPET_DELAY_SECONDS, [this] { StartTrumpet(); });
    Invoke("StartMusic", MUSIC_DELAY_SECONDS, [this] { StartMusic(); });
}

// The timed calls capture this menu, so leaving within the first three seconds must cancel those
// still pending, or they would run on a destroyed object.
void EndOfVorlsMenu::OnDestroy() { CancelInvoke(); }

void EndOfVorlsMenu::StartTrumpet() {
    if (trumpet) trumpet->Play();
}

void EndOfVorlsMenu::StartMusic() {
    if (music) music->Play();
}

void EndOfVorlsMenu::Update() {
    if (EscapePressed(engine())) MainMenuButton();
}

void EndOfVorlsMenu::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "MainMenuButton") MainMenuButton();
}

// Unlike the menu before a run, this way back shows no interstitial.
void EndOfVorlsMenu::MainMenuButton() { LoadScene(engine(), "StartScene", true); }

} // namespace menus
