#pragma once
// The small components of the survival night's scenery, placed in its templates: the night
// sky's marker of its stars (the level fades them toward dawn), the foreground's rain marker
// and the wooden sign by the graveyard that names the night.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Object;
}

namespace levels {

class EndlessVorlsNightBackground : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    engine::Handle<engine::Object> stars;
};

// Marks the object whose particle system is the night's rain.
class Rain : public engine::Component {};

class SignPost : public engine::Component {
public:
    // The text renderer under the sign shows it.
    void SetText(const std::string& value);
    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace levels
