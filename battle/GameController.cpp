#include "battle/GameController.h"

#include "battle/CampaignLevels.h"

#include "battle/BaseLevel.h"
#include "battle/GamePool.h"
#include "battle/SoundManager.h"
#include "battle/StoreHooks.h"
#include "battle/Team.h"
#include "battle/TeamAi.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "units/Barricade.h"
#include "units/HitFeedback.h"
#include "units/Statue.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <cmath>
#include <typeinfo>
#include <cstdio>

namespace battle {

namespace {
// The battle's sounds through the sound manager.
class SoundManagerSounds : public SoundHooks {
public:
    explicit SoundManagerSounds(engine::Engine& e) : owner(e) {}
    void PlayRandomSound(std::string_view group, engine::Vec3 position, float volume, bool onScreenOnly, int priority,
                         SoundChannel channel) override {
        SoundManager::PlayRandomSound(owner, std::string(group), position, volume, onScreenOnly, priority,
                                      static_cast<MixerChannel>(channel));
    }
    void StopAllSounds() override {
        for (engine::AudioSource* source : owner.FindObjectsOfType<engine::AudioSource>()) source->Stop();
    }

private:
    engine::Engine& owner;
};


const CameraView& Camera() {
    static const CameraView fallback;
    return GameController::instance ? GameController::instance->camera : fallback;
}
} // namespace

GameController::GameController() { services.feedback = std::make_shared<units::HitFeedback>(); }

GameController::~GameController() {
    if (instance == this) instance = nullptr;
}

void GameController::Configure(const engine::Fields& fields) {
    screenEdgeLeft = fields.ObjectRef("screenEdgeLeft");
    screenEdgeRight = fields.ObjectRef("screenEdgeRight");
    fields.Read("screenEdgeHalfWidth", screenEdgeHalfWidth);
    cameraObject = fields.ObjectRef("camera");
    fields.Read("cameraSize", camera.orthographicSize);
    fields.Read("cameraY", camera.position.y);
}

void GameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// ---- geometry ----

float GameController::ScreenWidth() { return 2.0f * Camera().orthographicSize * Camera().aspect; }

float GameController::BattlefieldScale(float y) {
    return TOP_SCALE + (BOTTOM_SCALE - TOP_SCALE) * (BATTLEFIELD_TOP - y) / (BATTLEFIELD_TOP - BATTLEFIELD_BOTTOM);
}

int GameController::layerOrder(float y) { return engine::RoundToInt(y * -100.0f); }

void GameController::SetRenderLayer(engine::Object& o, float z) {
    engine::Vec3 p = o.transform().position();
    o.transform().SetPosition(engine::Vec3{p.x, p.y, z});
}

void GameController::SetRenderLayer(engine::Object& o, const engine::Object* reference) {
    SetRenderLayer(o, reference ? reference->transform().position().y : o.transform().position().y);
}

bool GameController::IsOnScreen(engine::Vec3 p) {
    float cx = Camera().position.x, half = ScreenWidth() / 2.0f;
    return cx - half < p.x && p.x < cx + half;
}

engine::Object* GameController::SpawnEffect(const std::string& name, float ignored, engine::Vec3 p,
                                            const std::string& sortingLayer) {
    (void)ignored;
    if (!IsOnScreen(p) || !instance) return nullptr;
    engine::Object* o = GamePool::GetEffect(instance->engine(), name);
    if (!o) return nullptr;
    // The effect's own renderer, or the first one below it when its root draws nothing.
    if (auto* renderer = o->GetComponentInChildren<engine::RendererComponent>(true)) renderer->SetSortingLayer(sortingLayer);
    o->transform().SetPosition(p);
    return o;
}

std::string GameController::FormatTime(int seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%d:%s%d", seconds < 600 ? "0" : "", seconds / 60, seconds % 60 <= 9 ? "0" : "",
                  seconds % 60);
    return buffer;
}

