#pragma once
// Plays the game's short sound effects on a fixed set of twenty audio sources. Sounds are
// asked for by group name: every clip of the "Sounds" folder whose name differs only after
// its last "_" ("sword_hit_1", "sword_hit_2"), and one of them is drawn per call. When every
// source is busy, the first one playing something less important is taken over. One manager
// lives for the whole run, made from "Prefab/SoundManager" on first use. Music does not go
// through it.
#include "engine/audio/AudioClip.h"
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Engine;
} // namespace engine

namespace battle {

// The output group of a sound.
enum class MixerChannel : int { UI = 0, DEFAULT = 1, DUCK1 = 2, DUCK2 = 3, DUCK3 = 4 };

class SoundManager : public engine::Component {
public:
    static constexpr int NUM_AUDIO_SOURCES = 20;
    // The live manager.
    inline static SoundManager* instance = nullptr;
    // The manager object was requested or has started.
    inline static bool hasInit = false;
    // The clip table is built.
    inline static bool hasLoaded = false;

    ~SoundManager() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    // Makes the manager from its template unless one was requested already or exists.
    static void Init(engine::Engine& engine);
    // Groups every clip of the sound library by name (the argument is not used).
    void Load(bool ignored);
    // The group a channel's sounds go to; empty (none) for a value outside the enum.
    std::string GetMixerGroup(MixerChannel channel) const;

    // Plays one clip of the group at p (its x decides whether it is on screen). priority: 0 is
    // the most important, 256 the least. Dropped when the clips are not loaded yet, the group
    // is unknown (with one warning per name and run), it is off screen while onScreenOnly, or
    // every source plays something at least as important.
    static void PlayRandomSound(engine::Engine& engine, const std::string& group, engine::Vec3 p, float volume,
                                bool onScreenOnly, int priority, MixerChannel channel);
    // The same for one given clip.
    static void PlayRandomSound(engine::Engine& engine, const engine::AudioClipPtr& clip, engine::Vec3 p, float volume,
                                bool onScreenOnly, int priority, MixerChannel channel);

    // Where the main camera stands (the battle's standard view without a drawing facility).
    static engine::Vec3 MainCameraPosition(engine::Engine& engine);

    // The group a clip belongs to: its name up to the last "_", or the whole name.
    static std::string GroupName(const std::string& clipName);

    std::string UIMixerGroup = "UI";
    std::string defaultMixerGroup = "DEFAULT";
    std::string duck1MixerGroup = "DUCK1";
    std::string duck2MixerGroup = "DUCK2";
    std::string duck3MixerGroup = "DUCK3";
    std::map<std::string, std::vector<engine::AudioClipPtr>> clipsByName;
    std::array<engine::Handle<engine::AudioSource>, NUM_AUDIO_SOURCES> sources;

private:
    // One warning for each unknown group name asked for.
    void WarnUnknownGroup(const std::string& group);
    std::set<std::string> warnedGroups;
    // The clips came from a sound facility (an engine without one has no sounds at all).
    bool hasLibrary = false;
    // Past the loaded and on-screen checks: picks a source and starts the clip.
    void PlayOnFreeSource(const engine::AudioClipPtr& clip, engine::Vec3 p, float cameraZ, float volume, int priority,
                          MixerChannel channel);
};

} // namespace battle
