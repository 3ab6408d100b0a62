#pragma once
// The campaign map screen's frame: the gem and upgrade point counters, the way back to the
// main menu, and the switch between the painted map and the card list of the levels (Tab).
// The map's points and trail are MapTrail's.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class Text;
} // namespace engine

namespace menus {

class MapMenu : public engine::Component {
public:
    engine::Handle<engine::Text> gemsText, upgradePointsText;
    // The two views of the scene; Tab shows one or the other.
    engine::Handle<engine::Object> mapView, listView;
    engine::Handle<engine::Object> shopButton, armoryButton;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    // "Back", "LoadShop", "LoadArmory", "ToggleList" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void Back();
    void LoadShop();
    void LoadArmory();
    void ToggleList();
    bool ListShown() const;
};

} // namespace menus
