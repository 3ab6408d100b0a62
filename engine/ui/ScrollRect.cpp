// Dragging follows the pointer in the viewport's local space from where the drag began.
// Past an edge an elastic view lets the content go only part of the way (the further, the
// less), and after release it pulls back with a smooth-damp of `elasticity` seconds. Speed
// is sampled while dragging (smoothed over about a tenth of a second) and decays by
// `decelerationRate` per second after release; below 1 unit per second it stops.
#include "engine/ui/ScrollRect.h"

#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEnums.h"

#include <cmath>

namespace engine {
namespace {

// Speed below which coasting stops, in units per second.
constexpr float STOP_SPEED = 1.0f;

// Turns an overshoot into the distance the content may show past the edge. The result keeps the
// overshoot's sign, grows ever more slowly and stays below viewSize. For an overshoot of 100 in a
// view of 200, 100 × 0.55 / 200 is 0.275, and (1 − 1 / 1.275) × 200 gives about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Sign(overStretching);
}

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

} // namespace

// The caller keeps speed between calls. From 0 toward 10 at rest, with smoothTime 0.1 and
// deltaTime 0.02: omega is 20, x is 0.4, decay about 0.67, temp −4; the result is about 0.62 and
// the speed about 53.6.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        // Landing on the target ends the motion; the test avoids dividing by a zero time step.
        speed = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

void ScrollRect::Configure(const Fields& fields) {
    if (fields.Has("content")) content = fields.ComponentRef<RectTransform>("content");
    if (fields.Has("viewport")) viewport = fields.ComponentRef<RectTransform>("viewport");
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
    fields.Read("elasticity", elasticity);
    fields.Read("inertia", inertia);
    fields.Read("decelerationRate", decelerationRate);
    fields.Read("wheelSpeed", wheelSpeed);
    std::string type;
    fields.Read("movementType", type);
    // Without a type in the fields the present movement mode stays.
    if (!type.empty())
        movementType = ParseEnum(type, {{"UNRESTRICTED", MovementType::UNRESTRICTED}, {"ELASTIC", MovementType::ELASTIC},
                                        {"CLAMPED", MovementType::CLAMPED}},
                                 movementType, fields.source(), "movementType");
    onValueChanged.SetPersistentCalls(ReadPersistentCalls(fields, "onValueChanged", object()));
}

// Makes the next LateUpdate take a fresh baseline, so a move made while disabled is not reported
// as a value change.
void ScrollRect::OnEnable() { hasPrevious = false; }

// Ends a drag without firing onEndDrag; later drag events are ignored until a new drag begins.
void ScrollRect::OnDisable() {
    dragging = false;
    speed = {};
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return object().GetComponent<RectTransform>();
}

// Returns false, with both outputs untouched, when either rectangle is missing.
bool ScrollRect::Bounds(Rect& view, Rect& contentBox) const {
    RectTransform* v = View();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    // Only a change since the canvas's last pass leaves something here to lay out.
    if (!LayoutIsCurrent(object())) {
        LayoutPassScope pass;
        LayoutTree(object());
    }
    view = v->rect();
    auto corners = c->WorldCorners();
    // All four corners are converted, because content rotated relative to the viewport has its
    // extremes at any of them.
    Vec2 lo = v->WorldToLocal(corners[0]), hi = lo;
    for (Vec2 p : corners) {
        Vec2 l = v->WorldToLocal(p);
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
    }
    contentBox = Rect::FromMinMax(lo, hi);
    // Content smaller than the view behaves as if it were the view's size, around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Axis(view.size(), axis) - Axis(contentBox.size(), axis);
        if (excess <= 0.0f) continue;
        float p = Axis(c->pivot(), axis);
        if (axis == 0) {
            // With a view 300 wide, content 200 wide and pivot 0.5, the excess is 100: the left
            // edge moves out by 50 and the width becomes 300. A pivot of 0 would keep the left
            // edge, a pivot of 1 the right one.
            contentBox.x -= excess * p;
            contentBox.width += excess;
        } else {
            contentBox.y -= excess * p;
            contentBox.height += excess;
        }
    }
    return true;
}

