#include "control/DevPowerScript.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudInventory.h"
#include "engine/core/Engine.h"
#include "powers/Spell.h"
#include "progress/ShopData.h"

#include <charconv>
#include <cmath>

namespace control {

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
    if (ec != std::errc() || end != seconds.data() + seconds.size() || !std::isfinite(c.atSeconds) || c.atSeconds < 0.0f) {
        error = "--cast: the game second must be a number, not '" + std::string(seconds) + "'";
        return std::nullopt;
    }
    return c;
}

std::string DevPowerScript::Cast(const ScriptedCast& c) {
    std::string line = "cast side=" + std::string(c.player ? "player" : "computer") + " item=" +
                       std::string(progress::ShopItemTypeName(c.item)) + " result=";
    powers::CastResult result = powers::CastResult::DECIDED;
    battle::GameController* gc = battle::GameController::instance;
    if (c.player) {
        if (HudInventory::instance) result = HudInventory::instance->UseItem(c.item);
    } else if (gc && gc->enemyTeam && !gc->winningTeam) {
        result = powers::Spell::ComputerCast(engine(), *gc->enemyTeam, c.item);
    }
    if (result == powers::CastResult::CAST || result == powers::CastResult::DECLINED)
        line += std::string(powers::CastResultName(result));
    else
        line += "refused reason=" + std::string(powers::CastResultName(result));
    if (c.player) line += " left=" + std::to_string(progress::ShopData::GetNumberOfItemInInventory(c.item));
    return line;
}

void DevPowerScript::Update() {
    float now = engine().time().time;
    for (ScriptedCast& c : casts) {
        if (c.done || now < c.atSeconds) continue;
        c.done = true;
        std::string line = Cast(c);
        if (report) report(line);
    }
}

} // namespace control
