#pragma once
// The two rewarded-video offers laid over a battle: more gold (opened by the battle's timed
// offer) and extra units (opened from the HUD's offer widget). Both stop the game clock while
// shown; a watched video grants, a skipped or failed one grants nothing. Escape closes them.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Object;
class Text;
} // namespace engine

namespace menus {

class GetMoreGoldScreen : public engine::Component {
public:
    engine::Handle<engine::Text> goldText;
    int gold = 0;

    // Sets the amount and shows the screen.
    void Open(int amount);
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    // Escape closes, late in the frame: the battle's Escape (the pause menu) sees the offer still open.
    void LateUpdate() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void CloseView();
    void VideoHandle();
    // What a watched video gives.
    void Grant();
};

class AddMoreUnitScreen : public engine::Component {
public:
    engine::Handle<engine::Object> unitView;
    engine::Handle<engine::Text> unitCount;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    // Escape closes, late in the frame: the battle's Escape (the pause menu) sees the offer still open.
    void LateUpdate() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void CloseView();
    void VideoHandle();
    void Grant();
};

} // namespace menus
