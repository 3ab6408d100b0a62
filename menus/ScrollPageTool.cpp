/*
 * Moves a strip of equal pages so that it comes to rest on a page, after a drag, a button, a
 * message or a turn of the wheel. Apart from the drag, these requests go through ScrollToPage,
 * which clamps the index, updates the buttons and either places the strip or starts the scrolling
 * routine. A drag picks its page with NearestPage and starts the same routine. targetIndex is the
 * page the strip rests on or is heading for, and pageSize must be set before a page position is
 * computed. At most one routine moves the strip, so a running one is stopped before the next
 * begins.
 */
#include "menus/ScrollPageTool.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace menus {

namespace {
// Releasing within this share of a page of where the strip rests is "not moved".
constexpr float AT_REST = 1e-3f;
} // namespace

// ---- curve ----------------------------------------------------------------------------------

float EasingCurve::Evaluate(float t) const {
    // Without keys the curve is the straight line, so the scroll still runs from start to end.
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two returns above leave t strictly between the first and last time, so the search ends
    // on a key inside the list.
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // s is the share of the piece already covered; the tangents are slopes per unit of time, hence
    // the factor span. Keys (0, 0) and (1, 1) with flat tangents give 0.15625 at t = 0.25, while
    // the default tangents of 1 give the straight line's 0.25.
    const float s = (t - a.time) / span, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

void EasingCurve::ReadKeys(const engine::Fields& fields, const char* key) {
    if (!fields.Has(key) || !fields.json()[key].is_array()) return;
    std::vector<Key> read;
    std::vector<bool> hasTangents;
    for (const auto& k : fields.json()[key]) {
        // A malformed entry is skipped on its own; the other keys still count.
        if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) continue;
        Key out{k[0].get<float>(), k[1].get<float>()};
        const bool tangents = k.size() >= 4 && k[2].is_number() && k[3].is_number();
        if (tangents) out.inTangent = k[2].get<float>(), out.outTangent = k[3].get<float>();
        read.push_back(out);
        hasTangents.push_back(tangents);
    }
    // With no usable key the curve already in place stays.
    if (read.empty()) return;
    std::sort(read.begin(), read.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    for (size_t i = 0; i < read.size(); ++i) {
        if (hasTangents[i]) continue;
        float slope = 0.0f;
        // The slope runs from the key before to the key after: with neighbours (0, 0) and (1, 1),
        // a middle key gets slope 1 whatever its own value. End keys stay at 0.
        if (i > 0 && i + 1 < read.size() && read[i + 1].time > read[i - 1].time)
            slope = (read[i + 1].value - read[i - 1].value) / (read[i + 1].time - read[i - 1].time);
        read[i].inTangent = read[i].outTangent = slope;
    }
    keys = std::move(read);
}

// ---- strip ----------------------------------------------------------------------------------

void ScrollPageTool::Configure(const engine::Fields& fields) {
    scrollTransformRect = fields.ComponentRef<engine::RectTransform>("scrollTransformRect");
    baseRect = fields.ComponentRef<engine::RectTransform>("baseRect");
    fields.Read("spacing", spacing);
    fields.Read("durationFrame", durationFrame);
    pageLastButton = fields.ComponentRef<engine::Button>("pageLastButton");
    pageNextButton = fields.ComponentRef<engine::Button>("pageNextButton");
    curve.ReadKeys(fields, "curve");
    std::string axis;
    fields.Read("mAxis", axis);
    if (axis == "Horizontal") mAxis = ScrollAxis::Horizontal;
    else if (axis == "Vertical") mAxis = ScrollAxis::Vertical;
    fields.Read("mScale", mScale);
    scrollEvent.SetPersistentCalls(engine::ReadPersistentCalls(fields, "scrollEvent", object()));
}

void ScrollPageTool::Awake() {
    // The size comes first, because ScrollToPage places the strip by a stride computed from
    // pageSize.
    if (baseRect) pageSize = baseRect->size();
    ScrollToPage(0, false);
    targetIndex = NearestPage();
    BindPageButtons();
}

void ScrollPageTool::LateUpdate() {
    if (!baseRect) return;
    PageByWheel();
    // The view follows the window: a new page size moves the pages, so the strip snaps back
    // onto its page at the new stride.
    const engine::Vec2 size = baseRect->size();
    if (size.x == pageSize.x && size.y == pageSize.y) return;
    pageSize = size;
    if (!IsScrolling() && scrollTransformRect && PageCount() > 0)
        scrollTransformRect->SetAnchoredPosition(PagePosition(targetIndex));
}

void ScrollPageTool::PageByWheel() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    const engine::Vec2 notches = input->mouseScrollDelta();
    // Down (or right) turns to the next page, up (or left) back, one page a turn of the
    // wheel, and only while the pointer is over the strip.
    const int step = notches.y != 0.0f ? (notches.y > 0.0f ? -1 : 1) : notches.x != 0.0f ? (notches.x > 0.0f ? 1 : -1) : 0;
    // baseRect is used unchecked here; LateUpdate returns before this call when it is gone.
    if (step == 0 || !baseRect->ContainsWorldPoint(input->mousePosition())) return;
    if (step > 0) NextPage();
    else PreviousPage();
}

