#pragma once
// The saga's saved record under "sagaSaveData": which missions were won and at which highest
// difficulty, at which difficulties a mission's first-play gift was given, and the unlocked
// missions. The saga progress store owns the only instance and changes the lists.
#include <string>
#include <vector>

namespace progress {

struct SagaLevelComplete {
    int levelNumber = 0;
    int highestDifficulty = 0; // a Difficulty value
};

struct SagaLevelGiftGiven {
    int levelNumber = 0;
    std::string difficulty; // a Difficulty value name: "NORMAL", "HARD" or "INSANE"
};

struct SagaLevelUnlocked {
    int levelNumber = 0;
};

class SagaSaveData {
public:
    static constexpr const char* STORAGE_KEY = "sagaSaveData";

    // Starts empty and reads the stored record.
    SagaSaveData();

    // A stored record overwrites the lists. A text that is not a record reads as empty (kept
    // aside, one line); difficulties outside 0..2 are clamped, gifts of unknown difficulty
    // names are dropped, and a level listed twice as won keeps its highest difficulty.
    void Load();
    // Writes the record and flushes the preferences; false when the flush failed.
    bool Save() const;
    std::string RecordText() const;

    std::vector<SagaLevelComplete> sagaLevelsCompleted;
    std::vector<SagaLevelGiftGiven> sagaLevelsGiftsGiven;
    std::vector<SagaLevelUnlocked> sagaLevelsUnlocked;
};

} // namespace progress
