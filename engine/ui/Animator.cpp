/*
 * Plays keyframed states on interface objects. Configure turns JSON into states, tracks and
 * transitions; after that each Advance either takes one transition or moves the state's time on,
 * then writes the sampled values to the tracks' targets. Entering a state goes through Play, which
 * sets the index and the time together and applies the pose at once. The current state is held as
 * an index into the list, so the list's order must not change while one is playing.
 */
#include "engine/ui/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEnums.h"

#include <algorithm>

namespace engine {
namespace {

// Before the first key and after the last their values hold; between two keys the value is
// blended, or with step kept from the earlier one. Keys (0, 0) and (2, 10) at t = 0.5 give u =
// 0.25 and so 2.5, or 0 when stepped. The keys must be in time order.
Vec2 Sample(const std::vector<AnimatorKey>& keys, float t, bool step) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimatorKey& a = keys[i - 1];
        const AnimatorKey& b = keys[i];
        // Strictly less, so at a time that two later keys share, both are passed and the second
        // one's value counts. That makes a clean jump: the value runs towards the first key and
        // goes on from the second.
        if (t < b.time) {
            if (step) return a.value;
            float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
            return a.value + (b.value - a.value) * u;
        }
    }
    return keys.back().value;
}

AnimatorTrack ReadTrack(const Json& j, const std::string& source) {
    AnimatorTrack track;
    ReadField(j, "target", track.target);
    std::string property;
    ReadField(j, "property", property);
    // Parsed before the keys, since the number of values a key needs depends on the property.
    track.property = ParseEnum(property, {{"POSITION", AnimatedProperty::POSITION}, {"SCALE", AnimatedProperty::SCALE},
                                          {"ALPHA", AnimatedProperty::ALPHA}, {"ACTIVE", AnimatedProperty::ACTIVE}},
                               AnimatedProperty::POSITION, source, "property");
    if (j.contains("keys") && j["keys"].is_array()) {
        for (const Json& k : j["keys"]) {
            // One element of the wrong kind drops the whole key; the track keeps its other keys.
            if (!k.is_array() || k.size() < 2 || !std::all_of(k.begin(), k.end(), [](const Json& v) { return v.is_number() || v.is_boolean(); })) {
                LogWarning("ui", Cat(source, ": animator key must be [time, value] or [time, x, y]"));
                continue;
            }
            // Lets an ACTIVE key be written as [0.5, true]: true becomes 1, above the 0.5 at which
            // ApplyPose switches an object on.
            auto num = [](const Json& v) { return v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>(); };
            AnimatorKey key;
            key.time = num(k[0]);
            float x = num(k[1]);
            // One value for a scale is a uniform scale.
            float y = k.size() > 2 ? num(k[2]) : (track.property == AnimatedProperty::SCALE ? x : 0.0f);
            // A key [0, 2] becomes (2, 2) for SCALE but (2, 0) for the other properties.
            key.value = {x, y};
            track.keys.push_back(key);
        }
        // Sample relies on this order. The sort is stable so that keys with equal times stay as
        // written, which decides the direction of a jump.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
    }
    return track;
}

} // namespace

void Animator::Configure(const Fields& fields) {
    const std::string& source = fields.source();
    fields.Read("defaultState", defaultState);
    fields.Read("speed", speed);
    std::string mode;
    fields.Read("updateMode", mode);
    if (!mode.empty())
        updateMode = ParseEnum(mode, {{"NORMAL", AnimatorUpdateMode::NORMAL}, {"UNSCALED_TIME", AnimatorUpdateMode::UNSCALED_TIME}},
                               updateMode, source, "updateMode");
    if (fields.Has("states") && fields.json()["states"].is_array()) {
        for (const Json& s : fields.json()["states"]) {
            AnimatorState state;
            ReadField(s, "name", state.name);
            ReadField(s, "length", state.length);
            ReadField(s, "loop", state.loop);
            ReadField(s, "next", state.next);
            if (s.contains("tracks") && s["tracks"].is_array())
                for (const Json& t : s["tracks"]) state.tracks.push_back(ReadTrack(t, source));
            if (state.name.empty()) {
                LogWarning("ui", Cat(source, ": animator state without a name skipped"));
                continue;
            }
            AddState(std::move(state));
        }
    }
    // Read after the states, because each target is looked up among them. "from" is not checked: a
    // name that matches no state just keeps the transition from being taken.
    if (fields.Has("transitions") && fields.json()["transitions"].is_array()) {
        for (const Json& t : fields.json()["transitions"]) {
            AnimatorTransition tr;
            ReadField(t, "from", tr.from);
            ReadField(t, "to", tr.to);
            ReadField(t, "trigger", tr.trigger);
            ReadField(t, "bool", tr.boolName);
            ReadField(t, "value", tr.boolValue);
            if (!HasState(tr.to) || (tr.trigger.empty() && tr.boolName.empty())) {
                LogWarning("ui", Cat(source, ": animator transition to '", tr.to, "' needs a known state and a trigger or bool"));
                continue;
            }
            AddTransition(std::move(tr));
        }
    }
    // Only a warning: OnEnable then starts the first state instead.
    if (!defaultState.empty() && !HasState(defaultState))
        LogWarning("ui", Cat(source, ": animator default state '", defaultState, "' is not a state"));
}

