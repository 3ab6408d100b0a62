#pragma once
// The armory: the player spends upgrade points on one unit kind at a time. The kind stands as
// a live preview dressed with its upgrades, beside that kind's upgrade buttons, a row of pips
// for the chosen upgrade's level, its title and description, and the points left. Buying a
// level belongs to the campaign data; the armory decides what is open at which campaign
// level, sells the survival run's barricade, unlocks the full-upgrade achievements and leads
// on to the map, the store or the battle.
#include "battle/BattleHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Button;
class Image;
class Object;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace units {
class MainStatue;
class Unit;
} // namespace units

namespace menus {

// One upgrade's button. The buttons of one unit kind share a parent object (the group).
class UpgradeButton : public engine::Component {
public:
    engine::Handle<engine::Button> button; // the button on the same object
    std::string upgrade;                   // the upgrade key
    int minLevel = 0;                      // shown from the campaign level after this one

    void Configure(const engine::Fields& fields) override;
    engine::Object* Group() const;
};

// A unit kind's button; the kind is the object's name ("MainStatue", "Miner", ...).
class SelectUnitButton : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    int minLevel = 0;

    void Configure(const engine::Fields& fields) override;
};

class ArmoryMenu : public engine::Component {
public:
    // Set by the campaign map before it opens the armory; cleared when the armory goes.
    inline static bool justCameFromMap = false;
    // R (reset the campaign) and N (next level) answer only in developer runs.
    inline static bool developerKeys = false;
    // Autoplay runs spend nothing here and go on to their battle after a second.
    inline static bool autoContinue = false;
    static constexpr float AUTO_CONTINUE_SECONDS = 1.0f;
    // The survival run's barricade comes with this much gold for the night.
    static constexpr int BARRICADE_GOLD = 500;
    // The statue stands a little smaller than the soldiers' previews beside it.
    static constexpr float STATUE_PREVIEW_SCALE = 0.8f;

    engine::Handle<engine::Text> description, title, upgradePoints;
    std::string selectedUpgrade;
    engine::Handle<engine::SkeletonGraphic> miner, brantor, archer, pikovar, zorcanth, castleArcher, giant;
    engine::Handle<units::MainStatue> statue;
    engine::Handle<engine::Object> barricade;
    engine::Handle<units::Unit> minerUnit, brantorUnit, archerUnit, pikovarUnit, zorcanthUnit, castleArcherUnit, giantUnit;
    engine::Handle<engine::AudioSource> audioSource;
    std::vector<engine::Handle<UpgradeButton>> upgradeButtons;
    std::vector<engine::Handle<SelectUnitButton>> selectUnitButtons;
    engine::Handle<engine::Object> youHavePointsLeftToSpend;
    std::string upgradeButtonUnSelect, upgradeButtonSelect, unitButtonUnSelect, unitButtonSelect;
    engine::Handle<engine::Object> ProgressBG;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    // "SelectUnit" and "SelectUpgrade" (with the name or key), "Upgrade", "ReadyButton",
    // "MapButton", "ShopButton", "SkinButton" from the buttons, and "CloseWarning" from the
    // points-left warning's button that stays to spend them.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SelectUnit(const std::string& name);
    void SelectUpgrade(const std::string& key);
    void Upgrade();
    void ReadyButton();
    void MapButton();
    void ShopButton();
    void SkinButton();

    void ShowProgress(const std::string& key);
    void SetSlots();
    void ApplyLevelLocks();
    // Unlocks every full-upgrade achievement whose upgrades are all at their maximum.
    static void CheckFullUpgradeAchievements();
    // The pips of an upgrade at a level: "brantor_sword" starts at the level the campaign gives.
    static int PipsFor(std::string_view key, int level);
    // The unit kind whose button row holds an upgrade key; empty when none does.
    std::string UnitOf(const std::string& key) const;

private:
    void Highlight();
    void RefreshTexts();
    void StepUpgrade(int step);
    void SelectVisibleUnit(size_t index);
    void CreateDressingUnits();

    // The dressing units read upgrades and skins through these while no battle runs.
    battle::BattleServices services;
    int languageListener = 0;
    bool listening = false;
    float autoContinueAt = -1.0f;
    std::vector<engine::Handle<engine::Object>> dressingObjects;
};

} // namespace menus
