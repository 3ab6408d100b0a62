#pragma once
// The layout rectangle of a user-interface object. Its size and the place of its pivot come
// from the parent's rectangle through the anchors:
//   size          = parent size × (anchorMax − anchorMin) + sizeDelta
//   local pivot   = anchor reference point + anchoredPosition, where the reference point
//                   lies between the anchor corners at the pivot's fraction.
// The object's Transform stays the one source of world placement: layout writes the local
// position, and a local position changed by game code (a flight moving an icon) is taken
// back as the new anchored position at the next layout. A screen-space canvas maps its
// units to screen pixels with y up from the bottom-left; a world-space canvas to world units.
// The layout inputs are written through setters, which mark the canvas above for layout: the
// UI's layout pass lays out only canvases where something changed.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"

#include <array>

namespace engine {

// An axis-aligned rectangle: min corner (y up) and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    // Edges included.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& other) const;
    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

enum class RectAxis { HORIZONTAL, VERTICAL };

// For the setters of layout inputs: assigns, and tells whether the value was a different one
// (only a different one marks the canvas for layout).
template <class T> bool ChangeLayoutInput(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

class RectTransform : public Component {
public:
    // Fields: anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition (default: the
    // object's template position).
    void Configure(const Fields& fields) override;
    // Added in code (not from a template): the anchored position starts at the local position.
    void Awake() override;
    // Appearing, disappearing (and so leaving a layout group's row) or moving in the tree
    // changes the layout of the canvas it is in.
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Object* oldParent) override;

    Vec2 anchorMin() const { return minAnchor; }
    Vec2 anchorMax() const { return maxAnchor; }
    Vec2 pivot() const { return pivotPoint; }
    Vec2 sizeDelta() const { return deltaSize; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 size() const;
    // Sets sizeDelta so that the size along the axis becomes `size` with the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // In the object's local space: the pivot is at the origin.
    Rect rect() const;

    // The parent's rectangle, or nullptr when this one is not placed by a parent (a root,
    // or a canvas that places itself).
    RectTransform* parentRect() const;
    // Brings this rectangle and the ones above it up to date (canvas placement, layout
    // groups, local positions), so world positions read right after creation are right.
    void LayoutChain();
    // Corners in world space (screen pixels for screen canvases): bottom-left, top-left,
    // top-right, bottom-right. Lays out the chain above first.
    std::array<Vec2, 4> WorldCorners() const;
    // The axis-aligned box around the world corners.
    Rect WorldBounds() const;
    Vec2 WorldToLocal(Vec2 world) const;
    bool ContainsWorldPoint(Vec2 world) const;

    // Layout: takes back a local position changed elsewhere, then writes the local position
    // from the parent's rectangle. Called top-down by the UI's layout pass.
    void ApplyLayout();
    // Set by a root canvas, which sizes and places itself.
    void SetPlacedByCanvas(bool placed);
    // Asks the canvas above for a layout pass (for changes the setters do not see).
    void MarkLayoutDirty() const;

private:
    Vec2 AnchorReference() const;
    void AdoptExternalMove() const;
    // A layout group above places this rectangle with its siblings.
    bool PlacedByGroup() const;

    Vec2 minAnchor{0.5f, 0.5f};
    Vec2 maxAnchor{0.5f, 0.5f};
    Vec2 pivotPoint{0.5f, 0.5f};
    Vec2 deltaSize{100.0f, 100.0f};

    mutable Vec2 anchored;
    mutable Vec2 writtenLocal;
    mutable Vec2 writtenReference;
    mutable bool written = false;
    bool placedByCanvas = false;
    bool configured = false;
};

// The object's rectangle, added when missing (UI components need one).
RectTransform& RectOf(Object& object);

} // namespace engine
