#pragma once
// What to draw this frame, as plain commands. Game code, animation and UI never draw
// directly: they add commands here and a Renderer turns the sorted list into pixels (or, in
// headless runs, only keeps it for tests to look at).
//
// Order: sorting layer (by its index in the renderer's layer table), then order in layer,
// then z (lower z draws in front, so higher z first), then submission order.
#include "engine/base/Vec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// World space is transformed by the camera; screen space is in reference-resolution
// pixels with y down from the top-left corner (the UI's space).
enum class DrawSpace : std::uint8_t { WORLD, SCREEN };

enum class DrawKind : std::uint8_t { POLYGON, CIRCLE, CAPSULE, POLYLINE, SPRITE, TEXT };

enum class TextAlign : std::uint8_t { LEFT, CENTER, RIGHT };
enum class TextVAlign : std::uint8_t { TOP, MIDDLE, BOTTOM };

struct DrawCommand {
    DrawKind kind = DrawKind::POLYGON;
    DrawSpace space = DrawSpace::WORLD;
    int sortingLayer = 0; // index into the layer table
    int orderInLayer = 0;
    float z = 0.0f;
    long sequence = 0; // set by DrawList::Add

    Color color;       // fill colour (already multiplied by tint and alpha)
    Color endColor;    // POLYLINE: colour at the last point (colour runs from color to endColor)
    // POLYGON: the outline, in order (convex or simple concave; the renderer triangulates).
    // POLYLINE: the points. CIRCLE/CAPSULE: points[0] (and points[1] for a capsule's ends).
    std::vector<Vec2> points;
    float radius = 0.0f;     // CIRCLE, CAPSULE
    float width = 0.0f;      // POLYLINE: width at the first point
    float endWidth = 0.0f;   // POLYLINE: width at the last point
    // Optional per-point colours for POLYGON (gradient fills); empty = flat colour.
    std::vector<Color> pointColors;

    // SPRITE: a texture by name ("sprite id"), drawn into the quad given by points[0..3]
    // (top-left, top-right, bottom-right, bottom-left) with uv 0..1. TEXT: the string.
    std::string text;
    // TEXT: font size in pixels (SCREEN) or world units (WORLD), box at points[0] (top-left)
    // with size boxSize; wraps when wrap is set.
    float fontSize = 24.0f;
    Vec2 boxSize;
    TextAlign align = TextAlign::LEFT;
    TextVAlign valign = TextVAlign::TOP;
    bool wrap = false;
    bool bold = false;
    // Screen-space clip rectangle (x, y, w, h in reference pixels); w <= 0 means none.
    float clip[4] = {0, 0, 0, 0};
};

class DrawList {
public:
    void Add(DrawCommand command) {
        command.sequence = nextSequence++;
        commands.push_back(std::move(command));
    }
    void Clear() {
        commands.clear();
        nextSequence = 0;
    }
    const std::vector<DrawCommand>& Commands() const { return commands; }
    std::vector<DrawCommand>& Commands() { return commands; }
    size_t Size() const { return commands.size(); }

    // Convenience builders; they fill the geometry and leave layer/order/z to the caller.
    static DrawCommand Polygon(std::vector<Vec2> outline, Color color) {
        DrawCommand c;
        c.kind = DrawKind::POLYGON;
        c.points = std::move(outline);
        c.color = color;
        return c;
    }
    static DrawCommand Circle(Vec2 centre, float radius, Color color) {
        DrawCommand c;
        c.kind = DrawKind::CIRCLE;
        c.points = {centre};
        c.radius = radius;
        c.color = color;
        return c;
    }
    static DrawCommand Capsule(Vec2 a, Vec2 b, float radius, Color color) {
        DrawCommand c;
        c.kind = DrawKind::CAPSULE;
        c.points = {a, b};
        c.radius = radius;
        c.color = color;
        return c;
    }
    static DrawCommand Polyline(std::vector<Vec2> points, float startWidth, float endWidth, Color start,
                                Color end) {
        DrawCommand c;
        c.kind = DrawKind::POLYLINE;
        c.points = std::move(points);
        c.width = startWidth;
        c.endWidth = endWidth;
        c.color = start;
        c.endColor = end;
        return c;
    }

private:
    std::vector<DrawCommand> commands;
    long nextSequence = 0;
};

} // namespace engine
