#pragma once
// The single component that runs one battle in "GameScene": it loads the level, creates the
// two sides, places mines and barricades, steps both sides every physics step, owns the
// battlefield geometry and the camera's horizontal range, and records the result when the
// level calls Win or Lose. Reached through `instance`.
#include "battle/BattleHooks.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "progress/UnitType.h"

#include <memory>
#include <string>
#include <vector>

namespace units {
class Unit;
class Statue;
class Barricade;
} // namespace units

namespace engine {
class AudioSource;
}

namespace battle {

class Team;
class BaseLevel;

// The main camera as the battle sees it (orthographic: size is half the visible height).
// The render facility's camera follows these values.
struct CameraView {
    engine::Vec3 position{0.0f, -1.2f, -10.0f};
    float orthographicSize = 3.6f;
    float aspect = 1280.0f / 720.0f;
};

class GameController : public engine::Component {
public:
    static constexpr float BATTLEFIELD_TOP = -2.2807f;
    static constexpr float BATTLEFIELD_BOTTOM = -4.773f;
    static constexpr float BOTTOM_SCALE = 1.14f;
    static constexpr float TOP_SCALE = 0.76f;
    static constexpr int STARTING_GOLD = 500;
    static constexpr int POPULATION_LIMIT = 50;
    static constexpr float FAKE_GRAVITY = 0.0f;
    // Game seconds before autoplay sends the player's side forward where it has no commander.
    static constexpr float AUTOPLAY_ATTACK_SECONDS = 45.0f;
    // ... and on DEFENCE levels, where it commands its side itself until then.
    static constexpr float AUTOPLAY_DEFENCE_ATTACK_SECONDS = 240.0f;
    // Game seconds after which autoplay sends both sides of a standard battle forward for good.
    static constexpr float AUTOPLAY_STALEMATE_SECONDS = 480.0f;
    inline static std::string GameLevel = "Level1";
    // The tournament opponent chosen by the menus (its "Personalities/" template name); the
    // tournament level takes it, so a reload without a new choice plays without it.
    inline static std::string personalityToLoad;
    inline static GameController* instance = nullptr;

    // One entry of a template's list of sounds.
    struct SoundEffect {
        engine::AudioClipPtr clip;
        float volume = 1.0f;
    };

    GameController();
    ~GameController() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- geometry ----
    static float ScreenWidth();
    static float BattlefieldScale(float y);
    static int layerOrder(float y);
    static void SetRenderLayer(engine::Object& object, float z);
    static void SetRenderLayer(engine::Object& object, const engine::Object* reference);
    static bool IsOnScreen(engine::Vec3 position);
    static engine::Object* SpawnEffect(const std::string& name, float ignored, engine::Vec3 position,
                                       const std::string& sortingLayer);
    static std::string FormatTime(int seconds);
    // One entry drawn uniformly, played once at the main camera with the entry's volume;
    // nothing for an empty list or an entry without a clip.
    static void PlayRandomSound(engine::Engine& engine, const std::vector<SoundEffect>& effects);

    // ---- camera and background ----
    void SetCameraPosition(float x, float t);
    void ScrollRectMove(engine::Vec2 normalised);
    void SetUpBackgroundScroll();
    // Keys (arrows, A/D) and a mouse drag pan the camera the way dragging the background
    // scroll view does; in autoplay, left alone for a while, it follows the front.
    void PanCameraByInput();
    float CameraX() const { return camera.position.x; }
    // The music pauses while the time scale is 0 and plays (or carries on) otherwise.
    void FollowTimeScaleWithMusic();

    // ---- battle ----
    void LoadLevel();
    void StartGame();
    void DelayedStartGame();
    engine::Object* InitMine(engine::Vec3 position, Team* side);
    void InitMines();
    void InitMinesForATeam(Team& side);
    void InitMinesForGoldRush();
    void InitBarricades();
    void CreateBarricade(Team& side);
    void Win();
    void Lose();
    void PlayStatueDeath();
    bool IsPaused() const;
    // Freezes the battle and brings up the store screen ("ShopScene") behind the loading
    // overlay; the HUD takes no touches while it is open. The store's back button calls
    // CloseShop.
    void OpenShop();
    void CloseShop();
    // The store screen the battle opens over itself.
    std::string shopTemplate = "ShopScene";
    void InitAddUnitParams();
    // ---- the end of the battle (GameControllerResults.cpp) ----
    // The delayed result calls: they record the result in the stores, grant gems and stars,
    // report it and show the result screens, then tell the result hook. Each battle runs one
    // of them once, whoever calls it; a direct call records its winner first, so a later Win
    // or Lose cannot pay again.
    void DelayedWin();
    void DelayedLose();
    // Leaves the battle for the scene that follows (result and pause buttons).
    void Quit();
    void Restart();
    // The win screen's continue: the units this win unlocked, or Quit.
    void ShowUnlockOrQuit();
    void ReturnToCampaignMenu();
    void SaveAndQuitForEndlessVorls();
    // Whole seconds since the level loaded, on the game clock.
    float SecondsSinceLevelLoaded() const;
    // The kinds the unit-unlocked screen shows after a campaign win that reached `level`.
    static std::vector<UnlockedUnitKind> UnlocksForLevel(int level);