void GameController::PlayRandomSound(engine::Engine& engine, const std::vector<SoundEffect>& effects) {
    if (effects.empty()) return;
    // Which entry plays is cosmetic: the cosmetic stream, so it never changes a battle.
    const auto pick = static_cast<size_t>(engine.cosmeticRandom().Range(0, static_cast<int>(effects.size())));
    const SoundEffect& effect = effects[pick];
    if (!effect.clip) return;
    // A one-shot: a source of its own that goes away when the clip has played.
    engine::Object* o = engine.CreateObject("One shot audio");
    o->transform().SetPosition(SoundManager::MainCameraPosition(engine));
    auto* source = o->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(effect.clip);
    source->SetVolume(effect.volume);
    source->Play();
    engine.Destroy(o, effect.clip->length());
}

float GameController::ScreenEdgeLeftMaxX() const {
    return screenEdgeLeft ? screenEdgeLeft->transform().position().x + screenEdgeHalfWidth : 0.0f;
}
float GameController::ScreenEdgeRightMinX() const {
    return screenEdgeRight ? screenEdgeRight->transform().position().x - screenEdgeHalfWidth : 0.0f;
}

// ---- camera and background ----

void GameController::SetCameraPosition(float x, float t) {
    float a = engine::Lerp(camera.position.x, x, t);
    a = engine::Clamp(a, CameraBoundsMinX(), CameraBoundsMaxX());
    // A world no wider than the screen leaves the camera no range: the scroll view rests at 0.
    backgroundScrollNormalisedX = cameraBoundsWidth > 0.0f ? (a - CameraBoundsMinX()) / cameraBoundsWidth : 0.0f;
    camera.position.x = a;
}

void GameController::ScrollRectMove(engine::Vec2 normalised) {
    if (friendlyTeam && friendlyTeam->controlledUnit) return;
    camera.position.x = CameraBoundsMinX() + normalised.x * cameraBoundsWidth;
    backgroundScrollNormalisedX = normalised.x;
    if (level) level->UpdateBackgroundParallax();
}

void GameController::SetUpBackgroundScroll() {
    float l = ScreenEdgeLeftMaxX(), r = ScreenEdgeRightMinX();
    cameraBoundsCentre = (l + r) / 2.0f;
    cameraBoundsWidth = std::max(0.0f, r - l - ScreenWidth());
}

// ---- start-up and steps ----

void GameController::LoadLevel() {
    if (engine::Object* tagged = engine().FindWithTag("Level")) level = tagged->GetComponent<BaseLevel>();
    if (!level) {
        engine::LogInfo("battle", engine::Cat("load Level", GameLevel));
        engine::Object* o = engine().Instantiate("Levels/" + GameLevel);
        if (o) {
            o->SetName(GameLevel);
            level = o->GetComponent<BaseLevel>();
        }
    }
    if (!level) {
        engine::LogError("battle", engine::Cat("no level template Levels/", GameLevel));
        return;
    }
    level->LoadLevel();
}

void GameController::LateUpdate() {
    if (!cameraObject) return;
    engine::Vec3 p = cameraObject->transform().position();
    cameraObject->transform().SetPosition(engine::Vec3{camera.position.x, camera.position.y, p.z});
    if (auto* view = cameraObject->GetComponent<engine::Camera>()) view->orthographicSize = camera.orthographicSize;
}

