// Image geometry: every shape is first an outline in the object's local space (the
// rectangle, a rounded rectangle or an ellipse, all convex), then cut by the fill. A
// horizontal fill clips the outline at a vertical line; a radial fill keeps the pie of the
// outline swept from the origin edge, built by casting rays from the centre to the outline
// (the outline's corners inside the sweep are added so a square pie keeps its corners).
#include "engine/ui/Graphic.h"

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Degrees between samples of a curve (arcs, ellipses, pies).
constexpr int CIRCLE_SEGMENTS = 48;
// Steps per rounded corner: 6 steps of 15 degrees give 7 points, so 28 for the whole outline.
constexpr int CORNER_SEGMENTS = 6;
constexpr float PIE_STEP_DEGREES = 5.0f;

// Walks the edges in order, keeping inside corners and adding a point where an edge crosses x =
// cut, so the winding is preserved. A corner exactly on the cut counts as inside and may appear
// twice in the result.
std::vector<Vec2> ClipToHalfPlane(const std::vector<Vec2>& poly, float cut, bool keepBelow) {
    std::vector<Vec2> out;
    auto inside = [&](Vec2 p) { return keepBelow ? p.x <= cut : p.x >= cut; };
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            // The ends lie on different sides of the cut, so their x values differ and the divisor
            // is not zero. From x 0 to 100 with the cut at 30, t is 0.3.
            float t = (cut - a.x) / (b.x - a.x);
            out.push_back({cut, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

// Distance along dir from an interior point to the convex outline.
float RayToOutline(const std::vector<Vec2>& poly, Vec2 from, Vec2 dir) {
    float best = 0.0f;
    bool found = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], e = poly[(i + 1) % poly.size()] - p;
        // Solves from + t * dir = p + s * e with cross products: t is the distance along the ray
        // and s the place on the edge, 0 to 1. A denominator near zero means the two are parallel
        // and do not meet at one point.
        float denom = dir.x * e.y - dir.y * e.x;
        if (std::fabs(denom) < 1e-9f) continue;
        Vec2 w = p - from;
        float t = (w.x * e.y - w.y * e.x) / denom;
        float s = (w.x * dir.y - w.y * dir.x) / denom;
        // The small slack on s keeps a ray aimed right at a corner from slipping between its two
        // edges through rounding. Without a hit the function returns 0, which puts the point at
        // the centre.
        if (t > 0.0f && s >= -1e-5f && s <= 1.0f + 1e-5f && (!found || t < best)) {
            best = t;
            found = true;
        }
    }
    return best;
}

// Degrees counter-clockwise from the positive x axis, with y up, to match the atan2 angles in
// LocalOutline.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::BOTTOM: return -90.0f;
    case FillOrigin::RIGHT: return 0.0f;
    case FillOrigin::TOP: return 90.0f;
    case FillOrigin::LEFT: return 180.0f;
    }
    return 90.0f;
}

DrawCommand SpriteQuad(const UiDrawContext& ctx, const std::array<Vec2, 4>& corners, const std::string& sprite,
                       Color color) {
    DrawCommand c;
    c.kind = DrawKind::SPRITE;
    c.text = sprite;
    // WorldCorners: bottom-left, top-left, top-right, bottom-right.
    c.points = {ctx.ToDraw(corners[1]), ctx.ToDraw(corners[2]), ctx.ToDraw(corners[3]), ctx.ToDraw(corners[0])};
    c.color = color;
    return c;
}

} // namespace

// Works on its own copy of the command and stamps it with the canvas's space and sorting,
// replacing what the caller set there. Alpha is multiplied in, so a half-transparent colour under
// a group at 0.5 ends at 0.25.
void UiDrawContext::Add(DrawCommand command) const {
    command.space = space;
    command.sortingLayer = sortingLayer;
    command.orderInLayer = orderInLayer;
    command.color.a *= alpha;
    command.endColor.a *= alpha;
    for (Color& c : command.pointColors) c.a *= alpha;
    if (clipped && space == DrawSpace::SCREEN) {
        Rect box = clip;
        if (command.clip[2] > 0.0f) {
            // Command clips are left, top, width, height with y down, while Rect has y up, so the
            // command's own clip is flipped back before the two are intersected. On a 720 high
            // screen, a box at y 100 and height 50 has its top at 720 - 150 = 570, and 720 - 570 -
            // 50 gives 100 again.
            Rect own{command.clip[0], screenSize.y - command.clip[1] - command.clip[3], command.clip[2], command.clip[3]};
            box = box.Intersect(own);
        }
        command.clip[0] = box.x;
        command.clip[1] = screenSize.y - box.max().y;
        // A zero-size clip would read as "no clip": keep a sliver that shows nothing.
        command.clip[2] = std::max(box.width, 1e-4f);
        command.clip[3] = std::max(box.height, 1e-4f);
    }
    list.Add(std::move(command));
}

