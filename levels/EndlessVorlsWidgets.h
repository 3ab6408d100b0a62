#pragma once
// The small components of the survival night, placed in its templates: the night sky's
// marker of its stars (the level fades them toward dawn), the foreground's rain marker, the
// wooden sign by the graveyard that names the night, the start scroll's survivor rows, the
// objects shown by mode and night, and the armory's barricade that only the survival run sells.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/UnitType.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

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

// One row of the survivors display: the kind's picture and "x" + its count.
class EndlessVorlSurvivingUnit : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
};

struct UnitShowData {
    progress::UnitType type = progress::UnitType::MINER;
    // Kinds counted in this row as well (the night-watch swordsman among the swords).
    std::vector<progress::UnitType> smuggledInTypes;
    std::string sprite;
};

// The survivors on the night's start scroll: each row counts the player's units of its kind
// when the display is shown (the level hides and shows it once the survivors are back).
class EndlessVorlSurvivorsDisplay : public engine::Component {
public:
    std::vector<UnitShowData> unitsToShow;
    // Fields: unitsToShow ([{type, smuggledInTypes, sprite}]).
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
};

// Shows or hides its object once, on its first frame, by the mode and the night.
class EndlessVorlsConditionalShow : public engine::Component {
public:
    int levelToShowAt = 0; // a night (from 1); 0: any night
    bool onlyIfNotEndlessVorls = false;
    bool onlyIfEndlessVorls = false;
    bool showForAllAbove = false; // that night and every later one
    void Configure(const engine::Fields& fields) override;
    void Update() override;
    // Whether the object shows; night is counted from 1.
    bool ShouldShow(bool inEndlessVorls, int night) const;

private:
    bool done = false;
};

// The armory's barricade: only the survival run (save slot 11) sells it.
class EndlessVorlsBarricadeUpgrade : public engine::Component {
public:
    void Start() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    // The armory's own buy button does the buying.
    void Upgrade() {}
};

} // namespace levels
