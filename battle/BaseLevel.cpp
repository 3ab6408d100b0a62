#include "battle/BaseLevel.h"

#include "battle/GameController.h"
#include "battle/LayerExtent.h"
#include "battle/Team.h"
#include "battle/TeamAi.h"
#include "battle/UnitTypeNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace battle {

namespace {

template <class E, size_t N>
void ReadEnum(const engine::Json& obj, const char* key, E& out, const std::array<std::string_view, N>& names) {
    if (!obj.is_object() || !obj.contains(key)) return;
    const engine::Json& v = obj[key];
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < static_cast<int>(N)) out = static_cast<E>(v.get<int>());
    if (v.is_string())
        for (size_t i = 0; i < N; ++i)
            if (names[i] == v.get<std::string>()) out = static_cast<E>(i);
}

constexpr std::array<std::string_view, 6> LEVEL_TYPES = {"STANDARD", "DEFENCE", "ATTACK", "ARENA", "LAST_MAN_STANDING", "SANDBOX"};
constexpr std::array<std::string_view, 5> GOLD_TYPES = {"STANDARD", "NONE", "GOLD_RUSH", "LIMITED", "BASE_BARRICADES"};

// Spawn groups, build targets and custom units: a level holds tens; more is not our content.
constexpr size_t MAX_LEVEL_RECORDS = 1000;

template <class T> void ReadRecords(const engine::Json& obj, const char* key, std::vector<T>& out) {
    if (!obj.is_object() || !obj.contains(key) || !obj[key].is_array()) return;
    out.clear();
    if (obj[key].size() > MAX_LEVEL_RECORDS)
        engine::LogError("battle", engine::Cat("\"", key, "\" lists ", obj[key].size(), " entries; only the first ",
                                               MAX_LEVEL_RECORDS, " are used"));
    for (const auto& item : obj[key]) {
        if (out.size() >= MAX_LEVEL_RECORDS) break;
        T record;
        ReadRecord(item, record);
        out.push_back(record);
    }
}

float Now(const engine::Component& c) { return c.engine().time().time; }

} // namespace

void ReadRecord(const engine::Json& j, AiBuildTarget& out) {
    ReadUnitType(j, "unitType", out.unitType);
    engine::ReadField(j, "numberOfUnit", out.numberOfUnit);
}

void ReadRecord(const engine::Json& j, UnitOverrides& out) {
    ReadUnitType(j, "unit", out.unit);
#define R(name) engine::ReadField(j, #name, out.name)
    R(slot_helm); R(slot_weapon); R(slot_quiver); R(slot_bag); R(slot_arrow);
    R(damageMultiplier); R(healthMultiplier); R(minerBagSizeMultiplier); R(minerMiningRateMultiplier);
    R(skin); R(skinUpgradeLevel); R(isBoss); R(teamLosesIfThisOverrideTypeDies); R(scaleModifier);
    R(runOverrideModifier); R(isAbleToUseAbilities); R(attackSpeedModifier);
#undef R
}

void ReadRecord(const engine::Json& j, SpawnGroup& out) {
#define R(name) engine::ReadField(j, #name, out.name)
    R(time); R(doesAlwaysAttack); R(doesAlwaysAttackStatue); R(message); R(spawnSound); R(hasWarning);
    R(warningSeconds); R(warningMessage);
#undef R
    ReadUnitTypes(j, "units", out.units);
    ReadRecords(j, "spawnGroupOverrides", out.spawnGroupOverrides);
}

void ReadRecord(const engine::Json& j, TeamVariables& out) {
#define R(name) engine::ReadField(j, #name, out.name)
    R(statue); R(statueHealth); R(startingGold); R(aiAttackMilitaryPopulationTarget); R(sash); R(hasCastleArchers);
#undef R
    ReadUnitTypes(j, "unitTypes", out.unitTypes);
    ReadUnitTypes(j, "startingUnits", out.startingUnits);
    ReadRecords(j, "customUnits", out.customUnits);
    ReadRecords(j, "buildTargets", out.buildTargets);
    ReadRecords(j, "spawnGroups", out.spawnGroups);
}

BaseLevel::BaseLevel() = default;

BaseLevel::~BaseLevel() {
    if (instance == this) instance = nullptr;
}

