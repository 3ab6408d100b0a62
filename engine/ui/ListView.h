#pragma once
// A recycled list view: a row (or column) of many equally spaced items of which only those
// on screen exist. The game gives the item count and a factory that fills an item for an
// index; items that scroll out go back to a pool and come out again for other indices. The
// list is dragged (with inertia), turned by the mouse wheel (one item per notch while the
// pointer is over it) and stepped from code; once it rests it snaps the item nearest the
// view's centre into the centre. Positions are in the view's own units, along its axis:
// item i's centre lies at i x (itemSize + spacing) from the first one's.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class RectTransform;

class ListView : public Component, public InitializePotentialDragHandler, public BeginDragHandler, public DragHandler,
                 public EndDragHandler {
public:
    // The object for index (from NewListViewItem), or nullptr for an empty place.
    using ItemFactory = std::function<Object*(ListView& list, int index)>;

    bool horizontal = true;
    float itemSize = 300.0f;
    float spacing = 20.0f;
    bool snapToCentre = true;
    float snapSeconds = 0.15f;       // smooth time of the glide to a snapped item
    float decelerationRate = 0.135f; // share of a fling's speed left after one second
    bool wheel = true;

    // Fields: horizontal, itemSize, spacing, snapToCentre, snapSeconds, decelerationRate, wheel.
    void Configure(const Fields& fields) override;

    void InitListView(int count, ItemFactory factory);
    // When set, the end of a drag calls it with the speed along the list at release (units a
    // second, positive toward later items) instead of flinging and snapping: a list that
    // decides where a drag lands (a page at a time) snaps there itself.
    std::function<void(ListView& list, float speed)> onEndDrag;
    int ItemCount() const { return count; }
    // A pooled item of the template (made when the pool has none), as a child of the view.
    Object* NewListViewItem(std::string_view templateName);

    // Glides the item to the centre (clamped to the list).
    void SnapTo(int index);
    // Puts the item in the centre at once.
    void MoveTo(int index);
    // The index the list rests on or glides to.
    int TargetIndex() const;
    // The position of the view's centre along the list.
    float position() const { return offset; }
    // Puts the list there at once, stopping any glide or fling.
    void SetPosition(float value);
    float Stride() const { return itemSize + spacing; }

    // The items on screen, first to last, with their distance from the view's centre.
    struct ShownItem {
        int index = -1;
        Object* item = nullptr;
        float distance = 0.0f;
    };
    const std::vector<ShownItem>& ShownItems() const { return shown; }
    // Brings the shown items up to date with the position now (made, placed, recycled).
    void UpdateShownItems();
    // Fills every shown item again through the factory (the data behind them changed).
    void RefreshAllShownItems();

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Pooled {
        std::string templateName;
        Object* item = nullptr;
    };
    float HalfView() const;
    float MaxPosition() const { return count > 1 ? static_cast<float>(count - 1) * Stride() : 0.0f; }
    void Release(ShownItem& item);
    void Place(ShownItem& item);

    int count = 0;
    ItemFactory factory;
    std::vector<ShownItem> shown;
    std::vector<Pooled> idle; // made items waiting for reuse
    std::vector<std::pair<Object*, std::string>> pooledTemplates; // every item made, with its template
    float offset = 0.0f;
    float speed = 0.0f;
    float snapSpeed = 0.0f;
    bool dragging = false;
    bool snapping = false;
    int snapTarget = 0;
};

} // namespace engine
