/*
 * Runs the tournament scene's screens from progress data held in static classes, chiefly
 * TournamentData for the bracket, crowns and avatar and ShopData for gems. TournamentMenu loads
 * that data, turns the tournament state into one visible screen, and chooses again after a button
 * message has changed the state. The other components each fill one panel, either when it is
 * enabled or on every frame, and read the same static data instead of asking the menu. Purchases
 * go through PayGems first, and only a successful payment sets the flag that blocks further
 * presses. Leaving the win or loss view loads TournamentScene again, so the next screen is chosen
 * from the state afresh.
 */
#include "menus/TournamentMenu.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuCommon.h"
#include "menus/ShopMenu.h"
#include "progress/CampaignData.h"
#include "progress/PersonalityType.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "progress/TournamentData.h"

#include <algorithm>
#include <charconv>

namespace menus {

using progress::CampaignData;
using progress::ShopData;
using progress::TournamentData;
using progress::TournamentState;

namespace {

bool IsShown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }

engine::InputSystem* Input(engine::Engine& e) { return e.Get<engine::InputSystem>(); }

// Without an input system this is simply false, so callers need no check of their own.
bool KeyDown(engine::Engine& e, engine::Key key) {
    auto* input = Input(e);
    return input && input->GetKeyDown(key);
}

// The store's gems tab, or where this build has no store, the error sound.
void OpenGemStore(engine::Engine& e) {
    // The scene is looked up first, so a build without it plays a sound and stays on the current
    // screen.
    if (!e.scenes().Exists("ShopScene")) {
        progress::Events().PlayUiSound("Error");
        return;
    }
    // The request is a static flag, set before the load so that it is already in place when the
    // store scene starts.
    ShopMenu::shouldOpenPurchaseShop = true;
    LoadScene(e, "ShopScene", false);
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

} // namespace

// The balance is loaded, checked, reduced and saved in one call, so no caller can subtract without
// checking. With 120 gems a cost of 100 leaves 20, and a second call for 100 returns false and
// changes nothing. A negative cost is refused because subtracting it would add gems.
bool PayGems(int cost) {
    ShopData::Load();
    if (cost < 0 || ShopData::gems < cost) return false;
    ShopData::gems -= cost;
    ShopData::Save();
    return true;
}

// ---- TournamentMenu -----------------------------------------------------------------------

void TournamentMenu::Configure(const engine::Fields& fields) {
    tournamentBoard = fields.ObjectRef("tournamentBoard");
    tournamentScreen = fields.ObjectRef("tournamentScreen");
    timerScreen = fields.ObjectRef("timerScreen");
    ContinueBoard = fields.ObjectRef("ContinueBoard");
    startScreen = fields.ObjectRef("startScreen");
    mainCanvas = fields.ObjectRef("mainCanvas");
    winLossCanvas = fields.ObjectRef("winLossCanvas");
    avatarSelection = fields.ObjectRef("avatarSelection");
    backButton = fields.ObjectRef("backButton");
    topRightMenu = fields.ObjectRef("topRightMenu");
    trophyRoom = fields.ObjectRef("trophyRoom");
    tournamentMusic = fields.ObjectRef("tournamentMusic");
    normalCrowns = fields.ComponentRef<engine::Text>("normalCrowns");
    hardCrowns = fields.ComponentRef<engine::Text>("hardCrowns");
    insaneCrowns = fields.ComponentRef<engine::Text>("insaneCrowns");
    totalCrowns = fields.ComponentRef<engine::Text>("totalCrowns");
    skipButton = fields.ComponentRef<engine::Button>("skipButton");
    // Emptied first so that configuring twice does not list a button twice; listed objects without
    // a Button component are skipped.
    startButtons.clear();
    for (engine::Object* o : fields.ObjectRefList("startButtons"))
        if (auto* b = o->GetComponent<engine::Button>()) startButtons.emplace_back(b);
}

// Order matters here: both stores are loaded before the opponent check, the state and the crown
// total are read from them.
void TournamentMenu::Start() {
    // The time scale belongs to the engine, not to the scene, so a value left by an earlier scene
    // is put back to normal speed.
    engine().time().timeScale = 1.0f;
    ShopData::Load();
    TournamentData::Load();
    // Too few opponents to draw a bracket: nothing can start (the store logged it once).
    const bool canStart = TournamentData::HasEnoughPersonalities();
    for (const auto& b : startButtons) SetInteractable(b, canStart);
    // The portraits first: the ladder, shown below, looks them up.
    PreloadAvatars();
    ShowScreenForState();
    SetShown(trophyRoom, false);
    if (totalCrowns) totalCrowns->SetText(std::to_string(TournamentData::TotalCrowns()));
    engine::LogInfo("tournament", std::string("Is in tournament mode: ") + (CampaignData::IsInTournamentMode() ? "True" : "False"));
}

void TournamentMenu::Update() {
    // A press already taken elsewhere is ignored, and this menu takes the press before acting on
    // it, so one press closes one thing.
    if (!KeyDown(engine(), engine::Key::ESCAPE) || EscapeTaken(engine())) return;
    TakeEscape(engine());
    // An open panel closes first.
    if (IsShown(avatarSelection)) CloseAvatarSelection();
    else if (IsShown(trophyRoom)) CloseTrophyRoom();
    else Back();
}

// Buttons reach the menu by method name, and a name not listed here does nothing.
// "ShowStartScreen" goes through ShowScreenForState, so the button gives the screen the state
// calls for, which during a wait is the timer and not the difficulty choice.
void TournamentMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "Back") Back();
    else if (method == "StartTournament") {
        int difficulty = 0;
        auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), difficulty);
        // The whole argument must be a number. "2" gives 2, while "2x" stops at the x and, like an
        // empty or overflowing argument, falls back to 0.
        if (error != std::errc() || end != argument.data() + argument.size()) difficulty = 0;
        StartTournament(difficulty);
    } else if (method == "SkipTimer") SkipTimer();
    else if (method == "OpenAchievements") OpenAchievements();
    else if (method == "OpenShop") OpenShop();
    else if (method == "ShowStartScreen") ShowScreenForState();
    else if (method == "ShowLadderScreen") ShowLadderScreen();
    else if (method == "OpenAvatarSelection") OpenAvatarSelection();
    else if (method == "CloseAvatarSelection") CloseAvatarSelection();
    else if (method == "OpenTrophyRoom") OpenTrophyRoom();
    else if (method == "CloseTrophyRoom") CloseTrophyRoom();
}

