#pragma once
// Base of every component that draws in world space from its object's transform: a sorting
// layer, an order in the layer, a tint and an alpha. The draw depth is the object's world z
// (game code sets z from y, so what stands lower on screen draws in front).
// Subclasses (shapes, sprites, lines, particles, skeletons) only say what to draw.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
    Vec2 min;
    Vec2 max;
    bool empty = true;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return size() * 0.5f; }
    void Encapsulate(Vec2 p);
    void Encapsulate(const Bounds& other);
};

// The object's world placement as an affine map (scale, mirror, rotation, position), taken
// once per draw instead of walking the parents for every point.
struct WorldFrame {
    Vec2 origin;
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};

    static WorldFrame Of(const Transform& transform);
    Vec2 Apply(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    std::vector<Vec2> Apply(const std::vector<Vec2>& local) const;
    // True when a circle stays a circle (same length on both axes, at right angles).
    bool IsConformal() const;
    float MeanScale() const { return 0.5f * (xAxis.Length() + yAxis.Length()); }
};

class RendererComponent : public Component {
public:
    int orderInLayer = 0;
    Color tint = Color::White();
    float alpha = 1.0f;

    // Reads "sortingLayer", "orderInLayer", "tint" and "alpha"; subclasses call this first.
    void Configure(const Fields& fields) override;

    const std::string& sortingLayer() const { return layerName; }
    int sortingLayerIndex() const { return layerIndex; }
    // An unknown name draws on "Default" (one log line).
    void SetSortingLayer(std::string_view name);

    // Adds this renderer's commands, tinted and with layer, order and z set.
    void CollectDraws(DrawList& list);
    // The world box of what it draws (empty when it draws nothing).
    Bounds bounds();
    // Called instead of CollectDraws on a frame that is not drawn while a later one will be:
    // whatever drawing carries from frame to frame (a skeleton's pose) advances as if drawn, so
    // the later picture is the one drawing every frame gives.
    virtual void SkipDraw() {}

protected:
    // World-space commands in their own colours; the base applies tint, layer, order and z.
    virtual void AppendDraws(std::vector<DrawCommand>& out) = 0;

private:
    std::string layerName = "Default";
    int layerIndex = 1;
    std::vector<DrawCommand> scratch;
};

} // namespace engine