void GameController::Start() {
    if (cameraObject)
        if (auto* view = cameraObject->GetComponent<engine::Camera>()) camera.aspect = view->aspect;
    backgroundMusic = object().GetComponent<engine::AudioSource>();
    GamePool::Init(engine(), false);
    instance = this;
    // Named first: typeid of a dereferenced call is a side effect Clang warns about.
    const SoundHooks& sound = *services.sound;
    if (typeid(sound) == typeid(SoundHooks)) services.sound = std::make_shared<SoundManagerSounds>(engine());
    // Without the game's stores (tests) a battle keeps its result to itself.
    writesProgress = writesProgress && StoresAreWired();
    if (StoresAreWired()) {
        const ProgressHooks& progress = *services.progress;
        if (typeid(progress) == typeid(ProgressHooks)) services.progress = std::make_shared<CampaignProgressHooks>();
        const AchievementHooks& achievements = *services.achievements;
        if (typeid(achievements) == typeid(AchievementHooks))
            services.achievements = std::make_shared<StoreAchievementHooks>();
        const units::SkinHooks& skins = *services.skins;
        if (typeid(skins) == typeid(units::SkinHooks)) services.skins = std::make_shared<StoreSkinHooks>();
    }
    LoadLevel();
    // A campaign-type battle on a level that is none of the campaign's (the menu's skirmish)
    // keeps its result to itself: recording it would advance the slot as if a level was won.
    if (level && level->GetGameType() == GameType::CAMPAIGN && CampaignLevelNumber(GameLevel) == 0)
        writesProgress = false;
    engine().time().timeScale = 0.0f;
    if (std::string why = CannotStartReason(); !why.empty()) {
        engine::LogError("battle", engine::Cat("the battle cannot start: ", why));
        services.result->BattleCannotStart(why);
        return;
    }
    friendlyTeam = std::make_unique<Team>(screenEdgeLeft, friendlyWall, 1, friendlyStatue, &level->friendlyTeam);
    enemyTeam = std::make_unique<Team>(screenEdgeRight, enemyWall, -1, enemyStatue, &level->enemyTeam);
    if (level->levelType == LevelType::LAST_MAN_STANDING) {
        if (friendlyStatue) friendlyStatue->object().SetActive(false);
        if (enemyStatue) enemyStatue->object().SetActive(false);
    }
    friendlyTeam->opponent = enemyTeam.get();
    enemyTeam->opponent = friendlyTeam.get();
    InitMines();
    InitBarricades();
    level->LoadAi();
    if (autoplay) {
        level->friendlyAi = std::make_unique<TeamAi>(*friendlyTeam);
        level->friendlyAi->commandsDefenceLevels = true;
    }
    services.hud->HideTutorialMessage();
    services.hud->UpdateHud();
    InitAddUnitParams();
    bool tournament = services.progress->IsInTournamentMode();
    const bool campaign = level->GetGameType() == GameType::CAMPAIGN;
    if (tournament || campaign || services.progress->IsInSagaMode()) {
        services.hud->HideStartScroll();
        // A mission opens on its objective, over a battle already under way.
        if (!tournament && !campaign) services.hud->ShowLevelObjective(level->Objective());
        engine().time().timeScale = 1.0f;
        StartGame();
    } else if (autoplay) {
        // Nobody is there to close the start scroll.
        services.hud->HideStartScroll();
        DelayedStartGame();
    } else {
        services.hud->ShowStartScroll(); // its close button calls DelayedStartGame
    }
    SetUpBackgroundScroll();
    if (screenEdgeLeft) SetCameraPosition(screenEdgeLeft->transform().position().x, 1.0f);
    LogStartEvent();
    AdChannel channel = services.bridge->Channel();
    if (channel == AdChannel::XIAO_MI) services.bridge->ShowBannerAd(3, 0, 2);
    else if (channel == AdChannel::GOOGLE_PLAY && services.bridge->GameOpenAd()) services.bridge->ShowInterstitialAd("normal");
}

std::string GameController::CannotStartReason() {
    if (!level) return engine::Cat("no level template Levels/", GameLevel);
    if (level->levelType != LevelType::LAST_MAN_STANDING && (!friendlyStatue || !enemyStatue))
        return engine::Cat("level ", GameLevel, " has no ", friendlyStatue ? "computer" : "player", " statue");
    for (const TeamVariables* side : {&level->friendlyTeam, &level->enemyTeam})
        for (const std::vector<UnitType>* kinds : {&side->unitTypes, &side->startingUnits})
            for (UnitType kind : *kinds)
                if (units::Unit::GetUnitData(engine(), kind)) return {};
    return engine::Cat("level ", GameLevel, " has no unit template for any kind it lists");
}

