/*
 * Turns touches or the mouse into aiming, drawing and shooting for the selected archer, and the
 * joystick or keys into walking. Update handles the aim and notes whether the joystick is in use;
 * FixedUpdate reads that note, runs the archer and keeps track of the arrow last launched. Both
 * ways of aiming meet in AimAt, which hands facing and angle to the archer and places the preview
 * dots. While an arrow is being followed, no new aim begins.
 */
#include "control/ArcherControls.h"

#include "battle/GameController.h"
#include "control/UserInterface.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "units/Archer.h"
#include "units/Arrow.h"
#include "units/UnitBody.h"

#include <cmath>

namespace control {

namespace {
bool IsArcherKind(units::Unit::Type t) {
    return t == units::Unit::Type::ARCHER || t == units::Unit::Type::ARCHER_ELITE || t == units::Unit::Type::ARCHER_GOLDEN;
}
// Zero counts as positive, so the result is exactly 1 or -1 and can be compared with ==.
float SignOrPlus(float v) { return v < 0.0f ? -1.0f : 1.0f; }
// Y grows upward: the area lies right of 35 % of the width and below 90 % of the height. Both
// comparisons are strict, so a point on an edge is outside.
bool InAimArea(engine::Vec2 p) {
    return p.x > ArcherControls::AIM_AREA_SPLIT * engine::SCREEN_WIDTH_PIXELS &&
           p.y < ArcherControls::AIM_AREA_TOP * engine::SCREEN_HEIGHT_PIXELS;
}
} // namespace

// The pull is mirrored into the shot. With a width of 1000 and a drag of (-100, -100), the facing
// is 1, the drag flips to (100, 100), the strength is 141.4 * 5 / 1000 = 0.71 and the angle 45. A
// drag of (100, -100) faces -1 and stays unflipped; its -45 is negated, so a positive angle means
// upward on both sides.
ArcherControls::Aim ArcherControls::AimFromDrag(engine::Vec2 drag, float screenWidth, float facing) {
    Aim aim;
    aim.facing = drag.Length() > TURN_PIXELS ? SignOrPlus(-drag.x) : facing;
    if (aim.facing == 1.0f) drag = -drag; // the bow points away from the pull
    // Full draw is reached at a fifth of the screen's width; a longer pull adds nothing.
    aim.strength = engine::Clamp(drag.Length() * 5.0f / screenWidth, 0.0f, 1.0f);
    // The clamp matters for short pulls, which keep the old facing and may point the wrong way:
    // facing 1 with a drag of (5, -5) flips to (-5, 5), which is 135 degrees and becomes 90.
    float angle = engine::Clamp(std::atan2(drag.y, drag.x) * engine::RAD_TO_DEG, -90.0f, 90.0f);
    aim.angle = aim.facing == 1.0f ? angle : -angle;
    return aim;
}

void ArcherControls::Configure(const engine::Fields& fields) {
    Controls::Configure(fields);
    arrowCam = engine::Handle<engine::Object>(fields.ObjectRef("arrowCam"));
    predictionPointsParent = engine::Handle<engine::Object>(fields.ObjectRef("predictionPointsParent"));
    fields.Read("predictionBallCount", predictionBallCount);
}

void ArcherControls::Start() {
    Controls::Start();
    if (attackButton) {
        attackButtonHome = attackButton->transform().position();
        attackButton->SetActive(false); // the archer aims by dragging instead
    }
    followArrow = false;
    predictionPoints.clear();
    if (engine::Object* parent = predictionPointsParent.get()) {
        // Children beyond predictionBallCount are left alone; with fewer children there are simply
        // fewer dots.
        for (engine::Object* dot : parent->children())
            if (static_cast<int>(predictionPoints.size()) < predictionBallCount) predictionPoints.emplace_back(dot);
        parent->SetActive(false);
    }
    // Index i here belongs to dot i of predictionPoints, so the two lists must keep the same
    // length.
    dotWorld.assign(predictionPoints.size(), engine::Vec2{});
}

void ArcherControls::OnEnable() {
    Controls::OnEnable();
    followArrow = false;
    // A drag left open from earlier use would shoot at once, because TouchAim takes an open drag
    // without an aiming touch for a release.
    isAimDragging = mouseAiming = false;
    if (arrowCam) arrowCam->SetActive(false);
}

void ArcherControls::OnDisable() {
    // FixedUpdate eases the button home step by step, so a panel disabled halfway has to put it
    // there directly.
    if (attackButton) attackButton->transform().SetPosition(attackButtonHome);
    HideTrajectory();
}

// Null means there is nothing to control: no unit selected, another kind of unit, or a dead one.
// These checks run on every call; only the cast is cached.
units::Archer* ArcherControls::ControlledArcher() const {
    units::Unit* unit = ControlledUnit();
    if (!unit || !IsArcherKind(unit->type) || unit->IsDead()) return nullptr;
    // Looked up once per controlled unit, not every frame (a pooled object keeps its class).
    if (unit != castFor) {
        castFor = unit;
        castArcher = dynamic_cast<units::Archer*>(unit);
    }
    return castArcher;
}

// Needs both an arrow and a wish to follow it, from the button (followArrow) or from Shift
// (shiftFollow).
engine::Object* ArcherControls::ArrowToFollow() const {
    engine::Object* a = arrow.get();
    return a && (followArrow || shiftFollow) ? a : nullptr;
}

void ArcherControls::HideTrajectory() {
    if (engine::Object* parent = predictionPointsParent.get()) parent->SetActive(false);
}

// Dot i stands at time t = i / count on origin + d * v * t + g * t² / 2. With ten dots t runs from
// 0 to 0.9, so the first sits on the origin. At power 0.5, dot 4 is 0.5 * 15 * 0.4 = 3 units along
// the direction plus 0.08 * g. With no dots the loop is skipped, so count is never a zero divisor.
void ArcherControls::ShowTrajectory(engine::Vec2 origin, engine::Vec2 direction, float power) {
    engine::Vec2 g = units::BodyWorld::For(engine()).gravity;
    engine::Vec2 d = direction.Normalized();
    int count = static_cast<int>(predictionPoints.size());
    battle::GameController* gc = battle::GameController::instance;
    dotWorld.resize(predictionPoints.size());
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count);
        engine::Vec2 p = origin + d * (power * LAUNCH_SPEED * t) + g * (0.5f * t * t);
        dotWorld[static_cast<size_t>(i)] = p;
        if (engine::Object* dot = predictionPoints[static_cast<size_t>(i)].get()) {
            // The dots are placed in screen coordinates while dotWorld keeps the world point.
            // Without a game controller there is no view to convert with, and the world point is
            // used as it is.
            engine::Vec2 screen = gc ? UserInterface::BattleView(*gc).WorldToScreen(p) : p;
            engine::Vec3 at = dot->transform().position();
            dot->transform().SetPosition(engine::Vec3{screen.x, screen.y, at.z});
        }
    }
    if (engine::Object* parent = predictionPointsParent.get()) parent->SetActive(true);
}

