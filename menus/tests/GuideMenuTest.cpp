// The guide's pages: it opens on its first page whatever was open last, a page button or
// Left/Right shows one page at a time, an untagged object is left alone, Escape goes back.
#include "menus/GuideMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;
constexpr float DT = 0.02f;

// One guide is built per test and driven through scripted keys or messages. What is checked is
// always the list of active children, which catches a page left open as well as one that failed to
// open.
class GuideMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponents();
        LoadingScreen::ResetForTests();
        root = fs::temp_directory_path() / ("guide-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        std::ofstream(root / "Scenes" / "StartScene.json") << R"({"objects": []})";
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        auto input = engine::CreateInputSystem(true);
        // The pointer is borrowed from the input system handed to the engine below. It is valid
        // only while that system lives, and each SetUp fetches it anew.
        script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
        e->Set<engine::InputSystem>(input);
    }
    void TearDown() override {
        e.reset();
        LoadingScreen::ResetForTests();
        fs::remove_all(root);
    }
    // Three tagged pages and a note without the tag, under the guide's object.
    GuideMenu* Build() {
        engine::Object* o = e->CreateObject("Guide");
        for (const char* name : {"Basics", "Stances", "Units", "Note"}) {
            engine::Object* p = e->CreateObject(name);
            p->SetParent(o, false);
            // The tag is what makes a child a page: switching hides the tagged ones, and the note
            // stays visible because it has none.
            if (std::string(name) != "Note") p->SetTag(GuideMenu::PANEL_TAG);
        }
        guide = o->AddComponent<GuideMenu>();
        guide->defaultPanel = o->Find("Basics");
        // Left and Right follow the order of this list. It is filled before the first frame,
        // together with the default page, so the guide opens complete.
        for (const char* name : {"Basics", "Stances", "Units"}) guide->pages.emplace_back(o->Find(name));
        e->Frame(DT);
        return guide;
    }
    // Names come out in child order and the note is always active, so each expected list is the
    // open page followed by "Note".
    std::vector<std::string> ShownPages() const {
        std::vector<std::string> names;
        for (engine::Object* p : guide->object().children())
            if (p->activeSelf()) names.push_back(p->name());
        return names;
    }
    // The second frame lets the guide see the key released. Without it, two presses of the same
    // key in a row would look like one long hold.
    void Press(engine::Key key) {
        script->KeyDown(key);
        e->Frame(DT);
        script->KeyUp(key);
        e->Frame(DT);
    }
    fs::path root;
    std::unique_ptr<engine::Engine> e;
    engine::ScriptedInputSource* script = nullptr;
    GuideMenu* guide = nullptr;
};

TEST_F(GuideMenuTest, OpensOnItsFirstPageWhateverWasOpenLast) {
    Build();
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"Basics", "Note"}));
    guide->ReceiveMessage("SelectPanel", "Units");
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"Units", "Note"})) << "the note has no tag and stays";
    guide->Start(); // the guide opened again
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"Basics", "Note"}));
}

TEST_F(GuideMenuTest, LeftAndRightStepThroughThePagesInOrder) {
    Build();
    // The steps continue from one another, starting at Basics. The third Right goes past Units and
    // wraps round to Basics, and the Left after it wraps the other way, back to Units.
    struct Step {
        engine::Key key;
        const char* shown;
    } steps[] = {{engine::Key::RIGHT_ARROW, "Stances"}, {engine::Key::RIGHT_ARROW, "Units"},
                 {engine::Key::RIGHT_ARROW, "Basics"}, {engine::Key::LEFT_ARROW, "Units"}};
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(ShownPages(), (std::vector<std::string>{s.shown, "Note"}));
    }
}

TEST_F(GuideMenuTest, EscapeGoesBackToTheMainMenu) {
    Build();
    Press(engine::Key::ESCAPE);
    // These 25 frames of 0.02 s make half a second, enough for the loading screen to finish the
    // switch that Escape began.
    for (int i = 0; i < 25; ++i) e->Frame(DT);
    EXPECT_EQ(e->scenes().activeSceneName(), "StartScene");
}

} // namespace
} // namespace menus
