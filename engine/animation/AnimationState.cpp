#include "engine/animation/AnimationState.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

// Mixing: each track keeps its current entry and the chain of entries it is still mixing
// from (oldest first when applied). The chain is folded into one pose: the oldest entry's
// values, then each newer entry's values blended in by its mix progress. Values an entry does
// not key blend toward the track's base instead (the setup pose on track 0, the pose of the
// lower tracks above it), so a bone keyed only by the outgoing animation eases back. Values
// no entry of the track keys are left as they are, which keeps hand-set bones (an aim bone)
// intact.

namespace engine {
namespace {
constexpr const char* LOG = "animation";
// Tracks are small numbers (body, guard layer, ...); a wild index is a caller bug, not a
// reason to allocate.
constexpr int MAX_TRACKS = 32;
// A mix interrupted again and again would otherwise grow its chain without bound.
constexpr int MAX_MIX_CHAIN = 4;
// A huge delta on a short loop would otherwise queue every loop's events.
constexpr long MAX_LOOPS_PER_UPDATE = 64;
} // namespace


AnimationState::AnimationState(std::shared_ptr<const SkeletonData> skeletonData) : sharedData(std::move(skeletonData)) {
    GAME_ASSERT(sharedData != nullptr, "an animation state needs skeleton data");
    defaultMix = sharedData->defaultMix;
}

bool AnimationState::EnsureTrack(int track) {
    if (track < 0 || track >= MAX_TRACKS) {
        LogWarning(LOG, Cat("skeleton ", sharedData->name, ": no track ", track));
        return false;
    }
    if (tracks.size() <= static_cast<size_t>(track)) tracks.resize(static_cast<size_t>(track) + 1);
    return true;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animationName = animation->name;
    entry->animationId = AnimationNameId(animation->name);
    entry->trackIndex = track;
    entry->loop = loop;
    entry->emptyAnimation = animation == Animation::Empty();
    entry->duration = animation->duration;
    entry->anim = std::move(animation);
    return entry;
}

std::shared_ptr<const Animation> AnimationState::Find(std::string_view animationName) const {
    auto animation = sharedData->FindAnimation(animationName);
    if (!animation) LogWarning(LOG, Cat("skeleton ", sharedData->name, ": no animation \"", animationName, "\""));
    return animation;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    auto animation = Find(animationName);
    return animation ? SetAnimation(track, std::move(animation), loop) : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop) {
    if (!animation || !EnsureTrack(track)) return nullptr;
    auto entry = NewEntry(track, std::move(animation), loop);
    const auto& current = tracks[static_cast<size_t>(track)];
    StartEntry(track, entry, current ? GetMix(current->animationName, entry->animationName) : 0.0f);
    Drain();
    return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    auto animation = Find(animationName);
    return animation ? AddAnimation(track, std::move(animation), loop, delay) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, std::shared_ptr<const Animation> animation, bool loop,
                                         float delay) {
    if (!animation || !EnsureTrack(track)) return nullptr;
    auto entry = NewEntry(track, std::move(animation), loop);
    TrackEntry* last = tracks[static_cast<size_t>(track)].get();
    if (!last) {
        entry->delay = std::max(0.0f, delay);
        StartEntry(track, entry, 0.0f);
        Drain();
        return entry.get();
    }
    while (last->next) last = last->next.get();
    entry->mixDuration = GetMix(last->animationName, entry->animationName);
    if (delay <= 0.0f) {
        // Measured on the last entry's track time: its end, or the end of the loop it is in.
        float duration = last->AnimationEnd();
        if (duration > 0.0f) {
            if (last->loop) delay += duration * (1.0f + std::floor(last->trackTime / duration));
            else delay += std::max(duration, last->trackTime);
            delay -= entry->mixDuration;
        } else {
            delay += last->trackTime;
        }
        delay = std::max(0.0f, delay);
    }
    entry->delay = delay;
    last->next = entry;
    return entry.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!EnsureTrack(track)) return nullptr;
    auto entry = NewEntry(track, Animation::Empty(), false);
    StartEntry(track, entry, std::max(0.0f, mixDuration));
    Drain();
    return entry.get();
}

void AnimationState::StartEntry(int track, const std::shared_ptr<TrackEntry>& entry, float mixDuration) {
    auto& current = tracks[static_cast<size_t>(track)];
    entry->mixDuration = mixDuration;
    if (current) {
        current->next = nullptr; // queued entries never started: they just go
        if (mixDuration > 0.0f) {
            entry->mixingFrom = current;
            // Cut the oldest part of a chain that keeps being interrupted.
            TrackEntry* e = entry.get();
            for (int depth = 1; e->mixingFrom; ++depth, e = e->mixingFrom.get()) {
                if (depth >= MAX_MIX_CHAIN) {
                    EndChain(e->mixingFrom);
                    e->mixingFrom = nullptr;
                    break;
                }
            }
        } else {
            EndChain(current);
        }
    }
    current = entry;
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry || entry->ended) return;
    entry->ended = true;
    pending.push_back({Pending::END, entry, nullptr});
}

