#include "engine/ui/UiServices.h"

#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"

namespace engine {

void PointerEventsFromInput(const InputSystem& input, std::vector<PointerEvent>& out) {
    bool mouseTouch = false;
    for (const Touch& t : input.Touches()) {
        PointerEvent e{t.fingerId, PointerPhase::MOVE, t.position, t.fingerId == 0};
        mouseTouch = mouseTouch || t.fingerId == 0;
        switch (t.phase) {
        case TouchPhase::BEGAN: e.phase = PointerPhase::DOWN; break;
        case TouchPhase::MOVED: e.phase = PointerPhase::MOVE; break;
        case TouchPhase::STATIONARY: continue;
        case TouchPhase::ENDED: e.phase = PointerPhase::UP; break;
        case TouchPhase::CANCELED: e.phase = PointerPhase::CANCEL; break;
        }
        out.push_back(e);
    }
    // Hover: the mouse moves the pointer of finger 0 while its button is up. The event
    // system ignores a move to where the pointer already is.
    if (!mouseTouch && input.isKeyboardBuild())
        out.push_back({0, PointerPhase::MOVE, input.mousePosition(), true});
}

LocalizationTermSource::LocalizationTermSource(Localization& service) : localization(service) {
    std::shared_ptr<long> counter = revision;
    localization.AddLanguageChangedListener([counter] { ++*counter; });
}

std::string LocalizationTermSource::Term(std::string_view key) const { return localization.GetTerm(key); }

} // namespace engine
