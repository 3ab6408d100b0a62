#pragma once
// The skins tab of the store: a paged strip of the unit kinds as live previews, the chosen
// kind's skins as cards cheapest first, and a detail panel for the chosen skin with its name,
// its description in stacked boxes, a large preview and the buy or equip button. Buying and
// equipping go through the skin store, which charges the gems and keeps what is worn.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/Skin.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Engine;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace menus {

class ScrollPageTool;
class SelectedSkinPanel;
class UnitSkinDisplay;

using SkinPtr = std::shared_ptr<const progress::Skin>;

// Dresses a preview as the kind's unit dresses itself for the skin screens: the template's
// skin, the skin's gear at level 10, the first stand animation looping (from a random point
// of its first second when randomStart).
void DressForSkinSelect(engine::Engine& engine, engine::SkeletonGraphic& preview, const SkinPtr& skin, bool randomStart);
// Switches the preview to the skeleton's own skin for the look (Miner_jingdian, Brantor_fur)
// and puts on every piece it holds, then plays the unit's stand; false, with nothing
// changed, when the skeleton has no such skin.
bool WearNamedLook(engine::Engine& engine, engine::SkeletonGraphic& preview, const SkinPtr& skin);
// The kind's equipped skin (none for the built-in no-skin).
SkinPtr EquippedSkin(progress::SkinUnit unit);

class SkinShop : public engine::Component {
public:
    static constexpr std::array<progress::SkinUnit, 6> unitOrder{
        progress::SkinUnit::MINER,  progress::SkinUnit::BRANTOR,  progress::SkinUnit::ARCHER,
        progress::SkinUnit::PIKOVAR, progress::SkinUnit::ZORCANTH, progress::SkinUnit::GIANT};

    progress::SkinUnit selectedUnitToSkin = progress::SkinUnit::MINER;
    engine::Handle<engine::Text> selectedUnitTitle;
    engine::Handle<SelectedSkinPanel> selectedSkinPanel;
    engine::Handle<ScrollPageTool> pageTool;
    std::map<progress::SkinUnit, engine::Handle<UnitSkinDisplay>> unitDisplays;
    // The "Coming soon" sign over a kind with no skins yet.
    engine::Handle<engine::Object> comingSoon;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SelectUnit(progress::SkinUnit unit);
    void SelectSkin(const SkinPtr& skin);
    void ChangeSelectSkin();
    void BackButton();
    // The kind's skins cheapest first, equal prices in catalogue order (a copy: the store's
    // own list keeps its order).
    static std::vector<SkinPtr> SortedSkins(progress::SkinUnit unit);
    // The card picture of a skin: the pool's picture of its last gear piece.
    static std::string GetSpriteForSkin(progress::UnitType type, const progress::Skin& skin);

private:
    bool missingStripLogged = false;
};

class SkinCard : public engine::Component {
public:
    engine::Handle<engine::Image> skinImage, glow, checkBox;
    engine::Handle<engine::Object> costDisplay;
    engine::Handle<engine::Text> gemCost;
    SkinPtr skin;
    void Configure(const engine::Fields& fields) override;
};

class SkinDescriptionBox : public engine::Component {
public:
    engine::Handle<engine::Text> description;
    void Configure(const engine::Fields& fields) override;
    void Update() override;
};

class SelectedSkinPanel : public engine::Component {
public:
    engine::Handle<engine::Text> title, cost;
    engine::Handle<engine::Object> descriptionTransform, costDisplay, noEquipDuringActiveGame;
    engine::Handle<engine::SkeletonGraphic> displayItemSkeleton;
    engine::Handle<engine::Button> equipButton, buyButton;
    engine::Handle<SkinShop> skinShop;
    SkinPtr selectedSkin;
    progress::SkinUnit selectedUnit = progress::SkinUnit::MINER;

    void Configure(const engine::Fields& fields) override;
    void SelectSkin(const SkinPtr& skin);
    static std::string FirstLetterToUpper(std::string_view text);
    // "Miner_jingdian", "Quivrel_gutou", "Brantor_fur": the large preview's skin for a skin.
    static std::string LargePreviewSkinName(const progress::Skin& skin);
    // Splits a description at its backslash-n pairs (two characters each).
    static std::vector<std::string> Paragraphs(std::string_view description);
};

class UnitSkinDisplay : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> skeleton;
    engine::Handle<engine::Object> selectedStar;
    progress::SkinUnit unitType = progress::SkinUnit::MINER;
    void Configure(const engine::Fields& fields) override;
    void Init(const SkinPtr& skin);
    void SetSelected(bool selected);
};

// A card's click: selects its skin.
struct SkinCardClickHandler {
    engine::Handle<SkinShop> shop;
    SkinPtr skin;
    void operator()() const;
};

// The detail panel's buttons for one skin.
struct SkinButtonHandlers {
    engine::Handle<SkinShop> shop;
    progress::UnitType unitType = progress::UnitType::MINER;
    SkinPtr skin;
    void OnEquip() const;
    void OnBuy() const;
};

} // namespace menus
