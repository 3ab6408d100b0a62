/*
 * Fills and runs the screens that follow a decided battle. On the win and defeat screens Update
 * turns a key press into the same ReceiveMessage call a button makes, and the handler forwards it
 * to GameController::instance if there is one. UnitUnlocked works through the static pending list,
 * taking one kind per OnEnable; its Close either re-enables the object for the next kind or quits
 * the battle. EndOfGameMenu does not use the controller to leave: it reads CampaignData and loads
 * the next scene itself.
 */
#include "control/ResultScreens.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "bridge/AdManager.h"
#include "control/HudController.h"
#include "control/Overlays.h"
#include "control/ScreenComponents.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "menus/RewardEffects.h"
#include "progress/CampaignData.h"

#include <cctype>
#include <cmath>

namespace control {

namespace {

using battle::GameController;

template <class T> engine::Handle<T> Ref(const engine::Fields& fields, const char* key) {
    return engine::Handle<T>(fields.ComponentRef<T>(key));
}
// A null handle is ignored, and an object already in the wanted state is left alone, so its
// components are not enabled or disabled a second time.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
template <class T> void ShowComponent(const engine::Handle<T>& c, bool shown) {
    if (c && c->object().activeSelf() != shown) c->object().SetActive(shown);
}
// Switches the component's own object and then its parent, the row holding the bar and icon.
// Hiding the text alone would leave the rest of the row on screen.
template <class T> void ShowRow(const engine::Handle<T>& c, bool shown) {
    ShowComponent(c, shown);
    if (c && c->object().parent()) Show(engine::Handle<engine::Object>(c->object().parent()), shown);
}
bool KeyDown(engine::Engine& e, engine::Key key) {
    auto* input = e.Get<engine::InputSystem>();
    return input && input->GetKeyDown(key);
}
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// Falls back to the key itself when there is no localization system or the term comes back empty,
// so the caller gets readable text rather than a blank.
std::string Translated(engine::Engine& e, const std::string& key) {
    auto* localization = e.Get<engine::Localization>();
    std::string text = localization ? localization->GetTerm(key) : std::string();
    return text.empty() ? key : text;
}
// Does nothing on a distribution channel other than Google_Play, or while no ad manager is set.
void ShowInterstitial(engine::Engine& e) {
    bridge::AdManager& ads = bridge::AdManager::instance(e);
    if (ads.platform == bridge::DistributionChannel::Google_Play && ads.adManager) ads.adManager->showInterstitialAd("time");
}

} // namespace

// ---- WinMenu ------------------------------------------------------------------------------

void WinMenu::Configure(const engine::Fields& fields) {
    gemsText = Ref<engine::Text>(fields, "gemsText");
    winMessageText = Ref<engine::Text>(fields, "winMessageText");
    timeText = Ref<engine::Text>(fields, "timeText");
    gemsEndlessText = Ref<engine::Text>(fields, "gemsEndlessText");
    tournamentModeProfiles = fields.ObjectRef("tournamentModeProfiles");
    endlessBackground = fields.ObjectRef("endlessBackground");
    standardBackground = fields.ObjectRef("standardBackground");
}

// Lays the screen out for one result. The background kind decides which rows show: ENDLESS turns
// on its own background and gem row and turns off the standard background, gems and clock, while
// TOURNAMENT keeps the standard set and adds the portraits.
void WinMenu::Fill(const battle::WinScreenContent& content) {
    using Background = battle::WinScreenContent::Background;
    const bool endless = content.background == Background::ENDLESS;
    Show(standardBackground, !endless);
    Show(endlessBackground, endless);
    // Each value goes with its row (bar and icon): a survived night shows one gem row and no
    // clock, never empty bars.
    ShowRow(gemsEndlessText, endless);
    ShowRow(gemsText, !endless);
    ShowRow(timeText, !endless);
    Show(tournamentModeProfiles, content.background == Background::TOURNAMENT);
    // Names are compared without regard to case; an empty portrait name hides them all.
    if (tournamentModeProfiles)
        for (engine::Object* portrait : tournamentModeProfiles->children())
            portrait->SetActive(!content.portrait.empty() && Lower(portrait->name()) == Lower(content.portrait));
    if (timeText) timeText->SetText(content.time);
    // The gem shower counts the text up from here.
    if (gemsText) gemsText->SetText("0");
    if (gemsEndlessText) gemsEndlessText->SetText("0");
    if (winMessageText) {
        // The opponent's portrait stands at the left of the message's row: its line moves
        // right of it, so the face never covers the words. Other screens keep the full row.
        engine::RectTransform& area = winMessageText->rectTransform();
        // The untouched area is stored on the first call and later calls work from that copy.
        // Reading the live area again would add a new shift to the old one whenever the screen is
        // filled twice.
        if (!messageAreaKept) {
            messageArea = {area.sizeDelta(), area.anchoredPosition()};
            messageAreaKept = true;
        }
        const bool portrait = content.background == Background::TOURNAMENT && !content.portrait.empty();
        const float shift = portrait ? PORTRAIT_ROOM : 0.0f;
        // Narrowing by the shift and moving by half of it keeps the right edge in place when the
        // pivot is centred. A row 500 wide at x 0 spans -250 to 250; with a shift of 130 it is 370
        // wide at x 65 and spans -120 to 250.
        area.SetSizeDelta({messageArea.size.x - shift, messageArea.size.y});
        area.SetAnchoredPosition({messageArea.position.x + shift * 0.5f, messageArea.position.y});
        // Zero kills still counts as a result to report; a negative count selects the message key
        // instead.
        if (content.killsTonight >= 0) {
            winMessageText->SetText(std::to_string(content.killsTonight) + " " + Translated(engine(), "vorls_killed_this_night") +
                                    "\n" + std::to_string(content.killsTotal) + " " +
                                    Translated(engine(), "vorls_killed_total"));
            winMessageText->alignment = engine::TextAnchor::MIDDLE_CENTER;
        } else if (!content.messageKey.empty()) {
            ShowTerm(*winMessageText, content.messageKey);
        }
    }
}

void WinMenu::OnDisable() {
    // The star popup is drawn over the win screen: it leaves with it, so it never covers
    // the unlocked units that come next.
    menus::AwardStarsPopup::Remove();
}

void WinMenu::Update() {
    if (KeyDown(engine(), engine::Key::ENTER) || KeyDown(engine(), engine::Key::ESCAPE)) ReceiveMessage("Continue", "");
}

void WinMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    // Without a live controller the message is dropped; the same goes for a method name that
    // matches neither case.
    GameController* gc = GameController::instance;
    if (!gc) return;
    if (method == "Continue") gc->ShowUnlockOrQuit();
    else if (method == "Restart") gc->Restart();
}

