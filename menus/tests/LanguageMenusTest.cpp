// The language list (offered cards only, exact-name marks, a click re-texting a live label,
// the keys) and the objects swapped by language.
#include "menus/LanguageMenus.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "menus/MenusComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;

// Every test has five languages listed, of which four are offered, and an engine with scripted
// input and a UI system. The language is held by the Localization object made here, so a new
// engine always begins in the default, English.
class LanguageMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        root = fs::temp_directory_path() / ("language-menus-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        fs::create_directories(root / "Texts");
        // The list and the tables are written before the engine is made, because its content store
        // lists the files when it is constructed.
        std::ofstream(root / "Texts" / "Languages.json") << R"j({"default": "English", "languages": [
            {"name": "English", "file": "English"}, {"name": "Russian", "file": "Russian"},
            {"name": "Chinese (Simplified)", "file": "Zh"}, {"name": "Chinese (Traditional)", "file": "Zt"},
            {"name": "German", "file": "German"}]})j";
        std::ofstream(root / "Texts" / "English.json") << R"({"Play": "Play"})";
        std::ofstream(root / "Texts" / "Russian.json") << R"({"Play": "Играть"})";
        std::ofstream(root / "Texts" / "Zh.json") << R"({"Play": "开始"})";
        std::ofstream(root / "Texts" / "Zt.json") << R"({"Play": "開始"})";
        std::ofstream(root / "Texts" / "German.json") << R"({})"; // behind: not offered
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        e->Set<engine::InputSystem>(engine::CreateInputSystem(true));
        engine::CreateUiSystem(*e);
        // The engine keeps the shared object and hands back a plain pointer, which the tests may
        // use until the engine is reset.
        texts = e->Set<engine::Localization>(std::make_shared<engine::Localization>(e->content()));
    }
    void TearDown() override {
        e.reset();
        fs::remove_all(root);
    }

    // The object is named after its identifier so that CardOf can find it. Button and click
    // handler sit on the same object, which is how pressing the button reaches the handler and,
    // through it, the card.
    LanguageCard* Card(engine::Object* content, const char* identifier) {
        engine::Object* o = e->CreateObject(identifier, content);
        auto* card = o->AddComponent<LanguageCard>();
        card->languageIdentifier = identifier;
        card->selectedImage = e->CreateObject("Mark", o);
        o->AddComponent<engine::Button>();
        auto* handler = o->AddComponent<LanguageCardClickHandler>();
        handler->card = card;
        return card;
    }

    // A panel with cards for every identifier; each handler knows the panel.
    SelectLanguage* Panel(std::initializer_list<const char*> identifiers) {
        engine::Object* o = e->CreateObject("LanguagePanel");
        auto* panel = o->AddComponent<SelectLanguage>();
        panel->content = e->CreateObject("Content", o);
        // All cards are added before any frame runs, so the panel meets the complete list when it
        // first decides which to show and mark.
        for (const char* id : identifiers)
            Card(panel->content.get(), id)->object().GetComponent<LanguageCardClickHandler>()->panel = panel;
        return panel;
    }

    // Compares the whole name including case, so "russian" and "Russian" are different cards. It
    // gives null for a name without a card, and the callers use the result unchecked, so they must
    // ask only for cards they made.
    engine::Object* CardOf(SelectLanguage* panel, const char* name) {
        for (engine::Object* c : panel->content->children())
            if (c->name() == name) return c;
        return nullptr;
    }
    bool Marked(SelectLanguage* panel, const char* name) {
        return CardOf(panel, name)->GetComponent<LanguageCard>()->selectedImage->activeSelf();
    }
    void Key(engine::Key key) {
        auto* script = dynamic_cast<engine::ScriptedInputSource*>(&e->Get<engine::InputSystem>()->Source());
        // A failed ASSERT leaves only this helper, not the test that called it, but it does keep
        // the null pointer from being used.
        ASSERT_NE(script, nullptr);
        script->KeyDown(key, 0);
        e->Frame(0.02f);
        // The release gets its own frame so that pressing Down twice counts as two steps.
        script->KeyUp(key, 0);
        e->Frame(0.02f);
    }

    fs::path root;
    std::unique_ptr<engine::Engine> e;
    engine::Localization* texts = nullptr;
};

TEST_F(LanguageMenusTest, CardsShowOnlyOfferedLanguagesAndMarkByExactName) {
    // English is the default and so starts with the mark. German is listed, but its table lacks
    // "Play", while "russian" differs from the listed name only in case.
    SelectLanguage* panel = Panel({"English", "Russian", "German", "russian", "Chinese (Traditional)"});
    e->Frame(0.02f);
    EXPECT_FALSE(CardOf(panel, "German")->activeSelf());  // its table falls behind
    EXPECT_FALSE(CardOf(panel, "russian")->activeSelf()); // not the listed name
    EXPECT_TRUE(CardOf(panel, "Russian")->activeSelf());
    EXPECT_TRUE(Marked(panel, "English"));
    EXPECT_FALSE(Marked(panel, "Russian"));

    // No frame runs between the press and the checks, so the click must change the language and
    // move the marks at once. The mark has to leave English, not merely appear on the new card.
    CardOf(panel, "Chinese (Traditional)")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(texts->currentLanguage(), "Chinese (Traditional)");
    for (const char* name : {"English", "Russian", "German", "russian"}) EXPECT_FALSE(Marked(panel, name)) << name;
    EXPECT_TRUE(Marked(panel, "Chinese (Traditional)"));
}

