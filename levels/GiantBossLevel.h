#pragma once
// The campaign's last battle. It starts as an ordinary one; when the enemy statue is nearly
// down it breaks apart, a giant bursts out of it, smashes the player's nearby units and dies,
// and the giant king enters from behind the enemy wall. When the king falls he is stunned and
// a finisher plays: a spear hero runs in and is grabbed, the player's presses drive the
// scene on, the king dies, the screen fades and the campaign is won. The steps before the
// finisher are timed calls by name; the finisher runs on the level step machine, once per
// frame. The level is won only through the finisher.
#include "battle/BaseLevel.h"
#include "engine/core/Handle.h"
#include "levels/LevelHud.h"
#include "levels/LevelStep.h"

#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace units {
class AnimationTracks;
class Unit;
} // namespace units

namespace levels {

class GiantBossLevel : public battle::BaseLevel {
public:
    using LevelStep = LevelStepMachine<GiantBossLevel>::LevelStep;
    // The statue breaks on the first frame its health is below this share.
    static constexpr float BREAK_HEALTH_SHARE = 0.05f;
    // The children of the level's enemy statue, by name.
    static constexpr const char* INTACT_CHILD = "Body";
    static constexpr const char* BREAKING_CHILD = "Breaking";
    static constexpr const char* DEBRIS_CHILD = "Debris";
    static constexpr const char* STATUE_GIANT_CHILD = "StatueGiant";
    static constexpr const char* FADE_TEMPLATE = "Prefab/FadeOutIn";
    static constexpr const char* TAP_MESSAGE = "giant_finisher_tap";
    // The press window of the finisher, in real seconds: it closes this long after opening,
    // pressed or not, and a press counts only this long after the one before.
    static constexpr float TAP_WINDOW_SECONDS = 2.0f;
    static constexpr float TAP_SPACING_SECONDS = 0.4f;
    static constexpr float HERO_RUN_SPEED = 2.5f;
    // Where the hero stops, short of the king, to be grabbed.
    static constexpr float GRAB_DISTANCE = 2.9f;
    static constexpr float STATUE_GIANT_SMASH_DAMAGE = 20.0f;

    GiantBossLevel();
    ~GiantBossLevel() override;
    void Configure(const engine::Fields& fields) override;
    void Update() override;
    void OnDestroy() override;
    void UpdateSpawnGroups() override;
    void CheckWinConditions() override;
    bool ShouldUnitStandStill(units::Unit* unit) override;
    bool ShouldUnitCheer(units::Unit* unit) override;

    // ---- the statue's break and the calls timed from it ----
    void BreakStatue();
    void StatueDebris();
    void RevealStatueGiant();
    void EndExplosionSound();
    void StatueGiantAttack();
    void StatueGiantSmash(float damage);
    void SpawnGiantBoss();
    void PlaceGiantBoss();
    void EndSequence1Sound();
    // True once the statue giant's blow is nearly over; it then stands.
    bool IsGiantAttackFinishing();
    // "H" in developer runs: the computer's reinforcements are spent and its statue (and the
    // king, once he is out) brought to no health, to reach the end quickly.
    void DevelopmentKey();

    const std::string& StepName() const { return steps.Name(); }
    units::Unit* Boss() const { return boss.get(); }
    units::Unit* Hero() const { return hero.get(); }
    engine::Object* StatueGiant() const { return statueGiant; }

    std::string giantBossMusic = "MusicBoss";
    bool statueBroken = false;
    bool bossSpawned = false;
    bool finisherStarted = false;
    bool heroGrabbed = false;
    float stepStartTime = 0.0f;
    int sequenceStage = 0;
    float tapCount = 0.0f;
    bool tapHeld = false;
    // The press window's own clock: real seconds that pass while the battle is not paused.
    float tapClock = 0.0f;
    float lastTapTime = -100.0f;
    bool tapWindowOpen = false;
    float tapWindowOpenedAt = 0.0f;

private:
    void StunGiantBoss();
    void WaitBeforeFinisherStep();
    void StartFinisherSequence();
    void HeroRunsInStep();
    void GiantGrabsHeroStep();
    void TapSequenceStep();
    void TapWindow();
    void StartFade();
    void FinishStep();
    void IdleStep();

    float Now() const;
    float Elapsed() const { return Now() - stepStartTime; }
    void Deselect();
    // Eases the camera toward a point of the battlefield, kept inside the screen edges.
    void EaseCameraTowards(float x);
    void PlaySound(const char* name, engine::Vec3 at, float volume);
    // Every enemy unit but the statue dies, and nothing more is built.
    void WipeEnemyArmy();
    bool IsPressed() const;
    engine::Object* StatueChild(const char* name) const;
    units::AnimationTracks* StatueGiantTracks() const;
    units::AnimationTracks* TracksOf(const engine::Handle<units::Unit>& unit) const;
    bool IsPaused() const;

    LevelStepMachine<GiantBossLevel> steps;
    engine::Handle<units::Unit> boss;
    engine::Handle<units::Unit> hero;
    engine::Object* statueGiant = nullptr;
    bool waitingForGiantAttackEnd = false;
    std::unique_ptr<LevelClock> clock;
};

} // namespace levels
