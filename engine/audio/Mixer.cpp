/*
 * Keeps one volume per named output group and moves those volumes toward a named table of targets
 * as time passes. Load builds everything in locals and commits it once the whole description has
 * passed. TransitionTo records a from/to pair per group, and Update writes the interpolated values
 * into the same map that GroupVolume reads, so a blend advances only as far as the last time
 * handed to Update.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {

Mixer::Mixer() {
    for (const char* g : {"MUSIC", "UI", "DEFAULT", "DUCK1", "DUCK2", "DUCK3"}) {
        groupOrder.emplace_back(g);
        volumes[g] = 1.0f;
    }
}

// Every check runs before the first member is written, so an early return through fail leaves
// groups, snapshots and master settings as they were.
bool Mixer::Load(const Json& description, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!description.is_object() || !description.contains("groups") || !description["groups"].is_object())
        return fail("no \"groups\" object");
    std::vector<std::string> order;
    std::map<std::string, float, std::less<>> newVolumes;
    for (const auto& [name, value] : description["groups"].items()) {
        if (!value.is_number()) return fail(Cat("group \"", name, "\" has no volume"));
        order.push_back(name);
        newVolumes[name] = Clamp01(value.get<float>());
    }
    std::map<std::string, std::map<std::string, float>, std::less<>> newSnapshots;
    if (description.contains("snapshots")) {
        const Json& list = description["snapshots"];
        if (!list.is_object()) return fail("\"snapshots\" is not an object");
        for (const auto& [name, table] : list.items()) {
            if (!table.is_object()) return fail(Cat("snapshot \"", name, "\" is not an object"));
            for (const auto& [group, value] : table.items()) {
                // Update writes through volumes[group], which would insert a missing name.
                // Refusing unknown groups here keeps a blend from creating groups that Groups()
                // does not list.
                if (!newVolumes.count(group)) return fail(Cat("snapshot \"", name, "\" names unknown group \"", group, "\""));
                if (!value.is_number()) return fail(Cat("snapshot \"", name, "\" has no volume for \"", group, "\""));
                newSnapshots[name][group] = Clamp01(value.get<float>());
            }
        }
    }
    MasterOutput newMaster;
    if (description.contains("master")) {
        const Json& m = description["master"];
        if (!m.is_object()) return fail("\"master\" is not an object");
        struct Field {
            const char* key;
            float* value;
        };
        const Field fields[] = {{"headroom", &newMaster.headroom},     {"makeup", &newMaster.makeup},
                                {"threshold", &newMaster.threshold},   {"ceiling", &newMaster.ceiling},
                                {"releaseSeconds", &newMaster.releaseSeconds}};
        for (const Field& f : fields) {
            // A skipped key leaves the default that newMaster was built with.
            if (!m.contains(f.key)) continue;
            if (!m[f.key].is_number() || m[f.key].get<float>() < 0.0f)
                return fail(Cat("master \"", f.key, "\" is not a number of at least 0"));
            *f.value = m[f.key].get<float>();
        }
        if (newMaster.headroom > 1.0f) return fail("master \"headroom\" is above 1");
        // Compared after the loop, on the merged values: a description giving only a threshold of
        // 0.96 fails against the default ceiling of 0.95.
        if (newMaster.ceiling >= 1.0f || newMaster.threshold >= newMaster.ceiling)
            return fail("master needs threshold < ceiling < 1");
    }
    masterOutput = newMaster;
    groupOrder = std::move(order);
    volumes = std::move(newVolumes);
    snapshots = std::move(newSnapshots);
    // A blend in progress holds names and targets from the old tables; left running, the next
    // Update would write them over the new volumes.
    blends.clear();
    blending = false;
    ++changes;
    return true;
}

bool Mixer::HasGroup(std::string_view group) const { return volumes.find(group) != volumes.end(); }

float Mixer::GroupVolume(std::string_view group) const {
    auto it = volumes.find(group);
    return it == volumes.end() ? 1.0f : it->second;
}

void Mixer::SetGroupVolume(std::string_view group, float volume) {
    auto it = volumes.find(group);
    if (it == volumes.end()) return;
    it->second = Clamp01(volume);
    ++changes;
    // Without this the next Update would overwrite the value just set. Blends of other groups
    // carry on, and the flag drops when this was the last one.
    if (auto b = blends.find(group); b != blends.end()) blends.erase(b);
    blending = !blends.empty();
}

bool Mixer::HasSnapshot(std::string_view name) const { return snapshots.find(name) != snapshots.end(); }

bool Mixer::TransitionTo(std::string_view snapshot, float seconds, float now) {
    auto it = snapshots.find(snapshot);
    if (it == snapshots.end()) return false;
    blends.clear();
    // The start is the volume at this moment, so a transition that interrupts another continues
    // from the halfway level without a jump. Groups only the earlier snapshot listed stay where
    // they had got to.
    for (const auto& [group, target] : it->second) blends[group] = Blend{GroupVolume(group), target};
    blendStart = now;
    blendSeconds = seconds;
    blending = true;
    // With seconds at 0 this call already reaches the targets and ends the blend.
    Update(now);
    return true;
}

bool Mixer::Update(float now) {
    if (!blending) return false;
    // Blending from 1 to 0.2 over 2 s from time 10, a call at 10.5 gives t = 0.25 and a volume of
    // 0.8. The clamp holds the end value when a call comes late, and a zero length skips the
    // division.
    const float t = blendSeconds > 0.0f ? Clamp01((now - blendStart) / blendSeconds) : 1.0f;
    bool changed = false;
    for (const auto& [group, blend] : blends) {
        float v = Lerp(blend.from, blend.to, t);
        float& current = volumes[group];
        changed = changed || v != current;
        current = v;
    }
    // One step per call, however many groups moved.
    if (changed) ++changes;
    if (t >= 1.0f) {
        blends.clear();
        blending = false;
    }
    return changed;
}

} // namespace engine
