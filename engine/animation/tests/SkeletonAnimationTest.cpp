/*
 * Checks the component that joins an AnimationState and a Skeleton to an engine object. Most tests
 * add a figure with AddTestFigure, step the engine with Frame, and then read bones or collect draw
 * commands; two build the object from an inline template instead. Frame advances the state, but
 * bones wait until something reads or draws the figure. The accessor used in a check therefore
 * matters: skeleton() brings a due pose up to date, while skeletonUnposed() shows the bones as
 * they stand.
 */
#include "engine/testing/JsonText.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/tests/AnimationTestData.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/testing/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The constructor of this namespace-scope object runs before the tests do, so the component type
// is registered by the time a template names it.
struct Registered {
    Registered() { RegisterAnimationComponents(); }
} registered;

Json Parse(const char* text) { return testing::ParseJsonText(text); }

// The name and loop flag are set before Initialize, which starts that animation on track 0. An
// empty name leaves the figure in its setup pose. The component belongs to an object of the
// engine, so the pointer must not outlive the engine.
SkeletonAnimation* AddTestFigure(Engine& engine, const char* animation, bool loop) {
    Object* o = engine.CreateObject("Figure");
    auto* c = o->AddComponent<SkeletonAnimation>();
    c->animationName = animation;
    c->loop = loop;
    EXPECT_TRUE(c->Initialize(testing::TestSkeletonData()));
    return c;
}

TEST(SkeletonAnimationTest, AdvancesOnGameTimeSoAPauseFreezesIt) {
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "swing", true);
    engine.Frame(0.1f);
    float before = figure->state()->GetCurrent(0)->trackTime;
    EXPECT_NEAR(before, 0.1f, 1e-5f);
    // The next Frame still gets 0.1 s of real time, but scaled by 0 it adds no game time.
    engine.time().timeScale = 0.0f;
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(figure->state()->GetCurrent(0)->trackTime, before);

    figure->unscaledTime = true; // menus animate on real time while the game is paused
    engine.Frame(0.1f);
    // 0.2 and not 0.3: the frame that passed while frozen is not made up for.
    EXPECT_NEAR(figure->state()->GetCurrent(0)->trackTime, 0.2f, 1e-5f);
}

TEST(SkeletonAnimationTest, PosesTheSkeletonEachFrame) {
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "swing", false);
    // 25 frames of 0.02 s make 0.5 s, halfway through swing.
    for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
    EXPECT_NEAR(figure->skeleton()->FindBone("arm")->rotation, 45.0f, 1e-3f);
    // The forearm's world transform was refreshed too: the arm points up-right at 45 degrees.
    Vec2 p = figure->skeleton()->FindBone("forearm")->WorldPosition();
    // The arm sits at (0.5, 1) and the forearm 0.5 along it; at 45 degrees that adds 0.5 * 0.70711
    // = 0.35355 to both x and y.
    EXPECT_NEAR(p.x, 0.5f + 0.35355f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f + 0.35355f, 1e-4f);
}

