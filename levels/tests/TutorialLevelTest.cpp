#include "levels/tests/LevelHarness.h"

#include "control/Controls.h"
#include "control/ScreenComponents.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "levels/TutorialLevel.h"
#include "units/Miner.h"
#include "units/Statue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace levels {

struct TutorialLevelSteps {
    static void EnterSwipe(TutorialLevel& level) { ENTER_STEP(level.steps, TutorialLevel, SwipeStep); }
};

namespace testing {
namespace {

using Type = units::Unit::Type;

engine::Vec2 CentreOf(engine::Object& o) { return engine::RectOf(o).WorldBounds().center(); }

class TutorialTest : public ::testing::Test {
protected:
    void Begin(bool seenBefore = false) {
        if (seenBefore) h.prefs->SetInt(TutorialLevel::SEEN_KEY, 1);
        ASSERT_TRUE(h.StartLevel("Level1"));
    }
    TutorialLevel& level() { return h.level<TutorialLevel>(); }
    bool At(const char* step) { return level().StepName() == step; }
    bool RunTo(const char* step, float seconds) {
        return h.RunUntil([&] { return At(step); }, seconds);
    }
    units::Unit* FirstOf(Type type) {
        for (units::Unit* u : h.player().units)
            if (u->type == type && !u->IsDead()) return u;
        return nullptr;
    }
    void ClickHud(engine::Object* piece) {
        ASSERT_NE(piece, nullptr);
        // The pointer comes over the button first, as a mouse does.
        h.script->MouseMove(CentreOf(*piece), h.Frame() + 1);
        h.Frames(2);
        h.Click(CentreOf(*piece));
    }
    // Walks the lesson to the select step by clicking the pickaxe button.
    void BuyTheMiner() {
        ClickHud(h.hud().unitBuildButtons[0].get());
        ASSERT_TRUE(RunTo("SelectMinerStep", 20.0f)) << level().StepName();
    }
    // From the start to the step that asks for two sword units, by selecting and deselecting
    // the miner directly, with the gold the step needs already in hand.
    void WalkToTheSwordStep() {
        BuyTheMiner();
        h.ui().SetUnitSelected(FirstOf(Type::MINER));
        ASSERT_TRUE(RunTo("MineGoldStep", 2.0f));
        h.player().gold = 200;
        ASSERT_TRUE(RunTo("DeselectMinerStep", 2.0f));
        h.ui().DeselectUnit();
        ASSERT_TRUE(RunTo("BuildBrantorStep", 2.0f));
    }
    void SendTheArmyAfter(float seconds);
    LevelHarness h;
};

// The lesson played through the HUD as a person would: clicks on the buttons and the miner,
// keys for walking and mining, a drag across the battlefield, then the battle to its end.
TEST_F(TutorialTest, PlayedThroughTheHudReachesTheFinishAndADecidedBattle) {
    Begin();
    BuyTheMiner();
    units::Unit* miner = FirstOf(Type::MINER);
    ASSERT_NE(miner, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return h.ui().UnitSelected() != nullptr || (h.Click(h.ScreenOf(miner->Position())), false); }, 20.0f));
    ASSERT_TRUE(At("MineGoldStep"));
    // Walk right to the nearest gold and mine it: D held, then Space held.
    h.script->KeyDown(engine::Key::D, h.Frame() + 1);
    h.script->KeyUp(engine::Key::D, h.Frame() + 150);
    h.Frames(152);
    h.script->KeyDown(engine::Key::SPACE, h.Frame() + 1);
    ASSERT_TRUE(RunTo("DeselectMinerStep", 60.0f)) << level().StepName();
    h.script->KeyUp(engine::Key::SPACE, h.Frame() + 1);
    h.Frames(2);
    ClickHud(&h.hud().deselectButton->object());
    ASSERT_TRUE(RunTo("BuildBrantorStep", 5.0f));
    ClickHud(h.hud().unitBuildButtons[1].get());
    // The second one once the miner has brought the gold for it.
    ASSERT_TRUE(h.RunUntil([&] { return h.player().gold >= 150; }, 60.0f));
    ClickHud(h.hud().unitBuildButtons[1].get());
    ASSERT_TRUE(RunTo("AttackStep", 40.0f)) << level().StepName();
    h.Frames(7 * 60);
    ClickHud(&h.hud().attackButton->object());
    ASSERT_TRUE(RunTo("SwipeStep", 2.0f));
    h.Frames(130);
    // A drag from right to left across the battlefield looks toward the enemy.
    engine::Vec2 from{900.0f, 300.0f}, to{200.0f, 300.0f};
    h.script->MouseDown(from, engine::MOUSE_LEFT, h.Frame() + 1);
    for (int i = 1; i <= 10; ++i) h.script->MouseMove(from + (to - from) * (static_cast<float>(i) / 10.0f), h.Frame() + 1 + i);
    h.script->MouseUp(to, engine::MOUSE_LEFT, h.Frame() + 12);
    ASSERT_TRUE(RunTo("BuildUpStep", 20.0f)) << level().StepName();
    EXPECT_EQ(h.prefs->GetInt(TutorialLevel::SEEN_KEY), 1);
    // The rest of the battle: more swordsmen bought, and Defend once the lesson asks for it.
    float next = h.engine->time().time;
    bool finished = h.RunUntil(
        [&] {
            float now = h.engine->time().time;
            if (now >= next) {
                next = now + 3.0f;
                h.hud().BuildBrantor();
                bool lessonWantsDefence = At("DefendTipStep") || At("TutorialWrapUpStep");
                battle::ArmyStance stance = h.player().stance;
                if (At("DefendTipStep") && stance != battle::ArmyStance::DEFEND) ClickHud(&h.hud().defendButton->object());
                else if (!lessonWantsDefence && stance != battle::ArmyStance::ATTACK && h.player().militaryPopulation >= 3)
                    ClickHud(&h.hud().attackButton->object());
            }
            return h.controller()->winningTeam != nullptr && h.bridge->Saw("TUTORIAL_FINISH");
        },
        1500.0f);
    const std::vector<std::string> order = {"TUTORIAL_START",      "TUTORIAL_BUILD_MINER",    "TUTORIAL_SELECT_MINER",
                                            "TUTORIAL_MINE_GOLD",  "TUTORIAL_DESELECT_MINER", "TUTORIAL_BUILD_BRANTOR",
                                            "TUTORIAL_ATTACK",     "TUTORIAL_FINISH"};
    std::vector<std::string> seen;
    for (const auto& e : h.bridge->events)
        if (e.rfind("TUTORIAL_", 0) == 0) seen.push_back(e);
    EXPECT_TRUE(finished) << "step " << level().StepName();
    EXPECT_EQ(seen, order);
    EXPECT_NE(h.controller()->winningTeam, nullptr);
}