void TournamentMenu::Back() {
    LoadScene(engine(), "StartScene", true);
    ShowMenuInterstitial(engine());
}

// The opponent check is repeated here although Start disables the buttons, because a message can
// call this without going through them. The range is tested before the cast, so 7 or -1 becomes
// NORMAL and never an undeclared difficulty.
void TournamentMenu::StartTournament(int difficulty) {
    if (!TournamentData::HasEnoughPersonalities()) return;
    const progress::Difficulty d = difficulty >= 0 && difficulty <= 2 ? static_cast<progress::Difficulty>(difficulty)
                                                                      : progress::Difficulty::NORMAL;
    TournamentData::StartTournament(d);
    ShowLadderScreen();
}

void TournamentMenu::SkipTimer() {
    // Only a wait can be skipped, and only once: a second press pays nothing.
    if (skipPaid || TournamentData::GetTournamentState() != TournamentState::WAITING) return;
    // A failed payment returns before skipPaid is set, so the player can fetch gems in the store
    // and try again.
    if (!PayGems(TournamentData::GemCostToSkip())) {
        OpenGemStore(engine());
        return;
    }
    skipPaid = true;
    SetInteractable(skipButton, false);
    // The wait is ended before the screen is chosen again; in the other order ShowScreenForState
    // would still find WAITING and bring the timer back.
    TournamentData::SkipWaiting();
    ShowScreenForState();
}

