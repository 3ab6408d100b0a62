#include "UiTestSupport.h"

#include "engine/text/Localization.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::CENTRE;
using testing::UiWorld;

// Asks the event system during Update, the way the battlefield input does.
class OverUiProbe : public Component {
public:
    std::vector<bool> seen;
    int finger = 1;
    void Update() override { seen.push_back(engine().Get<EventSystem>()->IsPointerOverUI(finger)); }
};

TEST(InputToUi, MouseClicksAndTouchesReachTheWidgets) {
    UiWorld w(true);
    ASSERT_NE(w.script, nullptr);
    Object* o = w.MakeImage("Button", w.canvas, {100, 100});
    int clicks = 0;
    auto* button = o->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });

    w.script->MouseMove(CENTRE, 0);
    w.Frame();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::HIGHLIGHTED) << "mouse hover";
    w.script->MouseDown(CENTRE);
    w.Frame();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::PRESSED);
    w.script->MouseUp(CENTRE);
    w.Frame();
    EXPECT_EQ(clicks, 1);

    // A touch tap that goes down and up between two frames.
    auto* probe = w.engine.CreateObject("Probe")->AddComponent<OverUiProbe>();
    w.script->TouchDown(1, CENTRE);
    w.script->TouchUp(1, CENTRE);
    w.Frame();
    w.Frame();
    w.Frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, true, false})) << "began frame, ended frame, gone";
}

TEST(InputToUi, LocalisedTextsFollowTheLanguageService) {
    UiWorld w;
    auto* texts = w.engine.Set<Localization>(std::make_shared<Localization>(ContentStore(GAME_CONTENT_DIR)));
    Object* o = w.MakeRect("Label", w.canvas);
    auto* label = o->AddComponent<LocalizedText>();
    label->SetTerm("Hard");
    w.Frame();
    label->Refresh();
    EXPECT_EQ(label->text, "Hard");
    ASSERT_TRUE(texts->SetCurrentLanguage("Russian"));
    w.Frame();
    EXPECT_EQ(label->text, "Сложный");
    ASSERT_TRUE(texts->SetCurrentLanguage("Chinese (Simplified)"));
    w.Frame();
    EXPECT_EQ(label->text, "困难");
}

} // namespace
} // namespace engine
