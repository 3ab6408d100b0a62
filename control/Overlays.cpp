/*
 * Runs the pause menu and the level's start scroll, which hold the battle by setting the engine's
 * shared time scale to 0 each frame while they are up and back to 1 when they go. Commands arrive
 * as method names in ReceiveMessage. The pause menu leaves by deactivating its own object, which
 * lets OnDisable free the clock, whereas the scroll frees it in Close and there also starts the
 * game if it has not begun. Both read battle state from the static level and controller instances,
 * which may be null.
 */
#include "control/Overlays.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "bridge/AdManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/LoadingScreen.h"
#include "progress/AudioSettings.h"

namespace control {

namespace {

using battle::GameController;
using battle::GameType;

engine::Handle<engine::Object> ObjectRef(const engine::Fields& fields, const char* key) {
    return engine::Handle<engine::Object>(fields.ObjectRef(key));
}
template <class T> engine::Handle<T> Ref(const engine::Fields& fields, const char* key) {
    return engine::Handle<T>(fields.ComponentRef<T>(key));
}
void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void ShowInterstitial(engine::Engine& engine) {
    bridge::AdManager& ads = bridge::AdManager::instance(engine);
    if (ads.platform == bridge::DistributionChannel::Google_Play && ads.adManager) ads.adManager->showInterstitialAd("time");
}

} // namespace

// A LocalizedText is given the key itself; a plain text gets a fixed string, so it keeps the old
// language until this is called again.
void ShowTerm(engine::Text& text, const std::string& key) {
    if (auto* localized = dynamic_cast<engine::LocalizedText*>(&text)) {
        localized->SetTerm(key);
        return;
    }
    auto* localization = text.engine().Get<engine::Localization>();
    std::string translated = localization ? localization->GetTerm(key) : std::string();
    text.SetText(translated.empty() ? key : translated);
}

// ---- PauseMenu --------------------------------------------------------------------------

void PauseMenu::Configure(const engine::Fields& fields) {
    toggleMusic = Ref<engine::Toggle>(fields, "toggleMusic");
    toggleSound = Ref<engine::Toggle>(fields, "toggleSound");
    campaignMenu = ObjectRef(fields, "campaignMenu");
    tournamentMenu = ObjectRef(fields, "tournamentMenu");
    endlessVorlMenu = ObjectRef(fields, "endlessVorlMenu");
    areyouSure = ObjectRef(fields, "areyouSure");
    panel = Ref<engine::RectTransform>(fields, "panel");
}

void PauseMenu::FitPanel() {
    if (!panel) return;
    // The full height is read once, before the first shortening. Read at each opening, it would
    // shrink the box again and again: 400 to 328, then to 256.
    if (fullPanelHeight <= 0.0f) fullPanelHeight = panel->size().y;
    // Reads the row's active state, so OnEnable must switch the rows before it calls FitPanel.
    const bool withRestart = campaignMenu && campaignMenu->activeSelf();
    panel->SetSizeWithCurrentAnchors(engine::RectAxis::VERTICAL, withRestart ? fullPanelHeight : fullPanelHeight - BUTTON_ROW);
}

void PauseMenu::OnEnable() {
    shown = true;
    engine().time().timeScale = 0.0f;
    // Set without notice, because a notified change would reach the toggle's listeners as if the
    // player had pressed it.
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(progress::AudioSettings::IsMusicEnabled());
    // The sound toggle shows the stored switch too, or its first press would flip it the
    // wrong way round.
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(progress::AudioSettings::IsEffectsEnabled());
    if (battle::BaseLevel* level = battle::BaseLevel::instance) {
        GameType type = level->GetGameType();
        GameController* gc = GameController::instance;
        bool saga = gc && gc->services.progress->IsInSagaMode();
        // In saga mode this row shows for saga battles only, otherwise for campaign battles only.
        // Without a level the rows keep the state they had.
        Show(campaignMenu, saga ? type == GameType::SAGA : type == GameType::CAMPAIGN);
        Show(tournamentMenu, type == GameType::TOURNAMENT);
        Show(endlessVorlMenu, type == GameType::ENDLESS_VORLS);
    }
    FitPanel();
    // A question left open when the menu last closed must not greet the player on the next
    // opening.
    Show(areyouSure, false);
    ShowInterstitial(engine());
}

void PauseMenu::Update() {
    // Other code may set the time scale while the menu is up; writing 0 each frame wins it back.
    if (shown) engine().time().timeScale = 0.0f;
}

void PauseMenu::OnDisable() {
    // Frees the clock only if OnEnable had stopped it, and sets it to 1 whatever it was before.
    if (!shown) return;
    shown = false;
    engine().time().timeScale = 1.0f;
}

void PauseMenu::ApplySnapshot() {
    if (auto* audio = engine().Get<engine::AudioSystem>())
        audio->TransitionToSnapshot(progress::AudioSettings::SnapshotName(), SNAPSHOT_SECONDS);
}

void PauseMenu::MusicToggle() {
    // The switch is stored first, because ApplySnapshot picks the mixer state from the stored
    // settings.
    if (toggleMusic) progress::AudioSettings::SetMusicEnabled(toggleMusic->isOn());
    ApplySnapshot();
}

void PauseMenu::SoundToggle() {
    if (toggleSound) progress::AudioSettings::SetEffectsEnabled(toggleSound->isOn());
    ApplySnapshot();
}

void PauseMenu::Resume() { object().SetActive(false); }

void PauseMenu::Restart() {
    // Hiding the menu first runs OnDisable, so the clock is at 1 before the battle is reloaded.
    object().SetActive(false);
    // The battle's own restart keeps the campaign clock and reloads the battle for its mode.
    if (GameController* gc = GameController::instance) gc->Restart();
    else engine().scenes().LoadScene("GameScene");
}

void PauseMenu::AskQuit() { Show(areyouSure, true); }
void PauseMenu::CancelQuit() { Show(areyouSure, false); }

void PauseMenu::ConfirmQuit() {
    object().SetActive(false);
    if (GameController* gc = GameController::instance) gc->Quit();
    else menus::LoadingScreen::LoadLevel(engine(), "StartScene", true);
}

void PauseMenu::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "MusicToggle") MusicToggle();
    else if (method == "SoundToggle") SoundToggle();
    else if (method == "Resume") Resume();
    else if (method == "Restart") Restart();
    else if (method == "AskQuit") AskQuit();
    else if (method == "ConfirmQuit") ConfirmQuit();
    else if (method == "CancelQuit") CancelQuit();
}

