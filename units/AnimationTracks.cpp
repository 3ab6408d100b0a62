#include "units/AnimationTracks.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/data/Json.h"

#include <cmath>

namespace units {

namespace {

// Skeleton files parsed once per engine.
struct SkeletonCache {
    std::map<std::string, std::shared_ptr<const SkeletonClips>> byName;
};

std::shared_ptr<const SkeletonClips> LoadSkeleton(engine::Engine& engine, const std::string& name) {
    auto* cache = engine.Get<SkeletonCache>();
    if (!cache) cache = engine.Set<SkeletonCache>(std::make_shared<SkeletonCache>());
    auto it = cache->byName.find(name);
    if (it != cache->byName.end()) return it->second;
    auto clips = std::make_shared<SkeletonClips>();
    std::optional<std::string> text = engine.content().ReadText("Skeletons/" + name);
    engine::Json json;
    std::string error;
    if (!text) {
        engine::LogWarning("animation", engine::Cat("missing skeleton Skeletons/", name));
    } else if (!engine::TryParseJson(*text, json, &error)) {
        engine::LogWarning("animation", engine::Cat("Skeletons/", name, ": ", error));
    } else {
        if (json.contains("animations") && json["animations"].is_object()) {
            for (auto& [clipName, spec] : json["animations"].items()) {
                AnimationClip clip;
                clip.name = clipName;
                engine::ReadField(spec, "duration", clip.duration);
                if (!(clip.duration > 0.0f)) clip.duration = 0.001f;
                if (spec.contains("events") && spec["events"].is_array()) {
                    for (const auto& e : spec["events"]) {
                        AnimationEvent ev;
                        engine::ReadField(e, "time", ev.time);
                        engine::ReadField(e, "name", ev.name);
                        engine::ReadField(e, "string", ev.stringValue);
                        engine::ReadField(e, "float", ev.floatValue);
                        clip.events.push_back(ev);
                    }
                }
                clips->clips[clipName] = std::move(clip);
            }
        }
        if (json.contains("slots") && json["slots"].is_array())
            for (const auto& s : json["slots"])
                if (s.is_object() && s.contains("name") && s["name"].is_string())
                    clips->slots.push_back(s["name"].get<std::string>());
    }
    cache->byName[name] = clips;
    return clips;
}

} // namespace

float TrackEntry::AnimationTime() const {
    if (animationEnd <= 0.0f) return 0.0f;
    if (loop) return std::fmod(trackTime, animationEnd);
    return trackTime < animationEnd ? trackTime : animationEnd;
}

void AnimationTracks::Configure(const engine::Fields& fields) {
    fields.Read("skeleton", skeletonName);
    fields.Read("skin", skin);
}

void AnimationTracks::Awake() {
    if (!data && !skeletonName.empty()) data = LoadSkeleton(engine(), skeletonName);
}

void AnimationTracks::Update() { Advance(engine().time().deltaTime); }

const AnimationClip* AnimationTracks::FindClip(const std::string& name) const {
    auto e = extraClips.find(name);
    if (e != extraClips.end()) return &e->second;
    if (!data) return nullptr;
    auto it = data->clips.find(name);
    return it == data->clips.end() ? nullptr : &it->second;
}

namespace {
std::shared_ptr<TrackEntry> MakeEntry(const AnimationTracks& tracks, const std::string& name, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->clip = tracks.FindClip(name);
    entry->animationName = name;
    entry->loop = loop;
    entry->animationEnd = entry->clip ? entry->clip->duration : 1.0f;
    return entry;
}
} // namespace

TrackEntry* AnimationTracks::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= TRACK_COUNT) return nullptr;
    tracks[track] = MakeEntry(*this, name, loop);
    return tracks[track].get();
}

TrackEntry* AnimationTracks::AddAnimation(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= TRACK_COUNT) return nullptr;
    if (!tracks[track]) return SetAnimation(track, name, loop);
    TrackEntry* last = tracks[track].get();
    while (last->next) last = last->next.get();
    last->next = MakeEntry(*this, name, loop);
    return last->next.get();
}

void AnimationTracks::ClearTrack(int track) {
    if (track >= 0 && track < TRACK_COUNT) tracks[track].reset();
}

void AnimationTracks::SetEmptyAnimation(int track, float mixSeconds) {
    if (track < 0 || track >= TRACK_COUNT || !tracks[track]) return;
    if (mixSeconds <= 0.0f) {
        tracks[track].reset();
        return;
    }
    tracks[track]->next.reset();
    if (tracks[track]->fadeLeft < 0.0f) tracks[track]->fadeLeft = mixSeconds;
}

TrackEntry* AnimationTracks::GetCurrent(int track) const {
    if (track < 0 || track >= TRACK_COUNT) return nullptr;
    return tracks[track].get();
}

bool AnimationTracks::CopyClip(const std::string& from, const std::string& newName) {
    const AnimationClip* clip = FindClip(from);
    if (!clip) return false;
    AnimationClip copy;
    copy.name = newName;
    copy.duration = clip->duration; // the pose-only copy carries no events
    extraClips[newName] = copy;
    return true;
}

bool AnimationTracks::HasSlot(const std::string& slot) const {
    if (!data) return false;
    for (const auto& s : data->slots)
        if (s == slot) return true;
    return false;
}

bool AnimationTracks::SetAttachment(const std::string& slot, const std::string& attachment) {
    if (!HasSlot(slot)) return false;
    if (attachment.empty()) attachments.erase(slot);
    else attachments[slot] = attachment;
    return true;
}

std::string AnimationTracks::GetAttachment(const std::string& slot) const {
    auto it = attachments.find(slot);
    return it == attachments.end() ? std::string() : it->second;
}

void AnimationTracks::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    for (int t = 0; t < TRACK_COUNT; ++t) {
        std::shared_ptr<TrackEntry> entry = tracks[t];
        if (!entry) continue;
        if (entry->fadeLeft >= 0.0f) {
            entry->fadeLeft -= seconds;
            if (entry->fadeLeft <= 0.0f) {
                tracks[t].reset();
                continue;
            }
        }
        float step = seconds * timeScale * entry->timeScale;
        if (step <= 0.0f) continue;
        float before = entry->trackTime;
        float after = before + step;
        entry->trackTime = after;
        // Events crossed in (before, after], each loop pass once.
        if (entry->clip && onEvent && entry->animationEnd > 0.0f) {
            float end = entry->animationEnd;
            float passStart = entry->loop ? std::floor(before / end) * end : 0.0f;
            bool stop = false;
            for (float base = passStart; base <= after && !stop; base += end) {
                for (const AnimationEvent& ev : entry->clip->events) {
                    float at = base + ev.time;
                    if (at > before && at <= after && (entry->loop || at <= end)) {
                        onEvent(*entry, ev);
                        if (tracks[t] != entry) { // the event replaced this track's entry
                            stop = true;
                            break;
                        }
                    }
                }
                if (!entry->loop) break;
            }
            if (stop) continue;
        }
        if (!entry->loop && entry->next && entry->trackTime >= entry->animationEnd) {
            std::shared_ptr<TrackEntry> next = entry->next;
            next->trackTime = 0.0f;
            tracks[t] = next;
        }
    }
}

} // namespace units
