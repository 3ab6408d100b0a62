#pragma once
// Output groups with volumes, and snapshots: named tables of group volumes that the mixer
// blends to over a given time. Read from content "Settings/Mixer":
//   { "groups": { "MUSIC": 1, "UI": 1, "DEFAULT": 1, "DUCK1": 1, "DUCK2": 1, "DUCK3": 1 },
//     "snapshots": { "MusicWithNoEffects": { "MUSIC": 1, "UI": 0, ... }, ... } }
// Volumes are gains from 0 (silent) to 1 (full). A group a snapshot does not list keeps its
// volume. Time is real time (blends run while the game is paused). An optional "master"
// object sets the output chain (Limiter.h): { "headroom": 0.5, "makeup": 1.4,
// "threshold": 0.8, "ceiling": 0.95, "releaseSeconds": 0.25 }; missing keys keep the defaults.
#include "engine/audio/Limiter.h"
#include "engine/data/Json.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mixer {
public:
    // The groups every game sound may be sent to, at full volume, and no snapshots.
    Mixer();

    // Replaces groups and snapshots from a description; false (with the reason) when it is
    // not one, keeping what was there.
    bool Load(const Json& description, std::string* error = nullptr);

    bool HasGroup(std::string_view group) const;
    // 1 for the empty name (a source sent to no group) and for unknown groups.
    float GroupVolume(std::string_view group) const;
    // Sets at once and ends a running blend for that group.
    void SetGroupVolume(std::string_view group, float volume);
    const std::vector<std::string>& Groups() const { return groupOrder; }

    bool HasSnapshot(std::string_view name) const;
    // Starts blending from the current volumes to the snapshot's over seconds (0: at once).
    // An unknown name changes nothing and returns false.
    bool TransitionTo(std::string_view snapshot, float seconds, float now);
    // Moves the blend to real time `now`. True when some volume changed.
    bool Update(float now);
    bool Blending() const { return blending; }
    // Goes up whenever any group's volume changes.
    long version() const { return changes; }
    const MasterOutput& master() const { return masterOutput; }

private:
    struct Blend {
        float from;
        float to;
    };
    std::vector<std::string> groupOrder;
    std::map<std::string, float, std::less<>> volumes;
    std::map<std::string, std::map<std::string, float>, std::less<>> snapshots;
    std::map<std::string, Blend, std::less<>> blends;
    float blendStart = 0.0f;
    float blendSeconds = 0.0f;
    bool blending = false;
    long changes = 0;
    MasterOutput masterOutput;
};

} // namespace engine