TEST_F(LanguageMenusTest, PickingALanguageRetextsALiveLabel) {
    SelectLanguage* panel = Panel({"English", "Russian"});
    // The label is outside the panel and knows only its term, so it has to follow the language by
    // itself.
    auto* label = e->CreateObject("Label")->AddComponent<engine::LocalizedText>();
    label->SetTerm("Play");
    e->Frame(0.02f);
    EXPECT_EQ(label->text, "Play");
    CardOf(panel, "Russian")->GetComponent<engine::Button>()->Press();
    // The label catches up during a frame, so its text is read only after one has run.
    e->Frame(0.02f);
    EXPECT_EQ(label->text, "Играть");
}

TEST_F(LanguageMenusTest, ArrowsPickAndEscapeClosesWithoutChanging) {
    SelectLanguage* panel = Panel({"English", "Russian", "Chinese (Simplified)"});
    e->Frame(0.02f);
    // An arrow both moves the selection and applies the language, with nothing further to confirm.
    // From English, Down gives Russian, the next gives Chinese (Simplified), and the third has
    // nowhere to go.
    Key(engine::Key::DOWN_ARROW);
    EXPECT_EQ(texts->currentLanguage(), "Russian");
    Key(engine::Key::DOWN_ARROW);
    Key(engine::Key::DOWN_ARROW); // stays on the last card
    EXPECT_EQ(texts->currentLanguage(), "Chinese (Simplified)");
    Key(engine::Key::UP_ARROW);
    EXPECT_EQ(texts->currentLanguage(), "Russian");
    // Escape hides the panel and keeps the last language picked. It does not go back to the one in
    // use when the panel opened.
    Key(engine::Key::ESCAPE);
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_EQ(texts->currentLanguage(), "Russian");
}

TEST_F(LanguageMenusTest, SwitchLanguageAndShowOrHideChineseFollowTheLanguage) {
    struct Case {
        const char* language;
        bool withAlternate;
        const char* logo;   // the one SwitchLanguage shows
        bool footerChinese; // ShowOrHideChinese, starting from the Chinese footer
    };
    // Simplified Chinese is the only language that gets the Chinese logo and footer. Traditional
    // Chinese and Russian take the alternate logo, and without one Traditional falls back to the
    // English logo. English keeps its own logo even where an alternate exists.
    const Case cases[] = {
        {"English", true, "English", false},
        {"Chinese (Simplified)", true, "Chinese", true},
        {"Chinese (Traditional)", true, "Alternate", false},
        {"Chinese (Traditional)", false, "English", false},
        {"Russian", true, "Alternate", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.withAlternate ? " with alternate" : " without"));
        // The language is set before the objects exist, so they must pick it up when they start
        // and not only on a change.
        ASSERT_TRUE(texts->SetCurrentLanguage(c.language));
        engine::Object* title = e->CreateObject("Title");
        auto* logos = title->AddComponent<SwitchLanguage>();
        logos->english = e->CreateObject("English", title);
        logos->chinese = e->CreateObject("Chinese", title);
        // Left out, the field stays unset and the title has only two children, so the fallback is
        // really exercised.
        if (c.withAlternate) logos->alternate = e->CreateObject("Alternate", title);
        engine::Object* footer = e->CreateObject("Footer");
        auto* notice = footer->AddComponent<ShowOrHideChinese>();
        notice->chinese = e->CreateObject("Notice", footer);
        notice->alternate = e->CreateObject("Tip", footer);
        // The footer starts with the notice on and the tip off. Every language but Simplified
        // Chinese must therefore switch both.
        notice->alternate->SetActive(false);
        e->Frame(0.02f);
        e->Frame(0.02f);
        // A child must be active exactly when its name is the expected one, so two logos showing
        // together fail just as none would.
        for (engine::Object* logo : title->children()) EXPECT_EQ(logo->activeSelf(), logo->name() == c.logo) << logo->name();
        EXPECT_EQ(notice->chinese->activeSelf(), c.footerChinese);
        EXPECT_EQ(notice->alternate->activeSelf(), !c.footerChinese);
        // The old pair is removed before the next case changes the language, so that only newly
        // made objects react to it.
        e->Destroy(title);
        e->Destroy(footer);
        e->Frame(0.02f);
    }
}

} // namespace
} // namespace menus
