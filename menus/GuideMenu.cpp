/*
 * Keeps one help page visible at a time and remembers it in shown, which StepPage uses to find its
 * place in the page order. Page buttons and arrow keys both end in SelectPanel, so what is visible
 * and what is remembered change together.
 */
#include "menus/GuideMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "menus/MenuCommon.h"

#include <algorithm>

namespace menus {

void GuideMenu::Configure(const engine::Fields& fields) {
    defaultPanel = fields.ObjectRef("defaultPanel");
    // Emptied first so that configuring again does not append the pages a second time.
    pages.clear();
    for (engine::Object* page : fields.ObjectRefList("pages")) pages.emplace_back(page);
}

void GuideMenu::Start() {
    HideAllPanels();
    SetShown(defaultPanel, true);
    shown = defaultPanel;
}

void GuideMenu::HideAllPanels() {
    for (engine::Object* panel : engine().FindAllWithTag(PANEL_TAG)) panel->SetActive(false);
}

void GuideMenu::SelectPanel(engine::Object* panel) {
    // Hiding has to come first: the chosen panel may carry the tag too and would otherwise be
    // hidden again.
    HideAllPanels();
    SetShown(panel, true);
    shown = panel;
}

void GuideMenu::StepPage(int step) {
    if (pages.empty()) return;
    const auto at = std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return p.get() == shown.get(); });
    const int n = static_cast<int>(pages.size());
    // In C++ the remainder of a negative number is negative, hence the added n: from page 0 of 5,
    // a step of -1 gives -1, then 4. If the shown panel is not in the list, either key leads to
    // page 0.
    const int i = at == pages.end() ? 0 : ((static_cast<int>(at - pages.begin()) + step) % n + n) % n;
    SelectPanel(pages[static_cast<size_t>(i)].get());
}

void GuideMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "SelectPanel") SelectPanel(object().Find(argument));
    else if (method == "BackButton") BackButton();
}

void GuideMenu::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    if (input->GetKeyDown(engine::Key::ESCAPE) && !EscapeTaken(engine())) {
        // The press is claimed before it is acted on, so that other code checking EscapeTaken does
        // not use it as well.
        TakeEscape(engine());
        BackButton();
        return;
    }
    if (input->GetKeyDown(engine::Key::LEFT_ARROW)) StepPage(-1);
    if (input->GetKeyDown(engine::Key::RIGHT_ARROW)) StepPage(1);
}

void GuideMenu::BackButton() {
    LoadScene(engine(), "StartScene", false);
    ShowMenuInterstitial(engine());
}

void TestScene::Configure(const engine::Fields& fields) { endlessVorlsLevel = fields.ObjectRef("endlessVorlsLevel"); }

} // namespace menus
