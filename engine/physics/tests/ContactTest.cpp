/*
 * Checks which contact reports reach which objects, in what order and in which step. Scenes are
 * built from zones and bodies whose listeners write each callback as a line into a shared journal;
 * a test steps the scene, then compares the joined lines with the expected text. Many tests clear
 * the journal between phases, so each comparison covers only what happened since. Expected strings
 * depend on the order in which colliders and listeners are created, so reordering the setup
 * changes them.
 */
#include "engine/physics/tests/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ContactJournal;
using testing::PhysicsScene;

// A trigger zone at the origin and a ball flying through it from the left at 10 units/s.
struct Flyby {
    // No gravity, so the ball keeps to a straight line and its x after n steps is simply -3 +
    // 0.2n.
    PhysicsScene scene{{0.0f, 0.0f}};
    ContactJournal journal;
    Object* zone = nullptr;
    Rigidbody2D* ball = nullptr;

    Flyby() {
        zone = scene.Place("Zone", {0, 0});
        // The zone's collider is made before the ball's, which is why "Zone" lines precede "Ball"
        // lines in the expected strings.
        scene.Shape(zone, true);
        ball = scene.Body("Ball", {-3.0f, 0.0f});
        scene.Shape<CircleCollider2D>(&ball->object())->SetRadius(0.2f);
        ball->SetVelocity({10.0f, 0.0f});
        scene.Listen(zone, journal);
        scene.Listen(&ball->object(), journal);
    }
};

TEST(ContactTest, TriggerEnterAndExitReachBothObjectsOnce) {
    Flyby f;
    // Box2D judges contacts at the start of a step, on the positions the previous step left:
    // the ball overlaps after step 12 (x -0.6), which step 13 reports.
    f.scene.Step(12);
    EXPECT_EQ(f.journal.Joined(), "");
    f.scene.Step();
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerEnter(Ball) Ball.TriggerEnter(Zone)");
    f.journal.lines.clear();
    // The ball is still inside at x 0.6 after step 18, so touching ends somewhere between 0.6 and
    // 0.8, matching the entry between -0.8 and -0.6.
    f.scene.Step(6); // x 0.8 after step 19: out, which step 20 reports
    EXPECT_EQ(f.journal.Joined(), "");
    f.scene.Step();
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerExit(Ball) Ball.TriggerExit(Zone)");
}

// Creates a collider of its own from the callback: Box2D would refuse that inside its step.
class Spawner : public Component {
public:
    int spawned = 0;
    bool inStep = false;
    void OnTriggerEnter2D(Collider2D&) override {
        Object* o = engine().CreateObject("Spawned");
        o->AddComponent<BoxCollider2D>();
        inStep = engine().time().inFixedStep;
        // Counted inside the callback, so the new body must exist at once and not merely after the
        // step.
        spawned = engine().Get<PhysicsWorld>()->BodyCount();
    }
};

TEST(ContactTest, ReportsArriveAfterTheStepWhereBodiesMayBeCreated) {
    Flyby f;
    f.journal.lines.clear();
    f.zone->GetComponent<testing::ContactRecorder>()->recordFixed = true;
    auto* spawner = f.zone->AddComponent<Spawner>();
    // Step 13 is the one that reports the entry, so the spawner runs exactly once, at the very end
    // of this call.
    f.scene.Step(13);
    EXPECT_EQ(spawner->spawned, 3) << "zone, ball and the new object's static body";
    EXPECT_TRUE(spawner->inStep) << "still within the physics step of the engine, after Box2D's";
    // The step's FixedUpdate ran first, then the report of that same step.
    ASSERT_GE(f.journal.lines.size(), 3u);
    // The journal ends with the fixed update, the zone's report and the ball's report, so the
    // fixed update is third from the end.
    EXPECT_EQ(f.journal.lines[f.journal.lines.size() - 3], "Zone.Fixed");
    EXPECT_EQ(f.journal.lines[f.journal.lines.size() - 2], "Zone.TriggerEnter(Ball)");
}

class SelfDestroyer : public Component {
public:
    void OnTriggerEnter2D(Collider2D&) override { engine().Destroy(&object()); }
};