void TournamentMenu::OpenAchievements() { LoadScene(engine(), "AchievementsScene", true); }

void TournamentMenu::OpenShop() { OpenGemStore(engine()); }

// The common starting point of the screens: every exclusive panel goes off and the back button and
// top right menu come on. It leaves mainCanvas, trophyRoom and the music alone, so callers that
// need those changed do it themselves.
void TournamentMenu::HideScreens() {
    // The list holds pointers so that the loop reads the handles in place and copies none of them.
    for (const auto* screen : {&winLossCanvas, &avatarSelection, &tournamentScreen, &timerScreen, &tournamentBoard, &ContinueBoard, &startScreen})
        SetShown(*screen, false);
    SetShown(backButton, true);
    SetShown(topRightMenu, true);
}

// Clears everything and turns the canvas and music on, then lets one state add its own screen. The
// state methods run last because some of them undo part of this, such as the music on the win or
// loss screen.
void TournamentMenu::ShowScreenForState() {
    HideScreens();
    SetShown(mainCanvas, true);
    SetShown(tournamentMusic, true);
    switch (TournamentData::GetTournamentState()) {
    case TournamentState::WAITING: ShowTimerScreen(); break;
    case TournamentState::READY_TO_START: ShowStartScreen(); break;
    case TournamentState::IN_PROGRESS:
        // From the main menu the board says where the tournament stands; back from a battle
        // or the store the ladder shows at once.
        if (LoadingScreen::previousLevel != "StartScene") ShowLadderScreen();
        else ShowTournamentScreen();
        break;
    case TournamentState::WIN_LOSS: ShowWinLossScreen(); break;
    }
}

void TournamentMenu::ShowTimerScreen() {
    HideScreens();
    SetShown(timerScreen, true);
    SetShown(tournamentBoard, true);
}

void TournamentMenu::ShowStartScreen() {
    HideScreens();
    SetShown(startScreen, true);
    SetShown(tournamentBoard, true);
}

// Shown for a tournament in progress when the player arrives from the main menu; ContinueBoard
// fills in its round and difficulty as this enables it.
void TournamentMenu::ShowTournamentScreen() {
    HideScreens();
    SetShown(ContinueBoard, true);
    SetShown(tournamentBoard, true);
    ShowMenuInterstitial(engine());
}

void TournamentMenu::ShowLadderScreen() {
    HideScreens();
    SetShown(tournamentScreen, true);
    // These two must follow HideScreens, which has just turned both of them on; the ladder is
    // shown without them.
    SetShown(backButton, false);
    SetShown(topRightMenu, false);
}

// Unlike the other screens this one does not call HideScreens. It relies on ShowScreenForState
// having done so, and a direct call would lay the canvas over whatever is showing.
void TournamentMenu::ShowWinLossScreen() {
    SetShown(winLossCanvas, true);
    SetShown(tournamentMusic, false);
}

void TournamentMenu::OpenAvatarSelection() { SetShown(avatarSelection, true); }

void TournamentMenu::CloseAvatarSelection() { SetShown(avatarSelection, false); }

void TournamentMenu::OpenTrophyRoom() {
    // The shelf shows the crowns won at each difficulty.
    if (normalCrowns) normalCrowns->SetText(std::to_string(TournamentData::crownsNormal));
    if (hardCrowns) hardCrowns->SetText(std::to_string(TournamentData::crownsHard));
    if (insaneCrowns) insaneCrowns->SetText(std::to_string(TournamentData::crownsInsane));
    SetShown(trophyRoom, true);
}

void TournamentMenu::CloseTrophyRoom() { SetShown(trophyRoom, false); }

