/*
 * Fills level cards from configured entries, lets the card nearest the middle take the selection,
 * and starts that level. In each LateUpdate a card's distance sets its emphasis, and a strong
 * enough one writes its level to CampaignData, which is static and so outlives the view. CanPlay
 * then checks that stored level against the list's target before the play button opens. Keys and
 * button messages end in the same methods, so both pass the same checks.
 */
#include "menus/CampaignLevelView.h"

#include "battle/CampaignLevels.h"
#include "battle/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ListView.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuCommon.h"
#include "progress/CampaignData.h"

#include <algorithm>
#include <cmath>

namespace menus {

namespace {

using progress::CampaignData;

template <class T> engine::Handle<T> Ref(const engine::Fields& fields, const char* key) {
    return engine::Handle<T>(fields.ComponentRef<T>(key));
}

// The level the list leads to, within the campaign's points.
int ListLevel(engine::Engine& e) {
    // A playable level above 0 is taken as it is; otherwise the stored level is clamped, so a
    // stored 0 leads to level 1.
    const int playable = battle::PlayableCampaignLevel(e);
    return playable > 0 ? playable : std::clamp(CampaignData::level, 1, CampaignData::CAMPAIGN_FINISHED_LEVEL);
}

// A level template's text field (a localisation term), empty when it has none. The level
// component is the base level or one of its kinds (tutorial, ambush, boss...): the first
// component that has the field holds it.
std::string LevelTerm(engine::Engine& e, const std::string& levelTemplate, const char* key) {
    // Malformed components and fields that aren't strings are passed over, so a later component
    // can still supply the term. A missing template gives an empty string.
    const engine::Json* spec = e.templates().Find(levelTemplate);
    if (!spec || !spec->contains("components") || !(*spec)["components"].is_array()) return {};
    for (const auto& component : (*spec)["components"]) {
        if (!component.is_object() || !component.contains("fields") || !component["fields"].is_object()) continue;
        const auto& fields = component["fields"];
        if (fields.contains(key) && fields[key].is_string()) return fields[key].get<std::string>();
    }
    return {};
}

} // namespace

// ---- CampaignLevelItem --------------------------------------------------------------------

void CampaignLevelItem::Configure(const engine::Fields& fields) {
    contentRootObj = fields.ObjectRef("contentRootObj");
    passIcon = fields.ObjectRef("passIcon");
    levelMask = fields.ObjectRef("levelMask");
    comingSoon = fields.ObjectRef("comingSoon");
    levelSprite = Ref<engine::Image>(fields, "levelSprite");
    selectBg = Ref<engine::Image>(fields, "selectBg");
    unSelectBg = Ref<engine::Image>(fields, "unSelectBg");
    levelTitle = Ref<engine::Text>(fields, "levelTitle");
    levelObjective = Ref<engine::Text>(fields, "levelObjective");
    levelNumber = Ref<engine::Text>(fields, "levelNumber");
}

void CampaignLevelItem::SetItemData(const CampaignLevel& entry, int index) {
    (void)index;
    if (entry.level.empty()) return;
    shownLevelIndex = entry.levelIndex;
    if (levelSprite && !entry.levelSprite.empty()) levelSprite->sprite = entry.levelSprite;
    if (levelNumber) levelNumber->SetText(std::to_string(shownLevelIndex));
    const bool authored = battle::IsLevelAuthored(engine(), shownLevelIndex);
    if (levelTitle) levelTitle->SetText(authored ? Localized(engine(), LevelTerm(engine(), entry.level, "title")) : "");
    if (levelObjective) levelObjective->SetText(authored ? Localized(engine(), LevelTerm(engine(), entry.level, "toWin")) : "");
    // Set to shown or hidden on each fill, because a recycled card still wears the marks of its
    // last level.
    SetShown(comingSoon, !authored);
    // Once the campaign is finished, progress no longer counts: only a level that isn't authored
    // keeps the mask.
    if (CampaignData::isCampaignFinished) {
        SetShown(levelMask, !authored);
        SetShown(passIcon, entry.canShowPass && authored);
        return;
    }
    const int level = ListLevel(engine());
    bool masked = level < shownLevelIndex;
    // The first bonus levels open early, as the campaign nears its end.
    if ((shownLevelIndex == 13 && level >= 8) || (shownLevelIndex == 14 && level >= 10) ||
        (shownLevelIndex == 15 && level == CampaignData::CAMPAIGN_FINISHED_LEVEL))
        masked = false;
    SetShown(levelMask, masked || !authored);
    // With authored levels and a list level of 5, card 4 can show the pass icon, card 5 shows
    // neither mark and card 6 is masked.
    SetShown(passIcon, shownLevelIndex < level && entry.canShowPass && authored);
}

bool CampaignLevelItem::IsSelectable() const {
    // The test below 1 also turns away a card not yet filled, whose index is still -1.
    if (shownLevelIndex < 1 || !battle::IsLevelAuthored(engine(), shownLevelIndex))
        return false;
    return CampaignData::isCampaignFinished || ListLevel(engine()) >= shownLevelIndex;
}

// A card that isn't chosen changes only its backgrounds and leaves CampaignData alone. The stored
// level can therefore belong to a card that has since left the middle, which is why CanPlay
// compares it with the list's target.
void CampaignLevelItem::UpdateLevelStat(int index, bool selected) {
    (void)index;
    const bool chosen = selected && IsSelectable();
    SetShown(selectBg, chosen);
    SetShown(unSelectBg, !chosen);
    if (!chosen) return;
    CampaignData::finishedCampaignLevelSelected = shownLevelIndex;
    CampaignData::campaignMapLevelSelected = shownLevelIndex;
}

void CampaignLevelItem::SetEmphasis(float alpha, float scale) {
    // Falls back to the card's own object when no content root is set. Without a CanvasGroup only
    // the scale changes.
    engine::Object* root = contentRootObj ? contentRootObj.get() : &object();
    if (auto* group = root->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
    root->transform().localScale = engine::Vec3{scale, scale, 1.0f};
}

// ---- CampaignLevelView --------------------------------------------------------------------

void CampaignLevelView::Configure(const engine::Fields& fields) {
    levelList = Ref<engine::ListView>(fields, "levelList");
    playButton = Ref<engine::Button>(fields, "playButton");
    playGreyed = fields.ObjectRef("playGreyed");
    // Cleared first, so configuring again replaces the entries instead of adding to them.
    levels.clear();
    if (!fields.Has("levels") || !fields.json()["levels"].is_array()) return;
    for (const auto& entry : fields.json()["levels"]) {
        CampaignLevel level;
        if (entry.is_object()) {
            level.levelIndex = entry.value("levelIndex", 0);
            level.level = entry.value("level", std::string());
            level.levelSprite = entry.value("levelSprite", std::string());
            level.canShowPass = entry.value("canShowPass", true);
        }
        // An entry that isn't an object is still added, as an empty place, so positions in this
        // vector stay equal to positions in the configured list.
        levels.push_back(level);
    }
}

int CampaignLevelView::CurrentLevel() const { return ListLevel(engine()); }

void CampaignLevelView::Start() {
    if (!levelList) return;
    // The count includes the empty places; the callback answers those with no item.
    levelList->InitListView(static_cast<int>(levels.size()),
                            [this](engine::ListView&, int index) { return OnGetItemByIndex(index); });
    // Owned by this component: once the view is gone the queued snap does nothing.
    Invoke("SnapToCurrentLevel", SNAP_DELAY, [this] { SnapToCurrentLevel(); });
}

// Fills the card on every request, since the list may hand back one that showed another level.
engine::Object* CampaignLevelView::OnGetItemByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(levels.size()) || levels[static_cast<size_t>(index)].level.empty())
        return nullptr;
    engine::Object* item = levelList->NewListViewItem(CampaignLevelItem::TEMPLATE);
    if (!item) return nullptr;
    if (auto* card = item->GetComponent<CampaignLevelItem>()) card->SetItemData(levels[static_cast<size_t>(index)], index);
    return item;
}

