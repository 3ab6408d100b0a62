#pragma once
// The card list of the campaign's levels, the second view of "CampaignLevelScene" (Tab
// switches between it and the painted map): one card per level on a recycled list that snaps
// the nearest card into the middle. The middle card is drawn full size and opaque and, when
// the player has reached it, becomes the selected level that Play (or Enter) starts. Cards
// of levels not reached carry a lock; a level this build has no template for shows "Coming
// soon" and can never be selected. Until every level is authored the list leads to the level
// the map leads to (battle::PlayableCampaignLevel) rather than the stored one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ListView;
class Object;
class Text;
} // namespace engine

namespace menus {

// One entry of the list. An entry without a level template is an empty place (the list
// keeps one at each end so that the first and last cards can reach the middle).
struct CampaignLevel {
    int levelIndex = 0;
    std::string level;       // the level template, "Levels/Level4"
    std::string levelSprite; // the card's picture
    bool canShowPass = true;
};

class CampaignLevelItem : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/ItemPrefab1";

    engine::Handle<engine::Object> contentRootObj, passIcon, levelMask, comingSoon;
    engine::Handle<engine::Image> levelSprite, selectBg, unSelectBg;
    engine::Handle<engine::Text> levelTitle, levelObjective, levelNumber;
    int shownLevelIndex = -1;

    void Configure(const engine::Fields& fields) override;
    void SetItemData(const CampaignLevel& entry, int index);
    // The card in the middle (selected) takes the selection when its level can be played.
    void UpdateLevelStat(int index, bool selected);
    // The card's emphasis: alpha and scale.
    void SetEmphasis(float alpha, float scale);
    // Reached (or the campaign finished) and authored.
    bool IsSelectable() const;
};

class CampaignLevelView : public engine::Component {
public:
    // Set from the command line's --dev: R, N and P rewrite the campaign.
    inline static bool developerKeys = false;
    // Distances from the middle, in the list's units: a card this close is full size and the
    // emphasis falls to its floor over FADE_DISTANCE.
    static constexpr float FADE_DISTANCE = 700.0f;
    static constexpr float MIN_EMPHASIS = 0.7f;
    static constexpr float SELECTED_EMPHASIS = 0.9f;
    static constexpr float SNAP_DELAY = 0.5f;

    engine::Handle<engine::ListView> levelList;
    // Play, and the grey cover it wears while the middle card cannot be played.
    engine::Handle<engine::Button> playButton;
    engine::Handle<engine::Object> playGreyed;
    std::vector<CampaignLevel> levels;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // "PlayButton", "Back", "StepLeft", "StepRight" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SnapToCurrentLevel();
    // The card in the middle is selected, authored and reached (or the campaign is won).
    bool CanPlay() const;
    void PlayButton();
    void Back();
    // The emphasis of a card at a distance from the middle.
    static float Emphasis(float distance);
    // The level the list leads to (see the note at the top).
    int CurrentLevel() const;

private:
    engine::Object* OnGetItemByIndex(int index);
    void Step(int direction);
    void RefreshCards();
    void ShowPlayable();
};

} // namespace menus
