#pragma once
// Which campaign levels this build holds. A level n is playable when its template
// "Levels/Level" + n exists; until every level is authored the campaign steps over the
// missing ones, so the map, the level list and a new campaign all play the first authored
// level at or after the campaign's next level. With every level present this changes nothing.
#include <string>

namespace engine {
class Engine;
}

namespace battle {

// "Level" + n.
std::string CampaignLevelName(int level);
// The campaign number of a level template name ("Level6" -> 6); 0 for any other name.
int CampaignLevelNumber(const std::string& name);
bool IsLevelAuthored(engine::Engine& engine, int level);
// The first authored level from `from` up to `last`; 0 when there is none.
int FirstAuthoredLevelFrom(engine::Engine& engine, int from, int last);
// The level the campaign plays next: progress::CampaignData::level, or the first authored one
// after it within the campaign (1 to 12); 0 when none is authored.
int PlayableCampaignLevel(engine::Engine& engine);

} // namespace battle
