/*
 * Drives toggles, buttons and template-bound callbacks with simulated pointer input and checks the
 * events and states that come out. Every test builds its own UiWorld, lays widgets out relative to
 * the canvas and taps at offsets from CENTRE, so the positions in the layout and in the taps have
 * to agree. Stance supplies a row of three grouped toggles that log their changes in order, and
 * HudStub records the calls that a template sends by method name.
 */
#include "UiTestSupport.h"

#include "engine/testing/LogCapture.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::CENTRE;
using testing::UiWorld;

// The listeners capture this, so a Stance must stay where it was constructed and its world must
// outlive it; a copy would leave the toggles writing to the first object's events.
struct Stance {
    UiWorld& w;
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;

    Stance(UiWorld& world, bool allowSwitchOff) : w(world) {
        Object* row = w.MakeRect("Row", w.canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100}, {}});
        group = row->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        const char* names[] = {"Defend", "Attack", "Garrison"};
        for (int i = 0; i < 3; ++i) {
            // The centres lie at x = -200, 0 and 200 for i = 0, 1 and 2. Click repeats the same
            // formula, so the two must change together.
            Object* o = w.MakeImage(names[i], row, {100, 100}, {-200.0f + 200.0f * static_cast<float>(i), 0});
            Toggle* t = o->AddComponent<Toggle>();
            t->SetGroup(group);
            std::string name = names[i];
            t->onValueChanged.AddListener([this, name](bool on) { events.push_back(name + (on ? ":on" : ":off")); });
            toggles.push_back(t);
        }
    }
    void Click(int index) { w.Tap(CENTRE + Vec2{-200.0f + 200.0f * static_cast<float>(index), 0}); }
};

TEST(ToggleGroupEvents, ValueChangedFiresOnBothTurns) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        std::vector<int> clicks;
        std::vector<std::string> expected;
        std::vector<bool> finalState;
    };
    // The order inside expected matters: the toggle that was on reports off before the new one
    // reports on. Clicks {0, 2, 1} therefore give one event for the first click and two for each
    // later one, five in all.
    const Case cases[] = {
        {"first on", false, {0}, {"Defend:on"}, {true, false, false}},
        {"switch turns the old one off first", false, {0, 1}, {"Defend:on", "Defend:off", "Attack:on"}, {false, true, false}},
        {"clicking the one that is on keeps it, silently", false, {1, 1}, {"Attack:on"}, {false, true, false}},
        {"group that allows all off", true, {1, 1}, {"Attack:on", "Attack:off"}, {false, false, false}},
        {"three switches", false, {0, 2, 1},
         {"Defend:on", "Defend:off", "Garrison:on", "Garrison:off", "Attack:on"}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        Stance s(w, c.allowSwitchOff);
        for (int i : c.clicks) s.Click(i);
        EXPECT_EQ(s.events, c.expected);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.toggles[i]->isOn(), c.finalState[i]) << "toggle " << i;
    }
}

TEST(ToggleGroupEvents, SetFromCodeWithoutNotifyAndNotInteractable) {
    UiWorld w;
    Stance s(w, false);
    s.toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(s.events.empty());
    // The silent set still counted for the group: Defend reports off here although it never
    // reported on.
    s.toggles[2]->SetIsOn(true);
    EXPECT_EQ(s.events, (std::vector<std::string>{"Defend:off", "Garrison:on"}));
    s.events.clear();
    s.toggles[1]->SetInteractable(false);
    s.Click(1);
    EXPECT_TRUE(s.events.empty());
    EXPECT_FALSE(s.toggles[1]->isOn());
}

TEST(ButtonState, InteractableOwnFlagAndCanvasGroupAndTint) {
    UiWorld w;
    Object* panel = w.MakeRect("Panel", w.canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    Object* o = w.MakeImage("Build", panel, {100, 100});
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    struct Case {
        const char* name;
        bool own;
        bool group;
        int expectedClicks;
        SelectionState stateAfter;
    };
    auto* group = panel->AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"both allow", true, true, 1, SelectionState::NORMAL},
        {"own flag off", false, true, 0, SelectionState::DISABLED},
        {"group off", true, false, 0, SelectionState::DISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world, the button and the counter are shared by the cases, so each pass resets the
        // count and sets both flags.
        clicks = 0;
        button->SetInteractable(c.own);
        group->interactable = c.group;
        w.Tap(CENTRE);
        EXPECT_EQ(clicks, c.expectedClicks);
        EXPECT_EQ(button->CurrentSelectionState(), c.stateAfter);
    }
    // The visible pressed state reaches the graphic's tint.
    button->SetInteractable(true);
    group->interactable = true;
    // A down without an up holds the button in its pressed state while the draws are collected.
    w.Feed(1, PointerPhase::DOWN, CENTRE);
    DrawList list;
    w.ui->CollectDraws(list);
    EXPECT_EQ(o->GetComponent<Image>()->tint, button->pressedColor);
    // The panel has no graphic, so the Build image is the single draw expected; the assert also
    // guards the index 0 below.
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_NEAR(list.Commands()[0].color.r, button->pressedColor.r, 1e-6f);
}

// Receives template-bound calls.
class HudStub : public Component {
public:
    std::vector<std::string> calls;
    void ReceiveMessage(std::string_view method, const std::string& argument) override {
        calls.push_back(std::string(method) + "(" + argument + ")");
    }
};

TEST(TemplateWiring, ButtonAndToggleCallsReachTheNamedMethods) {
    UiWorld w;
    RegisterUiComponents();
    ComponentRegistry::Global().Register<HudStub>("HudStub");
    Json spec;
    ASSERT_TRUE(TryParseJson(R"({"name": "Hud", "components": [{"type": "HudStub"},
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}], "children": [
        {"name": "MinerButton", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 100], "anchoredPosition": [-200, 0]}},
            {"type": "Image"},
            {"type": "Button", "fields": {"onClick": [{"target": "Hud", "method": "BuildMiner"},
                                                     {"target": "/Nowhere", "method": "Lost"}]}}]},
        {"name": "AttackToggle", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 100], "anchoredPosition": [200, 0]}},
            {"type": "Image"},
            {"type": "Toggle", "fields": {"onValueChanged": [{"target": "Hud", "method": "Attack"},
                                                            {"target": ".", "method": "Fixed", "argument": 7}]}}]}
    ]})", spec));
    Object* hud = w.engine.templates().InstantiateJson(spec, w.canvas, "inline");
    ASSERT_NE(hud, nullptr);
    auto* receiver = hud->GetComponent<HudStub>();
    // This receiver is added after the template was instantiated and is still expected to get the
    // calls for target ".", so a binding has to find its receiver at call time.
    auto* ownReceiver = hud->Find("AttackToggle")->AddComponent<HudStub>();

    // The capture starts after instantiation, so the missing target has to be reported by the
    // click itself.
    testing::LogCapture log;
    w.Tap(CENTRE + Vec2{-200, 0});
    w.Tap(CENTRE + Vec2{200, 0});
    w.Tap(CENTRE + Vec2{200, 0});
    // Attack has no argument of its own and gets the toggle's new value, true and then false;
    // Fixed gets its 7 as text on both turns.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"BuildMiner()", "Attack(true)", "Attack(false)"}));
    EXPECT_EQ(ownReceiver->calls, (std::vector<std::string>{"Fixed(7)", "Fixed(7)"}));
    EXPECT_TRUE(log.Contains("'/Nowhere' not found"));
}

} // namespace
} // namespace engine
