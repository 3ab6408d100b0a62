/*
 * Lets the player pick a language and keeps the visible objects in step with it. A click on a
 * card, or an arrow key that calls the same OnClick, sets the language in the Localization
 * service, localizes the texts again and then moves the mark. The choice is not stored here:
 * CurrentLanguage reads it from the service each time. The swapping components at the end are not
 * told of a change; they poll the language in Update and act when the visible object does not fit
 * it.
 */
#include "menus/LanguageMenus.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Selectable.h"
#include "menus/MenuCommon.h"

#include <algorithm>

namespace menus {

namespace {

// Searched for as a substring by both swapping components, so a language name with more text
// around it still matches.
constexpr std::string_view SIMPLIFIED = "Chinese (Simplified)";

bool Active(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }

const std::string& CurrentLanguage(engine::Engine& e) {
    // The function returns a reference, so the fallback must outlive the call; a plain local would
    // leave it dangling.
    static const std::string none;
    auto* texts = e.Get<engine::Localization>();
    return texts ? texts->currentLanguage() : none;
}

} // namespace

// ---- the language list ---------------------------------------------------------------------

void LanguageCard::Configure(const engine::Fields& fields) {
    selectedImage = fields.ObjectRef("selectedImage");
    fields.Read("languageIdentifier", languageIdentifier);
}

void LanguageCardClickHandler::Configure(const engine::Fields& fields) {
    card = engine::Handle<LanguageCard>(fields.ComponentRef<LanguageCard>("card"));
    panel = engine::Handle<SelectLanguage>(fields.ComponentRef<SelectLanguage>("panel"));
}

void LanguageCardClickHandler::OnClick() {
    auto* texts = engine().Get<engine::Localization>();
    if (!texts || !card) return;
    texts->SetCurrentLanguage(card->languageIdentifier);
    // The order matters: the texts and the marks both follow the current language, so it has to be
    // set before either is refreshed.
    texts->LocalizeAll(false);
    if (panel) panel->RefreshSelectedMarks();
}

void SelectLanguage::Configure(const engine::Fields& fields) { content = fields.ObjectRef("content"); }

void SelectLanguage::Start() {
    cards.clear();
    if (!content) return;
    auto* texts = engine().Get<engine::Localization>();
    for (LanguageCard* card : content->GetComponentsInChildren<LanguageCard>()) {
        // The picker shows only the languages the game can show whole.
        if (texts && !texts->IsOffered(card->languageIdentifier)) {
            card->object().SetActive(false);
            continue;
        }
        // A card joins the list even when it has no button, because the arrow keys call its
        // handler directly.
        cards.emplace_back(card);
        auto* handler = card->object().GetComponent<LanguageCardClickHandler>();
        auto* button = card->object().GetComponent<engine::Button>();
        if (!handler || !button) continue;
        // The listener holds a handle instead of the raw pointer, so a click after the handler is
        // gone is ignored.
        engine::Handle<LanguageCardClickHandler> h(handler);
        button->onClick.AddListener([h] {
            if (h) h->OnClick();
        });
    }
    RefreshSelectedMarks();
}

void SelectLanguage::RefreshSelectedMarks() {
    const std::string& current = CurrentLanguage(engine());
    if (!content) return;
    // Inactive cards too, so a card hidden as not offered never keeps a stale mark.
    for (LanguageCard* card : content->GetComponentsInChildren<LanguageCard>(true))
        SetShown(card->selectedImage, card->languageIdentifier == current);
}

void SelectLanguage::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    const int step = input->GetKeyDown(engine::Key::DOWN_ARROW) ? 1 : input->GetKeyDown(engine::Key::UP_ARROW) ? -1 : 0;
    if (step == 0 || cards.empty()) return;
    const std::string& current = CurrentLanguage(engine());
    int at = -1;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->languageIdentifier == current) at = static_cast<int>(i);
    const int n = static_cast<int>(cards.size());
    // The ends do not wrap. With three cards, Down on the last gives clamp(3, 0, 2) = 2, equal to
    // at, and the next line returns. When no listed card has the current language, at is -1 and
    // either key picks the first card.
    const int next = at < 0 ? 0 : std::clamp(at + step, 0, n - 1);
    if (next == at || !cards[next]) return;
    if (auto* handler = cards[next]->object().GetComponent<LanguageCardClickHandler>()) handler->OnClick();
}

void SelectLanguage::LateUpdate() {
    auto* input = engine().Get<engine::InputSystem>();
    if (input && (input->GetKeyDown(engine::Key::ESCAPE) || input->GetKeyDown(engine::Key::ENTER)))
        object().SetActive(false);
}

// ---- objects swapped by language -----------------------------------------------------------

void SwitchLanguage::Configure(const engine::Fields& fields) {
    english = fields.ObjectRef("english");
    chinese = fields.ObjectRef("chinese");
    alternate = fields.ObjectRef("alternate");
}

void SwitchLanguage::Start() {
    // With all three hidden, the first Update finds nothing active and shows the one that fits.
    SetEnglishShown(false);
    SetChineseShown(false);
    SetAlternateShown(false);
}

void SwitchLanguage::SetEnglishShown(bool shown) { SetShown(english, shown); }
void SwitchLanguage::SetChineseShown(bool shown) { SetShown(chinese, shown); }
void SwitchLanguage::SetAlternateShown(bool shown) { SetShown(alternate, shown); }

void SwitchLanguage::ShowAlone(engine::Object* which) {
    SetEnglishShown(which == english.get());
    SetChineseShown(which == chinese.get());
    SetAlternateShown(which == alternate.get());
}

void SwitchLanguage::Update() {
    const std::string& current = CurrentLanguage(engine());
    const bool isEnglish = current.find("English") != std::string::npos;
    const bool isChinese = current.find(SIMPLIFIED) != std::string::npos;
    // ShowAlone runs only when the wanted object is not active, so a settled state costs no
    // changes. English that is already visible falls through to the bare return below; without
    // that branch it would reach the alternate and be replaced. Other languages get the alternate,
    // or English when no alternate is set.
    if (isEnglish && !Active(english)) ShowAlone(english.get());
    else if (isChinese) {
        if (!Active(chinese)) ShowAlone(chinese.get());
    } else if (isEnglish) {
        return;
    } else if (alternate) {
        if (!Active(alternate)) ShowAlone(alternate.get());
    } else if (!Active(english)) {
        ShowAlone(english.get());
    }
}

void ShowOrHideChinese::Configure(const engine::Fields& fields) {
    chinese = fields.ObjectRef("chinese");
    alternate = fields.ObjectRef("alternate");
}

void ShowOrHideChinese::Update() {
    if (CurrentLanguage(engine()).find(SIMPLIFIED) != std::string::npos) {
        // The swap happens only when the wrong object is visible. If both are hidden, both stay
        // hidden.
        if (Active(alternate)) {
            SetShown(chinese, true);
            SetShown(alternate, false);
        }
    } else if (Active(chinese)) {
        SetShown(alternate, true);
        SetShown(chinese, false);
    }
}

} // namespace menus
