/*
 * Checks how JSON text becomes vectors, colours, ints and objects, and how those are written out
 * again. The vector tests parse short texts through one helper and read them into a value that
 * already holds something, so a refused read shows as that value staying as it was. Where the
 * parse itself has to succeed or fail, the tests call TryParseJson instead. The rest covers number
 * ranges, key order in objects and the nesting limit.
 */
#include "engine/testing/JsonText.h"
#include "engine/data/Json.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

Json Parse(const char* text) { return testing::ParseJsonText(text); }

TEST(JsonVectors, Vec3ShapesTable) {
    // These numbers appear in no row, so a half-finished read shows: storing x from [1, "2", 3]
    // before refusing would leave {1, 8, 9}.
    const Vec3 untouched{7, 8, 9};
    struct Case {
        const char* json;
        bool ok;
        Vec3 expected;
    };
    // Two numbers are enough, and z then becomes 0 instead of keeping the old 9. One number, four
    // numbers, or a member that is not a number refuse the whole value.
    const Case cases[] = {
        {"[1, 2, 3]", true, {1, 2, 3}},
        {"[1.5, -2]", true, {1.5f, -2, 0}},
        {"{\"x\": 1, \"y\": 2, \"z\": 3}", true, {1, 2, 3}},
        {"{\"y\": 2, \"x\": 1}", true, {1, 2, 0}},
        {"[1]", false, untouched},
        {"[1, 2, 3, 4]", false, untouched},
        {"[1, \"2\", 3]", false, untouched},
        {"{\"x\": 1}", false, untouched},
        {"{\"x\": 1, \"y\": null}", false, untouched},
        {"3", false, untouched},
        {"null", false, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Vec3 v = untouched;
        EXPECT_EQ(TryReadVec3(Parse(c.json), v), c.ok);
        EXPECT_EQ(v, c.expected);
    }
}

TEST(JsonVectors, Vec2TakesAThreeComponentArrayButNotFour) {
    Vec2 v{5, 5};
    EXPECT_TRUE(TryReadVec2(Parse("[1, 2, 3]"), v));
    EXPECT_EQ(v, Vec2(1, 2));
    EXPECT_FALSE(TryReadVec2(Parse("[1, 2, 3, 4]"), v));
    // v still holds (1, 2) from the first read, so the comparison below covers both refusals.
    EXPECT_FALSE(TryReadVec2(Parse("{\"x\": 4}"), v));
    EXPECT_EQ(v, Vec2(1, 2));
}

TEST(JsonVectors, ColourAlphaDefaultsToOpaque) {
    Color c = Color::Clear();
    EXPECT_TRUE(TryReadColor(Parse("[0.5, 0.25, 1]"), c));
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_TRUE(TryReadColor(Parse("{\"r\": 0, \"g\": 1, \"b\": 0, \"a\": 0.5}"), c));
    EXPECT_EQ(c, (Color{0, 1, 0, 0.5f}));
    // Two numbers are too few for a colour, and c must keep all of the previous read, its 0.5
    // alpha included.
    EXPECT_FALSE(TryReadColor(Parse("[1, 1]"), c));
    EXPECT_EQ(c, (Color{0, 1, 0, 0.5f}));
}

struct Record {
    Vec2 offset{1, 1};
    Vec3 position{2, 2, 2};
    Color tint = Color::White();
    std::vector<Vec2> path;
};

TEST(JsonVectors, ReadFieldKeepsDefaultsOnWrongShapes) {
    // Two fields have a good shape and two do not: a string for a vector, and two numbers for a
    // colour. The path mixes the array form and the named form in one list.
    Json obj = Parse(R"({"offset": [3, 4], "position": "far", "tint": [1, 0], "path": [[0, 0], {"x": 1, "y": 2}]})");
    Record r;
    ReadField(obj, "offset", r.offset);
    ReadField(obj, "position", r.position);
    ReadField(obj, "tint", r.tint);
    ReadField(obj, "path", r.path);
    EXPECT_EQ(r.offset, Vec2(3, 4));
    EXPECT_EQ(r.position, Vec3(2, 2, 2));
    EXPECT_EQ(r.tint, Color::White());
    EXPECT_EQ(r.path, (std::vector<Vec2>{{0, 0}, {1, 2}}));

    // One bad element spoils the list, and the list keeps its default as a whole.
    std::vector<Vec2> kept = {{9, 9}};
    ReadField(Parse(R"({"path": [[0, 0], [1]]})"), "path", kept);
    EXPECT_EQ(kept, (std::vector<Vec2>{{9, 9}}));
}

TEST(JsonVectors, WrittenAsNamedFieldsAndReadBack) {
    Json j;
    j["p"] = Vec3{0.1f, -2.5f, 3};
    j["c"] = Color{0.2f, 0.4f, 0.6f, 0.8f};
    // A whole float is still written with a decimal point. 3 is exact as a float, so its text is
    // predictable, unlike that of 0.1f.
    EXPECT_EQ(DumpJson(j["p"]["z"]), "3.0");
    // Fields come out in the order they were written; sorted keys would put "a" first.
    EXPECT_EQ(j["c"].begin().key(), "r");
    Json back = Parse(DumpJson(j).c_str());
    EXPECT_EQ(back["p"].get<Vec3>(), Vec3(0.1f, -2.5f, 3));
    EXPECT_EQ(back["c"].get<Color>(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(ReadFieldRange, OutOfRangeNumbersKeepTheDefault) {
    struct Case {
        const char* json;
        int expected;
    };
    // 5000000000 does not fit a 32-bit int, so 7 stays, while 12.9 is cut to 12 and not rounded
    // up. The last row is the largest unsigned 64-bit number: wrapped to a signed one it would be
    // -1, which fits an int, so the range has to be checked before any such conversion.
    const Case cases[] = {
        {R"({"n": 1e300})", 7},        {R"({"n": -1e300})", 7},   {R"({"n": 5000000000})", 7},
        {R"({"n": -5000000000})", 7},  {R"({"n": 12.9})", 12},    {R"({"n": -3})", -3},
        {R"({"n": 18446744073709551615})", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Json j;
        ASSERT_TRUE(TryParseJson(c.json, j));
        int n = 7;
        ReadField(j, "n", n);
        EXPECT_EQ(n, c.expected);
    }
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Objects keep their keys in the order written, whatever their size, and every lookup path
// (find, count, at, operator[], erase) agrees with that order after edits.
TEST(JsonObjects, LargeObjectsKeepOrderAndFindEveryKey) {
    for (int size : {3, 9, 100, 5000}) {
        SCOPED_TRACE(size);
        Json j = Json::object();
        // Keys go in from the highest number down (k2, k1, k0 for size 3), so an object that
        // sorted its keys would fail the walk below.
        for (int i = size - 1; i >= 0; --i) j[Cat("k", i)] = i;
        ASSERT_EQ(j.size(), static_cast<size_t>(size));
        int expected = size - 1;
        for (const auto& [key, value] : j.items()) {
            EXPECT_EQ(key, Cat("k", expected));
            EXPECT_EQ(value.get<int>(), expected);
            --expected;
        }
        for (int i = 0; i < size; ++i) ASSERT_EQ(j.at(Cat("k", i)).get<int>(), i);
        EXPECT_EQ(j.count("k-1"), 0u);

        // Erase every other key, then look the rest up again.
        for (int i = 0; i < size; i += 2) ASSERT_EQ(j.erase(Cat("k", i)), 1u);
        for (int i = 0; i < size; ++i) EXPECT_EQ(j.contains(Cat("k", i)), i % 2 == 1) << i;
        j["new"] = 1;
        // The first key left is the highest odd number. For size 100 that is k99; for size 9 the
        // last index 8 is even and was erased, so the comparison subtracts 1 and gives k7.
        EXPECT_EQ(j.items().begin().key(), size > 1 ? Cat("k", size - 1 - ((size - 1) % 2 == 0)) : "new");
        EXPECT_EQ((--j.end()).key(), "new");

        // The copy shares nothing with j: erasing from one must not show in the other.
        Json copy = j;
        EXPECT_EQ(copy, j);
        copy.erase("new");
        EXPECT_FALSE(copy.contains("new"));
        EXPECT_TRUE(j.contains("new"));
    }
}

TEST(JsonObjects, ParsedDuplicateKeysKeepTheLastValueInTheFirstPlace) {
    std::string text = "{";
    // Each member ends in a comma, so the repeated k3 added below closes the list properly. That
    // makes 51 members with 50 different keys.
    for (int i = 0; i < 50; ++i) text += Cat("\"k", i, "\": ", i, ",");
    text += "\"k3\": 99}";
    Json j;
    ASSERT_TRUE(TryParseJson(text, j));
    EXPECT_EQ(j.size(), 50u);
    EXPECT_EQ(j["k3"].get<int>(), 99);
    // The repeated key stays at index 3 and does not move to the end.
    EXPECT_EQ(std::next(j.begin(), 3).key(), "k3");
    EXPECT_EQ(DumpJson(Json::parse(DumpJson(j))), DumpJson(j));
}

TEST(JsonParse, NestingPastTheLimitIsRefusedWithAReason) {
    std::string error;
    Json j;
    // The brackets balance, so depth is the only reason to refuse this text.
    const std::string deep = std::string(MAX_JSON_DEPTH + 1, '[') + std::string(MAX_JSON_DEPTH + 1, ']');
    EXPECT_FALSE(TryParseJson(deep, j, &error));
    EXPECT_TRUE(j.is_null());
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    // The limit is inclusive: exactly MAX_JSON_DEPTH levels still parse.
    const std::string fits = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
    EXPECT_TRUE(TryParseJson(fits, j));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(TryParseJson("[\"" + std::string(10000, '[') + "\\\"\"]", j));
}

} // namespace
} // namespace engine
