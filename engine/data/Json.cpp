#include "engine/data/Json.h"

namespace engine {

bool TryParseJson(std::string_view text, Json& out, std::string* error) {
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        out = nullptr;
        if (error) *error = e.what();
        return false;
    }
}

std::string DumpJson(const Json& value) {
    // Invalid UTF-8 in a string is replaced rather than thrown at the caller.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
