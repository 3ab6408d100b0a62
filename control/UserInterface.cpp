/*
 * Turns touches, taps and developer keys into control of one friendly unit, and keeps the panel,
 * camera and team stars in step with it. Update drops a unit that can no longer be controlled,
 * reads field touches while none is held, and moves the joystick knob and stars; LateUpdate then
 * follows the unit and copies the battle camera to the renderer. EffectButton supplies long-press
 * and double-click events, the latter releasing control through UserInterface. BattlefieldScroll
 * ties the scroll position to the battle camera in both directions.
 */
#include "control/UserInterface.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/Controls.h"
#include "control/HudController.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "units/AnimationTracks.h"
#include "units/HealthBar.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <cmath>
#include <limits>

namespace control {

namespace {

using battle::GameController;

// A cancelled touch counts as lifted, so its per-finger state is cleared like that of a normal
// release.
bool Ended(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::ENDED || t.phase == engine::TouchPhase::CANCELED;
}

} // namespace

UserInterface::~UserInterface() {
    // Cleared just when it still points here, so a replacement that has already started keeps its
    // place.
    if (instance == this) instance = nullptr;
}

void UserInterface::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UserInterface::Configure(const engine::Fields& fields) {
    fields.Read("isJoystickTouch", isJoystickTouch);
    fields.Read("isControlTouch", isControlTouch);
    fields.Read("isUnitSelectionEnabled", isUnitSelectionEnabled);
    fields.Read("isCameraMovementEnabled", isCameraMovementEnabled);
    ClickButton = engine::Handle<EffectButton>(fields.ComponentRef<EffectButton>("ClickButton"));
    backgroundScroll = engine::Handle<engine::ScrollRect>(fields.ComponentRef<engine::ScrollRect>("backgroundScroll"));
    playerStar = engine::Handle<engine::Object>(fields.ObjectRef("playerStar"));
    enemyStar = engine::Handle<engine::Object>(fields.ObjectRef("enemyStar"));
}

void UserInterface::Start() {
    instance = this;
    // Mouse input is not to arrive a second time as made-up touches.
    if (auto* input = engine().Get<engine::InputSystem>()) input->simulateMouseWithTouches = false;
    if (ClickButton) ClickButton->my_onDoubleClick.AddListener([this] { OnDoubleClickDeselect(); });
    // The stars stay hidden until UpdateTeamMarker finds a controlled unit on their side.
    if (playerStar) playerStar->SetActive(false);
    if (enemyStar) enemyStar->SetActive(false);
}

units::Unit* UserInterface::UnitSelected() const { return controlledUnit.get(); }

// Makes the unit the controlled one, or clears control when given null. The team is told as well,
// since UpdateTeamMarker reads the team's controlledUnit and not the handle kept here.
void UserInterface::SetUnitSelected(units::Unit* unit) {
    // Control handed straight to another unit: its panel opens afresh, so what the panel
    // shows for the unit (the giant's stomp button) is decided for the new one.
    if (unit && controlledUnit && unit != controlledUnit.get())
        if (HudController* hud = HudController::instance) hud->HideUnitControls();
    if (GameController* gc = GameController::instance; gc && gc->friendlyTeam) gc->friendlyTeam->SetControlledUnit(unit);
    controlledUnit = unit;
}

void UserInterface::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "DeselectUnit") DeselectUnit();
    else if (method == "PointerUpOnScrollView") PointerUpOnScrollView();
}