// A returning player's skip button: shown from the start, bound although it was hidden when
// the lesson bound it, and acting once however often it is pressed.
TEST_F(TutorialTest, SkipSpawnsBothArmiesOnceAndLeavesThePreference) {
    Begin(/*seenBefore=*/true);
    h.Frames(2);
    engine::Object* skip = h.hud().skipTutorialButton.get();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->activeSelf());
    int computerBefore = static_cast<int>(h.computer().units.size());
    ClickHud(skip);
    EXPECT_TRUE(h.bridge->Saw("TUTORIAL_SKIP"));
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_EQ(h.player().CountUnits(Type::MINER), 2);
    EXPECT_EQ(h.player().CountUnits(Type::BRANTOR), 2);
    // The archer is not part of the army yet; its two miners are.
    EXPECT_GE(static_cast<int>(h.computer().units.size()), computerBefore + 2);
    EXPECT_EQ(level().StepName(), "IdleStep");
    EXPECT_FALSE(h.controller()->friendlyStatue->isPassiveIncomeEnabled);
    EXPECT_TRUE(level().suppressTips);
    EXPECT_EQ(h.prefs->GetInt(TutorialLevel::SEEN_KEY), 1);
    level().SkipTutorial();
    EXPECT_EQ(h.player().CountUnits(Type::BRANTOR), 2) << "a second skip spawned again";
    int skips = 0;
    for (const auto& e : h.bridge->events) skips += e == "TUTORIAL_SKIP" ? 1 : 0;
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(h.hud().attackButton->IsInteractable());
}