void CampaignLevelView::SnapToCurrentLevel() {
    if (!levelList || CampaignData::isCampaignFinished) return;
    // Passes a level number as a list index. The two agree only while exactly one empty place
    // stands before level 1 and the levels follow in order: level 4 is then at index 4. Changing
    // the entries at the front would shift the snap.
    levelList->SnapTo(CurrentLevel());
}

// The sign of the distance is ignored. At 0 the result is 1, at 70 it is 1 - 70/700 = 0.9, and
// from 210 on it stays at the floor of 0.7. A card must exceed 0.9 to be selected, so it has to
// lie within about 70 units of the middle.
float CampaignLevelView::Emphasis(float distance) {
    return std::clamp(1.0f - std::fabs(distance) / FADE_DISTANCE, MIN_EMPHASIS, 1.0f);
}

void CampaignLevelView::LateUpdate() {
    if (!levelList) return;
    // Brings the shown items up to date before their distances are read below.
    levelList->UpdateShownItems();
    const auto& shown = levelList->ShownItems();
    const size_t n = shown.size();
    for (size_t p = 0; p < n; ++p) {
        if (!shown[p].item) continue;
        auto* card = shown[p].item->GetComponent<CampaignLevelItem>();
        if (!card) continue;
        // The cards at the list's edges on screen are cut by the view: they are not drawn.
        if (p == 0 || p + 1 == n) {
            // An edge card also skips UpdateLevelStat, so it can't take the selection. With only
            // one or two items shown, no card can.
            card->SetEmphasis(0.0f, MIN_EMPHASIS);
            continue;
        }
        const float f = Emphasis(shown[p].distance);
        card->SetEmphasis(f, f);
        card->UpdateLevelStat(shown[p].index, f > SELECTED_EMPHASIS);
    }
    // Runs after the loop, because CanPlay reads the selection the cards have just written.
    ShowPlayable();
}

