/*
 * Tests point, circle and ray queries against a fixed set of colliders, and how those queries
 * react to colliders that move, are disabled or have unusable outlines. Most tests build a fresh
 * Field, whose world has no gravity, and ask the world directly without stepping it. The expected
 * numbers follow from the sizes and places set in the Field constructor, so changing a shape there
 * means working out the cases again.
 */
#include "engine/physics/tests/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::PhysicsScene;

// Box "Wall" 2 x 4 at (10, 0) on "Edge"; circle "Coin" r 0.5 at (0, 3) trigger; capsule
// "Knight" 1 x 2 at (-5, 0) on "Unit"; an L-shaped "Rock" (concave) at (0, -6) on "Ground".
struct Field {
    PhysicsScene scene{{0.0f, 0.0f}};
    Collider2D* wall;
    Collider2D* coin;
    Collider2D* knight;
    Collider2D* rock;

    Field() {
        auto* w = scene.Shape(scene.Place("Wall", {10, 0}));
        w->SetSize({2, 4});
        w->SetLayer("Edge");
        wall = w;
        auto* c = scene.Shape<CircleCollider2D>(scene.Place("Coin", {0, 3}), true);
        c->SetRadius(0.5f);
        coin = c;
        Rigidbody2D* k = scene.Body("Knight", {-5, 0}, RigidbodyType2D::KINEMATIC);
        auto* cap = scene.Shape<CapsuleCollider2D>(&k->object());
        cap->SetSize({1, 2});
        cap->SetLayer("Unit");
        knight = cap;
        auto* r = scene.Shape<PolygonCollider2D>(scene.Place("Rock", {0, -6}));
        r->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
        r->SetLayer("Ground");
        rock = r;
    }
};

