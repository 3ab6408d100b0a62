#include "levels/EndlessVorlsWidgets.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/TextRenderer.h"

namespace levels {

void EndlessVorlsNightBackground::Configure(const engine::Fields& fields) { stars = fields.ObjectRef("stars"); }

void SignPost::SetText(const std::string& value) {
    text = value;
    if (auto* label = object().GetComponentInChildren<engine::TextRenderer>(true)) label->text = value;
}

} // namespace levels
