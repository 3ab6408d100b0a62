#pragma once
// Small screen pieces used by the HUD, the levels and the menus: a tutorial arrow that points
// at a spot for a while, a full-screen fader that outlives scene changes, an object that
// follows a unit, an object pair switched by the distribution channel, and the safe-area
// inset of one notched screen size.
#include "bridge/BridgeContext.h"
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Canvas;
class Object;
class RectTransform;
} // namespace engine

namespace units {
class Unit;
}

namespace control {

class TutorialArrow : public engine::Component {
public:
    // The live arrow; cleared when it is destroyed.
    inline static TutorialArrow* instance = nullptr;

    ~TutorialArrow() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // Shows the arrow with its tip `distance` short of target, coming from originTransform's
    // side, for `duration` seconds from now (a later call starts the time again). A target
    // with a size (`halfSize`, half its width and height) keeps the tip `distance` outside
    // its edge, so the arrow stands beside a button rather than over its face. `acrossRow`
    // brings the arrow straight up or down from originTransform's height instead, for a
    // button set in a row: coming in slantwise it would stand over the neighbour.
    void PointAt(engine::Vec3 target, float distance, float duration, engine::Vec2 halfSize = {}, bool acrossRow = false);
    // Points at a HUD button from `distance` battle units outside its edge (its queue's cancel
    // cross counted in); a button in a row of them is reached from straight below or above.
    void PointAtButton(engine::Object& button, float distance, float duration);

    // The arrow's distances are in battle units; on the HUD canvas one is this many pixels.
    static constexpr float PIXELS_PER_UNIT = 36.0f;

    engine::Handle<engine::RectTransform> originTransform;
    float shownTime = 0.0f;
    float duration = 0.0f;
};

class FadeOutIn : public engine::Component {
public:
    static constexpr float FADE_OUT_STEP = 0.02f;
    static constexpr float FADE_IN_STEP = 0.03f;
    static constexpr float GONE_ALPHA = 0.01f;

    void Start() override;
    void Update() override;
    void StartFadeOut() { isFadingOut = true; }
    // One fade-in step toward full cover.
    void FadeIn();

    bool isFadingOut = false;
};

class FollowUnit : public engine::Component {
public:
    void Update() override;

    engine::Handle<units::Unit> unit;
    engine::Vec3 offset;
    void Configure(const engine::Fields& fields) override;
};

class HideInPlatform : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void LateUpdate() override;

    bridge::DistributionChannel platform = bridge::DistributionChannel::None;
    engine::Handle<engine::Object> showObj, HideObj;
};

class AutoSetAnchorPosForIphonex : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    // The insets for a screen size (pixels); false for every size but the notched one.
    bool Apply(int screenWidth, int screenHeight);

    engine::Handle<engine::Canvas> mCanvas;
};

} // namespace control
