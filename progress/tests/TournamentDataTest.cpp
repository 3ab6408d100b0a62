/*
 * Checks the tournament's static state, from drawing a bracket through playing its rounds to the
 * wait for the next one, along with the record that stores it. The bracket is a tree of five
 * levels, with the champion in level 0 and the sixteen entrants in level 4, and the tier counts
 * down from 4 as the player wins. The fixture supplies the clock and the random source, so waiting
 * times are exact and draws can be repeated. Several tests edit the stored JSON and load it again
 * to see which parts are kept and which are replaced.
 */
#include "progress/TournamentData.h"
#include "progress/tests/ProgressTestSupport.h"

#include "engine/data/Json.h"

#include <fstream>
#include <random>
#include <set>

namespace progress {
namespace {

using testing::StoreTest;
using TD = TournamentData;
using PT = PersonalityType;

constexpr std::int64_t NOW = 5'000'000'000; // past 2^32: the record keeps it as text

// Gives the tournament a clock that reads the member now, so a test moves time by changing that
// member. The clock is set again after each reset or restart.
class TournamentDataTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        TD::SetClock([this] { return now; });
    }
    // The generator sits behind a shared pointer, so it outlives this call and copies of the
    // function draw from one sequence. The upper bound of 0.9999 keeps each value below 1 even if
    // the distribution rounds up to its limit.
    void Seed(unsigned seed) {
        auto rng = std::make_shared<std::mt19937>(seed);
        SetRandomSource([rng] { return std::uniform_real_distribution<float>(0.0f, 0.9999f)(*rng); });
    }
    // The type must have a loaded personality, because the pointer is used without a check.
    static OpponentTier TierOf(PT t) { return TD::GetPersonality(t)->tier; }
    // The partner of the player's pair in bracket level j.
    static PT PlayersPartner(size_t j) {
        // Entries pair up as (0,1), (2,3) and so on. j must be at least 1, as level 0 holds a
        // single entry and has no partner to return.
        const auto& level = TD::tournamentTree[j];
        for (size_t i = 0; i < level.size(); i += 2) {
            if (level[i] == PT::PLAYER) return level[i + 1];
            if (level[i + 1] == PT::PLAYER) return level[i];
        }
        // Without a pair for the player the result is PLAYER, which cannot be a real partner and
        // so fails the comparisons made with it.
        return PT::PLAYER;
    }
    // Parses what is in storage, not the static fields, so it shows only what has been saved.
    engine::Json StoredRecord() const {
        engine::Json j;
        EXPECT_TRUE(engine::TryParseJson(Stored(TD::STORAGE_KEY), j));
        return j;
    }
    // Changes the stored record behind the store's back, then resets the static state so that the
    // next load has to read the edited text. The caller makes that load itself.
    void StoreEdited(const std::function<void(engine::Json&)>& edit) {
        engine::Json j = StoredRecord();
        edit(j);
        prefs->SetString(TD::STORAGE_KEY, engine::DumpJson(j));
        TD::ResetForTests();
        TD::SetClock([this] { return now; });
    }

    std::int64_t now = NOW;
};

TEST_F(TournamentDataTest, AFreshInstallGetsABracketAtTheFirstRoundAndStoresIt) {
    TD::Load();
    EXPECT_EQ(TD::tier, 4);
    EXPECT_EQ(TD::tournamentTree.size(), 5u);
    EXPECT_EQ(TD::GetTournamentState(), TournamentState::READY_TO_START);
    const std::string stored = Stored(TD::STORAGE_KEY);
    // rfind with position 0 finds the text only at the very start, so this compares a prefix. The
    // rest of the ladder is drawn at random and cannot be spelled out here.
    EXPECT_EQ(stored.rfind(R"({"tier":4,"crownsNormal":0,"crownsHard":0,"crownsInsane":0,"avatar":"Miner","difficulty":0,)"
                           R"("shouldShowWinLoss":false,"hasStarted":false,"lastTournamentFinishTime":"0","tournamentLadder":[["PLAYER"],)",
                           0),
              0u)
        << stored;
    EXPECT_TRUE(TD::HasEnoughPersonalities());
    EXPECT_EQ(TD::data->avatars.size(), 6u);
    EXPECT_GE(TD::data->levels.size(), 6u);
}

