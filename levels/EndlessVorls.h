#pragma once
// The survival mode's level: one battle is one night. The player's side starts with last
// night's survivors (or a fixed party on the first night), the undead arrive in scheduled
// waves while the moon sinks, and when the night is over the survivors, gold and statue
// damage are stored and the night is won; the next night is a new battle. The run ends when
// the statue falls. Everything that lasts between nights lives in EndlessVorlsData.
#include "battle/BaseLevel.h"
#include "engine/base/Vec.h"
#include "levels/LevelStep.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class RendererComponent;
} // namespace engine

namespace levels {

using UnitType = progress::UnitType;

// A row of the template's wave costs: one unit of the kind costs `value` budget points.
struct WaveUnit {
    UnitType unitType = UnitType::ZOMBIE;
    int value = 0;
    int levelBeforeCanBeSeen = 0;
    int maxNumber = 0;
};
void ReadRecord(const engine::Json& json, WaveUnit& out);

class EndlessVorls : public battle::BaseLevel {
public:
    using LevelStep = LevelStepMachine<EndlessVorls>::LevelStep;
    static constexpr const char* MOON_TEMPLATE = "levelbackgrounds/Moon";
    static constexpr const char* SUN_TEMPLATE = "LevelBackgrounds/Sun";
    // Above this many units on the field the rain stops for good (it costs the most to draw).
    static constexpr int RAIN_POPULATION_LIMIT = 45;
    // The rest of a night with nothing left to fight runs this many times faster.
    static constexpr float FAST_FORWARD = 11.0f;
    static constexpr float NIGHT_OVER_WAIT_SECONDS = 2.0f;
    static constexpr float SUNRISE_SECONDS = 4.0f;
    static constexpr float SUNRISE_IDLE_SECONDS = 6.0f;

    // The run's kill count when this night began (the win screen shows the difference).
    inline static int zombiesKilledBefore = 0;
    // The test keys (m ends the night, o raises a riser, p brings a Qeth) answer only in
    // developer runs.
    inline static bool developerKeys = false;

    EndlessVorls();
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    battle::GameType GetGameType() override { return battle::GameType::ENDLESS_VORLS; }
    void CheckWinConditions() override;
    units::Unit* SpawnUnit(battle::Team* side, UnitType type) override;
    using BaseLevel::RiserSpawn;
    units::Unit* RiserSpawn(battle::Team* side, bool nearOpponent) override;
    void LoadBackground() override;
    void DestroyBackground() override;
    void PanCameraToWinner() override {} // the sunrise moves the camera

    units::Unit* BuildUnit(UnitType type);
    units::Unit* SpawnRiser();
    void LightningStrike();
    // The strength of spawned undead on a night: scalingFactor ^ steps past the first nights.
    float NightScale(int day) const;
    void EndNightAndSaveSurvivors();

    // ---- the wave generator ----
    int GetWaveBudget(int day);
    std::vector<UnitType> PickWaveForDay(int budget, int day);
    std::vector<UnitType> PickWaveToSpawn(int day) { return PickWaveForDay(GetWaveBudget(day), day); }
    std::vector<UnitType> BuildWave(int budget, const std::vector<UnitType>& kinds, bool addFillers);
    std::vector<WaveUnit> GetWaveUnitsFor(const std::vector<UnitType>& kinds) const;
    std::vector<UnitType> PickRandomDistinct(const std::vector<UnitType>& kinds, int n);
    std::vector<UnitType> PickOneUnseenType(const std::vector<UnitType>& kinds);
    void ScheduleNightWaves(float window, float start);
    void SpawnAfterDelay(UnitType type, float delay);

    // ---- steps ----
    void StateIntro();
    void StateStartNight();
    void StateNight();
    void StateNightOver();
    void StateSunrise();
    void IdleStep() {}
    const std::string& StepName() const { return steps.Name(); }

    // ---- template ----
    float lightIntensityNormal = 1.0f;
    float lightIntensityPeak = 2.0f;
    float sunriseCameraPosition = 2.0f;
    engine::Vec3 sunPositionBeforeRising{0.0f, -3.0f, 20.0f};
    engine::Vec3 sunPositionEnd{0.0f, 2.0f, 20.0f};
    float nightTime = 180.0f;
    float sunSetPositionY = -1.85f;
    float scalingFactor = 1.5f;
    int scalingPeriod = 4;
    int numberOfNoScalingLevelsAtStart = 4;
    std::vector<WaveUnit> waveUnits;
    std::vector<std::string> endlessLevelMusic;

    // ---- run time ----
    LevelStepMachine<EndlessVorls> steps;
    float stepTime = 0.0f;
    int currentDay = 0;
    int scheduledCount = 0;
    int spawnedCount = 0;
    engine::Vec3 moonStartPosition;
    engine::Object* moon = nullptr;
    engine::Object* sun = nullptr;
    engine::RendererComponent* backgroundRenderer = nullptr;
    std::vector<engine::RendererComponent*> starRenderers;
    engine::ParticleSystem* rainEffect = nullptr;
    float nextLightningTime = 0.0f;
    engine::Vec3 boltStart, boltEnd;
    // The sign's text as shown ("(Night 1)").
    std::string signText;
    // Set once the night is stored as survived (at most once per battle).
    bool nightSaved = false;

private:
    struct PendingSpawn {
        UnitType type;
        float at; // game time
    };
    std::vector<PendingSpawn> pendingSpawns;
    void Enter(LevelStep step, std::string_view name);
    void RunPendingSpawns();
    void UpdateLightning();
    void DeveloperKeys();
    void SpawnStartingParty();
    void RestoreSurvivors();
    void FillStartScroll();
    void SetBackgroundColour(engine::Color colour);
    void SetSceneLight(float intensity);
    // A localised text; the key itself when the language has none.
    std::string Term(const std::string& key);
    engine::Color BackgroundColour() const;
    // Logs a damaged-row warning once per level.
    bool warnedRow = false;
    bool warnedMusic = false;
};

} // namespace levels
