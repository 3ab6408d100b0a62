#pragma once
// The sunset lesson: gather gold, cast the free gold rush from the power bar, survive an
// ambush in the garrison, then hold out until sunset. The steps run every frame after the
// base frame work, on an elapsed-time clock. Without a gold-rush card on the power bar the
// lesson goes straight to the main phase, the way the skip button does.
#include "engine/core/Handle.h"
#include "levels/LevelHud.h"
#include "levels/LevelStep.h"
#include "levels/SunsetLevel.h"

#include <memory>
#include <string>

namespace engine {
class PlayerPrefs;
}

namespace levels {

class AmbushLevel : public SunsetLevel {
public:
    using LevelStep = LevelStepMachine<AmbushLevel>::LevelStep;
    static constexpr const char* SEEN_KEY = "hasSeenTheAmbushTutorial";
    // Saved with the free gold rush and cleared when it is cast or taken back, so a process
    // killed during the lesson does not keep the free item.
    static constexpr const char* PENDING_GRANT_KEY = "ambushGoldRushGrantPending";

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void CheckWinConditions() override;
    void OnDestroy() override;

    void SkipAmbushIntro();
    // A free gold rush still outstanding from an earlier run is taken back (no spend reported).
    static void TakeBackPendingGrant();
    // The power bar's button of the gold rush: the object named after the item under the
    // HUD's inventory, or null when the bar has no such card.
    static engine::Object* GoldRushButton();

    const std::string& StepName() const { return steps.Name(); }
    LevelStepMachine<AmbushLevel> steps;
    float stepTime = 0.0f;
    int goldRushGranted = 0;
    std::string beginingAudioLoop;
    bool stockpileTipShown = false;

private:
    friend struct AmbushLevelSteps;
    void AmbushIntroStep();
    void LetsGatherStep();
    void InventoryTipStep();
    void CastTipStep();
    void AmbushStep();
    void GarrisonTipStep();
    void SurvivedStep();
    void StartMainPhase();
    void SunsetCountdownStep();

    void Enter(LevelStep step, const char* name);
    void CameraTowardPlayer();
    void CameraTowardEnemy();
    void HideOtherInventoryButtons();
    void SetShopEntryEnabled(bool enabled);
    void ClearGrant();
    LevelHud& Hud();
    std::unique_ptr<LevelHud> hud;
    std::unique_ptr<LevelClock> clock;
    LevelClock& Clock();
    bool skipped = false;
    bool mainPhaseStarted = false;
};

// Plays a music clip on the battle's music source; a missing clip logs one line and leaves
// the music as it was.
void PlayBattleMusic(engine::Engine& engine, const std::string& clip, bool loop);

} // namespace levels

#define ENTER_AMBUSH_STEP(step) Enter(&AmbushLevel::step, #step)