TEST_F(TournamentDataTest, BracketsOverManySeeds) {
    TD::Load();
    std::set<std::string> levelNames;
    for (const LevelData& row : TD::data->levels) levelNames.insert(row.levelName);
    std::set<PT> firstRoundOpponents;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Seed(seed);
        ASSERT_TRUE(TD::GenerateTournament());
        const auto& tree = TD::tournamentTree;
        ASSERT_EQ(tree.size(), 5u);
        // The player is entered as champion from the start: the tree describes the path on which
        // the player wins each round.
        EXPECT_EQ(tree[0], std::vector<PT>{PT::PLAYER});
        for (size_t j = 1; j < 5; ++j) {
            // The levels hold 1, 2, 4, 8 and 16 entries.
            ASSERT_EQ(tree[j].size(), size_t{1} << j);
            // Entry k of a level must be one of the pair 2k and 2k + 1 in the level below it:
            // entry 3 of level 2 comes from entries 6 or 7 of level 3.
            for (size_t k = 0; k < tree[j - 1].size(); ++k)
                EXPECT_TRUE(tree[j - 1][k] == tree[j][2 * k] || tree[j - 1][k] == tree[j][2 * k + 1]) << "level " << j << " pair " << k;
        }
        // The player meets BOTTOM, MID, MID and TOP on the way to the crown.
        const OpponentTier expected[] = {OpponentTier::TOP, OpponentTier::TOP, OpponentTier::MID, OpponentTier::MID, OpponentTier::BOTTOM};
        // The table is indexed by level, so it is read backwards in playing order: level 4 is the
        // first round and level 1 the final. Its entry 0 only fills the place of the champion's
        // level.
        for (size_t j = 1; j < 5; ++j) EXPECT_EQ(TierOf(PlayersPartner(j)), expected[j]) << "level " << j;
        // Sixteen different entrants: eight named, seven fillers and the player.
        std::set<PT> entrants(tree[4].begin(), tree[4].end());
        // A set drops duplicates, so a size of 16 means that no entrant appears twice.
        EXPECT_EQ(entrants.size(), 16u);
        int named = 0, fillers = 0;
        // The condition picks which counter to raise, and the player adds 0 to it. That leaves 8 +
        // 7 = 15 opponents.
        for (PT t : tree[4]) (IsFillerType(t) ? fillers : named) += t == PT::PLAYER ? 0 : 1;
        EXPECT_EQ(named, 8);
        EXPECT_EQ(fillers, 7);
        // The queue: the level-1 TOP entrant meets the BOTTOM one drawn for the queue; in
        // level 3 the three others meet MID, MID and TOP, in entry order.
        for (size_t i = 0; i < 2; ++i)
            if (tree[1][i] != PT::PLAYER) {
                const auto& pair = tree[2];
                // The other finalist, at index i, came out of the pair 2i and 2i + 1 one level
                // down; whichever of the two is not the finalist is the one it beat.
                PT partner = pair[2 * i] == tree[1][i] ? pair[2 * i + 1] : pair[2 * i];
                EXPECT_EQ(TierOf(partner), OpponentTier::BOTTOM);
                EXPECT_FALSE(IsFillerType(partner));
            }
        // Collects, from left to right, whom each of the three non-player entries of level 2 beat
        // in level 3. The order matters in the comparison below.
        std::vector<OpponentTier> queued;
        for (size_t k = 0; k < tree[2].size(); ++k) {
            if (tree[2][k] == PT::PLAYER) continue;
            PT partner = tree[3][2 * k] == tree[2][k] ? tree[3][2 * k + 1] : tree[3][2 * k];
            queued.push_back(TierOf(partner));
        }
        EXPECT_EQ(queued, (std::vector<OpponentTier>{OpponentTier::MID, OpponentTier::MID, OpponentTier::TOP}));
        ASSERT_EQ(TD::roundLevels.size(), 5u);
        // Five distinct names: no level is played twice in one tournament.
        EXPECT_EQ(std::set<std::string>(TD::roundLevels.begin(), TD::roundLevels.end()).size(), 5u);
        for (const std::string& name : TD::roundLevels) EXPECT_TRUE(levelNames.count(name)) << name;
        firstRoundOpponents.insert(PlayersPartner(4));
    }
    // Asks only for two different opponents over 60 seeds, so the check does not depend on the
    // exact numbers a standard library's distribution yields.
    EXPECT_GE(firstRoundOpponents.size(), 2u) << "the draw is not random";
}

