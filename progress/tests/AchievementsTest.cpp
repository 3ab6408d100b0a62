/*
 * Checks how unlocks are stored under "achievements", read back and announced as toasts. Each test
 * starts from the StoreTest fixture, then either unlocks and compares the exact stored text, or
 * stores a text first and lets the next call read it without an explicit load. A stored text
 * therefore has to be set before the first achievement call of its test. The last test checks the
 * table of names and terms instead.
 */
#include "progress/Achievements.h"

#include "progress/tests/ProgressTestSupport.h"

namespace progress {
namespace {

using A = Achievements;

class AchievementsTest : public testing::StoreTest {};

TEST_F(AchievementsTest, RecordListsUnlocksInTheOrderMade) {
    A::UnlockAchievement(AchievementId::SWORD_JUMP);
    A::UnlockAchievement(AchievementId::FINISH_NORMAL);
    // Compared as text, so the key order and the lack of spaces are part of what is checked.
    EXPECT_EQ(Stored("achievements"), R"({"SWORD_JUMP":true,"FINISH_NORMAL":true})");
}

TEST_F(AchievementsTest, NoRecordBeforeTheFirstUnlock) {
    EXPECT_FALSE(A::IsAchievementUnlocked(AchievementId::PHALANX));
    // Asking about an achievement must not create the record, though it does fill the table of 44
    // entries.
    EXPECT_FALSE(prefs->HasKey("achievements"));
    EXPECT_EQ(A::achievementInfos.size(), 44u);
}

TEST_F(AchievementsTest, UnlockingTwiceShowsOneToastAndWritesOnce) {
    A::UnlockAchievement(AchievementId::PHALANX);
    // Overwrites the record directly in the store. A second save would replace the marker, so its
    // survival shows that the repeated unlock wrote nothing.
    prefs->SetString("achievements", "marker");
    A::UnlockAchievement(AchievementId::PHALANX);
    EXPECT_EQ(events.toasts, std::vector<AchievementId>{AchievementId::PHALANX});
    EXPECT_EQ(Stored("achievements"), "marker");
}

TEST_F(AchievementsTest, FirstUnlockKeepsEarlierStoredAchievements) {
    prefs->SetString("achievements", R"({"FINISH_HARD":true})");
    A::UnlockAchievement(AchievementId::EIGHT_MINERS);
    EXPECT_EQ(Stored("achievements"), R"({"FINISH_HARD":true,"EIGHT_MINERS":true})");
}

TEST_F(AchievementsTest, StoredFalseReadsFalseAndCannotBeUnlocked) {
    // A key that is present blocks the unlock even when its value is false, so no toast follows.
    // The string "yes" is not the boolean true and reads as locked.
    prefs->SetString("achievements", R"({"PHALANX":false,"ARCHER_CLAN":"yes"})");
    EXPECT_FALSE(A::IsAchievementUnlocked(AchievementId::PHALANX));
    EXPECT_FALSE(A::IsAchievementUnlocked(AchievementId::ARCHER_CLAN));
    A::UnlockAchievement(AchievementId::PHALANX);
    EXPECT_TRUE(events.toasts.empty());
    EXPECT_FALSE(A::IsAchievementUnlocked(AchievementId::PHALANX));
}

TEST_F(AchievementsTest, DamagedRecordIsKeptAsideBeforeTheNextUnlock) {
    // Cut off inside "true", so it does not parse. The raw text moves to "achievements.damaged",
    // and the new record starts with the new unlock alone.
    prefs->SetString("achievements", R"({"PHALANX":tr)");
    engine::testing::LogCapture log;
    A::UnlockAchievement(AchievementId::DROP_OFF_GOLD);
    EXPECT_EQ(Stored("achievements.damaged"), R"({"PHALANX":tr)");
    EXPECT_EQ(Stored("achievements"), R"({"DROP_OFF_GOLD":true})");
    EXPECT_EQ(log.CountProblems(), 1u);
}

TEST_F(AchievementsTest, TermsFollowTheTable) {
    struct Case {
        AchievementId id;
        const char* name;
        const char* title;
        const char* description;
    };
    // Includes ids whose terms differ from their name, such as THROW_SPEAR with
    // THROW_A_SPEAR_TITLE, and two whose description reuses the title term.
    const Case cases[] = {
        {AchievementId::FINISH_NORMAL, "FINISH_NORMAL", "FINISH_NORMAL_TITLE", "FINISH_NORMAL_DESCRIPTION"},
        {AchievementId::FIRST_KILL_BRANTOR, "FIRST_KILL_BRANTOR", "FIRST_KILL_AS_BRANTOR_TITLE",
         "FIRST_KILL_AS_BRANTOR_DESCRIPTION"},
        {AchievementId::THROW_SPEAR, "THROW_SPEAR", "THROW_A_SPEAR_TITLE", "THROW_A_SPEAR_DESCRIPTION"},
        {AchievementId::UNLOCK_ALL_AVATARS, "UNLOCK_ALL_AVATARS", "UNLOCK_ALL_AVATARS_TITLE", "UNLOCK_ALL_AVATARS_TITLE"},
        {AchievementId::ENDLESS_VORL_KILL_1000, "ENDLESS_VORL_KILL_1000", "ENDLESS_VORL_KILL_1000_TITLE",
         "ENDLESS_VORL_KILL_1000_TITLE"},
        {AchievementId::FINISH_INSANE_100, "FINISH_INSANE_100", "FINISH_INSANE_100_TITLE",
         "FINISH_INSANE_100_DESCRIPTION"},
    };
    // Fills achievementInfos first, since at() throws for an absent id.
    A::LoadAchievements();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AchievementIdName(c.id), c.name);
        EXPECT_EQ(AchievementIdFromName(c.name), c.id);
        EXPECT_EQ(A::achievementInfos.at(c.id).titleTerm, c.title);
        EXPECT_EQ(A::achievementInfos.at(c.id).descriptionTerm, c.description);
    }
    EXPECT_EQ(static_cast<int>(AchievementId::FINISH_INSANE_100), 43);
    // 44 is the first number past the last id, 43, and has the empty name.
    EXPECT_EQ(AchievementIdName(static_cast<AchievementId>(44)), "");
}

} // namespace
} // namespace progress
