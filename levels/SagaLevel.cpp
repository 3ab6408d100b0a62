/*
 * Runs a saga mission, whose level type decides how it is won and whether sunset is a deadline for
 * the player or the signal for the enemy's attack. Update advances sunClock, which times the
 * first-play gift and moves the sun, and then refreshes the countdown on the HUD.
 * CheckWinConditions judges the battle separately, by level type. The sun and the countdown panel
 * hang on objects outside the level, so both are cleaned up when the level goes.
 */
#include "levels/SagaLevel.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudController.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "levels/SagaHooks.h"
#include "progress/SagaProgress.h"
#include "progress/ShopData.h"
#include "units/Statue.h"

#include <cmath>

namespace levels {

using battle::GameController;
using battle::LevelType;

void SagaLevel::Configure(const engine::Fields& fields) {
    BaseLevel::Configure(fields);
    fields.Read("timeForSunToSet", timeForSunToSet);
    fields.Read("sunSetPositionY", sunSetPositionY);
    fields.Read("sunMoonScale", sunMoonScale);
    fields.Read("attackAtSunset", attackAtSunset);
    fields.Read("isMoonInsteadOfSun", isMoonInsteadOfSun);
    fields.Read("friendlyStatueOffset", friendlyStatueOffset);
    fields.Read("itemGiftMessage", itemGiftMessage);
    fields.Read("delayBeforeGifting", delayBeforeGifting);
    goldGifts = ReadGoldGifts(fields);
    // Cleared first so that reading the settings again does not double the gifts. An entry may be
    // a name or an index; one that fits neither is logged and skipped, and the rest still count.
    itemsToGiftOnFirstPlay.clear();
    if (fields.Has("itemsToGiftOnFirstPlay") && fields.json()["itemsToGiftOnFirstPlay"].is_array()) {
        for (const engine::Json& entry : fields.json()["itemsToGiftOnFirstPlay"]) {
            std::optional<progress::ShopItemType> item;
            if (entry.is_string()) item = progress::ShopItemTypeFromName(entry.get<std::string>());
            else if (entry.is_number_integer() && entry.get<int>() >= 0 && entry.get<int>() < progress::SHOP_ITEM_TYPE_COUNT)
                item = static_cast<progress::ShopItemType>(entry.get<int>());
            if (item) itemsToGiftOnFirstPlay.push_back(*item);
            else engine::LogWarning("level", engine::Cat(fields.source(), ": unknown gift item ", engine::DumpJson(entry)));
        }
    }
    // The templates also carry upgradePoints, isDesigningOfLevelFinalized and
    // hasEnemyUserControl for the level designers; the mission list owns the points.
}

// itemsGifted starts as true whenever there is nothing to hand out: an empty list, a battle the
// saga store did not start, or a gift already given on an earlier play.
void SagaLevel::Start() {
    sunClock = 0.0f;
    // Only the mission the saga store started gives its gift (and records it).
    itemsGifted = itemsToGiftOnFirstPlay.empty() || !IsStartedSagaMission() ||
                  progress::SagaProgress::GetSagaProgress().IsSagaGiftGiven();
}

// The wording follows the same switches as the rules: a defence with attackAtSunset announces an
// attack, one without it a time to hold out, and the moon turns sunset into sunrise. Other level
// types give an empty text.
std::string SagaLevel::Objective() {
    switch (levelType) {
    case LevelType::STANDARD: return "Destroy The Enemy Statue";
    case LevelType::ATTACK: return "Destroy The Enemy Statue Before Sunset";
    case LevelType::DEFENCE:
        if (isMoonInsteadOfSun) return attackAtSunset ? "Survive the Attack At Sunrise" : "Survive the Night";
        return attackAtSunset ? "Survive the Attack at Sunset" : "Survive until Sunset";
    default: return "";
    }
}

void SagaLevel::Update() {
    BaseLevel::Update();
    GameController* gc = GameController::instance;
    // Once a side has won, gifts, sun and countdown stop, and the panel is taken down so it does
    // not stay over the result.
    if (!gc || gc->winningTeam) {
        HideCountdown();
        return;
    }
    GiveFirstPlayItems();
    UpdateGoldGifts();
    sunClock += engine().time().deltaTime;
    UpdateSunAndCountdowns();
}

void SagaLevel::CheckWinConditions() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam || !gc->enemyTeam) return;
    battle::Team& player = *gc->friendlyTeam;
    battle::Team& enemy = *gc->enemyTeam;
    const bool playerStatueDown = player.statue && player.statue->IsDead();
    switch (levelType) {
    case LevelType::STANDARD: BaseLevel::CheckWinConditions(); break;
    case LevelType::DEFENCE:
        // The player's fallen statue is tested first, so losing it on the same check that finds no
        // enemies left is still a defeat.
        if (playerStatueDown) {
            gc->Lose();
        } else if (attackAtSunset) {
            // Queued units count: the last one still in the build queue keeps the mission open.
            if (enemy.population == 0) WinAfterDelay();
        } else if (enemy.militaryPopulation == 0) {
            // An empty field is not enough: with two of three spawn groups out and beaten, the
            // third still has to come, so the check ends here.
            for (const battle::SpawnGroup& group : enemyTeam.spawnGroups)
                if (!group.hasSpawned) return;
            WinAfterDelay();
        }
        break;
    case LevelType::ATTACK:
        // Defeat goes before victory: an enemy statue found dead on the first check after sunset
        // no longer wins the mission.
        if (playerStatueDown || IsPastSunset()) gc->Lose();
        else if (enemy.statue && enemy.statue->IsDead()) gc->Win();
        break;
    default: break;
    }
}

