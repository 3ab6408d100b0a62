#pragma once
// Developer runs: casts given on the command line ("player:HEAL@60"), made at their game
// second through the same roads as in play (the player's through the power bar, the
// computer's through the computer's cast), each reported as one line:
//   cast side=player item=HEAL result=cast left=2
//   cast side=player item=THE_ELITE result=refused reason=no-unit left=1
//   cast side=computer item=QUIVREL_RAIN result=declined
// In a window the camera then looks at what the power does while it lives (the storm's
// current target, the rain, the healed army, the turret, the summons at the statue), so that a
// screenshot of the cast shows it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/ShopItemType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace battle {
class Team;
}
namespace powers {
class Spell;
}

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

    // Where the camera should look for the power cast last, while it lives; none once it has
    // ended or when it has nothing to show.
    std::optional<float> WatchX() const;

    std::vector<ScriptedCast> casts;
    std::function<void(const std::string&)> report;

private:
    void Watch(const ScriptedCast& cast);

    enum class Focus { NONE, STORM, RAIN, OWN_ARMY, OWN_STATUE };
    Focus focus = Focus::NONE;
    engine::Handle<powers::Spell> watched;
    battle::Team* watchedSide = nullptr;
};

} // namespace control