void GameController::LogStartEvent() {
    ProgressHooks& progress = *services.progress;
    switch (level->GetGameType()) {
    case GameType::CAMPAIGN: {
        std::string difficulty = progress.DifficultyName();
        services.bridge->LogEvent("PLAY_CLASSIC", "Level", difficulty + "_" + std::to_string(progress.CampaignLevel()));
        break;
    }
    case GameType::TOURNAMENT: {
        std::string difficulty = progress.TournamentDifficultyName();
        services.bridge->LogEvent("PLAY_TOURNAMENT", "Round", difficulty + "_" + std::to_string(progress.TournamentTier()));
        break;
    }
    case GameType::ENDLESS_VORLS: {
        std::string difficulty = progress.EndlessVorlsDifficultyName();
        services.bridge->LogEvent("PLAY_ENDLESSVORLS", "Day",
                                  difficulty + "_" + std::to_string(progress.EndlessVorlsCurrentDay()));
        break;
    }
    case GameType::SAGA: break;
    }
}

void GameController::StartGame() {
    hasStarted = true;
    startedAt = engine().time().time;
    if (!level || !friendlyTeam || !enemyTeam) return;
    for (UnitType kind : level->friendlyTeam.startingUnits) friendlyTeam->SpawnUnitNow(kind, true, nullptr, nullptr);
    for (UnitType kind : level->enemyTeam.startingUnits) enemyTeam->SpawnUnitNow(kind, true, nullptr, nullptr);
    if (level->levelType == LevelType::STANDARD)
        for (int i = 0; i < services.progress->ExtraMiners(); ++i) enemyTeam->SpawnUnitNow(UnitType::MINER, true, nullptr, nullptr);
    services.bridge->ShowBannerAd("up");
}

void GameController::DelayedStartGame() {
    engine().time().timeScale = 1.0f;
    StartGame();
}

void GameController::FixedUpdate() {
    if (friendlyTeam) friendlyTeam->StepTeam();
    if (enemyTeam) enemyTeam->StepTeam();
}

void GameController::FollowTimeScaleWithMusic() {
    if (!backgroundMusic || !backgroundMusic->isActiveAndEnabled()) return;
    bool paused = engine().time().timeScale == 0.0f;
    if (paused && backgroundMusic->isPlaying()) {
        backgroundMusic->Pause();
    } else if (!paused && !backgroundMusic->isPlaying()) {
        // The source does not start on its own (its clip comes with the level), so the first
        // unpaused frame starts it; after a pause it carries on where it was.
        if (backgroundMusic->isPaused()) backgroundMusic->UnPause();
        else backgroundMusic->Play();
    }
}

void GameController::PanCameraByInput() {
    if (cameraLockedByLevel) return;
    float now = engine().time().unscaledTime;
    if (auto* input = engine().Get<engine::InputSystem>()) {
        constexpr float KEY_PAN_SPEED = 14.0f; // world units per real second
        float dt = engine().time().unscaledDeltaTime;
        float pan = 0.0f;
        if (input->GetKey(engine::Key::LEFT_ARROW) || input->GetKey(engine::Key::A)) pan -= KEY_PAN_SPEED * dt;
        if (input->GetKey(engine::Key::RIGHT_ARROW) || input->GetKey(engine::Key::D)) pan += KEY_PAN_SPEED * dt;
        if (input->GetMouseButton(engine::MOUSE_LEFT) && !input->GetMouseButtonDown(engine::MOUSE_LEFT)) {
            const auto& touches = input->Touches();
            // Screen pixels to world units: the screen is 1280 pixels wide.
            if (!touches.empty()) pan -= touches[0].deltaPosition.x * ScreenWidth() / 1280.0f;
        }
        if (pan != 0.0f) {
            lastCameraInputTime = now;
            SetCameraPosition(camera.position.x + pan, 1.0f);
            if (level) level->UpdateBackgroundParallax();
            return;
        }
    }
    // Autoplay shows the player's front: its foremost unit, a little ahead of it. The camera
    // closes 2 % of the gap per sixtieth of a second (exactly 2 % a frame at sixty frames a
    // second) whatever the frame rate, so a slow window does not leave it trailing the fight.
    if (autoplay && !winningTeam && friendlyTeam && now - lastCameraInputTime > 3.0f) {
        units::Unit* front = friendlyTeam->foremostUnit;
        const float frames = engine().time().unscaledDeltaTime * 60.0f;
        const float closing = std::fabs(frames - 1.0f) < 1e-3f ? 0.02f : 1.0f - std::pow(0.98f, frames);
        if (front) SetCameraPosition(engine::Lerp(camera.position.x, front->X() + 3.0f, closing), 1.0f);
    }
}