void ArcherControls::AimAt(units::Archer& archer, float angle, float facing, float power) {
    archer.directionFacing = facing;
    archer.aimAngle = angle;
    float radians = angle * engine::DEG_TO_RAD;
    // The angle is relative to the facing, so only the horizontal part is mirrored: 45 degrees
    // with facing -1 gives (-0.71, 0.71).
    ShowTrajectory(archer.LaunchPoint(), {facing * std::cos(radians), std::sin(radians)}, power);
}

void ArcherControls::TouchAim(units::Archer& archer) {
    auto* input = engine().Get<engine::InputSystem>();
    // Cleared on each pass and set again by MoveKnob, so lifting the finger ends the walk.
    joystickActive = false;
    bool aimTouched = false;
    // Taken once before the loop, so that all touches of this frame are judged by the same answer.
    bool following = ArrowToFollow() != nullptr;
    for (const engine::Touch& t : input->Touches()) {
        bool ended = t.phase == engine::TouchPhase::ENDED || t.phase == engine::TouchPhase::CANCELED;
        bool began = t.phase == engine::TouchPhase::BEGAN;
        if (began && InAimArea(t.position) && !following) {
            aimTouched = isAimDragging = true;
            aimTouchStart = t.position;
        } else if (isAimDragging && !began && !ended && InAimArea(t.position) && !following) {
            // The pull is measured from where the touch began, not from its last position, so
            // holding still keeps the draw.
            Aim aim = AimFromDrag(t.position - aimTouchStart, engine::SCREEN_WIDTH_PIXELS, archer.directionFacing);
            archer.directionFacing = aim.facing;
            archer.aimAngle = aim.angle;
            archer.DrawBow(aim.strength);
            AimAt(archer, aim.angle, aim.facing, aim.strength);
            aimTouched = true;
        } else if (!ended && t.position.x < AIM_AREA_SPLIT * engine::SCREEN_WIDTH_PIXELS &&
                   t.position.y < 0.5f * engine::SCREEN_HEIGHT_PIXELS) {
            MoveKnob(t);
        }
    }
    // An open drag with no aiming touch this frame shoots, whether the finger was lifted, its
    // touch was cancelled or it slid out of the aim area. While an arrow is followed the drag
    // stays open instead.
    if (!aimTouched && isAimDragging && !following) {
        archer.ReleaseAttack();
        isAimDragging = false;
        HideTrajectory();
    }
    if (!isAimDragging && !aimTouched) archer.aimAngle = 0.0f;
}

