/*
 * Implements small independent screen components, most of which do their work in a per-frame
 * callback. The tutorial arrow is placed once by PointAt and then waits for FixedUpdate to switch
 * it off when its time is up; PointAtButton works out a button's box and hands over to PointAt.
 * The fader, the unit follower and the channel switch act from Update or LateUpdate, while the
 * screen inset is applied once in Awake.
 */
#include "control/ScreenComponents.h"

#include "bridge/AdManager.h"
#include "control/HudController.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace control {

// ---- TutorialArrow ----------------------------------------------------------------------

TutorialArrow::~TutorialArrow() {
    // The comparison keeps an old arrow from clearing the pointer after a newer one has taken it
    // over.
    if (instance == this) instance = nullptr;
}

void TutorialArrow::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialArrow::Configure(const engine::Fields& fields) {
    originTransform = engine::Handle<engine::RectTransform>(fields.ComponentRef<engine::RectTransform>("originTransform"));
}

void TutorialArrow::Start() {
    // The arrow starts hidden and stays so until PointAt activates it.
    object().SetActive(false);
    instance = this;
}

// Aims along the line from the origin to the target and stops short of the target's edge. With
// origin (0, 0), target (300, 400), half size (60, 40) and distance 36, the direction is (0.6,
// 0.8), the edge lies min(100, 50) = 50 from the centre, and the tip lands 86 back at (248.4,
// 331.2).
void TutorialArrow::PointAt(engine::Vec3 target, float distance, float seconds, engine::Vec2 halfSize, bool acrossRow) {
    duration = seconds;
    object().SetActive(true);
    engine::Vec2 origin = originTransform ? originTransform->transform().position().XY() : engine::Vec2{};
    engine::Vec2 d = (target.XY() - origin).Normalized();
    if (acrossRow) d = engine::Vec2{0.0f, target.y >= origin.y ? 1.0f : -1.0f};
    // Radians to degrees; at 0 degrees the arrow points along positive x.
    transform().SetRotation(std::atan2(d.y, d.x) * 57.29578f);
    engine::Vec3 p = transform().position();
    // Where the line from the origin enters the target's box, measured from its centre.
    float edge = 0.0f;
    if (halfSize.x > 0.0f || halfSize.y > 0.0f) {
        float ax = std::fabs(d.x) > 1e-4f ? halfSize.x / std::fabs(d.x) : std::numeric_limits<float>::max();
        float ay = std::fabs(d.y) > 1e-4f ? halfSize.y / std::fabs(d.y) : std::numeric_limits<float>::max();
        edge = std::min(ax, ay);
    }
    engine::Vec2 tip = target.XY() - d * (distance + edge);
    transform().SetPosition(engine::Vec3{tip.x, tip.y, p.z});
    // A repeated call moves this mark forward, so FixedUpdate measures the duration from the
    // latest one.
    shownTime = engine().time().time;
}

void TutorialArrow::PointAtButton(engine::Object& button, float distance, float seconds) {
    engine::Rect bounds = engine::RectOf(button).WorldBounds();
    // A build button's cancel cross hangs below its corner while units are queued: the arrow
    // keeps clear of it too.
    if (auto* queue = button.GetComponent<UnitQueueButton>(); queue && queue->cancelButton && queue->cancelButton->object().activeInHierarchy()) {
        engine::Rect cross = engine::RectOf(queue->cancelButton->object()).WorldBounds();
        // The smallest box around both, so its centre and half size shift toward the cross as
        // well.
        bounds = engine::Rect::FromMinMax(engine::Vec2{std::min(bounds.x, cross.x), std::min(bounds.y, cross.y)},
                                          engine::Vec2{std::max(bounds.max().x, cross.max().x), std::max(bounds.max().y, cross.max().y)});
    }
    // The build buttons, the stance toggles and the power cards stand side by side.
    const engine::Object* parent = button.parent();
    const bool inRow = parent && parent->GetComponent<engine::HorizontalLayoutGroup>();
    // PointAt works in canvas pixels here: a distance of 1.5 becomes 54.
    PointAt(engine::Vec3{bounds.center().x, bounds.center().y, 0.0f}, distance * PIXELS_PER_UNIT, seconds, bounds.size() * 0.5f, inRow);
}