void GameController::Update() {
    // The computer playing the player's side has no commander on these level types (it keeps
    // the level's stance): after a while it is sent forward so that no run waits for ever.
    // On DEFENCE levels it builds and holds like a player until well past sunset, then goes
    // after what is left.
    if (autoplay && hasStarted && !winningTeam && level && friendlyTeam && friendlyTeam->stance != ArmyStance::ATTACK) {
        const float since = engine().time().time - startedAt;
        const bool noCommander = level->levelType == LevelType::ARENA || level->levelType == LevelType::LAST_MAN_STANDING;
        if ((noCommander && since > AUTOPLAY_ATTACK_SECONDS) ||
            (level->levelType == LevelType::DEFENCE && since > AUTOPLAY_DEFENCE_ATTACK_SECONDS)) {
            friendlyTeam->OrderAttack();
            if (level->friendlyAi) level->friendlyAi->stanceLocked = true;
        }
    }
    // Two commanders that each wait for an army their spent mines can no longer pay for would
    // hold a standard battle for ever: one still going after a long while sends both sides
    // forward for good, and what is left of the armies fights it out at a statue.
    if (autoplay && hasStarted && !winningTeam && level && level->levelType == LevelType::STANDARD && friendlyTeam &&
        enemyTeam && engine().time().time - startedAt > AUTOPLAY_STALEMATE_SECONDS) {
        for (auto [side, ai] : {std::pair{friendlyTeam.get(), level->friendlyAi.get()},
                                std::pair{enemyTeam.get(), level->enemyAi.get()}}) {
            if (side->stance != ArmyStance::ATTACK) side->OrderAttack();
            if (ai) ai->stanceLocked = true;
        }
    }
    if (auto* input = engine().Get<engine::InputSystem>())
        if (input->GetKeyDown(engine::Key::ESCAPE) && !winningTeam && !services.shop->IsShopOpen())
            services.hud->TogglePauseMenu();
    FollowTimeScaleWithMusic();
    PanCameraByInput();
    // The timed gold offer. A period that is not a positive, finite number means no offer; a
    // decided battle has none (over the result screen it would take the clicks meant for it).
    float period = services.bridge->DialogPopTime();
    if (period > 0.0f && std::isfinite(period) && friendlyTeam && level && !winningTeam) {
        float n = std::floor(engine().time().time - level->loadedAt);
        if (n / period == static_cast<float>(showGetMoreGoldTimes) && !showGetMoreGold) {
            showGetMoreGold = true;
            ++showGetMoreGoldTimes;
            int gold = friendlyTeam->gold <= 500 ? 500 : friendlyTeam->gold;
            services.hud->ShowGetMoreGold(gold);
            services.bridge->LogEvent("TIME_POP_OPEN", "", "");
        }
    }
}

// ---- mines, barricades, offers ----

engine::Object* GameController::InitMine(engine::Vec3 p, Team* side) {
    engine::Object* o = engine().Instantiate("Prefab/Mine");
    if (!o) return nullptr;
    if (side) p.x += side->MineOffsetX(p.x, p.y);
    o->transform().SetPosition(p);
    mines.push_back(o);
    return o;
}

