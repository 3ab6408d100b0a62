// The recycled list: only the items on screen exist and leave ones come back for other
// indices; drags, flings, the wheel and steps from code all come to rest with an item in the
// middle.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/ContentStore.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr float DT = 1.0f / 60.0f;
constexpr Vec2 CENTRE{640.0f, 360.0f};

// A 1000 x 300 horizontal list at the screen centre, items 200 wide with no gap: at rest
// four to six items are on screen.
class ListViewTest : public ::testing::Test {
protected:
    // The order matters: the card template is on disk before the content store opens its folder,
    // and the input system is set before the UI system is created.
    void SetUp() override {
        RegisterUiComponents();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("list-view-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Prefab");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement.
        std::ofstream(root / "Prefab" / "Card.json")
            << R"({"name": "Card", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 280]}}]})";
        e = std::make_unique<Engine>(ContentStore(root));
        auto input = CreateInputSystem(true);
        script = dynamic_cast<ScriptedInputSource*>(&input->Source());
        e->Set<InputSystem>(input);
        ui = CreateUiSystem(*e);
        Object* canvas = e->CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->SetSortingLayer("UI");
        canvas->AddComponent<GraphicRaycaster>();
        Object* view = e->CreateObject("List", canvas);
        auto* r = view->AddComponent<RectTransform>();
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->SetPivot({0.5f, 0.5f});
        r->SetSizeDelta({1000, 300});
        // The cards have only a RectTransform and no graphic, so this see-through image is what
        // the raycaster can hit when a drag or the wheel is over the list.
        view->AddComponent<Image>()->color = Color{0, 0, 0, 0};
        list = view->AddComponent<ListView>();
        // With no spacing, neighbouring items are 200 units apart, so item k is in the middle when
        // position() is k * 200.
        list->itemSize = 200;
        list->spacing = 0;
        e->Frame(DT);
    }
    void TearDown() override {
        // The engine goes before its content folder. The raw pointers script, ui and list point
        // into it and must not be used after this.
        e.reset();
        fs::remove_all(root);
    }
    // Starts the list, or starts it again with another count, as the table tests do on one
    // fixture. The factory counts its calls in made and collects distinct objects in the set, so
    // reuse shows as made growing while the set does not. Neither counter is reset here.
    void Init(int count) {
        list->InitListView(count, [this](ListView& l, int index) -> Object* {
            ++made;
            Object* item = l.NewListViewItem("Prefab/Card");
            if (item) objects.insert(item);
            (void)index;
            return item;
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(DT);
    }
    // Presses at the centre and moves once per frame, so the pointer speed is stepX * 60 units a
    // second. Events go straight to the event system, past the input script. No frame runs after
    // the release, so a caller can read the list's state at that moment.
    void Drag(float stepX, int frames) {
        Vec2 at = CENTRE;
        ui->events().Feed({1, PointerPhase::DOWN, at, false});
        for (int i = 0; i < frames; ++i) {
            at.x += stepX;
            ui->events().Feed({1, PointerPhase::MOVE, at, false});
            e->Frame(DT);
        }
        ui->events().Feed({1, PointerPhase::UP, at, false});
    }
    // Keeps the order of ShownItems(); the tests compare against rising indices, so that order is
    // checked too.
    std::vector<int> ShownIndices() const {
        std::vector<int> out;
        for (const auto& s : list->ShownItems()) out.push_back(s.index);
        return out;
    }

    fs::path root;
    std::unique_ptr<Engine> e;
    ScriptedInputSource* script = nullptr;
    UiSystem* ui = nullptr;
    ListView* list = nullptr;
    int made = 0;
    std::set<Object*> objects;
};

TEST_F(ListViewTest, OnlyTheItemsOnScreenExistAndTheyAreReused) {
    Init(100);
    // Item 3 is exactly 600 units from the middle and still counts as shown, so the limit is
    // inclusive.
    EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3})) << "half the view and half an item reach 600 units";
    list->MoveTo(50);
    EXPECT_EQ(ShownIndices(), (std::vector<int>{47, 48, 49, 50, 51, 52, 53}));
    // Steps of 7 match the widest window, three items on either side of the middle. MoveTo(7)
    // shows 4 to 10 and MoveTo(14) shows 11 to 17, so no item carries over and each jump has to
    // refill the list from returned objects.
    for (int k = 0; k < 100; k += 7) list->MoveTo(k);
    EXPECT_LE(objects.size(), 7u) << "never more objects than fit on screen at once";
    EXPECT_GT(made, 7) << "the factory fills every newly shown index";
    // Items sit at their distance from the middle.
    list->MoveTo(10);
    for (const auto& s : list->ShownItems()) {
        // Exact comparison works because multiples of 200 have no rounding error as floats. The
        // sign counts: earlier items have a negative distance.
        EXPECT_EQ(s.distance, static_cast<float>(s.index - 10) * 200.0f);
        EXPECT_EQ(RectOf(*s.item).anchoredPosition().x, s.distance);
        EXPECT_TRUE(s.item->activeSelf());
    }
}

