#pragma once
// Turns shape commands into triangles. Shared by every back end (and the tests) so that the
// shapes are the same wherever they are drawn. Points stay in the command's own space.
#include "engine/base/Vec.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

struct MeshVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices; // three per triangle, into vertices
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// Channel by channel, t in 0..1.
Color LerpColor(Color a, Color b, float t);

// Signed area: positive for counter-clockwise outlines (y up).
float PolygonArea(const std::vector<Vec2>& outline);
// Ear clipping of a simple polygon (convex or concave, either winding). Returns indices into
// `outline`, three per triangle; a self-intersecting outline still gives triangles (a fan of
// what cannot be clipped) rather than nothing.
std::vector<int> Triangulate(const std::vector<Vec2>& outline);
// The same into `result`, with `scratch` for the work: both keep their capacity.
void TriangulateInto(const std::vector<Vec2>& outline, std::vector<int>& result, std::vector<int>& scratch);

// Outline of a circle, counter-clockwise; `segments` at least 3.
std::vector<Vec2> CircleOutline(Vec2 centre, float radius, int segments);
// Outline of a capsule: the segment a-b swept by a circle of `radius`.
std::vector<Vec2> CapsuleOutline(Vec2 a, Vec2 b, float radius, int segmentsPerHalf);
// Segments for a round shape of this radius in pixels, so large circles stay round and
// small ones stay cheap.
int SegmentsForRadius(float radiusPixels);

// A thick polyline as a strip: width and colour run linearly along the length from the
// first point to the last. Sharp corners are mitred up to twice the half width.
void AppendPolyline(const std::vector<Vec2>& points, float startWidth, float endWidth, Color startColor,
                    Color endColor, Mesh& out);

// POLYGON, CIRCLE, CAPSULE and POLYLINE commands as triangles; other kinds add nothing.
// pixelsPerUnit chooses the number of segments of round shapes.
void AppendShapeMesh(const DrawCommand& command, float pixelsPerUnit, Mesh& out);

} // namespace engine
