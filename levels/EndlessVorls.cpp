// A survival night. Its steps run once per frame: intro, start of night (the waves are
// scheduled), the night (the moon sinks, the sky lightens; nothing left to fight runs the
// rest eleven times faster), the night over (2 s, then the survivors are stored and the
// night is won), the sunrise and idle. Once the battle is decided either way the steps stop:
// a statue falling in the night's last seconds must not still be stored as a night survived.
#include "levels/EndlessVorls.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "control/Overlays.h"
#include "control/UserInterface.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "levels/EndlessVorlsData.h"
#include "levels/EndlessVorlsWidgets.h"
#include "powers/lines/Lightning.h"
#include "progress/ProgressServices.h"
#include "units/AnimationTracks.h"
#include "units/Statue.h"
#include "units/Unit.h"
#include "units/UnitBody.h"
#include "units/Zombie.h"

#include <algorithm>
#include <cmath>

namespace levels {

using battle::GameController;
using battle::Team;
using units::Unit;

namespace {
// StateIntro sets this dark grey as the sky's tint, and StateNight fades from it to white. It also
// stands in as the current colour when no background renderer was found.
constexpr engine::Color NIGHT_SKY{0.2f, 0.2f, 0.2f, 1.0f};
constexpr float PI = 3.14159265f;

// Blends alpha along with the colour, which the stars rely on: they fade out by alpha alone.
engine::Color LerpColour(engine::Color a, engine::Color b, float t) {
    return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t), engine::Lerp(a.a, b.a, t)};
}
// Cosine ease: slow at both ends, 0 gives 0, 0.5 gives 0.5 and 1 gives 1. Past 1 it turns back (2
// gives 0 again), so a caller that wants to hold the end value must clamp t first.
float Ease(float t) { return (1.0f - std::cos(PI * t)) / 2.0f; }
} // namespace

// A missing localization service is treated like a missing term, so the scroll title and the sign
// fall back to readable keys and never to blanks.
std::string EndlessVorls::Term(const std::string& key) {
    auto* localization = engine().Get<engine::Localization>();
    std::string text = localization ? localization->GetTerm(key) : std::string();
    return text.empty() ? key : text;
}

// The value is kept by the render system and not by the level, so it stays in force until someone
// sets it again; OnDestroy does that.
void EndlessVorls::SetSceneLight(float intensity) {
    if (auto* render = engine().Get<engine::RenderSystem>()) render->sceneLight = intensity;
}

void ReadRecord(const engine::Json& j, WaveUnit& out) {
    battle::ReadUnitType(j, "unitType", out.unitType);
    engine::ReadField(j, "value", out.value);
    engine::ReadField(j, "levelBeforeCanBeSeen", out.levelBeforeCanBeSeen);
    engine::ReadField(j, "maxNumber", out.maxNumber);
}

EndlessVorls::EndlessVorls() = default;

void EndlessVorls::Configure(const engine::Fields& fields) {
    BaseLevel::Configure(fields);
// The macro turns the member's name into the template key, so renaming one of these members also
// renames the key that templates must use.
#define R(name) fields.Read(#name, name)
    R(lightIntensityNormal); R(lightIntensityPeak); R(sunriseCameraPosition); R(sunPositionBeforeRising);
    R(sunPositionEnd); R(nightTime); R(sunSetPositionY); R(scalingFactor); R(scalingPeriod);
    R(numberOfNoScalingLevelsAtStart);
#undef R
    fields.ReadList("endlessLevelMusic", endlessLevelMusic);
    const engine::Json& j = fields.json();
    // A waveUnits array replaces the whole list, even when it is empty; without an array the
    // current rows stay.
    if (j.contains("waveUnits") && j["waveUnits"].is_array()) {
        waveUnits.clear();
        for (const engine::Json& row : j["waveUnits"]) {
            WaveUnit w;
            ReadRecord(row, w);
            waveUnits.push_back(w);
        }
    }
    // A night that never ends (or ends at once) would hang the run or win it for nothing.
    if (!(nightTime > 0.0f)) {
        // The negated test above also catches NaN, which a plain "<= 0" would let through.
        // StateNight divides by nightTime, so it has to be positive from here on.
        engine::LogWarning("level", engine::Cat(fields.source(), ": nightTime must be above 0; using 180"));
        nightTime = 180.0f;
    }
}