// Bounds makes the box at least as large as the view, so at most one edge per axis can leave a gap
// and the else branches lose nothing. With the view starting at 0, a box starting at −100 and a
// delta of 120, the left edge lands at 20 and the offset is −20. A locked axis is not corrected.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::UNRESTRICTED) return offset;
    Rect view, box;
    if (!Bounds(view, box)) return offset;
    Vec2 lo = box.min() + delta, hi = box.max() + delta;
    if (horizontal) {
        if (lo.x > view.x) offset.x = view.x - lo.x;
        else if (hi.x < view.max().x) offset.x = view.max().x - hi.x;
    }
    if (vertical) {
        if (hi.y < view.max().y) offset.y = view.max().y - hi.y;
        else if (lo.y > view.y) offset.y = view.y - lo.y;
    }
    return offset;
}

// A locked axis keeps its current coordinate. An unchanged position is not written, so a resting
// view does not ask for layout.
void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) c->SetAnchoredPosition(position);
}

// Content 1000 wide in a view 300 wide hides 700; with its left edge 350 left of the view's, the
// result is 0.5. The value is not clamped: content pulled past an edge gives less than 0 or more
// than 1. When nothing is hidden there is no range to divide by, so the answer is just 0 or 1.
Vec2 ScrollRect::normalizedPosition() const {
    Rect view, box;
    if (!Bounds(view, box)) return {};
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(box.size(), axis) - Axis(view.size(), axis);
        float v = hidden > 1e-4f ? (Axis(view.min(), axis) - Axis(box.min(), axis)) / hidden
                                 : (Axis(view.min(), axis) > Axis(box.min(), axis) ? 1.0f : 0.0f);
        SetAxis(out, axis, v);
    }
    return out;
}

// The inverse of normalizedPosition: with 700 hidden, a value of 0.5 puts the box's min edge 350
// before the view's. It writes the position directly, so it also moves an axis that is locked for
// dragging, and it does not clamp the value.
void ScrollRect::SetAxisNormalized(int axis, float value) {
    RectTransform* c = content.get();
    Rect view, box;
    if (!c || !Bounds(view, box)) return;
    float hidden = Axis(box.size(), axis) - Axis(view.size(), axis);
    float wantedMin = Axis(view.min(), axis) - value * hidden;
    float move = wantedMin - Axis(box.min(), axis);
    Vec2 p = c->anchoredPosition();
    SetAxis(p, axis, Axis(p, axis) + move);
    if (std::fabs(move) > 1e-4f) c->SetAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
    RememberState();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetAxisNormalized(0, value);
    RememberState();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetAxisNormalized(1, value);
    RememberState();
}

// Stores the baseline against which LateUpdate detects movement and samples drag speed. The
// normalised setters call it after moving the content, which is what keeps them silent; any other
// move made since the last frame is absorbed with it.
void ScrollRect::RememberState() {
    RectTransform* c = content.get();
    if (!c) return;
    previousPosition = c->anchoredPosition();
    previousNormalized = normalizedPosition();
    hasPrevious = true;
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vec2& out) const {
    RectTransform* v = View();
    if (!v) return false;
    out = v->WorldToLocal(data.position);
    return true;
}

// Stops coasting before a drag starts, so old speed does not blend into the new samples.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { speed = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    // From where the press was, so the content stays under the finger (the distance before
    // the press became a drag is not lost).
    PointerEventData start = data;
    start.position = data.pressPosition;
    // When any of these fail, dragging stays false, and OnDrag and OnEndDrag then do nothing.
    if (!c || !isActiveAndEnabled() || !LocalCursor(start, pointerStartCursor)) return;
    contentStartPosition = c->anchoredPosition();
    dragging = true;
    onBeginDrag.Invoke(data);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    Vec2 cursor;
    if (!dragging || !c || !LocalCursor(data, cursor)) return;
    // Measured from the drag's start, not the previous event, so pulling back from beyond an edge
    // retraces the same path.
    Vec2 position = contentStartPosition + (cursor - pointerStartCursor);
    // CalculateOffset works from where the content is now, so it needs the step from there, not
    // the position itself.
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::ELASTIC) {
        // Past the edge the content follows the pointer less and less.
        Rect view, box;
        Bounds(view, box);
        // Adding the offset has put the content exactly at the edge; subtracting the damped part
        // lets it out again. At 100 past the edge of a view of 200, about 43 remain visible.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
    onDrag.Invoke(data);
}