// Needs repeated calls, because it only compares times and schedules nothing. With a delay of 3
// and a first call at 100, a call at 102 does nothing and one at 103 wins. Unscaled time keeps a
// slowed game clock from stretching the wait.
void SagaLevel::WinAfterDelay() {
    const float now = engine().time().unscaledTime;
    if (!winTimerStarted) {
        winTimerStarted = true;
        winTimerStart = now;
    }
    if (now - winTimerStart >= winDelay)
        if (GameController* gc = GameController::instance) gc->Win();
}

void SagaLevel::GiveFirstPlayItems() {
    if (itemsGifted || !(sunClock > delayBeforeGifting) || itemsToGiftOnFirstPlay.empty()) return;
    // Set before anything is handed out, so the gift comes once per battle; the record in the
    // store at the end keeps it from coming again on a later play.
    itemsGifted = true;
    currentTutorialMessage.clear();
    ShowTutorialMessage(itemGiftMessage);
    // Drops a hide still pending from an earlier message, which would otherwise cut this one
    // short.
    CancelInvoke("HideTutorialMessage");
    Invoke("HideTutorialMessage", ITEM_GIFT_MESSAGE_SECONDS, [this] { HideTutorialMessage(); });
    for (progress::ShopItemType item : itemsToGiftOnFirstPlay) progress::ShopData::GiveItem(item, 1, true);
    progress::SagaProgress::GetSagaProgress().RecordSagaGiftGiven();
}

// Above two minutes the minutes are rounded to the nearest, so 150 seconds gives 3. From there
// down to just over one minute they are rounded down, so 119 gives 1 and not 2. From 60 on it
// counts seconds, and a negative remainder shows as 0.
SunsetCountdown SagaLevel::DefenceCountdown(float remaining) {
    if (remaining > 120.0f) return {static_cast<int>(std::lround(remaining / 60.0f)), "MinutesUntil"};
    if (remaining > 60.0f) return {static_cast<int>(std::floor(remaining / 60.0f)), "MinutesUntil"};
    return {static_cast<int>(std::lround(std::max(0.0f, remaining))), "SecondsUntil"};
}

void SagaLevel::UpdateSunAndCountdowns() {
    if (sunObject) {
        // A sunset time of zero puts the sun at its end position at once instead of dividing by
        // zero. With a time of 120 and the clock at 30, t is 0.25, so a sun sinking from 4 to -4
        // stands at 2.
        const float t = timeForSunToSet > 0.0f ? engine::Clamp01(sunClock / timeForSunToSet) : 1.0f;
        sunObject->transform().localPosition =
            engine::Vec3{sunStartPosition.x, engine::Lerp(sunStartPosition.y, sunSetPositionY, t), sunStartPosition.z};
    }
    const float r = SecondsToSunset();
    if (levelType == LevelType::ATTACK) {
        // The line ends on the sun's word as a defence's does: "14 seconds until" alone reads cut off.
        if (r <= ATTACK_COUNTDOWN_SECONDS)
            ShowCountdown({static_cast<int>(std::lround(std::max(0.0f, r))), "SecondsUntil"}, true);
        return;
    }
    // Only a defence with a sunset attack goes on from here; in other missions the enemy's stance
    // is left alone.
    if (levelType != LevelType::DEFENCE || !attackAtSunset) return;
    GameController* gc = GameController::instance;
    if (!gc || !gc->enemyTeam) return;
    battle::Team& enemy = *gc->enemyTeam;
    if (!IsPastSunset() && !enemyAttackStarted) {
        ShowCountdown(DefenceCountdown(r), true);
        // Damage to the enemy starts its attack early. The flag stays set, so the countdown does
        // not return, and the block below already acts on it in this same frame.
        if (enemy.lastDamagedTime > 0.0f) enemyAttackStarted = true;
    }
    if (IsPastSunset() || enemyAttackStarted) {
        // The stance is tested first so that the order is given on a change and not on every
        // frame. Until the attack starts, the branch below puts the side back on defence in the
        // same way.
        if (enemy.stance != battle::ArmyStance::ATTACK) enemy.OrderAttack();
        HideCountdown();
    } else if (enemy.stance != battle::ArmyStance::DEFEND) {
        enemy.OrderDefend();
    }
}