TEST(ContactTest, DestroyingItsOwnObjectInsideTheReportIsSafe) {
    Flyby f;
    // The ball destroys itself on entering: its later components hear nothing more, the
    // zone still gets its report, and the exit for the removed ball reaches the zone.
    f.ball->object().AddComponent<SelfDestroyer>();
    // Component order matters: the ball's first recorder came with Flyby, then the destroyer, then
    // this one. The first therefore hears the entry, and this one is skipped because its object is
    // gone by its turn.
    auto* late = f.ball->object().AddComponent<testing::ContactRecorder>();
    late->journal = &f.journal;
    late->label = "BallLate";
    f.scene.Step(13);
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerEnter(Ball) Ball.TriggerEnter(Zone)");
    f.journal.lines.clear();
    f.scene.Step();
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerExit(Ball)");
    // Only the zone's static body is left.
    EXPECT_EQ(f.scene.world->BodyCount(), 1);
}

TEST(ContactTest, DeactivatedObjectIsSkippedAndItsPartnerHearsTheExit) {
    Flyby f;
    // One step beyond the entry, leaving the ball at x -0.2, well inside the zone.
    f.scene.Step(14);
    f.journal.lines.clear();
    f.ball->object().SetActive(false);
    EXPECT_EQ(f.journal.Joined(), "") << "nothing is called outside the step";
    f.scene.Step();
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerExit(Ball)");
    f.journal.lines.clear();
    f.ball->object().SetActive(true);
    // The body returns at rest where it stopped, still overlapping, so the first step already
    // reports a new entry. A ball arriving from outside needs one step to move in and another to
    // be reported.
    f.scene.Step();
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerEnter(Ball) Ball.TriggerEnter(Zone)");
}

TEST(ContactTest, DisabledComponentsStillHearReports) {
    Flyby f;
    // Disables the listener only; the zone's collider stays enabled and goes on making contacts.
    f.zone->GetComponent<testing::ContactRecorder>()->SetEnabled(false);
    f.scene.Step(13);
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerEnter(Ball) Ball.TriggerEnter(Zone)");
}

TEST(ContactTest, ReshapedColliderKeepsItsContactWithoutExitAndEnter) {
    Flyby f;
    f.scene.Step(14);
    f.journal.lines.clear();
    // Stops the ball at x -0.2, so whatever is reported from here on comes from changes to the
    // zone.
    f.ball->SetVelocity({});
    // Size and scale both change the shape, yet the ball stays inside throughout. A rebuild that
    // let Box2D's own contact end and begin through would show up as an exit and an enter.
    f.zone->GetComponent<BoxCollider2D>()->SetSize({1.5f, 1.5f});
    f.zone->transform().localScale = Vec3{1.2f, 1.2f, 1.0f};
    f.scene.Step(3);
    EXPECT_EQ(f.journal.Joined(), "");
    // The ball (r 0.2) rests at x -0.2; a small zone beside it no longer touches it.
    f.zone->GetComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
    // Before the 1.2 scale the zone's near edge is at 0.3 - 0.05 = 0.25, while the ball reaches
    // only to -0.2 + 0.2 = 0.
    f.zone->GetComponent<BoxCollider2D>()->SetOffset({0.3f, 0.0f});
    f.scene.Step();
    EXPECT_EQ(f.journal.Joined(), "Zone.TriggerExit(Ball) Ball.TriggerExit(Zone)");
    f.journal.lines.clear();
    // Turning the zone solid ends the trigger contact and begins a collision.
    f.zone->GetComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
    // The offset of 0.3 still applies: the zone now starts at -0.2 before scaling and covers part
    // of the ball again. The entry this reports is not under test and is cleared.
    f.scene.Step();
    f.journal.lines.clear();
    f.zone->GetComponent<Collider2D>()->SetTrigger(false);
    f.scene.Step();
    EXPECT_EQ(f.journal.Joined(),
              "Zone.TriggerExit(Ball) Ball.TriggerExit(Zone) Zone.CollisionEnter(Ball) Ball.CollisionEnter(Zone)");
}

