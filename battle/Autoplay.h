#pragma once
// Entry points for the runtime: registering the battle's component types and starting a
// computer-against-computer battle (the player's side driven by the same team AI), with a
// hook that receives the one result line when a statue falls.
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace battle {

class GameController;

void RegisterComponents();

struct AutoplayResult {
    bool decided = false;
    bool playerWon = false;
    float gameSeconds = 0.0f;
    int playerBuilt = 0, playerLost = 0, computerBuilt = 0, computerLost = 0;
    // Each side's fielded kinds, "MINER:3,ARCHER:2", in kind order.
    std::string playerFielded, computerFielded;
    // Why the battle could not start; empty for a battle that was played.
    std::string error;
    // "winner=player time=123.4 player_built=.. player_lost=.. computer_built=.. computer_lost=.."
    std::string Line() const;
    // "fielded player=MINER:3,ARCHER:2 computer=..." (developer runs print it too).
    std::string FieldedLine() const;
};

// Loads "GameScene" with the level and drives both sides by team AI. onResult runs once,
// when the delayed result call fires (4 s after a win, 3 s after a loss); the runtime prints
// the line and stops. Returns false when the scene or level cannot be loaded.
bool StartAutoplay(engine::Engine& engine, const std::string& level,
                   std::function<void(const AutoplayResult&)> onResult);

// Builds a battle in the current engine without a scene file (the controller object and its
// screen edges), for tests and benchmarks; null when the level template is missing.
GameController* BuildBattle(engine::Engine& engine, const std::string& level, bool autoplay);

} // namespace battle
