/*
 * Turns cast requests written as text into casts at their game second and then steers the camera
 * towards the effect. Update hands due entries to Cast, which goes through the player's item bar
 * or the computer's cast. When the result is CAST, Watch stores the spell, its side and a focus,
 * and WatchX turns these into a world x on later frames. Only one cast is watched at a time, so a
 * later successful one replaces the one before.
 */
#include "control/DevPowerScript.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudInventory.h"
#include "engine/core/Engine.h"
#include "engine/base/Math.h"
#include "powers/AreaPowers.h"
#include "powers/Spell.h"
#include "progress/ShopData.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <charconv>
#include <cmath>

namespace control {

// Cuts at the first colon and the first '@'. For "player:HEAL@60" these are at 6 and 11, so the
// item is the 4 characters from 7 and the seconds start at 12. On success error is left as it was.
std::optional<ScriptedCast> ParseScriptedCast(std::string_view text, std::string& error) {
    size_t colon = text.find(':');
    size_t at = text.find('@');
    if (colon == std::string_view::npos || at == std::string_view::npos || at < colon) {
        error = "--cast takes SIDE:ITEM@SECONDS, not '" + std::string(text) + "'";
        return std::nullopt;
    }
    ScriptedCast c;
    std::string_view side = text.substr(0, colon);
    if (side == "player") c.player = true;
    else if (side == "computer") c.player = false;
    else {
        error = "--cast: the side is player or computer, not '" + std::string(side) + "'";
        return std::nullopt;
    }
    std::string_view itemName = text.substr(colon + 1, at - colon - 1);
    auto item = progress::ShopItemTypeFromName(itemName);
    if (!item) {
        error = "--cast: no shop item named '" + std::string(itemName) + "'";
        return std::nullopt;
    }
    c.item = *item;
    std::string_view seconds = text.substr(at + 1);
    auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), c.atSeconds);
    // from_chars stops at the first character it cannot read, so "60s" is refused because end
    // falls short of the text's end. It also reads "inf" and "nan", hence the isfinite test. Zero
    // is accepted.
    if (ec != std::errc() || end != seconds.data() + seconds.size() || !std::isfinite(c.atSeconds) || c.atSeconds < 0.0f) {
        error = "--cast: the game second must be a number, not '" + std::string(seconds) + "'";
        return std::nullopt;
    }
    return c;
}

std::string DevPowerScript::Cast(const ScriptedCast& c) {
    std::string line = "cast side=" + std::string(c.player ? "player" : "computer") + " item=" +
                       std::string(progress::ShopItemTypeName(c.item)) + " result=";
    // DECIDED stands when no road to a cast exists: no item bar for the player, or for the
    // computer no controller, no enemy team or a battle already won. It is then reported as a
    // refusal.
    powers::CastResult result = powers::CastResult::DECIDED;
    battle::GameController* gc = battle::GameController::instance;
    if (c.player) {
        if (HudInventory::instance) result = HudInventory::instance->UseItem(c.item);
    } else if (gc && gc->enemyTeam && !gc->winningTeam) {
        result = powers::Spell::ComputerCast(engine(), *gc->enemyTeam, c.item);
    }
    // Must follow the cast, because Watch looks the spell up among the side's active powers.
    if (result == powers::CastResult::CAST) Watch(c);
    if (result == powers::CastResult::CAST || result == powers::CastResult::DECLINED)
        line += std::string(powers::CastResultName(result));
    else
        line += "refused reason=" + std::string(powers::CastResultName(result));
    // Read after the cast, so it is the stock that remains.
    if (c.player) line += " left=" + std::to_string(progress::ShopData::GetNumberOfItemInInventory(c.item));
    return line;
}

