/*
 * Starts a battle through a harness and checks the HUD in both directions: what its widgets show
 * of the player's side, and what its button handlers do to that side. Each test gets its own
 * fixture and harness, while the cases inside one test share them and so reset the queue, gold,
 * sounds or time scale by hand. The tests write the side's state directly, then either call a
 * handler and look at the side and the recorded sounds, or step frames so that the widgets catch
 * up. The build handlers need a time scale of 1, so tests that change it put it back.
 */
#include "control/tests/ControlHarness.h"

#include "control/Controls.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

namespace control::testing {
namespace {

using Type = units::Unit::Type;

// The type list and the button list run in parallel, so a kind's index in one finds its button in
// the other. A hidden button is returned like a shown one; a kind without a slot throws.
UnitQueueButton& QueueButtonOf(HudController& hud, Type type) {
    for (size_t i = 0; i < HudController::BUILD_BUTTON_TYPES.size(); ++i)
        if (HudController::BUILD_BUTTON_TYPES[i] == type) return *hud.unitBuildButtons[i]->GetComponent<UnitQueueButton>();
    throw std::runtime_error("no build button");
}

class HudTest : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test reaches for a HUD
    // that did not come up.
    void SetUp() override { ASSERT_TRUE(h.Start()); }
    ControlHarness h;
};

TEST_F(HudTest, OnlyTheLevelsKindsHaveButtons) {
    // Skirmish1 lets the player build MINER, BRANTOR and PIKOVAR.
    const bool shown[] = {true, true, false, true, false, false};
    // The flags follow the order of the button row: slots 0, 1 and 3 are on. The other slots still
    // hold a button object, which must be both inactive and not interactable.
    for (size_t i = 0; i < HudController::BUILD_BUTTON_COUNT; ++i) {
        SCOPED_TRACE(i);
        engine::Object* button = h.hud().unitBuildButtons[i].get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->activeSelf(), shown[i]);
        EXPECT_EQ(button->GetComponent<engine::Button>()->interactable, shown[i]);
    }
    units::Unit* sword = units::Unit::GetUnitData(*h.engine, Type::BRANTOR);
    ASSERT_NE(sword, nullptr);
    // The label is compared with the price computed from the unit's own data, so a change of that
    // price in the content needs no change here.
    EXPECT_EQ(QueueButtonOf(h.hud(), Type::BRANTOR).cost->text, std::to_string(sword->GetCost(true)));
}

