#include "app/HeadlessTournament.h"

#include "battle/Autoplay.h"
#include "battle/GameController.h"
#include "engine/core/Engine.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/TournamentData.h"

#include <cstdio>
#include <memory>
#include <random>

namespace game {

using progress::TournamentData;
using progress::TournamentState;

namespace {

const char* StateName(TournamentState s) {
    switch (s) {
    case TournamentState::WAITING: return "WAITING";
    case TournamentState::READY_TO_START: return "READY_TO_START";
    case TournamentState::IN_PROGRESS: return "IN_PROGRESS";
    case TournamentState::WIN_LOSS: return "WIN_LOSS";
    }
    return "WAITING";
}

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Quoted: round and opponent names have spaces.
std::string Quoted(const std::string& text) { return "\"" + (text.empty() ? std::string("-") : text) + "\""; }

progress::Difficulty DifficultyNamed(const std::string& name) {
    if (name == "HARD") return progress::Difficulty::HARD;
    if (name == "INSANE") return progress::Difficulty::INSANE;
    return progress::Difficulty::NORMAL;
}

// Nothing to play this run: the line, and the run ends before its first frame.
bool Done(engine::Engine& engine) {
    Print(TournamentLine());
    engine.Quit(0);
    return true;
}

} // namespace

std::string TournamentLine() {
    TournamentData::Load();
    const progress::PersonalityEntry* opponent = TournamentData::GetOpponent(0);
    return "tournament state=" + std::string(StateName(TournamentData::GetTournamentState())) +
           " tier=" + std::to_string(TournamentData::tier) + " round=" + Quoted(TournamentData::GetTournamentRound()) +
           " opponent=" + Quoted(opponent ? opponent->personalityName : std::string()) + " crowns=" +
           std::to_string(TournamentData::crownsNormal) + "/" + std::to_string(TournamentData::crownsHard) + "/" +
           std::to_string(TournamentData::crownsInsane) + " wait=" + std::to_string(TournamentData::SecondsToWait());
}

bool RunTournamentStep(engine::Engine& engine, const engine::RuntimeOptions& options, std::string& error) {
    // A seeded run draws the same bracket and round levels every time.
    if (options.seed) {
        auto stream = std::make_shared<std::mt19937>(*options.seed);
        progress::SetRandomSource([stream] { return std::uniform_real_distribution<float>(0.0f, 0.9999f)(*stream); });
    }
    TournamentData::Load();
    switch (TournamentData::GetTournamentState()) {
    case TournamentState::WAITING: return Done(engine);
    case TournamentState::WIN_LOSS:
        // The result screen is left: a won tournament's by a tap, a lost one given up (the
        // command line pays no gems to continue).
        TournamentData::shouldShowWinLoss = false;
        TournamentData::Save();
        return Done(engine);
    case TournamentState::READY_TO_START:
        if (!TournamentData::HasEnoughPersonalities()) {
            error = "--tournament: too few opponents in the content to draw a bracket";
            return false;
        }
        TournamentData::StartTournament(DifficultyNamed(options.difficulty));
        break;
    case TournamentState::IN_PROGRESS: break;
    }
    if (TournamentData::HasWonTournament()) {
        // The crown is received.
        TournamentData::FinishTournament();
        return Done(engine);
    }
    const progress::PersonalityEntry* opponent = TournamentData::GetOpponent(0);
    const progress::LevelData* level = TournamentData::GetNextRoundLevel();
    if (!opponent || !level) {
        error = "--tournament: the bracket offers no round to play";
        return false;
    }
    // As the ladder prepares a round: the tournament's slot with the round's points (left
    // unspent: the command line skips the armory).
    progress::CampaignData::SetSaveSlot(progress::CampaignData::TOURNAMENT_SAVE_SLOT);
    progress::CampaignData::Reset();
    progress::CampaignData::upgradePoints = level->upgradePoints;
    progress::CampaignData::level = 12;
    progress::CampaignData::difficulty = TournamentData::difficulty;
    progress::CampaignData::Save();
    battle::GameController::personalityToLoad = opponent->asset;
    const bool started = battle::StartAutoplay(engine, level->levelName, [&engine](const battle::AutoplayResult& result) {
        if (!result.error.empty()) {
            std::fprintf(stderr, "statuewars: the battle cannot start: %s\n", result.error.c_str());
            engine.Quit(1);
            return;
        }
        Print(result.Line());
        Print(TournamentLine());
        engine.Quit(0);
    });
    if (!started) error = "--tournament: the round's battle could not be started";
    return started;
}

} // namespace game
