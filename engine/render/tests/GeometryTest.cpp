/*
 * Checks the geometry behind shapes, lines and sprites, mostly by area. Outlines, polylines and
 * round shapes are turned into triangles, and the summed area is compared with a value worked out
 * by hand, which exposes gaps and overlaps without fixing how the shape is cut up. The last test
 * goes one level up: renderer components under a scaled parent and a mirrored child must give
 * bounds and draw commands in world coordinates.
 */
#include "engine/core/Engine.h"
#include "engine/render/Geometry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Half the absolute cross product of two edges, summed over the index triples. Because of the
// absolute value, overlapping or flipped triangles add area and cannot cancel out. One or two
// leftover indices are ignored, so the caller checks divisibility by three itself.
float TriangleArea(const std::vector<Vec2>& points, const std::vector<int>& indices) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = points[static_cast<size_t>(indices[i])], b = points[static_cast<size_t>(indices[i + 1])],
             c = points[static_cast<size_t>(indices[i + 2])];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

TEST(GeometryTest, TriangulationCoversConcavePolygonsExactlyInEitherWinding) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        float area;
    };
    // Areas by hand: the L is 3 x 1 plus 1 x 2, the arrow is a triangle of 8 less a notch of 2,
    // and the comb is 5 x 3 less two gaps of 1 x 2.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5.0f},
        {"arrow with a notch", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6.0f},
        {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11.0f},
        {"with a collinear point", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2.0f},
    };
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (reversed ? " clockwise" : ""));
            std::vector<Vec2> outline = c.outline;
            if (reversed) std::reverse(outline.begin(), outline.end());
            std::vector<int> indices = Triangulate(outline);
            EXPECT_EQ(indices.size() % 3, 0u);
            // Any triangle outside the polygon (a wrong ear) would add area.
            EXPECT_NEAR(TriangleArea(outline, indices), c.area, 1e-4f);
            // Compared without its sign, so the test does not fix which winding counts as
            // positive.
            EXPECT_NEAR(std::fabs(PolygonArea(outline)), c.area, 1e-4f);
        }
    }
}

TEST(GeometryTest, PolylineStripRunsWidthAndColourFromStartToEnd) {
    Mesh mesh;
    // Vertices come in pairs, one on each side of the line at each kept point. The middle point is
    // halfway, so its width is 3 and its red 0.5; counting the repeated point as a step would
    // shift both.
    AppendPolyline({{0, 0}, {10, 0}, {10, 0}, {20, 0}}, 2.0f, 4.0f, {1, 0, 0, 1}, {0, 0, 1, 1}, mesh);
    // The repeated point is dropped: three points, two quads.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.indices.size(), 12u);
    EXPECT_NEAR(Vec2::Distance(mesh.vertices[0].position, mesh.vertices[1].position), 2.0f, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(mesh.vertices[2].position, mesh.vertices[3].position), 3.0f, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(mesh.vertices[4].position, mesh.vertices[5].position), 4.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].color.r, 0.5f, 1e-4f);
    EXPECT_EQ(mesh.vertices[5].color, (Color{0, 0, 1, 1}));
    // Area of the trapezoid strip: length 20, width 2 to 4.
    std::vector<Vec2> points;
    for (const MeshVertex& v : mesh.vertices) points.push_back(v.position);
    EXPECT_NEAR(TriangleArea(points, mesh.indices), 60.0f, 1e-3f);
}

TEST(GeometryTest, RightAngleCornerIsMitredAndDegenerateLinesDrawNothing) {
    Mesh corner;
    AppendPolyline({{0, 0}, {10, 0}, {10, 10}}, 2.0f, 2.0f, Color::White(), Color::White(), corner);
    ASSERT_EQ(corner.vertices.size(), 6u);
    // The half width is 1, and at a right angle the mitre reaches 1 / cos 45°, about 1.414, from
    // the corner point. A plain perpendicular offset would give 1 and pinch the line at the bend.
    EXPECT_NEAR(Vec2::Distance(corner.vertices[2].position, Vec2{10, 0}), std::sqrt(2.0f), 1e-4f);
    // No point, one point, and two equal points that collapse into one: none has a direction to
    // give the line a width across.
    for (const std::vector<Vec2>& degenerate : std::vector<std::vector<Vec2>>{{}, {{1, 1}}, {{1, 1}, {1, 1}}}) {
        Mesh none;
        AppendPolyline(degenerate, 1.0f, 1.0f, Color::White(), Color::White(), none);
        EXPECT_TRUE(none.vertices.empty());
    }
}

