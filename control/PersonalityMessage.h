#pragma once
// The tournament opponent's speech bubble on the battle HUD: its portrait (the child of
// `personalityImages` named after the opponent's type), and its line. It hides itself 5 s after
// the last line; the seconds while the tutorial message shows do not count, and the body
// steps aside for that message.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Object;
class Text;
} // namespace engine

namespace control {

class PersonalityMessage : public engine::Component {
public:
    static constexpr float SHOWN_SECONDS = 5.0f;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    // Shows the bubble again from the start with this line.
    void Say(const std::string& line);

    engine::Handle<engine::Object> personalityImages;
    engine::Handle<engine::Object> contents;
    engine::Handle<engine::Text> text;
    float visibleTime = 0.0f;
};

} // namespace control
