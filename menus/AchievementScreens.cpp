/*
 * Fills the achievements list with one card per id and shows unlock toasts one at a time. An
 * unlock joins the popup's static queue, which needs no live popup: if there is none, one is
 * created and its Start takes the first id. Update then times the toast, and finishing it pulls
 * the next id, so the queue drains by itself. Cards and toasts get their texts and pictures
 * through the same helpers.
 */
#include "menus/AchievementScreens.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/data/ContentStore.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "menus/MenuCommon.h"
#include "progress/Achievements.h"

#include <algorithm>

namespace menus {

namespace {

using progress::AchievementId;
using progress::Achievements;

template <class T> engine::Handle<T> Ref(const engine::Fields& fields, const char* key) {
    return engine::Handle<T>(fields.ComponentRef<T>(key));
}

// Loads the table before the lookup, so no caller has to do it first. An id missing from the table
// takes its term from AchievementTitleTerm and is localized the same way.
std::string TitleOf(engine::Engine& e, AchievementId id) {
    Achievements::LoadAchievements();
    auto it = Achievements::achievementInfos.find(id);
    return Localized(e, it != Achievements::achievementInfos.end() ? it->second.titleTerm
                                                                    : std::string(progress::AchievementTitleTerm(id)));
}

std::string DescriptionOf(engine::Engine& e, AchievementId id) {
    Achievements::LoadAchievements();
    auto it = Achievements::achievementInfos.find(id);
    return Localized(e, it != Achievements::achievementInfos.end() ? it->second.descriptionTerm
                                                                    : std::string(progress::AchievementDescriptionTerm(id)));
}

// The picture's sprite when the content has it (the image keeps its own otherwise).
void ShowPicture(engine::Engine& e, const engine::Handle<engine::Image>& image, AchievementId id) {
    std::string name = AchievementPicture(id);
    // The lookup wants the "Sprites/" prefix and the image does not: "Sprites/Achievements/X" is
    // checked, "Achievements/X" is assigned.
    if (image && e.content().Exists("Sprites/" + name)) image->sprite = name;
}

} // namespace

std::string AchievementPicture(AchievementId id) { return "Achievements/" + std::string(progress::AchievementIdName(id)); }

// ---- AchievementCard ----------------------------------------------------------------------

void AchievementCard::Configure(const engine::Fields& fields) {
    title = Ref<engine::Text>(fields, "title");
    description = Ref<engine::Text>(fields, "description");
    image = Ref<engine::Image>(fields, "image");
    check = Ref<engine::Image>(fields, "check");
}

void AchievementCard::Show(AchievementId id) {
    SetShown(check, Achievements::IsAchievementUnlocked(id));
    if (title) title->SetText(TitleOf(engine(), id));
    if (description) description->SetText(DescriptionOf(engine(), id));
    ShowPicture(engine(), image, id);
}

// ---- AchievementsMenu ---------------------------------------------------------------------

void AchievementsMenu::Configure(const engine::Fields& fields) { achievementPrefab = fields.ObjectRef("achievementPrefab"); }

void AchievementsMenu::Start() {
    Achievements::LoadAchievements();
    // The placeholder's parent holds the cards: without a placeholder, a parent or the template,
    // no card is made.
    engine::Object* parent = achievementPrefab ? achievementPrefab->parent() : nullptr;
    if (parent && engine().templates().Exists(CARD_TEMPLATE)) {
        // The index is cast to an id, so the enum values must run from 0 to ACHIEVEMENT_COUNT - 1
        // without gaps.
        for (int i = 0; i < progress::ACHIEVEMENT_COUNT; ++i) {
            engine::Object* o = engine().Instantiate(CARD_TEMPLATE, parent);
            if (!o) break;
            o->transform().localScale = engine::Vec3{1.0f, 1.0f, 1.0f};
            if (auto* card = o->GetComponent<AchievementCard>()) card->Show(static_cast<AchievementId>(i));
        }
    }
    SetShown(achievementPrefab, false);
}

void AchievementsMenu::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (input && input->GetKeyDown(engine::Key::ESCAPE)) MainMenuButton();
}

void AchievementsMenu::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "MainMenuButton") MainMenuButton();
}

void AchievementsMenu::MainMenuButton() {
    LoadScene(engine(), "StartScene", false);
    ShowMenuInterstitial(engine());
}

// ---- AchievementPopup ---------------------------------------------------------------------

void AchievementPopup::AddShowAchievement(engine::Engine& e, AchievementId id) {
    // Compares with waiting ids only. The id on display has already left the queue, so adding it
    // again queues another showing.
    if (std::find(achievementsToShow.begin(), achievementsToShow.end(), id) == achievementsToShow.end())
        achievementsToShow.push_back(id);
    ShowAchievement(e);
}

bool AchievementPopup::IsShowing() { return instance && instance->showing; }

void AchievementPopup::ShowAchievement(engine::Engine& e) {
    if (!instance) {
        // The new toast shows the queue as it starts.
        if (e.templates().Exists(TEMPLATE)) e.Instantiate(TEMPLATE);
        return;
    }
    // While a toast is up the queue stays untouched; FinishShowingAchievement calls again once it
    // is down.
    if (instance->showing || achievementsToShow.empty()) return;
    const AchievementId id = achievementsToShow.front();
    achievementsToShow.erase(achievementsToShow.begin());
    instance->Display(id);
}

void AchievementPopup::Display(AchievementId id) {
    if (title) title->SetText(TitleOf(engine(), id));
    if (description) description->SetText(DescriptionOf(engine(), id));
    ShowPicture(engine(), achievementImage, id);
    // Restarts for each toast, or the next one would inherit the old time and end at once.
    shownTime = 0.0f;
    showing = true;
    SetShown(panel ? panel.get() : &object(), true);
}

void AchievementPopup::ResetForTests() {
    instance = nullptr;
    achievementsToShow.clear();
}

void AchievementPopup::Configure(const engine::Fields& fields) {
    title = Ref<engine::Text>(fields, "title");
    description = Ref<engine::Text>(fields, "description");
    achievementImage = Ref<engine::Image>(fields, "achievementImage");
    panel = fields.ObjectRef("panel");
}

void AchievementPopup::Start() {
    // A second popup removes its whole root and returns before it touches the shared state, so the
    // first keeps its toast.
    if (instance && instance != this) {
        engine().Destroy(object().root());
        return;
    }
    instance = this;
    object().root()->DontDestroyOnLoad();
    showing = false;
    SetShown(panel ? panel.get() : &object(), false);
    Achievements::LoadAchievements();
    // Brings up an id queued before this popup existed. It must follow the hiding above, which
    // would otherwise take the new toast down.
    ShowAchievement(engine());
}

void AchievementPopup::Update() {
    if (instance != this || !showing) return;
    // Unscaled time keeps the toast counting while the game's time scale is slowed or zero.
    shownTime += engine().time().unscaledDeltaTime;
    if (shownTime >= SHOW_SECONDS) FinishShowingAchievement();
}

void AchievementPopup::FinishShowingAchievement() {
    if (!instance) return;
    // Cleared before the call below, because ShowAchievement returns early while showing is set.
    instance->showing = false;
    SetShown(instance->panel ? instance->panel.get() : &instance->object(), false);
    // The next waiting toast comes up now, not only with the next unlock.
    ShowAchievement(instance->engine());
}

void AchievementPopup::OnDestroy() {
    // A surplus popup is not the registered one, so its end leaves the pointer to the live popup
    // alone.
    if (instance == this) instance = nullptr;
}

} // namespace menus