TEST(QueryTest, OverlapPointFindsTheShapeUnderThePoint) {
    Field f;
    const uint32_t all = PhysicsLayers::ALL;
    struct Case {
        const char* name;
        Vec2 point;
        uint32_t mask;
        // A pointer to member names the collider without needing a Field, and is resolved against
        // the test's own instance in the loop. Null means no hit is expected.
        Collider2D* Field::*expected;
    };
    // Round shapes are told from their boxes by points near the corners. (0.45, 3.45) is about
    // 0.64 from the coin's centre, beyond its radius of 0.5, while (0.3, 3.3) is about 0.42 away
    // and inside. The knight's top is a half circle around (-5, 0.5), so (-5.45, 0.95) misses it
    // by the same sum.
    const Case cases[] = {
        {"inside the wall", {10.9f, 1.9f}, all, &Field::wall},
        {"just off the wall", {11.1f, 0.0f}, all, nullptr},
        {"trigger coins count", {0.3f, 3.3f}, all, &Field::coin},
        {"corner of the coin's box is outside the circle", {0.45f, 3.45f}, all, nullptr},
        {"capsule's round top", {-5.0f, 0.95f}, all, &Field::knight},
        {"beside the capsule's top", {-5.45f, 0.95f}, all, nullptr},
        {"rock's upright arm", {0.5f, -3.5f}, all, &Field::rock},
        {"inside the rock's notch", {2.0f, -4.0f}, all, nullptr},
        {"masked out", {10.0f, 0.0f}, f.scene.world->GetMask({"Unit", "Ground"}), nullptr},
        {"masked in", {-5.0f, 0.0f}, f.scene.world->GetMask({"Unit", "Ground"}), &Field::knight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider2D* expected = c.expected ? f.*(c.expected) : nullptr;
        EXPECT_EQ(f.scene.world->OverlapPoint(c.point, c.mask), expected);
    }
}

TEST(QueryTest, OverlapCircleFindsAllTouchedInCreationOrder) {
    Field f;
    PhysicsWorld& w = *f.scene.world;
    // The coin's lowest point is at y 2.5, just within 2.6. The rock's top is 3 away and the
    // knight 4.5, so they stay out.
    EXPECT_EQ(w.OverlapCircleAll({0, 0}, 2.6f), (std::vector<Collider2D*>{f.coin}));
    EXPECT_EQ(w.OverlapCircleAll({0, 0}, 20.0f), (std::vector<Collider2D*>{f.wall, f.coin, f.knight, f.rock}));
    EXPECT_EQ(w.OverlapCircleAll({0, 0}, 20.0f, w.GetMask({"Ground", "Edge"})),
              (std::vector<Collider2D*>{f.wall, f.rock}));
    // The wall's left side is at x 9: a radius of 0.6 reaches 9.1 and touches it, while 0.4 ends
    // at 8.9.
    EXPECT_EQ(w.OverlapCircle({8.5f, 0.0f}, 0.6f), f.wall);
    EXPECT_EQ(w.OverlapCircle({8.5f, 0.0f}, 0.4f), nullptr);
    EXPECT_EQ(w.OverlapCircle({-5.0f, 0.0f}, 0.0f), f.knight) << "radius 0 is a point";
}

TEST(QueryTest, RaycastGivesTheNearestHitWithPointNormalAndDistance) {
    Field f;
    PhysicsWorld& w = *f.scene.world;
    struct Case {
        const char* name;
        Vec2 origin;
        Vec2 direction;
        float distance;
        Collider2D* Field::*expected;
        Vec2 point;
        Vec2 normal;
        float hitDistance;
    };
    const float far = std::numeric_limits<float>::infinity();
    // The direction's length does not scale the result: {-3, 0} still reports 4.5 to the knight.
    // The ray at x 2 passes the notch and lands on the rock's foot at y -5, which a filled-in
    // outline would not allow. A ray that starts inside a shape reports its origin, distance 0 and
    // a normal against the ray.
    const Case cases[] = {
        {"right into the wall", {0, 0}, {1, 0}, far, &Field::wall, {9, 0}, {-1, 0}, 9.0f},
        {"too short", {0, 0}, {1, 0}, 8.0f, nullptr, {}, {}, 0.0f},
        {"left into the knight", {0, 0}, {-3, 0}, far, &Field::knight, {-4.5f, 0}, {1, 0}, 4.5f},
        {"down onto the rock's arm", {0.5f, 0}, {0, -1}, far, &Field::rock, {0.5f, -3}, {0, 1}, 3.0f},
        {"down through the notch", {2, 0}, {0, -1}, far, &Field::rock, {2, -5}, {0, 1}, 5.0f},
        {"up into the coin", {0, 0}, {0, 1}, far, &Field::coin, {0, 2.5f}, {0, -1}, 2.5f},
        {"starting inside", {10, 0}, {1, 0}, far, &Field::wall, {10, 0}, {-1, 0}, 0.0f},
        {"no direction", {0, 0}, {0, 0}, far, nullptr, {}, {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = w.Raycast(c.origin, c.direction, c.distance);
        Collider2D* expected = c.expected ? f.*(c.expected) : nullptr;
        EXPECT_EQ(hit.collider, expected);
        // On a miss only the null collider is promised; the other fields are not checked.
        if (!expected) continue;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    }
}

TEST(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    Field f;
    PhysicsWorld& w = *f.scene.world;
    // At y 0 the ray meets the knight at x -5.5, 14.5 away, and the wall at x 9, 29 away. The coin
    // and the rock lie above and below it.
    std::vector<RaycastHit2D> hits = w.RaycastAll({-20, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, f.knight);
    EXPECT_EQ(hits[1].collider, f.wall);
    EXPECT_EQ(w.RaycastAll({-20, 0}, {1, 0}, 100.0f, w.GetMask({"Edge"})).size(), 1u);
    // The L is cut into several pieces; it is still one hit, at its nearest edge.
    hits = w.RaycastAll({-1, -5.5f}, {1, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-3f);
}

TEST(QueryTest, QueriesFollowMovedAndDisabledColliders) {
    Field f;
    PhysicsWorld& w = *f.scene.world;
    // Enabling and disabling take effect on the next query, with no step or sync between. A
    // changed transform is different: queries keep using the old place until SyncTransforms runs.
    f.coin->SetEnabled(false);
    EXPECT_EQ(w.OverlapPoint({0, 3}), nullptr);
    f.coin->SetEnabled(true);
    EXPECT_EQ(w.OverlapPoint({0, 3}), f.coin);
    f.coin->transform().localPosition = Vec3{0, 30, 0};
    EXPECT_EQ(w.OverlapPoint({0, 30}), nullptr) << "seen from the next sync on";
    w.SyncTransforms();
    EXPECT_EQ(w.OverlapPoint({0, 30}), f.coin);
    EXPECT_EQ(w.OverlapPoint({0, 3}), nullptr);
}

TEST(QueryTest, BoundsFollowScaleRotationAndOffset) {
    PhysicsScene scene;
    Object* o = scene.Place("Edge", {10, 0});
    auto* box = scene.Shape(o);
    box->SetSize({2, 4});
    box->SetOffset({1, 0});
    // A negative scale mirrors the offset as well: the centre moves from 11 to 10 - 1 = 9, so the
    // 2 wide box covers 8 to 10.
    o->transform().localScale = Vec3{-1, 1, 1};
    Bounds2D b = box->bounds();
    EXPECT_NEAR(b.min().x, 8.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.size.y, 4.0f, 1e-4f);
    o->transform().localScale = Vec3{1, 1, 1};
    // A quarter turn carries the offset (1, 0) to (0, 1) and swaps the sides, so the centre is at
    // y 1 and the width is 4. No sync runs before the call, so bounds() must read the current
    // transform.
    o->transform().localRotation = 90.0f;
    b = box->bounds();
    EXPECT_NEAR(b.center.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.size.x, 4.0f, 1e-4f);
    box->SetEnabled(false);
    EXPECT_NEAR(box->bounds().size.x, 4.0f, 1e-4f) << "a disabled collider still has its box";
}

TEST(QueryTest, DegeneratePolygonsMakeNoShape) {
    PhysicsScene scene;
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    const Case cases[] = {
        {"too few", {{0, 0}, {1, 0}}},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"one point many times", {{1, 1}, {1, 1}, {1, 1}}},
        {"a hair-thin sliver", {{0, 0}, {1, 0}, {1, 0.000001f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* poly = scene.Shape<PolygonCollider2D>(scene.Place(c.name, {0, 0}));
        poly->SetPoints(c.points);
        // Box2D would have swapped a bad polygon for a 1 x 1 box around the origin.
        EXPECT_EQ(scene.world->OverlapPoint({0.4f, 0.4f}), nullptr);
        // All cases share one scene, so each polygon is switched off before the next one is tested
        // at the same point.
        poly->SetEnabled(false);
    }
}

} // namespace
} // namespace engine
