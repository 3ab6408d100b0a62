/*
 * Watches an endless battle for enemy kinds the player has not met and announces each through an
 * alert slot that opens a popup. Once a second the manager looks for an undiscovered kind past the
 * enemy wall, fills a hidden slot and marks the kind discovered. Clicking the slot hides it and
 * calls Show on the popup's static instance, which stops the game clock until Hide. That instance
 * has to be set by Awake before a click can open anything, which is why the manager wakes the
 * popup in Start.
 */
#include "levels/EndlessVorlAlerts.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "control/HudController.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "levels/EndlessVorlsData.h"
#include "units/Unit.h"

namespace levels {

namespace {
template <class T> engine::Handle<T> Ref(const engine::Fields& fields, const char* key) {
    return engine::Handle<T>(fields.ComponentRef<T>(key));
}
} // namespace

// ---- the alert slot and its click --------------------------------------------------------

void EndlessVorlAlert::Configure(const engine::Fields& fields) {
    image = Ref<engine::Image>(fields, "image");
    // Without an "image" reference the slot falls back to the Image on its own object.
    if (!image) image = engine::Handle<engine::Image>(object().GetComponent<engine::Image>());
}

// Hiding the slot makes it free for another kind, and this happens even when there is no popup to
// open. The alert is reached through a handle and checked, since the click comes long after the
// handler was made.
void AlertClickHandler::operator()() const {
    if (EndlessVorlAlert* alert = capturedAlert.get()) alert->object().SetActive(false);
    if (EndlessVorlsNewUnitMenu::instance) EndlessVorlsNewUnitMenu::instance->Show(capturedType);
}

// ---- the popup ----------------------------------------------------------------------------

void EndlessVorlsNewUnitMenu::Configure(const engine::Fields& fields) {
    title = Ref<engine::Text>(fields, "title");
    description = Ref<engine::Text>(fields, "description");
    points = Ref<engine::Text>(fields, "points");
    preview = Ref<engine::Image>(fields, "preview");
    const engine::Json& j = fields.json();
    // A missing or malformed list keeps the records already held; a valid one replaces them, so
    // configuring twice does not add duplicates.
    if (!j.contains("units") || !j["units"].is_array()) return;
    units.clear();
    for (const engine::Json& row : j["units"]) {
        UnitData d;
        if (!row.is_object() || !row.contains("type") || !battle::ReadUnitType(row["type"], d.type)) {
            engine::LogWarning("levels", engine::Cat(fields.source(), ": units: a record without a known type is left out"));
            continue;
        }
        engine::ReadField(row, "title", d.title);
        engine::ReadField(row, "description", d.description);
        engine::ReadField(row, "points", d.points);
        engine::ReadField(row, "notificationImage", d.notificationImage);
        engine::ReadField(row, "actionImage", d.actionImage);
        units.push_back(std::move(d));
    }
}

void EndlessVorlsNewUnitMenu::Awake() {
    instance = this;
    object().SetActive(false);
}

void EndlessVorlsNewUnitMenu::OnDestroy() {
    // The check keeps a popup that is destroyed late from clearing the instance of its successor.
    if (instance == this) instance = nullptr;
    // Taken away while open (the scene left): the battle is not left paused by a popup that
    // no longer exists.
    if (shown) engine().time().timeScale = scaleBeforeShow;
    shown = false;
}

void EndlessVorlsNewUnitMenu::OnEnable() {
    if (auto* animator = object().GetComponent<engine::Animator>()) {
        animator->SetEnabled(false);
        // The clock stands at 0 while the popup is open: its opening runs on real time.
        animator->updateMode = engine::AnimatorUpdateMode::UNSCALED_TIME;
    }
    // Zero scale together with the disabled animator keeps the popup from showing at full size
    // before Update starts the opening animation.
    object().transform().localScale = {0.0f, 0.0f, 0.0f};
}

void EndlessVorlsNewUnitMenu::Update() {
    if (auto* animator = object().GetComponent<engine::Animator>(); animator && !animator->enabled()) animator->SetEnabled(true);
    // A pause menu closed over the popup sets the clock going: the popup still holds it.
    if (shown) engine().time().timeScale = 0.0f;
}

void EndlessVorlsNewUnitMenu::LateUpdate() {
    auto* input = engine().Get<engine::InputSystem>();
    if (shown && input && input->GetKeyDown(engine::Key::ESCAPE)) Hide();
}

void EndlessVorlsNewUnitMenu::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "Hide") Hide();
}

// Hands back a copy of the first matching record, or a default record for an unknown kind, so a
// caller cannot tell from it whether the kind was found. Show does its own search for that reason.
UnitData EndlessVorlsNewUnitMenu::GetNewUnitData(UnitType kind) const {
    for (const UnitData& d : units)
        if (d.type == kind) return d;
    return {};
}

std::string EndlessVorlsNewUnitMenu::Term(const std::string& key) const {
    auto* localization = engine().Get<engine::Localization>();
    std::string text = localization ? localization->GetTerm(key) : std::string();
    // With no localization service or no translation the key itself is displayed, so the label is
    // not left blank.
    return text.empty() ? key : text;
}