TEST_F(TournamentDataTest, OpponentsAlongTheBracket) {
    TD::Load();
    EXPECT_EQ(TD::GetOpponent(0)->type, PlayersPartner(4));
    // Argument 0 asks for the opponent of the current round and 1 for the one before it, one level
    // further down the tree. At tier 4 that would be level 5, which does not exist.
    EXPECT_EQ(TD::GetOpponent(1), nullptr) << "nobody beaten yet";
    TD::ProgressToNextRound();
    EXPECT_EQ(TD::GetOpponent(0)->type, PlayersPartner(3));
    EXPECT_EQ(TD::GetOpponent(1)->type, PlayersPartner(4));
    // The round levels are indexed by tier, and one win has brought the tier from 4 to 3.
    EXPECT_EQ(TD::GetNextRoundLevel()->levelName, TD::roundLevels[3]);
    // Three more wins bring the tier to 0: the tournament is won and no opponent is left ahead.
    for (int i = 0; i < 3; ++i) TD::ProgressToNextRound();
    EXPECT_TRUE(TD::HasWonTournament());
    EXPECT_EQ(TD::GetOpponent(0), nullptr);
    EXPECT_EQ(TD::GetOpponent(1)->type, PlayersPartner(1));
    // Two steps from tier 0 would give -2, but the tier stops at -1.
    TD::ProgressToNextRound();
    TD::ProgressToNextRound();
    EXPECT_EQ(TD::tier, -1) << "the floor";
}

TEST_F(TournamentDataTest, RoundNames) {
    TD::Load();
    const struct {
        int tier;
        const char* text;
    } cases[] = {{0, "<Finished>"}, {1, "<Finals>"}, {2, "<Semi Finals>"}, {3, "<Quater Finals>"}, {4, "<First Round>"}, {5, ""}, {-1, ""}};
    for (const auto& c : cases) {
        // Sets the tier directly, without playing. Values outside 0 to 4 give an empty text.
        TD::tier = c.tier;
        EXPECT_EQ(TD::GetTournamentRound(), c.text) << c.tier;
    }
}