TEST_F(TutorialTest, NewPlayerIsNotOfferedTheSkipAndTheSwordButtonWaits) {
    Begin();
    h.Frames(2);
    EXPECT_FALSE(h.hud().skipTutorialButton->activeSelf());
    EXPECT_TRUE(At("BuildMinerStep"));
    EXPECT_FALSE(h.hud().attackButton->IsInteractable());
    auto* sword = h.hud().unitBuildButtons[1]->GetComponent<engine::Button>();
    EXPECT_FALSE(sword->enabled());
    EXPECT_EQ(level().currentTutorialMessage, "tutorial_build_miner");
    EXPECT_TRUE(h.hud().tutorialMessage->activeSelf());
    EXPECT_TRUE(control::TutorialArrow::instance->object().activeSelf());
}

// Selecting a sword unit in the select step used to raise an error on every physics step.
TEST_F(TutorialTest, WrongSelectionIsLoggedOnceAndTheStepWaits) {
    Begin();
    BuyTheMiner();
    units::Unit* sword = h.Spawn(Type::BRANTOR, {-20.0f, -3.5f});
    ASSERT_NE(sword, nullptr);
    engine::SetLogLevel(engine::LogLevel::INFO);
    engine::testing::LogCapture log;
    h.ui().SetUnitSelected(sword);
    h.Frames(120);
    engine::SetLogLevel(engine::LogLevel::WARNING);
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.message.find("waits for a miner") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(At("SelectMinerStep"));
    EXPECT_EQ(log.CountProblems(), 0u);
}

// The arrow used to point at the first unit of the side's list, sorted by kind: a sword unit,
// or the statue when there was no miner.
TEST_F(TutorialTest, SelectArrowPointsAtTheFirstLivingMiner) {
    Begin();
    BuyTheMiner();
    h.Spawn(Type::BRANTOR, {-18.0f, -3.5f});
    h.Frames(8 * 60);
    units::Unit* miner = FirstOf(Type::MINER);
    ASSERT_NE(miner, nullptr);
    auto* arrow = control::TutorialArrow::instance;
    ASSERT_TRUE(arrow->object().activeSelf());
    engine::Vec2 tip = arrow->transform().position().XY();
    engine::Vec2 target = h.ScreenOf(engine::Vec2{miner->X(), miner->Y() + 0.8f});
    EXPECT_LT(engine::Vec2::Distance(tip, target), 2.0f * LevelHud::ARROW_PIXELS_PER_UNIT + 1.0f);
}

// The mine step re-selected its miner whenever nothing was selected, even after it had died
// and its pooled object had become another unit.
// The new miner walks to a post past the screen's edge; the player, asked to click it, used
// to be left looking at an empty field with the arrow pointing off the screen.
TEST_F(TutorialTest, TheMinerToClickStaysOnTheScreen) {
    Begin();
    BuyTheMiner();
    units::Unit* miner = FirstOf(Type::MINER);
    ASSERT_NE(miner, nullptr);
    // Let it come out of the gate first.
    ASSERT_TRUE(h.RunUntil([&] { const float x = h.ScreenOf(miner->Position()).x; return x > 0.0f && x < 1280.0f; }, 5.0f));
    for (int frame = 0; frame < 15 * 60; ++frame) {
        h.Frames(1);
        const float x = h.ScreenOf(miner->Position()).x;
        ASSERT_GT(x, 0.0f) << "at frame " << frame;
        ASSERT_LT(x, 1280.0f) << "at frame " << frame;
    }
    EXPECT_TRUE(At("SelectMinerStep"));
}

TEST_F(TutorialTest, MinerDyingInTheMineStepGoesBackToBuyingOne) {
    Begin();
    BuyTheMiner();
    units::Unit* miner = FirstOf(Type::MINER);
    h.ui().SetUnitSelected(miner);
    ASSERT_TRUE(RunTo("MineGoldStep", 2.0f));
    h.ui().DeselectUnit();
    miner->Kill(false, 1, false);
    h.Frames(3);
    EXPECT_TRUE(At("BuildMinerStep")) << level().StepName();
    EXPECT_EQ(h.ui().UnitSelected(), nullptr);
}

struct SwordCountCase {
    const char* name;
    int built;
    int queued;
    const char* message;
    bool arrow;
};

