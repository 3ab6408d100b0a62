#pragma once
// The opening screen until the main menu exists: the title over a battlefield view, a button
// that starts a skirmish against the computer and one that quits.
#include "engine/core/Engine.h"

#include <string>

namespace menus {

class StartScreen : public engine::Component {
public:
    // The battle level the skirmish button opens.
    std::string skirmishLevel = "Level4";

    void Configure(const engine::Fields& fields) override { fields.Read("skirmishLevel", skirmishLevel); }
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void PlaySkirmish();
};

} // namespace menus