TEST_F(TournamentDataTest, DamagedRecordsGetANewBracketAndKeepTheRest) {
    using Edit = std::function<void(engine::Json&)>;
    // Each edit is applied to a newly drawn, valid record, so a row shows the effect of its own
    // damage alone.
    const struct {
        const char* name;
        Edit edit;
    } cases[] = {
        {"a level too short", [](engine::Json& j) { j["tournamentLadder"][3].erase(0); }},
        {"four levels", [](engine::Json& j) { j["tournamentLadder"].erase(4); }},
        {"champion not the player", [](engine::Json& j) { j["tournamentLadder"][0][0] = "GRANDMA"; }},
        {"winner from another pair",
         [](engine::Json& j) {
             auto& l = j["tournamentLadder"][4];
             // Swapping the first and last entrants keeps sixteen different names, so counting or
             // looking for duplicates cannot notice it; only the link to the level above can.
             std::swap(l[0], l[15]);
         }},
        {"player missing from a level",
         [](engine::Json& j) {
             for (auto& e : j["tournamentLadder"][2])
                 if (e == "PLAYER") e = "PRO";
         }},
        {"unknown name", [](engine::Json& j) { j["tournamentLadder"][4][1] = "NOBODY"; }},
        {"tier out of range", [](engine::Json& j) { j["tier"] = 9; }},
        {"four round levels", [](engine::Json& j) { j["roundLevels"].erase(0); }},
        {"unknown round level", [](engine::Json& j) { j["roundLevels"][2] = "../../etc"; }},
        {"ladder not an array", [](engine::Json& j) { j["tournamentLadder"] = "x"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both storage and static state, so the load below draws a bracket as on a new
        // install and nothing carries over from the previous row.
        prefs->DeleteAll();
        TD::ResetForTests();
        TD::SetClock([this] { return now; });
        TD::Load();
        // The values that must survive are set first and the damage last, so the row's edit has
        // the final word.
        StoreEdited([&](engine::Json& j) {
            j["crownsHard"] = 2;
            j["avatar"] = "Quivrel";
            j["hasStarted"] = true;
            j["lastTournamentFinishTime"] = std::to_string(NOW - 100);
            c.edit(j);
        });
        TD::Load();
        // A new bracket starts at the first round, so the tier returns to 4 whatever was stored.
        // The crowns, the avatar, the started flag and the finish time are kept.
        EXPECT_EQ(TD::tier, 4);
        EXPECT_EQ(TD::crownsHard, 2);
        EXPECT_EQ(TD::avatar, "Quivrel");
        EXPECT_TRUE(TD::hasStarted);
        EXPECT_EQ(TD::lastTournamentFinishTime, NOW - 100);
        // The new bracket is whole: loading it again changes nothing.
        const std::string again = Stored(TD::STORAGE_KEY);
        // A second load would draw again, and so change the stored text, if the record written by
        // the first one failed the checks.
        TD::Load();
        EXPECT_EQ(Stored(TD::STORAGE_KEY), again);
        ASSERT_EQ(TD::tournamentTree.size(), 5u);
        EXPECT_EQ(TD::tournamentTree[4].size(), 16u);
    }
}

TEST_F(TournamentDataTest, StoredNamesAndNumbersOutsideTheirRanges) {
    TD::Load();
    // The ladder's text before the edit. If one bad value elsewhere in the record caused a new
    // draw, the comparison at the end would differ.
    const std::string bracket = engine::DumpJson(StoredRecord()["tournamentLadder"]);
    StoreEdited([](engine::Json& j) {
        j["avatar"] = "../Secret";
        j["difficulty"] = 7;
        j["lastTournamentFinishTime"] = "soon";
    });
    TD::Load();
    // Each bad value falls back on its own: an unknown avatar to Miner, a difficulty out of range
    // to NORMAL, and a time that is not a number to 0.
    EXPECT_EQ(TD::avatar, "Miner");
    EXPECT_EQ(TD::difficulty, Difficulty::NORMAL);
    EXPECT_EQ(TD::lastTournamentFinishTime, 0);
    EXPECT_EQ(engine::DumpJson(StoredRecord()["tournamentLadder"]), bracket) << "the bracket itself was sound";
}

TEST_F(TournamentDataTest, WaitingAfterATournament) {
    TD::Load();
    // The wait is 10800 seconds, and skipping costs one gem for each whole minute left: 10800 / 60
    // = 180, 119 / 60 = 1 and 59 / 60 = 0. A finish time in the future gives the full wait, not
    // 10800 + 5000 seconds.
    const struct {
        const char* name;
        std::int64_t finishedAgo;
        TournamentState state;
        std::int64_t secondsToWait;
        int skipCost;
    } cases[] = {
        {"just finished", 0, TournamentState::WAITING, 10800, 180},
        {"119 s left", 10800 - 119, TournamentState::WAITING, 119, 1},
        {"59 s left", 10800 - 59, TournamentState::WAITING, 59, 0},
        {"10799 s after", 10799, TournamentState::WAITING, 1, 0},
        {"10800 s after", 10800, TournamentState::READY_TO_START, 0, 0},
        {"a day after", 86400, TournamentState::READY_TO_START, 0, 0},
        {"in the future", -5000, TournamentState::WAITING, 10800, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative finishedAgo puts the finish after the present: NOW + 5000 in the last row.
        TD::lastTournamentFinishTime = NOW - c.finishedAgo;
        TD::Save();
        TD::Load();
        EXPECT_EQ(TD::GetTournamentState(), c.state);
        EXPECT_EQ(TD::SecondsToWait(), c.secondsToWait);
        EXPECT_EQ(TD::GemCostToSkip(), c.skipCost);
    }
    // Starts a full wait again, so the skip has something to end.
    TD::lastTournamentFinishTime = NOW;
    TD::SkipWaiting();
    EXPECT_EQ(TD::GetTournamentState(), TournamentState::READY_TO_START);
}

TEST_F(TournamentDataTest, AWonTournamentGivesACrownAndUnlocksAvatars) {
    TD::Load();
    const struct {
        Difficulty difficulty;
        // Points at the static counter that this difficulty should raise, so each row checks its
        // own.
        int* crowns;
        AchievementId achievement;
    } cases[] = {{Difficulty::HARD, &TD::crownsHard, AchievementId::WIN_HARD_CROWN},
                 {Difficulty::NORMAL, &TD::crownsNormal, AchievementId::WIN_NORMAL_CROWN},
                 {Difficulty::INSANE, &TD::crownsInsane, AchievementId::WIN_INSANE_CROWN}};
    // The rows share one running state and are not reset in between, which is how the total
    // reaches three crowns below.
    for (const auto& c : cases) {
        TD::StartTournament(c.difficulty);
        EXPECT_EQ(TD::GetTournamentState(), TournamentState::IN_PROGRESS);
        // Four wins take the tier from 4 to 0, which makes the finish a victory.
        for (int i = 0; i < 4; ++i) TD::ProgressToNextRound();
        TD::FinishTournament();
        EXPECT_EQ(*c.crowns, 1);
        EXPECT_TRUE(Achievements::IsAchievementUnlocked(c.achievement));
        // The result screen comes before the wait: the state stays WIN_LOSS until
        // ContinueTournament() is called.
        EXPECT_EQ(TD::GetTournamentState(), TournamentState::WIN_LOSS);
        TD::ContinueTournament();
        TD::hasStarted = false;
        TD::Save();
        EXPECT_EQ(TD::GetTournamentState(), TournamentState::WAITING);
        // Ends the wait so that the next row can start from a tournament that is ready.
        TD::SkipWaiting();
    }
    EXPECT_EQ(TD::TotalCrowns(), 3);
    // Three crowns are enough for these two avatars, but not for the later one or for the
    // achievement that needs them all.
    EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::UNLOCK_QUIVREL_AVATAR));
    EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::UNLOCK_PIKOVAR_AVATAR));
    EXPECT_FALSE(Achievements::IsAchievementUnlocked(AchievementId::UNLOCK_ZORCANTH_AVATAR));
    EXPECT_FALSE(Achievements::IsAchievementUnlocked(AchievementId::UNLOCK_ALL_AVATARS));
    EXPECT_TRUE(TD::IsAvatarUnlocked("Pikovar"));
    EXPECT_FALSE(TD::IsAvatarUnlocked("Giant"));
    EXPECT_FALSE(TD::IsAvatarUnlocked("Nobody"));
    // An unknown name leaves the avatar as it was. The choice depends on the name being known, not
    // on the unlock: Giant, still locked here, is accepted next.
    TD::SetAvatar("Nobody");
    EXPECT_EQ(TD::avatar, "Miner");
    TD::SetAvatar("Giant");
    EXPECT_EQ(TD::GetAvatarType(), AvatarType::GIANT);
    EXPECT_EQ(TD::GetUnitName("Giant"), "巨人");
    EXPECT_EQ(TD::GetUnitName("Player"), "");
}