void DevPowerScript::Watch(const ScriptedCast& c) {
    battle::GameController* gc = battle::GameController::instance;
    watchedSide = !gc ? nullptr : (c.player ? gc->friendlyTeam.get() : gc->enemyTeam.get());
    powers::Spell* spell = watchedSide ? watchedSide->GetActivePower(c.item) : nullptr;
    // Without a side or an active power this empties the handle, and WatchX then returns none
    // whatever focus is chosen below.
    watched = spell;
    // Decided once per cast: the frame step reads the kind, never the class.
    if (dynamic_cast<powers::LightningStorm*>(spell)) focus = Focus::STORM;
    else if (dynamic_cast<powers::ArrowRain*>(spell)) focus = Focus::RAIN;
    else if (dynamic_cast<powers::HealSpell*>(spell)) focus = Focus::OWN_ARMY;
    else if (dynamic_cast<powers::TurretPower*>(spell)) focus = Focus::OWN_STATUE;
    else {
        // Summons and the raised mine come up at the own statue; boosts show on the front,
        // where the camera already is.
        switch (c.item) {
        case progress::ShopItemType::BRANTOR_RAGE:
        case progress::ShopItemType::PIKOVAR_MADNESS:
        case progress::ShopItemType::MINER_GOLD_RUSH:
        case progress::ShopItemType::TRAINING_HASTE: focus = Focus::NONE; break;
        default: focus = Focus::OWN_STATUE; break;
        }
    }
}

std::optional<float> DevPowerScript::WatchX() const {
    powers::Spell* spell = watched.get();
    battle::Team* side = watchedSide;
    battle::GameController* gc = battle::GameController::instance;
    // watchedSide is a plain pointer, so it is compared with the current battle's two teams before
    // anything is read through it.
    if (!spell || !side || !gc || (side != gc->friendlyTeam.get() && side != gc->enemyTeam.get())) return std::nullopt;
    const battle::Team* other = side->opponent;
    float d = static_cast<float>(side->direction);
    switch (focus) {
    case Focus::NONE: return std::nullopt;
    case Focus::STORM: {
        // The static cast holds because Watch sets STORM only after a dynamic_cast to this class
        // succeeded.
        auto* storm = static_cast<powers::LightningStorm*>(spell);
        if (units::Unit* u = storm->striking.get()) return u->X();
        if (other && other->foremostUnit) return other->foremostUnit->X();
        return std::nullopt;
    }
    case Focus::RAIN:
        // The arrows fall all over the field; the enemy's front is where they tell.
        if (other && other->foremostUnit) return other->foremostUnit->X();
        return std::nullopt;
    // Looks 2 units behind the front unit: at x 10 with direction 1 that is 8, with direction -1
    // it is 12.
    case Focus::OWN_ARMY: return side->foremostUnit ? std::optional<float>(side->foremostUnit->X() - 2.0f * d) : std::nullopt;
    case Focus::OWN_STATUE:
        // The statue at the screen's edge, the field in front of it.
        return side->statue ? std::optional<float>(side->statue->X() + 4.0f * d) : std::nullopt;
    }
    return std::nullopt;
}

void DevPowerScript::Update() {
    float now = engine().time().time;
    for (ScriptedCast& c : casts) {
        if (c.done || now < c.atSeconds) continue;
        // Marked before casting and whatever the result, so a refused cast is not tried again.
        c.done = true;
        std::string line = Cast(c);
        if (report) report(line);
    }
    battle::GameController* gc = battle::GameController::instance;
    if (!gc || !gc->cameraObject) return; // headless: nothing is looked at
    if (std::optional<float> x = WatchX()) {
        // Counts as a camera move, so the autoplay camera does not pull back to the front.
        gc->lastCameraInputTime = engine().time().unscaledTime;
        // Covers a fifth of the remaining distance each frame: from 0 towards 10 it goes to 2,
        // then 3.6, then 4.88.
        gc->SetCameraPosition(engine::Lerp(gc->CameraX(), *x, 0.2f), 1.0f);
        if (gc->level) gc->level->UpdateBackgroundParallax();
    }
}

} // namespace control
