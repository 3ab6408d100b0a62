/*
 * Poses the shared test skeleton and checks the results: world transforms, attachments and skins,
 * the setup pose, and animations applied at chosen times. Each test builds its own Skeleton, so
 * changes do not leak between tests. Local bone values are set first and UpdateWorldTransform is
 * called before world positions are read. Refused requests are checked through LogCapture, which
 * counts the problems logged while it is alive. The curve test needs no skeleton, as it evaluates
 * the blend between two keys directly.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/tests/AnimationTestData.h"
#include "engine/base/Math.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::TestSkeletonData;

TEST(SkeletonTest, WorldTransformsFollowRotationScaleAndMirroring) {
    // body at (0, 1); arm 0.5 right of it; forearm 0.5 along the arm.
    struct Case {
        const char* name;
        // Rotations are in degrees, counter-clockwise. At -135 the forearm origin moves 0.5 *
        // cos(135) = -0.35355 from the arm on both axes, and the hand, twice as far out, moves
        // -0.70711.
        float armRotation, armScaleX, skeletonScaleX;
        Vec2 forearm;  // forearm origin
        Vec2 hand;     // a point 0.5 along the forearm
        float forearmAngle;
    } cases[] = {
        {"setup", 0, 1, 1, {1.0f, 1.0f}, {1.5f, 1.0f}, 0},
        {"arm up", 90, 1, 1, {0.5f, 1.5f}, {0.5f, 2.0f}, 90},
        {"arm stretched", 0, 2, 1, {1.5f, 1.0f}, {2.5f, 1.0f}, 0},
        {"up and stretched", 90, 2, 1, {0.5f, 2.0f}, {0.5f, 3.0f}, 90},
        {"mirrored", 0, 1, -1, {-1.0f, 1.0f}, {-1.5f, 1.0f}, 180},
        {"mirrored arm up", 90, 1, -1, {-0.5f, 1.5f}, {-0.5f, 2.0f}, 90},
        {"arm down-left", -135, 1, 1, {0.5f - 0.35355f, 1.0f - 0.35355f}, {0.5f - 0.70711f, 1.0f - 0.70711f}, -135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new skeleton for each case, so the rotation and scale of one case cannot carry into
        // the next.
        Skeleton s(TestSkeletonData());
        s.FindBone("arm")->SetLocalRotation(c.armRotation);
        s.FindBone("arm")->scaleX = c.armScaleX;
        s.scaleX = c.skeletonScaleX;
        // Turns the local values set above into the world values read below. For "up and
        // stretched" the arm sits at (0.5, 1) and points up; its scale of 2 makes the 0.5 to the
        // forearm 1.0, giving (0.5, 2). The forearm inherits that scale, so the hand lies another
        // 1.0 up, at (0.5, 3).
        s.UpdateWorldTransform();
        const Bone* forearm = s.FindBone("forearm");
        EXPECT_NEAR(forearm->WorldPosition().x, c.forearm.x, 1e-4f);
        EXPECT_NEAR(forearm->WorldPosition().y, c.forearm.y, 1e-4f);
        Vec2 hand = forearm->LocalToWorld({0.5f, 0.0f});
        EXPECT_NEAR(hand.x, c.hand.x, 1e-4f);
        EXPECT_NEAR(hand.y, c.hand.y, 1e-4f);
        // A half turn can be written as 180 or as -180, so the mirrored case is judged by the
        // difference between the angles and not by their raw values.
        EXPECT_NEAR(DeltaAngle(forearm->WorldRotationX(), c.forearmAngle), 0.0f, 1e-3f);
    }
}

// In the setup pose the forearm origin is at (1, 1), so moving the skeleton by (3, -2) must put it
// at (4, -1).
TEST(SkeletonTest, SkeletonPositionMovesEveryBone) {
    Skeleton s(TestSkeletonData());
    s.x = 3.0f;
    s.y = -2.0f;
    s.UpdateWorldTransform();
    EXPECT_NEAR(s.FindBone("forearm")->worldX, 4.0f, 1e-5f);
    EXPECT_NEAR(s.FindBone("forearm")->worldY, -1.0f, 1e-5f);
}

TEST(SkeletonTest, SetAttachmentSwitchesAndRefusesMissingNamesWithOneLine) {
    Skeleton s(TestSkeletonData());
    ASSERT_EQ(s.FindSlot("helmet")->attachmentName, "helmet");
    EXPECT_TRUE(s.SetAttachment("helmet", "iron"));
    // Compares pointers: the slot must hold the very attachment the lookup returns, not merely one
    // with the same name.
    EXPECT_EQ(s.FindSlot("helmet")->attachment, s.GetAttachment("helmet", "iron"));
    EXPECT_TRUE(s.SetAttachment("hand", "sword"));

    // Three ways to be refused: an attachment nobody has, a slot that does not exist, and "iron",
    // which exists for the helmet slot but not for the hand. Attachments are looked up per slot.
    struct Bad {
        const char* slot;
        const char* attachment;
        const char* mentions;
    } bad[] = {{"helmet", "crown", "crown"}, {"cape", "iron", "cape"}, {"hand", "iron", "iron"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.mentions);
        // Created anew for each case, so every refusal is held to exactly one logged problem.
        testing::LogCapture capture;
        EXPECT_FALSE(s.SetAttachment(b.slot, b.attachment));
        EXPECT_EQ(capture.CountProblems(), 1u);
        EXPECT_TRUE(capture.Contains(b.mentions));
    }
    EXPECT_EQ(s.FindSlot("helmet")->attachmentName, "iron"); // unchanged by the refusals

    testing::LogCapture quiet;
    std::string error;
    // Passing an error string sends the message there and keeps the log quiet.
    EXPECT_FALSE(s.SetAttachment("helmet", "crown", &error));
    EXPECT_NE(error.find("crown"), std::string::npos);
    EXPECT_EQ(quiet.CountProblems(), 0u); // the caller reports it its own way
}

TEST(SkeletonTest, ClearAndSetupPoseRestoreAttachmentsAndBones) {
    Skeleton s(TestSkeletonData());
    EXPECT_TRUE(s.ClearAttachment("helmet"));
    EXPECT_EQ(s.FindSlot("helmet")->attachment, nullptr);
    // Disturbs a bone and a slot colour as well as the cleared helmet, so that one SetToSetupPose
    // call has to restore all three kinds of state.
    s.FindBone("arm")->rotation = 70.0f;
    s.FindSlot("torso")->color = Color{1, 0, 0, 1};
    s.SetToSetupPose();
    EXPECT_EQ(s.FindSlot("helmet")->attachmentName, "helmet");
    EXPECT_NE(s.FindSlot("helmet")->attachment, nullptr);
    EXPECT_FLOAT_EQ(s.FindBone("arm")->rotation, 0.0f);
    EXPECT_EQ(s.FindSlot("torso")->color, Color::White());
    testing::LogCapture capture;
    EXPECT_FALSE(s.ClearAttachment("cape"));
    EXPECT_EQ(capture.CountProblems(), 1u);
}

TEST(SkeletonTest, SkinSwitchTakesTheSkinsAttachmentAndFallsBackToDefault) {
    Skeleton s(TestSkeletonData());
    // Pointers taken before the skin changes, to tell afterwards which slots were given another
    // attachment and which kept theirs.
    const Attachment* defaultHelmet = s.FindSlot("helmet")->attachment;
    const Attachment* torso = s.FindSlot("torso")->attachment;
    ASSERT_TRUE(s.SetSkin("Red"));
    const Attachment* redHelmet = s.FindSlot("helmet")->attachment;
    ASSERT_NE(redHelmet, nullptr);
    EXPECT_NE(redHelmet, defaultHelmet);
    EXPECT_EQ(redHelmet->shapes[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(s.FindSlot("torso")->attachment, torso); // the Red skin has no torso of its own
    EXPECT_TRUE(s.SetAttachment("helmet", "iron"));    // from the default skin

    testing::LogCapture capture;
    EXPECT_FALSE(s.SetSkin("Blue"));
    EXPECT_EQ(capture.CountProblems(), 1u);
    // The refused switch must leave the earlier skin in place.
    EXPECT_EQ(s.skin()->name, "Red");
    ASSERT_TRUE(s.SetSkin("default"));
    // The helmet was set to "iron" while Red was active, and going back to the default skin keeps
    // that choice instead of returning to the setup helmet.
    EXPECT_EQ(s.FindSlot("helmet")->attachment, s.GetAttachment("helmet", "iron"));
}

TEST(SkeletonTest, ApplyPosesKeyedValuesAndLeavesTheRest) {
    auto data = TestSkeletonData();
    Skeleton s(data);
    s.FindBone("leg")->rotation = 12.0f; // not keyed by "dress": must stay
    const Animation& dress = *data->FindAnimation("dress");
    struct Case {
        float time;
        const char* helmet;
        float arm;
        float torsoAlpha;
    } cases[] = {{0.2f, "iron", 0.0f, 0.8f}, {0.6f, "", 0.0f, 0.4f}, {1.0f, "", 60.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        dress.Apply(s, c.time, false);
        EXPECT_EQ(s.FindSlot("helmet")->attachmentName, c.helmet);
        EXPECT_NEAR(s.FindBone("arm")->rotation, c.arm, 1e-4f); // stepped: holds until the next key
        EXPECT_NEAR(s.FindSlot("torso")->color.a, c.torsoAlpha, 1e-4f);
        EXPECT_FLOAT_EQ(s.FindBone("leg")->rotation, 12.0f);
    }
    // The last pose left the arm at 60. Starting again from 0 makes the half-weight result easy to
    // read: 45 is half of the 90 that the full pose would give.
    s.FindBone("arm")->rotation = 0.0f;
    data->FindAnimation("swing")->Apply(s, 1.0f, false, 0.5f);
    EXPECT_NEAR(s.FindBone("arm")->rotation, 45.0f, 1e-4f);
}

TEST(SkeletonTest, AnimationFromBoneNamesKeepsOnlyThoseBonesTimelines) {
    auto data = TestSkeletonData();
    const Animation& source = *data->FindAnimation("armsAndLegs");
    // The last argument is matched as part of a bone name, which is why "arm" selects "forearm"
    // too.
    auto arms = Animation::FromBoneTimelines(*data, source, "ArmsOnly", "arm");
    EXPECT_EQ(arms->name, "ArmsOnly");
    // The duration is taken over from the source and not worked out again from the timelines that
    // were kept.
    EXPECT_FLOAT_EQ(arms->duration, source.duration);
    ASSERT_EQ(arms->boneTimelines.size(), 2u); // arm and forearm, not leg
    EXPECT_TRUE(arms->attachmentTimelines.empty());
    EXPECT_TRUE(arms->events.empty());

    Skeleton s(data);
    arms->Apply(s, 1.0f, false);
    EXPECT_NEAR(s.FindBone("arm")->rotation, 15.0f, 1e-4f);
    EXPECT_NEAR(s.FindBone("forearm")->scaleX, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s.FindBone("leg")->rotation, 0.0f);
    EXPECT_EQ(s.FindSlot("helmet")->attachmentName, "helmet");
    // A name that matches no bone gives an animation without bone timelines, not a null pointer.
    EXPECT_TRUE(Animation::FromBoneTimelines(*data, source, "None", "tail")->boneTimelines.empty());
}

TEST(SkeletonTest, CurvesShapeTheBlend) {
    // t is the fraction of the way from one key to the next, and expected is how much of the next
    // key's value is blended in. A stepped curve stays at 0 until t reaches 1.
    struct Case {
        const char* name;
        Curve curve;
        float t;
        float expected;
    } cases[] = {
        {"linear", {}, 0.3f, 0.3f},
        {"stepped before the key", {CurveKind::STEPPED}, 0.99f, 0.0f},
        {"stepped at the key", {CurveKind::STEPPED}, 1.0f, 1.0f},
        {"symmetric ease at the middle", {CurveKind::BEZIER, 0.42f, 0.0f, 0.58f, 1.0f}, 0.5f, 0.5f},
        {"bezier ends", {CurveKind::BEZIER, 0.42f, 0.0f, 0.58f, 1.0f}, 1.0f, 1.0f},
        {"straight bezier is linear", {CurveKind::BEZIER, 0.25f, 0.25f, 0.75f, 0.75f}, 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-3f);
    }
    Curve easeIn{CurveKind::BEZIER, 0.42f, 0.0f, 1.0f, 1.0f};
    // With both early control values at 0 on the y axis the curve starts slowly: half way through
    // the time it has covered only about 0.32 of the change.
    EXPECT_LT(easeIn.Evaluate(0.5f), 0.4f);
}

} // namespace
} // namespace engine