TEST_F(TournamentDataTest, ALossInTheSemiFinalStartsTheWaitWithoutACrown) {
    TD::Load();
    TD::StartTournament(Difficulty::HARD);
    // Two wins bring the tier from 4 to 2, the semi-finals, where the tournament is finished
    // without a victory.
    TD::ProgressToNextRound();
    TD::ProgressToNextRound();
    // Moves the clock on, so the finish time can be told apart from the start.
    now += 30;
    TD::FinishTournament();
    EXPECT_EQ(TD::TotalCrowns(), 0);
    EXPECT_EQ(TD::lastTournamentFinishTime, NOW + 30);
    EXPECT_TRUE(TD::shouldShowWinLoss);
    EXPECT_FALSE(TD::hasStarted);
    // A second finish (the defeat screen, then the restart) changes nothing more.
    now += 100;
    TD::FinishTournament();
    // The wait is not begun anew: the time stays at NOW + 30 and does not become NOW + 130.
    EXPECT_EQ(TD::lastTournamentFinishTime, NOW + 30);
}

TEST_F(TournamentDataTest, TheRecordSurvivesARestartExactly) {
    UseFile();
    TD::SetClock([this] { return now; });
    TD::Load();
    TD::StartTournament(Difficulty::INSANE);
    TD::ProgressToNextRound();
    // 2^40 + 7 does not fit in 32 bits, and a float would lose the 7, so a narrower type on the
    // way to storage or back would show.
    TD::lastTournamentFinishTime = (std::int64_t{1} << 40) + 7;
    TD::Save();
    // Copies, not references: the static fields they are compared with are replaced by the restart
    // and the load.
    const auto tree = TD::tournamentTree;
    const auto rounds = TD::roundLevels;
    Restart();
    // 2^41 is later than the stored finish, which keeps that time in the past when the record is
    // read.
    TD::SetClock([] { return std::int64_t{1} << 41; });
    TD::Load();
    EXPECT_EQ(TD::lastTournamentFinishTime, (std::int64_t{1} << 40) + 7);
    EXPECT_EQ(TD::tournamentTree, tree);
    EXPECT_EQ(TD::roundLevels, rounds);
    EXPECT_EQ(TD::tier, 3);
    EXPECT_EQ(TD::difficulty, Difficulty::INSANE);
    EXPECT_TRUE(TD::hasStarted);
}