void UserInterface::Update() {
    // While the game is paused no touch is read. Touches that begin in that time are therefore
    // missing from hudTouches.
    if (engine().time().timeScale == 0.0f) return;
    GameController* gc = GameController::instance;
    HudController* hud = HudController::instance;
    // Once a side has won, control is taken away on every running frame.
    if (gc && gc->winningTeam) DeselectUnit();
    if (hud && hud->selectedUnit) {
        bool shown = UnitSelected() != nullptr;
        if (hud->selectedUnit->activeSelf() != shown) hud->selectedUnit->SetActive(shown);
    }
    if (UnitSelected()) RefreshControlledUnit();
    else HandleDebugKeys();
    // Asked again rather than joined to the branch above, because RefreshControlledUnit may just
    // have let go of a dead unit; field touches are then handled in the same frame.
    if (!UnitSelected()) HandleFieldTouches();
    // A released knob glides home.
    if (!isJoystickTouch && hud && hud->currentControls && hud->currentControls->joystick) {
        Controls& panel = *hud->currentControls;
        // The glide runs when both origin coordinates are non-zero.
        if (panel.joystickOrigin.x != 0.0f && panel.joystickOrigin.y != 0.0f) {
            engine::Vec3& knob = panel.joystick->transform().localPosition;
            // Closes a tenth of the gap per frame: a knob 50 away is 45 away after one frame and
            // 40.5 after two.
            knob = engine::Vec3{engine::Lerp(knob.x, panel.joystickOrigin.x, 0.1f),
                                engine::Lerp(knob.y, panel.joystickOrigin.y, 0.1f), knob.z};
        }
    }
    if (gc) {
        UpdateTeamMarker(playerStar.get(), gc->friendlyTeam.get());
        UpdateTeamMarker(enemyStar.get(), gc->enemyTeam.get());
    }
}

void UserInterface::LateUpdate() {
    // Following stops during a pause, but the copy below still runs, so the picture stays in line
    // with the battle camera. Following comes first so that the renderer gets this frame's
    // position.
    if (engine().time().timeScale != 0.0f) FollowControlledUnit();
    // The renderer's camera shows what the battle's camera looks at.
    GameController* gc = GameController::instance;
    auto* render = engine().Get<engine::RenderSystem>();
    if (!gc || !render) return;
    if (engine::Camera* camera = render->MainCamera()) {
        engine::Vec3 p = camera->transform().position();
        // The renderer camera keeps its own depth.
        camera->transform().SetPosition(engine::Vec3{gc->camera.position.x, gc->camera.position.y, p.z});
        camera->orthographicSize = gc->camera.orthographicSize;
    }
}

// Lets go of a unit that is dead or switched off; otherwise it asks the HUD each frame for the
// panel of the unit's type.
void UserInterface::RefreshControlledUnit() {
    units::Unit* unit = UnitSelected();
    if (!unit || unit->IsDead() || !unit->object().activeInHierarchy()) {
        DeselectUnit();
        return;
    }
    if (HudController* hud = HudController::instance) hud->ActivateUnitControls(unit->type);
}

// Looks at the front hit alone. The full-screen click button and the background scroll, with their
// children, count as open field; anything else in front counts as HUD. With no event system or no
// hit the point is field.
bool UserInterface::IsOverHudElement(engine::Vec2 screenPoint) const {
    auto* events = engine().Get<engine::EventSystem>();
    if (!events) return false;
    std::vector<engine::RaycastHit> hits = events->RaycastAll(screenPoint);
    if (hits.empty() || !hits.front().object) return false;
    engine::Object* hit = hits.front().object;
    if (ClickButton && (hit == &ClickButton->object() || hit->IsChildOf(&ClickButton->object()))) return false;
    if (backgroundScroll && (hit == &backgroundScroll->object() || hit->IsChildOf(&backgroundScroll->object())))
        return false;
    return true;
}

bool UserInterface::WasJustADamnedButton(const engine::Touch& touch) const { return IsOverHudElement(touch.position); }