void AnimationState::EndChain(const std::shared_ptr<TrackEntry>& entry) {
    for (auto e = entry; e; e = e->mixingFrom) EndEntry(e);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size() || !tracks[static_cast<size_t>(track)]) return;
    auto current = std::move(tracks[static_cast<size_t>(track)]);
    tracks[static_cast<size_t>(track)] = nullptr;
    current->next = nullptr;
    EndChain(current);
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

void AnimationState::Update(float deltaSeconds) {
    float delta = deltaSeconds * timeScale;
    // A time scale or step that is not a finite number stops the clock instead of poisoning
    // every track time with NaN or infinity.
    if (!std::isfinite(delta)) delta = 0.0f;
    for (size_t i = 0; i < tracks.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = tracks[i];
        if (!entry) continue;
        float d = delta;
        if (entry->delay > 0.0f) {
            entry->delay -= d;
            if (entry->delay > 0.0f) continue;
            d = -entry->delay;
            entry->delay = 0.0f;
        }
        UpdateMixes(*entry, d);
        Advance(entry, d * entry->timeScale, true);

        // Queued entries start once the entry before has played up to their delay.
        while (entry->next && entry->trackTime >= entry->next->delay) {
            std::shared_ptr<TrackEntry> next = entry->next;
            float over = entry->trackTime - next->delay;
            float realOver = entry->timeScale != 0.0f ? over / entry->timeScale : 0.0f;
            entry->next = nullptr;
            next->delay = 0.0f;
            if (next->mixDuration > 0.0f) next->mixingFrom = entry;
            else EndChain(entry);
            tracks[i] = next;
            next->mixTime = realOver;
            Advance(next, realOver * next->timeScale, true);
            entry = next;
        }
        if (entry->IsEmptyAnimation() && !entry->next && !entry->mixingFrom && entry->trackTime >= entry->mixDuration) {
            EndEntry(entry);
            tracks[i] = nullptr;
        }
    }
    Drain();
}

