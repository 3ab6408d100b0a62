/*
 * Builds a jagged crack between two points and hands it to a line renderer as one polyline, with a
 * separate component that lowers a renderer's alpha over time. Setup and StartLightning both store
 * the ends and run BuildCrack, which fills the piece list and ends in ApplyCrackToLine, where the
 * list is turned into points and emptied. The random offsets come from the effect's own generator,
 * so Awake has to seed it before the first build.
 */
#include "powers/lines/EarthquakeEffect.h"
#include "powers/lines/Lightning.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace powers {

using engine::Vec3;

namespace {
constexpr float DEG_TO_RAD = 0.017453292f;

// The operand order matters: RotateAbout relies on k x v, and swapping the two would turn the
// other way.
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A vector too short to have a direction becomes zero instead of being divided by almost nothing.
Vec3 Normalized(Vec3 v) {
    float len = v.Length();
    return len > 1e-6f ? v * (1.0f / len) : Vec3{};
}
// v turned about the unit axis k by `degrees` (Rodrigues' formula).
Vec3 RotateAbout(Vec3 v, Vec3 k, float degrees) {
    float a = degrees * DEG_TO_RAD;
    float c = std::cos(a), s = std::sin(a);
    return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1.0f - c));
}
} // namespace

void EarthquakeEffect::Configure(const engine::Fields& fields) {
    fields.Read("segment", segment);
    fields.Read("chaosFactor", chaosFactor);
}

void EarthquakeEffect::Awake() {
    // Seeded from the cosmetic stream: two cracks differ, and no rule ever sees these draws.
    random.Seed(engine().cosmeticRandom().NextBits());
}

void EarthquakeEffect::Setup(Vec3 start, Vec3 end, float duration) {
    (void)duration;
    crackLine = object().GetComponent<engine::LineRenderer>();
    if (crackLine) {
        crackLine->startColor = engine::Color::Black();
        crackLine->endColor = engine::Color::Black();
        // Empties the line first, so no points of an earlier crack remain if the build yields
        // none.
        crackLine->SetPositionCount(0);
    }
    direction = end.x - start.x < 0.0f ? -1.0f : 1.0f;
    startPos = start;
    endPos = end;
    BuildCrack();
}

// Leaves the line's colours and `direction` as the last Setup set them.
void EarthquakeEffect::StartLightning(Vec3 start, Vec3 end) {
    startPos = start;
    endPos = end;
    BuildCrack();
}

double EarthquakeEffect::NextDouble() {
    // 24 random bits: uniform in [0, 1), never 1.
    return static_cast<double>(random.NextBits() >> 8) / 16777216.0;
}

Vec3 EarthquakeEffect::AnyPerpendicular(Vec3 v) {
    if (v == Vec3{}) return {1.0f, 0.0f, 0.0f};
    float ax = std::abs(v.x), ay = std::abs(v.y), az = std::abs(v.z);
    // Two components are set to 1 and the third is solved so that the dot product with v is 0. The
    // divisor cannot be 0: it is the largest component in the first two cases, and in the last az
    // is greater than ay. For v = (1, 0, 0) this gives (0, 1, 1) before normalizing.
    Vec3 p;
    if (ax >= ay && ay >= az) p = {-(v.y + v.z) / v.x, 1.0f, 1.0f};
    else if (ay >= az) p = {1.0f, -(v.x + v.z) / v.y, 1.0f};
    else p = {1.0f, 1.0f, -(v.x + v.y) / v.z};
    return Normalized(p);
}

Vec3 EarthquakeEffect::RandomCrackOffset(Vec3 s, Vec3 e, float amp) {
    Vec3 d = Normalized(e - s);
    Vec3 p = AnyPerpendicular(d);
    // Two statements fix the order of the draws, length first and angle second; inside one product
    // the order would be unspecified.
    double r1 = NextDouble();
    double r2 = NextDouble();
    return RotateAbout(p, d, static_cast<float>(r2 * 360.0)) * ((static_cast<float>(r1) + 0.1f) * amp);
}

void EarthquakeEffect::BuildCrack() {
    pieces.clear();
    pieces.emplace_back(startPos, endPos);
    if (segment >= 1 && segment <= 8) {
        // Taken before the loop, because the loop overwrites startPos and endPos. A crack 10 long
        // with chaosFactor 0.15 starts at 1.5, then 0.75, and so on.
        float amp = (endPos - startPos).Length() * chaosFactor;
        // The list holds the generations one after another, and `first` marks where the newest
        // begins. With segment 2 it grows from 1 to 3 to 7 pieces and `first` ends at 3, so the
        // erase leaves the last 4.
        size_t first = 0;
        for (int pass = 0; pass < segment; ++pass) {
            size_t count = pieces.size();
            for (size_t i = first; i < count; ++i) {
                // A copy, not a reference: the emplace_back calls below may move the list's
                // storage.
                auto [s, e] = pieces[i];
                startPos = s;
                endPos = e;
                Vec3 mid = (s + e) * 0.5f + RandomCrackOffset(s, e, amp);
                pieces.emplace_back(s, mid);
                pieces.emplace_back(mid, e);
            }
            first = count;
            amp *= 0.5f;
        }
        pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(first));
    }
    ApplyCrackToLine();
}

void EarthquakeEffect::ApplyCrackToLine() {
    // StartLightning can be called without a Setup before it, so the line may not have been looked
    // up yet.
    if (!crackLine) crackLine = object().GetComponent<engine::LineRenderer>();
    if (crackLine) {
        std::vector<Vec3> points;
        if (!pieces.empty()) {
            // Neighbouring pieces share a point, so n pieces need n + 1 points: 64 pieces at
            // segment 6 give 65.
            points.reserve(pieces.size() + 1);
            points.push_back(pieces.front().first);
            for (const auto& piece : pieces) points.push_back(piece.second);
        }
        crackLine->SetPositions(std::move(points));
    }
    pieces.clear();
}

void FadeLineOut::Configure(const engine::Fields& fields) {
    fields.Read("seconds", seconds);
    fields.Read("delay", delay);
    if (seconds <= 0.0f) seconds = 0.01f; // a zero fade would divide by zero; it just vanishes
}

void FadeLineOut::Awake() { fading = object().GetComponent<engine::RendererComponent>(); }

void FadeLineOut::OnEnable() {
    elapsed = 0.0f;
    if (fading) fading->alpha = 1.0f;
}

void FadeLineOut::Update() {
    elapsed += engine().time().deltaTime;
    // The clamp holds full alpha through the delay and zero after the end. With delay 0.5 and
    // seconds 1, alpha is 1 at 0.5 s, 0.5 at 1 s and 0 from 1.5 s on.
    float share = std::clamp((elapsed - delay) / seconds, 0.0f, 1.0f);
    if (fading) fading->alpha = 1.0f - share;
}

void GroundSlam::Start() {
    selfParticleSystem = object().GetComponent<engine::ParticleSystem>();
    instance = this;
}

void GroundSlam::OnDestroy() {
    // If a newer copy has started since, `instance` points to that one and must survive the end of
    // this one.
    if (instance == this) instance = nullptr;
}

void RegisterLineEffectComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<EarthquakeEffect>("EarthquakeEffect");
    r.Register<FadeLineOut>("FadeLineOut");
    r.Register<GroundSlam>("GroundSlam");
    r.Register<Rain>("Rain");
    RegisterLightningComponents();
}

} // namespace powers
