#pragma once
// The first battle a new player meets: a guided lesson on top of an ordinary battle. It
// teaches buying a miner, taking control of it and mining, releasing it, buying two sword
// units, the attack stance, looking across the field, and defending. The steps run on the
// physics step; the battle is won or lost by the base rules.
#include "battle/BaseLevel.h"
#include "engine/core/Handle.h"
#include "levels/LevelHud.h"
#include "levels/LevelStep.h"

#include <memory>

namespace units {
class Unit;
}

namespace levels {

class TutorialLevel : public battle::BaseLevel {
public:
    using LevelStep = LevelStepMachine<TutorialLevel>::LevelStep;
    static constexpr const char* SEEN_KEY = "hasSeenTheTutorial";

    TutorialLevel();
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LoadAi() override;

    // The skip button: a ready army for both sides and the lesson over. Acts once.
    void SkipTutorial();
    static void ResetButtonTint(engine::Object* button) { LevelHud::ResetButtonTint(button); }

    const std::string& StepName() const { return steps.Name(); }
    LevelStepMachine<TutorialLevel> steps;
    engine::Handle<units::Unit> tutorialMiner;
    float stepStartTime = 0.0f;
    int savedAmountMinedPerHit = 0;

private:
    friend struct TutorialLevelSteps;
    void TutorialIntroStep();
    void BuildMinerStep();
    void SelectMinerStep();
    void MineGoldStep();
    void DeselectMinerStep();
    void BuildBrantorStep();
    void AttackStep();
    void SwipeStep();
    void KillStatueStep();
    void BuildUpStep();
    void BuildUpArrowStep();
    void DefendTipStep();
    void TutorialWrapUpStep();
    void TutorialFinishStep();
    void IdleStep() {}

    float Now() const;
    float Elapsed() const { return Now() - stepStartTime; }
    void Event(const char* name);
    units::Unit* Selected() const;
    void Deselect();
    void SetStanceInteractable(bool garrison, bool defend, bool attack);
    void SetAddUnitInteractable(bool interactable);
    // Back to choosing (or buying) a miner when the lesson's miner is gone.
    void LoseTutorialMiner();
    // Eases the camera so that x stays well inside the screen.
    void KeepInView(float x);
    // Real seconds after the player's own camera move before the lesson moves it.
    static constexpr float CAMERA_INPUT_GRACE = 2.0f;

    LevelHud& Hud();
    std::unique_ptr<LevelHud> hud;
    bool skipped = false;
    bool hideInventory = false;
    int tutorialMinerId = -1;
    // The wrong unit last reported by the select step, so each wrong choice logs once.
    int reportedWrongSelection = -1;
};

} // namespace levels