// Builds the map from portrait name to sprite path, keeping only sprites the content has. The name
// is the key, so a personality and an avatar kind that share a portrait name end up as one entry.
void TournamentMenu::PreloadAvatars() {
    auto add = [this](std::string_view valueName) {
        const std::string name = progress::PortraitName(valueName);
        const std::string sprite = "Tournament/Profiles/" + name;
        // "Filler", "Player" and "None" have no picture of their own; asking is quiet.
        if (engine().content().Exists("Sprites/" + sprite)) avatars[name] = sprite;
    };
    for (int i = 0; i < progress::PERSONALITY_TYPE_COUNT; ++i)
        add(progress::PersonalityTypeName(static_cast<progress::PersonalityType>(i)));
    for (std::string_view kind : {"NONE", "MINER", "BRANTOR", "QUIVREL", "PIKOVAR", "ZORCANTH", "GIANT"}) add(kind);
}

// ---- WaitTournamentBoard ------------------------------------------------------------------

void WaitTournamentBoard::Configure(const engine::Fields& fields) {
    timeText = fields.ComponentRef<engine::Text>("timeText");
    gemsText = fields.ComponentRef<engine::Text>("gemsText");
    waitBoard = fields.ObjectRef("waitBoard");
    readyToStartBoard = fields.ObjectRef("readyToStartBoard");
    progressBar = fields.ComponentRef<engine::Image>("progressBar");
}

// Whole hours and the remaining whole minutes; seconds are dropped. For 7500 s that is 2 hours and
// 125 - 120 = 5 minutes, giving "2:05", and 59 s gives "0:00".
std::string WaitTournamentBoard::FormatWait(long long seconds) {
    const long long hours = seconds / 3600;
    const long long minutes = seconds / 60 - hours * 60;
    // Minutes take two digits: "2:5" for five past would read as fifty past.
    return std::to_string(hours) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
}

// The wait is read again on every frame, so the board changes from the countdown to the ready
// notice by itself when the time runs out or is skipped.
void WaitTournamentBoard::Update() {
    const std::int64_t s = TournamentData::SecondsToWait();
    if (s == 0) {
        SetShown(readyToStartBoard, true);
        SetShown(waitBoard, false);
        return;
    }
    SetShown(waitBoard, true);
    SetShown(readyToStartBoard, false);
    if (timeText) timeText->SetText(FormatWait(s));
    if (gemsText) gemsText->SetText(std::to_string(TournamentData::GemCostToSkip()));
    if (progressBar)
        progressBar->SetFillAmount(std::clamp(static_cast<float>(s) / static_cast<float>(TournamentData::SECONDS_TO_WAIT), 0.0f, 1.0f));
}

// ---- ContinueBoard ------------------------------------------------------------------------

void ContinueBoard::Configure(const engine::Fields& fields) {
    difficulty = fields.ComponentRef<engine::Text>("difficulty");
    round = fields.ComponentRef<engine::Text>("round");
}

// Both texts are set once per showing and are not refreshed while the board stays visible.
void ContinueBoard::OnEnable() {
    if (round) round->SetText(TournamentData::GetTournamentRound());
    if (difficulty) difficulty->SetText(CampaignData::DifficultyToString(TournamentData::difficulty));
}

// ---- TournamentWinAndLose -----------------------------------------------------------------

void TournamentWinAndLose::Configure(const engine::Fields& fields) {
    winView = fields.ObjectRef("winView");
    loseView = fields.ObjectRef("loseView");
    tournamentMenu = fields.ComponentRef<TournamentMenu>("tournamentMenu");
    gemsToContinueText = fields.ComponentRef<engine::Text>("gemsToContinueText");
    continueButton = fields.ComponentRef<engine::Button>("continueButton");
    giveUpButton = fields.ComponentRef<engine::Button>("giveUpButton");
    fields.Read("gemCostToContinue", gemCostToContinue);
}

void TournamentWinAndLose::OnEnable() {
    // Exactly one of the two views is shown, and Update uses the same question to decide whether a
    // tap may close the canvas.
    const bool won = TournamentData::HasWonTournament();
    SetShown(winView, won);
    SetShown(loseView, !won);
    if (gemsToContinueText) gemsToContinueText->SetText(std::to_string(gemCostToContinue));
}