void AnimationState::UpdateMixes(TrackEntry& entry, float delta) {
    for (TrackEntry* e = &entry; e->mixingFrom; e = e->mixingFrom.get()) {
        // A finished mix goes one update later, so that one apply has shown the full blend
        // (a bone only the old animation keyed then sits exactly back at its base).
        if (e->mixTime >= e->mixDuration) {
            EndChain(e->mixingFrom);
            e->mixingFrom = nullptr;
            break;
        }
        TrackEntry& from = *e->mixingFrom;
        from.trackTime += delta * from.timeScale;
        from.lastTrackTime = from.trackTime;
        e->mixTime += delta;
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta, bool fireEvents) {
    if (!std::isfinite(entry->trackTime)) entry->trackTime = entry->lastTrackTime = 0.0f;
    if (!std::isfinite(delta) || !std::isfinite(entry->trackTime + delta)) delta = 0.0f;
    float from = entry->trackTime;
    // A track time changed from outside starts a new window there: what lies before is skipped.
    bool includeStart = entry->eventsFromStart || entry->trackTime != entry->lastTrackTime;
    float to = from + delta;
    if (fireEvents) QueueCrossings(entry, from, to, includeStart);
    entry->trackTime = to;
    entry->lastTrackTime = to;
    entry->eventsFromStart = false;
}

void AnimationState::QueueCrossings(const std::shared_ptr<TrackEntry>& entry, float from, float to,
                                    bool includeStart) {
    if (to < from) return;
    const Animation& anim = *entry->anim;
    const float duration = anim.duration;
    auto queueWindow = [&](float lo, bool inclusive, float hi) {
        for (const AnimationEvent& e : anim.events)
            if ((inclusive ? e.time >= lo : e.time > lo) && e.time <= hi)
                pending.push_back({Pending::EVENT, entry, &e});
    };
    if (!entry->loop || duration <= 0.0f) {
        queueWindow(from, includeStart, std::min(to, duration));
        if (duration > 0.0f && from < duration && to >= duration) pending.push_back({Pending::COMPLETE, entry, nullptr});
        return;
    }
    // Loop counts past this are no longer whole numbers a long can hold (a template speed of
    // 1e30 reaches them in one frame); such a window fires nothing rather than overflow.
    constexpr double MAX_LOOP_INDEX = 1e15;
    const double firstLoop = std::floor(static_cast<double>(from) / duration);
    const double lastLoop = std::floor(static_cast<double>(to) / duration);
    if (!(std::fabs(firstLoop) <= MAX_LOOP_INDEX && std::fabs(lastLoop) <= MAX_LOOP_INDEX)) return;
    long first = static_cast<long>(firstLoop);
    long last = static_cast<long>(lastLoop);
    if (last - first > MAX_LOOPS_PER_UPDATE) {
        first = last - MAX_LOOPS_PER_UPDATE;
        includeStart = true;
        from = static_cast<float>(first) * duration;
    }
    for (long loopIndex = first; loopIndex <= last; ++loopIndex) {
        float loopStart = static_cast<float>(loopIndex) * duration;
        float lo = loopIndex == first ? std::clamp(from - loopStart, 0.0f, duration) : 0.0f;
        bool inclusive = loopIndex == first ? includeStart : true;
        float hi = loopIndex == last ? std::clamp(to - loopStart, 0.0f, duration) : duration;
        queueWindow(lo, inclusive, hi);
        if (loopIndex < last) pending.push_back({Pending::COMPLETE, entry, nullptr});
    }
}

void AnimationState::Drain() {
    if (draining) return; // a listener's own calls are delivered by the loop below
    draining = true;
    for (size_t i = 0; i < pending.size(); ++i) {
        Pending item = pending[i]; // listeners may queue more and move the vector
        switch (item.kind) {
        case Pending::EVENT: {
            auto listeners = eventListeners;
            for (auto& [id, listener] : listeners) listener(*item.entry, *item.event);
            break;
        }
        case Pending::COMPLETE: {
            auto listeners = completeListeners;
            for (auto& [id, listener] : listeners) listener(*item.entry);
            break;
        }
        case Pending::END: {
            auto listeners = endListeners;
            for (auto& [id, listener] : listeners) listener(*item.entry);
            break;
        }
        }
    }
    pending.clear();
    draining = false;
}

namespace {

// The poses an apply folds a track into. Every apply fills them before it reads them, so one
// set serves every animation state of the thread: kept per state, they cost a few kilobytes a
// unit, megabytes with a thousand units on the field.
struct ApplyScratch {
    Pose base, mixed, sampled;
    std::vector<TrackEntry*> chain;
};

ApplyScratch& Scratch() {
    thread_local ApplyScratch scratch;
    return scratch;
}

} // namespace

void AnimationState::Apply(Skeleton& skeleton, PoseParts parts) {
    const SkeletonData& data = skeleton.data();
    auto& [base, mixed, sampled, chain] = Scratch();
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntry* entry = tracks[i].get();
        if (!entry || entry->delay > 0.0f) continue;
        chain.clear();
        bool keysAny = false;
        for (TrackEntry* e = entry; e; e = e->mixingFrom.get()) {
            chain.push_back(e);
            keysAny = keysAny || e->anim->Keys(parts);
        }
        // A track whose animations key none of the asked-for parts would write nothing.
        if (!keysAny) continue;
        if (i == 0) base.FromSetup(data, parts);
        else base.FromSkeleton(skeleton, parts);
        mixed = base;
        for (size_t k = chain.size(); k-- > 0;) {
            const TrackEntry& e = *chain[k];
            sampled = base;
            e.anim->Sample(data, e.trackTime, e.loop, sampled, parts);
            bool oldest = k + 1 == chain.size();
            float alpha = oldest || e.mixDuration <= 0.0f ? 1.0f : std::min(1.0f, e.mixTime / e.mixDuration);
            mixed.MixToward(sampled, alpha, parts);
        }
        mixed.WriteKeyed(skeleton, parts);
    }
}

void AnimationState::SetMix(const std::string& from, const std::string& to, float seconds) {
    mixes[{from, to}] = std::max(0.0f, seconds);
}

float AnimationState::GetMix(const std::string& from, const std::string& to) const {
    auto it = mixes.find({from, to});
    return it == mixes.end() ? defaultMix : it->second;
}

int AnimationState::AddEventListener(EventListener listener) {
    eventListeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}
int AnimationState::AddCompleteListener(EntryListener listener) {
    completeListeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}
int AnimationState::AddEndListener(EntryListener listener) {
    endListeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void AnimationState::RemoveListener(int id) {
    auto drop = [id](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& p) { return p.first == id; }), list.end());
    };
    drop(eventListeners);
    drop(completeListeners);
    drop(endListeners);
}

} // namespace engine
