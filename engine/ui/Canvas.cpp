/*
 * Scales, orders and lays out canvases, and flattens their object trees into lists of graphics. A
 * change marks the root canvas dirty; LayoutCanvases then places the active root canvases and lays
 * out the dirty ones, with new marks ignored while a tree is being arranged. For drawing,
 * DrawingCanvasesBottomFirst picks the canvases that sort for themselves, and CollectGraphics
 * walks one of them, leaving out nested canvases that are in that list on their own.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiEnums.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

void Canvas::Configure(const Fields& fields) {
    std::string mode;
    fields.Read("renderMode", mode);
    if (!mode.empty()) renderMode = ParseEnum(mode, {{"SCREEN_SPACE", RenderMode::SCREEN_SPACE},
                                                     {"WORLD_SPACE", RenderMode::WORLD_SPACE}},
                                              renderMode, fields.source(), "renderMode");
    std::string layer;
    fields.Read("sortingLayer", layer);
    if (!layer.empty()) SetSortingLayer(layer);
    fields.Read("sortingOrder", sortingOrder);
    fields.Read("overrideSorting", overrideSorting);
    fields.Read("referenceResolution", referenceResolution);
    fields.Read("matchWidthOrHeight", matchWidthOrHeight);
}

// LayoutCanvases skips a canvas while it is off, so its layout may be out of date when it comes
// back.
void Canvas::OnEnable() { MarkCanvasLayoutDirty(object()); }

void Canvas::SetSortingLayer(std::string name) {
    // The index has to be found before the name is moved away. Both are kept together so that
    // sorting compares numbers.
    layerIndex = SortingLayers::IndexOf(name);
    layerName = std::move(name);
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, or the canvas would find itself.
    Object* p = object().parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

// Climbs to the nearest canvas that overrides sorting, or to the root when none does.
const Canvas& Canvas::drawingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Object* p = c->object().parent();
        Canvas* above = p ? p->GetComponentInParent<Canvas>() : nullptr;
        if (!above) break;
        c = above;
    }
    return *c;
}

// Blends the width and height ratios as powers of two. For reference 1920x1080 on a 3840x1080
// screen, w = 1 and h = 0: match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41. Twice the
// width with half the height cancels out to 1 at 0.5, where a plain average would give 1.25.
float Canvas::scaleFactor(Vec2 screenSize) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    float w = std::log2(screenSize.x / referenceResolution.x);
    float h = std::log2(screenSize.y / referenceResolution.y);
    float t = Clamp01(matchWidthOrHeight);
    return std::exp2(w + (h - w) * t);
}

void Canvas::PlaceOnScreen(Vec2 screenSize) {
    RectTransform& r = RectOf(object());
    r.SetPlacedByCanvas(true);
    // The rectangle is sized in reference units and scaled back up: with s = 2 a 3840x2160 screen
    // becomes 1920x1080 units.
    float s = scaleFactor(screenSize);
    // Through the setters: a new screen size or scale marks the canvas for layout.
    r.SetSizeDelta(screenSize / s);
    r.SetPivot({0.5f, 0.5f});
    Transform& t = transform();
    Object* parent = object().parent();
    Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
    // Dividing by the parent's world scale makes the canvas's own world scale s wherever it hangs.
    // A parent scale of 0 cannot be divided by, so s is used as it is.
    t.localScale = {parentScale.x != 0.0f ? s / parentScale.x : s, parentScale.y != 0.0f ? s / parentScale.y : s, 1.0f};
    t.SetRotation(0.0f);
    t.SetPosition(screenSize * 0.5f);
}

namespace {

// What an object inherits from those above it. It is passed by value, so a change made for one
// branch does not reach its siblings.
struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

void Walk(const Object& object, WalkState state, std::vector<Canvas::Entry>& out, bool isStart) {
    if (!object.activeInHierarchy()) return;
    if (!isStart) {
        // Such a canvas is drawn on its own, so going into it here would list its graphics twice.
        // The starting object is exempt, as it may be just such a canvas.
        if (auto* c = object.GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting) return;
    }
    for (auto* g : object.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Reset before the group's own values are applied: with 0.5 from above, a group of 0.8
        // gives 0.4, but 0.8 when it ignores its parents. The clip is not reset.
        if (g->ignoreParentGroups) {
            state.alpha = 1.0f;
            state.blocks = true;
        }
        state.alpha *= g->alpha;
        state.blocks = state.blocks && g->blocksRaycasts;
    }
    // A mask can only narrow the clip it inherits. It is handled before the graphics below, so it
    // clips those on its own object too.
    if (auto* m = object.GetComponent<RectMask2D>(); m && m->enabled()) {
        if (auto* r = object.GetComponent<RectTransform>()) {
            Rect box = r->WorldBounds();
            state.clip = state.clipped ? state.clip.Intersect(box) : box;
            state.clipped = true;
        }
    }
    // An object's graphics are listed before those of its children, and children follow in their
    // order.
    for (auto* g : object.GetComponents<Graphic>())
        if (g->enabled()) out.push_back({g, state.alpha, state.blocks, state.clipped, state.clip});
    for (const Object* child : object.children()) Walk(*child, state, out, false);
}

} // namespace

std::vector<Canvas::Entry> Canvas::CollectGraphics() const {
    std::vector<Entry> out;
    WalkState state;
    // Groups above a nested canvas still apply to it.
    for (const Object* o = object().parent(); o; o = o->parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) {
                state.alpha *= g->alpha;
                state.blocks = state.blocks && g->blocksRaycasts;
            }
    Walk(object(), state, out, true);
    return out;
}

void CanvasGroup::Configure(const Fields& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksRaycasts", blocksRaycasts);
    fields.Read("ignoreParentGroups", ignoreParentGroups);
}

std::vector<Canvas*> DrawingCanvasesBottomFirst(const Engine& engine) {
    std::vector<Canvas*> out;
    DrawingCanvasesBottomFirst(engine, out);
    return out;
}

void DrawingCanvasesBottomFirst(const Engine& engine, std::vector<Canvas*>& out) {
    engine.FindObjectsOfType(out);
    // Keeps the active canvases that are roots or override sorting; the rest are collected as part
    // of a canvas above them.
    std::erase_if(out, [](Canvas* c) { return !c->isActiveAndEnabled() || !(c->overrideSorting || c->isRootCanvas()); });
    // The layer outranks the order: layer 0 with order 100 still lies below layer 1 with order 0.
    // Canvases equal in both keep the order they were found in.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayerIndex() != b->sortingLayerIndex()) return a->sortingLayerIndex() < b->sortingLayerIndex();
        return a->sortingOrder < b->sortingOrder;
    });
}

namespace {
// A count rather than a flag, so the end of a nested pass does not let marks through while the
// outer one still runs.
int layoutPassDepth = 0;
} // namespace

LayoutPassScope::LayoutPassScope() { ++layoutPassDepth; }
LayoutPassScope::~LayoutPassScope() { --layoutPassDepth; }

// Keeps overwriting the result on the way up, so the topmost canvas wins. The object's own canvas
// counts; the answer is null when there is none.
Canvas* RootCanvasOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

void MarkCanvasLayoutDirty(const Object& object) {
    // Arranging moves rectangles, which would mark the canvas again and have it laid out on every
    // pass.
    if (layoutPassDepth > 0) return;
    if (Canvas* root = RootCanvasOf(object)) root->MarkLayoutDirty();
}

// A root canvas that is off does not count as current even when unmarked, because LayoutCanvases
// passes it by.
bool LayoutIsCurrent(const Object& object) {
    Canvas* root = RootCanvasOf(object);
    return root && !root->layoutDirty() && root->isActiveAndEnabled();
}

// Works from the top down: a child's rectangle builds on its parent's, and a group arranges its
// children before they are visited themselves.
void LayoutTree(Object& object) {
    if (auto* r = object.GetComponent<RectTransform>()) r->ApplyLayout();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->Arrange();
    for (Object* child : object.children())
        if (child->activeInHierarchy()) LayoutTree(*child);
}

void LayoutCanvases(Engine& engine, Vec2 screenSize) {
    // The list's buffer is kept between passes (taken, so that a nested pass gets its own).
    static thread_local std::vector<Canvas*> spare;
    std::vector<Canvas*> canvases;
    canvases.swap(spare);
    engine.FindObjectsOfType(canvases);
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // Placed before the dirty check and outside the pass scope, because a new screen size
        // marks the canvas through the setters and that mark has to count in this same pass.
        if (c->renderMode == RenderMode::SCREEN_SPACE) c->PlaceOnScreen(screenSize);
        else RectOf(c->object()).SetPlacedByCanvas(false);
        if (!c->layoutDirty()) continue;
        LayoutPassScope pass;
        LayoutTree(c->object());
        c->LaidOut();
    }
    canvases.swap(spare);
}

// Goes from the object upwards. A group's own refusal is checked before ignoreParentGroups, so
// ignoring the groups above does not lift its own. With no group at all, interaction is allowed.
bool GroupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace engine