// Tells a tap on the field from a swipe or a HUD press while no unit is held. The first pass
// gathers the state of the touches, then a tap is acted on, and the last pass clears the state of
// lifted fingers. Clearing earlier would lose the swipe mark before the release is judged, and a
// swipe would end by selecting a unit.
void UserInterface::HandleFieldTouches() {
    HudController* hud = HudController::instance;
    if (hud) hud->HideUnitControls();
    if (UnitSelected()) return;
    auto* input = engine().Get<engine::InputSystem>();
    GameController* gc = GameController::instance;
    if (!input) return;
    // Without a controller there is no camera to measure by, so a fixed scale stands in.
    float unitsPerPixel = gc ? 1.0f / BattleView(*gc).PixelsPerUnitX() : 0.01f;
    for (const engine::Touch& t : input->Touches()) {
        // Where a finger came down decides for the whole touch: sliding off a button onto the
        // field does not turn it into a field touch.
        if (t.phase == engine::TouchPhase::BEGAN) hudTouches[t.fingerId] = WasJustADamnedButton(t);
        // A touch whose start was not seen (it began during a pause) counts as a HUD touch.
        auto seen = hudTouches.find(t.fingerId);
        bool hudTouch = seen == hudTouches.end() || seen->second;
        if (hudTouch || !isCameraMovementEnabled) {
            isFieldTouch = false;
            continue;
        }
        if (!Ended(t)) isFieldTouch = true;
        if (engine().time().deltaTime != 0.0f && t.deltaTime > 0.0f && t.deltaPosition.x != 0.0f) {
            // World units per second: 30 pixels at 0.01 units each within 0.02 s make 15. The
            // checks above keep a zero time step out of the division.
            float speed = t.deltaPosition.x * unitsPerPixel / t.deltaTime;
            if (std::fabs(speed) > SWIPE_SPEED) isSwipe = true;
        }
    }
    // A tap is judged by the first touch alone; lifting a second finger selects nothing.
    bool released = input->touchCount() > 0 && Ended(input->GetTouch(0));
    if (isFieldTouch && !isSwipe && released) {
        // TrySelectUnitAtPointer returns at once while a unit is held, so control is dropped
        // before it is called.
        DeselectUnit();
        TrySelectUnitAtPointer();
    }
    for (const engine::Touch& t : input->Touches()) {
        if (t.phase == engine::TouchPhase::BEGAN || Ended(t)) isSwipe = false;
        if (Ended(t)) {
            // If this finger id turns up again without a seen start, it is treated as a HUD touch
            // and not by its old entry.
            hudTouches.erase(t.fingerId);
            if (t.fingerId == input->GetTouch(0).fingerId) isFieldTouch = false;
        }
    }
}

// Takes control of the living friendly unit nearest to the point where the first touch was lifted.
// It depends on that touch still being listed as ended, so it has to be called in the frame of the
// release.
void UserInterface::TrySelectUnitAtPointer() {
    if (!isUnitSelectionEnabled || UnitSelected()) return;
    auto* input = engine().Get<engine::InputSystem>();
    GameController* gc = GameController::instance;
    if (!input || !gc || !gc->friendlyTeam || input->touchCount() == 0 || !Ended(input->GetTouch(0))) return;
    engine::Vec2 world = BattleView(*gc).ScreenToWorld(input->GetTouch(0).position);
    units::Unit* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (units::Unit* u : gc->friendlyTeam->units) {
        // Statues are kept out both by their type value and by their class.
        if (!u || u->type == units::Unit::Type::STATUE || dynamic_cast<units::Statue*>(u) || u->IsDead()) continue;
        float d = (u->Position() - world).Length();
        // At equal distances the unit earlier in the team's list is kept.
        if (d < SELECT_DISTANCE && d < best) {
            best = d;
            nearest = u;
        }
    }
    // The test applies to the nearest unit alone. If that one cannot be selected the tap does
    // nothing, even with a selectable unit a little further off.
    if (!nearest || !nearest->isSelectable) return;
    // A kind without a control panel would stand frozen under the player's hand: not taken.
    HudController* hud = HudController::instance;
    if (!hud || !hud->ControlsFor(nearest->type)) return;
    SetUnitSelected(nearest);
    nearest->SelectedUnit();
}

// Handles a lifted pointer while a unit is held, the case HandleFieldTouches leaves out. Two lifts
// within the double-tap time switch to the unit under the pointer, or release control if there is
// none and the pointer is off the joystick.
void UserInterface::PointerUpOnScrollView() {
    if (!UnitSelected()) return;
    float now = engine().time().time;
    if (now - lastScrollTapTime < SCROLL_DOUBLE_TAP_SECONDS) {
        // Remembered before letting go, so that it can be handed back below.
        units::Unit* before = UnitSelected();
        DeselectUnit();
        TrySelectUnitAtPointer();
        if (UnitSelected()) {
            // Marks the frame for OnDoubleClickDeselect: the same second tap can also raise the
            // button's double click, which would release the unit just taken.
            switchedFrame = engine().time().frameCount;
        } else if (PointerOnJoystick()) {
            // Two quick pushes of the joystick found no unit to switch to: they were steering,
            // not asking to let go.
            SetUnitSelected(before);
            switchedFrame = engine().time().frameCount;
        }
    }
    // Stored after a double tap too, so a third quick lift forms a new pair with the second.
    lastScrollTapTime = now;
}