void BaseLevel::Configure(const engine::Fields& f) {
    const engine::Json& j = f.json();
#define R(name) f.Read(#name, name)
    R(title); R(description); R(toWin); R(tip); R(winMessage); R(backgroundMusic); R(backgroundPrefab);
    R(middlegroundPrefab); R(foregroundPrefab); R(isDebugLevel); R(hasInstantBuild); R(suppressTips);
    R(castleHealthPercentageToSpawnDesperationSpawnGroup); R(clubManSprite); R(hasBarricades);
#undef R
    ReadEnum(j, "levelType", levelType, LEVEL_TYPES);
    ReadEnum(j, "goldDistrubtionType", goldDistrubtionType, GOLD_TYPES);
    if (j.contains("friendlyTeam")) ReadRecord(j["friendlyTeam"], friendlyTeam);
    if (j.contains("enemyTeam")) ReadRecord(j["enemyTeam"], enemyTeam);
    if (j.contains("desperationSpawnGroup")) ReadRecord(j["desperationSpawnGroup"], desperationSpawnGroup);
    if (j.contains("userDesperationSpawnGroup")) ReadRecord(j["userDesperationSpawnGroup"], userDesperationSpawnGroup);
}

bool BaseLevel::IsPersonalityType(progress::PersonalityType type) const {
    return personality && personality->PersonalityKind() == type;
}

void BaseLevel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BaseLevel::LoadLevel() {
    GameController* gc = GameController::instance;
    if (instance && instance != this) engine().Destroy(&instance->object());
    if (gc && gc->services.progress->IsCampaignFinished())
        friendlyTeam.unitTypes = {UnitType::MINER, UnitType::BRANTOR, UnitType::ARCHER, UnitType::PIKOVAR, UnitType::ZORCANTH,
                                  UnitType::GIANT};
    instance = this;
    loadedAt = Now(*this);
    object().SetActive(true);
    LoadBackground();
    if (!gc) return;
    float m = (GameController::BATTLEFIELD_TOP + GameController::BATTLEFIELD_BOTTOM) / 2.0f;
    float left = gc->ScreenEdgeLeftMaxX(), right = gc->ScreenEdgeRightMinX();
    auto makeStatue = [&](const std::string& name, engine::Vec3 at) -> units::Statue* {
        engine::Object* o = name.empty() ? nullptr : engine().Instantiate(name);
        units::Statue* s = o ? o->GetComponent<units::Statue>() : nullptr;
        if (!s) {
            engine::LogError("level", engine::Cat("no statue template ", name));
            return nullptr;
        }
        s->SetPosition(at);
        return s;
    };
    gc->friendlyStatue = makeStatue(friendlyTeam.statue, {left + 7.0f + GetFriendlyStatueOffset(), m + 0.2f, 0.0f});
    // A tournament opponent brings its own statue.
    const std::string& enemyStatueName = GetGameType() == GameType::TOURNAMENT && personality && !personality->StatueTemplate().empty()
                                             ? personality->StatueTemplate()
                                             : enemyTeam.statue;
    gc->enemyStatue = makeStatue(enemyStatueName, {right - 7.0f, m + 0.2f, 0.0f});
    if (gc->friendlyStatue) gc->friendlyStatue->SetHealth(friendlyTeam.statueHealth);
    if (gc->enemyStatue) {
        gc->enemyStatue->SetHealth(enemyTeam.statueHealth);
        engine::Vec3& s = gc->enemyStatue->transform().localScale;
        s.x = -s.x;
    }
    gc->friendlyWall = engine().Instantiate("Prefab/Wall");
    gc->enemyWall = engine().Instantiate("Prefab/Wall");
    if (gc->friendlyWall) gc->friendlyWall->transform().SetPosition(engine::Vec3{left + 1.7f, m, -1.0f});
    if (gc->enemyWall) {
        gc->enemyWall->transform().SetPosition(engine::Vec3{right - 1.7f, m, -1.0f});
        gc->enemyWall->transform().localScale.x = -gc->enemyWall->transform().localScale.x;
    }
    gc->services.hud->UpdateHudForLockedUnits();
    gc->services.hud->UpdateHud();
}