// Queued units of every kind count toward the two sword units the step asks for.
TEST_F(TutorialTest, SwordCountMessageCountsQueuedUnits) {
    Begin();
    ASSERT_NO_FATAL_FAILURE(WalkToTheSwordStep());
    const SwordCountCase cases[] = {
        {"none yet", 0, 0, "tutorial_build_brantor_1", true},
        {"one queued", 0, 1, "tutorial_build_brantor_2", true},
        {"one built", 1, 0, "tutorial_build_brantor_2", true},
        // Two counted: the step says nothing more and waits for the second to be built.
        {"one built, a miner queued", 1, 1, "", false},
    };
    for (const SwordCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        battle::Team& p = h.player();
        for (units::Unit* u : std::vector<units::Unit*>(p.units))
            if (u->type == Type::BRANTOR) u->RemoveWithoutKilling();
        p.buildQueue.clear();
        for (int i = 0; i < c.built; ++i) h.Spawn(Type::BRANTOR, {-20.0f, -3.5f});
        for (int i = 0; i < c.queued; ++i) p.buildQueue.push_back(battle::BuildOrder{Type::MINER, 100.0f, 100.0f});
        level().currentTutorialMessage.clear();
        h.Frames(12);
        EXPECT_EQ(level().currentTutorialMessage, c.message);
        EXPECT_TRUE(At("BuildBrantorStep"));
        if (c.arrow) {
            EXPECT_TRUE(control::TutorialArrow::instance->object().activeSelf());
        }
    }
}

// The arrow used to end on the button's face, over the release button's cross and letter,
// and stayed on the pickaxe button, over its queue count, while the bought miner was made.
TEST_F(TutorialTest, TheArrowStandsBesideTheButtonItPointsAt) {
    Begin();
    h.Frames(2);
    auto tipOutside = [&](engine::Object& button) {
        engine::Vec2 tip = control::TutorialArrow::instance->transform().position().XY();
        EXPECT_FALSE(engine::RectOf(button).WorldBounds().Contains(tip)) << "tip at " << tip.x << "," << tip.y;
    };
    ASSERT_TRUE(control::TutorialArrow::instance->object().activeSelf());
    tipOutside(*h.hud().unitBuildButtons[0]);
    ClickHud(h.hud().unitBuildButtons[0].get());
    ASSERT_FALSE(h.player().buildQueue.empty());
    h.Frames(12);
    EXPECT_FALSE(control::TutorialArrow::instance->object().activeSelf()) << "the arrow stayed while the miner was made";
    ASSERT_TRUE(RunTo("SelectMinerStep", 20.0f)) << level().StepName();
    h.ui().SetUnitSelected(FirstOf(Type::MINER));
    ASSERT_TRUE(RunTo("MineGoldStep", 2.0f));
    h.player().gold = 200;
    ASSERT_TRUE(RunTo("DeselectMinerStep", 2.0f));
    h.Frames(2);
    ASSERT_TRUE(control::TutorialArrow::instance->object().activeSelf());
    tipOutside(h.hud().deselectButton->object());
}

// Distance from a point to a button's box; zero inside it.
float DistanceToBox(engine::Object& button, engine::Vec2 p) {
    engine::Rect r = engine::RectOf(button).WorldBounds();
    float dx = std::max({r.x - p.x, 0.0f, p.x - r.max().x});
    float dy = std::max({r.y - p.y, 0.0f, p.y - r.max().y});
    return std::sqrt(dx * dx + dy * dy);
}

// The buttons the lesson and the battle tips point at: the two build buttons, then the
// garrison, defend and attack toggles.
std::vector<engine::Object*> PointedButtons(control::HudController& hud) {
    return {hud.unitBuildButtons[0].get(), hud.unitBuildButtons[1].get(), &hud.garrisonButton->object(),
            &hud.defendButton->object(), &hud.attackButton->object()};
}

// Of `buttons`, the one nearest the shown arrow's tip.
engine::Object* NearestToTheArrowsTip(const std::vector<engine::Object*>& buttons) {
    engine::Vec2 tip = control::TutorialArrow::instance->transform().position().XY();
    engine::Object* nearest = nullptr;
    for (engine::Object* b : buttons)
        if (!nearest || DistanceToBox(*b, tip) < DistanceToBox(*nearest, tip)) nearest = b;
    return nearest;
}

