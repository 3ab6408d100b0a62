#pragma once
// Canvases: the roots that user-interface objects are laid out, drawn and hit-tested under.
//   Canvas           screen space (placed over the 1280 x 720 screen, scaled from its
//                    reference resolution) or world space (a rectangle in world units)
//   GraphicRaycaster the canvas takes pointer hits only while one is present and enabled
//   CanvasGroup      alpha, interactable and blocks-raycasts for everything below it
//   RectMask2D       clips drawing and hits of everything below it to its rectangle
// A canvas below another canvas is part of it, unless it overrides the sorting: then it is
// drawn and hit-tested as a canvas of its own. Layout goes by root canvas: a change of a
// rectangle, a layout group or the tree below a root canvas marks it, and the layout pass
// lays out only marked canvases.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Graphic;

// The screen every run draws at, in reference pixels.
inline constexpr Vec2 UI_SCREEN_SIZE{1280.0f, 720.0f};

enum class RenderMode : std::uint8_t { SCREEN_SPACE, WORLD_SPACE };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::SCREEN_SPACE;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Screen-space scaling: the canvas is laid out at this size and scaled to the screen,
    // matching width (0), height (1) or a blend in between (logarithmic, so 0.5 is neutral).
    Vec2 referenceResolution = UI_SCREEN_SIZE;
    float matchWidthOrHeight = 0.0f;

    // Fields: renderMode ("SCREEN_SPACE"/"WORLD_SPACE"), sortingLayer, sortingOrder,
    // overrideSorting, referenceResolution, matchWidthOrHeight.
    void Configure(const Fields& fields) override;
    // A canvas appearing (or turning into a root) is laid out at the next pass.
    void OnEnable() override;

    // Whether something below this root canvas changed since its last layout pass.
    bool layoutDirty() const { return needsLayout; }
    void MarkLayoutDirty() { needsLayout = true; }
    // Called by the layout pass once the whole tree is laid out.
    void LaidOut() {
        needsLayout = false;
        ++passes;
    }
    // How many times the whole tree of this canvas was laid out (tests count passes).
    long layoutPasses() const { return passes; }

    const std::string& sortingLayerName() const { return layerName; }
    void SetSortingLayer(std::string name);
    int sortingLayerIndex() const { return layerIndex; }

    bool isRootCanvas() const;
    // The canvas this one draws with: itself when it is a root or overrides the sorting.
    const Canvas& drawingCanvas() const;
    float scaleFactor(Vec2 screenSize = UI_SCREEN_SIZE) const;
    // A root screen canvas covers the screen: centred, sized to the screen ÷ scale factor.
    void PlaceOnScreen(Vec2 screenSize = UI_SCREEN_SIZE);

    // One graphic of this canvas, with what the objects above it say about it.
    struct Entry {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;          // product of the canvas groups above
        bool blocksRaycasts = true;  // every canvas group above blocks
        bool clipped = false;
        Rect clip;                   // world box of the masks above, when clipped
    };
    // The canvas's graphics in draw order (tree order: later siblings on top). Inactive
    // objects and disabled graphics are left out; canvases of their own are not entered.
    std::vector<Entry> CollectGraphics() const;

private:
    std::string layerName = "Default";
    int layerIndex = 1;
    bool needsLayout = true;
    long passes = 0;
};

class GraphicRaycaster : public Component {};

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    void Configure(const Fields& fields) override;
};

class RectMask2D : public Component {};

// The canvases that draw, bottom first: by sorting layer, then order, then creation.
std::vector<Canvas*> DrawingCanvasesBottomFirst(const Engine& engine);
void DrawingCanvasesBottomFirst(const Engine& engine, std::vector<Canvas*>& out);
// Places every active root canvas and lays out the trees of those marked since their last
// pass, top-down (rectangles, layout groups).
void LayoutCanvases(Engine& engine, Vec2 screenSize = UI_SCREEN_SIZE);
// Lays out one subtree top-down.
void LayoutTree(Object& object);
// The root canvas above the object (the object's own when it is one); nullptr outside a canvas.
Canvas* RootCanvasOf(const Object& object);
// Marks the root canvas above the object for layout (nothing outside a canvas, or while a
// layout pass is placing things: the pass itself is what lays them out).
void MarkCanvasLayoutDirty(const Object& object);
// Whether the object's layout is current: it is under an active root canvas with no change
// since its last pass.
bool LayoutIsCurrent(const Object& object);
// While one lives, the layout's own writes mark nothing.
class LayoutPassScope {
public:
    LayoutPassScope();
    ~LayoutPassScope();
    LayoutPassScope(const LayoutPassScope&) = delete;
    LayoutPassScope& operator=(const LayoutPassScope&) = delete;
};
// Whether every canvas group from the object up allows interaction.
bool GroupsAllowInteraction(const Object& object);

} // namespace engine
