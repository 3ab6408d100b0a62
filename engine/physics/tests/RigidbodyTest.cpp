/*
 * Tests how a Rigidbody2D moves, how it exchanges positions with its object's transform, and what
 * becomes of body and colliders when either is disabled, parented, loaded from a template or left
 * without a world. A step takes over transforms changed by code, simulates, and writes the results
 * back, so tests set values first, step, and then read both sides. Numbers are worked out for a
 * fixed step of 0.02 seconds. Scenes use normal gravity unless a test passes zero to keep other
 * motion easy to predict.
 */
#include "engine/physics/tests/PhysicsTestSupport.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

using testing::PhysicsScene;

// Box2D's integration for a free body: velocity gets gravity, then is damped, then moves it.
Vec2 Integrate(Vec2 position, Vec2 velocity, Vec2 gravity, float gravityScale, float drag, int steps) {
    const float h = Time::FIXED_DELTA;
    for (int i = 0; i < steps; ++i) {
        velocity += gravity * (gravityScale * h);
        velocity *= 1.0f / (1.0f + h * drag);
        position += velocity * h;
    }
    return position;
}

TEST(RigidbodyTest, FallingBodyFollowsGravityAndDrag) {
    struct Case {
        const char* name;
        float gravityScale;
        float drag;
        Vec2 startVelocity;
        int steps;
    };
    const Case cases[] = {
        {"free fall", 1.0f, 0.0f, {0, 0}, 50},
        {"heavy drag", 1.0f, 5.0f, {0, 0}, 50},
        {"thrown sideways", 1.0f, 0.5f, {3, 4}, 30},
        {"half gravity", 0.5f, 0.0f, {0, 0}, 20},
        {"no gravity keeps drifting", 0.0f, 1.0f, {2, 0}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        Rigidbody2D* rb = scene.Body("Ball", {1.0f, 10.0f});
        scene.Shape<CircleCollider2D>(&rb->object());
        rb->SetGravityScale(c.gravityScale);
        rb->SetDrag(c.drag);
        rb->SetVelocity(c.startVelocity);
        scene.Step(c.steps);
        Vec2 expected = Integrate({1.0f, 10.0f}, c.startVelocity, {0.0f, -9.81f}, c.gravityScale, c.drag, c.steps);
        // The transform and the body are both checked, so a missing write-back after the step
        // would show.
        Vec3 seen = rb->transform().position();
        EXPECT_NEAR(seen.x, expected.x, 1e-3f);
        EXPECT_NEAR(seen.y, expected.y, 1e-3f);
        EXPECT_NEAR(rb->position().y, expected.y, 1e-3f);
    }
}

TEST(RigidbodyTest, ForceActsOverTheStepAndImpulseAtOnce) {
    struct Case {
        const char* name;
        ForceMode2D mode;
        RigidbodyType2D type;
        float mass;
        Vec2 push;
        Vec2 velocityAtOnce;
        Vec2 velocityAfterStep;
    };
    // A force is spread over the step: 100 / 2 * 0.02 = 1, seen only after stepping. An impulse is
    // divided by the mass at once: (4, 2) / 2 = (2, 1). Bodies that are not dynamic take neither.
    const Case cases[] = {
        {"force", ForceMode2D::FORCE, RigidbodyType2D::DYNAMIC, 2.0f, {100, 0}, {0, 0}, {1, 0}},
        {"impulse", ForceMode2D::IMPULSE, RigidbodyType2D::DYNAMIC, 2.0f, {4, 2}, {2, 1}, {2, 1}},
        {"kinematic ignores force", ForceMode2D::FORCE, RigidbodyType2D::KINEMATIC, 1.0f, {100, 0}, {0, 0}, {0, 0}},
        {"static ignores impulse", ForceMode2D::IMPULSE, RigidbodyType2D::STATIC, 1.0f, {5, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene({0.0f, 0.0f});
        Rigidbody2D* rb = scene.Body("Unit", {0, 0}, c.type);
        // A big collider must not change the mass the template asked for.
        scene.Shape<BoxCollider2D>(&rb->object())->SetSize({3.0f, 5.0f});
        // The mass has to be set before the push, because an impulse is turned into velocity
        // during the AddForce call.
        rb->SetMass(c.mass);
        rb->AddForce(c.push, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.velocityAtOnce.x, 1e-5f);
        EXPECT_NEAR(rb->velocity().y, c.velocityAtOnce.y, 1e-5f);
        scene.Step();
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep.x, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, c.velocityAfterStep.y, 1e-4f);
        scene.Step();
        // A force lasts one step only.
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep.x, 1e-4f);
    }
}

TEST(RigidbodyTest, TransformMovedByCodeTeleportsTheBody) {
    PhysicsScene scene({0.0f, 0.0f});
    Rigidbody2D* rb = scene.Body("Unit", {0, 0});
    scene.Shape(&rb->object());
    rb->SetVelocity({1.0f, 0.0f});
    // This step lets the body move on its own first, so the write below has to override a position
    // the simulation produced.
    scene.Step();
    rb->transform().localPosition = Vec3{20.0f, 5.0f, 7.0f};
    rb->transform().localRotation = 30.0f;
    scene.Step();
    // The body is moved to x 20 before the simulation runs, then travels one step at speed 1,
    // which adds 0.02.
    EXPECT_NEAR(rb->position().x, 20.0f + 0.02f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
    EXPECT_EQ(rb->transform().position().z, 7.0f) << "depth is the game's, not the body's";
    // And the static collider of an object without a body follows its object too.
    Object* wall = scene.Place("Wall", {0, 0});
    scene.Shape(wall);
    wall->transform().localPosition = Vec3{-30.0f, 0.0f, 0.0f};
    scene.Step();
    EXPECT_EQ(scene.world->OverlapPoint({-30.0f, 0.0f}), wall->GetComponent<Collider2D>());
    EXPECT_EQ(scene.world->OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST(RigidbodyTest, DeactivatedObjectLeavesTheWorldAndComesBackAtRest) {
    PhysicsScene scene;
    Rigidbody2D* rb = scene.Body("Arrow", {0, 0});
    scene.Shape(&rb->object());
    scene.Step(10);
    ASSERT_EQ(scene.world->BodyCount(), 1);
    ASSERT_LT(rb->velocity().y, 0.0f);
    rb->object().SetActive(false);
    EXPECT_EQ(scene.world->BodyCount(), 0);
    EXPECT_EQ(scene.world->OverlapPoint(rb->transform().position().XY()), nullptr);
    // The transform stays where the fall left it, and further steps must not move it while the
    // object is inactive.
    Vec3 parked = rb->transform().position();
    scene.Step(5);
    EXPECT_EQ(rb->transform().position(), parked);
    rb->transform().localPosition = Vec3{4.0f, 4.0f, 0.0f};
    rb->object().SetActive(true);
    EXPECT_EQ(scene.world->BodyCount(), 1) << "the collider rides the body: one Box2D body";
    // The falling speed from before is not restored. The new position counts at once, without a
    // step between activation and the query below.
    EXPECT_EQ(rb->velocity(), Vec2{});
    EXPECT_EQ(scene.world->OverlapPoint({4.0f, 4.0f}), rb->object().GetComponent<Collider2D>());
    EXPECT_EQ(rb->object().GetComponent<Collider2D>()->attachedRigidbody(), rb);
}

TEST(RigidbodyTest, DisabledBodyLeavesItsCollidersStaticWhereTheyAre) {
    PhysicsScene scene;
    Rigidbody2D* rb = scene.Body("Crate", {0, 0});
    Collider2D* box = scene.Shape(&rb->object());
    rb->SetEnabled(false);
    // The collider stays in the world without a rigidbody, so it no longer falls but can still be
    // found. Enabling the body again takes the same collider back.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    scene.Step(10);
    EXPECT_EQ(rb->transform().position().y, 0.0f);
    EXPECT_EQ(scene.world->OverlapPoint({0, 0}), box);
    rb->SetEnabled(true);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    scene.Step(10);
    EXPECT_LT(rb->transform().position().y, 0.0f);
}

TEST(RigidbodyTest, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
    PhysicsScene scene;
    Rigidbody2D* rb = scene.Body("Hero", {0, 0}, RigidbodyType2D::KINEMATIC);
    scene.Shape(&rb->object());
    rb->MovePosition({0.5f, 0.25f});
    scene.Step();
    EXPECT_NEAR(rb->transform().position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rb->transform().position().y, 0.25f, 1e-5f);
    // The move must leave no speed behind. Covering 0.5 in one step would be a speed of 25, and if
    // it stayed the second step would carry the body on to x 1.
    EXPECT_EQ(rb->velocity(), Vec2{});
    scene.Step();
    EXPECT_NEAR(rb->transform().position().x, 0.5f, 1e-5f) << "kinematic bodies do not fall";
}

TEST(RigidbodyTest, ChildColliderMovesWithTheParentsBody) {
    PhysicsScene scene({0.0f, 0.0f});
    Rigidbody2D* rb = scene.Body("Unit", {0, 0});
    Object* hitBox = scene.engine.CreateObject("HitBox", &rb->object());
    hitBox->transform().localPosition = Vec3{2.0f, 0.0f, 0.0f};
    hitBox->transform().localScale = Vec3{2.0f, 2.0f, 1.0f};
    Collider2D* box = scene.Shape(hitBox);
    // The child has no rigidbody of its own, so its collider joins the one on its parent and adds
    // no second body.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(scene.world->BodyCount(), 1);
    rb->SetVelocity({10.0f, 0.0f});
    scene.Step(10);
    // Ten steps at speed 10 move the body by 2, and the child sits 2 further on, at x 4. Its scale
    // doubles the unit box, which then covers x 3 to 5 and y -1 to 1.
    EXPECT_NEAR(hitBox->transform().position().x, 4.0f, 1e-4f);
    EXPECT_EQ(scene.world->OverlapPoint({4.9f, 0.9f}), box) << "the 2 x 2 box moved with the body";
    Bounds2D b = box->bounds();
    EXPECT_NEAR(b.min().x, 3.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 1.0f, 1e-4f);
}

// Positions after a crowded run, as raw bits.
std::vector<uint32_t> RunCrowd() {
    PhysicsScene scene;
    Object* ground = scene.Place("Ground", {0, -5});
    scene.Shape(ground)->SetSize({40, 1});
    std::vector<Rigidbody2D*> bodies;
    // Six columns 0.7 apart with each body 0.6 higher than the last, mixed shapes, speeds from -2
    // to 2 and drags from 0 to 0.3, so that many different contacts arise above the ground.
    for (int i = 0; i < 30; ++i) {
        Rigidbody2D* rb = scene.Body("B" + std::to_string(i), {static_cast<float>(i % 6) * 0.7f, i * 0.6f});
        if (i % 3 == 0) scene.Shape<CircleCollider2D>(&rb->object());
        else if (i % 3 == 1) scene.Shape<CapsuleCollider2D>(&rb->object());
        else scene.Shape(&rb->object());
        rb->SetVelocity({static_cast<float>(i % 5) - 2.0f, 0.0f});
        rb->SetDrag(0.1f * static_cast<float>(i % 4));
        bodies.push_back(rb);
    }
    scene.Step(200);
    std::vector<uint32_t> bits;
    // Bodies are read in creation order, giving three values each, 90 in all, so both runs can be
    // compared entry by entry.
    for (Rigidbody2D* rb : bodies) {
        for (float v : {rb->position().x, rb->position().y, rb->rotation()}) {
            uint32_t u = 0;
            // Comparing bits is stricter than comparing floats: 0.0 and -0.0 would count as
            // different, and a NaN would equal itself.
            std::memcpy(&u, &v, sizeof u);
            bits.push_back(u);
        }
    }
    return bits;
}

// Both runs share one process, so anything the first world left behind that affects the second
// would show up here too.
TEST(RigidbodyTest, SameInputsGiveTheSamePositionsBitForBit) { EXPECT_EQ(RunCrowd(), RunCrowd()); }

TEST(RigidbodyTest, TemplateFieldsConfigureBodyAndColliders) {
    // Registration comes before the template is built, because the template names its components
    // by type.
    RegisterPhysicsComponents();
    PhysicsScene scene;
    Json spec;
    ASSERT_TRUE(TryParseJson(R"({"name": "Arrow", "position": [1, 2, 0], "components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": "KINEMATIC", "mass": 3, "drag": 0.5,
            "angularDrag": 2, "gravityScale": 0, "freezeRotation": true, "simulated": false}},
        {"type": "BoxCollider2D", "fields": {"size": [2, 0.5], "offset": [0.5, 0], "isTrigger": true,
            "layer": "Projectile"}},
        {"type": "CapsuleCollider2D", "fields": {"size": [1, 3], "direction": "HORIZONTAL"}},
        {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}}]})",
                             spec));
    Object* o = scene.engine.templates().InstantiateJson(spec, nullptr, "inline");
    ASSERT_NE(o, nullptr);
    auto* rb = o->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::KINEMATIC);
    EXPECT_EQ(rb->mass(), 3.0f);
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularDrag(), 2.0f);
    EXPECT_EQ(rb->gravityScale(), 0.0f);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_FALSE(rb->simulated());
    auto* box = o->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vec2{2.0f, 0.5f}));
    EXPECT_EQ(box->offset(), (Vec2{0.5f, 0.0f}));
    EXPECT_TRUE(box->isTrigger());
    // The scene's default layer table has to know this name, since an unknown layer would read
    // back as Default.
    EXPECT_EQ(box->layer(), "Projectile");
    EXPECT_EQ(o->GetComponent<CapsuleCollider2D>()->direction(), CapsuleDirection2D::HORIZONTAL);
    EXPECT_EQ(o->GetComponent<PolygonCollider2D>()->points().size(), 3u);
    // Not simulated: in the world but touching nothing.
    EXPECT_EQ(scene.world->OverlapPoint({1.5f, 2.0f}), nullptr);
    rb->SetSimulated(true);
    // The point is the middle of the box: position x 1 plus offset 0.5, at y 2. It is a trigger,
    // and point queries find those as well.
    EXPECT_EQ(scene.world->OverlapPoint({1.5f, 2.0f}), box);
}