void GameController::InitMines() {
    if (!level || level->goldDistrubtionType == GoldDistributionType::NONE) return;
    InitMinesForATeam(*friendlyTeam);
    if (level->levelType == LevelType::STANDARD || level->levelType == LevelType::ATTACK) InitMinesForATeam(*enemyTeam);
    InitMinesForGoldRush();
}

void GameController::InitMinesForATeam(Team& side) {
    float e = side.screenEdge ? side.screenEdge->transform().position().x : 0.0f;
    float d = static_cast<float>(side.direction);
    switch (level->goldDistrubtionType) {
    case GoldDistributionType::STANDARD:
        InitMine({e + 10.5f * d, Band(0.8f), 0.0f}, &side);
        InitMine({e + 10.5f * d + 0.25f, Band(0.2f), 0.0f}, &side);
        InitMine({e + 14.0f * d, Band(0.5f), 0.0f}, &side);
        InitMine({e + 17.5f * d, Band(0.8f), 0.0f}, &side);
        break;
    case GoldDistributionType::LIMITED:
        InitMine({e + 12.0f * d, Band(0.6f), 0.0f}, &side);
        InitMine({e + 10.5f * d + 12.0f, Band(0.4f), 0.0f}, &side); // the 12 is added without the direction
        break;
    default: break;
    }
}

void GameController::InitMinesForGoldRush() {
    if (!level || level->goldDistrubtionType != GoldDistributionType::GOLD_RUSH || !friendlyStatue || !enemyStatue) return;
    float m = (friendlyStatue->X() + enemyStatue->X()) / 2.0f;
    Team* p = friendlyTeam.get();
    Team* c = enemyTeam.get();
    struct Spot { Team* side; float dx; float f; };
    const Spot spots[] = {{p, -10.5f, 0.2f}, {p, -10.5f, 0.8f}, {c, 10.5f, 0.2f}, {c, 10.5f, 0.8f}, {p, -1.5f, 0.5f},
                          {c, 1.5f, 0.5f},   {p, -1.5f, 0.2f},  {c, 1.5f, 0.8f},  {p, -3.5f, 0.8f}, {c, 3.5f, 0.2f},
                          {p, -3.5f, 0.2f},  {c, 3.5f, 0.8f},   {p, -5.5f, 0.4f}, {c, 5.5f, 0.7f},  {p, -4.8f, 0.7f},
                          {c, 4.8f, 0.4f}};
    for (const Spot& s : spots) InitMine({m + s.dx, Band(s.f), 0.0f}, s.side);
}

void GameController::InitBarricades() {
    if (level && services.progress->IsInEndlessVorlsMode() && services.progress->TakeEndlessVorlsBarricade())
        level->hasBarricades = true;
    if (level && level->hasBarricades && enemyTeam) CreateBarricade(*enemyTeam);
}

void GameController::CreateBarricade(Team& side) {
    units::Unit* u = units::Unit::CreateUnit(engine(), UnitType::BARRICADE);
    auto* b = dynamic_cast<units::Barricade*>(u);
    if (!b || !friendlyStatue || !enemyStatue) return;
    b->SetPosition({(friendlyStatue->X() + enemyStatue->X()) / 2.0f, Band(0.5f), 0.0f});
    b->transform().localScale = engine::Vec3{static_cast<float>(side.direction), 1.0f, 1.0f};
    b->Init(nullptr);
    barricades.push_back(b);
}