// The sampled speed is kept, and LateUpdate coasts on with it.
void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (!dragging) return;
    dragging = false;
    onEndDrag.Invoke(data);
}

void ScrollRect::ScrollByWheel() {
    auto* input = engine().Get<InputSystem>();
    Vec2 notches = input ? input->mouseScrollDelta() : Vec2{};
    RectTransform* view = View();
    // The notch test must come first: without an input system the notches are zero, and it returns
    // before input is used.
    if ((notches.x == 0.0f && notches.y == 0.0f) || !view || !view->ContainsWorldPoint(input->mousePosition())) return;
    // Up shows what is above (the content moves down); on a horizontal-only view, what is
    // to the left.
    Vec2 delta{horizontal ? notches.x * -wheelSpeed : 0.0f, vertical ? -notches.y * wheelSpeed : 0.0f};
    // One notch up at wheelSpeed 20 moves the content 20 to the right.
    if (horizontal && !vertical) delta.x += notches.y * wheelSpeed;
    Vec2 position = content->anchoredPosition() + delta;
    // The wheel stops at the edge in elastic mode too, with no stretch to pull back.
    if (movementType != MovementType::UNRESTRICTED) position += CalculateOffset(position - content->anchoredPosition());
    speed = {};
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    if (!hasPrevious) RememberState();
    if (wheelSpeed > 0.0f && !dragging) ScrollByWheel();
    float dt = engine().time().unscaledDeltaTime;
    // Taken after the wheel has moved the content, so it describes the present position.
    Vec2 offset = CalculateOffset({});
    if (!dragging && dt > 0.0f && (!(offset == Vec2{}) || !(speed == Vec2{}))) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(speed, axis);
            if (movementType == MovementType::ELASTIC && Axis(offset, axis) != 0.0f) {
                float p = Axis(position, axis);
                // The pull-back starts with the coasting speed, so content thrown past an edge
                // slows and returns without a jolt.
                SetAxis(position, axis, SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt));
                if (std::fabs(v) < STOP_SPEED) v = 0.0f;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, two half-second
                // steps each leave about 0.367, together 0.135.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < STOP_SPEED) v = 0.0f;
                SetAxis(position, axis, Axis(position, axis) + v * dt);
            } else {
                v = 0.0f;
            }
            SetAxis(speed, axis, v);
        }
        if (movementType == MovementType::CLAMPED) {
            Vec2 clampOffset = CalculateOffset(position - c->anchoredPosition());
            position += clampOffset;
            // Hitting an edge ends the coasting on that axis only.
            if (clampOffset.x != 0.0f) speed.x = 0.0f;
            if (clampOffset.y != 0.0f) speed.y = 0.0f;
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        // previousPosition still holds last frame's value here, so this must run before
        // RememberState. At 60 frames per second each sample weighs about a sixth.
        Vec2 sampled = (c->anchoredPosition() - previousPosition) / dt;
        speed = Lerp(speed, sampled, dt * 10.0f);
    }
    Vec2 now = normalizedPosition();
    // The normalised value can change while the position does not, for example when the content or
    // view is resized.
    bool moved = !(c->anchoredPosition() == previousPosition) || !(now == previousNormalized);
    // Stored before the listeners run, so content they move directly is noticed next frame.
    RememberState();
    if (moved) onValueChanged.Invoke(now);
}

} // namespace engine