// The arrow at Attack used to come slantwise along the stance row and stand over Defend: the
// button nearest its tip must be the one the step asks for, in the sword and attack steps.
TEST_F(TutorialTest, TheArrowsTipIsNearestTheButtonTheStepAsksFor) {
    Begin();
    ASSERT_NO_FATAL_FAILURE(WalkToTheSwordStep());
    const std::vector<engine::Object*> buttons = PointedButtons(h.hud());
    h.Frames(2);
    ASSERT_TRUE(control::TutorialArrow::instance->object().activeSelf());
    EXPECT_EQ(NearestToTheArrowsTip(buttons), buttons[1]) << "sword step";
    h.Spawn(Type::BRANTOR, {-20.0f, -3.5f});
    h.Spawn(Type::BRANTOR, {-20.0f, -3.5f});
    ASSERT_TRUE(RunTo("AttackStep", 2.0f));
    h.Frames(7 * 60);
    ASSERT_TRUE(control::TutorialArrow::instance->object().activeSelf());
    EXPECT_EQ(NearestToTheArrowsTip(buttons), buttons[4]) << "attack step";
}

// The battle's own tips to attack or to come out of the garrison showed their line with no
// arrow at the toggle they name; the arrow goes after a second.
TEST_F(TutorialTest, TheBattleTipsPointAtTheToggleTheyName) {
    ASSERT_TRUE(h.StartLevel("Level2"));
    battle::BaseLevel& battleLevel = *battle::BaseLevel::instance;
    const std::vector<engine::Object*> buttons = PointedButtons(h.hud());
    const struct {
        void (battle::BaseLevel::*tip)();
        size_t toggle;
    } cases[] = {{&battle::BaseLevel::ShowAttackTip, 4}, {&battle::BaseLevel::ShowDefendTip, 3}};
    for (const auto& c : cases) {
        (battleLevel.*c.tip)();
        h.Frames(1);
        ASSERT_TRUE(control::TutorialArrow::instance->object().activeSelf()) << "toggle " << c.toggle;
        EXPECT_EQ(NearestToTheArrowsTip(buttons), buttons[c.toggle]);
        h.Frames(90);
        EXPECT_FALSE(control::TutorialArrow::instance->object().activeSelf()) << "toggle " << c.toggle;
    }
}

// The request to attack stayed on the screen for two more seconds after Attack was pressed.
// The army is sent `seconds` into the attack step (the hint comes after six).
void TutorialTest::SendTheArmyAfter(float seconds) {
    Begin();
    ASSERT_NO_FATAL_FAILURE(WalkToTheSwordStep());
    h.Spawn(Type::BRANTOR, {-20.0f, -3.5f});
    h.Spawn(Type::BRANTOR, {-20.0f, -3.5f});
    ASSERT_TRUE(RunTo("AttackStep", 2.0f));
    h.Frames(static_cast<int>(seconds * 60.0f));
    EXPECT_EQ(level().currentTutorialMessage == "tutorial_attack", seconds > 6.0f);
    h.player().OrderAttack();
    ASSERT_TRUE(RunTo("SwipeStep", 1.0f));
    EXPECT_FALSE(h.hud().tutorialMessage->activeSelf());
    h.Frames(60);
    EXPECT_FALSE(h.hud().tutorialMessage->activeSelf()) << "the hint came after the army was sent";
}

TEST_F(TutorialTest, TheAttackHintGoesOnceTheArmyAttacks) { SendTheArmyAfter(7.0f); }
TEST_F(TutorialTest, TheAttackHintNeverComesWhenTheArmyAttacksFirst) { SendTheArmyAfter(1.0f); }

TEST_F(TutorialTest, SwipeStepMovesOnAfterEightSecondsWithoutASwipe) {
    Begin();
    level().SkipTutorial();
    // Put the lesson in the swipe step directly, as the attack step would.
    level().stepStartTime = h.engine->time().time;
    h.player().OrderAttack();
    h.controller()->SetCameraPosition(h.controller()->CameraBoundsMinX(), 1.0f);
    float entered = h.engine->time().time;
    TutorialLevelSteps::EnterSwipe(level());
    ASSERT_TRUE(RunTo("KillStatueStep", 9.0f));
    EXPECT_GT(h.engine->time().time - entered, 8.0f);
    EXPECT_FALSE(h.hud().swipeAnimation->activeSelf());
}

} // namespace
} // namespace testing
} // namespace levels
