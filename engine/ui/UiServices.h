#pragma once
// The UI's plugs into the other facilities: pointer events from the input system's touch
// list, and term lookups from the localisation service.
#include "engine/ui/UiSystem.h"

#include <memory>

namespace engine {

class InputSystem;
class Localization;

// This frame's touches as pointer events: began -> DOWN, moved -> MOVE, ended -> UP,
// cancelled -> CANCEL. Finger 0 is the mouse; while no button is held it still reports
// where it hovers.
void PointerEventsFromInput(const InputSystem& input, std::vector<PointerEvent>& out);

// Terms from the localisation service. Its revision grows on every language change the
// service announces (also forced re-localisation).
class LocalizationTermSource : public TermSource {
public:
    explicit LocalizationTermSource(Localization& localization);
    std::string Term(std::string_view key) const override;
    long Revision() const override { return *revision; }

private:
    Localization& localization;
    // Shared with the listener, which the service may call after this source is gone.
    std::shared_ptr<long> revision = std::make_shared<long>(0);
};

} // namespace engine
