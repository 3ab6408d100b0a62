#pragma once
// The guide: help pages of which one shows at a time, page buttons, Left/Right to step
// through them and Back (or Escape) to the main menu. The pages are the scene's objects
// tagged "Panel"; an untagged object stays as it is. Also the scene marker TestScene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace menus {

class GuideMenu : public engine::Component {
public:
    static constexpr const char* PANEL_TAG = "Panel";

    engine::Handle<engine::Object> defaultPanel; // the page shown first, every time
    // The pages in the order Left and Right step through them (the page buttons' order).
    std::vector<engine::Handle<engine::Object>> pages;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    // "SelectPanel" with the page's path below the menu's object, "BackButton".
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SelectPanel(engine::Object* panel);
    void BackButton();
    // The page Left (-1) or Right (+1) leads to from the one shown; wraps around.
    void StepPage(int step);

private:
    void HideAllPanels();
    engine::Handle<engine::Object> shown;
};

// A scene marker for test scenes: it names the survival level it was built around and does
// nothing when its scene starts.
class TestScene : public engine::Component {
public:
    engine::Handle<engine::Object> endlessVorlsLevel;
    void Configure(const engine::Fields& fields) override;
};

} // namespace menus
