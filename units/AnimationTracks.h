#pragma once
// The body animation of a unit: an animation state with tracks 0 and 1, named clips with a
// duration and timed events, a global time scale, queued entries and fades. The clips come
// from the unit's skeleton file in content/Skeletons (its "animations" table: duration in
// seconds and events with a name, a string and a float). It stands in for the skeletal
// animation facility until that lands; units reach it only through these operations.
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace units {

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    std::string stringValue;
    float floatValue = 0.0f;
};

struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    std::vector<AnimationEvent> events;
};

struct TrackEntry {
    const AnimationClip* clip = nullptr;
    std::string animationName;
    bool loop = false;
    float timeScale = 1.0f;
    float trackTime = 0.0f;
    float animationEnd = 1.0f;
    std::shared_ptr<TrackEntry> next;
    // Fading to empty: seconds left and total.
    float fadeLeft = -1.0f;
    // Animation time: wrapped when looping, clamped otherwise.
    float AnimationTime() const;
};

struct SkeletonClips {
    std::map<std::string, AnimationClip> clips;
    std::vector<std::string> slots;
    std::vector<std::string> skins;
};

class AnimationTracks : public engine::Component {
public:
    static constexpr int TRACK_COUNT = 2;

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

    const AnimationClip* FindClip(const std::string& name) const;
    // Sets the animation on a track (restarting it); an unknown name plays a 1-s clip.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    void SetEmptyAnimation(int track, float mixSeconds);
    TrackEntry* GetCurrent(int track) const;
    // Builds a clip of the same length named newName (the arms-only run, for blocking).
    bool CopyClip(const std::string& from, const std::string& newName);

    // Skin, slots and attachments, kept as names for the drawing layer.
    void SetSkin(const std::string& name) { skin = name; }
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    std::string GetAttachment(const std::string& slot) const;
    bool HasSlot(const std::string& slot) const;
    void ResetPose() {}

    float timeScale = 1.0f;
    float scaleX = 1.0f; // the skeleton's x scale (mirroring)
    std::string skeletonName;
    std::string skin;
    std::map<std::string, std::string> attachments;
    std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;

    // Advances the tracks by seconds of game time (called by Update each frame).
    void Advance(float seconds);

private:
    std::shared_ptr<const SkeletonClips> data;
    std::shared_ptr<TrackEntry> tracks[TRACK_COUNT];
    std::map<std::string, AnimationClip> extraClips;
};

} // namespace units
