#pragma once
// A lightning bolt between two points: a jagged polyline with random side branches, made
// again every fraction of a second while the bolt lives, so it flickers. Each branch of a
// generation is drawn by one LineSubLightning (a core line and a glow line, each with a cap
// at both ends) that fades out over its life. The bolt keeps its branch objects as children
// and reuses the faded ones, so a storm of bolts builds a few hundred objects once and then
// nothing more. At the end of its life a bolt deactivates (its pool takes it back) and drops
// every branch it still shows.
#include "engine/base/Random.h"
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class LineRenderer;
}

namespace powers {

// One straight piece of a branch.
struct LightningSegment {
    engine::Vec3 start;
    engine::Vec3 end;
    float intensity = 1.0f; // 1 for the main branch, ÷ 1.5 for each generation of side branch
    float width = 0.0f;
    float glowWidth = 0.0f;
};

// One branch of one generation: the core and glow polylines with their caps, fading out.
class LineSubLightning : public engine::Component {
public:
    // Template fields: the six child references "StartPointSp", "CenterPointSp",
    // "EndPointSp" and the same with "_glow"; each child carries a line renderer.
    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void FixedUpdate() override;

    void CreateSubLightning(const std::vector<engine::Vec3>& points, engine::Color colour, float intensity,
                            float width, float glowWidth, float life, const std::string& sortingLayer, int order);
    // Alpha of the glow: intensity × the share of the life still to run; the core is white
    // at twice that (painted at most opaque).
    void UpdateFade();
    // Back to the bolt's spare branches.
    void Finish();

    engine::Object* StartPointSp = nullptr;
    engine::Object* CenterPointSp = nullptr;
    engine::Object* EndPointSp = nullptr;
    engine::Object* StartPointSp_glow = nullptr;
    engine::Object* CenterPointSp_glow = nullptr;
    engine::Object* EndPointSp_glow = nullptr;
    engine::LineRenderer* startCapLine = nullptr;
    engine::LineRenderer* centerLine = nullptr;
    engine::LineRenderer* endCapLine = nullptr;
    engine::LineRenderer* startCapGlowLine = nullptr;
    engine::LineRenderer* centerGlowLine = nullptr;
    engine::LineRenderer* endCapGlowLine = nullptr;
    engine::Color boltColour = engine::Color::White();
    engine::Color whiteColour = engine::Color::White();
    bool isPlaying = false;
    bool isFinished = false;
    float lifeTime = 0.6f;
    float elapsed = 0.0f;
    float intensity = 1.0f;

private:
    void TakeRenderers();
    std::array<engine::LineRenderer*, 3> Cores() const { return {startCapLine, centerLine, endCapLine}; }
    std::array<engine::LineRenderer*, 3> Glows() const { return {startCapGlowLine, centerGlowLine, endCapGlowLine}; }
};

class Lightning : public engine::Component {
public:
    enum class TypeMode { _2D = 0, _3D = 1 };

    // Template fields: the names below ("MolniyaLych" is the branch template's name,
    // "TypeModeLightning" "_2D" or "_3D").
    void Configure(const engine::Fields& fields) override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Starts a bolt from start to end: both timers from 0, the first generation at once.
    void Create(engine::Vec3 start, engine::Vec3 end);
    // Move an end for the next generation.
    void SetStartPos(engine::Vec3 p) { startPos = p; }
    void SetEndPos(engine::Vec3 p) { endPos = p; }
    // A new generation between the current ends; the last one's branches fade on their own.
    void GenerateBolt();
    // Deactivates every branch object still showing.
    void DropBranches();
    // Branch objects of this bolt that still show.
    int LiveBranchCount() const;
    // The branches of the current generation (boltBranches holds spare ones beyond it).
    int BranchCount() const { return branchCount; }

    std::string MolniyaLych = "Effects/LightningBranch";
    TypeMode TypeModeLightning = TypeMode::_2D;
    std::string SortingLayer = "Effects";
    int OrderLayer = 10;
    float MaxTimeLifeLightning = 1.0f;
    float DeltaTimeNextSubLightning = 0.11f;
    float MaxTimeLifeSubLightning = 0.6f;
    bool HasLoop = false;
    engine::Color ColorLightning{0.0f, 0.0f, 1.0f, 1.0f};
    int QuantityIterations = 5;
    float OffsetLine = 0.8f;
    float OffsetPlusDistanseLine = 0.0f;
    float AngleAdditionalLightning = 10.0f;
    float LengthScaleAdditionalLightning = 0.7f;
    float ProbabilityAdditionalLightning = 0.25f;
    float WidthLightning = 0.148f;
    float WidthLightningGlow = 0.148f;

    bool isPlaying = false;
    bool stopRegenerating = false;
    float lifeTimer = 0.0f;
    float regenTimer = 0.0f;
    engine::Vec3 startPos;
    engine::Vec3 endPos;
    // Branch 0 is the main one; only the first BranchCount() entries belong to the current
    // generation (the rest keep their storage for the next).
    std::vector<std::vector<LightningSegment>> boltBranches;
    // Its own generator: the bolt's shape is looks only and never draws from the rule stream.
    engine::Random random;
    bool seeded = false; // a test may seed `random` itself and set this

private:
    float Uniform(float lo, float hi);
    LineSubLightning* TakeBranchObject();
    std::vector<LightningSegment>& NewBranch();

    int branchCount = 0;
    std::vector<LightningSegment> source, scratch;
    std::vector<engine::Vec3> points;
    std::vector<engine::Handle<LineSubLightning>> branchObjects;
};

// Registers "Lightning" and "LineSubLightning".
void RegisterLightningComponents();

} // namespace powers