void UserInterface::OnDoubleClickDeselect() {
    // Skips a double click already used for switching in this frame, or made on the joystick while
    // steering.
    if (switchedFrame == engine().time().frameCount || PointerOnJoystick()) return;
    DeselectUnit();
}

// Built from the battle's own camera, because the renderer's camera receives that position later,
// in LateUpdate.
engine::CameraView UserInterface::BattleView(const GameController& gc) {
    engine::CameraView view;
    view.position = gc.camera.position.XY();
    view.size = gc.camera.orthographicSize;
    view.aspect = gc.camera.aspect;
    return view;
}

bool UserInterface::PointerOnJoystick() const {
    // The joystick's ring takes no clicks (the statue and the units under it stay clickable);
    // the ring's rectangle still tells a steering touch from a tap on the field.
    HudController* hud = HudController::instance;
    auto* input = engine().Get<engine::InputSystem>();
    // With no panel open or no touch there is nothing to steer with, and a tap is free to release
    // the unit.
    if (!hud || !hud->currentControls || !input || input->touchCount() == 0) return false;
    engine::Object* ring = hud->currentControls->object().Find("Joystick");
    return ring && engine::RectOf(*ring).ContainsWorldPoint(input->GetTouch(0).position);
}

// An arrow the panel wants followed takes precedence over the unit. Either way the camera covers a
// tenth of the gap per frame: from x 10 toward 20 it moves to 11.
void UserInterface::FollowControlledUnit() {
    units::Unit* unit = UnitSelected();
    GameController* gc = GameController::instance;
    if (!unit || !gc) return;
    HudController* hud = HudController::instance;
    if (engine::Object* arrow = hud && hud->currentControls ? hud->currentControls->ArrowToFollow() : nullptr) {
        gc->SetCameraPosition(engine::Lerp(gc->camera.position.x, arrow->transform().position().x, 0.1f), 0.6f);
        return;
    }
    float target = unit->X();
    // An archer facing its team's direction gets more view ahead: standing at x 10, the camera
    // aims for 12.2. Turned the other way, it is centred.
    if (unit->type == units::Unit::Type::ARCHER && gc->friendlyTeam &&
        unit->directionFacing == static_cast<float>(gc->friendlyTeam->direction))
        target += 2.2f;
    gc->SetCameraPosition(engine::Lerp(gc->camera.position.x, target, 0.1f), 0.6f);
}

// Keeps one side's star at its controlled unit in screen coordinates, and hides it when the side,
// the unit or the controller is absent.
void UserInterface::UpdateTeamMarker(engine::Object* marker, battle::Team* side) {
    if (!marker) return;
    GameController* gc = GameController::instance;
    units::Unit* unit = side ? side->controlledUnit : nullptr;
    if (!unit || !gc) {
        if (marker->activeSelf()) marker->SetActive(false);
        return;
    }
    engine::Vec2 target = BattleView(*gc).WorldToScreen(StarAnchor(*unit));
    engine::Vec3 p = marker->transform().position();
    if (!marker->activeSelf()) {
        // A marker that was hidden appears at its unit rather than gliding in from afar.
        marker->SetActive(true);
        p = engine::Vec3{target.x, target.y, p.z};
    }
    // Halves the remaining gap per frame, so 40 pixels become 20 and then 10. For a star that has
    // just appeared, start and target are equal and it does not move.
    marker->transform().SetPosition(engine::Vec3{engine::Lerp(p.x, target.x, 0.5f), engine::Lerp(p.y, target.y, 0.5f), p.z});
}

// Tries the head bone first, then half a unit above the health bar, and last a fixed 1.9 above the
// unit's position for one that has neither.
engine::Vec2 UserInterface::StarAnchor(const units::Unit& unit) {
    // Just above the head, wherever the pose puts it (a jump, a swing, a stagger) and however
    // large the unit is drawn at its depth. A fixed height above the feet floated far above
    // the small units at the back and sat on the heads of the big ones in front, so in a crowd
    // the star marked the wrong soldier.
    constexpr float STAR_ABOVE_HEAD_BONE = 0.55f; // unit-space units at scale 1: head and a gap
    if (unit.bodyAnimation && unit.bodyAnimation->skeletonAnimation) {
        const engine::SkeletonAnimation& body = *unit.bodyAnimation->skeletonAnimation;
        if (body.skeleton() && body.skeleton()->FindBone("head")) {
            engine::Vec2 head = body.BoneWorldPosition("head");
            // The sign is dropped so that a negative scale cannot put the star below the head. At
            // a scale of 0.8 the gap is 0.44.
            float scale = std::abs(body.transform().lossyScale().y);
            return {head.x, head.y + STAR_ABOVE_HEAD_BONE * scale};
        }
    }
    if (unit.healthBar) {
        engine::Vec3 bar = unit.healthBar->transform().position();
        return {bar.x, bar.y + 0.5f};
    }
    return {unit.X(), unit.Y() + 1.9f};
}