// Only the win view closes on a tap. After a loss the player has to choose one of the two buttons,
// so a stray tap must not leave the screen.
void TournamentWinAndLose::Update() {
    if (leaving || !TournamentData::HasWonTournament()) return;
    auto* input = Input(engine());
    if (!input) return;
    // The touch count is tested before touch 0 is read, because without a finger on the screen
    // there is no such touch.
    const bool tapped = input->GetMouseButtonDown(0) || (input->touchCount() > 0 && input->GetTouch(0).phase == engine::TouchPhase::BEGAN) ||
                        input->GetKeyDown(engine::Key::ENTER);
    if (!tapped) return;
    TournamentData::shouldShowWinLoss = false;
    TournamentData::Save();
    Leave();
}

void TournamentWinAndLose::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "ContinueAfterLosing") ContinueAfterLosing();
    else if (method == "GiveUp") GiveUp();
}

// Sets the flag that Update, ContinueAfterLosing and GiveUp test first, so nothing on this canvas
// acts twice while the scene loads. Nothing resets it; the reloaded scene brings a new component
// that starts with false.
void TournamentWinAndLose::Leave() {
    leaving = true;
    SetInteractable(continueButton, false);
    SetInteractable(giveUpButton, false);
    LoadScene(engine(), "TournamentScene", true);
}

void TournamentWinAndLose::ContinueAfterLosing() {
    // The press that paid is the only one: the next scene may still be loading.
    if (leaving) return;
    // Too few gems lead to the store with `leaving` still false, so both buttons keep working.
    if (!PayGems(gemCostToContinue)) {
        OpenGemStore(engine());
        return;
    }
    TournamentData::ContinueTournament();
    Leave();
}

void TournamentWinAndLose::GiveUp() {
    if (leaving) return;
    Leave();
    TournamentData::shouldShowWinLoss = false;
    TournamentData::Save();
}

// ---- TournamentWinView --------------------------------------------------------------------

void TournamentWinView::Configure(const engine::Fields& fields) {
    difficultText = fields.ComponentRef<engine::Text>("difficultText");
    avatarText = fields.ComponentRef<engine::Text>("avatarText");
    crownTotal = fields.ComponentRef<engine::Text>("crownTotal");
}

// Read when the view is enabled, so the crown total is the one stored at that moment.
void TournamentWinView::OnEnable() {
    if (difficultText) difficultText->SetText(CampaignData::DifficultyToString(TournamentData::difficulty));
    if (avatarText) avatarText->SetText(Localized(engine(), TournamentData::avatar));
    if (crownTotal) crownTotal->SetText(Localized(engine(), "Total Crowns") + " " + std::to_string(TournamentData::TotalCrowns()));
}

// ---- AvatarSelection ----------------------------------------------------------------------

void AvatarSelect::Configure(const engine::Fields& fields) {
    fields.Read("name", name);
    locked = fields.ComponentRef<engine::Image>("locked");
    unlocked = fields.ComponentRef<engine::Image>("unlocked");
    selected = fields.ComponentRef<engine::Image>("selected");
    padlock = fields.ObjectRef("padlock");
}

void AvatarSelection::Configure(const engine::Fields& fields) {
    avatars.clear();
    for (engine::Object* o : fields.ObjectRefList("avatars"))
        if (auto* a = o->GetComponent<AvatarSelect>()) avatars.emplace_back(a);
    requiredCrownsText = fields.ComponentRef<engine::Text>("requiredCrownsText");
    profileTitle = fields.ComponentRef<engine::Text>("profileTitle");
    profileDescription = fields.ComponentRef<engine::Text>("profileDescription");
    largeProfiles = fields.ObjectRef("largeProfiles");
    okButton = fields.ComponentRef<engine::Button>("okButton");
}

void AvatarSelection::OnEnable() {
    TournamentData::Load();
    // Opening the panel puts the highlight back on the avatar in use, whatever was looked at
    // before.
    highlightedAvatar = TournamentData::avatar;
    UpdateAvatars();
}

