/*
 * Scrolls a list by a single offset along its axis and keeps entries just for the indices that fit
 * the view. Dragging, a fling and a snap glide move the offset, in OnDrag or LateUpdate, and
 * UpdateShownItems then turns it into items: it releases those outside the window, asks the
 * factory for new ones and places them. The factory is expected to take its objects from
 * NewListViewItem, since Release returns only those to the idle pool.
 */
#include "engine/ui/ListView.h"

#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this speed (units a second) a fling has done its work and the snap takes over.
constexpr float SNAP_SPEED = 250.0f;
} // namespace

void ListView::Configure(const Fields& fields) {
    fields.Read("horizontal", horizontal);
    fields.Read("itemSize", itemSize);
    fields.Read("spacing", spacing);
    fields.Read("snapToCentre", snapToCentre);
    fields.Read("snapSeconds", snapSeconds);
    fields.Read("decelerationRate", decelerationRate);
    fields.Read("wheel", wheel);
}

void ListView::InitListView(int itemCount, ItemFactory itemFactory) {
    // Releasing first lets the new factory draw on the old items. The offset is kept as far as the
    // new count allows: five items at a stride of 320 end at 1280.
    for (ShownItem& s : shown) Release(s);
    shown.clear();
    count = std::max(0, itemCount);
    factory = std::move(itemFactory);
    offset = std::clamp(offset, 0.0f, MaxPosition());
    UpdateShownItems();
}

Object* ListView::NewListViewItem(std::string_view templateName) {
    for (size_t i = 0; i < idle.size(); ++i) {
        if (idle[i].templateName != templateName || !idle[i].item || idle[i].item->IsDestroyed()) continue;
        Object* item = idle[i].item;
        idle.erase(idle.begin() + static_cast<long>(i));
        item->SetActive(true);
        return item;
    }
    if (!engine().templates().Exists(templateName)) return nullptr;
    Object* item = engine().Instantiate(templateName, &object());
    if (item) item->SetName(std::string(templateName.substr(templateName.rfind('/') + 1)));
    // The pool remembers which template an item came from.
    if (item) pooledTemplates.emplace_back(item, std::string(templateName));
    return item;
}

void ListView::Release(ShownItem& s) {
    if (!s.item) return;
    if (!s.item->IsDestroyed()) {
        s.item->SetActive(false);
        // An object the factory got elsewhere has no entry here, so it is deactivated but not
        // pooled.
        for (auto it = pooledTemplates.begin(); it != pooledTemplates.end(); ++it)
            if (it->first == s.item) idle.push_back(Pooled{it->second, s.item});
    }
    s.item = nullptr;
}

float ListView::HalfView() const {
    Vec2 size = RectOf(object()).rect().size();
    return (horizontal ? size.x : size.y) * 0.5f;
}

void ListView::SetPosition(float value) {
    offset = std::clamp(value, 0.0f, MaxPosition());
    // Put somewhere by code, the list rests there: no glide or fling carries on.
    speed = 0.0f;
    snapping = false;
    snapSpeed = 0.0f;
    UpdateShownItems();
}

int ListView::TargetIndex() const {
    if (count <= 0) return 0;
    // During a glide the goal counts, not the offset, so two quick wheel notches starting from
    // item 3 lead to item 5.
    if (snapping) return snapTarget;
    return std::clamp(RoundToInt(offset / Stride()), 0, count - 1);
}

// Only sets the goal; LateUpdate moves the offset. snapSpeed is left alone, so a glide given a new
// goal carries on from its present speed.
void ListView::SnapTo(int index) {
    if (count <= 0) return;
    snapTarget = std::clamp(index, 0, count - 1);
    snapping = true;
    speed = 0.0f;
}

void ListView::MoveTo(int index) {
    if (count <= 0) return;
    SetPosition(static_cast<float>(std::clamp(index, 0, count - 1)) * Stride());
}

void ListView::Place(ShownItem& s) {
    s.distance = static_cast<float>(s.index) * Stride() - offset;
    if (!s.item) return;
    RectTransform& r = RectOf(*s.item);
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetAnchoredPosition(horizontal ? Vec2{s.distance, 0.0f} : Vec2{0.0f, -s.distance});
}

