/*
 * Checks what the skeleton parser builds from JSON and how it reports input it cannot use. The
 * tests go from the shared test skeleton, through JSON written inline, to real files in a
 * temporary folder read through a ContentStore. Parsing hands its error back in a string, while
 * loading from content writes it to the log, so the last test counts log lines instead of reading
 * an error argument.
 */
#include <unistd.h>
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/animation/tests/AnimationTestData.h"
#include "engine/data/ContentStore.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(SkeletonJsonTest, ReadsBonesSlotsSkinsAndAnimations) {
    auto data = testing::TestSkeletonData();
    ASSERT_NE(data, nullptr);
    // This has to be an ASSERT: the lines below index the vectors directly, and going on with too
    // few bones would read past the end.
    ASSERT_EQ(data->bones.size(), 5u);
    // A parent is stored as an index into bones, so it can be compared directly with what FindBone
    // returns.
    EXPECT_EQ(data->bones[data->FindBone("forearm")].parent, data->FindBone("arm"));
    EXPECT_FLOAT_EQ(data->bones[1].y, 1.0f);
    EXPECT_EQ(data->slots[1].attachmentName, "helmet");
    EXPECT_NE(data->DefaultSkin(), nullptr);
    EXPECT_NE(data->FindSkin("Red"), nullptr);
    // Durations come from the last key or event.
    EXPECT_FLOAT_EQ(data->FindAnimation("swing")->duration, 1.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("armsAndLegs")->duration, 2.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 1.0f);
    EXPECT_EQ(data->FindAnimation("swing")->events.size(), 2u);
}

// A circle with a gradient does not stay a circle: it comes back as a polygon that carries one
// colour for each outline point. That is why the kind is checked before the colours.
TEST(SkeletonJsonTest, GradientCircleBecomesAShadedPolygon) {
    std::string error;
    auto data = ParseSkeletonData(std::string_view(R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "ball", "bone": "root", "attachment": "ball" } ],
      "skins": { "default": { "ball": { "ball": [ { "type": "circle", "center": [0, 0], "radius": 1,
          "gradient": { "from": [0, 0, 0], "to": [1, 1, 1], "direction": [0, 1] } } ] } } } })"),
                                  "Ball", &error);
    ASSERT_NE(data, nullptr) << error;
    // Slot 0 is "ball", the only slot in this skeleton. The reference points into data, so data
    // must stay alive while s is used.
    const Shape& s = data->DefaultSkin()->Find(0, "ball")->shapes[0];
    EXPECT_EQ(s.kind, ShapeKind::POLYGON);
    // The loop below reads pointColors with an index that runs over points, so unequal sizes must
    // end the test here.
    ASSERT_EQ(s.pointColors.size(), s.points.size());
    // The gradient runs along y from black to white and the unit circle spans y from -1 to 1, so
    // the expected red is (y + 1) / 2: a point at y = 0 gives 0.5 and one at y = 1 gives 1.
    for (size_t i = 0; i < s.points.size(); ++i) // bottom black, top white
        EXPECT_NEAR(s.pointColors[i].r, (s.points[i].y + 1.0f) / 2.0f, 1e-4f);
}