void AvatarSelection::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "SelectAvatar") SelectAvatar(argument);
    else if (method == "LockInAvatar") LockInAvatar();
}

// Highlighting and choosing are separate. A locked avatar can be looked at, with its description
// and crown requirement, but the stored avatar stays as it was and the OK button is disabled. An
// unlocked one is stored at once.
void AvatarSelection::SelectAvatar(const std::string& name) {
    highlightedAvatar = name;
    const bool unlocked = TournamentData::IsAvatarUnlocked(name);
    if (unlocked) TournamentData::SetAvatar(name);
    UpdateAvatars();
    SetInteractable(okButton, unlocked);
}

void AvatarSelection::LockInAvatar() {
    // The highlight may be on a locked avatar, so the lock is checked again before anything is
    // stored.
    if (!TournamentData::IsAvatarUnlocked(highlightedAvatar)) return;
    TournamentData::SetAvatar(highlightedAvatar);
    UpdateAvatars();
}

// Redraws the whole panel from two names: the stored avatar decides which button carries the
// selected mark, while the highlighted one decides the large picture and the texts. The two differ
// while a locked avatar is being looked at.
void AvatarSelection::UpdateAvatars() {
    for (const auto& handle : avatars) {
        AvatarSelect* a = handle.get();
        if (!a) continue;
        const bool open = TournamentData::IsAvatarUnlocked(a->name);
        if (a->selected) a->selected->SetEnabled(a->name == TournamentData::avatar);
        if (a->unlocked) a->unlocked->SetEnabled(open);
        if (a->locked) a->locked->SetEnabled(!open);
        SetShown(a->padlock, !open);
    }
    // Object names are compared without regard to case, so "Miner" matches "MINER"; at most the
    // pictures of the highlighted avatar stay on.
    if (largeProfiles)
        for (engine::Object* child : largeProfiles->children()) SetShown(child, LowerCase(child->name()) == LowerCase(highlightedAvatar));
    const progress::AvatarData* row = TournamentData::GetAvatarData(highlightedAvatar);
    // A name without a data row leaves the texts of the avatar shown before.
    if (!row) return;
    if (profileDescription) profileDescription->SetText(Localized(engine(), row->description));
    if (profileTitle) profileTitle->SetText(Localized(engine(), row->name));
    if (requiredCrownsText) {
        requiredCrownsText->SetText(std::to_string(TournamentData::TotalCrowns()) + "/" + std::to_string(row->crownsRequired));
        // The count shows only while crowns are missing: 7 of 10 reads "7/10", and from 10 on the
        // text is hidden.
        SetShown(requiredCrownsText, TournamentData::TotalCrowns() < row->crownsRequired);
    }
}

// ---- ProfileDisplay -----------------------------------------------------------------------

void ProfileDisplay::Configure(const engine::Fields& fields) {
    avatars.clear();
    if (fields.Has("avatars") && fields.json()["avatars"].is_array())
        for (const auto& entry : fields.json()["avatars"])
            if (entry.is_object()) avatars.push_back({entry.value("name", std::string()), entry.value("profile", std::string())});
    profile = fields.ComponentRef<engine::Image>("profile");
}

void ProfileDisplay::OnEnable() {
    TournamentData::Load();
    UpdateProfile();
}

void ProfileDisplay::Update() {
    if (shownAvatar != TournamentData::avatar) UpdateProfile();
}

void ProfileDisplay::UpdateProfile() {
    // Remembered before anything can return, so a missing image or an unlisted avatar does not
    // make Update repeat the search on every frame.
    shownAvatar = TournamentData::avatar;
    if (!profile) return;
    // Searched from the back, so of two entries with the same name the later one wins. Without a
    // match the picture stays as it was.
    for (auto it = avatars.rbegin(); it != avatars.rend(); ++it)
        if (it->name == TournamentData::avatar) {
            profile->sprite = it->profile;
            return;
        }
}

} // namespace menus
