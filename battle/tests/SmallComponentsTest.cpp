/*
 * Steps an engine by hand to check components that switch objects off after a wait or set their
 * depth and sorting. Each test attaches the component to an object, runs fixed frames and reads
 * the active flag, position or layer. The wait starts when the object becomes active, except in
 * the on-demand variant, so the order of setting the field and activating matters.
 */
#include "battle/CorrectDepth.h"
#include "battle/SetInActiveAfterTime.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

void Frame(engine::Engine& e) { e.Frame(engine::Time::FIXED_DELTA); }

TEST(SetInActiveAfterTime, ZeroWaitDeactivatesOnTheNextFrameNotTheSameOne) {
    engine::Engine e;
    engine::Object* o = e.CreateObject("Effect");
    // Inactive while the component is added, so that the wait begins with secondsToWait already
    // set and not with its default.
    o->SetActive(false);
    o->AddComponent<SetInActiveAfterTime>()->secondsToWait = 0.0f;
    o->SetActive(true);
    // Even a wait of zero leaves the object active until a frame has run.
    EXPECT_TRUE(o->activeSelf());
    Frame(e);
    EXPECT_FALSE(o->activeSelf());
}

TEST(SetInActiveAfterTime, RetakenFromThePoolWaitsTheFullTimeAgain) {
    engine::Engine e;
    engine::Object* o = e.CreateObject("Effect");
    o->SetActive(false);
    o->AddComponent<SetInActiveAfterTime>()->secondsToWait = 0.1f;
    o->SetActive(true);
    for (int i = 0; i < 3; ++i) Frame(e); // 0.06 s into the wait
    o->SetActive(false);                  // other code gives it back early
    o->SetActive(true);                   // taken again
    // Four frames are 0.08 s of the new wait but 0.14 s since the first activation, so a wait
    // carried over would already have ended. The fifth frame completes 0.1 s.
    for (int i = 0; i < 4; ++i) Frame(e);
    EXPECT_TRUE(o->activeSelf()) << "the first wait must not carry over";
    Frame(e);
    EXPECT_FALSE(o->activeSelf());
}

TEST(SetInActiveAfterTime, PausedTimeHoldsTheWait) {
    engine::Engine e;
    engine::Object* o = e.CreateObject("Effect");
    o->AddComponent<SetInActiveAfterTime>()->secondsToWait = 0.04f;
    // Awake/OnEnable ran with the default before the field was set; restart it.
    o->SetActive(false);
    // Activating again starts a new wait, this time with 0.04 s.
    o->SetActive(true);
    e.time().timeScale = 0.0f;
    for (int i = 0; i < 10; ++i) Frame(e);
    EXPECT_TRUE(o->activeSelf());
    e.time().timeScale = 1.0f;
    // Two frames of 0.02 s make up the whole 0.04 s, so the ten paused frames must have counted
    // for nothing.
    for (int i = 0; i < 2; ++i) Frame(e);
    EXPECT_FALSE(o->activeSelf());
}

TEST(SetInActiveAfterTimeOnDemand, WaitsOnlyWhenStarted) {
    engine::Engine e;
    engine::Object* o = e.CreateObject("Trail");
    auto* timer = o->AddComponent<SetInActiveAfterTimeOnDemand>();
    timer->secondsToWait = 0.02f;
    // Five frames are 0.1 s, well past the 0.02 s wait, yet the object stays active because
    // StartTimer has not been called.
    for (int i = 0; i < 5; ++i) Frame(e);
    EXPECT_TRUE(o->activeSelf());
    timer->StartTimer();
    Frame(e);
    EXPECT_FALSE(o->activeSelf());
}

TEST(CorrectDepth, ZFollowsTheTargetsYOrItsOwn) {
    engine::Engine e;
    engine::Object* unit = e.CreateObject("Unit");
    unit->transform().localPosition = {2, -3.5f, 0};
    engine::Object* shadow = e.CreateObject("Shadow");
    // Its own y of -4.0 and z of 9 both differ from the target's y of -3.5, so the z read later
    // shows which value was used.
    shadow->transform().localPosition = {2, -4.0f, 9};
    auto* depth = shadow->AddComponent<CorrectDepth>();
    depth->target = unit;
    Frame(e);
    EXPECT_FLOAT_EQ(shadow->transform().position().z, -3.5f);
    EXPECT_FLOAT_EQ(shadow->transform().position().y, -4.0f);
    // Without a target the component falls back to the object's own y, which shows after the next
    // frame.
    depth->target = nullptr;
    Frame(e);
    EXPECT_FLOAT_EQ(shadow->transform().position().z, -4.0f);
}

TEST(SortingOrder, SceneryDrawsOnTheStageAndSortsByItsY) {
    engine::Engine e;
    engine::Object* rock = e.CreateObject("Rock");
    rock->transform().localPosition = {4, -3.1f, 20};
    // The shape sits on a child while SortingOrder is on the parent, so the layer has to reach
    // renderers further down.
    engine::Object* art = e.CreateObject("Art", rock);
    auto* shape = art->AddComponent<engine::ShapeRenderer>();
    rock->AddComponent<SortingOrder>();
    Frame(e);
    EXPECT_EQ(shape->sortingLayer(), "Stage");
    EXPECT_EQ(shape->sortingLayerIndex(), engine::SortingLayers::IndexOf("Stage"));
    // The starting z of 20 must be replaced by the rock's y.
    EXPECT_FLOAT_EQ(rock->transform().position().z, -3.1f);
}

} // namespace
} // namespace battle