void BaseLevel::LoadBackground() {
    GameController* gc = GameController::instance;
    auto merged = [](engine::Object* root, bool skipNotInBounds) {
        Bounds b; // starts as the empty box at the origin
        for (LayerExtent* e : root->GetComponentsInChildren<LayerExtent>(true)) {
            if (skipNotInBounds && e->object().CompareTag("NotInBounds")) continue;
            engine::Vec2 p = e->transform().position().XY();
            b.min = {std::min(b.min.x, p.x + e->min.x), std::min(b.min.y, p.y + e->min.y)};
            b.max = {std::max(b.max.x, p.x + e->max.x), std::max(b.max.y, p.y + e->max.y)};
        }
        return b;
    };
    auto replace = [&](const std::string& prefab, const char* tag) -> engine::Object* {
        engine::Object* old = engine().FindWithTag(tag);
        engine::Object* layer = engine().Instantiate(prefab);
        if (!layer) return nullptr;
        layer->SetName(tag);
        layer->SetTag(tag);
        if (old && old != layer) engine().Destroy(old);
        return layer;
    };
    if (!backgroundPrefab.empty()) backgroundObject = replace(backgroundPrefab, "Background");
    if (!foregroundPrefab.empty()) {
        foregroundObject = replace(foregroundPrefab, "Foreground");
        if (foregroundObject) {
            foregroundBounds = merged(foregroundObject, true);
            if (gc && gc->screenEdgeLeft && gc->screenEdgeRight) {
                engine::Vec3 l = gc->screenEdgeLeft->transform().position();
                engine::Vec3 r = gc->screenEdgeRight->transform().position();
                gc->screenEdgeLeft->transform().SetPosition(engine::Vec3{foregroundBounds.min.x - gc->screenEdgeHalfWidth, l.y, l.z});
                gc->screenEdgeRight->transform().SetPosition(engine::Vec3{foregroundBounds.max.x + gc->screenEdgeHalfWidth, r.y, r.z});
            }
        }
    }
    if (!middlegroundPrefab.empty()) {
        middlegroundObject = replace(middlegroundPrefab, "Middleground");
        if (middlegroundObject) middlegroundBounds = merged(middlegroundObject, false);
    }
    if (foregroundObject && middlegroundObject) {
        float shift = foregroundBounds.min.x - middlegroundBounds.min.x;
        middlegroundBounds.min.x += shift;
        middlegroundBounds.max.x += shift;
        engine::Vec3 p = middlegroundObject->transform().position();
        middlegroundObject->transform().SetPosition(engine::Vec3{p.x + shift, p.y, p.z});
        middlegroundRange.x = p.x + shift - 0.05f;
        middlegroundRange.width = foregroundBounds.Width() - middlegroundBounds.Width() + 0.1f;
    }
    if (gc && gc->backgroundMusic && !backgroundMusic.empty() && !gc->backgroundMusic->SetClip(backgroundMusic) &&
        engine().Get<engine::AudioSystem>())
        engine::LogWarning("level", engine::Cat(object().name(), ": no music clip \"", backgroundMusic, "\""));
}

void BaseLevel::UpdateBackgroundParallax() {
    GameController* gc = GameController::instance;
    if (!foregroundObject || !middlegroundObject || !gc) return;
    float sw = GameController::ScreenWidth();
    float span = foregroundBounds.Width() - sw;
    // A foreground no wider than the screen cannot scroll: the middle ground rests at its start.
    float t = span > 0.0f ? engine::Clamp01((gc->CameraX() - (foregroundBounds.min.x + sw / 2.0f)) / span) : 0.0f;
    engine::Vec3 p = middlegroundObject->transform().position();
    middlegroundObject->transform().SetPosition(engine::Vec3{middlegroundRange.x + t * middlegroundRange.width, p.y, p.z});
}

void BaseLevel::LateUpdate() { UpdateBackgroundParallax(); }

void BaseLevel::LoadAi() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->enemyTeam || !gc->friendlyTeam) return;
    enemyAi = std::make_unique<TeamAi>(*gc->enemyTeam);
    gc->friendlyTeam->gold = friendlyTeam.startingGold;
    gc->enemyTeam->gold = enemyTeam.startingGold;
    if (levelType == LevelType::DEFENCE && gc->enemyStatue) {
        gc->enemyTeam->RemoveUnit(gc->enemyStatue);
        engine().Destroy(&gc->enemyStatue->object());
        // Nothing may read the destroyed statue afterwards (spawn groups, camera, win checks).
        gc->enemyStatue = nullptr;
        gc->enemyTeam->statue = nullptr;
    }
    gc->enemyTeam->OrderAttack();
}

void BaseLevel::Update() {
    GameController* gc = GameController::instance;
    if (!gc) return;
    if (gc->winningTeam) {
        PanCameraToWinner();
        return;
    }
    if (!isLevelTimePaused) levelTime += engine().time().deltaTime;
    if (gc->hasStarted) {
        if (enemyAi) enemyAi->StepTeamAi();
        if (friendlyAi) friendlyAi->StepTeamAi();
    }
    CheckWinConditions();
    UpdateSpawnGroups();
    UpdateTips();
}

