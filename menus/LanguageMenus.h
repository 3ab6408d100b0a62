#pragma once
// The language list on the main menu (one card per offered language, the current one marked)
// and two small pieces that swap objects by language: the title's logotypes and the loading
// view's footer. The choice holds for the run.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace menus {

class SelectLanguage;

class LanguageCard : public engine::Component {
public:
    engine::Handle<engine::Object> selectedImage; // the mark of the current language
    std::string languageIdentifier;               // the exact listed name to set

    void Configure(const engine::Fields& fields) override;
};

class LanguageCardClickHandler : public engine::Component {
public:
    engine::Handle<LanguageCard> card;
    engine::Handle<SelectLanguage> panel;

    void Configure(const engine::Fields& fields) override;
    void OnClick();
};

class SelectLanguage : public engine::Component {
public:
    engine::Handle<engine::Object> content; // the cards lie under it

    void Configure(const engine::Fields& fields) override;
    // Hides the cards of languages that are not offered, marks the current one and makes
    // each card's button pick its language.
    void Start() override;
    // Up/Down pick the card above or below.
    void Update() override;
    // Escape closes the list without changing the language, Enter on the choice: after every
    // Update, so the main menu under it still sees the list open and leaves the key alone.
    void LateUpdate() override;
    void RefreshSelectedMarks();

private:
    std::vector<engine::Handle<LanguageCard>> cards; // the offered ones, in hierarchy order
};

class SwitchLanguage : public engine::Component {
public:
    engine::Handle<engine::Object> english, chinese, alternate; // alternate may be unset

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void SetEnglishShown(bool shown);
    void SetChineseShown(bool shown);
    void SetAlternateShown(bool shown);

private:
    void ShowAlone(engine::Object* which);
};

class ShowOrHideChinese : public engine::Component {
public:
    engine::Handle<engine::Object> chinese, alternate;

    void Configure(const engine::Fields& fields) override;
    void Update() override;
};

} // namespace menus