// Each bad input must give a null result and a message that starts with the source name "Walker",
// followed by the path to the faulty value where there is one. Array entries are counted from 0,
// so bones[1] is the second bone.
TEST(SkeletonJsonTest, ErrorsNameTheSourceAndTheJsonPath) {
    const std::string bones = R"("bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ])";
    const std::string slots = R"("slots": [ { "name": "hand", "bone": "arm" } ])";
    const std::string skin =
        R"("skins": { "default": { "hand": { "fist": [ { "type": "circle", "center": [0,0], "radius": 0.1 } ] } } })";
    // Wraps one animation body, under the name "a", in a skeleton whose bones, slots and skin are
    // valid. An error can then only come from the animation text passed in.
    auto withAnim = [&](const std::string& anim) {
        return "{" + bones + "," + slots + "," + skin + R"(, "animations": { "a": )" + anim + "}}";
    };
    struct Case {
        std::string json;
        std::string expected;
    } cases[] = {
        {"{}", "Walker: bones: missing"},
        {"[1]", "Walker: expected an object"},
        {"{ \"bones\": [ ", "Walker: not valid JSON"},
        {R"({ "bones": [] })", "Walker: bones: a skeleton needs at least one bone"},
        {R"({ "bones": [ { "name": "a" }, { "name": "b", "parent": "hips" } ] })", "Walker: bones[1].parent: no bone \"hips\""},
        {R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })", "Walker: bones[1].name: bone \"a\" appears twice"},
        {R"({ "bones": [ { "name": "a", "x": "far" } ] })", "Walker: bones[0].x: expected a number"},
        {"{" + bones + R"(, "slots": [ { "name": "hand", "bone": "leg" } ] })", "Walker: slots[0].bone: no bone \"leg\""},
        {"{" + bones + "," + slots + R"(, "skins": { "default": { "cape": {} } } })", "Walker: skins.default.cape: no slot"},
        {"{" + bones + "," + slots + R"(, "skins": { "default": { "hand": { "fist": [ { "type": "star" } ] } } } })",
         "Walker: skins.default.hand.fist[0].type: unknown shape \"star\""},
        {"{" + bones + "," + slots +
             R"(, "skins": { "default": { "hand": { "fist": [ { "type": "circle", "center": [0,0] } ] } } } })",
         "Walker: skins.default.hand.fist[0].radius: must be above 0"},
        {"{" + bones + "," + slots +
             R"(, "skins": { "default": { "hand": { "fist": [ { "type": "polygon", "points": [[0,0],[1,0]] } ] } } } })",
         "Walker: skins.default.hand.fist[0].points: needs at least 3 points"},
        {withAnim(R"({ "bones": { "arm": { "rotate": [ { "time": 1 }, { "time": 0.5 } ] } } })"),
         "Walker: animations.a.bones.arm.rotate[1].time: keys must be in time order"},
        {withAnim(R"({ "bones": { "arm": { "spin": [ { "time": 0 } ] } } })"),
         "Walker: animations.a.bones.arm.spin: unknown timeline"},
        {withAnim(R"({ "bones": { "tail": { "rotate": [ { "time": 0 } ] } } })"), "Walker: animations.a.bones.tail: no bone"},
        {withAnim(R"({ "bones": { "arm": { "rotate": [ { "time": 0, "curve": [2, 0, 0.5, 1] } ] } } })"),
         "Walker: animations.a.bones.arm.rotate[0].curve: control x values must lie within 0..1"},
        {withAnim(R"({ "slots": { "hand": { "attachment": [ { "time": 0, "name": "sword" } ] } } })"),
         "Walker: animations.a.slots.hand.attachment[0].name: no skin has attachment \"sword\""},
        {withAnim(R"({ "events": [ { "time": 0.5 } ] })"), "Walker: animations.a.events[0].name: missing"},
        {withAnim(R"({ "events": [ { "time": 0.5, "name": "Hit", "int": 1.5 } ] })"),
         "Walker: animations.a.events[0].int: expected a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(ParseSkeletonData(std::string_view(c.json), "Walker", &error), nullptr);
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the expected text. Whatever follows the prefix is left open, and the full
        // message is printed on failure.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
    std::string error;
    // The counterpart to the table: the same wrapper with a correct event must parse. Without it,
    // a mistake in the wrapper itself could make the animation cases fail for the wrong reason.
    EXPECT_NE(ParseSkeletonData(std::string_view(withAnim(R"({ "events": [ { "time": 0.5, "name": "Hit" } ] })")),
                                "Walker", &error),
              nullptr)
        << error;
}

TEST(SkeletonJsonTest, LoadFromContentLogsOneLineForAMissingOrBrokenFile) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that overlap on one machine from deleting or overwriting each
    // other's files.
    fs::path root = fs::temp_directory_path() / ("animation_load_test_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind if it ended before
    // its own clean-up.
    fs::remove_all(root);
    fs::create_directories(root / "Skeletons");
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // anything tries to load the file. The JSON is well formed; only the type of the name is
    // wrong.
    std::ofstream(root / "Skeletons" / "Broken.json") << R"({ "bones": [ { "name": 3 } ] })";
    std::ofstream(root / "Skeletons" / "Good.json") << R"({ "bones": [ { "name": "root" } ] })";
    ContentStore content(root);
    {
        // Each capture lives in its own block, so the count covers a single load and the next one
        // starts from zero.
        testing::LogCapture capture;
        EXPECT_EQ(LoadSkeletonData(content, "Missing"), nullptr);
        EXPECT_EQ(capture.CountProblems(), 1u);
        EXPECT_TRUE(capture.Contains("Skeletons/Missing"));
    }
    {
        testing::LogCapture capture;
        EXPECT_EQ(LoadSkeletonData(content, "Broken"), nullptr);
        EXPECT_EQ(capture.CountProblems(), 1u);
        EXPECT_TRUE(capture.Contains("Skeletons/Broken: bones[0].name: expected a string"));
    }
    EXPECT_NE(LoadSkeletonData(content, "Good"), nullptr);
    // Reached even when a check above fails, because this test uses only EXPECT, which carries on.
    // An ASSERT would return early and leave the folder behind.
    fs::remove_all(root);
}

} // namespace
} // namespace engine