// Steps are entered through here so that stepTime restarts with them: within a step it means
// seconds since that step began.
void EndlessVorls::Enter(LevelStep step, std::string_view name) {
    steps.Enter(step, name);
    stepTime = 0.0f;
}

void EndlessVorls::Start() {
    Enter(&EndlessVorls::StateIntro, "StateIntro");
    // Read once for the whole battle, before the party, the scroll and NightScale use it.
    // EndNightAndSaveSurvivors raises the stored day, but this copy keeps naming the night being
    // played.
    currentDay = EndlessVorlsData::CurrentDay();
    GameController* gc = GameController::instance;
    if (gc && gc->friendlyTeam) {
        if (currentDay != 0) RestoreSurvivors();
        else SpawnStartingParty();
    }
    // Has to follow the spawning above, because the scroll shows the gold that RestoreSurvivors
    // sets.
    FillStartScroll();
    zombiesKilledBefore = EndlessVorlsData::ZombiesKilled();
    if (sun) sun->transform().localPosition = sunPositionBeforeRising;
}

// Start has already checked the controller and the friendly team, so neither is tested here. The
// stored kinds and health losses are two lists matched by index; a unit beyond the end of the
// losses keeps the health it spawned with.
void EndlessVorls::RestoreSurvivors() {
    GameController* gc = GameController::instance;
    Team& player = *gc->friendlyTeam;
    SavedSurvivors saved = EndlessVorlsData::Units();
    for (size_t i = 0; i < saved.unitTypes.size(); ++i) {
        if (saved.unitTypes[i] == UnitType::STATUE) continue;
        // Goes straight to the team and not through this level's SpawnUnit, which would give the
        // player's units the night's health and damage multipliers.
        Unit* u = player.SpawnUnitNow(saved.unitTypes[i], true, nullptr, nullptr);
        // A stored loss at or above the maximum would bring back a unit with no health that
        // is never killed: every survivor comes back with at least 1.
        if (u && i < saved.healthLost.size()) u->health = std::max(1.0f, u->maxHealth - saved.healthLost[i]);
    }
    player.gold = EndlessVorlsData::Gold();
    if (player.statue) {
        // The loss is held between 0 and one less than the maximum, so the statue starts with at
        // least 1 health. With a maximum of 1000, a stored loss of 1000 becomes 999 and a negative
        // one becomes 0.
        float lost = std::min(EndlessVorlsData::StatueHealthLost(), player.statue->maxHealth - 1.0f);
        player.statue->health -= std::max(0.0f, lost);
    }
}

void EndlessVorls::SpawnStartingParty() {
    GameController* gc = GameController::instance;
    Team& player = *gc->friendlyTeam;
    // The party and the mage are all placed relative to the statue, so without one nobody is
    // spawned.
    if (!player.statue) return;
    engine::Vec3 p = player.statue->transform().position();
    struct Member {
        UnitType type;
        float dx, dy;
    };
    // Offsets are from the statue: with it at x = -10 the miner stands at -8, the Kastrel at -6,
    // and the other two at -7, one above and one below the line.
    for (Member m : {Member{UnitType::MINER, 2, 0}, Member{UnitType::PIKOVAR_KASTREL, 4, 0}, Member{UnitType::ARCHER, 3, 1},
                     Member{UnitType::BRANTOR_ENDLESS_VORLS, 3, -1}})
        if (Unit* u = player.SpawnUnitNow(m.type, true, nullptr, nullptr))
            u->SetPosition(engine::Vec3{p.x + m.dx, p.y + m.dy, p.z});
    // The fallen mage: scenery, laid where the party found him.
    engine::Object* o = battle::GamePool::GetUnit(engine(), UnitType::ZORCANTH);
    // Taken from the pool directly, without SpawnUnitNow, so this code does not enlist him in the
    // player's team.
    Unit* mage = o ? o->GetComponent<Unit>() : nullptr;
    if (!mage) return;
    o->SetActive(true);
    if (auto* body = o->GetComponentInChildren<units::AnimationTracks>(true)) {
        body->SetAttachment("helm", "upgrades/zorcanthhat1");
        if (!mage->deathAnimations.empty())
            if (units::TrackEntry* e = body->SetAnimation(0, mage->deathAnimations[0], false)) {
                // No blending and a track time already at the end put him in the last pose of his
                // death at once; otherwise the player would watch him fall as the night opens.
                e->mixDuration = 0.0f;
                e->timeScale = 10000.0f;
                e->trackTime = e->AnimationEnd();
            }
    }
    engine::Vec3 at{p.x - 2.0f, p.y - 0.9f, p.z};
    o->transform().SetPosition(at);
    GameController::SetRenderLayer(*o, at.y);
    // With the unit component off and the body kinematic and without a collider, he stays where he
    // is laid and nothing bumps into him.
    mage->SetEnabled(false);
    if (auto* body = o->GetComponent<units::UnitBody>()) {
        body->isKinematic = true;
        body->colliderEnabled = false;
    }
}