// Reached from Update while no unit is held. It needs the developer switch, a keyboard build and
// both teams, so the actions below can use the teams without further checks.
void UserInterface::HandleDebugKeys() {
    auto* input = engine().Get<engine::InputSystem>();
    GameController* gc = GameController::instance;
    if (!developerShortcuts || !input || !input->isKeyboardBuild() || !gc || !gc->friendlyTeam || !gc->enemyTeam) return;
    // After a shortcut, nothing more is accepted until a frame with no key down. One long press of
    // G thus adds 500 gold once, not once per frame.
    if (debugKeyLatch) {
        if (!input->anyKey()) debugKeyLatch = false;
        return;
    }
    using engine::Key;
    // A press counts in the frame it went down even when the key is already up again by
    // then: a scripted tap (xdotool) sends both inside one frame.
    auto held = [&](Key k) {
        if (!input->GetKeyDown(k) && !input->GetKey(k)) return false;
        // Set during the checks but tested at the top, so two shortcuts pressed in the same frame
        // both take effect.
        debugKeyLatch = true;
        return true;
    };
    auto wipe = [](battle::Team& side) {
        // Queue and counts are emptied together, so the counts do not go on listing units that
        // will not be built.
        side.buildQueue.clear();
        side.queuedCounts.fill(0);
        // The loop walks a copy, so it stays valid if killing a unit changes the team's own list.
        std::vector<units::Unit*> members = side.units;
        for (units::Unit* u : members)
            if (u && u->type != units::Unit::Type::STATUE && !dynamic_cast<units::Statue*>(u) && !u->IsDead())
                u->Kill(false, 1, false);
    };
    if (held(Key::G)) gc->friendlyTeam->gold += 500;
    if (held(Key::U)) gc->enemyTeam->OrderAttack();
    if (held(Key::I)) gc->enemyTeam->OrderDefend();
    if (held(Key::O)) gc->enemyTeam->OrderGarrison();
    if (held(Key::K)) wipe(*gc->friendlyTeam);
    if (held(Key::L)) wipe(*gc->enemyTeam);
    if (held(Key::N)) gc->Win();
    if (held(Key::D)) gc->Lose();
}

// ---- EffectButton -----------------------------------------------------------------------

void EffectButton::Configure(const engine::Fields& fields) {
    // The base button reads its own fields; the rest are the additions of this class.
    engine::Button::Configure(fields);
    fields.Read("longPressDelay", longPressDelay);
    my_onLongPress.SetPersistentCalls(engine::ReadPersistentCalls(fields, "my_onLongPress", object()));
    my_onDoubleClick.SetPersistentCalls(engine::ReadPersistentCalls(fields, "my_onDoubleClick", object()));
    my_onUpClick.SetPersistentCalls(engine::ReadPersistentCalls(fields, "my_onUpClick", object()));
}

// Starts a new press on the unscaled clock, so a long press is also recognised while the game is
// paused. Clearing longPressFired lets the coming click through again.
void EffectButton::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    pressTime = engine().time().unscaledTime;
    isPressed = true;
    longPressFired = false;
}

void EffectButton::OnPointerUp(engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    isPressed = false;
    // Raised on every release, including one that follows a long press.
    my_onUpClick.Invoke();
}

// Sliding off the button calls off a long press that has not fired yet.
void EffectButton::OnPointerExit(engine::PointerEventData& data) {
    engine::Button::OnPointerExit(data);
    isPressed = false;
}