void ArcherControls::MouseAim(units::Archer& archer) {
    auto* input = engine().Get<engine::InputSystem>();
    using engine::Key;
    shiftFollow = input->GetKey(Key::LEFT_SHIFT) || input->GetKey(Key::RIGHT_SHIFT);
    engine::Vec2 mouse = input->mousePosition();
    // The release is handled before any new press, and only for a hold that was aiming; letting go
    // after pressing a button shoots nothing.
    if (input->GetMouseButtonUp(engine::MOUSE_LEFT) && mouseAiming) {
        archer.ReleaseAttack();
        mouseAiming = false;
        HideTrajectory();
        return;
    }
    if (input->GetMouseButtonDown(engine::MOUSE_LEFT)) {
        // A press that begins on the HUD (a button, the joystick) never aims.
        bool overHud = UserInterface::instance && UserInterface::instance->IsOverHudElement(mouse);
        // Decided once per press. A hold that began elsewhere does not start aiming by moving into
        // the area, and an aim that has begun goes on when the pointer leaves it.
        mouseAiming = InAimArea(mouse) && !overHud && !ArrowToFollow();
    }
    if (mouseAiming && input->GetMouseButton(engine::MOUSE_LEFT)) {
        // A pointer position has no pull length, so the draw grows with holding time instead of
        // following a distance as in TouchAim.
        archer.DrawBowGradually(1.0f);
        battle::GameController* gc = battle::GameController::instance;
        engine::Vec2 world = gc ? UserInterface::BattleView(*gc).ScreenToWorld(mouse) : mouse;
        engine::Vec2 v = world - archer.LaunchPoint();
        float facing = SignOrPlus(v.x);
        // Flipping into the right half keeps atan2 within -90 to 90. For v = (-3, 3) the facing is
        // -1, the flipped vector (3, -3) gives -45, and AimAt receives 45.
        if (facing == -1.0f) v = -v;
        float angle = engine::Clamp(std::atan2(v.y, v.x) * engine::RAD_TO_DEG, -90.0f, 90.0f);
        // The dots show the draw the bow has reached, so they grow as it is drawn.
        AimAt(archer, facing == 1.0f ? angle : -angle, facing, archer.drawAmount);
        return;
    }
    if (!mouseAiming) archer.aimAngle = 0.0f;
    // The joystick works with the mouse as well.
    joystickActive = false;
    for (const engine::Touch& t : input->Touches()) {
        bool ended = t.phase == engine::TouchPhase::ENDED || t.phase == engine::TouchPhase::CANCELED;
        if (!ended && t.position.x < AIM_AREA_SPLIT * engine::SCREEN_WIDTH_PIXELS && t.position.y < 0.5f * engine::SCREEN_HEIGHT_PIXELS)
            MoveKnob(t);
    }
}

void ArcherControls::Update() {
    // No input is read while time stands still, so a touch drag stays open through a pause and is
    // judged on the first frame after it.
    if (engine().time().timeScale == 0.0f || !UserInterface::instance) return;
    units::Archer* archer = ControlledArcher();
    auto* input = engine().Get<engine::InputSystem>();
    if (!archer || !input) return;
    if (input->isKeyboardBuild()) MouseAim(*archer);
    else TouchAim(*archer);
}

void ArcherControls::FixedUpdate() {
    lastRunForce = {};
    units::Archer* archer = ControlledArcher();
    if (!archer) return;
    // Any difference counts, not just a higher number, because another archer may have launched
    // fewer arrows than the last one controlled.
    if (archer->arrowsLaunched != seenArrows) {
        seenArrows = archer->arrowsLaunched;
        if (archer->lastArrow) arrow = engine::Handle<engine::Object>(&archer->lastArrow->object());
    }
    // An inactive arrow has finished its flight for this panel; letting go of it switches the
    // arrow camera off below.
    if (engine::Object* a = arrow.get(); a && !a->activeInHierarchy()) arrow.Reset();
    if (arrow) {
        if (arrowCam && !arrowCam->activeSelf()) arrowCam->SetActive(true);
    } else {
        if (arrowCam && arrowCam->activeSelf()) arrowCam->SetActive(false);
        // Following ends with the arrow. If the flag stayed set, the next arrow would be followed
        // without the button being pressed.
        followArrow = false;
    }
    if (attackButton && (archer->hasReleased || !archer->IsAttacking(false))) {
        engine::Vec3 p = attackButton->transform().position();
        // Covers a tenth of the remaining way per fixed step: 100 pixels away becomes 90, then 81.
        attackButton->transform().SetPosition(engine::Lerp(p, attackButtonHome, 0.1f));
    }
    auto* input = engine().Get<engine::InputSystem>();
    engine::Vec2 v;
    if (joystickActive && joystick) {
        engine::Vec3 d = joystick->transform().localPosition - joystickOrigin;
        v = engine::Vec2{d.x, d.y};
        // Up to length 1 the offset sets the pace, so (0.3, 0) walks at 30 % of runPower. Longer
        // offsets keep their direction alone: (3, 4) becomes (0.6, 0.8).
        if (v.Length() > 1.0f) v = v.Normalized();
    } else if (input && input->isKeyboardBuild()) {
        v = KeyboardDirection();
    }
    if (v.x == 0.0f && v.y == 0.0f) return;
    lastRunForce = engine::Vec2{v.x * archer->runPower, v.y * archer->runPower};
    archer->Run(lastRunForce.x, lastRunForce.y, true);
}

} // namespace control