void EndlessVorls::FillStartScroll() {
    // The search includes inactive objects, since the scroll may not be showing yet.
    auto* scroll = engine().FindObjectOfType<control::StartOfGameScroll>(true);
    if (!scroll) return;
    if (scroll->endlessVorlTitle) {
        // Days are stored from 0 and shown from 1, so day 0 reads "Night 1 Survivors" when the
        // terms fall back to their keys.
        scroll->endlessVorlTitle->SetText(Term("Night") + " " + std::to_string(currentDay + 1) + " " + Term("Survivors"));
        // The night's own title stands in place of the level's.
        scroll->endlessVorlTitle->object().SetActive(true);
        if (scroll->title) scroll->title->object().SetActive(false);
    }
    if (engine::Object* display = scroll->endlessVorlSurvivorsDisplay.get()) {
        // Switching it off first makes the activation a real change even if the display was
        // already on, now that the party exists.
        display->SetActive(false);
        display->SetActive(true);
    }
    GameController* gc = GameController::instance;
    if (scroll->endlessVorlGold && gc && gc->friendlyTeam) scroll->endlessVorlGold->SetText(std::to_string(gc->friendlyTeam->gold));
    // The bar refreshes on the battle's steps, which wait for the scroll: it shows the party
    // and the gold just set now, as the scroll does.
    if (gc) gc->services.hud->UpdateHud();
}

void EndlessVorls::Update() {
    GameController* gc = GameController::instance;
    // Decided either way: the night's steps are over (see the note at the top).
    if (gc && !gc->winningTeam) {
        stepTime += engine().time().deltaTime;
        // Runs before the step so that units due this frame are on the field when StateNight looks
        // at the enemy's population. The branch for a won night leaves it out, so spawns still
        // pending then never arrive.
        RunPendingSpawns();
        steps.Tick(*this);
    } else if (gc && gc->winningTeam == gc->friendlyTeam.get()) {
        // The sunrise plays on after the won night, on its own clock.
        stepTime += engine().time().deltaTime;
        steps.Tick(*this);
    }
    BaseLevel::Update();
    if (developerKeys) DeveloperKeys();
    UpdateLightning();
}

void EndlessVorls::DeveloperKeys() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    if (input->GetKeyDown(engine::Key::M)) {
        EndNightAndSaveSurvivors();
        // The sunrise follows only if the night was really stored; after a defeat nightSaved stays
        // false and the key changes nothing.
        if (nightSaved) Enter(&EndlessVorls::StateSunrise, "StateSunrise");
    }
    // These test units bypass SpawnAfterDelay, so the scheduled and spawned counts that StateNight
    // compares stay in step.
    if (input->GetKeyDown(engine::Key::O)) SpawnRiser();
    if (input->GetKeyDown(engine::Key::P)) BuildUnit(UnitType::ZOMBIE_QETH);
}

// Only defeat is decided here. An empty field does not win the night; the win comes from
// EndNightAndSaveSurvivors when the time is up.
void EndlessVorls::CheckWinConditions() {
    GameController* gc = GameController::instance;
    if (gc && gc->friendlyTeam && gc->friendlyTeam->statue && gc->friendlyTeam->statue->IsDead()) gc->Lose();
}

// ---- steps ---------------------------------------------------------------------------------

engine::Color EndlessVorls::BackgroundColour() const { return backgroundRenderer ? backgroundRenderer->tint : NIGHT_SKY; }
void EndlessVorls::SetBackgroundColour(engine::Color colour) {
    if (backgroundRenderer) backgroundRenderer->tint = colour;
}

