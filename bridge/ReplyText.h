#pragma once
// Reading the texts that come back from the Java side: replies are fields joined by "&",
// configuration values are decimal numbers written the same way whatever the player's locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

// The fields of a reply, split at every "&" (empty fields kept: "a&&b" gives three).
std::vector<std::string_view> SplitReply(std::string_view text);

// A decimal number as text ("90", " 12.5 ", "-3", "1e2"), always with "." as the decimal
// point. Surrounding white space is allowed; anything else that is not part of the number,
// an empty text, or a value that is not finite in float gives nullopt.
std::optional<float> ParseDecimal(std::string_view text);

// A period in seconds that can time an offer: finite and above 0. Anything else means no
// offer, so no caller ever divides by it.
bool IsOfferPeriod(float seconds);

} // namespace bridge