// ---- DefeatMenu ---------------------------------------------------------------------------

void DefeatMenu::Configure(const engine::Fields& fields) { description = Ref<engine::Text>(fields, "description"); }

// Chooses the text each time the screen comes up. Opponent lines are asked for in tournament mode
// when a controller exists; an empty list falls through to the level's tip, and with no tip either
// the text stays as it was.
void DefeatMenu::OnEnable() {
    GameController* gc = GameController::instance;
    battle::BaseLevel* level = battle::BaseLevel::instance;
    if (description) {
        std::vector<std::string> lines;
        if (gc && progress::CampaignData::IsInTournamentMode()) lines = gc->services.modes->OpponentWonLines();
        // No opponent, or one without lines: the level's tip, never a pick from an empty list.
        if (!lines.empty())
            ShowTerm(*description, lines[static_cast<size_t>(engine().cosmeticRandom().Range(0, static_cast<int>(lines.size())))]);
        else if (level && !level->tip.empty())
            ShowTerm(*description, level->tip);
    }
    ShowInterstitial(engine());
}

void DefeatMenu::Update() {
    if (KeyDown(engine(), engine::Key::ENTER)) ReceiveMessage("Restart", "");
    else if (KeyDown(engine(), engine::Key::ESCAPE)) ReceiveMessage("Quit", "");
}

void DefeatMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    GameController* gc = GameController::instance;
    if (!gc) return;
    if (method == "Restart") gc->Restart();
    else if (method == "Quit") gc->Quit();
}

// ---- UnitUnlocked -------------------------------------------------------------------------

void UnitUnlocked::AddUnitToUnlock(UnlockedUnitKind kind) { pending.push_back(kind); }