void BaseLevel::CheckWinConditions() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam || !gc->enemyTeam) return;
    if (levelType == LevelType::LAST_MAN_STANDING) {
        if (Now(*this) - loadedAt < 1.0f) return;
        if (gc->friendlyTeam->population == 0) gc->Lose();
        else if (gc->enemyTeam->population == 0) gc->Win();
        return;
    }
    if (gc->friendlyTeam->statue && gc->friendlyTeam->statue->IsDead()) gc->Lose();
    else if (gc->enemyTeam->statue && gc->enemyTeam->statue->IsDead()) gc->Win();
}

void BaseLevel::UpdateSpawnGroups() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->enemyTeam) return;
    Team& enemy = *gc->enemyTeam;
    for (SpawnGroup& group : enemyTeam.spawnGroups) {
        if (group.hasSpawned || !(levelTime > group.time)) continue;
        for (UnitType kind : group.units) enemy.SpawnUnitNow(kind, true, &group, GetOverridesFromSpawnGroup(group, kind));
        group.hasSpawned = true;
    }
    units::Statue* statue = gc->enemyStatue;
    if (statue && !desperationSpawnGroup.hasSpawned &&
        statue->health < castleHealthPercentageToSpawnDesperationSpawnGroup * statue->maxHealth) {
        if (!gc->services.progress->IsInTournamentMode()) ShowReinforcementsTip();
        for (UnitType kind : desperationSpawnGroup.units)
            enemy.SpawnUnitNow(kind, true, &desperationSpawnGroup, GetOverridesFromSpawnGroup(desperationSpawnGroup, kind));
        desperationSpawnGroup.hasSpawned = true;
    }
}

void BaseLevel::UpdateTips() {
    GameController* gc = GameController::instance;
    if (suppressTips || !gc || !gc->friendlyTeam || !gc->enemyTeam) return;
    ProgressHooks& progress = *gc->services.progress;
    Team& player = *gc->friendlyTeam;
    float since = Now(*this) - player.stanceChangedTime;
    if (!progress.HasShownAttackTip() && levelType != LevelType::DEFENCE && player.militaryPopulation > 10 &&
        static_cast<float>(player.militaryPopulation) * 1.5f > static_cast<float>(gc->enemyTeam->militaryPopulation) &&
        player.stance == ArmyStance::DEFEND && since > 60.0f) {
        ShowAttackTip();
        progress.SetShownAttackTip();
    }
    if (!progress.HasShownAttackTip() && player.stance == ArmyStance::GARRISON && since > 30.0f) {
        ShowDefendTip();
        progress.SetShownAttackTip();
    }
}

bool BaseLevel::ShouldRunHome(units::Unit* unit) {
    GameController* gc = GameController::instance;
    return gc && levelType == LevelType::DEFENCE && unit->team == gc->enemyTeam.get() && gc->winningTeam == gc->friendlyTeam.get();
}

void BaseLevel::DestroyBackground() {
    for (const char* tag : {"Background", "Middleground", "Foreground"})
        for (engine::Object* o : engine().FindAllWithTag(tag)) engine().Destroy(o);
}

units::Unit* BaseLevel::SpawnUnit(Team* side, UnitType type) {
    GameController* gc = GameController::instance;
    if (!side || !gc) return nullptr;
    units::Unit* u = side->SpawnUnitNow(type, true, nullptr, nullptr);
    if (u) {
        u->healthMutliplier = gc->services.progress->HealthModifier();
        u->damageMultiplier = gc->services.progress->DamageModifier();
    }
    return u;
}

bool BaseLevel::ShouldUnitCheer(units::Unit* unit) {
    GameController* gc = GameController::instance;
    if (!gc) return false;
    if (gc->services.progress->IsInEndlessVorlsMode() && levelType != LevelType::ATTACK &&
        gc->winningTeam != gc->friendlyTeam.get())
        return false;
    switch (unit->type) {
    case UnitType::GIANT: case UnitType::GIANT_BOSS: case UnitType::GIANT_LEADER: case UnitType::ZOMBIE:
    case UnitType::ZOMBIE_RISER: case UnitType::ZOMBIE_TANK: case UnitType::ZOMBIE_THROWER: case UnitType::ZOMBIE_QETH:
    case UnitType::VELITH:
        return false;
    default: break;
    }
    return gc->winningTeam && unit->team == gc->winningTeam;
}

void BaseLevel::PanCameraToWinner() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->winningTeam || !gc->winningTeam->opponent) return;
    Team* winner = gc->winningTeam;
    Team* loser = winner->opponent;
    Team* focus = loser->statue ? loser : winner;
    if (levelType == LevelType::ATTACK) focus = (winner == gc->friendlyTeam.get() && loser->statue) ? loser : winner;
    if (!focus->statue) return;
    float sw = GameController::ScreenWidth();
    float x = focus->statue->X();
    x = std::max(x, gc->ScreenEdgeLeftMaxX() + sw / 2.0f);
    x = std::min(x, gc->ScreenEdgeRightMinX() - sw / 2.0f);
    gc->SetCameraPosition(engine::Lerp(gc->CameraX(), x, 0.1f), 1.0f);
}

