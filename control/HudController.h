#pragma once
// The battle HUD: gold and population read-outs, the six build buttons with their queue
// widgets, the three stance toggles, the direct-control panels and the overlays. It keeps
// almost no state: buttons forward to the player's side, the read-outs are refreshed from it
// every physics step. Battle code reaches it through `instance` or, from the battle folder,
// through the HUD hooks this installs on the battle controller.
#include "battle/BattleHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/UnitType.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class Text;
class Toggle;
} // namespace engine

namespace battle {
class GameController;
class Team;
} // namespace battle

namespace control {

using UnitType = progress::UnitType;
class Controls;

class HudController : public engine::Component {
public:
    static constexpr int BUILD_BUTTON_COUNT = 6;
    // Position in unitBuildButtons -> the kind it builds.
    static constexpr std::array<UnitType, BUILD_BUTTON_COUNT> BUILD_BUTTON_TYPES = {
        UnitType::MINER, UnitType::BRANTOR, UnitType::ARCHER, UnitType::PIKOVAR, UnitType::ZORCANTH, UnitType::GIANT};

    // The live HUD; cleared when it is destroyed.
    inline static HudController* instance = nullptr;

    ~HudController() override;
    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    // Gives the battle the world y of the top band's bottom edge (see hudBoundary).
    void TellBattleWhereTheTopBandEnds();
    void FixedUpdate() override;
    void OnDestroy() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void UpdateHud();
    void BuildMiner() { Build(UnitType::MINER); }
    void BuildBrantor() { Build(UnitType::BRANTOR); }
    void BuildArcher() { Build(UnitType::ARCHER); }
    void BuildPikovar() { Build(UnitType::PIKOVAR); }
    void BuildZorcanth() { Build(UnitType::ZORCANTH); }
    void BuildGiant() { Build(UnitType::GIANT); }
    // Queues one unit of the kind on the player's side; only while time runs at exactly 1.
    void Build(UnitType type);
    void UnitBuildSound();
    void Attack(bool on);
    void Defend(bool on);
    void Garrison(bool on);
    void UpdateHudForLockedUnits();
    void HideUnitControls();
    void ActivateUnitControls(UnitType type);
    // The panel of the kind's family, or nullptr when this HUD has none for it.
    Controls* ControlsFor(UnitType type) const;
    // Puts the stance toggles in line with the side's stance without firing their events.
    void ShowStance();

    void NotEnoughGold();
    void NotEnoughPopulation();
    void ShowStartScroll();
    void HideStartScroll();
    void TogglePauseMenu();
    // The tip panel: the term's text (the key itself when it has none), popping in afresh.
    void ShowTutorialMessage(const std::string& key);
    void HideTutorialMessage();
    // Whether the tutorial message stands on screen (the opponent's bubble waits for it).
    static bool TutorialMessageShowing();
    // The objective banner of a saga battle, swept in by its "LevelObjective" animation.
    void ShowLevelObjective(const std::string& key);
    void SetBattleButtonsInteractable(bool interactable);
    bool IsPauseMenuShown() const;

    engine::Handle<engine::Text> gold, population;
    engine::Handle<engine::Object> tutorialMessage;
    engine::Handle<engine::Text> tutorialMessageText;
    engine::Handle<Controls> brantorControls, minerControls, pikovarControls, zorcanthControls, giantControls,
        archerControls, velithControls;
    engine::Handle<Controls> currentControls;
    engine::Handle<engine::Object> startOfGameScroll, pauseMenu, unitUnlockedMenu, winScreen, defeatScreen,
        getMoreGoldScreen, addMoreUnitScreen, hudAddUnit;
    // The survival night's popup on a newly met undead kind: it takes Escape for itself.
    engine::Handle<engine::Object> endlessVorlsNewUnitMenu;
    std::vector<engine::Handle<engine::Object>> unitBuildButtons;
    engine::Handle<engine::Button> deselectButton;
    engine::Handle<engine::Object> selectedUnit;
    // The HUD's top band (resources, build buttons with their cancel buttons, stances): the
    // statues' health bars stay below its bottom edge.
    engine::Handle<engine::Object> hudBoundary;
    engine::Handle<engine::Toggle> attackButton, defendButton, garrisonButton;
    engine::Handle<engine::Animator> goldAnimator, populationAnimator;
    engine::Handle<engine::Object> inventoryHud, swipeAnimation, skipTutorialButton, personalityMessage, restartButton;
    engine::Handle<engine::Text> levelObjectiveText;
    engine::Handle<engine::Object> levelObjectivePanel;
    engine::Handle<engine::Object> attackingAtSunsetPanel;
    engine::Handle<engine::Text> attackingAtSunsetText;

private:
    battle::GameController* Battle() const;
    battle::Team* PlayerSide() const;
    void PlayAtCamera(const char* group, float volume, int priority);
    void StanceToggle(bool on, bool (battle::Team::*order)(), const char* sound);
};

// The queue widget on each build button.
class UnitQueueButton : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void CancelButton();

    engine::Handle<engine::Image> buildTimer;
    engine::Handle<engine::Text> queueCount;
    engine::Handle<engine::Button> cancelButton;
    UnitType unitType = UnitType::MINER;
    engine::Handle<engine::Text> cost;
    bool dataFound = false;
    int lastCount = 0;

private:
    void ShowQueue(bool shown);
};

// The extra-units offer widget: one icon per kind below unitIcon, and the count.
class HudAddUnit : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void SetOffer(UnitType type, int count);
    // "OpenOffer" from the widget's button opens the extra-units offer.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    engine::Handle<engine::Object> unitIcon;
    engine::Handle<engine::Text> countText;
};

// The battle leaves through the menus' scene loader.
class LoaderSceneHooks : public battle::SceneHooks {
public:
    explicit LoaderSceneHooks(engine::Engine& engine) : owner(engine) {}
    void LoadScene(std::string_view scene, bool showLoadingImage) override;

private:
    engine::Engine& owner;
};

// What the battle asks of the HUD, forwarded to one HUD (and nothing once it is gone).
class HudBattleHooks : public battle::HudHooks {
public:
    explicit HudBattleHooks(HudController& hud) : owner(&hud) {}
    void UpdateHud() override;
    void UpdateHudForLockedUnits() override;
    void NotEnoughGold() override;
    void NotEnoughPopulation() override;
    void ShowAddUnitWidget(bool shown) override;
    void SetAddUnitOffer(UnitType type, int count) override;
    void ShowGetMoreGold(int gold) override;
    void HideStartScroll() override;
    void ShowStartScroll() override;
    void TogglePauseMenu() override;
    void SetTouchesEnabled(bool enabled) override;
    void HideHud() override;
    void SetWinScreenShown(bool shown) override;
    void FillWinScreen(const battle::WinScreenContent& content) override;
    void ShowDefeatScreen() override;
    bool ShowUnitUnlocked(const std::vector<battle::UnlockedUnitKind>& kinds) override;
    void FadeOut() override;
    void ShowTutorialMessage(const std::string& key) override;
    void HideTutorialMessage() override;
    void ShowLevelObjective(const std::string& key) override;
    void SetBattleButtonsInteractable(bool interactable) override;
    void HideTutorialArrow() override;
    void PointTutorialArrowAtStance(battle::ArmyStance stance, float distance, float seconds) override;

private:
    engine::Handle<HudController> owner;
};

} // namespace control