// ---- Graphic ------------------------------------------------------------------------------

void Graphic::Configure(const Fields& fields) {
    fields.Read("color", color);
    fields.Read("raycastTarget", raycastTarget);
}

Canvas* Graphic::canvas() const { return object().GetComponentInParent<Canvas>(); }

// The tint is multiplied in at draw time, so the configured colour is left unchanged.
Color Graphic::DrawColor(Color base) const {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

// ---- Image --------------------------------------------------------------------------------

void Image::Configure(const Fields& fields) {
    Graphic::Configure(fields);
    fields.Read("sprite", sprite);
    fields.Read("cornerRadius", cornerRadius);
    fields.Read("fillClockwise", fillClockwise);
    std::string s;
    fields.Read("shape", s);
    if (!s.empty())
        shape = ParseEnum(s, {{"RECTANGLE", ImageShape::RECTANGLE}, {"ROUNDED_RECTANGLE", ImageShape::ROUNDED_RECTANGLE},
                              {"CIRCLE", ImageShape::CIRCLE}},
                          shape, fields.source(), "shape");
    // Emptied before the next read, so text from the previous field cannot be parsed as this one.
    s.clear();
    fields.Read("fillMethod", s);
    if (!s.empty())
        fillMethod = ParseEnum(s, {{"NONE", FillMethod::NONE}, {"HORIZONTAL", FillMethod::HORIZONTAL},
                                   {"RADIAL_360", FillMethod::RADIAL_360}},
                               fillMethod, fields.source(), "fillMethod");
    // Has to come before fillOrigin is read, so that an origin given in the fields wins over this
    // default.
    if (fillMethod == FillMethod::RADIAL_360) fillOrigin = FillOrigin::TOP;
    s.clear();
    fields.Read("fillOrigin", s);
    if (!s.empty())
        fillOrigin = ParseEnum(s, {{"BOTTOM", FillOrigin::BOTTOM}, {"RIGHT", FillOrigin::RIGHT},
                                   {"TOP", FillOrigin::TOP}, {"LEFT", FillOrigin::LEFT}},
                               fillOrigin, fields.source(), "fillOrigin");
    // Starts from the current fill, so a missing field keeps it, and goes through the setter to be
    // clamped.
    float amount = fill;
    fields.Read("fillAmount", amount);
    SetFillAmount(amount);
}

// Keeps fill within 0 to 1. NaN needs its own test: it compares false with everything and would
// pass both early exits in LocalOutline.
void Image::SetFillAmount(float amount) { fill = std::isnan(amount) ? 0.0f : Clamp01(amount); }

// Points run counter-clockwise in local space for all three shapes, without repeating the first at
// the end; the clipping and ray code close the loop themselves.
std::vector<Vec2> Image::ShapeOutline() const {
    Rect r = rectTransform().rect();
    std::vector<Vec2> out;
    switch (shape) {
    case ImageShape::RECTANGLE:
        out = {r.min(), {r.max().x, r.y}, r.max(), {r.x, r.max().y}};
        break;
    case ImageShape::ROUNDED_RECTANGLE: {
        // The radius is held to half the shorter side so that corner arcs cannot overlap: a 100 x
        // 40 rectangle with radius 30 gets 20, and its short ends become half circles.
        float rad = std::max(0.0f, std::min({cornerRadius, r.width * 0.5f, r.height * 0.5f}));
        // The order bottom-right, top-right, top-left, bottom-left must match the start angles
        // -90, 0, 90 and 180 below. The straight sides arise between the last point of one arc and
        // the first of the next.
        Vec2 centres[4] = {{r.max().x - rad, r.y + rad}, {r.max().x - rad, r.max().y - rad},
                           {r.x + rad, r.max().y - rad}, {r.x + rad, r.y + rad}};
        for (int corner = 0; corner < 4; ++corner) {
            float startDeg = -90.0f + 90.0f * static_cast<float>(corner);
            for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
                float a = (startDeg + 90.0f * static_cast<float>(i) / CORNER_SEGMENTS) * DEG_TO_RAD;
                out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * rad);
            }
        }
        break;
    }
    case ImageShape::CIRCLE: {
        Vec2 c = r.center();
        for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
            float a = 2.0f * PI * static_cast<float>(i) / CIRCLE_SEGMENTS;
            // Width and height scale the axes separately, so a rectangle that is not square gives
            // an ellipse.
            out.push_back({c.x + std::cos(a) * r.width * 0.5f, c.y + std::sin(a) * r.height * 0.5f});
        }
        break;
    }
    }
    return out;
}