void ScrollPageTool::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "PreviousPage") PreviousPage();
    else if (method == "NextPage") NextPage();
}

int ScrollPageTool::PageCount() const {
    return scrollTransformRect ? static_cast<int>(scrollTransformRect->object().children().size()) : 0;
}

float ScrollPageTool::PageStride() const { return (Axis() == 0 ? pageSize.x : pageSize.y) + spacing; }

engine::Vec2 ScrollPageTool::PagePosition(int index) const {
    // Later pages lie at negative x or positive y: with a stride of 300, page 2 rests at (-600, 0)
    // or (0, 600).
    const float along = PageStride() * static_cast<float>(index);
    return Axis() == 0 ? engine::Vec2{-along, 0.0f} : engine::Vec2{0.0f, along};
}

float ScrollPageTool::CurrentPagePosition() const {
    if (!scrollTransformRect) return 0.0f;
    const float stride = PageStride();
    // A view without size or spacing has no stride to divide by.
    if (stride == 0.0f) return 0.0f;
    const engine::Vec2 at = scrollTransformRect->anchoredPosition();
    return (Axis() == 0 ? at.x : at.y) / stride;
}

int ScrollPageTool::NearestPage() const {
    const int pages = PageCount();
    if (pages <= 0) return 0;
    const float c = CurrentPagePosition();
    // Dragged back beyond the first page, the position has the sign opposite to that of the later
    // pages, and fabs below would take it for one of them.
    if ((mAxis == ScrollAxis::Vertical && c < 0.0f) || (mAxis == ScrollAxis::Horizontal && c > 0.0f)) return 0;
    // The thresholds favour the direction of the drag. From page 1, moving on to 1.3 passes the
    // 0.2 mark and gives page 2, while 1.15 returns to 1; moving back to 0.5 gives page 0, while
    // 0.7 returns to 1.
    const float a = std::fabs(c);
    const float f = a - std::floor(a);
    int page;
    // Released where a page rests: that page, whichever way the last scroll went.
    if (f <= AT_REST || f >= 1.0f - AT_REST) page = static_cast<int>(std::lround(a));
    else if (a > static_cast<float>(targetIndex)) page = static_cast<int>(std::floor(a)) + (f > 0.2f ? 1 : 0);
    else page = static_cast<int>(std::ceil(a)) - (f < 0.6f ? 1 : 0);
    return std::clamp(page, 0, pages - 1);
}

// The id alone is not enough: a routine that ends early because the strip is gone leaves it set,
// so the engine is asked too.
bool ScrollPageTool::IsScrolling() const { return scrolling != 0 && engine().RoutineRunning(scrolling); }

