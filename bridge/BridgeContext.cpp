/*
 * Translates distribution channels to and from text through one table, and finds or creates the
 * bridge's per-engine context.
 */
#include "bridge/BridgeContext.h"

#include "engine/core/Engine.h"

#include <array>
#include <charconv>
#include <utility>

namespace bridge {
namespace {

constexpr std::array<std::pair<DistributionChannel, std::string_view>, 5> CHANNELS = {{
    {DistributionChannel::None, "None"},
    {DistributionChannel::platform_233, "platform_233"},
    {DistributionChannel::platform_oceanengine, "platform_oceanengine"},
    {DistributionChannel::Google_Play, "Google_Play"},
    {DistributionChannel::XIAO_MI, "XIAO_MI"},
}};

} // namespace

std::string_view DistributionChannelName(DistributionChannel channel) {
    for (const auto& [value, name] : CHANNELS)
        if (value == channel) return name;
    return "UNKNOWN";
}

// Tries an exact, case-sensitive name first, then a number that must use up the whole text. "3"
// gives Google_Play; "3x" stops before the end, "9" matches no channel and empty text is no
// number, so all three give nullopt.
std::optional<DistributionChannel> ParseDistributionChannel(std::string_view text) {
    for (const auto& [value, name] : CHANNELS)
        if (name == text) return value;
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    for (const auto& [value, name] : CHANNELS)
        if (static_cast<int>(value) == number) return value;
    return std::nullopt;
}

BridgeContext& BridgeContext::Of(engine::Engine& engine) {
    if (BridgeContext* context = engine.Get<BridgeContext>()) return *context;
    return *engine.Set(std::make_shared<BridgeContext>());
}

} // namespace bridge