std::vector<Vec2> Image::LocalOutline() const {
    std::vector<Vec2> outline = ShapeOutline();
    Rect r = rectTransform().rect();
    if (fillMethod == FillMethod::NONE || fill >= 1.0f) return outline;
    // Nothing to show: the empty outline makes Draw skip the image.
    if (fill <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return {};
    if (fillMethod == FillMethod::HORIZONTAL) {
        bool fromRight = fillOrigin == FillOrigin::RIGHT;
        // For x from -50 to 50 and a fill of 0.3, the cut is at -20 and the left part stays; from
        // the right it is at 20 and the right part stays. Origins other than RIGHT fill from the
        // left.
        float cut = fromRight ? r.max().x - r.width * fill : r.x + r.width * fill;
        return ClipToHalfPlane(outline, cut, !fromRight);
    }
    // Radial: sample the sweep, plus the outline's corners that fall inside it.
    Vec2 c = r.center();
    float start = OriginAngle(fillOrigin);
    float sweep = fill * 360.0f;
    float dirSign = fillClockwise ? -1.0f : 1.0f;
    // Offsets are degrees travelled from the origin in the fill direction. A clockwise quarter
    // fill from the top starts at 90 and sweeps 90, covering the upper right.
    std::vector<float> offsets;
    for (float a = 0.0f; a < sweep; a += PIE_STEP_DEGREES) offsets.push_back(a);
    // Added separately because the end of the sweep need not fall on a step.
    offsets.push_back(sweep);
    for (Vec2 v : outline) {
        float deg = std::atan2(v.y - c.y, v.x - c.x) * RAD_TO_DEG;
        // Wrapped into one turn so it can be compared with the sweep. In that quarter fill of a
        // square, the corner at 45 degrees has offset 45 and is added; the one at 135 has -45,
        // wrapped to 315, and is left out.
        float offset = Repeat((deg - start) * dirSign, 360.0f);
        if (offset < sweep) offsets.push_back(offset);
    }
    // The corners were appended after the samples; unsorted, the pie's edge would cross itself.
    std::sort(offsets.begin(), offsets.end());
    std::vector<Vec2> pie{c};
    for (float a : offsets) {
        float rad = (start + dirSign * a) * DEG_TO_RAD;
        Vec2 dir{std::cos(rad), std::sin(rad)};
        pie.push_back(c + dir * RayToOutline(outline, c, dir));
    }
    return pie;
}

void Image::Draw(const UiDrawContext& ctx) const {
    const RectTransform& rt = rectTransform();
    Color col = DrawColor(color);
    bool filledPart = fillMethod != FillMethod::NONE && fill < 1.0f;
    // A sprite is drawn as a picture when whole or filled horizontally. A partial radial fill goes
    // on to the shape code below.
    if (!sprite.empty() && (!filledPart || fillMethod == FillMethod::HORIZONTAL)) {
        DrawCommand c = SpriteQuad(ctx, rt.WorldCorners(), sprite, col);
        if (filledPart) {
            // A sprite is cut by a clip box (screen canvases), so the picture is not squeezed.
            if (fill <= 0.0f) return;
            Rect box = rt.WorldBounds();
            float w = box.width * fill;
            // Must precede the new width, since max() depends on the old one. A box from 200 to
            // 600 filled to 0.25 from the right is 100 wide and starts at 500.
            if (fillOrigin == FillOrigin::RIGHT) box.x = box.max().x - w;
            box.width = w;
            c.clip[0] = box.x;
            c.clip[1] = ctx.screenSize.y - box.max().y;
            c.clip[2] = std::max(box.width, 1e-4f);
            c.clip[3] = std::max(box.height, 1e-4f);
        }
        ctx.Add(std::move(c));
        return;
    }
    // Shapes (and radial fills of sprites, drawn as the pie in the image's colour).
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    Rect r = rt.rect();
    bool axisAligned = std::fabs(Repeat(t.rotation(), 360.0f)) < 1e-3f;
    // The circle command carries a single radius, so it serves only an unrotated shape whose
    // scaled sides are equal: 100 x 50 at scale (1, 2) qualifies. Other ellipses, rotated circles
    // and pies are drawn as polygons.
    if (shape == ImageShape::CIRCLE && !filledPart && axisAligned && std::fabs(r.width * scale.x - r.height * scale.y) < 1e-3f) {
        Vec2 centre = t.TransformPoint(r.center());
        ctx.Add(DrawList::Circle(ctx.ToDraw(centre), r.width * 0.5f * std::fabs(scale.x), col));
        return;
    }
    std::vector<Vec2> outline = LocalOutline();
    if (outline.size() < 3) return;
    for (Vec2& p : outline) p = ctx.ToDraw(t.TransformPoint(p));
    ctx.Add(DrawList::Polygon(std::move(outline), col));
}

// ---- Text ---------------------------------------------------------------------------------

void Text::Configure(const Fields& fields) {
    Graphic::Configure(fields);
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("wrap", wrap);
    fields.Read("bold", bold);
    std::string a;
    fields.Read("alignment", a);
    if (!a.empty()) alignment = ParseTextAnchor(a, alignment, fields.source(), "alignment");
}

Vec2 Text::PreferredSize() const {
    static const EstimatedTextMeasure fallback;
    const UiSystem* ui = engine().Get<UiSystem>();
    const TextMeasure& m = ui ? ui->textMeasure() : fallback;
    // With wrapping on, the measured size depends on the rectangle's current width, so that width
    // has to be settled first. A width of 0 is passed when wrapping is off.
    return m.Measure(text, fontSize, bold, wrap ? rectTransform().size().x : 0.0f);
}

void Text::Draw(const UiDrawContext& ctx) const {
    if (text.empty()) return;
    const RectTransform& rt = rectTransform();
    auto corners = rt.WorldCorners();
    Vec3 scale = transform().lossyScale();
    DrawCommand c;
    c.kind = DrawKind::TEXT;
    c.text = text;
    c.color = DrawColor(color);
    // Text is placed by its top-left corner alone, with the box size and font size scaled
    // separately. The font follows the vertical scale.
    c.points = {ctx.ToDraw(corners[1])};
    Vec2 s = rt.size();
    c.boxSize = {s.x * std::fabs(scale.x), s.y * std::fabs(scale.y)};
    c.fontSize = fontSize * std::fabs(scale.y);
    float column = AnchorColumn(alignment), row = AnchorRow(alignment);
    c.align = column == 0.0f ? TextAlign::LEFT : (column == 0.5f ? TextAlign::CENTER : TextAlign::RIGHT);
    c.valign = row == 0.0f ? TextVAlign::TOP : (row == 0.5f ? TextVAlign::MIDDLE : TextVAlign::BOTTOM);
    c.wrap = wrap;
    c.bold = bold;
    ctx.Add(std::move(c));
}

// ---- LocalizedText -------------------------------------------------------------------------

void LocalizedText::Configure(const Fields& fields) {
    Text::Configure(fields);
    fields.Read("termKey", termKey);
    // Kept aside because Refresh overwrites text; this is the fallback when a term has no
    // translation.
    authoredText = text;
}

void LocalizedText::SetTerm(std::string key) {
    termKey = std::move(key);
    Refresh();
}

// Shows the translation if there is one, else the authored text, else the key itself, so a missing
// term stays visible on screen.
void LocalizedText::Refresh() {
    const UiSystem* ui = engine().Get<UiSystem>();
    const TermSource* terms = ui ? ui->termSource() : nullptr;
    std::string translated = terms && !termKey.empty() ? terms->Term(termKey) : std::string();
    // Remembered even when the term was not found, so LateUpdate does not repeat the lookup each
    // frame. Without a source it is -1, and a source that turns up later with another revision
    // triggers a refresh.
    seenRevision = terms ? terms->Revision() : -1;
    if (!translated.empty()) text = std::move(translated);
    else text = !authoredText.empty() ? authoredText : termKey;
}

void LocalizedText::LateUpdate() {
    const UiSystem* ui = engine().Get<UiSystem>();
    const TermSource* terms = ui ? ui->termSource() : nullptr;
    // Comparing revisions is enough to follow a change in the term source, and text set directly
    // by other code stays until the next refresh.
    if (terms && terms->Revision() != seenRevision) Refresh();
}

} // namespace engine