TEST_F(HudTest, QueueWidgetsShowCountsAndTheHeadsFill) {
    struct Case {
        const char* name;
        std::vector<Type> queue;
        float headShare; // share of the head's build time left
        int swordCount, spearCount;
        // Expected fill of each kind's timer. A kind that waits behind the head shows a full 1.0;
        // the zeros of the empty case are not compared, because the check stops at a count of 0.
        float swordFill, spearFill;
    };
    const Case cases[] = {
        {"two swords, first half built, a spear behind", {Type::BRANTOR, Type::BRANTOR, Type::PIKOVAR}, 0.5f, 2, 1, 0.5f, 1.0f},
        {"a spear at the head", {Type::PIKOVAR, Type::BRANTOR}, 0.25f, 1, 1, 1.0f, 0.25f},
        {"nothing queued", {}, 1.0f, 0, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle::Team& side = h.player();
        // The queue and the counts per kind are separate records of the same purchases. Both must
        // be emptied, or the previous case's counts would show up in this one.
        side.buildQueue.clear();
        side.queuedCounts.fill(0);
        side.gold = 100000;
        for (Type t : c.queue) side.QueueUnit(t);
        // A refused purchase would leave the queue shorter than the case describes, so the widgets
        // are checked only once all units are in.
        ASSERT_EQ(side.buildQueue.size(), c.queue.size());
        // The fill shows the time left, not the time spent: a head with a quarter of its build
        // time remaining must read 0.25.
        if (!side.buildQueue.empty()) side.buildQueue.front().timeLeft = side.buildQueue.front().buildTime * c.headShare;
        // Freeze the queue so the frame's build step does not move the head.
        h.engine->time().timeScale = 0.0f;
        h.Frames(1);
        for (auto [type, count, share] : {std::tuple{Type::BRANTOR, c.swordCount, c.swordFill},
                                          std::tuple{Type::PIKOVAR, c.spearCount, c.spearFill}}) {
            UnitQueueButton& q = QueueButtonOf(h.hud(), type);
            EXPECT_EQ(q.queueCount->object().activeSelf(), count > 0);
            EXPECT_EQ(q.cancelButton->object().activeSelf(), count > 0);
            // With nothing of this kind queued the widgets are hidden, and what their text and
            // fill hold no longer matters.
            if (count == 0) continue;
            EXPECT_EQ(q.queueCount->text, std::to_string(count));
            EXPECT_NEAR(q.buildTimer->fillAmount(), share, 1e-4f);
        }
        // The next case queues on the same harness, so the clock must not stay frozen.
        h.engine->time().timeScale = 1.0f;
    }
}

TEST_F(HudTest, CancelRefundsTheNewestOfThatKind) {
    battle::Team& side = h.player();
    side.gold = 10000;
    side.QueueUnit(Type::BRANTOR);
    side.QueueUnit(Type::BRANTOR);
    // Read after both purchases, so any rise from here on is the refund alone.
    int gold = side.gold;
    QueueButtonOf(h.hud(), Type::BRANTOR).CancelButton();
    EXPECT_EQ(side.queuedCounts[static_cast<size_t>(Type::BRANTOR)], 1);
    EXPECT_GT(side.gold, gold);
    EXPECT_EQ(h.sounds->Count("UnitBuild-Cancel"), 1);
}

// Build presses are dropped unless time runs at exactly 1: during the pause, slow motion or
// a tutorial freeze nothing is queued and nothing plays.
TEST_F(HudTest, BuildButtonsActOnlyAtTimeScaleOne) {
    // 0.5 and 2 show that running time is not enough: the handler asks for exactly 1, not for
    // anything above 0.
    for (float scale : {0.0f, 0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        battle::Team& side = h.player();
        side.buildQueue.clear();
        side.queuedCounts.fill(0);
        side.gold = 10000;
        // Sounds pile up over the whole test; cleared here, the count below belongs to this scale
        // only.
        h.sounds->played.clear();
        h.engine->time().timeScale = scale;
        h.hud().ReceiveMessage("BuildBrantor", "");
        bool acts = scale == 1.0f;
        EXPECT_EQ(side.queuedCounts[static_cast<size_t>(Type::BRANTOR)], acts ? 1 : 0);
        EXPECT_EQ(h.sounds->Count("UnitCreate"), acts ? 1 : 0);
    }
    h.engine->time().timeScale = 1.0f;
}

TEST_F(HudTest, RefusedPurchaseStillPlaysTheBuildSound) {
    h.player().gold = 0;
    h.hud().BuildBrantor();
    EXPECT_EQ(h.player().buildQueue.size(), 0u);
    // Nothing is queued, yet the press is heard twice over: once as the error and once as the
    // usual build sound.
    EXPECT_EQ(h.sounds->Count("Error"), 1);
    EXPECT_EQ(h.sounds->Count("UnitCreate"), 1);
    // Either form counts, the trigger still pending or its state already entered, so the check
    // does not depend on when the animator takes its step.
    EXPECT_TRUE(h.hud().goldAnimator->IsTriggerSet("NotEnough") || h.hud().goldAnimator->IsInState("NotEnough"));
}

TEST_F(HudTest, StanceTogglesOrderTheSideAndSoundOnlyOnAChange) {
    HudController& hud = h.hud();
    ASSERT_EQ(h.player().stance, battle::ArmyStance::DEFEND);
    EXPECT_TRUE(hud.defendButton->isOn());
    // Setting the toggle runs its callback, which gives the order. The defend toggle goes off by
    // itself, since only one of the stances can be on.
    hud.attackButton->SetIsOn(true);
    EXPECT_EQ(h.player().stance, battle::ArmyStance::ATTACK);
    EXPECT_EQ(h.sounds->Count("Attack"), 1);
    EXPECT_FALSE(hud.defendButton->isOn());
    // The same stance again: no change, no sound; a toggle turned off orders nothing.
    hud.Attack(true);
    hud.Garrison(false);
    EXPECT_EQ(h.sounds->Count("Attack"), 1);
    EXPECT_EQ(h.player().stance, battle::ArmyStance::ATTACK);
    hud.garrisonButton->SetIsOn(true);
    EXPECT_EQ(h.player().stance, battle::ArmyStance::GARRISON);
    EXPECT_EQ(h.sounds->Count("ManTheFort"), 1);
}

TEST_F(HudTest, ReadOutsFollowTheSide) {
    h.player().gold = 1234;
    // The gold was written straight into the side with no notice to the HUD, so the label can only
    // change once frames have run.
    h.Frames(2);
    EXPECT_EQ(h.hud().gold->text, "1234");
    EXPECT_EQ(h.hud().population->text, std::to_string(h.player().GetPopulation()) + "/50");
}

TEST_F(HudTest, PanelsByUnitKind) {
    HudController& hud = h.hud();
    struct Case {
        Type type;
        Controls* expected; // nullptr: the panels stay as they were
    };
    const Case cases[] = {{Type::BRANTOR, hud.brantorControls.get()},
                          {Type::BRANTOR_GENERAL, hud.brantorControls.get()},
                          {Type::PIKOVAR_KASTREL, hud.pikovarControls.get()},
                          {Type::ARCHER_GOLDEN, hud.archerControls.get()},
                          {Type::ZORCANTH, hud.zorcanthControls.get()},
                          {Type::GIANT_LEADER, hud.giantControls.get()},
                          {Type::VELITH, hud.velithControls.get()},
                          {Type::MINION, nullptr},
                          {Type::STATUE, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Puts a known panel up before each case. For MINION and STATUE, which have no panel, this
        // is the one that must remain.
        hud.ActivateUnitControls(Type::PIKOVAR);
        hud.ActivateUnitControls(c.type);
        Controls* now = c.expected ? c.expected : hud.pikovarControls.get();
        EXPECT_EQ(hud.currentControls.get(), now);
        EXPECT_TRUE(now->object().activeSelf());
        // Picks a panel that must be hidden: pikovar's when brantor's is up, otherwise brantor's.
        // For GIANT_LEADER that means giant's is shown and brantor's is not.
        Controls* other = now == hud.brantorControls.get() ? hud.pikovarControls.get() : hud.brantorControls.get();
        EXPECT_FALSE(other->object().activeSelf());
    }
    hud.HideUnitControls();
    EXPECT_EQ(hud.currentControls.get(), nullptr);
    EXPECT_FALSE(hud.brantorControls->object().activeSelf());
}

TEST_F(HudTest, HudSingletonIsClearedWithTheScene) {
    ASSERT_NE(HudController::instance, nullptr);
    h.engine->scenes().LoadScene("StartScene");
    h.Frames(2);
    // A static pointer does not go away with the scene's objects. Left set, it would lead later
    // code to a destroyed HUD.
    EXPECT_EQ(HudController::instance, nullptr);
    EXPECT_EQ(UserInterface::instance, nullptr);
}

} // namespace
} // namespace control::testing