void CampaignLevelView::ShowPlayable() {
    const bool playable = CanPlay();
    // The button is touched only when its state changes, though this runs every frame.
    if (playButton && playButton->interactable != playable) playButton->SetInteractable(playable);
    SetShown(playGreyed, !playable);
}

void CampaignLevelView::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    if (input->GetKeyDown(engine::Key::ESCAPE)) Back();
    if (input->GetKeyDown(engine::Key::ENTER)) PlayButton();
    if (input->GetKeyDown(engine::Key::LEFT_ARROW)) Step(-1);
    if (input->GetKeyDown(engine::Key::RIGHT_ARROW)) Step(1);
    // Rewriting or wiping the campaign is a developer's tool, never one stray key press.
    if (!developerKeys) return;
    if (input->GetKeyDown(engine::Key::R)) {
        // The cards hold marks worked out when they were filled, so each change to the campaign is
        // followed by a refresh.
        CampaignData::Reset();
        RefreshCards();
    }
    if (input->GetKeyDown(engine::Key::N)) {
        CampaignData::NextLevel();
        RefreshCards();
    }
    if (input->GetKeyDown(engine::Key::P)) {
        CampaignData::PreviousLevel();
        RefreshCards();
    }
}

void CampaignLevelView::RefreshCards() {
    if (levelList) levelList->RefreshAllShownItems();
}

void CampaignLevelView::Step(int direction) {
    if (!levelList) return;
    // Only within the levels: the empty places at the ends never take the middle.
    int target = levelList->TargetIndex() + direction;
    // Walks on past empty places in the same direction. With an empty place at index 0, a step
    // left from index 1 goes to 0, then to -1, and the list stays where it is.
    while (target >= 0 && target < static_cast<int>(levels.size()) && levels[static_cast<size_t>(target)].level.empty())
        target += direction;
    if (target < 0 || target >= static_cast<int>(levels.size())) return;
    levelList->SnapTo(target);
}

void CampaignLevelView::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "PlayButton") PlayButton();
    else if (method == "Back") Back();
    else if (method == "StepLeft") Step(-1);
    else if (method == "StepRight") Step(1);
}

bool CampaignLevelView::CanPlay() const {
    const int n = CampaignData::campaignMapLevelSelected;
    // Never a level without a template: none selected yet, or one not authored.
    if (!battle::IsLevelAuthored(engine(), n)) return false;
    // Until the campaign is finished, a level beyond the list's is refused: with a list level of
    // 5, level 6 can't start.
    if (!CampaignData::isCampaignFinished && n > CurrentLevel()) return false;
    // What starts is the card in the middle, not one selected before the list moved on.
    if (levelList) {
        // If level 3 is stored while the list's target is the card of level 4, play is refused
        // until that card takes the selection. Without a list this check is skipped.
        const int middle = levelList->TargetIndex();
        if (middle < 0 || middle >= static_cast<int>(levels.size()) || levels[static_cast<size_t>(middle)].levelIndex != n)
            return false;
    }
    return true;
}

void CampaignLevelView::PlayButton() {
    // Checked again here because Enter arrives without going through the button and its
    // interactable state.
    if (!CanPlay()) return;
    const int n = CampaignData::campaignMapLevelSelected;
    // Set before loading starts: the level's name travels in this static, as LoadLevel is given
    // only the scene.
    battle::GameController::GameLevel = battle::CampaignLevelName(n);
    LoadingScreen::LoadLevel(engine(), "GameScene", true);
}

void CampaignLevelView::Back() { LoadScene(engine(), "StartScene", false); }

} // namespace menus
