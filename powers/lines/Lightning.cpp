/*
 * Generates branching lightning bolts and fades the lines that show them. Create stores the ends
 * and builds a generation at once; FixedUpdate then counts the bolt's life and calls GenerateBolt
 * again at intervals. GenerateBolt works on plain segment lists first, and only when the shape is
 * complete hands each branch as a point list to a LineSubLightning from TakeBranchObject. From
 * there the branch runs by itself: its own FixedUpdate fades and deactivates it. That inactive
 * state is the one sign that a branch object may be taken again.
 */
#include "powers/lines/Lightning.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace powers {

using engine::Color;
using engine::LineRenderer;
using engine::Vec3;

namespace {

constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float RAD_TO_DEG = 57.29578f;

// A piece of no length gets a zero direction, so in 2D mode its midpoint is not moved at all.
Vec3 Normalized(Vec3 v) {
    float len = v.Length();
    return len > 1e-6f ? v * (1.0f / len) : Vec3{};
}

// The three turns share one handedness: positive degrees carry y toward z here, z toward x in
// RotateY and x toward y in RotateZ. That is why the minus sign sits elsewhere in RotateY.
Vec3 RotateX(Vec3 v, float degrees) {
    float c = std::cos(degrees * DEG_TO_RAD), s = std::sin(degrees * DEG_TO_RAD);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
Vec3 RotateY(Vec3 v, float degrees) {
    float c = std::cos(degrees * DEG_TO_RAD), s = std::sin(degrees * DEG_TO_RAD);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
Vec3 RotateZ(Vec3 v, float degrees) {
    float c = std::cos(degrees * DEG_TO_RAD), s = std::sin(degrees * DEG_TO_RAD);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// The turn by Euler angles in degrees: about z first, then x, then y.
Vec3 Euler(float x, float y, float z, Vec3 v) { return RotateY(RotateX(RotateZ(v, z), x), y); }

// Signed angle in degrees from the x axis to the direction (negative when it points down).
float AngleFromX(Vec3 from, Vec3 to) {
    Vec3 d = Normalized(to - from);
    // From (0, 0) to (1, -1) this is -45. Two equal points give a zero direction and so the angle
    // 0.
    return std::atan2(d.y, d.x) * RAD_TO_DEG;
}

// The colour is taken by value, so the cap on alpha applies to what is painted and not to the
// caller's colour. The cores need the cap, since UpdateFade asks for twice the glow's alpha.
void Paint(LineRenderer* line, Color c) {
    if (!line) return;
    c.a = std::min(c.a, 1.0f);
    line->startColor = c;
    line->endColor = c;
}

LineRenderer* LineOf(engine::Object* o) { return o ? o->GetComponent<LineRenderer>() : nullptr; }

} // namespace

void LineSubLightning::Configure(const engine::Fields& fields) {
    StartPointSp = fields.ObjectRef("StartPointSp");
    CenterPointSp = fields.ObjectRef("CenterPointSp");
    EndPointSp = fields.ObjectRef("EndPointSp");
    StartPointSp_glow = fields.ObjectRef("StartPointSp_glow");
    CenterPointSp_glow = fields.ObjectRef("CenterPointSp_glow");
    EndPointSp_glow = fields.ObjectRef("EndPointSp_glow");
}

void LineSubLightning::Awake() { TakeRenderers(); }

void LineSubLightning::TakeRenderers() {
    startCapLine = LineOf(StartPointSp);
    centerLine = LineOf(CenterPointSp);
    endCapLine = LineOf(EndPointSp);
    startCapGlowLine = LineOf(StartPointSp_glow);
    centerGlowLine = LineOf(CenterPointSp_glow);
    endCapGlowLine = LineOf(EndPointSp_glow);
}

void LineSubLightning::CreateSubLightning(const std::vector<Vec3>& pts, Color colour, float branchIntensity,
                                          float width, float glowWidth, float life, const std::string& layer,
                                          int order) {
    // A second chance to find the renderers if Awake found no centre line; those still missing are
    // skipped below.
    if (!centerLine) TakeRenderers();
    // DropBranches can deactivate a branch in the middle of its fade without going through Finish,
    // so leftovers of that run must be cleared here.
    isPlaying = true;
    isFinished = false;
    elapsed = 0.0f;
    for (LineRenderer* l : {centerLine, centerGlowLine})
        if (l) l->positions.assign(pts.begin(), pts.end()); // keeps its storage from the last use
    // front() and back() need at least one point. Only x and y follow the bolt; a cap keeps its
    // own z.
    if (!pts.empty()) {
        // The branch object sits at the bolt's origin; the points are world points, so the
        // caps go to the branch's ends directly.
        for (engine::Object* cap : {StartPointSp, StartPointSp_glow})
            if (cap) cap->transform().SetPosition(Vec3{pts.front().x, pts.front().y, cap->transform().position().z});
        for (engine::Object* cap : {EndPointSp, EndPointSp_glow})
            if (cap) cap->transform().SetPosition(Vec3{pts.back().x, pts.back().y, cap->transform().position().z});
        // The caps reach half a line width past the branch, the start cap backwards through its
        // point 0 and the end cap forwards through its point 1. A width of 0.148 gives 0.074. The
        // other point of each cap line is left alone.
        if (startCapLine) startCapLine->SetPosition(0, Vec3{-width * 0.5f, 0.0f, 0.0f});
        if (startCapGlowLine) startCapGlowLine->SetPosition(0, Vec3{-glowWidth * 0.5f, 0.0f, 0.0f});
        if (endCapLine) endCapLine->SetPosition(1, Vec3{width * 0.5f, 0.0f, 0.0f});
        if (endCapGlowLine) endCapGlowLine->SetPosition(1, Vec3{glowWidth * 0.5f, 0.0f, 0.0f});
    }
    // An angle needs two points. The start caps follow the first piece and the end caps the last,
    // so they line up with a jagged branch at both ends.
    if (pts.size() >= 2) {
        float first = AngleFromX(pts[0], pts[1]);
        float last = AngleFromX(pts[pts.size() - 2], pts.back());
        for (engine::Object* cap : {StartPointSp, StartPointSp_glow})
            if (cap) cap->transform().SetRotation(first);
        for (engine::Object* cap : {EndPointSp, EndPointSp_glow})
            if (cap) cap->transform().SetRotation(last);
    }
    for (LineRenderer* l : Cores()) {
        if (!l) continue;
        l->SetSortingLayer(layer);
        l->orderInLayer = order;
        l->startWidth = l->endWidth = width;
    }
    for (LineRenderer* l : Glows()) {
        if (!l) continue;
        l->SetSortingLayer(layer);
        // One step below the cores, so the glow lies behind them: order 10 puts the glows at 9.
        l->orderInLayer = order - 1;
        l->startWidth = l->endWidth = glowWidth;
    }
    intensity = branchIntensity;
    // Weaker branches also die sooner: with life 0.6, a side branch of intensity 1 / 1.5 starts at
    // alpha 0.67 and lasts 0.4 s.
    lifeTime = life * branchIntensity;
    boltColour = colour;
    // Painted at once; otherwise a reused branch would show the alpha of its last use until the
    // next fixed step.
    UpdateFade();
}

void LineSubLightning::UpdateFade() {
    // A branch without a life is simply clear, which also avoids dividing by zero. With intensity
    // 1 and life 0.6, at 0.15 s the glow has 0.75 and the core 1.5, painted as 1; at 0.45 s they
    // have 0.25 and 0.5. The main core thus stays opaque for half its life.
    float a = lifeTime > 0.0f ? intensity * (lifeTime - elapsed) / lifeTime : 0.0f;
    boltColour.a = a;
    whiteColour = Color{whiteColour.r, whiteColour.g, whiteColour.b, 2.0f * a};
    for (LineRenderer* l : Glows()) Paint(l, boltColour);
    for (LineRenderer* l : Cores()) Paint(l, whiteColour);
}

// The end takes two steps: the one that reaches lifeTime paints the branch clear, and the next one
// deactivates it.
void LineSubLightning::FixedUpdate() {
    if (isFinished) {
        Finish();
        return;
    }
    if (!isPlaying) return;
    elapsed += engine().time().fixedDeltaTime;
    if (elapsed >= lifeTime) {
        // Held at lifeTime, so the alpha ends at exactly 0 and does not turn negative.
        elapsed = lifeTime;
        isFinished = true;
    }
    UpdateFade();
}

void LineSubLightning::Finish() {
    isPlaying = false;
    isFinished = false;
    // Makes the object available to TakeBranchObject, which looks for inactive branches.
    object().SetActive(false);
}

void Lightning::Configure(const engine::Fields& fields) {
    fields.Read("MolniyaLych", MolniyaLych);
    // Accepts a name or a number. Only "_3D" or 1 selects 3D, other names and numbers mean 2D, and
    // a value of another JSON type leaves the mode as it was.
    if (fields.Has("TypeModeLightning")) {
        const engine::Json& v = fields.json()["TypeModeLightning"];
        if (v.is_string()) TypeModeLightning = v.get<std::string>() == "_3D" ? TypeMode::_3D : TypeMode::_2D;
        else if (v.is_number()) TypeModeLightning = v.get<int>() == 1 ? TypeMode::_3D : TypeMode::_2D;
    }
    fields.Read("SortingLayer", SortingLayer);
    fields.Read("OrderLayer", OrderLayer);
    fields.Read("MaxTimeLifeLightning", MaxTimeLifeLightning);
    fields.Read("DeltaTimeNextSubLightning", DeltaTimeNextSubLightning);
    fields.Read("MaxTimeLifeSubLightning", MaxTimeLifeSubLightning);
    fields.Read("HasLoop", HasLoop);
    fields.Read("ColorLightning", ColorLightning);
    fields.Read("QuantityIterations", QuantityIterations);
    fields.Read("OffsetLine", OffsetLine);
    fields.Read("OffsetPlusDistanseLine", OffsetPlusDistanseLine);
    fields.Read("AngleAdditionalLightning", AngleAdditionalLightning);
    fields.Read("LengthScaleAdditionalLightning", LengthScaleAdditionalLightning);
    fields.Read("ProbabilityAdditionalLightning", ProbabilityAdditionalLightning);
    fields.Read("WidthLightning", WidthLightning);
    fields.Read("WidthLightningGlow", WidthLightningGlow);
    // More passes than this would make thousands of pieces per generation.
    QuantityIterations = std::clamp(QuantityIterations, 0, 8);
}

void Lightning::OnDisable() {
    // Given back to the pool: a bolt taken again starts clean.
    isPlaying = false;
    // The branches are switched off themselves, because TakeBranchObject and LiveBranchCount look
    // at a branch's own active flag.
    DropBranches();
}

float Lightning::Uniform(float lo, float hi) { return random.Range(lo, hi); }

void Lightning::Create(Vec3 start, Vec3 end) {
    // Seeded from the cosmetic stream at the first bolt, not when the pool builds the object:
    // an unused bolt in the pool must not shift the draws of the effects that run.
    if (!seeded) {
        random.Seed(engine().cosmeticRandom().NextBits());
        seeded = true;
    }
    startPos = start;
    endPos = end;
    isPlaying = true;
    stopRegenerating = false;
    // A reused bolt lives its full time again.
    lifeTimer = 0.0f;
    regenTimer = 0.0f;
    GenerateBolt();
}

// Hands out the next spare list, emptied but with its storage, and grows the outer list only when
// no spare is left. That growth can move the lists, so the returned reference must not be kept
// across another call.
std::vector<LightningSegment>& Lightning::NewBranch() {
    if (static_cast<size_t>(branchCount) == boltBranches.size()) boltBranches.emplace_back();
    std::vector<LightningSegment>& b = boltBranches[static_cast<size_t>(branchCount++)];
    b.clear();
    return b;
}

void Lightning::GenerateBolt() {
    // Reset here as well as in Create, so a generation made by a direct call also gets the full
    // interval before the next.
    regenTimer = 0.0f;
    float length = (endPos - startPos).Length();
    // The largest midpoint shift of the first pass, halved after each pass. A bolt 10 long with
    // the default fields gets 0.8 x 5 = 4, then 2, 1, 0.5 and 0.25.
    float m = OffsetLine * (length * 0.5f + OffsetPlusDistanseLine);
    branchCount = 0;
    NewBranch().push_back(LightningSegment{startPos, endPos, 1.0f, WidthLightning, WidthLightningGlow});
    // Each pass doubles the pieces of a branch, so 5 passes give the main branch 32 pieces and 33
    // points; 0 passes leave a straight line.
    for (int pass = 0; pass < QuantityIterations; ++pass) {
        // Branches born in this pass are split from the next one on.
        int n = branchCount;
        for (int b = 0; b < n; ++b) {
            // Split from a copy: a side branch appended below may move the branch list.
            source.swap(boltBranches[static_cast<size_t>(b)]);
            scratch.clear();
            for (const LightningSegment& seg : source) {
                Vec3 s = seg.start, e = seg.end;
                Vec3 mid = s + (e - s) * 0.5f;
                Vec3 dir = Normalized(e - s);
                Vec3 offsetDir;
                if (TypeModeLightning == TypeMode::_2D) {
                    // The direction turned by a right angle in the xy plane: (1, 0) becomes (0,
                    // -1). The signed shift below decides which side the midpoint goes to.
                    offsetDir = Vec3{dir.y, -dir.x, 0.0f};
                } else {
                    // Named variables fix the order of the three draws; as call arguments their
                    // order would be unspecified. The full random turn can point the offset
                    // anywhere, not just at right angles to the piece.
                    float ex = static_cast<float>(random.Range(0, 360));
                    float ey = static_cast<float>(random.Range(0, 360));
                    float ez = static_cast<float>(random.Range(0, 360));
                    offsetDir = Euler(ex, ey, ez, Euler(0.0f, 0.0f, 90.0f, dir));
                }
                mid = mid + offsetDir * Uniform(-m, m);
                scratch.push_back(LightningSegment{s, mid, seg.intensity, seg.width, seg.glowWidth});
                scratch.push_back(LightningSegment{mid, e, seg.intensity, seg.width, seg.glowWidth});
                // The draw comes first, so it is used up even at probability 0 and the later draws
                // do not shift. The second test is needed because a draw of exactly 0 would pass
                // the <= alone.
                if (random.Value() <= ProbabilityAdditionalLightning && ProbabilityAdditionalLightning > 0.0f) {
                    float a = Uniform(-AngleAdditionalLightning, AngleAdditionalLightning);
                    // In 2D the side branch turns about z only and so stays in the plane; in 3D
                    // the same angle is used about x and y too.
                    float t = TypeModeLightning == TypeMode::_3D ? a : 0.0f;
                    Vec3 v = Euler(t, t, a, mid - s);
                    // The side branch carries on from the shifted midpoint in the direction of the
                    // first half, turned by the angle. With the default scale, a first half 2 long
                    // gives a side piece 1.4 long; intensity 1 drops to 0.67 and width 0.148 to
                    // 0.059.
                    LightningSegment side{mid, mid + v * LengthScaleAdditionalLightning, seg.intensity / 1.5f,
                                          seg.width / 2.5f, seg.glowWidth / 1.5f};
                    NewBranch().push_back(side);
                }
            }
            // Indexed afresh, since NewBranch may have moved the lists. The swaps pass storage
            // around between the slot, `source` and `scratch` without copying; what scratch
            // receives here is stale and is cleared before the next use.
            boltBranches[static_cast<size_t>(b)].swap(scratch);
        }
        m *= 0.5f;
    }
    for (int b = 0; b < branchCount; ++b) {
        const std::vector<LightningSegment>& branch = boltBranches[static_cast<size_t>(b)];
        if (branch.empty()) continue;
        points.clear();
        points.push_back(branch.front().start);
        // Each piece starts where the one before it ends, so the first start and then the ends
        // describe the whole branch.
        for (const LightningSegment& seg : branch) points.push_back(seg.end);
        LineSubLightning* sub = TakeBranchObject();
        // Gives up on the rest of the generation, so a missing template logs one error per
        // generation and not one per branch.
        if (!sub) return;
        // Splitting copies intensity and widths unchanged, so the first piece speaks for its whole
        // branch.
        const LightningSegment& first = branch.front();
        sub->CreateSubLightning(points, ColorLightning, first.intensity, first.width, first.glowWidth,
                                MaxTimeLifeSubLightning, SortingLayer, OrderLayer);
    }
}

// Looks for a faded branch first and builds a new one only when none is free, so the list grows to
// the largest number shown at one time.
LineSubLightning* Lightning::TakeBranchObject() {
    for (auto& h : branchObjects) {
        LineSubLightning* sub = h.get();
        if (sub && !sub->object().activeSelf() && !sub->object().IsDestroyed()) {
            sub->object().SetActive(true);
            return sub;
        }
    }
    engine::Object* o = engine().Instantiate(MolniyaLych, &object());
    LineSubLightning* sub = o ? o->GetComponent<LineSubLightning>() : nullptr;
    if (!sub) {
        // An object without the branch component is of no use here and would otherwise stay behind
        // with each failed attempt.
        if (o) engine().Destroy(o);
        engine::LogError("powers", engine::Cat("lightning: no branch template ", MolniyaLych));
        return nullptr;
    }
    o->transform().localPosition = Vec3{0.0f, 0.0f, 0.0f};
    branchObjects.emplace_back(sub);
    return sub;
}

void Lightning::DropBranches() {
    for (auto& h : branchObjects)
        if (LineSubLightning* sub = h.get()) sub->object().SetActive(false);
}

// Counts fading branches of earlier generations too, so the result can exceed BranchCount().
int Lightning::LiveBranchCount() const {
    int n = 0;
    for (const auto& h : branchObjects)
        if (const LineSubLightning* sub = h.get(); sub && sub->object().activeSelf()) ++n;
    return n;
}

void Lightning::FixedUpdate() {
    if (!isPlaying) return;
    float dt = engine().time().fixedDeltaTime;
    lifeTimer += dt;
    regenTimer += dt;
    // Checked before the regeneration below, so a bolt that ends in this step does not build one
    // more generation.
    if (lifeTimer >= MaxTimeLifeLightning) {
        if (!HasLoop) {
            // Back to the pool with nothing left showing.
            isPlaying = false;
            DropBranches();
            object().SetActive(false);
            return;
        }
        isPlaying = true;
        // A loop restarts the life alone: the ends, the visible branches and regenTimer carry on.
        // Regeneration is switched on again here, so a stop lasts no longer than the current
        // round.
        stopRegenerating = false;
        lifeTimer = 0.0f;
    }
    // The timer restarts from 0 and drops the excess, so intervals round up to whole steps: with a
    // step of 0.02 s, the default 0.11 is reached at 0.12.
    if (!stopRegenerating && regenTimer >= DeltaTimeNextSubLightning) GenerateBolt();
}

void RegisterLightningComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<Lightning>("Lightning");
    r.Register<LineSubLightning>("LineSubLightning");
}

} // namespace powers