    // The band in which the physics engine keeps the players; used for the band fraction.
    static float Band(float f) { return BATTLEFIELD_TOP + (BATTLEFIELD_BOTTOM - BATTLEFIELD_TOP) * f; }

    BattleServices services;
    // The music source on the controller's own object; the level gives it its clip.
    engine::AudioSource* backgroundMusic = nullptr;
    CameraView camera;
    // The scene's camera object, which follows `camera` (none in headless tests).
    engine::Object* cameraObject = nullptr;
    std::unique_ptr<Team> friendlyTeam, enemyTeam;
    units::Statue* friendlyStatue = nullptr;
    units::Statue* enemyStatue = nullptr;
    engine::Object* friendlyWall = nullptr;
    engine::Object* enemyWall = nullptr;
    std::vector<engine::Object*> mines;
    progress::UnitType addUnitType = progress::UnitType::MINION;
    int addUnitCount = 0;
    bool hasStarted = false;
    int unitId = 0;
    std::vector<units::Barricade*> barricades;
    Team* winningTeam = nullptr;
    engine::Object* screenEdgeLeft = nullptr;
    engine::Object* screenEdgeRight = nullptr;
    // Half widths of the screen-edge boxes (their colliders' extents).
    float screenEdgeHalfWidth = 0.5f;
    int gemReward = 0;
    // Horizontal range of the camera's x: centre and width (only x is used).
    float cameraBoundsCentre = 0.0f;
    float cameraBoundsWidth = 0.0f;
    // The background scroll view's normalised horizontal position, mirrored from the camera.
    float backgroundScrollNormalisedX = 0.0f;
    bool hasEnded = false;
    // The bottom edge, in world y, of the HUD's top band (the build buttons with their cancel
    // buttons); the statues keep their health bars below it. Set by the HUD when it starts.
    bool hasHudBoundary = false;
    float hudBoundaryBottomY = 0.0f;
    bool showGetMoreGold = false;
    int showGetMoreGoldTimes = 1;
    BaseLevel* level = nullptr;
    // Computer against computer: the player's side gets a team AI too.
    bool autoplay = false;
    float lastCameraInputTime = -100.0f;
    // A scripted scene holds the camera: neither keys, drags nor autoplay's follow move it.
    bool cameraLockedByLevel = false;
    // Game time of the decision and the battle start, for the result line.
    float decidedAt = 0.0f;
    float startedAt = 0.0f;
    // The battle writes its result into the campaign, shop and star stores. Off for a battle
    // started from the command line without a campaign slot: its results show, nothing is stored.
    bool writesProgress = true;
    bool resultShown = false;
    // The kinds the last campaign win unlocked, for the unit-unlocked screen.
    std::vector<UnlockedUnitKind> unlockedKinds;
    bool endlessVorlsCanNotSaveAndQuit = false;

    float CameraBoundsMinX() const { return cameraBoundsCentre - cameraBoundsWidth * 0.5f; }
    float CameraBoundsMaxX() const { return cameraBoundsCentre + cameraBoundsWidth * 0.5f; }
    float ScreenEdgeLeftMaxX() const;
    float ScreenEdgeRightMinX() const;

private:
    void CampaignWin();
    void TournamentWin(WinScreenContent& content);
    void EndlessVorlsWin(WinScreenContent& content);
    void SagaWin(WinScreenContent& content);
    void GrantGems();
    // False when this battle's result already ran; otherwise records the decision (when no
    // Win or Lose came before) and starts the result.
    bool BeginResult(bool playerWon);
    bool leaving = false;
    engine::Routine LoadShopRoutine();
    bool shopLoading = false;
    // The analytics start event of the level's game type.
    void LogStartEvent();
    // Why this battle cannot be played, or empty: no level, a statue missing where the level
    // has statues, or no unit template for any kind either side may field.
    std::string CannotStartReason();
};

} // namespace battle