TEST(ContactTest, CollisionReportsNormalTowardTheReceiverAndRelativeVelocity) {
    PhysicsScene scene;
    ContactJournal journal;
    Object* ground = scene.Place("Ground", {0, 0});
    scene.Shape(ground)->SetSize({10, 1});
    // The ground's top is at 0.5 and so is the bottom of the 1 x 1 capsule, so the crate starts
    // just touching and the impact comes within the first steps.
    Rigidbody2D* crate = scene.Body("Crate", {0, 1.0f});
    // A capsule is three Box2D shapes; the game must still see one contact.
    scene.Shape<CapsuleCollider2D>(&crate->object())->SetSize({1.0f, 1.0f});
    crate->SetVelocity({0, -5});
    auto* groundEar = scene.Listen(ground, journal);
    auto* crateEar = scene.Listen(&crate->object(), journal);
    scene.Step(10);
    EXPECT_EQ(journal.Joined(), "Ground.CollisionEnter(Crate) Crate.CollisionEnter(Ground)");
    ASSERT_EQ(groundEar->collisions.size(), 1u);
    ASSERT_EQ(crateEar->collisions.size(), 1u);
    const Collision2D& g = groundEar->collisions[0];
    const Collision2D& c = crateEar->collisions[0];
    // In a report "other" means the receiver's own side: otherCollider is the ground's collider,
    // while rigidbody belongs to the crate. The ground has no Rigidbody2D, hence the null
    // otherRigidbody, and the null rigidbody in the crate's report.
    EXPECT_EQ(g.otherCollider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(g.rigidbody, crate);
    EXPECT_EQ(g.otherRigidbody, nullptr);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_FALSE(g.contacts.empty());
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(g.contacts[0].normal.y, -1.0f, 1e-4f) << "from the crate down into the ground";
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-4f) << "from the ground up into the crate";
    // The velocity is the partner's relative to the receiver at impact, about -5 for the ground
    // and +5 for the crate, even though the crate has come to rest by now.
    EXPECT_LT(g.relativeVelocity.y, -4.0f);
    EXPECT_GT(c.relativeVelocity.y, 4.0f);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f) << "resting on the ground";
    journal.lines.clear();
    // Moving the transform is enough: the step puts the body there before Box2D judges contacts,
    // so the exit arrives in that same step.
    crate->transform().localPosition = Vec3{0.0f, 5.0f, 0.0f};
    scene.Step();
    EXPECT_EQ(journal.Joined(), "Ground.CollisionExit(Crate) Crate.CollisionExit(Ground)");
}

TEST(ContactTest, ChildColliderReportsAlsoReachTheBodysObject) {
    PhysicsScene scene({0.0f, 0.0f});
    ContactJournal journal;
    Object* zone = scene.Place("Zone", {0, 0});
    scene.Shape(zone, true);
    Rigidbody2D* unit = scene.Body("Unit", {3.0f, 0.0f});
    // Unit has no collider of its own; its body touches the zone only through this child.
    Object* hitBox = scene.engine.CreateObject("HitBox", &unit->object());
    scene.Shape(hitBox);
    scene.Listen(&unit->object(), journal);
    scene.Listen(hitBox, journal);
    unit->transform().localPosition = Vec3{0.5f, 0.0f, 0.0f};
    scene.Step();
    // The collider's own object hears first, then the object of the body. The zone has no
    // listener, so its side leaves no line.
    EXPECT_EQ(journal.Joined(), "HitBox.TriggerEnter(Zone) Unit.TriggerEnter(Zone)");
}

TEST(ContactTest, LayersThatDoNotTouchMakeNoReports) {
    struct Case {
        const char* a;
        const char* b;
        bool touch;
    };
    // The Projectile pair shows that a layer can ignore itself, not just other layers.
    const Case cases[] = {
        {"Default", "Default", true}, {"Unit", "Projectile", true},  {"Projectile", "Projectile", false},
        {"UI", "Unit", false},        {"Edge", "Unit", true},        {"Ground", "Projectile", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        // A fresh scene for each pair keeps contacts and journal lines of one case out of the
        // next.
        PhysicsScene scene({0.0f, 0.0f});
        ContactJournal journal;
        Object* zone = scene.Place("Zone", {0, 0});
        scene.Shape(zone, true)->SetLayer(c.a);
        // Starts inside the zone, so a single step is enough to report a pair that touches.
        Rigidbody2D* rb = scene.Body("Mover", {0.2f, 0});
        scene.Shape(&rb->object())->SetLayer(c.b);
        scene.Listen(zone, journal);
        scene.Step();
        EXPECT_EQ(!journal.lines.empty(), c.touch);
    }
}

} // namespace
} // namespace engine