void GameController::InitAddUnitParams() {
    if (!level) return;
    std::vector<UnitType> candidates;
    const auto& kinds = level->friendlyTeam.unitTypes;
    if (kinds.size() > 1) {
        candidates = kinds;
        const UnitType unlock[] = {UnitType::MINER, UnitType::BRANTOR, UnitType::ARCHER, UnitType::PIKOVAR, UnitType::ZORCANTH, UnitType::GIANT};
        if (candidates.size() < 6) candidates.push_back(unlock[candidates.size()]);
    }
    if (candidates.empty()) {
        services.hud->ShowAddUnitWidget(false);
        return;
    }
    addUnitType = candidates[static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidates.size())))];
    switch (addUnitType) {
    case UnitType::BRANTOR: case UnitType::ARCHER: case UnitType::MINER: addUnitCount = 4; break;
    case UnitType::PIKOVAR: addUnitCount = 2; break;
    case UnitType::ZORCANTH: case UnitType::GIANT: addUnitCount = 1; break;
    default:
        addUnitCount = 0;
        services.hud->ShowAddUnitWidget(false);
        return;
    }
    services.hud->SetAddUnitOffer(addUnitType, addUnitCount);
}

// ---- the result ----

bool GameController::IsPaused() const { return engine().time().timeScale == 0.0f; }

void GameController::OpenShop() {
    // A second press while the store loads or is open would stack a second store screen.
    if (shopLoading || services.shop->IsShopOpen()) return;
    engine().time().timeScale = 0.0f;
    shopLoading = true;
    StartRoutine(LoadShopRoutine());
}

engine::Routine GameController::LoadShopRoutine() {
    services.shop->ShowLoadingScreen();
    // Templates are read where they are built; a frame first lets the overlay show.
    co_await engine::NextFrame{};
    engine::Object* shop = engine().Instantiate(shopTemplate);
    shopLoading = false;
    if (!shop) {
        // No store screen to come back from (the template logged itself): leaving the battle
        // frozen under the overlay would lock the player out, so it carries on instead.
        services.shop->HideLoadingScreen();
        CloseShop();
        co_return;
    }
    services.hud->SetTouchesEnabled(false);
}

void GameController::CloseShop() {
    engine().time().timeScale = 1.0f;
    services.hud->SetTouchesEnabled(true);
}

void GameController::Win() {
    if (!hasEnded) {
        Invoke("DelayedWin", 4.0f, [this] { DelayedWin(); });
        winningTeam = friendlyTeam.get();
        decidedAt = engine().time().time;
        PlayStatueDeath();
        hasEnded = true;
    }
    if (services.bridge->Channel() == AdChannel::XIAO_MI) services.bridge->HideBannerAd();
}

void GameController::Lose() {
    if (!hasEnded) {
        Invoke("DelayedLose", 3.0f, [this] { DelayedLose(); });
        winningTeam = enemyTeam.get();
        decidedAt = engine().time().time;
        PlayStatueDeath();
        hasEnded = true;
        // The opponent gloats over the falling statue.
        if (level && level->GetGameType() == GameType::TOURNAMENT && level->personality)
            level->personality->Say(level->personality->WonLines());
    }
    if (services.bridge->Channel() == AdChannel::XIAO_MI) services.bridge->HideBannerAd();
}

void GameController::PlayStatueDeath() {
    if (!winningTeam || !winningTeam->opponent || !level) return;
    bool computerWon = winningTeam == enemyTeam.get();
    if (computerWon && (services.progress->IsInEndlessVorlsMode() || level->levelType == LevelType::ATTACK)) return;
    units::Statue* statue = winningTeam->opponent->statue;
    if (!statue) return;
    engine::Object* fx = GamePool::HasEffect(engine(), "StatueDeath") ? GamePool::GetEffect(engine(), "StatueDeath") : nullptr;
    if (!fx) return;
    engine::Vec3 p = statue->transform().position();
    float cx = statue->rigidbody2d ? statue->rigidbody2d->BoxCentre().x : p.x;
    fx->transform().SetPosition(engine::Vec3{cx, p.y, p.y});
    if (auto* holder = fx->GetComponent<units::StatueDeath>(); holder && holder->statueParent)
        statue->object().SetParent(holder->statueParent, true);
}

} // namespace battle