void EndlessVorls::StateIntro() {
    Enter(&EndlessVorls::StateStartNight, "StateStartNight");
    SetBackgroundColour(NIGHT_SKY);
    GameController* gc = GameController::instance;
    if (gc && gc->enemyTeam && gc->enemyTeam->wall) gc->enemyTeam->wall->SetActive(false);
    if (gc && gc->enemyWall) {
        engine::Vec3 p = gc->enemyWall->transform().position();
        gc->enemyWall->transform().SetPosition(engine::Vec3{p.x - 5.0f, p.y, p.z});
    }
}

void EndlessVorls::StateStartNight() {
    // Cleared before scheduling, because StateNight takes spawnedCount equal to scheduledCount as
    // the sign that no wave is still to come.
    spawnedCount = 0;
    ScheduleNightWaves(nightTime * 0.5f + engine().random().Value() * 0.35f, 0.0f);
    Enter(&EndlessVorls::StateNight, "StateNight");
}

void EndlessVorls::StateNight() {
    GameController* gc = GameController::instance;
    float dt = engine().time().deltaTime;
    // Clamped because the fast forward can carry stepTime past nightTime, where Ease would turn
    // back. With 180 s, 45 s gives about 0.15 and 90 s gives 0.5.
    float a = Ease(std::min(stepTime / nightTime, 1.0f));
    if (moon)
        moon->transform().localPosition =
            engine::Vec3{moonStartPosition.x, engine::Lerp(moonStartPosition.y, sunSetPositionY, a), moonStartPosition.z};
    // The tint moves a share of 2 * dt towards its target each frame instead of being set to it,
    // about a thirtieth of the gap at 60 frames a second. That is what lets the white flash of
    // LightningStrike fade out smoothly.
    SetBackgroundColour(LerpColour(BackgroundColour(), LerpColour(NIGHT_SKY, engine::Color::White(), a), 2.0f * dt));
    for (engine::RendererComponent* star : starRenderers) star->tint = LerpColour({1, 1, 1, 1}, {1, 1, 1, 0}, a);
    // Update has already added dt once, so adding ten more makes eleven: 88 s left pass in 8 s.
    // Only the night's clock is hurried, not the units or the game time. A night with nothing
    // scheduled meets the test from its first frame.
    if (gc && gc->enemyTeam && spawnedCount == scheduledCount && gc->enemyTeam->population == 0)
        stepTime += (FAST_FORWARD - 1.0f) * dt;
    if (stepTime > nightTime) Enter(&EndlessVorls::StateNightOver, "StateNightOver");
    if (rainEffect && gc && gc->friendlyTeam && gc->enemyTeam &&
        gc->friendlyTeam->population + gc->enemyTeam->population > RAIN_POPULATION_LIMIT)
        rainEffect->Stop();
}

void EndlessVorls::StateNightOver() {
    if (stepTime <= NIGHT_OVER_WAIT_SECONDS) return;
    EndNightAndSaveSurvivors();
    Enter(&EndlessVorls::StateSunrise, "StateSunrise");
}

void EndlessVorls::StateSunrise() {
    GameController* gc = GameController::instance;
    if (gc) gc->SetCameraPosition(sunriseCameraPosition, 0.1f);
    // The sun takes 4 s to rise and is halfway at 2 s: from y = -3 to 2 it then stands at -0.5.
    if (sun && stepTime < SUNRISE_SECONDS) {
        float t = Ease(stepTime / SUNRISE_SECONDS);
        sun->transform().localPosition = sunPositionBeforeRising + (sunPositionEnd - sunPositionBeforeRising) * t;
    }
    // The light starts a second after the sun and peaks at 3 s. In the last second Ease runs past
    // 1, so the light sinks back to about midway between normal and peak and stays there.
    if (stepTime > 1.0f && stepTime < SUNRISE_SECONDS)
        SetSceneLight(engine::Lerp(lightIntensityNormal, lightIntensityPeak, Ease((stepTime - 1.0f) / 2.0f)));
    if (stepTime > SUNRISE_IDLE_SECONDS) Enter(&EndlessVorls::IdleStep, "IdleStep");
}