TEST(RigidbodyTest, ComponentsOutliveAReplacedWorldSafely) {
    PhysicsScene scene;
    Rigidbody2D* rb = scene.Body("Unit", {0, 0});
    Collider2D* box = scene.Shape(&rb->object());
    // The scene's world pointer is set only in its constructor and does not follow the
    // replacement, so it must not be used from here on.
    scene.engine.RemoveSystem(scene.world);
    scene.engine.Set(std::make_shared<PhysicsWorld>());
    EXPECT_FALSE(rb->InWorld());
    EXPECT_FALSE(box->InWorld());
    // Setters must work while the components belong to no world. They do not join the new one by
    // themselves; switching the object off and on does that.
    rb->SetVelocity({1, 0});
    rb->AddForce({1, 0});
    rb->object().SetActive(false);
    rb->object().SetActive(true);
    EXPECT_TRUE(rb->InWorld()) << "re-enabled into the new world";
    EXPECT_EQ(box->attachedRigidbody(), rb);
}

TEST(RigidbodyTest, NoWorldLogsOnceAndDoesNothing) {
    testing::LogCapture log;
    Engine engine;
    Object* o = engine.CreateObject("Lonely");
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>();
    rb->SetVelocity({1, 0});
    // Without a world the component keeps the value itself and gives it back.
    EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
    // Activating again makes both components look for a world a second time, which must not add to
    // the two lines already logged.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(log.CountProblems(), 2u) << "one line per component";
}

} // namespace
} // namespace engine
