/*
 * Converts campaign numbers to template names and back, and searches upward through them for one
 * whose template exists, with 0 standing for "no level" in the results.
 */
#include "battle/CampaignLevels.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "progress/CampaignData.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace battle {

using progress::CampaignData;

std::string CampaignLevelName(int level) { return "Level" + std::to_string(level); }

int CampaignLevelNumber(const std::string& name) {
    constexpr std::string_view PREFIX = "Level";
    // The size test turns away the bare word "Level", so at least one character is left to parse.
    if (name.size() <= PREFIX.size() || name.compare(0, PREFIX.size(), PREFIX) != 0) return 0;
    int n = 0;
    const char* first = name.data() + PREFIX.size();
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, n);
    // Parsing must reach the end of the name, so "Level6b" gives 0, as does a number too large for
    // int; "Level06" still gives 6.
    return error == std::errc() && end == last ? n : 0;
}

bool IsLevelAuthored(engine::Engine& engine, int level) {
    return level >= 1 && engine.templates().Exists("Levels/" + CampaignLevelName(level));
}

int FirstAuthoredLevelFrom(engine::Engine& engine, int from, int last) {
    // A start of -2 begins at 1; a start above `last` skips the loop.
    for (int n = std::max(1, from); n <= last; ++n)
        if (IsLevelAuthored(engine, n)) return n;
    return 0;
}

int PlayableCampaignLevel(engine::Engine& engine) {
    // A damaged record could hold any number; the map only has points 1 to 12.
    const int level = std::clamp(CampaignData::level, 1, CampaignData::CAMPAIGN_FINISHED_LEVEL);
    return FirstAuthoredLevelFrom(engine, level, CampaignData::CAMPAIGN_FINISHED_LEVEL);
}

} // namespace battle
