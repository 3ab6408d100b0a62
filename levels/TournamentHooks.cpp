/*
 * Passes the end of a tournament battle on to the stored progress, and answers the result screen's
 * questions from the running level's personality. Both store calls load the data before changing
 * it. The opponent's texts come back empty when there is no level or it has no personality.
 */
#include "levels/TournamentHooks.h"

#include "battle/BaseLevel.h"
#include "progress/TournamentData.h"

namespace levels {

namespace {
const battle::LevelPersonality* Opponent() {
    const battle::BaseLevel* level = battle::BaseLevel::instance;
    return level ? level->personality : nullptr;
}
} // namespace

bool TournamentModeHooks::TournamentProgressToNextRound() {
    progress::TournamentData::Load();
    progress::TournamentData::ProgressToNextRound();
    // Asked after the round has advanced, so the answer already counts the battle just won.
    return progress::TournamentData::HasWonTournament();
}

void TournamentModeHooks::FinishTournament() {
    progress::TournamentData::Load();
    progress::TournamentData::FinishTournament();
}

std::vector<std::string> TournamentModeHooks::OpponentWonLines() {
    const battle::LevelPersonality* p = Opponent();
    return p ? p->WonLines() : std::vector<std::string>{};
}

std::vector<std::string> TournamentModeHooks::OpponentLostLines() {
    const battle::LevelPersonality* p = Opponent();
    return p ? p->LostLines() : std::vector<std::string>{};
}

std::string TournamentModeHooks::OpponentName() {
    const battle::LevelPersonality* p = Opponent();
    return p ? std::string(progress::PersonalityTypeName(p->PersonalityKind())) : std::string();
}

} // namespace levels