void TutorialArrow::FixedUpdate() {
    if (engine().time().time - shownTime > duration) object().SetActive(false);
}

// ---- FadeOutIn --------------------------------------------------------------------------

void FadeOutIn::Start() { object().DontDestroyOnLoad(); }

// Once started, alpha keeps 98 percent of its value per Update. From 1 it takes 228 updates to
// fall below 0.01, when the object is destroyed; the pace follows the frame count, not the clock.
void FadeOutIn::Update() {
    if (!isFadingOut) return;
    auto* group = object().GetComponentInChildren<engine::CanvasGroup>(true);
    if (!group) return;
    group->alpha = engine::Lerp(group->alpha, 0.0f, FADE_OUT_STEP);
    if (group->alpha < GONE_ALPHA) engine().Destroy(&object());
}

// Covers 3 percent of the remaining way per call, so the caller has to repeat it: from 0 the first
// call gives 0.03, the second 0.0591.
void FadeOutIn::FadeIn() {
    if (auto* group = object().GetComponentInChildren<engine::CanvasGroup>(true))
        group->alpha = engine::Lerp(group->alpha, 1.0f, FADE_IN_STEP);
}

// ---- FollowUnit -------------------------------------------------------------------------

void FollowUnit::Configure(const engine::Fields& fields) {
    fields.Read("offset", offset);
    unit = engine::Handle<units::Unit>(fields.ComponentRef<units::Unit>("unit"));
}

void FollowUnit::Update() {
    if (units::Unit* u = unit.get()) transform().SetPosition(u->transform().position() + offset);
}

// ---- HideInPlatform ---------------------------------------------------------------------

void HideInPlatform::Configure(const engine::Fields& fields) {
    std::string name;
    fields.Read("platform", name);
    if (!name.empty())
        if (auto parsed = bridge::ParseDistributionChannel(name)) platform = *parsed;
    showObj = engine::Handle<engine::Object>(fields.ObjectRef("showObj"));
    HideObj = engine::Handle<engine::Object>(fields.ObjectRef("HideObj"));
}

// Runs each frame, so showObj follows the channel even if other code switches it. HideObj is
// turned off on a match and otherwise left as it is.
void HideInPlatform::LateUpdate() {
    bool match = bridge::AdManager::instance(engine()).platform == platform;
    if (showObj) showObj->SetActive(match);
    if (match && HideObj) HideObj->SetActive(false);
}

// ---- AutoSetAnchorPosForIphonex ---------------------------------------------------------

void AutoSetAnchorPosForIphonex::Configure(const engine::Fields& fields) {
    mCanvas = engine::Handle<engine::Canvas>(fields.ComponentRef<engine::Canvas>("mCanvas"));
}

void AutoSetAnchorPosForIphonex::Awake() {
    auto* input = engine().Get<engine::InputSystem>();
    if (input) Apply(input->windowWidth(), input->windowHeight());
}

// Compares the size exactly in both orientations; any other size returns before the rectangle is
// touched.
bool AutoSetAnchorPosForIphonex::Apply(int screenWidth, int screenHeight) {
    float h = mCanvas ? mCanvas->referenceResolution.y : engine::UI_SCREEN_SIZE.y;
    engine::Vec2 lower, upper;
    if (screenWidth == 1125 && screenHeight == 2436) {
        lower = {0.0f, h * 0.054187194f};
        upper = {0.0f, -h * 0.054187194f};
    } else if (screenWidth == 2436 && screenHeight == 1125) {
        lower = {h / 1125.0f * 132.0f, h * 0.056f};
        upper = {-h / 1125.0f * 132.0f, 0.0f};
    } else {
        return false;
    }
    // Offsets of the corners from the anchors: size and anchored position follow from them.
    engine::RectTransform& rt = engine::RectOf(object());
    engine::Vec2 size = upper - lower;
    // In the sideways case with a reference height of 1125, lower is (132, 63) and upper (-132,
    // 0), which gives a size delta of (-264, -63). With a centred pivot the anchored position is
    // then (0, 31.5).
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(engine::Vec2{lower.x + size.x * rt.pivot().x, lower.y + size.y * rt.pivot().y});
    return true;
}

} // namespace control