void EndlessVorls::EndNightAndSaveSurvivors() {
    GameController* gc = GameController::instance;
    // Stores nothing once the battle is decided or the night is already saved, so a second call
    // cannot advance the day twice.
    if (!gc || !gc->friendlyTeam || gc->winningTeam || nightSaved) return;
    gc->Win();
    // Win is asked first and its result checked: unless the player's side is now the winner, the
    // stored run stays untouched.
    if (gc->winningTeam != gc->friendlyTeam.get()) return;
    nightSaved = true;
    Team& player = *gc->friendlyTeam;
    std::vector<UnitType> kinds;
    std::vector<float> lost;
    for (Unit* u : player.units) {
        // Only the living come home; the statue is stored by its damage below.
        if (u->type == UnitType::MINION || u->type == UnitType::STATUE || u->IsDead()) continue;
        // Both lists grow together, one entry per survivor, since RestoreSurvivors matches them by
        // index. The filter looks at type, but templateType is what gets stored and spawned again.
        kinds.push_back(u->templateType);
        lost.push_back(u->maxHealth - u->health);
        // Stored day 9 is the tenth night. The test must come before SetCurrentDay below moves the
        // day on.
        if (u->templateType == UnitType::PIKOVAR_KASTREL && EndlessVorlsData::CurrentDay() == 9)
            gc->services.achievements->Unlock("ENDLESS_VORL_KASTREL_LIVES");
    }
    // Each queued unit is refunded as the cancel button refunds it (what the queue charged).
    int refund = 0;
    for (const battle::BuildOrder& order : player.buildQueue)
        if (Unit* data = Unit::GetUnitData(engine(), order.unitType))
            refund += engine::RoundToInt(static_cast<float>(data->GetCost(true)));
    EndlessVorlsData::SetUnits(kinds, lost);
    EndlessVorlsData::SetGold(player.gold + refund);
    // Stored as damage, not as health: 640 left of 1000 is kept as 360, which RestoreSurvivors
    // takes off the next statue.
    if (player.statue) EndlessVorlsData::SetStatueHealthLost(player.statue->maxHealth - player.statue->health);
    // Taken before the day is raised, so the event carries the 0-based day just survived while the
    // log line counts from 1.
    int day = EndlessVorlsData::CurrentDay();
    gc->services.bridge->LogEvent("ENDLESSVORLS_SURVIVED_DAY", "Day",
                                  gc->services.progress->EndlessVorlsDifficultyName() + "_" + std::to_string(day));
    EndlessVorlsData::SetCurrentDay(day + 1);
    engine::LogInfo("level", engine::Cat("Win: ", day + 1));
    // Comes last so that units, gold, statue damage and the new day are written out together.
    progress::FlushPrefs();
}

// ---- spawning ------------------------------------------------------------------------------

float EndlessVorls::NightScale(int day) const {
    // The integer division makes the strength grow in steps. With the defaults (1.5, period 4,
    // first 4 nights) days 0 to 7 give 1, days 8 to 11 give 1.5 and day 12 gives 2.25. A period of
    // 0 turns scaling off instead of dividing by it.
    if (day <= numberOfNoScalingLevelsAtStart || scalingPeriod == 0) return 1.0f;
    return std::pow(scalingFactor, static_cast<float>((day - numberOfNoScalingLevelsAtStart) / scalingPeriod));
}

Unit* EndlessVorls::SpawnUnit(Team* side, UnitType type) {
    GameController* gc = GameController::instance;
    if (!side || !gc) return nullptr;
    Unit* u = side->SpawnUnitNow(type, true, nullptr, nullptr);
    if (!u) return nullptr;
    // Uses the day read in Start, so all spawns of one battle share the same scale, which is then
    // multiplied by the difficulty's own modifiers.
    float m = NightScale(currentDay);
    u->healthMutliplier = m * gc->services.progress->HealthModifier();
    u->damageMultiplier = m * gc->services.progress->DamageModifier();
    return u;
}

Unit* EndlessVorls::BuildUnit(UnitType type) {
    GameController* gc = GameController::instance;
    // Risers come up out of the ground at a place RiserSpawn chooses, so they cannot take the
    // plain spawn below.
    if (type == UnitType::ZOMBIE_RISER) return SpawnRiser();
    return gc ? SpawnUnit(gc->enemyTeam.get(), type) : nullptr;
}

Unit* EndlessVorls::SpawnRiser() {
    GameController* gc = GameController::instance;
    // About 35 of 100 risers come up around the player's army, the rest from their own side's
    // foremost unit onwards.
    return gc ? RiserSpawn(gc->enemyTeam.get(), engine().random().Value() < 0.35f) : nullptr;
}

