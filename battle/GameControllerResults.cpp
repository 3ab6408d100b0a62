// The end of a battle. Win and Lose schedule DelayedWin and DelayedLose; these record the
// result in the stores first (campaign progress and clock, gems, stars, achievements), then
// fill and show the result screens, and tell the result hook last, so a headless run that
// stops on the hook has already written everything. The screens' buttons come back here
// (ShowUnlockOrQuit, Restart, Quit) to choose the scene that follows.
#include "battle/BaseLevel.h"
#include "battle/CampaignLevels.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "progress/CampaignData.h"
#include "progress/LootBoxData.h"
#include "progress/ShopData.h"

#include <cmath>

namespace battle {

using progress::CampaignData;
using progress::LootBoxData;

namespace {

// The battle's seconds count whole, as the campaign clock has always kept them.
float WholeSeconds(float seconds) { return std::floor(std::max(0.0f, seconds)); }

} // namespace

float GameController::SecondsSinceLevelLoaded() const {
    return level ? WholeSeconds(engine().time().time - level->loadedAt) : 0.0f;
}

std::vector<UnlockedUnitKind> GameController::UnlocksForLevel(int reached) {
    switch (reached) {
    case 2: return {UnlockedUnitKind::ARCHER, UnlockedUnitKind::CASTLE_ARCHER};
    case 4: return {UnlockedUnitKind::BRANTOR};
    case 5: return {UnlockedUnitKind::PIKOVAR};
    case 7: return {UnlockedUnitKind::ZORCANTH};
    case 10: return {UnlockedUnitKind::GIANT};
    default: return {};
    }
}

bool GameController::BeginResult(bool playerWon) {
    if (resultShown) return false;
    resultShown = true;
    // The giant boss level calls DelayedWin without Win: the winner is recorded here, and
    // the pending delayed call (if any) can no longer run a second result.
    CancelInvoke("DelayedWin");
    CancelInvoke("DelayedLose");
    if (!hasEnded) {
        hasEnded = true;
        winningTeam = playerWon ? friendlyTeam.get() : enemyTeam.get();
        decidedAt = engine().time().time;
    }
    engine::LogInfo("battle", engine::Cat(playerWon ? "battle won after " : "battle lost after ",
                                          FormatTime(static_cast<int>(decidedAt - startedAt))));
    services.bridge->HideBannerAd();
    return true;
}

void GameController::GrantGems() {
    services.hud->SetWinScreenShown(true);
    gemReward = writesProgress ? progress::ShopData::GenerateGems(static_cast<int>(std::floor(engine().time().time)),
                                                                  CampaignData::difficulty)
                               : 0;
}

// ---- DelayedWin ---------------------------------------------------------------------------

void GameController::DelayedWin() {
    if (!BeginResult(true)) return;
    const GameType type = level ? level->GetGameType() : GameType::CAMPAIGN;
    WinScreenContent content;
    switch (type) {
    case GameType::CAMPAIGN: CampaignWin(); break;
    case GameType::TOURNAMENT: TournamentWin(content); break;
    case GameType::ENDLESS_VORLS: EndlessVorlsWin(content); break;
    case GameType::SAGA: SagaWin(content); break;
    }
    if (services.bridge->Channel() == AdChannel::XIAO_MI) services.bridge->ShowNativeAd(2, 0, 2);
    services.result->BattleDecided(true);
}

void GameController::CampaignWin() {
    ProgressHooks& progress = *services.progress;
    services.bridge->LogEvent("CLASSIC_WIN", "Level", progress.DifficultyName() + "_" + std::to_string(progress.CampaignLevel()));
    WinScreenContent content;
    content.background = WinScreenContent::Background::STANDARD;
    content.messageKey = level ? level->winMessage : std::string();
    unlockedKinds.clear();
    const float seconds = SecondsSinceLevelLoaded();

    if (!writesProgress) {
        // A battle from the command line without a slot: the screens, and nothing stored.
        engine().time().timeScale = 0.0f;
        services.hud->HideHud();
        GrantGems();
        content.time = FormatTime(static_cast<int>(seconds));
        services.hud->FillWinScreen(content);
        services.hud->FadeOut();
        return;
    }

    CampaignData::Load();
    const bool wasFinished = CampaignData::isCampaignFinished;
    const int before = CampaignData::level;
    // The level played: until every level is authored the campaign steps over the missing
    // ones, so a win above the campaign's level advances once for each level up to it, as if
    // the skipped ones had been won (points, the sword award and unit unlocks included).
    const int played = CampaignLevelNumber(GameLevel);
    if (played > 0) CampaignData::campaignMapLevelSelected = played;
    const int advances = !wasFinished && played > before ? played - before + 1 : 1;
    bool more = true;
    for (int i = 0; i < advances && more; ++i) more = CampaignData::NextLevel();
    if (!wasFinished)
        for (int reached = before + 1; reached <= CampaignData::level; ++reached)
            for (UnlockedUnitKind kind : UnlocksForLevel(reached)) unlockedKinds.push_back(kind);
    if (!wasFinished) {
        CampaignData::time += seconds;
        CampaignData::totalTime += seconds;
    }

    engine().time().timeScale = 0.0f;
    services.hud->HideHud();
    GrantGems();
    CampaignData::Save();
    services.hud->SetWinScreenShown(false);

    if (wasFinished || more) {
        services.hud->SetWinScreenShown(true);
        LootBoxData::AwardStars(LootBoxData::STARS_FOR_CAMPAIGN);
        content.time = FormatTime(static_cast<int>(seconds));
        services.hud->FillWinScreen(content);
        services.hud->FadeOut();
        CampaignData::Save();
        return;
    }
    // The last level has just been won.
    switch (CampaignData::difficulty) {
    case progress::Difficulty::NORMAL: services.achievements->Unlock("FINISH_NORMAL"); break;
    case progress::Difficulty::HARD: services.achievements->Unlock("FINISH_HARD"); break;
    case progress::Difficulty::INSANE: services.achievements->Unlock("FINISH_INSANE"); break;
    }
    LootBoxData::AwardStars(LootBoxData::STARS_FOR_COMPLETING_CAMPAIGN);
    if (CampaignData::upgradePoints == 24) services.achievements->Unlock("DONT_NEED_NO_UPGRADES");
    CampaignData::Save();
    leaving = true;
    services.scenes->LoadScene("EndOfGameScene", false);
}

void GameController::TournamentWin(WinScreenContent& content) {
    ProgressHooks& progress = *services.progress;
    ModeHooks& modes = *services.modes;
    services.bridge->LogEvent("TOURNAMENT_WIN", "Round",
                              progress.TournamentDifficultyName() + "_" + std::to_string(progress.TournamentTier()));
    content.background = WinScreenContent::Background::TOURNAMENT;
    content.portrait = modes.OpponentName();
    // A round opened by its level name alone (the command line) is no round of the stored tournament.
    const bool wonTournament = writesProgress && modes.TournamentProgressToNextRound();
    services.hud->HideHud();
    engine().time().timeScale = 0.0f;
    GrantGems();
    if (writesProgress) CampaignData::Save();
    services.hud->SetWinScreenShown(false);
    services.hud->SetWinScreenShown(true);
    // After the screen's own hide and show, which takes the star bar down with it.
    if (writesProgress)
        LootBoxData::AwardStars(wonTournament ? LootBoxData::STARS_FOR_WINNING_TOURNAMNET : LootBoxData::STARS_FOR_TOURNAMNET);
    content.time = FormatTime(static_cast<int>(SecondsSinceLevelLoaded()));
    const std::vector<std::string> lines = modes.OpponentLostLines();
    if (!lines.empty())
        content.messageKey = lines[static_cast<size_t>(engine().cosmeticRandom().Range(0, static_cast<int>(lines.size())))];
    services.hud->FillWinScreen(content);
    services.hud->FadeOut();
}

void GameController::EndlessVorlsWin(WinScreenContent& content) {
    ModeHooks& modes = *services.modes;
    content.background = WinScreenContent::Background::ENDLESS;
    if (writesProgress) {
        CampaignData::Load();
        CampaignData::upgradePoints = std::min(CampaignData::MAX_UPGRADE_POINTS, CampaignData::upgradePoints + 2);
        CampaignData::Save();
    }
    services.hud->HideHud();
    engine().time().timeScale = 0.0f;
    GrantGems();
    if (writesProgress) CampaignData::Save();
    services.hud->SetWinScreenShown(false);
    services.hud->SetWinScreenShown(true);
    // After the screen's own hide and show, which takes the star bar down with it.
    if (writesProgress) LootBoxData::AwardStars(LootBoxData::STARS_FOR_ENDLESS_VORLS);
    content.killsTotal = modes.EndlessVorlsKills();
    content.killsTonight = content.killsTotal - modes.EndlessVorlsKillsBeforeNight();
    content.time = FormatTime(static_cast<int>(SecondsSinceLevelLoaded()));
    services.hud->FillWinScreen(content);
    services.hud->FadeOut();
}

void GameController::SagaWin(WinScreenContent& content) {
    engine().time().timeScale = 0.0f;
    services.hud->HideHud();
    GrantGems();
    if (writesProgress) LootBoxData::AwardStars(LootBoxData::STARS_FOR_MISSION);
    content.time = FormatTime(static_cast<int>(SecondsSinceLevelLoaded()));
    content.messageKey = "MissionWin";
    services.hud->FillWinScreen(content);
    services.modes->RecordSagaLevelComplete();
    services.hud->FadeOut();
    if (writesProgress) CampaignData::Save();
}

// ---- DelayedLose --------------------------------------------------------------------------

void GameController::DelayedLose() {
    if (!BeginResult(false)) return;
    engine().time().timeScale = 0.0f;
    services.hud->HideHud();
    ProgressHooks& progress = *services.progress;
    switch (level ? level->GetGameType() : GameType::CAMPAIGN) {
    case GameType::CAMPAIGN:
        services.bridge->LogEvent("CLASSIC_LOSE", "Level",
                                  progress.DifficultyName() + "_" + std::to_string(progress.CampaignLevel()));
        if (writesProgress) {
            CampaignData::Load();
            // A defeat counts toward the whole play time, not the campaign's own clock.
            if (!CampaignData::isCampaignFinished) {
                CampaignData::totalTime += SecondsSinceLevelLoaded();
                CampaignData::Save();
            }
        }
        services.hud->ShowDefeatScreen();
        break;
    case GameType::TOURNAMENT:
        if (writesProgress) services.modes->FinishTournament();
        Quit();
        break;
    case GameType::ENDLESS_VORLS:
        services.bridge->LogEvent("ENDLESSVORLS_LOSE", "Day",
                                  progress.EndlessVorlsDifficultyName() + "_" + std::to_string(progress.EndlessVorlsCurrentDay()));
        Quit();
        break;
    case GameType::SAGA: services.hud->ShowDefeatScreen(); break;
    }
    if (services.bridge->Channel() == AdChannel::XIAO_MI) services.bridge->ShowNativeAd(2, 0, 2);
    services.result->BattleDecided(false);
}

// ---- leaving ------------------------------------------------------------------------------

void GameController::Quit() {
    // One way out per battle: a second press while the next scene loads changes nothing.
    if (leaving) return;
    leaving = true;
    engine().time().timeScale = 0.0f;
    services.sound->StopAllSounds();
    const bool playerWon = winningTeam && winningTeam == friendlyTeam.get();
    std::string scene;
    switch (level ? level->GetGameType() : GameType::CAMPAIGN) {
    case GameType::ENDLESS_VORLS:
        if (!playerWon) services.modes->FinishEndlessVorlsRun();
        scene = playerWon ? "ArmoryScene" : "EndOfVorlsScene";
        // Without an armory the next night starts from the survival menu.
        if (playerWon && !engine().scenes().Exists(scene)) scene = "EndlessVorlsScene";
        break;
    case GameType::CAMPAIGN: ReturnToCampaignMenu(); return;
    case GameType::TOURNAMENT:
        if (!playerWon) {
            if (writesProgress) services.modes->FinishTournament();
            ProgressHooks& progress = *services.progress;
            services.bridge->LogEvent("TOURNAMENT_LOSE", "Round",
                                      progress.TournamentDifficultyName() + "_" + std::to_string(progress.TournamentTier()));
        }
        scene = "TournamentScene";
        // Without the tournament's menus the battle goes back to the start screen.
        if (!engine().scenes().Exists(scene)) scene = "StartScene";
        break;
    case GameType::SAGA: scene = "StartScene"; break;
    }
    services.scenes->LoadScene(scene, true);
}

void GameController::ReturnToCampaignMenu() {
    leaving = true;
    // A battle started without a campaign has no map to return to.
    if (!writesProgress) {
        services.scenes->LoadScene("StartScene", true);
        return;
    }
    const bool playerWon = winningTeam && winningTeam == friendlyTeam.get();
    CampaignData::Load();
    services.scenes->LoadScene(CampaignData::isCampaignFinished || !playerWon ? "CampaignLevelScene" : "ArmoryScene", true);
}

void GameController::ShowUnlockOrQuit() {
    // Only the kinds this win unlocked: replaying an earlier level unlocks nothing again.
    if (unlockedKinds.empty() || !services.hud->ShowUnitUnlocked(unlockedKinds)) Quit();
    unlockedKinds.clear();
    if (services.bridge->Channel() == AdChannel::GOOGLE_PLAY) services.bridge->ShowInterstitialAd("time");
}

void GameController::Restart() {
    if (leaving) return;
    leaving = true;
    engine().time().timeScale = 1.0f;
    switch (level ? level->GetGameType() : GameType::CAMPAIGN) {
    case GameType::CAMPAIGN:
        if (writesProgress) {
            CampaignData::Load();
            if (!CampaignData::isCampaignFinished) {
                CampaignData::totalTime += SecondsSinceLevelLoaded();
                CampaignData::Save();
            }
        }
        engine().scenes().LoadScene("GameScene");
        break;
    case GameType::TOURNAMENT:
        if (writesProgress) services.modes->FinishTournament();
        services.scenes->LoadScene("Tournament", true);
        break;
    case GameType::ENDLESS_VORLS: services.scenes->LoadScene("EndlessVorlsScene", true); break;
    case GameType::SAGA: services.modes->RestartSagaMission(); break;
    }
}

void GameController::SaveAndQuitForEndlessVorls() {
    if (engine().time().time - (level ? level->loadedAt : 0.0f) < 30.0f) {
        leaving = true;
        services.scenes->LoadScene("EndlessVorlsPlay", true);
    } else {
        endlessVorlsCanNotSaveAndQuit = true;
    }
}

} // namespace battle
