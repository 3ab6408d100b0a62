#pragma once
// The tournament store joined to the end of a battle: the round won, the tournament finished,
// and the opponent's name and lines for the result screens.
#include "levels/SagaHooks.h"

namespace levels {

class TournamentModeHooks : public SagaModeHooks {
public:
    bool TournamentProgressToNextRound() override;
    void FinishTournament() override;
    std::vector<std::string> OpponentWonLines() override;
    std::vector<std::string> OpponentLostLines() override;
    // The opponent's type name: the result screen's portraits are named after the types.
    std::string OpponentName() override;
};

} // namespace levels
