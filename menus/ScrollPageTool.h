#pragma once
// A paged strip: the content's direct children are equal pages the size of the view. After a
// drag the strip settles on a page with an eased scroll; the optional previous and next
// buttons step one page and are disabled at the ends; scrollEvent fires when a scroll lands.
// The scroll counts frames, not seconds, so it moves the same over a frozen battle.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace menus {

// A few keys joined by cubic Hermite pieces; outside the keys it holds the end values.
class EasingCurve {
public:
    struct Key {
        float time = 0.0f, value = 0.0f, inTangent = 0.0f, outTangent = 0.0f;
    };
    std::vector<Key> keys{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

    float Evaluate(float t) const;
    // Keys as [time, value] or [time, value, inTangent, outTangent]; pairs get the slope of
    // their neighbours (flat at the ends), which eases in and out.
    void ReadKeys(const engine::Fields& fields, const char* key);
};

enum class ScrollAxis { Horizontal = 0, Vertical = 1 };

class ScrollPageTool : public engine::Component, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    engine::Handle<engine::RectTransform> scrollTransformRect, baseRect;
    float spacing = 0.0f;
    int durationFrame = 10;
    engine::Handle<engine::Button> pageLastButton, pageNextButton;
    EasingCurve curve;
    ScrollAxis mAxis = ScrollAxis::Vertical;
    float mScale = 1.0f;
    engine::UiEvent<> scrollEvent;
    int targetIndex = 0;
    engine::Vec2 pageSize;
    bool buttonsBound = false;

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    int PageCount() const;
    engine::Vec2 PagePosition(int index) const;
    float CurrentPagePosition() const;
    int NearestPage() const;
    void ScrollToPage(int index, bool animate);
    void PreviousPage();
    void NextPage();
    void UpdatePageButtons(int index);
    void BindPageButtons();
    bool IsScrolling() const;

private:
    int Axis() const { return mAxis == ScrollAxis::Horizontal ? 0 : 1; }
    float PageStride() const;
    void PageByWheel();
    void StopScrolling();
    engine::Routine ScrollToPageRoutine();
    engine::RoutineId scrolling = 0;
};

} // namespace menus