// MoveTo() clamps to the valid indices: 25 in a list of ten becomes 9, and 9 * 200 = 1800. An
// empty list stays at 0, and its target index is still not negative.
TEST_F(ListViewTest, EmptyPlacesAndShortLists) {
    struct Case {
        const char* what;
        int count;
        int moveTo;
        float position;
    };
    const Case cases[] = {
        {"empty list", 0, 3, 0.0f},
        {"one item", 1, 5, 0.0f},
        {"past the end", 10, 25, 1800.0f},
        {"before the start", 10, -4, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init(c.count);
        list->MoveTo(c.moveTo);
        EXPECT_EQ(list->position(), c.position);
        EXPECT_GE(list->TargetIndex(), 0);
    }
}

TEST_F(ListViewTest, RestsWithTheNearestItemInTheMiddle) {
    struct Case {
        const char* what;
        float dragStep; // pointer units a frame, to the left: the list moves on
        int frames;
        int settlesOn;
    };
    // Half an item is 100 units. Thirty steps of 3 make 90 and fall back to item 0, thirty steps
    // of 4 make 120 and go on to item 1. The last row pulls 90 units before the start and has to
    // return.
    const Case cases[] = {
        {"a slow drag short of half an item", -3, 30, 0},
        {"a slow drag past half an item", -4, 30, 1},
        {"a slow drag back at the start", 3, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init(20);
        // The list is shared by the rows, and the second one leaves it on item 1.
        list->MoveTo(0);
        Drag(c.dragStep, c.frames);
        Frames(1);
        Frames(120);
        EXPECT_EQ(list->TargetIndex(), c.settlesOn);
        EXPECT_NEAR(list->position(), static_cast<float>(c.settlesOn) * 200.0f, 0.01f);
    }
}

TEST_F(ListViewTest, AFlingCarriesOnAndThenSnaps) {
    Init(40);
    Drag(-40, 6); // 2400 units a second at release
    Frames(240);
    // The drag alone covers 6 * 40 = 240 units, nearest to item 1, so a target above 2 can only
    // come from movement after the release.
    EXPECT_GT(list->TargetIndex(), 2) << "the fling went on after the release";
    const float rest = list->position();
    EXPECT_NEAR(rest, static_cast<float>(list->TargetIndex()) * 200.0f, 0.01f);
}

TEST_F(ListViewTest, AnEndOfDragRuleOfItsOwnReplacesTheFling) {
    Init(40);
    std::vector<float> speeds;
    list->onEndDrag = [&speeds](ListView&, float speed) { speeds.push_back(speed); };
    Drag(-40, 6);
    // Read before another frame runs. The drag of 240 units ends between items 1 and 2, so a snap
    // in the 240 frames that follow would change the position.
    const float released = list->position();
    Frames(240);
    ASSERT_EQ(speeds.size(), 1u);
    // The pointer moves left, yet the reported speed is positive, as it is measured along the
    // list. The bound is well below 40 * 60 = 2400 and leaves room for how the speed is averaged.
    EXPECT_GT(speeds[0], 1000.0f) << "toward later items, at the drag's speed";
    EXPECT_EQ(list->position(), released) << "no fling and no snap of its own";
}

TEST_F(ListViewTest, SnapToGlidesAndTheWheelStepsOneItemPerNotchOverTheList) {
    Init(20);
    list->SnapTo(6);
    EXPECT_EQ(list->TargetIndex(), 6) << "the target is known at once";
    Frames(60);
    EXPECT_NEAR(list->position(), 1200.0f, 0.01f);

    // The wheel goes through the scripted input source, so it takes effect only when a frame runs.
    script->MouseWheel({0, -1}, CENTRE);
    Frames(60);
    EXPECT_EQ(list->TargetIndex(), 7) << "down is on";
    script->MouseWheel({0, 2}, CENTRE);
    Frames(60);
    EXPECT_EQ(list->TargetIndex(), 6) << "one step a frame, whatever the notches";
    // The list covers x 140 to 1140 and y 210 to 510, which leaves this point outside.
    script->MouseWheel({0, -1}, {30, 30});
    Frames(60);
    EXPECT_EQ(list->TargetIndex(), 6) << "the pointer is outside the list";
}

} // namespace
} // namespace engine