TEST(GeometryTest, RoundShapesAreCloseToTheirArea) {
    Mesh mesh;
    DrawCommand circle = DrawList::Circle({5, 5}, 2.0f, Color::White());
    AppendShapeMesh(circle, 100.0f, mesh);
    std::vector<Vec2> points;
    for (const MeshVertex& v : mesh.vertices) points.push_back(v.position);
    // The tolerance bounds how coarse the circle may be. With corners on the circle, 40 segments
    // give about 12.515 against 12.566 and just miss it.
    EXPECT_NEAR(TriangleArea(points, mesh.indices), std::numbers::pi_v<float> * 4.0f, 0.05f);
    // The mesh and the point list are reused, and appending keeps what is there, so both are
    // emptied or the circle's area would be counted again.
    mesh.Clear();
    AppendShapeMesh(DrawList::Capsule({0, 0}, {4, 0}, 1.0f, Color::White()), 100.0f, mesh);
    points.clear();
    for (const MeshVertex& v : mesh.vertices) points.push_back(v.position);
    // The straight part is 4 long and 2 wide, and the two half-circle ends make one circle of
    // radius 1.
    EXPECT_NEAR(TriangleArea(points, mesh.indices), 8.0f + std::numbers::pi_v<float>, 0.05f);
}

TEST(GeometryTest, RenderersFollowTheirTransformIncludingMirrorAndParentScale) {
    Engine engine;
    Object* parent = engine.CreateObject("parent");
    parent->transform().localScale = {2, 2, 1};
    parent->transform().localPosition = {10, 0, 0};
    Object* child = engine.CreateObject("child", parent);
    child->transform().localScale = {-1, 1, 1};
    child->transform().localPosition = {1, 0, 3};

    auto* rect = child->AddComponent<ShapeRenderer>();
    rect->size = {2, 1};
    rect->offset = {1, 0};
    // The rectangle spans 0 to 2 in local x. The combined x scale is 2 x -1 = -2 and the child
    // sits at 12, so it covers 8 to 12 in the world, with min and max still in ascending order.
    Bounds box = rect->bounds();
    // Mirrored: the offset goes left. Parent scale 2 and position 10 + 2 x 1.
    EXPECT_NEAR(box.min.x, 12.0f - 4.0f, 1e-4f);
    EXPECT_NEAR(box.max.x, 12.0f, 1e-4f);
    EXPECT_NEAR(box.size().y, 2.0f, 1e-4f);

    auto* circleObject = engine.CreateObject("circle", parent);
    auto* circle = circleObject->AddComponent<ShapeRenderer>();
    circle->shape = ShapeKind::CIRCLE;
    circle->radius = 0.5f;
    DrawList list;
    circle->CollectDraws(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Commands()[0].kind, DrawKind::CIRCLE);
    // The command carries the radius in world units: 0.5 times the parent's scale of 2.
    EXPECT_NEAR(list.Commands()[0].radius, 1.0f, 1e-4f);

    auto* spriteObject = engine.CreateObject("sprite", child);
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->sprite = "Dot";
    list.Clear();
    sprite->CollectDraws(list);
    ASSERT_EQ(list.Size(), 1u);
    const DrawCommand& quad = list.Commands()[0];
    // Mirrored: the texture's top-left corner lands on the right.
    EXPECT_GT(quad.points[0].x, quad.points[1].x);
    EXPECT_FLOAT_EQ(quad.z, 3.0f);

    auto* lineObject = engine.CreateObject("line", parent);
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->useWorldSpace = false;
    list.Clear();
    line->CollectDraws(list);
    ASSERT_EQ(list.Size(), 1u);
    // The local point (1, 0) goes through the parent: 10 + 2 x 1 = 12. With world space on, the
    // same point must come out untouched.
    EXPECT_EQ(list.Commands()[0].points[1], (Vec2{12, 0}));
    line->useWorldSpace = true;
    list.Clear();
    line->CollectDraws(list);
    EXPECT_EQ(list.Commands()[0].points[1], (Vec2{1, 0}));
}

} // namespace
} // namespace engine