TEST(SkeletonAnimationTest, DrawsAttachmentsInWorldSpaceFromTheObjectTransform) {
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "", false);
    figure->SetSortingLayer("Stage");
    figure->orderInLayer = 4;
    figure->transform().localPosition = {10.0f, 0.0f, -3.0f};
    figure->transform().localScale = {2.0f, 2.0f, 1.0f};
    DrawList list;
    figure->CollectDraws(list);
    ASSERT_EQ(list.Size(), 2u); // torso polygon, helmet circle (the hand is empty)
    const DrawCommand& torso = list.Commands()[0];
    EXPECT_EQ(torso.kind, DrawKind::POLYGON);
    EXPECT_EQ(torso.sortingLayer, 2);
    EXPECT_EQ(torso.orderInLayer, 4);
    EXPECT_FLOAT_EQ(torso.z, -3.0f);
    // Torso point (1, 0) on the body bone at (0, 1): world (10 + 2, 2).
    EXPECT_NEAR(torso.points[1].x, 12.0f, 1e-4f);
    EXPECT_NEAR(torso.points[1].y, 2.0f, 1e-4f);
    const DrawCommand& helmet = list.Commands()[1];
    EXPECT_EQ(helmet.kind, DrawKind::CIRCLE);
    // The radius of 0.25 grows with the object's scale of 2.
    EXPECT_NEAR(helmet.radius, 0.5f, 1e-4f);

    // Mirrored: the same point lands on the other side of the object.
    figure->skeleton()->scaleX = -1.0f;
    // Cleared before each collection, so that indexes and counts refer to that pass.
    list.Clear();
    figure->CollectDraws(list);
    // The offset of 2 now points the other way: 10 - 2 = 8.
    EXPECT_NEAR(list.Commands()[0].points[1].x, 8.0f, 1e-4f);

    // A cleared slot draws nothing; a transparent skeleton draws nothing at all.
    figure->skeleton()->ClearAttachment("helmet");
    list.Clear();
    figure->CollectDraws(list);
    EXPECT_EQ(list.Size(), 1u);
    figure->skeleton()->color.a = 0.0f;
    list.Clear();
    figure->CollectDraws(list);
    EXPECT_EQ(list.Size(), 0u);
}

TEST(SkeletonAnimationTest, BoneWorldPositionGoesThroughTheObjectTransform) {
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "", false);
    figure->transform().localPosition = {5.0f, 1.0f, 0.0f};
    Vec2 p = figure->BoneWorldPosition("forearm");
    // The forearm's setup position (1, 1) plus the object's (5, 1).
    EXPECT_NEAR(p.x, 6.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    // For an unknown bone the object's own position comes back.
    Vec2 none = figure->BoneWorldPosition("tail");
    EXPECT_NEAR(none.x, 5.0f, 1e-4f);
}