Unit* EndlessVorls::RiserSpawn(Team* side, bool nearOpponent) {
    Unit* u = SpawnUnit(side, UnitType::ZOMBIE_RISER);
    if (!u) return nullptr;
    auto& random = engine().random();
    float x0 = side->foremostUnit ? side->foremostUnit->X() : side->armyCentreX;
    // The 6 taken off here and the up to 12 added below spread the riser evenly around the
    // opposing army: a centre at 20 gives 14 to 26.
    if (nearOpponent && side->opponent) x0 = side->opponent->armyCentreX - 6.0f;
    GameController* gc = GameController::instance;
    float wallX = gc && gc->friendlyTeam && gc->friendlyTeam->wall ? gc->friendlyTeam->wall->transform().position().x : x0;
    // Never left of the player's wall. Without a wall the limit is x0 itself, which changes
    // nothing.
    float x = std::max(x0 + 12.0f * random.Value(), wallX);
    float y = GameController::Band(random.Value());
    u->SetPosition(engine::Vec3{x, y, u->transform().position().z});
    u->FaceDirection(-1);
    if (engine::Object* dirt = battle::GamePool::HasEffect(engine(), "DirtRise") ? battle::GamePool::GetEffect(engine(), "DirtRise") : nullptr)
        dirt->transform().SetPosition(engine::Vec3{x, y + 0.1f, y - 0.1f});
    if (gc) gc->services.sound->PlayRandomSound("VorlsRiseDirt", transform().position(), 1.0f, false, 128, battle::SoundChannel::DEFAULT);
    // Only the undead class marks its units undead.
    if (u->IsZombie()) static_cast<units::Zombie*>(u)->KnockBackAroundRise();
    return u;
}

void EndlessVorls::SpawnAfterDelay(UnitType type, float delay) {
    // Counted when scheduled, not when it appears, so StateNight knows about units that are still
    // on their way.
    ++scheduledCount;
    pendingSpawns.push_back({type, engine().time().time + delay});
}

void EndlessVorls::RunPendingSpawns() {
    float now = engine().time().time;
    // In order of scheduling; the list is small (a night's wave) and shrinks as it runs.
    for (size_t i = 0; i < pendingSpawns.size();) {
        // An entry not yet due is stepped over; after an erase the index stays, because the next
        // entry has moved into its place. At time 7, entries due at 5, 9 and 6 release the first
        // and the third.
        if (pendingSpawns[i].at > now) {
            ++i;
            continue;
        }
        UnitType type = pendingSpawns[i].type;
        // The type is copied and the entry removed before BuildUnit runs, so nothing refers into
        // the list while the unit is being made.
        pendingSpawns.erase(pendingSpawns.begin() + static_cast<long>(i));
        // Counted even if BuildUnit yields no unit; otherwise one failed spawn would keep the
        // counts apart and the fast forward would never start.
        ++spawnedCount;
        BuildUnit(type);
    }
}

// ---- background, music, lightning -----------------------------------------------------------