// ---- StartOfGameScroll ------------------------------------------------------------------

void StartOfGameScroll::Configure(const engine::Fields& fields) {
    title = Ref<engine::Text>(fields, "title");
    endlessVorlTitle = Ref<engine::Text>(fields, "endlessVorlTitle");
    description = Ref<engine::Text>(fields, "description");
    objective = Ref<engine::Text>(fields, "objective");
    endlessVorlSurvivorsDisplay = ObjectRef(fields, "endlessVorlSurvivorsDisplay");
    endlessVorlGold = Ref<engine::Text>(fields, "endlessVorlGold");
}

void StartOfGameScroll::Start() { engine().time().timeScale = 0.0f; }

void StartOfGameScroll::LateUpdate() { engine().time().timeScale = 0.0f; }

void StartOfGameScroll::Load() {
    battle::BaseLevel* level = battle::BaseLevel::instance;
    // Without a level there is nothing to fill in, so the scroll keeps its texts and no sound
    // plays; the level must exist before this is called.
    if (!level) return;
    Show(endlessVorlSurvivorsDisplay, level->GetGameType() == GameType::ENDLESS_VORLS);
    if (title) ShowTerm(*title, level->title);
    if (description) ShowTerm(*description, level->description);
    if (objective) ShowTerm(*objective, level->toWin);
    if (GameController* gc = GameController::instance)
        gc->services.sound->PlayRandomSound("ScrollOpen", gc->camera.position, 1.0f, false, 128, battle::SoundChannel::DEFAULT);
}

void StartOfGameScroll::Close() {
    // The object goes inactive before the clock is freed, as LateUpdate on an active scroll would
    // set it to 0 again.
    object().SetActive(false);
    engine().time().timeScale = 1.0f;
    // A second close must not bring the starting units twice.
    if (GameController* gc = GameController::instance; gc && !gc->hasStarted) gc->StartGame();
}

void StartOfGameScroll::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "Close") Close();
}

} // namespace control