TEST(SkeletonAnimationTest, TemplateWithAMissingSkeletonLogsAndStaysInert) {
    Engine engine;
    testing::LogCapture capture;
    Object* o = engine.templates().InstantiateJson(
        Parse(R"({ "name": "Ghost", "components": [ { "type": "SkeletonAnimation",
                   "fields": { "skeleton": "NoSuchFigure", "animation": "walk" } } ] })"),
        nullptr, "inline");
    ASSERT_NE(o, nullptr);
    auto* figure = o->GetComponent<SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->skeleton(), nullptr);
    // One line for the missing skeleton; the animation name, which cannot be found either, adds no
    // second one.
    EXPECT_EQ(capture.CountProblems(), 1u);
    // Both the update and the drawing have to cope with a component that has no skeleton.
    engine.Frame(0.02f);
    DrawList list;
    figure->CollectDraws(list);
    EXPECT_EQ(list.Size(), 0u);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(SkeletonAnimationTest, DemoWalkerPlaysItsAttackHitAtTheSameGameTimeEveryRun) {
    // DemoWalker is read from the game's content folder, unlike the parsed test skeleton used
    // elsewhere.
    Engine engine{ContentStore(GAME_CONTENT_DIR)};
    testing::LogCapture capture;
    Object* o = engine.templates().InstantiateJson(
        Parse(R"({ "name": "Walker", "components": [ { "type": "SkeletonAnimation",
                   "fields": { "skeleton": "DemoWalker", "skin": "Bronze", "animation": "walk",
                               "sortingLayer": "Stage" } } ] })"),
        nullptr, "inline");
    auto* walker = o->GetComponent<SkeletonAnimation>();
    ASSERT_NE(walker->skeleton(), nullptr);
    EXPECT_EQ(capture.CountProblems(), 0u);
    for (const char* name : {"idle", "walk", "attack"}) EXPECT_NE(walker->skeleton()->data().FindAnimation(name), nullptr);

    std::vector<std::pair<std::string, float>> events;
    walker->state()->AddEventListener([&](TrackEntry&, const AnimationEvent& e) {
        // Joins name and string value, so a Sound with the string "Step" becomes "Sound:Step" and
        // a Hit without a string becomes "Hit:". The game time is noted at delivery, which is what
        // the timing check compares.
        events.emplace_back(e.name + ":" + e.stringValue, engine.time().time);
    });
    for (int i = 0; i < 50; ++i) engine.Frame(0.02f); // one second of walking: two steps a loop
    walker->state()->SetAnimation(0, "attack", false);
    walker->state()->AddAnimation(0, "idle", true, 0.0f);
    // A second more is enough for the attack to finish and the queued idle to take over.
    for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
    EXPECT_EQ(walker->state()->GetCurrent(0)->animationName, "idle");

    int steps = 0, hits = 0;
    float hitTime = 0.0f;
    for (const auto& [name, time] : events) {
        steps += name == "Sound:Step" ? 1 : 0;
        if (name == "Hit:") {
            ++hits;
            hitTime = time;
        }
    }
    EXPECT_EQ(steps, 3); // at 0.05, 0.45 and 0.85 s
    EXPECT_EQ(hits, 1);
    // An event is delivered in the update that passes it, so it may come up to one 0.02 s frame
    // late; the extra 0.001 allows for float rounding.
    EXPECT_NEAR(hitTime, 1.0f + 0.38f, 0.021f); // 0.38 s into the attack, to the frame
    DrawList list;
    walker->CollectDraws(list);
    EXPECT_GT(list.Size(), 20u);
    EXPECT_EQ(capture.CountProblems(), 0u);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(SkeletonAnimationTest, RenderSystemCollectsItAsTheObjectsRenderer) {
    Engine engine;
    // The null renderer needs no window, and the commands collected in a frame can be read back
    // with LastDrawList.
    auto* render = engine.Set(std::make_shared<RenderSystem>(engine, std::make_shared<NullRenderer>()));
    SkeletonAnimation* figure = AddTestFigure(engine, "swing", true);
    figure->SetSortingLayer("Stage");
    figure->tint = Color{1, 0, 0, 1};
    // Looking it up by the base class must find the figure; the test does nothing else to have it
    // drawn.
    EXPECT_EQ(figure->object().GetComponent<RendererComponent>(), figure);
    engine.Frame(0.02f);
    const auto& drawn = render->LastDrawList().Commands();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sortingLayer, 2);
    // The tint multiplies channel by channel: (0, 1, 0) times (1, 0, 0) leaves black, with alpha
    // still 1.
    EXPECT_EQ(drawn[0].color, (Color{0, 0, 0, 1})); // green torso tinted red
    figure->SetEnabled(false);
    engine.Frame(0.02f);
    EXPECT_EQ(render->LastDrawList().Size(), 0u);
}

TEST(SkeletonAnimationTest, PosesOnlyWhenTheSkeletonIsReadOrDrawn) {
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "swing", false);
    for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
    // The state moved on; nothing read or drew the skeleton, so the pose waits.
    EXPECT_TRUE(figure->poseIsDue());
    // Read through skeletonUnposed because skeleton() would pose the figure and hide the wait. The
    // arm is still at its setup value although the state stands at 0.5 s.
    EXPECT_NEAR(figure->skeletonUnposed()->FindBone("arm")->rotation, 0.0f, 1e-4f);
    // Reading a bone poses it, world transforms included.
    Vec2 hand = figure->BoneWorldPosition("forearm");
    EXPECT_FALSE(figure->poseIsDue());
    EXPECT_NEAR(figure->skeletonUnposed()->FindBone("arm")->rotation, 45.0f, 1e-3f);
    EXPECT_NEAR(hand.x, 0.5f + 0.35355f, 1e-4f);
    EXPECT_NEAR(hand.y, 1.0f + 0.35355f, 1e-4f);
    // Neither the object nor the bones above the arm are turned, so its world rotation equals its
    // local one.
    EXPECT_NEAR(figure->BoneWorldRotation("arm"), 45.0f, 1e-3f);
}