// Replaces the base click handling, so a press that already fired as a long press does not click
// as well. When a double click arrives as counts 1 and 2, it raises onClick first and
// my_onDoubleClick second; a count of 3 raises nothing.
void EffectButton::OnPointerClick(engine::PointerEventData& data) {
    if (longPressFired || !IsInteractable()) return;
    if (data.clickCount == 1) onClick.Invoke();
    else if (data.clickCount == 2) my_onDoubleClick.Invoke();
}

// Fires at most once per press: pressed at 10.0 with a delay of 0.5, it goes off in the first
// Update after 10.5.
void EffectButton::CheckLongPress() {
    if (isPressed && !longPressFired && engine().time().unscaledTime > pressTime + longPressDelay) {
        longPressFired = true;
        isPressed = false;
        my_onLongPress.Invoke();
    }
}

// Goes by the name of the front object, so a differently named child in front of the button does
// not count.
bool EffectButton::IsPointerOverClickButton(engine::Vec2 screenPoint) const {
    auto* events = engine().Get<engine::EventSystem>();
    if (!events) return false;
    std::vector<engine::RaycastHit> hits = events->RaycastAll(screenPoint);
    return !hits.empty() && hits.front().object && hits.front().object->name() == "ClickButton";
}

void EffectButton::Update() {
    CheckLongPress();
    // On touch screens, two quick taps on the background release direct control.
    auto* input = engine().Get<engine::InputSystem>();
    // A second finger on the screen rules out the tap check.
    if (!input || !input->touchSupported() || input->touchCount() != 1) return;
    engine::Touch t = input->GetTouch(0);
    if (t.phase != engine::TouchPhase::BEGAN) return;
    float now = engine().time().unscaledTime;
    float since = now - lastTapTime;
    // Both limits are exclusive: taps at 10.00 and 10.20 release the unit, while taps 0.01 or 0.5
    // apart do not.
    if (since > 0.02f && since < 0.3f && IsPointerOverClickButton(t.position) && UserInterface::instance)
        UserInterface::instance->DeselectUnit();
    // Stored for a tap anywhere, so the place is checked for the second tap of a pair alone.
    lastTapTime = now;
}

// ---- BattlefieldScroll ------------------------------------------------------------------

void BattlefieldScroll::Start() { FitContent(); }

// Makes the content wider than the view by exactly the camera's range in pixels. A view of 1280
// with a range of 20 units at 36 pixels each gives 2000, leaving 720 to scroll, the same 720 the
// camera can travel.
void BattlefieldScroll::FitContent() {
    auto* scroll = object().GetComponent<engine::ScrollRect>();
    GameController* gc = GameController::instance;
    if (!scroll || !scroll->content || !gc) return;
    engine::RectTransform& view = scroll->viewport ? *scroll->viewport : engine::RectOf(object());
    float pixelsPerUnit = UserInterface::BattleView(*gc).PixelsPerUnitX();
    float width = view.size().x + gc->cameraBoundsWidth * pixelsPerUnit;
    // Differences under half a pixel are ignored, so the layout is not set anew on every frame.
    if (std::fabs(width - fittedWidth) < 0.5f) return;
    fittedWidth = width;
    scroll->content->SetSizeWithCurrentAnchors(engine::RectAxis::HORIZONTAL, width);
}

void BattlefieldScroll::LateUpdate() {
    auto* scroll = object().GetComponent<engine::ScrollRect>();
    GameController* gc = GameController::instance;
    if (!scroll || !gc) return;
    // Fitted before the position is compared and set, since a normalised position depends on the
    // content's width.
    FitContent();
    // During a drag the player's hand leads and the camera follows through ScrollRectMove; writing
    // the position back then would work against the finger.
    if (!scroll->isDragging() && std::fabs(scroll->horizontalNormalizedPosition() - gc->backgroundScrollNormalisedX) > 1e-4f)
        scroll->SetHorizontalNormalizedPosition(gc->backgroundScrollNormalisedX);
}

void BattlefieldScroll::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method != "ScrollRectMove") return;
    GameController* gc = GameController::instance;
    if (!gc) return;
    float x = 0.0f, y = 0.0f;
    // One readable number is enough, and y then stays 0. The x value is held to 0 to 1, so an
    // overshoot such as 1.2 is passed on as 1; text without a leading number is ignored.
    if (std::sscanf(argument.c_str(), "%f,%f", &x, &y) >= 1) gc->ScrollRectMove(engine::Vec2{engine::Clamp01(x), y});
}

} // namespace control