units::Unit* BaseLevel::RiserSpawn(units::Unit* source, bool flag) {
    (void)flag;
    if (!source || !source->team) return nullptr;
    units::Unit* riser = SpawnUnit(source->team, UnitType::ZOMBIE_RISER);
    if (!riser) return nullptr;
    auto& random = engine().random();
    float x = source->X() + static_cast<float>(random.Range(-1, 1));
    float y = GameController::Band(random.Value());
    riser->SetPosition(engine::Vec3{x, y, riser->transform().position().z});
    riser->FaceDirection(1);
    GameController* gc = GameController::instance;
    if (gc) gc->services.sound->PlayRandomSound("VorlsRiseDirt", transform().position(), 1.0f, false, 128, SoundChannel::DEFAULT);
    return riser;
}

void BaseLevel::ShowTutorialMessage(const std::string& key) {
    if (key == currentTutorialMessage) return;
    if (GameController* gc = GameController::instance) {
        gc->services.hud->HideTutorialMessage();
        gc->services.hud->ShowTutorialMessage(key);
    }
    currentTutorialMessage = key;
}

void BaseLevel::HideTutorialMessage() {
    if (GameController* gc = GameController::instance) gc->services.hud->HideTutorialMessage();
}

void BaseLevel::DelayedHideTutorialMessage() { Invoke("HideTutorialMessage", 4.0f, [this] { HideTutorialMessage(); }); }
void BaseLevel::HideTip() {
    if (GameController* gc = GameController::instance) gc->services.hud->HideTutorialArrow();
    HideTutorialMessage();
}

void BaseLevel::EnableBattleButtons() {
    if (GameController* gc = GameController::instance) gc->services.hud->SetBattleButtonsInteractable(true);
}

void BaseLevel::DisableBattleButtons() {
    if (GameController* gc = GameController::instance) gc->services.hud->SetBattleButtonsInteractable(false);
}
void BaseLevel::ShowAttackTip() {
    if (GameController* gc = GameController::instance) gc->services.hud->PointTutorialArrowAtStance(ArmyStance::ATTACK, 1.5f, 1.0f);
    ShowTutorialMessage("tip_attack");
    Invoke("HideTip", 4.0f, [this] { HideTip(); });
}
void BaseLevel::ShowDefendTip() {
    if (GameController* gc = GameController::instance) gc->services.hud->PointTutorialArrowAtStance(ArmyStance::DEFEND, 1.5f, 1.0f);
    ShowTutorialMessage("tip_defend");
    Invoke("HideTip", 4.0f, [this] { HideTip(); });
}
void BaseLevel::ShowReinforcementsTip() {
    ShowTutorialMessage("tip_reinforcements");
    Invoke("HideTip", 4.0f, [this] { HideTip(); });
}

void BaseLevel::MoveCameraTowards(float x) {
    if (GameController* gc = GameController::instance) gc->SetCameraPosition(gc->CameraX() + (x - gc->CameraX()) * 0.1f, 1.0f);
}

bool BaseLevel::ShouldUnitBeDepressedForLosing(units::Unit* unit) {
    GameController* gc = GameController::instance;
    return gc && gc->winningTeam && unit->team && gc->winningTeam == unit->team->opponent;
}

const UnitOverrides* BaseLevel::GetOverridesFromSpawnGroup(const SpawnGroup& group, UnitType type) const {
    for (const UnitOverrides& o : group.spawnGroupOverrides)
        if (o.unit == type) return &o;
    return nullptr;
}

int BaseLevel::GetTeamAiBuildTargetForUnit(const Team& side, UnitType type) {
    if (side.settings)
        for (const AiBuildTarget& t : side.settings->buildTargets)
            if (t.unitType == type) return t.numberOfUnit;
    switch (type) {
    case UnitType::BRANTOR: return BRANTOR_BUILD_TARGET;
    case UnitType::ARCHER: return QUIVREL_BUILD_TARGET;
    case UnitType::PIKOVAR: return PIKOVAR_BUILD_TARGET;
    case UnitType::ZORCANTH: return ZORCANTH_BUILD_TARGET;
    case UnitType::GIANT: return GIANT_BUILD_TARGET;
    case UnitType::MINER: return MINER_BUILD_TARGET;
    default: return 0;
    }
}

} // namespace battle