TEST(SkeletonAnimationTest, AFrameSkippedByDrawingPosesAsADrawnFrameWould) {
    // A bone only an outgoing mix keys eases from its last pose, so a headless run that saves
    // a picture late showed other poses than a window when the frames before went unposed.
    Engine engine;
    SkeletonAnimation* drawn = AddTestFigure(engine, "idle", true);
    SkeletonAnimation* skipped = AddTestFigure(engine, "idle", true);
    SkeletonAnimation* unposed = AddTestFigure(engine, "idle", true);
    DrawList list;
    // Draws one figure and skips the other in every frame. The third is left out: its state
    // advances with the engine, but its bones are first posed when the comparison reads them.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.02f);
            list.Clear();
            drawn->CollectDraws(list);
            skipped->SkipDraw();
        }
    };
    // lift keys the leg and idle on track 0 does not, so once lift fades nothing else drives that
    // bone.
    for (SkeletonAnimation* f : {drawn, skipped, unposed}) f->state()->SetAnimation(1, "lift", false);
    frames(5);
    for (SkeletonAnimation* f : {drawn, skipped, unposed}) f->state()->SetEmptyAnimation(1, 0.5f);
    // Ten frames cover 0.2 of the 0.5 s fade, so the comparison falls where the leg is still on
    // its way back. After the fade all three could agree and the test would prove nothing.
    frames(10);
    const float leg = drawn->skeleton()->FindBone("leg")->rotation;
    EXPECT_FLOAT_EQ(skipped->skeleton()->FindBone("leg")->rotation, leg);
    EXPECT_GT(std::fabs(unposed->skeleton()->FindBone("leg")->rotation - leg), 1.0f)
        << "a pose only at the end differs, so the skipped frames are what keeps it";
}

TEST(SkeletonAnimationTest, BoneRotationFollowsTheMirroredObject) {
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "swing", false);
    figure->transform().localScale = {-1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
    // swing has the arm at 45 degrees after 0.5 s; flipping x turns that direction into 180 - 45 =
    // 135.
    EXPECT_NEAR(figure->BoneWorldRotation("arm"), 135.0f, 1e-3f);
    // An unknown bone gives 0 instead of failing.
    EXPECT_FLOAT_EQ(figure->BoneWorldRotation("no such bone"), 0.0f);
}

TEST(SkeletonAnimationTest, PoseFromAnAnimationAtATimeWithoutTouchingTheState) {
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "swing", false);
    engine.Frame(0.1f);
    ASSERT_TRUE(figure->PoseFromAnimation("swing", 1.0f));
    // The end of swing, although the state stands at 0.1 s. Reading through skeleton() must not
    // replace this pose with the state's.
    EXPECT_NEAR(figure->skeleton()->FindBone("arm")->rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(figure->state()->GetCurrent(0)->trackTime, 0.1f, 1e-5f);
    EXPECT_FALSE(figure->PoseFromAnimation("no such animation", 0.0f));
    // The next frame poses from the state again.
    engine.Frame(0.1f);
    // The state went on from 0.1 to 0.2 s, and 0.2 * 90 = 18; nothing of the 90 set by hand
    // remains.
    EXPECT_NEAR(figure->skeleton()->FindBone("arm")->rotation, 18.0f, 1e-3f);
}

TEST(SkeletonAnimationTest, SlotsFollowTheStateEveryFrameWithoutABonePose) {
    // Rules read attachments (which weapon a unit holds); they must not wait for a bone pose.
    Engine engine;
    SkeletonAnimation* figure = AddTestFigure(engine, "dress", false);
    // 0.6 s is past the helmet's null key at 0.5, which empties the slot, and takes the torso's
    // alpha from 1 down to 0.4.
    for (int i = 0; i < 30; ++i) engine.Frame(0.02f);
    // Still due, so the slot values below were written without posing the bones.
    EXPECT_TRUE(figure->poseIsDue());
    EXPECT_TRUE(figure->skeletonUnposed()->FindSlot("helmet")->attachmentName.empty());
    EXPECT_NEAR(figure->skeletonUnposed()->FindSlot("torso")->color.a, 0.4f, 1e-4f);
}

} // namespace
} // namespace engine
