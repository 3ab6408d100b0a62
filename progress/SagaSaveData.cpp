/*
 * Turns the saga record's JSON text into three lists and back. Construction calls Load, which
 * reads the text under STORAGE_KEY, repairs what it can and writes the repaired text back, so
 * merely creating the object can change the preferences. Load and Save both build the text with
 * RecordText, which keeps the written layout in one place. The lists are public, and an edit to
 * them reaches storage only through a later Save.
 */
#include "progress/SagaSaveData.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/ProgressServices.h"

#include <algorithm>

namespace progress {

namespace {

// The match is exact and case-sensitive: "Hard" or an empty text fails, and Load then drops the
// gift.
bool IsDifficultyName(const std::string& name) { return name == "NORMAL" || name == "HARD" || name == "INSANE"; }

int LevelNumberOf(const engine::Json& entry) {
    int n = 0;
    ReadTruncatedInt(entry, "levelNumber", n);
    return n;
}

} // namespace

SagaSaveData::SagaSaveData() { Load(); }

void SagaSaveData::Load() {
    if (!Prefs().HasKey(STORAGE_KEY)) return;
    const std::string raw = Prefs().GetString(STORAGE_KEY);
    engine::Json record;
    // Emptied before parsing, so that the damaged branch below writes the text of an empty record
    // and not of entries left from an earlier Load.
    sagaLevelsCompleted.clear();
    sagaLevelsGiftsGiven.clear();
    sagaLevelsUnlocked.clear();
    if (!ParseStoredObject(STORAGE_KEY, raw, record)) {
        // The damaged text is kept aside once; the empty record takes its place.
        Prefs().SetString(STORAGE_KEY, RecordText());
        return;
    }
    std::vector<std::string> repaired;
    if (auto it = record.find("sagaLevelsCompleted"); it != record.end() && it->is_array()) {
        for (const engine::Json& entry : *it) {
            SagaLevelComplete c{LevelNumberOf(entry), 0};
            ReadTruncatedInt(entry, "highestDifficulty", c.highestDifficulty);
            // A stored 7 becomes 2 and a stored -1 becomes 0. The noted reason also makes the end
            // of Load rewrite the record.
            if (c.highestDifficulty < 0 || c.highestDifficulty > 2) {
                c.highestDifficulty = std::clamp(c.highestDifficulty, 0, 2);
                repaired.emplace_back("difficulty");
            }
            // Level 3 listed with 0 and again with 2 ends as one entry with 2, at the place of the
            // first.
            auto same = std::find_if(sagaLevelsCompleted.begin(), sagaLevelsCompleted.end(),
                                     [&](const SagaLevelComplete& k) { return k.levelNumber == c.levelNumber; });
            if (same == sagaLevelsCompleted.end()) {
                sagaLevelsCompleted.push_back(c);
            } else {
                same->highestDifficulty = std::max(same->highestDifficulty, c.highestDifficulty);
                repaired.emplace_back("duplicate level");
            }
        }
    }
    if (auto it = record.find("sagaLevelsGiftsGiven"); it != record.end() && it->is_array()) {
        for (const engine::Json& entry : *it) {
            SagaLevelGiftGiven g{LevelNumberOf(entry), {}};
            if (auto d = entry.is_object() ? entry.find("difficulty") : entry.end(); d != entry.end() && d->is_string())
                g.difficulty = d->get<std::string>();
            // A missing or non-text difficulty leaves the name empty and is dropped here too.
            // Gifts are not merged by level, since one level can have a gift at each difficulty.
            if (IsDifficultyName(g.difficulty)) sagaLevelsGiftsGiven.push_back(g);
            else repaired.emplace_back("gift difficulty");
        }
    }
    if (auto it = record.find("sagaLevelsUnlocked"); it != record.end() && it->is_array())
        for (const engine::Json& entry : *it) sagaLevelsUnlocked.push_back({LevelNumberOf(entry)});
    if (!repaired.empty()) {
        // Only the first repair is passed on as the reason, along with the text as it was before
        // the next line replaces it.
        KeepDamagedRecord(STORAGE_KEY, raw, repaired.front());
        Prefs().SetString(STORAGE_KEY, RecordText());
    }
}

std::string SagaSaveData::RecordText() const {
    engine::Json completed = engine::Json::array(), gifts = engine::Json::array(), unlocked = engine::Json::array();
    for (const SagaLevelComplete& c : sagaLevelsCompleted) {
        engine::Json e = engine::Json::object();
        e["levelNumber"] = c.levelNumber;
        e["highestDifficulty"] = c.highestDifficulty;
        completed.push_back(std::move(e));
    }
    for (const SagaLevelGiftGiven& g : sagaLevelsGiftsGiven) {
        engine::Json e = engine::Json::object();
        e["levelNumber"] = g.levelNumber;
        e["difficulty"] = g.difficulty;
        gifts.push_back(std::move(e));
    }
    for (const SagaLevelUnlocked& u : sagaLevelsUnlocked) {
        engine::Json e = engine::Json::object();
        e["levelNumber"] = u.levelNumber;
        unlocked.push_back(std::move(e));
    }
    engine::Json record = engine::Json::object();
    record["sagaLevelsCompleted"] = std::move(completed);
    record["sagaLevelsGiftsGiven"] = std::move(gifts);
    record["sagaLevelsUnlocked"] = std::move(unlocked);
    return engine::DumpJson(record);
}

bool SagaSaveData::Save() const {
    Prefs().SetString(STORAGE_KEY, RecordText());
    return FlushPrefs();
}

} // namespace progress
