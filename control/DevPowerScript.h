#pragma once
// Developer runs: casts given on the command line ("player:HEAL@60"), made at their game
// second through the same roads as in play (the player's through the power bar, the
// computer's through the computer's cast), each reported as one line:
//   cast side=player item=HEAL result=cast left=2
//   cast side=player item=THE_ELITE result=refused reason=no-unit left=1
//   cast side=computer item=QUIVREL_RAIN result=declined
#include "engine/core/Component.h"
#include "progress/ShopItemType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace control {

struct ScriptedCast {
    bool player = true;
    progress::ShopItemType item = progress::ShopItemType::HEAL;
    float atSeconds = 0.0f;
    bool done = false;
};

// "SIDE:ITEM@SECONDS"; none (with the reason in error) when it does not read.
std::optional<ScriptedCast> ParseScriptedCast(std::string_view text, std::string& error);

class DevPowerScript : public engine::Component {
public:
    void Update() override;
    // Makes one cast now and returns its line.
    std::string Cast(const ScriptedCast& cast);

    std::vector<ScriptedCast> casts;
    std::function<void(const std::string&)> report;
};

} // namespace control
