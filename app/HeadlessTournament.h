#pragma once
// `--tournament`: one natural step of the stored tournament from the command line. A wait
// only says how long is left; a result screen is left as a player leaving it would (a loss
// given up); a won bracket receives its crown; otherwise the coming round is played by
// autoplay, a new tournament starting at the given difficulty. Then one line says where the
// tournament stands:
//   tournament state=IN_PROGRESS tier=3 round="Quarter Finals" opponent="Granny Maud" crowns=0/0/0 wait=0
#include "engine/runtime/CommandLine.h"

#include <string>

namespace engine {
class Engine;
}

namespace game {

// The line for the stored tournament as it stands.
std::string TournamentLine();

// False (with error set) when the options cannot be run. On true the run either ends at once
// (nothing to play) or has started the round's battle, which prints and quits when decided.
bool RunTournamentStep(engine::Engine& engine, const engine::RuntimeOptions& options, std::string& error);

} // namespace game
