/*
 * Drives CampaignData through its static fields and compares them with the JSON text kept in prefs
 * under one key per slot. A typical test writes a record straight into prefs, calls Load and
 * checks the fields, or changes fields and checks what reached the store. CampaignData's state is
 * static and outlives a loop iteration, so tests that need a blank start for each case reset it
 * and empty prefs first. Events gathers side effects such as sounds and map resets, which are
 * checked next to the data.
 */
#include "progress/CampaignData.h"

#include "progress/tests/ProgressTestSupport.h"

namespace progress {
namespace {

using CD = CampaignData;

// The record of a new slot as the store writes it, field for field.
const char* const FRESH_HARD_RECORD =
    R"({"level":1,"difficulty":1,"upgradePoints":0,"time":0,"hasShownAttackTip":false,"hasShownDefendTip":false,)"
    R"("isCampaignFinished":false,"finishedCampaignLevelSelected":13,"isTrackingTotalPlayTime":false,"totalTime":0,)"
    R"("upgrades":{}})";

// Compared as text after a load and a save, so field order, upgrade order and number formatting
// all count. A totalTime of 0.1 has no exact binary form and would show up if it were written back
// with extra digits.
const char* const PLAYED_RECORD =
    R"({"level":7,"difficulty":2,"upgradePoints":5,"time":1234.5,"hasShownAttackTip":true,"hasShownDefendTip":false,)"
    R"("isCampaignFinished":false,"finishedCampaignLevelSelected":13,"isTrackingTotalPlayTime":true,"totalTime":0.1,)"
    R"("upgrades":{"statue_health":2,"brantor_sword":4,"miner_bag":1}})";

class CampaignDataTest : public testing::StoreTest {};

TEST_F(CampaignDataTest, FreshInstallWritesARecordWithTheDifficultySetBefore) {
    // Set before the first Load on purpose: with no record stored, Load has to keep this value and
    // write it out as "difficulty":1, without any call to Save.
    CD::SetDifficulty(Difficulty::HARD);
    CD::Load();
    EXPECT_EQ(Stored("campaign0"), FRESH_HARD_RECORD);
}

TEST_F(CampaignDataTest, StoredRecordSurvivesRestartExactly) {
    UseFile();
    prefs->SetString("campaign0", PLAYED_RECORD);
    // The record has to be in the file before Restart, because everything after it is read back
    // from there.
    prefs->Save();
    Restart();
    CD::Load();
    EXPECT_EQ(CD::level, 7);
    EXPECT_EQ(CD::difficulty, Difficulty::INSANE);
    EXPECT_EQ(CD::GetUpgradeLevel(CD::U_BRANTOR_SWORD), 4);
    // Writes the loaded values out again, so the last check covers the whole trip from text to
    // fields and back to the same text.
    CD::Save();
    Restart();
    EXPECT_EQ(Stored("campaign0"), PLAYED_RECORD);
}

TEST_F(CampaignDataTest, ScratchSlotsUseTheirOwnKeys) {
    struct Case {
        int slot;
        const char* key;
    };
    // The slot number is the tail of the key, so slot 2 is "campaign2" and the tournament slot is
    // "campaign10".
    for (Case c : {Case{0, "campaign0"}, Case{2, "campaign2"}, Case{CD::TOURNAMENT_SAVE_SLOT, "campaign10"},
                   Case{CD::ENDLESS_VORLS_SAVE_SLOT, "campaign11"}, Case{CD::SAGA_SAVE_SLOT, "campaign12"}}) {
        SCOPED_TRACE(c.key);
        CD::SetSaveSlot(c.slot);
        // Loading a slot that has no record creates one, which is why the key exists right
        // afterwards.
        CD::Load();
        EXPECT_EQ(CD::GetSaveSlotFromIndex(), c.key);
        EXPECT_TRUE(prefs->HasKey(c.key));
    }
}

TEST_F(CampaignDataTest, NumbersWrittenAsFloatsAreTruncated) {
    // The fraction is cut off, not rounded: 3.9 points read as 3 and 2.7 as 2. Whole numbers
    // written as 4.0 or 1.0 must be accepted for the level and the difficulty too.
    prefs->SetString("campaign0", R"({"level":4.0,"upgradePoints":3.9,"difficulty":1.0,"upgrades":{"miner_bag":2.7}})");
    CD::Load();
    EXPECT_EQ(CD::level, 4);
    EXPECT_EQ(CD::upgradePoints, 3);
    EXPECT_EQ(CD::difficulty, Difficulty::HARD);
    EXPECT_EQ(CD::GetUpgradeLevel(CD::U_MINER_BAG), 2);
}

TEST_F(CampaignDataTest, MissingFieldsKeepTheirValues) {
    // These values are in memory before Load. The record names only the level, so Load must leave
    // 50 and 15 alone instead of putting defaults in their place.
    CD::totalTime = 50.0f;
    CD::finishedCampaignLevelSelected = 15;
    prefs->SetString("campaign0", R"({"level":3})");
    CD::Load();
    EXPECT_EQ(CD::level, 3);
    EXPECT_EQ(CD::totalTime, 50.0f);
    EXPECT_EQ(CD::finishedCampaignLevelSelected, 15);
    EXPECT_EQ(CD::upgradePoints, 0);
}

TEST_F(CampaignDataTest, NegativeStoredPointsReadAsZero) {
    // A stored -7 is raised to 0, so SpendUpgradePoint has nothing to take and the count cannot
    // fall below zero.
    prefs->SetString("campaign0", R"({"upgradePoints":-7})");
    CD::Load();
    EXPECT_EQ(CD::upgradePoints, 0);
    EXPECT_FALSE(CD::SpendUpgradePoint());
    EXPECT_EQ(CD::upgradePoints, 0);
}

TEST_F(CampaignDataTest, DamagedRecordIsKeptAsideAndLogged) {
    // Cut off after the comma, so it does not parse. The text must be kept byte for byte under the
    // ".damaged" key while play goes on from level 1.
    prefs->SetString("campaign0", "{\"level\":5,");
    engine::testing::LogCapture log;
    CD::Load();
    EXPECT_EQ(Stored("campaign0.damaged"), "{\"level\":5,");
    EXPECT_EQ(log.CountProblems(), 1u);
    EXPECT_EQ(CD::level, 1);
    // A second damaged record does not replace the first kept copy.
    prefs->SetString("campaign0", "[]");
    // "[]" parses but is not an object, which counts as damage as well. Load has to read the store
    // again here although it has already run once.
    CD::Load();
    EXPECT_EQ(Stored("campaign0.damaged"), "{\"level\":5,");
    EXPECT_EQ(Stored("campaign0.damaged1"), "[]");
}

// Out-of-range values used to be played silently: "five" became 1, 1e308 became INT_MAX,
// -5 and difficulty 99 were kept. Such a record is kept aside with one line; its valid
// fields stay in play and the corrected record is written back.
TEST_F(CampaignDataTest, OutOfRangeFieldsMakeTheRecordDamagedAndKeepTheValidOnes) {
    struct Case {
        const char* record;
        const char* badField;
    };
    // Several rows sit just past a limit: level 13 when the last level is 12, and sword 5 when its
    // maximum is 4. Others have the wrong type, such as 1 for a flag or a list for the upgrades.
    // Fields inside the upgrades are named by a dotted path.
    const Case cases[] = {
        {R"({"level":"five","upgradePoints":4})", "level"},
        {R"({"level":1e308,"upgradePoints":4})", "level"},
        {R"({"level":-5,"upgradePoints":4})", "level"},
        {R"({"level":13,"upgradePoints":4})", "level"},
        {R"({"difficulty":99,"upgradePoints":4})", "difficulty"},
        {R"({"difficulty":-1,"upgradePoints":4})", "difficulty"},
        {R"({"upgradePoints":4,"time":-3})", "time"},
        {R"({"upgradePoints":4,"totalTime":"long"})", "totalTime"},
        {R"({"upgradePoints":4,"isCampaignFinished":1})", "isCampaignFinished"},
        {R"({"upgradePoints":4,"upgrades":{"brantor_sword":5}})", "upgrades.brantor_sword"},
        {R"({"upgradePoints":4,"upgrades":{"miner_bag":-1}})", "upgrades.miner_bag"},
        {R"({"upgradePoints":4,"upgrades":[1,2]})", "upgrades"},
        {R"({"upgradePoints":4,"finishedCampaignLevelSelected":1000})", "finishedCampaignLevelSelected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Fields missing from a record keep what memory holds, so the previous row's values must
        // go first.
        CD::ResetForTests();
        // Also removes the previous row's kept copy. Otherwise this one would be stored under
        // "campaign0.damaged1" and the check on "campaign0.damaged" would compare the wrong
        // record.
        prefs->DeleteAll();
        prefs->SetString("campaign0", c.record);
        engine::testing::LogCapture log;
        CD::Load();
        EXPECT_EQ(log.CountProblems(), 1u);
        EXPECT_TRUE(log.Contains(c.badField));
        EXPECT_EQ(Stored("campaign0.damaged"), c.record);
        // A bad value falls back to the default and is not moved to the nearest limit: level 13
        // becomes 1, not 12, and difficulty 99 becomes NORMAL, not INSANE.
        EXPECT_EQ(CD::level, 1);
        EXPECT_EQ(CD::difficulty, Difficulty::NORMAL);
        EXPECT_EQ(CD::upgradePoints, 4) << "a valid field stays";
        EXPECT_GE(CD::time, 0.0f);
        EXPECT_LE(CD::GetUpgradeLevel(CD::U_BRANTOR_SWORD), CD::GetUpgradeMaxLevel(CD::U_BRANTOR_SWORD));
        EXPECT_GE(CD::GetUpgradeLevel(CD::U_MINER_BAG), 0);
        // The corrected record is what is stored now, and reads back without a word.
        engine::testing::LogCapture again;
        // Clears memory, so the 4 points checked below can only come from the corrected record.
        CD::ResetForTests();
        CD::Load();
        EXPECT_EQ(again.CountProblems(), 0u);
        EXPECT_EQ(CD::upgradePoints, 4);
    }
}

TEST_F(CampaignDataTest, PlayTimeAddedDirectlySurvivesTheNextQuery) {
    CD::Load();
    // Added straight to the fields with no Save. The upgrade query below must not reload the
    // record and lose the time, and the summary of the active slot must already include it. 90.5
    // is exact in a float, so plain equality works.
    CD::time += 90.5f;
    CD::totalTime += 90.5f;
    CD::GetUpgradeLevel(CD::U_MINER_BAG);
    EXPECT_EQ(CD::time, 90.5f);
    EXPECT_EQ(CD::GetSaveSlotTime(0), 90.5f);
}

TEST_F(CampaignDataTest, UnsavedChangesGoToTheSlotBeingLeft) {
    CD::Load();
    CD::upgradePoints = 4;
    // The 4 points were never saved, so leaving slot 0 has to write them under its own key before
    // slot 1 takes over. Without that, the Load after coming back would read 0.
    CD::SetSaveSlot(1);
    CD::Load();
    EXPECT_EQ(CD::upgradePoints, 0);
    CD::SetSaveSlot(0);
    CD::Load();
    EXPECT_EQ(CD::upgradePoints, 4);
    EXPECT_EQ(events.mapSelectionResets, 2);
    // Choosing the slot that is already active is no switch, so the map selection is not reset a
    // third time.
    CD::SetSaveSlot(0);
    EXPECT_EQ(events.mapSelectionResets, 2);
}

TEST_F(CampaignDataTest, NextLevelOutcomes) {
    struct Case {
        const char* name;
        int level;
        int selected;
        int points;
        bool finished;
        bool result;
        int levelAfter;
        int pointsAfter;
        int swordAfter;
    };
    // A win of the current level adds 2 points, capped at 99, so 98 gives 99 and not 100. A replay
    // adds none unless the campaign is finished, where 4 becomes 6 even for level 3. The free
    // sword needs level 3 to be won while it is the current level. The result is false once there
    // is no next level.
    const Case cases[] = {
        {"winning level 3 gives the free sword upgrade", 3, 3, 0, false, true, 4, 2, 1},
        {"an ordinary win", 5, 5, 1, false, true, 6, 3, 0},
        {"replaying an earlier level gives nothing", 5, 2, 1, false, true, 5, 1, 0},
        {"replaying while on level 4 gives no second sword", 4, 2, 0, false, true, 4, 0, 0},
        {"points stop at the cap", 6, 6, 98, false, true, 7, 99, 0},
        {"winning the last level finishes", 12, 12, 0, false, false, 12, 2, 0},
        {"a finished campaign still grants points", 12, 3, 4, true, false, 12, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ResetStores();
        prefs->DeleteAll();
        CD::Load();
        CD::level = c.level;
        CD::upgradePoints = c.points;
        CD::isCampaignFinished = c.finished;
        CD::Save();
        // The selected level is not part of the stored record, so it is set separately from the
        // saved fields.
        CD::campaignMapLevelSelected = c.selected;
        EXPECT_EQ(CD::NextLevel(), c.result);
        EXPECT_EQ(CD::level, c.levelAfter);
        EXPECT_EQ(CD::upgradePoints, c.pointsAfter);
        EXPECT_EQ(CD::GetUpgradeLevel(CD::U_BRANTOR_SWORD), c.swordAfter);
        EXPECT_EQ(CD::GetSaveSlotProgress(0), c.levelAfter);
        // The flag ends up set if it was set before or if NextLevel returned false. Winning level
        // 12 turns it on, while an ordinary win leaves it off.
        EXPECT_EQ(CD::isCampaignFinished, c.finished || !c.result);
    }
}

TEST_F(CampaignDataTest, UpgradesClimbToTheirMaximumThenRefuse) {
    struct Case {
        std::string_view key;
        int max;
    };
    for (Case c : {Case{CD::U_BRANTOR_SWORD, 4}, Case{CD::U_PIKOVAR_SHIELD, 3}, Case{CD::U_ENDLESS_BARRICADE, 3}}) {
        SCOPED_TRACE(c.key);
        testing::ResetStores();
        prefs->DeleteAll();
        events.sounds.clear();
        CD::Load();
        // More points than any of these maximums, so the refusal at the top comes from the limit
        // and not from an empty purse.
        CD::upgradePoints = 10;
        for (int expected = 1; expected <= c.max; ++expected) EXPECT_EQ(CD::Upgrade(c.key), expected);
        // A refused upgrade returns the level already reached and costs nothing: with a maximum of
        // 4, five calls leave 10 - 4 = 6 points.
        EXPECT_EQ(CD::Upgrade(c.key), c.max);
        EXPECT_EQ(CD::upgradePoints, 10 - c.max);
        EXPECT_EQ(CD::GetUpgradeMaxLevel(c.key), c.max);
        // With a maximum of 4 this is three "ArmoryUpgrade", then "ArmoryUpgradeMax" for the step
        // that reaches the top, then "Error" for the refused call.
        std::vector<std::string> sounds(static_cast<size_t>(c.max - 1), "ArmoryUpgrade");
        sounds.push_back("ArmoryUpgradeMax");
        sounds.push_back("Error");
        EXPECT_EQ(events.sounds, sounds);
    }
}

TEST_F(CampaignDataTest, UpgradeWithoutPointsPlaysErrorAndGivesZero) {
    CD::Load();
    EXPECT_EQ(CD::Upgrade(CD::U_MINER_BAG), 0);
    EXPECT_EQ(events.sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(CD::GetUpgradeLevel(CD::U_MINER_BAG), 0);
}

TEST_F(CampaignDataTest, TitlesAndDescriptionsOnlyForKnownKeys) {
    EXPECT_EQ(CD::GetUpgradeTitle(CD::U_MINER_PICKAXE), "Miner Pick Axe");
    EXPECT_EQ(CD::GetUpgradeDescription(CD::U_MINER_PICKAXE), "Miner Pickaxe Description");
    EXPECT_EQ(CD::GetUpgradeTitle("no_such_upgrade"), "");
    // An unknown key still gets a maximum of 3, so this call cannot tell whether an upgrade
    // exists. The empty title can.
    EXPECT_EQ(CD::GetUpgradeMaxLevel("no_such_upgrade"), 3);
}

TEST_F(CampaignDataTest, SlotSummariesOfEmptyAndStoredSlots) {
    prefs->SetString("campaign1", PLAYED_RECORD);
    prefs->SetString("campaign2", R"({"isCampaignFinished":true})");
    EXPECT_EQ(CD::GetSaveSlotProgress(0), -1);
    EXPECT_EQ(CD::GetSaveSlotProgress(1), 7);
    // The record exists but has no level, which also gives -1. So -1 does not prove that a slot is
    // empty, and the finished flag of the same slot still reads true.
    EXPECT_EQ(CD::GetSaveSlotProgress(2), -1);
    EXPECT_TRUE(CD::GetSaveSlotIsFinished(2));
    EXPECT_FALSE(CD::GetSaveSlotIsFinished(0));
    EXPECT_EQ(CD::GetSaveSlotTime(1), 1234.5f);
    EXPECT_EQ(CD::GetSaveSlotTime(0), 0.0f);
    EXPECT_EQ(CD::GetSaveSlotDifficulty(1), Difficulty::INSANE);
    EXPECT_EQ(CD::GetSaveSlotDifficulty(0), Difficulty::NORMAL);
    // Summaries must leave the active campaign unloaded, so a menu can ask about several slots
    // without starting one.
    EXPECT_FALSE(CD::isLoaded);
}

TEST_F(CampaignDataTest, DeletingSlots) {
    EXPECT_FALSE(CD::DoesACampaignSaveExist());
    // Deleting a slot that was never used must not leave a record behind.
    CD::DeleteSaveSlot(1);
    EXPECT_FALSE(prefs->HasKey("campaign1"));
    prefs->SetString("campaign1", PLAYED_RECORD);
    EXPECT_TRUE(CD::DoesACampaignSaveExist());
    // Deleting another slot leaves the active slot's values alone.
    CD::Load();
    CD::upgradePoints = 3;
    CD::Save();
    CD::DeleteSaveSlot(1);
    EXPECT_FALSE(prefs->HasKey("campaign1"));
    EXPECT_EQ(CD::upgradePoints, 3);
    // Slot 1's record had miner_bag at 1, so 0 shows that the query still answers from slot 0. The
    // points are checked again in case the query reloaded something.
    EXPECT_EQ(CD::GetUpgradeLevel(CD::U_MINER_BAG), 0);
    EXPECT_EQ(CD::upgradePoints, 3);
    // Deleting the active slot starts it over.
    CD::DeleteSaveSlot(0);
    // Deleting the active slot must not write a fresh record at once. That waits for the next
    // Load.
    EXPECT_FALSE(CD::DoesACampaignSaveExist());
    CD::Load();
    EXPECT_EQ(CD::upgradePoints, 0);
}

TEST_F(CampaignDataTest, ResetWritesAFreshRecordKeepingDifficulty) {
    CD::SetSaveSlot(CD::TOURNAMENT_SAVE_SLOT);
    prefs->SetString("campaign10", PLAYED_RECORD);
    CD::Load();
    // Reset puts level, points and time back to their starting values but keeps the INSANE that
    // came from the record. No Save follows, yet the slot summary must already say 1 instead of 7.
    CD::Reset();
    EXPECT_EQ(CD::level, 1);
    EXPECT_EQ(CD::upgradePoints, 0);
    EXPECT_EQ(CD::time, 0.0f);
    EXPECT_EQ(CD::difficulty, Difficulty::INSANE);
    EXPECT_EQ(CD::GetSaveSlotProgress(CD::TOURNAMENT_SAVE_SLOT), 1);
}

TEST_F(CampaignDataTest, DifficultyModifiersComeFromTheTemplate) {
    struct Case {
        int slot;
        Difficulty difficulty;
        float health;
        int extraMiners;
    };
    // The slot picks the set of modifiers: HARD gives 1.25 health in an ordinary slot but 1.05 in
    // the tournament slot, where no miners are added. The value 7 is outside the enum and gets the
    // INSANE numbers.
    const Case cases[] = {
        {0, Difficulty::NORMAL, 1.0f, 0},
        {0, Difficulty::HARD, 1.25f, 1},
        {0, Difficulty::INSANE, 1.5f, 2},
        {0, static_cast<Difficulty>(7), 1.5f, 2},
        {CD::TOURNAMENT_SAVE_SLOT, Difficulty::HARD, 1.05f, 0},
        {CD::TOURNAMENT_SAVE_SLOT, Difficulty::INSANE, 1.15f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        CD::SetSaveSlot(c.slot);
        CD::Load();
        // Assigned after Load, because slot 0 has a record from the first row on and loading it
        // would overwrite the difficulty.
        CD::difficulty = c.difficulty;
        DifficultyModifiers m = CD::GetDifficultyModifier();
        EXPECT_FLOAT_EQ(m.health, c.health);
        EXPECT_EQ(m.extraMiners, c.extraMiners);
    }
}

TEST_F(CampaignDataTest, DifficultyNamesAreLocalised) {
    EXPECT_EQ(CD::DifficultyToString(Difficulty::NORMAL), "<Normal>");
    EXPECT_EQ(CD::DifficultyToString(Difficulty::HARD), "<Hard>");
    EXPECT_EQ(CD::DifficultyToString(Difficulty::INSANE), "<Insane>");
    // A value outside the enum gives empty text here, while GetDifficultyModifier falls back to
    // the INSANE row.
    EXPECT_EQ(CD::DifficultyToString(static_cast<Difficulty>(3)), "");
}

} // namespace
} // namespace progress
