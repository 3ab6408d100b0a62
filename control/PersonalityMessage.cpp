/*
 * Shows one opponent's line in battle and takes it away again after a while. Say switches the
 * object off and on so that OnEnable runs, which picks the portrait and sets the timer back to
 * zero; Update then counts the time and switches the object off.
 */
#include "control/PersonalityMessage.h"

#include "battle/BaseLevel.h"
#include "control/HudController.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "progress/PersonalityType.h"

#include <cctype>

namespace control {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

void PersonalityMessage::Configure(const engine::Fields& fields) {
    personalityImages = engine::Handle<engine::Object>(fields.ObjectRef("personalityImages"));
    contents = engine::Handle<engine::Object>(fields.ObjectRef("contents"));
    text = engine::Handle<engine::Text>(fields.ComponentRef<engine::Text>("text"));
}

void PersonalityMessage::OnEnable() {
    const battle::BaseLevel* level = battle::BaseLevel::instance;
    // With no level or no opponent the name is empty, and the test below then hides every
    // portrait.
    const std::string wanted =
        level && level->personality ? Lower(progress::PersonalityTypeName(level->personality->PersonalityKind())) : std::string();
    if (personalityImages)
        for (engine::Object* portrait : personalityImages->children())
            portrait->SetActive(!wanted.empty() && Lower(portrait->name()) == wanted);
    visibleTime = 0.0f;
}

void PersonalityMessage::Update() {
    const bool tutorial = HudController::TutorialMessageShowing();
    // Body and tutorial flag being equal is the wrong pairing, so SetActive is called just when a
    // change is due.
    if (contents && contents->activeSelf() == tutorial) contents->SetActive(!tutorial);
    if (tutorial) return;
    visibleTime += engine().time().deltaTime;
    if (visibleTime > SHOWN_SECONDS) object().SetActive(false);
}

void PersonalityMessage::Say(const std::string& line) {
    object().SetActive(false);
    object().SetActive(true);
    if (text) text->SetText(line);
}

} // namespace control
