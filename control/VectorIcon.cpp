/*
 * Builds small flat icons out of circles, stroked lines and filled polygons, and draws them as one
 * UI graphic. Shapes looks a name up in a table of builder functions, and the chosen builder
 * returns a list of shapes laid out around the origin, roughly within -1 to 1 on both axes with y
 * pointing up. Draw fits that space to the smaller side of the component's rectangle and turns
 * each shape's paint number into a colour. Shapes are drawn in list order, so later ones cover
 * earlier ones, and every builder depends on that order for its layering.
 */
#include "control/VectorIcon.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/DrawList.h"

#include <cmath>
#include <map>

namespace control {

namespace {

using engine::Color;
using engine::Vec2;
using Shape = VectorIcon::Shape;
using Kind = Shape::Kind;

constexpr float PI = 3.14159265f;

// The paint number is resolved in Draw: 0 is the main colour, 1 the accent, 2 a darkened main and
// 3 a lightened main. Leaving it out gives the main colour.
Shape Poly(std::vector<Vec2> points, int paint = 0) { return {Kind::POLYGON, std::move(points), 0.0f, 0.0f, paint}; }
Shape Disc(Vec2 c, float r, int paint = 0) { return {Kind::CIRCLE, {c}, r, 0.0f, paint}; }
Shape Line(std::vector<Vec2> points, float width, int paint = 0) { return {Kind::LINE, std::move(points), 0.0f, width, paint}; }

// A straight bar from a to b, w wide at a and wEnd wide at b.
Shape Bar(Vec2 a, Vec2 b, float w, int paint = 0, float wEnd = -1.0f) {
    // A negative wEnd, the default, means no taper: the bar keeps width w along its whole length.
    if (wEnd < 0.0f) wEnd = w;
    Vec2 d = (b - a).Normalized();
    // n is d turned a quarter turn, so half a width along n and against it gives the two long
    // edges. The direction comes from b - a, so the ends must be two different points. The result
    // is a polygon whose thickness is already in its corners, unlike a Line, which carries a
    // width.
    Vec2 n{-d.y, d.x};
    return Poly({a + n * (w / 2), b + n * (wEnd / 2), b - n * (wEnd / 2), a - n * (w / 2)}, paint);
}

// Points on an arc of radius r around c from angle a0 to a1 (degrees).
std::vector<Vec2> Arc(Vec2 c, float r, float a0, float a1, int steps = 14) {
    // Both ends are included, so the result has steps + 1 points, and steps must be above zero
    // because it is a divisor. An a0 larger than a1 runs clockwise: 95 to -5 in 12 steps gives 13
    // points about 8.3 degrees apart. Builders use this direction to join two arcs into one
    // outline.
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * PI / 180.0f;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

// Appends to the caller's list instead of returning one, so that Attack can put two swords into
// one icon. scale changes the thickness, the guard and the grip but not the length, which is fixed
// by hilt and tip. The grip and pommel reach behind hilt by about 0.47 * scale, so hilt needs that
// much room to the edge of the icon.
void Sword(std::vector<Shape>& s, Vec2 hilt, Vec2 tip, float scale = 1.0f) {
    Vec2 d = (tip - hilt).Normalized();
    Vec2 n{-d.y, d.x};
    float bw = 0.2f * scale;
    Vec2 tipBase = tip - d * (0.22f * scale);
    // The blade goes first: the light ridge lies on it, and the guard then covers the square end
    // of both at the hilt.
    s.push_back(Poly({hilt + n * (bw / 2), tipBase + n * (bw / 2), tip, tipBase - n * (bw / 2), hilt - n * (bw / 2)}));
    s.push_back(Bar(hilt + d * 0.03f, tipBase, 0.05f * scale, 3));
    s.push_back(Bar(hilt + n * (0.3f * scale), hilt - n * (0.3f * scale), 0.12f * scale, 1));
    s.push_back(Bar(hilt, hilt - d * (0.32f * scale), 0.12f * scale, 2));
    s.push_back(Disc(hilt - d * (0.38f * scale), 0.09f * scale, 1));
}

std::vector<Shape> Miner() {
    std::vector<Shape> s;
    s.push_back(Bar({-0.72f, -0.72f}, {0.42f, 0.42f}, 0.15f, 1));
    // The pick's curved head across the top of the handle.
    std::vector<Vec2> head = Arc({-0.15f, -0.15f}, 1.05f, 95.0f, -5.0f, 12);
    // The inner arc runs the opposite way to the outer one. Appended to it, the points go once
    // round the band; with both in the same direction the outline would cross itself.
    std::vector<Vec2> inner = Arc({-0.15f, -0.15f}, 0.86f, -2.0f, 92.0f, 12);
    head.insert(head.end(), inner.begin(), inner.end());
    s.push_back(Poly(head));
    s.push_back(Disc({0.52f, -0.55f}, 0.22f, 3));
    s.push_back(Disc({0.3f, -0.72f}, 0.14f, 3));
    return s;
}

std::vector<Shape> Brantor() {
    std::vector<Shape> s;
    Sword(s, {-0.42f, -0.42f}, {0.78f, 0.78f});
    return s;
}

std::vector<Shape> Archer() {
    std::vector<Shape> s;
    // Bow: a band along an arc, the string across it, an arrow on the string.
    std::vector<Vec2> outer = Arc({-0.35f, 0.0f}, 0.85f, -70.0f, 70.0f);
    // Runs back from 70 to -70 degrees so that the two arcs close into a band 0.15 thick.
    std::vector<Vec2> inner = Arc({-0.35f, 0.0f}, 0.7f, 70.0f, -70.0f);
    outer.insert(outer.end(), inner.begin(), inner.end());
    s.push_back(Poly(outer, 1));
    // The upper end of the bow's outer arc, about (-0.06, 0.80). The string starts here, bends
    // back to the arrow's tail and ends at the mirrored point below, so a change to the outer
    // arc's centre, radius or angle must be repeated here.
    Vec2 top{-0.35f + 0.85f * std::cos(70.0f * PI / 180.0f), 0.85f * std::sin(70.0f * PI / 180.0f)};
    s.push_back(Line({top, {-0.55f, 0.0f}, {top.x, -top.y}}, 0.05f, 3));
    s.push_back(Bar({-0.6f, 0.0f}, {0.62f, 0.0f}, 0.07f, 1));
    s.push_back(Poly({{0.88f, 0.0f}, {0.58f, 0.15f}, {0.58f, -0.15f}}));
    s.push_back(Poly({{-0.62f, 0.0f}, {-0.8f, 0.14f}, {-0.88f, 0.14f}, {-0.72f, 0.0f}, {-0.88f, -0.14f}, {-0.8f, -0.14f}}, 2));
    return s;
}

// A soldier's helmet: a dome with a band, cheek guards and a nose guard.
std::vector<Shape> Helmet() {
    std::vector<Shape> s;
    // Only the curve is listed; the polygon's closing edge makes the flat underside at y = -0.1.
    std::vector<Vec2> dome = Arc({0.0f, -0.1f}, 0.72f, 180.0f, 0.0f, 14);
    s.push_back(Poly(dome));
    s.push_back(Poly({{-0.72f, -0.12f}, {-0.38f, -0.12f}, {-0.44f, -0.78f}, {-0.7f, -0.64f}}));
    s.push_back(Poly({{0.72f, -0.12f}, {0.38f, -0.12f}, {0.44f, -0.78f}, {0.7f, -0.64f}}));
    // Drawn after the dome and the cheek guards because it hides their seam: it spans y from -0.21
    // to -0.03, and the edges to cover lie at -0.1 and -0.12.
    s.push_back(Bar({-0.82f, -0.12f}, {0.82f, -0.12f}, 0.18f, 1));
    s.push_back(Bar({0.0f, -0.05f}, {0.0f, -0.72f}, 0.14f, 1));
    s.push_back(Bar({0.0f, 0.62f}, {0.0f, 0.86f}, 0.12f, 1));
    return s;
}

// The survival run's barricade: sharpened stakes held by two crossed beams.
std::vector<Shape> Barricade() {
    std::vector<Shape> s;
    for (float x : {-0.56f, 0.0f, 0.56f})
        s.push_back(Poly({{x - 0.16f, -0.86f}, {x + 0.16f, -0.86f}, {x + 0.16f, 0.42f}, {x, 0.82f}, {x - 0.16f, 0.42f}}, 1));
    // The beams come after the stakes so that they lie across them, and they cross each other at
    // (0, -0.25).
    s.push_back(Bar({-0.86f, -0.52f}, {0.86f, 0.02f}, 0.16f));
    s.push_back(Bar({-0.86f, 0.02f}, {0.86f, -0.52f}, 0.16f));
    return s;
}

// The statue's own archer: a stone tower with an arrow slit, the bow drawn over its top.
std::vector<Shape> CastleArcher() {
    std::vector<Shape> s;
    s.push_back(Poly({{-0.56f, -0.92f}, {0.56f, -0.92f}, {0.5f, 0.08f}, {0.62f, 0.08f}, {0.62f, 0.36f}, {0.36f, 0.36f},
                      {0.36f, 0.22f}, {0.13f, 0.22f}, {0.13f, 0.36f}, {-0.13f, 0.36f}, {-0.13f, 0.22f}, {-0.36f, 0.22f},
                      {-0.36f, 0.36f}, {-0.62f, 0.36f}, {-0.62f, 0.08f}, {-0.5f, 0.08f}}));
    // Courses of stone and the slit the archer shoots through.
    s.push_back(Bar({-0.52f, -0.42f}, {0.52f, -0.42f}, 0.05f, 2));
    s.push_back(Bar({-0.5f, -0.06f}, {0.5f, -0.06f}, 0.05f, 2));
    s.push_back(Bar({0.0f, -0.72f}, {0.0f, -0.5f}, 0.12f, 2));
    // Reuses the archer's icon, so a change to Archer shows here too. The list is a fresh copy,
    // and shrinking it leaves the other icon alone.
    std::vector<Shape> bow = Archer();
    for (Shape& b : bow) {
        // Shrinks about the origin first and then moves up over the tower: the arrow's tip at
        // (0.88, 0) lands at about (0.50, 0.5), and the bow's top at y = 0.80 lands near 0.92.
        for (Vec2& p : b.points) p = p * 0.52f + Vec2{0.04f, 0.5f};
        // Radius and width are lengths kept apart from the points, so they need the same factor.
        // Without it the bowstring would keep its full thickness on a bow half the size.
        b.radius *= 0.52f;
        b.width *= 0.52f;
    }
    s.insert(s.end(), bow.begin(), bow.end());
    return s;
}

std::vector<Shape> Pikovar() {
    std::vector<Shape> s;
    s.push_back(Bar({-0.85f, -0.85f}, {0.58f, 0.58f}, 0.1f, 1));
    s.push_back(Poly({{0.9f, 0.9f}, {0.48f, 0.7f}, {0.7f, 0.48f}}));
    // A round shield held in front of the spear.
    s.push_back(Disc({-0.18f, -0.2f}, 0.52f, 1));
    // Smaller discs on the same centre leave the first one visible as a rim 0.1 wide.
    s.push_back(Disc({-0.18f, -0.2f}, 0.42f));
    s.push_back(Disc({-0.18f, -0.2f}, 0.13f, 2));
    return s;
}

std::vector<Shape> Zorcanth() {
    std::vector<Shape> s;
    s.push_back(Bar({-0.45f, -0.9f}, {0.12f, 0.45f}, 0.13f, 1));
    s.push_back(Poly({{0.12f, 0.45f}, {-0.05f, 0.62f}, {0.02f, 0.4f}}, 1));
    s.push_back(Disc({0.22f, 0.66f}, 0.3f));
    s.push_back(Disc({0.14f, 0.74f}, 0.1f, 3));
    s.push_back(Poly({{-0.55f, 0.55f}, {-0.5f, 0.68f}, {-0.45f, 0.55f}, {-0.5f, 0.42f}}, 3));
    s.push_back(Poly({{0.62f, 0.1f}, {0.66f, 0.2f}, {0.7f, 0.1f}, {0.66f, 0.0f}}, 3));
    return s;
}

std::vector<Shape> Giant() {
    std::vector<Shape> s;
    // The club widens from 0.14 to 0.5, and the next disc's radius of 0.25 is half that end width,
    // so it rounds the end off without a step. Change the two together.
    s.push_back(Bar({-0.75f, -0.75f}, {0.5f, 0.5f}, 0.14f, 1, 0.5f));
    s.push_back(Disc({0.5f, 0.5f}, 0.25f, 1));
    s.push_back(Disc({0.25f, 0.55f}, 0.08f, 2));
    s.push_back(Disc({0.55f, 0.22f}, 0.08f, 2));
    s.push_back(Disc({0.12f, 0.2f}, 0.07f, 2));
    s.push_back(Bar({-0.75f, -0.75f}, {-0.5f, -0.5f}, 0.18f, 2));
    return s;
}

// The mage's knock-down orb: a bright ball with sparks around it.
std::vector<Shape> Stun() {
    std::vector<Shape> s;
    s.push_back(Disc({0.0f, 0.0f}, 0.42f, 1));
    s.push_back(Disc({0.0f, 0.0f}, 0.3f));
    s.push_back(Disc({-0.1f, 0.1f}, 0.1f, 3));
    for (int i = 0; i < 6; ++i) {
        // Six rays, 60 degrees apart, each tapering outward from 0.12 to 0.03. They start at 0.55,
        // which leaves a gap around the ball's radius of 0.42.
        float a = static_cast<float>(i) * 60.0f * PI / 180.0f;
        Vec2 d{std::cos(a), std::sin(a)};
        s.push_back(Bar(d * 0.55f, d * 0.85f, 0.12f, 0, 0.03f));
    }
    return s;
}

// A hooded minion rising out of a swirl.
std::vector<Shape> Summon() {
    std::vector<Shape> s;
    s.push_back(Line(Arc({0.0f, -0.55f}, 0.75f, 200.0f, 340.0f), 0.1f, 1));
    s.push_back(Poly({{-0.38f, -0.5f}, {0.38f, -0.5f}, {0.25f, 0.25f}, {-0.25f, 0.25f}}));
    s.push_back(Disc({0.0f, 0.42f}, 0.28f));
    s.push_back(Disc({0.08f, 0.4f}, 0.07f, 3));
    s.push_back(Poly({{0.55f, 0.55f}, {0.62f, 0.72f}, {0.69f, 0.55f}, {0.62f, 0.38f}}, 3));
    return s;
}

// A foot coming down on cracked ground.
std::vector<Shape> Stomp() {
    std::vector<Shape> s;
    s.push_back(Poly({{-0.35f, 0.9f}, {0.15f, 0.9f}, {0.15f, -0.1f}, {0.55f, -0.1f}, {0.55f, -0.35f}, {-0.35f, -0.35f}}, 1));
    s.push_back(Bar({-0.95f, -0.55f}, {0.95f, -0.55f}, 0.1f));
    s.push_back(Line({{-0.6f, -0.6f}, {-0.45f, -0.8f}, {-0.55f, -0.95f}}, 0.07f, 2));
    s.push_back(Line({{0.3f, -0.6f}, {0.45f, -0.78f}, {0.38f, -0.95f}}, 0.07f, 2));
    return s;
}

// A cross of light: the healer's blessing.
std::vector<Shape> Heal() {
    std::vector<Shape> s;
    s.push_back(Disc({0.0f, 0.0f}, 0.78f, 1));
    s.push_back(Bar({0.0f, -0.55f}, {0.0f, 0.55f}, 0.32f));
    s.push_back(Bar({-0.55f, 0.0f}, {0.55f, 0.0f}, 0.32f));
    return s;
}

// An eye: follow the arrow.
std::vector<Shape> Eye() {
    std::vector<Shape> s;
    // Two arcs with centres 0.55 below and above the middle meet almost exactly at the corners,
    // near x = 0.78 and -0.78. The upper lid runs right to left and the lower one left to right,
    // so together they go once round the eye.
    std::vector<Vec2> lid = Arc({0.0f, -0.55f}, 0.95f, 35.0f, 145.0f, 12);
    std::vector<Vec2> lower = Arc({0.0f, 0.55f}, 0.95f, 215.0f, 325.0f, 12);
    lid.insert(lid.end(), lower.begin(), lower.end());
    s.push_back(Poly(lid));
    s.push_back(Disc({0.0f, 0.0f}, 0.3f, 1));
    s.push_back(Disc({0.0f, 0.0f}, 0.14f, 2));
    s.push_back(Disc({-0.08f, 0.08f}, 0.05f, 3));
    return s;
}

std::vector<Shape> Gold() {
    // Each disc hides the middle of the one before: a dark edge, the face, an accent ring from
    // 0.56 down to 0.46, and the face again inside it.
    return {Disc({0.0f, 0.0f}, 0.9f, 2), Disc({0.0f, 0.0f}, 0.8f), Disc({0.0f, 0.0f}, 0.56f, 1), Disc({0.0f, 0.0f}, 0.46f),
            Poly({{-0.45f, 0.35f}, {-0.3f, 0.55f}, {-0.12f, 0.3f}, {-0.27f, 0.12f}}, 3)};
}

std::vector<Shape> Population() {
    std::vector<Shape> s;
    s.push_back(Disc({0.0f, 0.45f}, 0.33f));
    // The shoulders run from left to right, so the two lower corners must follow right first, then
    // left.
    std::vector<Vec2> body = Arc({0.0f, -0.35f}, 0.62f, 180.0f, 0.0f, 12);
    body.push_back({0.62f, -0.85f});
    body.push_back({-0.62f, -0.85f});
    s.push_back(Poly(body));
    return s;
}

std::vector<Shape> Garrison() {
    std::vector<Shape> s;
    s.push_back(Poly({{-0.7f, -0.85f}, {0.7f, -0.85f}, {0.7f, 0.55f}, {0.48f, 0.55f}, {0.48f, 0.8f}, {0.24f, 0.8f},
                      {0.24f, 0.55f}, {0.1f, 0.55f}, {0.1f, 0.8f}, {-0.1f, 0.8f}, {-0.1f, 0.55f}, {-0.24f, 0.55f},
                      {-0.24f, 0.8f}, {-0.48f, 0.8f}, {-0.48f, 0.55f}, {-0.7f, 0.55f}}));
    // The arch ends on the left, so the left foot of the door is added before the right one.
    std::vector<Vec2> door = Arc({0.0f, -0.3f}, 0.26f, 0.0f, 180.0f, 10);
    door.push_back({-0.26f, -0.85f});
    door.push_back({0.26f, -0.85f});
    s.push_back(Poly(door, 2));
    s.push_back(Bar({-0.45f, 0.22f}, {-0.45f, 0.0f}, 0.12f, 2));
    s.push_back(Bar({0.45f, 0.22f}, {0.45f, 0.0f}, 0.12f, 2));
    return s;
}

// k multiplies every coordinate and radius, so outlines of different k have the same shape about
// the same centre. Defend lays 0.8 over 1.0 to get an accent rim.
std::vector<Vec2> ShieldOutline(float k) {
    std::vector<Vec2> p{{-0.72f * k, 0.78f * k}, {0.72f * k, 0.78f * k}};
    std::vector<Vec2> right = Arc({-0.72f * k, 0.1f * k}, 1.44f * k, 0.0f, -62.0f, 8);
    for (size_t i = 1; i < right.size(); ++i) p.push_back(right[i]);
    p.push_back({0.0f, -0.9f * k});
    std::vector<Vec2> left = Arc({0.72f * k, 0.1f * k}, 1.44f * k, 242.0f, 180.0f, 8);
    for (size_t i = 0; i + 1 < left.size(); ++i) p.push_back(left[i]);
    return p;
}

std::vector<Shape> Defend() {
    std::vector<Shape> s;
    s.push_back(Poly(ShieldOutline(1.0f), 1));
    s.push_back(Poly(ShieldOutline(0.8f)));
    s.push_back(Bar({0.0f, 0.6f}, {0.0f, -0.6f}, 0.16f, 1));
    s.push_back(Bar({-0.5f, 0.25f}, {0.5f, 0.25f}, 0.16f, 1));
    return s;
}

std::vector<Shape> Attack() {
    std::vector<Shape> s;
    // Both swords pass through the centre as mirror images; the second is added later and lies on
    // top.
    Sword(s, {-0.5f, -0.5f}, {0.78f, 0.78f}, 0.9f);
    Sword(s, {0.5f, -0.5f}, {-0.78f, 0.78f}, 0.9f);
    return s;
}

std::vector<Shape> Pause() {
    return {Poly({{-0.5f, -0.65f}, {-0.15f, -0.65f}, {-0.15f, 0.65f}, {-0.5f, 0.65f}}),
            Poly({{0.15f, -0.65f}, {0.5f, -0.65f}, {0.5f, 0.65f}, {0.15f, 0.65f}})};
}

std::vector<Shape> Close() { return {Bar({-0.6f, -0.6f}, {0.6f, 0.6f}, 0.26f), Bar({-0.6f, 0.6f}, {0.6f, -0.6f}, 0.26f)}; }

// One stroke from top left to bottom right: laid over another icon it strikes it out.
std::vector<Shape> Strike() { return {Bar({-0.85f, 0.85f}, {0.85f, -0.85f}, 0.2f)}; }

std::vector<Shape> Music() {
    return {Disc({-0.35f, -0.5f}, 0.26f), Disc({0.45f, -0.35f}, 0.26f), Bar({-0.13f, -0.5f}, {-0.13f, 0.7f}, 0.1f),
            Bar({0.67f, -0.35f}, {0.67f, 0.85f}, 0.1f), Bar({-0.13f, 0.62f}, {0.67f, 0.77f}, 0.2f)};
}

std::vector<Shape> Sound() {
    std::vector<Shape> s{Poly({{-0.8f, -0.25f}, {-0.45f, -0.25f}, {0.0f, -0.65f}, {0.0f, 0.65f}, {-0.45f, 0.25f}, {-0.8f, 0.25f}})};
    s.push_back(Line(Arc({0.0f, 0.0f}, 0.35f, -45.0f, 45.0f, 8), 0.1f));
    s.push_back(Line(Arc({0.0f, 0.0f}, 0.62f, -50.0f, 50.0f, 10), 0.1f));
    return s;
}

std::vector<Shape> Special() {
    // A star burst: the kind's special move.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees so that a point faces straight up, then alternates tips at 0.9 with
        // notches at 0.4: i = 0 gives (0, 0.9), i = 1 gives about (-0.24, 0.32).
        float a = (90.0f + 36.0f * static_cast<float>(i)) * PI / 180.0f;
        float r = i % 2 == 0 ? 0.9f : 0.4f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return {Poly(star)};
}

std::vector<Shape> Restart() {
    std::vector<Shape> s{Line(Arc({0.0f, 0.0f}, 0.6f, 60.0f, 330.0f, 18), 0.2f)};
    // The arrowhead sits over the stroke's end at 330 degrees, about (0.52, -0.3), and points up
    // into the 90 degree gap, on in the direction the arc was drawn.
    s.push_back(Poly({{0.55f, 0.05f}, {0.9f, -0.45f}, {0.2f, -0.4f}}));
    return s;
}

std::vector<Shape> Play() { return {Poly({{-0.45f, -0.7f}, {0.7f, 0.0f}, {-0.45f, 0.7f}})}; }

// Points to +x, its tip at the right edge: the tutorial arrow turns it toward its target.
std::vector<Shape> Arrow() {
    return {Poly({{1.0f, 0.0f}, {0.2f, 0.62f}, {0.2f, 0.24f}, {-1.0f, 0.24f}, {-1.0f, -0.24f}, {0.2f, -0.24f}, {0.2f, -0.62f}}),
            Bar({-0.85f, 0.0f}, {0.35f, 0.0f}, 0.12f, 3)};
}

// A mouse with its left button pressed: the drag of the swipe lesson.
std::vector<Shape> Mouse() {
    // Two half circles whose centres are 0.4 apart; joining their ends supplies the straight
    // sides.
    std::vector<Vec2> body = Arc({0.0f, 0.1f}, 0.55f, 0.0f, 180.0f, 12);
    std::vector<Vec2> bottom = Arc({0.0f, -0.3f}, 0.55f, 180.0f, 360.0f, 12);
    body.insert(body.end(), bottom.begin(), bottom.end());
    return {Poly(body), Poly({{-0.5f, 0.15f}, {-0.5f, 0.35f}, {-0.3f, 0.58f}, {-0.04f, 0.64f}, {-0.04f, 0.15f}}, 1),
            Bar({0.0f, 0.15f}, {0.0f, 0.64f}, 0.06f, 2), Bar({-0.55f, 0.12f}, {0.55f, 0.12f}, 0.06f, 2)};
}

std::vector<Shape> Sun() {
    std::vector<Shape> s{Disc({0.0f, 0.0f}, 0.48f)};
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 30.0f * PI / 180.0f;
        Vec2 d{std::cos(a), std::sin(a)};
        s.push_back(Bar(d * 0.6f, d * 0.92f, 0.14f, 1, 0.02f));
    }
    s.push_back(Disc({-0.14f, 0.14f}, 0.18f, 3));
    return s;
}

std::vector<Shape> Skip() {
    return {Poly({{-0.85f, -0.6f}, {0.0f, 0.0f}, {-0.85f, 0.6f}}), Poly({{-0.05f, -0.6f}, {0.8f, 0.0f}, {-0.05f, 0.6f}}),
            Bar({0.82f, -0.6f}, {0.82f, 0.6f}, 0.16f)};
}

// Three points on a band, a jewel on each point and one on the band: a crown won.
std::vector<Shape> Crown() {
    return {Poly({{-0.85f, -0.15f}, {-0.7f, 0.62f}, {-0.25f, -0.15f}}), Poly({{-0.35f, -0.15f}, {0.0f, 0.78f}, {0.35f, -0.15f}}),
            Poly({{0.25f, -0.15f}, {0.7f, 0.62f}, {0.85f, -0.15f}}),
            Poly({{-0.85f, -0.62f}, {0.85f, -0.62f}, {0.85f, -0.1f}, {-0.85f, -0.1f}}), Disc({-0.7f, 0.66f}, 0.12f, 1),
            Disc({0.0f, 0.82f}, 0.13f, 1), Disc({0.7f, 0.66f}, 0.12f, 1), Disc({0.0f, -0.36f}, 0.14f, 1),
            Bar({-0.75f, -0.36f}, {-0.3f, -0.36f}, 0.08f, 3), Bar({0.3f, -0.36f}, {0.75f, -0.36f}, 0.08f, 3)};
}

// A crescent: the full disc with a dark one bitten out of its upper right.
std::vector<Shape> Moon() { return {Disc({0.0f, 0.0f}, 0.7f), Disc({0.34f, 0.26f}, 0.56f, 2), Disc({-0.3f, -0.2f}, 0.1f, 1)}; }

} // namespace

// Names must match a key exactly, including case, and an unknown one gives an empty list. The
// table is built once and holds functions, not shapes, so each call builds a new list that the
// caller may change. BLOCK and DEFEND share one builder.
std::vector<Shape> VectorIcon::Shapes(const std::string& name) {
    static const std::map<std::string, std::vector<Shape> (*)()> table = {
        {"MINER", Miner},       {"BRANTOR", Brantor}, {"ARCHER", Archer},   {"PIKOVAR", Pikovar},
        {"ZORCANTH", Zorcanth}, {"GIANT", Giant},     {"GOLD", Gold},       {"POPULATION", Population},
        {"GARRISON", Garrison}, {"DEFEND", Defend},   {"ATTACK", Attack},   {"PAUSE", Pause},
        {"CLOSE", Close},       {"MUSIC", Music},     {"SOUND", Sound},     {"SPECIAL", Special},
        {"BLOCK", Defend},      {"RESTART", Restart}, {"PLAY", Play},       {"STUN", Stun},
        {"SUMMON", Summon},     {"STOMP", Stomp},     {"HEAL", Heal},       {"EYE", Eye},
        {"ARROW", Arrow},       {"MOUSE", Mouse},     {"SUN", Sun},         {"SKIP", Skip},
        {"STRIKE", Strike},     {"CROWN", Crown},     {"MOON", Moon},       {"CASTLE_ARCHER", CastleArcher},
        {"HELMET", Helmet},     {"BARRICADE", Barricade}};
    auto it = table.find(name);
    return it == table.end() ? std::vector<Shape>{} : it->second();
}

void VectorIcon::Configure(const engine::Fields& fields) {
    engine::Graphic::Configure(fields);
    // The name is not checked here; one that is not in the table simply draws nothing.
    fields.Read("icon", icon);
    fields.Read("accent", accent);
    fields.Read("shadow", shadow);
}

void VectorIcon::Draw(const engine::UiDrawContext& ctx) const {
    std::vector<Shape> shapes = Shapes(icon);
    if (shapes.empty()) return;
    const engine::Transform& t = transform();
    engine::Rect r = rectTransform().rect();
    // The smaller side sets the size, so an icon in an oblong rectangle keeps its proportions and
    // is centred: 80 by 60 gives half = 30, and a disc of radius 0.9 becomes 27 at scale 1.
    float half = std::min(r.width, r.height) * 0.5f;
    Vec2 centre = r.center();
    // Points get the object's scale through TransformPoint, but radii and stroke widths do not
    // pass through it and are scaled here. The absolute value keeps them positive when the object
    // is mirrored with a negative x scale. Only x is used, so under uneven scaling circles stay
    // round while polygons stretch.
    float scale = half * std::fabs(t.lossyScale().x);
    Color main = DrawColor(color);
    Color second = DrawColor(accent);
    // Both shades follow the main colour and share its alpha: a channel of 0.8 becomes 0.28 in
    // dark and 0.9 in light. The accent keeps its own alpha.
    Color dark{main.r * 0.35f, main.g * 0.35f, main.b * 0.35f, main.a};
    Color light{std::min(1.0f, main.r * 0.5f + 0.5f), std::min(1.0f, main.g * 0.5f + 0.5f), std::min(1.0f, main.b * 0.5f + 0.5f), main.a};
    // The shift is added in icon units before scaling, so the shadow's offset grows with the icon.
    auto toDraw = [&](Vec2 p, Vec2 shift) { return ctx.ToDraw(t.TransformPoint(centre + (p + shift) * half)); };
    auto emit = [&](const Shape& s, Color c, Vec2 shift) {
        switch (s.kind) {
        case Kind::CIRCLE: ctx.Add(engine::DrawList::Circle(toDraw(s.points[0], shift), s.radius * scale, c)); break;
        case Kind::LINE: {
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) pts.push_back(toDraw(p, shift));
            ctx.Add(engine::DrawList::Polyline(std::move(pts), s.width * scale, s.width * scale, c, c));
            break;
        }
        case Kind::POLYGON: {
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) pts.push_back(toDraw(p, shift));
            ctx.Add(engine::DrawList::Polygon(std::move(pts), c));
            break;
        }
        }
    };
    if (shadow) {
        // The shadow's strength follows the main colour's alpha, so it fades out with the icon.
        // Shadows of overlapping shapes add up and are darker there.
        Color shade{0.0f, 0.0f, 0.0f, 0.35f * main.a};
        // All shadows are drawn before any coloured shape; done shape by shape, the shadow of a
        // later one would fall on those already drawn.
        for (const Shape& s : shapes) emit(s, shade, Vec2{0.07f, -0.07f});
    }
    for (const Shape& s : shapes) {
        // Any paint number other than 1, 2 or 3 falls back to the main colour.
        Color c = s.paint == 1 ? second : s.paint == 2 ? dark : s.paint == 3 ? light : main;
        emit(s, c, Vec2{});
    }
}

} // namespace control