void EndlessVorlsNewUnitMenu::Show(UnitType kind) {
    const UnitData* record = nullptr;
    for (const UnitData& d : units)
        if (d.type == kind) {
            record = &d;
            break;
        }
    // A kind without a record must not open the popup or stop the clock.
    if (!record) return;
    // The speed is saved only on the first opening. If the battle ran at 2 and Show is called
    // again while the popup is open, the clock reads 0 but the saved 2 is kept for Hide.
    if (!shown) scaleBeforeShow = engine().time().timeScale;
    shown = true;
    object().SetActive(true);
    if (title) title->SetText(Term(record->title));
    if (description) description->SetText(Term(record->description));
    if (points) points->SetText(Term(record->points));
    if (preview) preview->sprite = record->actionImage;
    engine().time().timeScale = 0.0f;
}

void EndlessVorlsNewUnitMenu::Hide() {
    if (shown) {
        shown = false;
        control::HudController* hud = control::HudController::instance;
        // Under an open pause menu the clock stays at 0, so closing the popup does not set the
        // battle going behind the menu.
        engine().time().timeScale = hud && hud->IsPauseMenuShown() ? 0.0f : scaleBeforeShow;
    }
    object().SetActive(false);
}

bool EndlessVorlsNewUnitMenu::IsShown() const { return shown && object().activeSelf(); }

// ---- the manager ----------------------------------------------------------------------------

const std::vector<UnitType>& EndlessVorlAlertManager::unitsToCheckFor() { return WatchedUndeadKinds(); }

void EndlessVorlAlertManager::Configure(const engine::Fields& fields) {
    newUnitMenu = Ref<EndlessVorlsNewUnitMenu>(fields, "newUnitMenu");
}

bool EndlessVorlAlertManager::KeepForThisBattle() {
    battle::BaseLevel* level = battle::BaseLevel::instance;
    // While no level exists yet the answer is to keep going; CheckForNewEnemies asks again on each
    // call.
    if (!level || level->GetGameType() == battle::GameType::ENDLESS_VORLS) return true;
    object().SetActive(false);
    return false;
}

std::vector<EndlessVorlAlert*> EndlessVorlAlertManager::Alerts() const {
    // Inactive objects are included because a free slot is a switched-off one; without them no
    // slot would ever be found.
    return object().GetComponentsInChildren<EndlessVorlAlert>(true);
}

void EndlessVorlAlertManager::Start() {
    // The level may load after the HUD starts; a battle of another mode is caught at the
    // first look a second later.
    if (!KeepForThisBattle()) return;
    // The popup sits later in the HUD than the alerts, so it is found once here.
    if (!newUnitMenu) newUnitMenu = engine::Handle<EndlessVorlsNewUnitMenu>(engine().FindObjectOfType<EndlessVorlsNewUnitMenu>(true));
    // The popup waits switched off in the HUD of every battle; in a survival night it wakes
    // once, becomes the instance and hides itself.
    if (EndlessVorlsNewUnitMenu* popup = newUnitMenu.get(); popup && !popup->started() && !EndlessVorlsNewUnitMenu::instance)
        popup->object().SetActive(true);
    for (EndlessVorlAlert* alert : Alerts()) alert->object().SetActive(false);
    InvokeRepeating("CheckForNewEnemies", 1.0f, 1.0f, [this] { CheckForNewEnemies(); });
}

// The repeating call captures this, so it has to end with the manager.
void EndlessVorlAlertManager::OnDestroy() { CancelInvoke(); }

bool EndlessVorlAlertManager::IsNewlyMet(UnitType kind) const {
    if (EndlessVorlsData::IsDiscovered(kind)) return false;
    battle::GameController* gc = battle::GameController::instance;
    battle::Team* enemy = gc ? gc->enemyTeam.get() : nullptr;
    if (!enemy || !enemy->wall) return false;
    float wallX = enemy->wall->transform().position().x;
    // Only units on the lower-x side of the wall count: with the wall at 40, a unit at 38 has been
    // met and one at 40 has not.
    for (const units::Unit* u : enemy->units)
        if (u->type == kind && u->X() < wallX) return true;
    return false;
}

// Raises at most one alert per call. If two new kinds are out in the same second, the one listed
// first in unitsToCheckFor gets a slot now and the other a second later, provided a slot is free.
void EndlessVorlAlertManager::CheckForNewEnemies() {
    if (!KeepForThisBattle()) return;
    for (UnitType kind : unitsToCheckFor()) {
        if (!IsNewlyMet(kind)) continue;
        EndlessVorlAlert* free = nullptr;
        for (EndlessVorlAlert* alert : Alerts())
            if (!alert->object().activeSelf()) {
                free = alert;
                break;
            }
        // Every slot is showing: this kind stays unmarked and is tried again next second.
        if (!free) continue;
        free->object().SetActive(true);
        if (auto* button = free->object().GetComponent<engine::Button>()) {
            // Slots are reused, so the listener of the previous kind has to go first; otherwise
            // one click would open the popup for both kinds in turn.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(AlertClickHandler{engine::Handle<EndlessVorlAlert>(free), kind});
        }
        if (free->image && newUnitMenu) free->image->sprite = newUnitMenu->GetNewUnitData(kind).notificationImage;
        // Marked only once a slot is showing, and from then on IsNewlyMet rejects the kind, so it
        // is not announced again every second.
        EndlessVorlsData::SetDiscovered(kind, true);
        return;
    }
}

} // namespace levels
