/*
 * Lays out a vertical or horizontal group for each row of a table and compares the children's
 * world rectangles with ones worked out by hand. A row gets its own UiWorld, so no layout state
 * passes from one to the next. The group is set up before its children exist, and the layout is
 * brought up to date inside WorldRect(), which calls Layout() before it reads the bounds.
 */
#include "UiTestSupport.h"

#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::UiWorld;

TEST(LayoutGroups, PaddingSpacingAlignmentAndChildSize) {
    struct Case {
        const char* name;
        bool vertical;
        TextAnchor alignment;
        bool controlWidth, controlHeight;
        Vec2 childSize;
        // Middle centre, for example: three heights of 50 and two gaps of 5 take 160 of the inner
        // 330, so the first top edge lies 85 below 530, at 445, and y is 395.
        std::vector<Rect> expected; // world rects of the three active children
    };
    // Two gaps of 5 leave 320 of the 330 for three children, about 106.67 each.
    constexpr float H = (330.0f - 10.0f) / 3.0f; // equal share of the inner height
    // Group: 300 x 400 at the screen centre (world 490..790 x 160..560), padding left 10,
    // right 20, top 30, bottom 40, spacing 5 (vertical) or 10 (horizontal).
    const Case cases[] = {
        {"vertical, upper left", true, TextAnchor::UPPER_LEFT, false, false, {100, 50},
         {{500, 480, 100, 50}, {500, 425, 100, 50}, {500, 370, 100, 50}}},
        {"vertical, middle centre", true, TextAnchor::MIDDLE_CENTER, false, false, {100, 50},
         {{585, 395, 100, 50}, {585, 340, 100, 50}, {585, 285, 100, 50}}},
        {"vertical, sizes controlled", true, TextAnchor::UPPER_LEFT, true, true, {100, 50},
         {{500, 530 - H, 270, H}, {500, 530 - 2 * H - 5, 270, H}, {500, 530 - 3 * H - 10, 270, H}}},
        {"horizontal, lower right", false, TextAnchor::LOWER_RIGHT, false, false, {50, 60},
         {{600, 200, 50, 60}, {660, 200, 50, 60}, {720, 200, 50, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        Object* g = w.MakeRect("Group", w.canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400}, {}});
        // The casts give both branches one pointer type, which the conditional operator needs.
        LayoutGroup* group = c.vertical ? static_cast<LayoutGroup*>(g->AddComponent<VerticalLayoutGroup>())
                                        : static_cast<LayoutGroup*>(g->AddComponent<HorizontalLayoutGroup>());
        group->SetPadding({10, 20, 30, 40});
        group->SetSpacing(c.vertical ? 5.0f : 10.0f);
        group->SetChildAlignment(c.alignment);
        group->SetControlChildSize(c.controlWidth, c.controlHeight);
        std::vector<Object*> children;
        for (int i = 0; i < 4; ++i) {
            // Children start stretched and off-centre: the group re-anchors them.
            Object* child = w.MakeRect(Cat("Item", i), g, {{0, 0}, {0, 0}, {0.3f, 0.7f}, c.childSize, {999, 999}});
            children.push_back(child);
        }
        children[1]->SetActive(false); // hidden children take no place
        // Expected rectangles are listed by place, not by creation index: item 2 takes the second
        // place.
        std::vector<Object*> active = {children[0], children[2], children[3]};
        for (size_t i = 0; i < active.size(); ++i) {
            SCOPED_TRACE(Cat("child ", i));
            Rect r = w.WorldRect(active[i]);
            EXPECT_NEAR(r.x, c.expected[i].x, 1e-3f);
            EXPECT_NEAR(r.max().y, c.expected[i].max().y, 1e-3f);
            EXPECT_NEAR(r.width, c.expected[i].width, 1e-3f);
            EXPECT_NEAR(r.height, c.expected[i].height, 1e-3f);
        }
    }
}

} // namespace
} // namespace engine
