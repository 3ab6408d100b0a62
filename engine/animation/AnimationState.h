#pragma once
// Plays animations on numbered tracks and poses a skeleton from them. Higher tracks apply
// over lower ones (track 0 the whole body, track 1 a layer such as the guard). Each track
// has a current entry, entries queued after it, and the entries it is still mixing from.
//
// Time: Update(delta) advances every track by delta x timeScale x the entry's timeScale.
// Events fire from Update, once for each time the entry's time crosses them (every loop of a
// looping entry), in time order, to the listeners. Entries that are mixing out fire none.
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Skeleton;

class TrackEntry {
    // First, with the public fields after them in one cache line: what the game asks of a
    // track several times a step (which animation, how far into it), so that with a thousand
    // units asking costs one memory read per unit rather than one per pointer followed.
    friend class AnimationState;
    bool emptyAnimation = false; // anim is Animation::Empty()
    float duration = 0.0f;       // anim->duration (an animation does not change once loaded)

public:
    // Seconds into the entry: wrapped when looping, clamped to the animation's end otherwise.
    float AnimationTime() const { return Animation::LocalTime(trackTime, loop, duration); }
    // The animation's duration in seconds.
    float AnimationEnd() const { return duration; }
    const Animation& animation() const { return *anim; }
    bool IsEmptyAnimation() const { return emptyAnimation; }

    int animationId = -1; // AnimationNameId(animationName)
    bool loop = false;
    // Seconds since the entry started, scaled by the time scales. May be set directly: the
    // next update starts from the new time and events before it do not fire.
    float trackTime = 0.0f;
    float timeScale = 1.0f;
    int trackIndex = 0;
    std::string animationName;
    // Seconds the entry waits before it starts (queued entries: measured on the entry before).
    float delay = 0.0f;
    // Seconds over which this entry mixes in from the one it replaced.
    float mixDuration = 0.0f;
    float mixTime = 0.0f;
    // The entry queued to play after this one (read-only for callers).
    std::shared_ptr<TrackEntry> next;
    // The entry this one is mixing from, until the mix is over (read-only for callers).
    std::shared_ptr<TrackEntry> mixingFrom;

private:
    std::shared_ptr<const Animation> anim;
    float lastTrackTime = 0.0f; // trackTime as the last update left it
    bool eventsFromStart = true; // the next event window includes its start time
    bool ended = false;
};

class AnimationState {
public:
    using EventListener = std::function<void(TrackEntry&, const AnimationEvent&)>;
    using EntryListener = std::function<void(TrackEntry&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> skeletonData);

    // Replaces whatever the track plays (queued entries are dropped) and mixes from it over
    // the mix time. Returns the new entry (valid until it ends; do not keep it across frames),
    // or nullptr for an unknown name (logged; the track is unchanged).
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop);
    // Queues after the last entry of the track. delay <= 0: starts when the last entry ends
    // (at the end of its current loop when looping), earlier by the mix time, plus delay.
    // On an empty track it starts after delay seconds.
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    TrackEntry* AddAnimation(int track, std::shared_ptr<const Animation> animation, bool loop, float delay);
    // Fades the track out over mixDuration seconds; the track is empty afterwards.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    // Stops the track at once; the skeleton keeps its last pose.
    void ClearTrack(int track);
    void ClearTracks();
    // The current entry, or nullptr when the track is empty.
    TrackEntry* GetCurrent(int track) const {
        if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
        return tracks[static_cast<size_t>(track)].get();
    }
    int TrackCount() const { return static_cast<int>(tracks.size()); }

    void Update(float deltaSeconds);
    // Poses the skeleton from every track (the parts asked for); world transforms are left
    // to the caller.
    void Apply(Skeleton& skeleton, PoseParts parts = PoseParts::ALL);

    // Mix time between two named animations; otherwise defaultMix applies.
    void SetMix(const std::string& from, const std::string& to, float seconds);
    float GetMix(const std::string& from, const std::string& to) const;

    // Listeners stay until removed by the id they return.
    int AddEventListener(EventListener listener);
    // An entry reached its end (every loop of a looping one).
    int AddCompleteListener(EntryListener listener);
    // An entry was cleared, replaced (after its mix) or faded out.
    int AddEndListener(EntryListener listener);
    void RemoveListener(int id);

    const SkeletonData& data() const { return *sharedData; }

    float timeScale = 1.0f;
    float defaultMix = 0.0f;

private:
    struct Pending {
        enum Kind { EVENT, COMPLETE, END } kind;
        std::shared_ptr<TrackEntry> entry;
        const AnimationEvent* event;
    };
    std::shared_ptr<TrackEntry> NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop);
    std::shared_ptr<const Animation> Find(std::string_view animationName) const;
    bool EnsureTrack(int track);
    void StartEntry(int track, const std::shared_ptr<TrackEntry>& entry, float mixDuration);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void EndChain(const std::shared_ptr<TrackEntry>& entry);
    void Advance(const std::shared_ptr<TrackEntry>& entry, float delta, bool fireEvents);
    void QueueCrossings(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool includeStart);
    void UpdateMixes(TrackEntry& entry, float delta);
    void Drain();

    std::shared_ptr<const SkeletonData> sharedData;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
    std::map<std::pair<std::string, std::string>, float> mixes;
    std::vector<std::pair<int, EventListener>> eventListeners;
    std::vector<std::pair<int, EntryListener>> completeListeners;
    std::vector<std::pair<int, EntryListener>> endListeners;
    std::vector<Pending> pending;
    bool draining = false;
    int nextListenerId = 1;
};

} // namespace engine