// Meant to be called on every frame while the countdown shows, since each call takes the fade one
// step further. The first call switches the panel on with fully transparent text.
void SagaLevel::ShowCountdown(SunsetCountdown countdown, bool withSunWord) {
    control::HudController* hud = control::HudController::instance;
    if (!hud || !hud->attackingAtSunsetPanel) return;
    if (!countdownShown) {
        countdownShown = true;
        hud->attackingAtSunsetPanel->SetActive(true);
        if (hud->attackingAtSunsetText) hud->attackingAtSunsetText->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    }
    engine::Text* text = hud->attackingAtSunsetText.get();
    if (!text) return;
    // White, easing in to full opacity.
    text->color.a = engine::Lerp(text->color.a, 1.0f, engine::Clamp01(10.0f * engine().time().deltaTime));
    // The text is rebuilt only when the number or unit changes. The test comes after the fade,
    // which has to go on while the text stays the same.
    if (countdown.number == shownCountdown.number && countdown.unitTerm == shownCountdown.unitTerm) return;
    shownCountdown = countdown;
    auto word = [this](const char* term) {
        // Without a localization or a translation the term itself is shown, so the line is never
        // left with a gap.
        const engine::Localization* words = engine().Get<engine::Localization>();
        std::string shown = words ? words->GetTerm(term) : std::string();
        return shown.empty() ? std::string(term) : shown;
    };
    std::string line = std::to_string(countdown.number) + " " + word(countdown.unitTerm);
    if (withSunWord) line += " " + word(isMoonInsteadOfSun ? "Sunrise" : "Sunset");
    text->SetText(std::move(line));
}

void SagaLevel::HideCountdown() {
    if (!countdownShown) return;
    countdownShown = false;
    // No countdown gives a negative number, so the next one shown always differs from this and
    // writes its text anew.
    shownCountdown = {-1, ""};
    if (control::HudController* hud = control::HudController::instance)
        if (hud->attackingAtSunsetPanel) hud->attackingAtSunsetPanel->SetActive(false);
}

void SagaLevel::LoadBackground() {
    BaseLevel::LoadBackground();
    const char* name = isMoonInsteadOfSun ? MOON_TEMPLATE : SUN_TEMPLATE;
    sunObject = engine().Instantiate(name);
    if (!sunObject) {
        engine::LogError("level", engine::Cat("no sun template ", name));
        return;
    }
    sunObject->SetTag("Sun");
    GameController* gc = GameController::instance;
    // Placed in the camera's view by its template; it travels with the camera from then on.
    if (gc && gc->cameraObject) sunObject->SetParent(gc->cameraObject, false);
    // Read after the sun is attached to the camera, because UpdateSunAndCountdowns moves it in
    // that same local space. Only the height changes later; x and z stay as found here.
    sunStartPosition = sunObject->transform().localPosition;
    sunObject->transform().localScale = sunObject->transform().localScale * sunMoonScale;
}

// Removes the suns by tag, not just the one this level remembers, and clears the pointer so that
// neither the sun's movement nor OnDestroy touches a destroyed object.
void SagaLevel::DestroyBackground() {
    BaseLevel::DestroyBackground();
    for (engine::Object* o : engine().FindAllWithTag("Sun")) engine().Destroy(o);
    sunObject = nullptr;
}

void SagaLevel::OnDestroy() {
    // The sun hangs under the camera, which outlives the level.
    if (sunObject) engine().Destroy(sunObject);
    sunObject = nullptr;
    // The panel belongs to the HUD, so it would stay on after the level is gone.
    HideCountdown();
    BaseLevel::OnDestroy();
}

} // namespace levels