// A state with a known name replaces the old one in its place, so the indexes of the others, and
// current, stay valid.
void Animator::AddState(AnimatorState state) {
    for (auto& s : states)
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    states.push_back(std::move(state));
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
}

void Animator::OnEnable() {
    if (!defaultState.empty() && HasState(defaultState)) Play(defaultState);
    else if (!states.empty()) Play(states.front().name);
}

bool Animator::Play(std::string_view name, float normalized) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != name) continue;
        current = static_cast<int>(i);
        // Length 2 at normalised 0.25 starts at 0.5 seconds. A negative length counts as 0.
        stateTime = normalized * std::max(states[i].length, 0.0f);
        ApplyPose();
        return true;
    }
    LogWarning("ui", Cat("animator on '", object().name(), "': no state '", name, "'"));
    return false;
}

// Looks up without adding an entry. A bool that was never set reads false, so a transition waiting
// for false can be taken before anyone sets it.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

const AnimatorState* Animator::Current() const {
    return current >= 0 && current < static_cast<int>(states.size()) ? &states[static_cast<size_t>(current)] : nullptr;
}

// The static empty string gives the reference something to refer to while no state plays.
const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = Current();
    return s ? s->name : none;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = Current();
    if (!s) return 0.0f;
    // A state without length has no ratio and reads as played once. Otherwise length 2 at 5
    // seconds gives 2.5.
    return s->length > 0.0f ? stateTime / s->length : 1.0f;
}

// Takes at most one transition, the first in the list that fits, so the order in which they were
// added is their priority.
bool Animator::TakeTransition() {
    const std::string& name = currentStateName();
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != name) continue;
        if (!t.trigger.empty()) {
            if (!IsTriggerSet(t.trigger)) continue;
            // Used up only by the transition that is taken; until then it waits for a state it
            // applies to. Unlike a bool, a trigger may restart the state already playing.
            triggers.erase(t.trigger);
        } else if (GetBool(t.boolName) != t.boolValue || t.to == name) {
            // A bool holds while it stays true: it does not restart the state it led to.
            continue;
        }
        Play(t.to);
        return true;
    }
    return false;
}

void Animator::Update() {
    const Time& time = engine().time();
    Advance(updateMode == AnimatorUpdateMode::UNSCALED_TIME ? time.unscaledDeltaTime : time.deltaTime);
}

void Animator::Advance(float seconds) {
    // Play has already shown the new state's start, so these seconds are not added to it.
    if (TakeTransition()) return;
    const AnimatorState* s = Current();
    if (!s) return;
    stateTime += seconds * speed;
    // A next state that does not exist is passed over here, and the state holds its last pose.
    if (!s->loop && !s->next.empty() && stateTime >= s->length && HasState(s->next)) {
        // Taken before Play resets the time. A state of length 0.5 that reaches 0.53 hands 0.03 to
        // the next, so a chain does not drift. Only one step is made per call, even if the rest is
        // longer than the next state.
        float over = stateTime - s->length;
        std::string next = s->next;
        Play(next);
        if (const AnimatorState* n = Current(); n && n->length > 0.0f) stateTime = over;
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    AnimatorState* s = current >= 0 && current < static_cast<int>(states.size()) ? &states[static_cast<size_t>(current)] : nullptr;
    if (!s) return;
    // stateTime itself keeps growing for normalizedTime; only the sampling time is wrapped for a
    // loop or held at the end.
    float t = s->loop && s->length > 0.0f ? Repeat(stateTime, s->length) : std::min(stateTime, s->length);
    for (AnimatorTrack& track : s->tracks) {
        Object* target = track.resolved.get();
        if (!target) {
            target = track.target == "." || track.target.empty() ? &object() : object().Find(track.target);
            if (!target) {
                LogWarning("ui", Cat("animator on '", object().name(), "': no object '", track.target, "'"));
                track.keys.clear(); // log once
                continue;
            }
            track.resolved = target;
        }
        if (track.keys.empty()) continue;
        // ACTIVE is stepped so that it switches at its key: blended, keys (0, 0) and (1, 1) would
        // switch on soon after 0.5 instead of at 1.
        Vec2 v = Sample(track.keys, t, track.property == AnimatedProperty::ACTIVE);
        switch (track.property) {
        case AnimatedProperty::POSITION:
            if (auto* r = target->GetComponent<RectTransform>()) r->SetAnchoredPosition(v);
            else target->transform().localPosition = Vec3{v, target->transform().localPosition.z};
            break;
        case AnimatedProperty::SCALE:
            target->transform().localScale = Vec3{v.x, v.y, target->transform().localScale.z};
            break;
        case AnimatedProperty::ALPHA:
            // A canvas group comes first because its alpha reaches everything below it, while a
            // graphic's colour is its own. A target with neither is left as it is.
            if (auto* g = target->GetComponent<CanvasGroup>()) g->alpha = v.x;
            else if (auto* gr = target->GetComponent<Graphic>()) gr->color.a = v.x;
            break;
        case AnimatedProperty::ACTIVE:
            // A track that names the animator's own object has no effect here.
            if (target != &object()) target->SetActive(v.x > 0.5f);
            break;
        }
    }
}

} // namespace engine
