#pragma once
// A scroll view: the content rectangle moves inside the viewport when dragged, coasts after
// release with inertia and decelerates, and is held to the viewport's edges (clamped, or
// pulled back elastically). The normalised position runs from 0 (left / bottom) to 1
// (right / top) over the part of the content that does not fit. Value-changed fires once
// per frame in which the content moved by a drag, by coasting or by anything else except
// the normalised-position setters: a position set from code (a camera mirrored into the
// view) does not come back as a value change.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>

namespace engine {

enum class MovementType : std::uint8_t { UNRESTRICTED, ELASTIC, CLAMPED };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // default: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    float elasticity = 0.1f;         // seconds to pull back past an edge
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second
    // Content units one wheel notch moves while the pointer is over the view (0: the wheel
    // does nothing). A horizontal-only view turns the wheel's up into a move to the left end.
    float wheelSpeed = 0.0f;

    UiEvent<Vec2> onValueChanged;
    UiEvent<const PointerEventData&> onBeginDrag;
    UiEvent<const PointerEventData&> onDrag;
    UiEvent<const PointerEventData&> onEndDrag;

    // Fields: content, viewport (object paths), horizontal, vertical, movementType
    // ("UNRESTRICTED", "ELASTIC", "CLAMPED"), elasticity, inertia, decelerationRate, wheelSpeed,
    // onValueChanged (template-bound calls; the argument is "x,y").
    void Configure(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    // Coasting and edge handling on unscaled time, then value-changed.
    void LateUpdate() override;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    Vec2 velocity() const { return speed; }
    void SetVelocity(Vec2 value) { speed = value; }
    void StopMovement() { speed = {}; }
    bool isDragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    RectTransform* View() const;
    // Content and view boxes in the viewport's local space.
    bool Bounds(Rect& view, Rect& contentBox) const;
    // How far the content must move to sit inside the view after moving it by delta.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetAxisNormalized(int axis, float value);
    void RememberState();
    void ScrollByWheel();
    bool LocalCursor(const PointerEventData& data, Vec2& out) const;

    Vec2 speed;
    bool dragging = false;
    Vec2 pointerStartCursor;
    Vec2 contentStartPosition;
    Vec2 previousPosition;
    Vec2 previousNormalized;
    bool hasPrevious = false;
};

// Critically damped approach of current toward target (the usual smooth-damp), carrying
// the speed between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime);

} // namespace engine