void EndlessVorls::LoadBackground() {
    // The base goes first because the background and foreground objects searched below are its
    // own.
    BaseLevel::LoadBackground();
    GameController* gc = GameController::instance;
    auto& templates = engine().templates();
    if (templates.Exists(MOON_TEMPLATE)) {
        moon = engine().Instantiate(MOON_TEMPLATE);
        if (gc && gc->cameraObject) moon->SetParent(gc->cameraObject, false);
        // Read after parenting, so it is relative to the camera when there is one. StateNight
        // starts the moon's descent from here.
        moonStartPosition = moon->transform().localPosition;
        moonStartPosition.z = 20.0f;
    }
    if (gc && gc->backgroundMusic) {
        if (endlessLevelMusic.empty()) {
            // Nothing to cycle through: the night plays in silence rather than dividing by 0.
            if (!warnedMusic) engine::LogWarning("level", "EndlessVorls: endlessLevelMusic is empty; no night music");
            warnedMusic = true;
        } else {
            size_t n = endlessLevelMusic.size();
            // The tracks repeat over the nights: with three of them, day 4 plays index 1.
            gc->backgroundMusic->SetClip(endlessLevelMusic[static_cast<size_t>(EndlessVorlsData::CurrentDay()) % n]);
            gc->backgroundMusic->Play();
        }
    }
    if (templates.Exists(SUN_TEMPLATE)) {
        sun = engine().Instantiate(SUN_TEMPLATE);
        // DestroyBackground finds the sun by this tag.
        sun->SetTag("Sun");
        if (gc && gc->cameraObject) sun->SetParent(gc->cameraObject, true);
        sun->transform().localPosition = sunPositionBeforeRising;
    }
    SetSceneLight(lightIntensityNormal);
    if (backgroundObject) {
        backgroundRenderer = backgroundObject->GetComponentInChildren<engine::RendererComponent>(true);
        if (auto* night = backgroundObject->GetComponentInChildren<EndlessVorlsNightBackground>(true))
            if (engine::Object* stars = night->stars.get())
                for (auto* r : stars->GetComponentsInChildren<engine::RendererComponent>(true)) starRenderers.push_back(r);
    }
    if (foregroundObject) {
        if (auto* rain = foregroundObject->GetComponentInChildren<Rain>(true))
            rainEffect = rain->object().GetComponentInChildren<engine::ParticleSystem>(true);
        if (auto* sign = foregroundObject->GetComponentInChildren<SignPost>(true)) {
            // The night as the scroll and the menu count it (from 1), not the stored 0-based day.
            signText = "(" + Term("Night") + " " + std::to_string(EndlessVorlsData::CurrentDay() + 1) + ")";
            sign->SetText(signText);
        }
    }
}

void EndlessVorls::DestroyBackground() {
    BaseLevel::DestroyBackground();
    for (engine::Object* o : engine().FindAllWithTag("Sun")) engine().Destroy(o);
    // Cleared so that OnDestroy does not destroy the same object a second time. The moon is left
    // for OnDestroy.
    sun = nullptr;
}

void EndlessVorls::OnDestroy() {
    // Moon and sun hang under the camera, which outlives the level.
    if (moon) engine().Destroy(moon);
    if (sun) engine().Destroy(sun);
    moon = sun = nullptr;
    // The render system keeps the sunrise's brightness, which would otherwise carry over into
    // whatever is shown next.
    SetSceneLight(1.0f);
    BaseLevel::OnDestroy();
}

void EndlessVorls::UpdateLightning() {
    float now = engine().time().time;
    if (now <= nextLightningTime) return;
    auto& random = engine().random();
    // The first pass finds 0 and only sets a time, so no night opens with a strike.
    if (nextLightningTime != 0.0f) {
        boltStart = {-10.0f + 20.0f * random.Value(), -5.0f, 19.0f};
        boltEnd = {boltStart.x - 1.0f + 2.0f * random.Value(), 5.0f, 19.0f};
        LightningStrike();
        // Half of the strikes are single, a quarter double and a quarter triple. The repeats come
        // within 0.3 s and reuse the same two ends, so the same bolt seems to flicker.
        if (random.Value() < 0.5f) {
            Invoke("LightningStrike", 0.3f * random.Value(), [this] { LightningStrike(); });
            if (random.Value() < 0.5f) Invoke("LightningStrike", 0.3f * random.Value(), [this] { LightningStrike(); });
        }
    }
    // The next strike is 8 to 28 s away.
    nextLightningTime = now + (10.0f * random.Value() + 4.0f) * 2.0f;
}

void EndlessVorls::LightningStrike() {
    GameController* gc = GameController::instance;
    if (gc) gc->services.sound->PlayRandomSound("Thunder", gc->camera.position, 1.0f, false, 50, battle::SoundChannel::DUCK2);
    if (battle::GamePool::HasEffect(engine(), "Lightning"))
        if (engine::Object* o = battle::GamePool::GetEffect(engine(), "Lightning")) {
            engine::Vec3 origin;
            if (gc && gc->cameraObject) {
                o->SetParent(gc->cameraObject, false);
                origin = gc->cameraObject->transform().position();
            }
            o->transform().localPosition = {};
            // The bolt draws between world points: its camera-local ends are put where the
            // camera looks, or a strike far from the field's middle would fall off screen.
            if (auto* bolt = o->GetComponent<powers::Lightning>()) bolt->Create(origin + boltStart, origin + boltEnd);
        }
    // The sky flashes even when there is no bolt effect to show; StateNight then draws the tint
    // back to the night's colour.
    SetBackgroundColour(engine::Color::White());
}

} // namespace levels
