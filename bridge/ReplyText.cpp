/*
 * Cuts reply texts into fields and reads numbers strictly: a text either converts as a whole or
 * gives nullopt, never a partial value.
 */
#include "bridge/ReplyText.h"

#include <charconv>
#include <cmath>

namespace bridge {

// The fields are views into the caller's text, which must outlive them. An empty text gives one
// empty field, so the result is never empty.
std::vector<std::string_view> SplitReply(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('&', start);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<float> ParseDecimal(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(SPACE) - first + 1);
    // from_chars takes no leading "+", and would read "inf" and "nan": both refused here.
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' ||
                          text.front() == '.'))
        return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::general);
    // Each test catches a different case: "1e99" overflows and sets the error, "12x" stops before
    // the x, and "-inf" passes the first-character check but is not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool IsOfferPeriod(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

} // namespace bridge
