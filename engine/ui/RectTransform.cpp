/*
 * Computes a UI rectangle's size and place from its parent's rectangle, its anchors, pivot and
 * size delta, and writes the result into the transform's local position. Most setters just store
 * an input and mark the canvas for layout, while ApplyLayout places one rectangle and relies on
 * the sizes above it being settled. LayoutChain provides that order from the top down, and
 * WorldCorners and ContainsWorldPoint call it first. The written fields record the last output, so
 * that a move made directly on the transform can be noticed and adopted.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

namespace engine {

Rect Rect::Intersect(const Rect& other) const {
    Vec2 lo{std::max(x, other.x), std::max(y, other.y)};
    Vec2 hi{std::min(max().x, other.max().x), std::min(max().y, other.max().y)};
    // Rectangles that only touch count as disjoint: {0, 0, 10, 10} and {10, 0, 5, 5} give an empty
    // rectangle at (10, 0).
    if (hi.x <= lo.x || hi.y <= lo.y) return {lo.x, lo.y, 0.0f, 0.0f};
    return FromMinMax(lo, hi);
}

void RectTransform::Configure(const Fields& fields) {
    fields.Read("anchorMin", minAnchor);
    fields.Read("anchorMax", maxAnchor);
    fields.Read("pivot", pivotPoint);
    fields.Read("sizeDelta", deltaSize);
    // The local position is the default for an anchoredPosition the fields leave out, so it has to
    // be taken before that read.
    anchored = transform().localPosition.XY();
    fields.Read("anchoredPosition", anchored);
    written = false;
    configured = true;
}

void RectTransform::Awake() {
    if (!configured) anchored = transform().localPosition.XY();
}

void RectTransform::OnEnable() { MarkLayoutDirty(); }

void RectTransform::OnDisable() { MarkLayoutDirty(); }

void RectTransform::OnParentChanged(Object* oldParent) {
    // The old parent's canvas needs a pass too, since a group there may have to close the gap.
    if (oldParent) MarkCanvasLayoutDirty(*oldParent);
    MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty() const { MarkCanvasLayoutDirty(object()); }

bool RectTransform::PlacedByGroup() const {
    if (placedByCanvas) return false;
    Object* p = object().parent();
    auto* group = p ? p->GetComponent<LayoutGroup>() : nullptr;
    return group && group->isActiveAndEnabled();
}

void RectTransform::SetAnchorMin(Vec2 value) {
    if (ChangeLayoutInput(minAnchor, value)) MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(Vec2 value) {
    if (ChangeLayoutInput(maxAnchor, value)) MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vec2 value) {
    if (ChangeLayoutInput(pivotPoint, value)) MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (ChangeLayoutInput(deltaSize, value)) MarkLayoutDirty();
}

void RectTransform::SetPlacedByCanvas(bool placed) {
    if (ChangeLayoutInput(placedByCanvas, placed)) MarkLayoutDirty();
}

RectTransform* RectTransform::parentRect() const {
    if (placedByCanvas) return nullptr;
    Object* p = object().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    if (!parent) return deltaSize;
    Vec2 ps = parent->size();
    // A parent 800 wide, anchors at 0.25 and 0.75 and a delta of -20 give 800 x 0.5 - 20 = 380.
    return {ps.x * (maxAnchor.x - minAnchor.x) + deltaSize.x, ps.y * (maxAnchor.y - minAnchor.y) + deltaSize.y};
}

// Solves size() for the delta: with a parent 800 wide and anchors at 0.25 and 0.75, a width of 380
// needs 380 - 400 = -20.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
    const RectTransform* parent = parentRect();
    Vec2 ps = parent ? parent->size() : Vec2{};
    Vec2 delta = deltaSize;
    if (axis == RectAxis::HORIZONTAL) delta.x = value - ps.x * (maxAnchor.x - minAnchor.x);
    else delta.y = value - ps.y * (maxAnchor.y - minAnchor.y);
    SetSizeDelta(delta);
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivotPoint.x * s.x, -pivotPoint.y * s.y, s.x, s.y};
}

// Finds the point in the parent's local space that the anchored position is measured from: the
// pivot's fraction of the way between the anchors. In a parent spanning x from -400 to 400,
// anchors 0.25 and 0.75 with pivot 0.5 give -200 + 400 x 0.5 = 0.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    Vec2 lo{pr.x + minAnchor.x * pr.width, pr.y + minAnchor.y * pr.height};
    Vec2 hi{pr.x + maxAnchor.x * pr.width, pr.y + maxAnchor.y * pr.height};
    return {lo.x + (hi.x - lo.x) * pivotPoint.x, lo.y + (hi.y - lo.y) * pivotPoint.y};
}

void RectTransform::AdoptExternalMove() const {
    Vec2 local = transform().localPosition.XY();
    // With a reference of 100 and an anchored 20, 120 was written; code that then sets the local x
    // to 150 yields an anchored 50. Without this the next layout would put the rectangle back at
    // 120.
    if (written && !(local == writtenLocal)) {
        anchored = local - writtenReference;
        writtenLocal = local;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptExternalMove();
    return anchored;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchored = position;
    ApplyLayout();
    // A group's child goes back to its place in the row at the next layout.
    if (PlacedByGroup()) MarkLayoutDirty();
}

void RectTransform::ApplyLayout() {
    AdoptExternalMove();
    if (placedByCanvas || !parentRect()) {
        // Nothing places it: its local position is its own; the anchored position mirrors it.
        if (!written) anchored = transform().localPosition.XY();
        else if (!(anchored == writtenLocal - writtenReference)) {
            Vec3& lp = transform().localPosition;
            lp = Vec3{anchored, lp.z};
        }
        writtenReference = {};
        writtenLocal = transform().localPosition.XY();
        written = true;
        return;
    }
    Vec2 reference = AnchorReference();
    Vec3& lp = transform().localPosition;
    lp = Vec3{reference + anchored, lp.z};
    writtenReference = reference;
    writtenLocal = lp.XY();
    written = true;
}

void RectTransform::LayoutChain() {
    // Under a canvas laid out since its last change, the whole chain is current.
    if (object().activeInHierarchy() && LayoutIsCurrent(object())) return;
    LayoutPassScope pass;
    std::vector<RectTransform*> chain;
    for (Object* o = &object(); o; o = o->parent()) {
        auto* r = o->GetComponent<RectTransform>();
        if (!r) break;
        chain.push_back(r);
        if (r->placedByCanvas) break;
    }
    RectTransform* top = chain.back();
    if (auto* c = top->object().GetComponent<Canvas>();
        c && c->isActiveAndEnabled() && c->isRootCanvas() && c->renderMode == RenderMode::SCREEN_SPACE)
        c->PlaceOnScreen();
    // Runs from the top down, because a child's reference point needs its parent's final size,
    // which a group one step higher may just have set.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->ApplyLayout();
        // The group above places this one (and its siblings).
        if (it + 1 != chain.rend())
            if (auto* g = (*it)->object().GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) g->Arrange();
    }
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    // Refreshing the layout is not a visible change of this rectangle: it only catches up.
    const_cast<RectTransform*>(this)->LayoutChain();
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.y + r.height}),
            t.TransformPoint({r.x + r.width, r.y + r.height}), t.TransformPoint({r.x + r.width, r.y})};
}

Rect RectTransform::WorldBounds() const {
    auto c = WorldCorners();
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const { return transform().InverseTransformPoint(world); }

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const_cast<RectTransform*>(this)->LayoutChain();
    // The point is tested in local space, so a rotated rectangle is hit by its true shape and not
    // by its WorldBounds box.
    return rect().Contains(WorldToLocal(world));
}

// Adds a RectTransform when the object has none, so even a lookup can change the object.
RectTransform& RectOf(Object& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

} // namespace engine