void ListView::UpdateShownItems() {
    // An item shows while its centre is within half the view plus half an item of the offset. For
    // a view of 1000, items of 300, spacing 20 and offset 640, reach is 650, which gives first =
    // ceil(-10 / 320) = 0 and last = floor(1290 / 320) = 4.
    const float reach = HalfView() + itemSize * 0.5f;
    int first = count > 0 ? std::max(0, CeilToInt((offset - reach) / Stride())) : 0;
    int last = count > 0 ? std::min(count - 1, FloorToInt((offset + reach) / Stride())) : -1;
    // Out of the window: back to the pool.
    for (ShownItem& s : shown)
        if (s.index < first || s.index > last) Release(s);
    shown.erase(std::remove_if(shown.begin(), shown.end(), [&](const ShownItem& s) { return s.index < first || s.index > last; }),
                shown.end());
    // Newly in the window: made in order, so the list stays sorted by index.
    for (int i = first; i <= last; ++i) {
        auto at = std::lower_bound(shown.begin(), shown.end(), i, [](const ShownItem& s, int index) { return s.index < index; });
        if (at != shown.end() && at->index == i) continue;
        ShownItem s;
        s.index = i;
        // A null item still gets its entry, so the factory is not asked for that index again on
        // every update.
        s.item = factory ? factory(*this, i) : nullptr;
        shown.insert(at, s);
    }
    for (ShownItem& s : shown) Place(s);
}

void ListView::RefreshAllShownItems() {
    for (ShownItem& s : shown) Release(s);
    shown.clear();
    UpdateShownItems();
}

void ListView::LateUpdate() {
    const float dt = engine().time().unscaledDeltaTime;
    if (wheel && !dragging) {
        auto* input = engine().Get<InputSystem>();
        Vec2 notches = input ? input->mouseScrollDelta() : Vec2{};
        // Up (or left) steps back one item, down (or right) on one.
        int step = notches.y != 0.0f ? (notches.y > 0.0f ? -1 : 1) : notches.x != 0.0f ? (notches.x > 0.0f ? 1 : -1) : 0;
        if (step != 0 && RectOf(object()).ContainsWorldPoint(input->mousePosition())) SnapTo(TargetIndex() + step);
    }
    if (!dragging && dt > 0.0f) {
        if (speed != 0.0f) {
            offset += speed * dt;
            // Raising the rate to dt makes the decay independent of the frame rate: at 0.135 a
            // speed of 1000 falls to 135 after a second, in however many steps.
            speed *= std::pow(decelerationRate, dt);
            if (offset < 0.0f || offset > MaxPosition()) {
                offset = std::clamp(offset, 0.0f, MaxPosition());
                speed = 0.0f;
            }
            // Hitting an end zeroes the speed above and so also lands here, which lets the snap
            // start in the same update.
            if (std::fabs(speed) < SNAP_SPEED) {
                speed = 0.0f;
                if (snapToCentre) SnapTo(TargetIndex());
            }
        }
        if (snapping) {
            const float goal = static_cast<float>(snapTarget) * Stride();
            offset = SmoothDamp(offset, goal, snapSpeed, snapSeconds, dt);
            if (std::fabs(offset - goal) < 0.5f) {
                offset = goal;
                snapping = false;
                snapSpeed = 0.0f;
            }
        }
    }
    UpdateShownItems();
}

void ListView::OnInitializePotentialDrag(PointerEventData&) { speed = 0.0f; }

void ListView::OnBeginDrag(PointerEventData&) {
    dragging = true;
    snapping = false;
    speed = 0.0f;
}

void ListView::OnDrag(PointerEventData& data) {
    // Dragging to the right brings the items on the left into view.
    const float moved = horizontal ? -data.delta.x : data.delta.y;
    offset = std::clamp(offset + moved, 0.0f, MaxPosition());
    const float dt = engine().time().unscaledDeltaTime;
    // Blending steadies the release speed: a frame of 0.02 s counts for a fifth, one of 0.1 s or
    // more replaces the old value.
    if (dt > 0.0f) speed = Lerp(speed, moved / dt, std::min(1.0f, dt * 10.0f));
}

void ListView::OnEndDrag(PointerEventData&) {
    dragging = false;
    if (onEndDrag) {
        // The speed is cleared before the callback, so a position or snap that the callback sets
        // is not disturbed by a fling.
        const float released = speed;
        speed = 0.0f;
        onEndDrag(*this, released);
        return;
    }
    // A faster release keeps its speed; LateUpdate flings the list and snaps once it slows.
    if (snapToCentre && std::fabs(speed) < SNAP_SPEED) {
        speed = 0.0f;
        SnapTo(TargetIndex());
    }
}

} // namespace engine