TEST_F(TournamentDataTest, TooFewPersonalitiesLeaveNoBracketAndSaySoOnce) {
    UseFile();
    const std::filesystem::path root = dir / "content";
    std::filesystem::create_directories(root / "Personalities");
    std::filesystem::create_directories(root / "Prefab");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // content store is created.
    std::ofstream(root / "Prefab" / "TournamentData.json")
        << R"({"name":"TournamentData","components":[{"type":"TournamentData","fields":{"levels":[{"levelName":"A"}]}}]})";
    // Three personalities, where a bracket needs fifteen opponents.
    for (const char* type : {"PRO", "NERD", "GRANDMA"})
        std::ofstream(root / "Personalities" / (std::string(type) + ".json"))
            << R"({"name":"x","components":[{"type":"Personality","fields":{"type":")" << type << R"(","tier":"MID"}}]})";
    engine::ContentStore small{root};
    // Passes a pointer to a local object, so the fixture's store has to be put back before this
    // test returns. The checks in between use EXPECT, which does not leave the function on
    // failure.
    SetContentStore(&small);
    engine::testing::LogCapture log;
    TD::Load();
    // The second load meets the same shortage, but the message must be logged only once.
    TD::Load();
    EXPECT_FALSE(TD::HasEnoughPersonalities());
    EXPECT_TRUE(TD::tournamentTree.empty());
    EXPECT_EQ(TD::GetOpponent(0), nullptr);
    int said = 0;
    for (const auto& line : log.Lines()) said += line.message.find("too few personalities") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
    SetContentStore(&content);
}

} // namespace
} // namespace progress