void ScrollPageTool::StopScrolling() {
    if (scrolling != 0) StopRoutine(scrolling);
    scrolling = 0;
}

void ScrollPageTool::OnBeginDrag(engine::PointerEventData& data) {
    (void)data;
    // A scroll still running would pull the strip away from the pointer.
    StopScrolling();
}

void ScrollPageTool::OnEndDrag(engine::PointerEventData& data) {
    (void)data;
    if (PageCount() <= 0) return;
    // NearestPage compares the position with the old targetIndex to tell which way the drag went,
    // so it must run before the assignment.
    targetIndex = NearestPage();
    StopScrolling();
    scrolling = StartRoutine(ScrollToPageRoutine());
}

void ScrollPageTool::ScrollToPage(int index, bool animate) {
    StopScrolling();
    const int pages = PageCount();
    if (pages <= 0) {
        // Nothing to page through: neither button leads anywhere.
        targetIndex = 0;
        if (pageLastButton) pageLastButton->SetInteractable(false);
        if (pageNextButton) pageNextButton->SetInteractable(false);
        return;
    }
    targetIndex = std::clamp(index, 0, pages - 1);
    UpdatePageButtons(targetIndex);
    if (animate) scrolling = StartRoutine(ScrollToPageRoutine());
    else if (scrollTransformRect) scrollTransformRect->SetAnchoredPosition(PagePosition(targetIndex));
}

// The index may fall outside the strip, since ScrollToPage clamps it. On the first page this
// scrolls to the same place and still fires scrollEvent.
void ScrollPageTool::PreviousPage() { ScrollToPage(targetIndex - 1, true); }
void ScrollPageTool::NextPage() { ScrollToPage(targetIndex + 1, true); }

void ScrollPageTool::UpdatePageButtons(int index) {
    const int pages = PageCount();
    if (pageLastButton) pageLastButton->SetInteractable(index > 0);
    if (pageNextButton) pageNextButton->SetInteractable(index < pages - 1);
}

void ScrollPageTool::BindPageButtons() {
    // A second listener on the same button would turn two pages with one click.
    if (buttonsBound) return;
    buttonsBound = true;
    if (pageLastButton) pageLastButton->onClick.AddListener([this] { PreviousPage(); });
    if (pageNextButton) pageNextButton->onClick.AddListener([this] { NextPage(); });
}

engine::Routine ScrollPageTool::ScrollToPageRoutine() {
    if (!scrollTransformRect) co_return;
    const int k = Axis();
    // A length of no frames lands at once. The steps are counted, so ten steps of a tenth
    // reach the end exactly.
    const float step = durationFrame > 0 ? std::max(0.01f, 1.0f / static_cast<float>(durationFrame)) : 1.0f;
    int steps = 0;
    float t = durationFrame > 0 ? 0.0f : 1.0f;
    const engine::Vec2 start = scrollTransformRect->anchoredPosition();
    const float from = k == 0 ? start.x : start.y;
    const engine::Vec2 target = PagePosition(targetIndex);
    const float to = k == 0 ? target.x : target.y;
    for (;;) {
        if (!scrollTransformRect) co_return;
        engine::Vec2 v;
        if (t >= 1.0f) {
            (k == 0 ? v.x : v.y) = to;
            scrollTransformRect->SetAnchoredPosition(v);
            // Cleared before the event, so a listener sees the strip at rest, and one that starts
            // another scroll neither stops this routine nor loses the new id.
            scrolling = 0;
            scrollEvent.Invoke();
            co_return;
        }
        (k == 0 ? v.x : v.y) = from + (to - from) * std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
        // t advances after the position is computed, so the first pass draws the curve at 0. With
        // ten frames the strip is eased at 0 to 0.9 and lands on the eleventh pass.
        t = std::min(1.0f, static_cast<float>(++steps) * step);
        scrollTransformRect->SetAnchoredPosition(v);
        co_await engine::EndOfFrame{};
    }
}

} // namespace menus