void UnitUnlocked::Configure(const engine::Fields& fields) {
    // The order here must match the values of UnlockedUnitKind, since OnEnable uses the kind's
    // number as the index into kindObjects.
    static constexpr const char* KEYS[KIND_COUNT] = {"unlockedArcherStuff",  "unlockedCastleArcherStuff",
                                                     "unlockedBrantorStuff", "unlockedPikovarStuff",
                                                     "unlockedZorcanthStuff", "unlockedGiantStuff"};
    for (int k = 0; k < KIND_COUNT; ++k) {
        std::vector<std::string> paths;
        fields.ReadList(KEYS[k], paths);
        auto& group = kindObjects[static_cast<size_t>(k)];
        // Emptied first so that configuring again replaces the group rather than doubling it.
        group.clear();
        for (const std::string& path : paths) {
            engine::Object* o = object().Find(path);
            if (!o) engine::LogWarning("hud", engine::Cat(fields.source(), ": ", KEYS[k], " '", path, "' not found"));
            // A path that was not found is logged and still stored as an empty handle, which Show
            // passes over.
            group.emplace_back(o);
        }
    }
}

// Takes one kind off the front of the list per activation. Kinds come up in the order they were
// added, and a kind added twice is shown twice.
void UnitUnlocked::OnEnable() {
    if (pending.empty()) {
        shownKind = -1;
        HudController* hud = HudController::instance;
        if (hud && hud->unitUnlockedMenu) hud->unitUnlockedMenu->SetActive(false);
        return;
    }
    const UnlockedUnitKind kind = pending.front();
    pending.erase(pending.begin());
    // Groups of the other kinds are hidden before the new one is shown, because the previous
    // activation left its group on.
    for (auto& group : kindObjects)
        for (auto& o : group) Show(o, false);
    shownKind = static_cast<int>(kind);
    // A kind outside the six groups shows nothing instead of indexing past the array.
    if (shownKind >= 0 && shownKind < KIND_COUNT)
        for (auto& o : kindObjects[static_cast<size_t>(shownKind)]) Show(o, true);
}

void UnitUnlocked::Update() {
    if (KeyDown(engine(), engine::Key::ENTER) || KeyDown(engine(), engine::Key::ESCAPE)) Close();
}

void UnitUnlocked::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "Close") Close();
}

// OnEnable has already removed the kind on show, so an empty list here means it was the last. With
// two kinds waiting, the first activation leaves one, the first Close brings that one up, and the
// second Close quits.
void UnitUnlocked::Close() {
    if (pending.empty()) {
        if (GameController* gc = GameController::instance) gc->Quit();
        return;
    }
    // Hidden and shown again: the next kind comes up.
    object().SetActive(false);
    object().SetActive(true);
}

// ---- EndOfGameMenu ------------------------------------------------------------------------

void EndOfGameMenu::Configure(const engine::Fields& fields) {
    timeToFinish = Ref<engine::Text>(fields, "timeToFinish");
    difficlty = Ref<engine::Text>(fields, "difficlty");
}

void EndOfGameMenu::Start() {
    // The battle's result screens hold the clock at 0; this scene needs it running again for
    // anything that moves with game time.
    engine().time().timeScale = 1.0f;
    // Called ahead of the reads of difficulty and time below.
    progress::CampaignData::GetData();
    if (difficlty) {
        // The difficulty's name is also its term ("Normal", "Hard", "Insane").
        const std::string name = progress::CampaignData::DifficultyToString(progress::CampaignData::difficulty);
        auto* words = engine().Get<engine::Localization>();
        const std::string shown = words ? words->GetTerm(name) : std::string();
        difficlty->SetText(shown.empty() ? name : shown);
    }
    if (timeToFinish) timeToFinish->SetText(FormatTime(progress::CampaignData::time));
    // The fader is found by tag because it outlives scene changes and is not part of this menu;
    // without one the menu simply appears.
    if (engine::Object* fade = engine().FindWithTag("Fade"))
        if (auto* f = fade->GetComponent<FadeOutIn>()) f->StartFadeOut();
}

void EndOfGameMenu::Update() {
    if (KeyDown(engine(), engine::Key::ESCAPE)) BackToMainMenu();
}

void EndOfGameMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "BackToMainMenu") BackToMainMenu();
    else if (method == "BackToMap") BackToMap();
}

void EndOfGameMenu::BackToMainMenu() { engine().scenes().LoadScene("StartScene"); }
void EndOfGameMenu::BackToMap() { engine().scenes().LoadScene("CampaignLevelScene"); }

// Negative times are raised to 0 and fractions are dropped: 125.9 is formatted as 125 seconds, and
// -3 as 0.
std::string EndOfGameMenu::FormatTime(float seconds) {
    return GameController::FormatTime(static_cast<int>(std::floor(std::max(0.0f, seconds))));
}

} // namespace control
