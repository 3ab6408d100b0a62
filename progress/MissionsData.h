#pragma once
// The saga's mission list, authored in the template "MissionsData": per mission its level
// number (in decimal, also the level template's name below "Levels/Missions/"), the upgrade
// points it grants, its texts (localisation terms), its rewards and its number on the cards.
#include "progress/LootBoxItem.h"

#include <string>
#include <vector>

namespace progress {

struct MissionLevelDataCache {
    std::string levelName;
    int upgradePoints = 0;
    std::string title, description, objective, tip;
    std::vector<LootBoxItem> rewards;
    int index = 0;
};

class MissionsData {
public:
    static constexpr const char* TEMPLATE_NAME = "MissionsData";

    // The missions of the template; none (logged once) when it is missing.
    static MissionsData Load();

    int NumLevels() const { return numLevels; }
    const std::vector<MissionLevelDataCache>& Levels() const { return levels; }

    int numLevels = 0;
    std::vector<MissionLevelDataCache> levels;
};

// The mission's level number when its name is a plain decimal number ("3"), else 0.
int MissionLevelNumber(const std::string& levelName);

} // namespace progress
