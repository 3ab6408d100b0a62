#pragma once
// A small state animator for user-interface objects. Each named state has a length, a loop
// flag, an optional next state (taken when a non-looping state reaches its end) and tracks
// of keyframes on position (the anchored position for UI rectangles), scale, alpha (the
// canvas group, else the graphic's colour) and the active flag of objects below the
// animator. Transitions go from a state (or from any state) to another on a trigger or on
// a bool. Normalised time is the time in the state ÷ its length: it keeps growing past 1
// (a looping state's whole part counts the loops), so "has played once" reads as > 1.
// Enabling the animator starts its default state again.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode : std::uint8_t { NORMAL, UNSCALED_TIME };
enum class AnimatedProperty : std::uint8_t { POSITION, SCALE, ALPHA, ACTIVE };

struct AnimatorKey {
    float time = 0.0f;
    Vec2 value; // ALPHA and ACTIVE use x (ACTIVE: on when x > 0.5)
};

struct AnimatorTrack {
    std::string target = "."; // a path below the animator's object, "." for itself
    AnimatedProperty property = AnimatedProperty::POSITION;
    std::vector<AnimatorKey> keys; // in time order
    Handle<Object> resolved;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::string next;
    std::vector<AnimatorTrack> tracks;
};

struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
};

class Animator : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::NORMAL;
    float speed = 1.0f;

    // Fields: defaultState, updateMode ("NORMAL", "UNSCALED_TIME"), speed, states
    // ([{name, length, loop, next, tracks: [{target, property ("POSITION", "SCALE",
    // "ALPHA", "ACTIVE"), keys: [[time, x, y] or [time, value]]}]}]), transitions
    // ([{from, to, trigger} or {from, to, bool, value}]).
    void Configure(const Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition) { transitions.push_back(std::move(transition)); }
    void SetDefaultState(std::string name) { defaultState = std::move(name); }
    bool HasState(std::string_view name) const;

    // Starts the state at the given normalised time and applies its pose. An unknown state
    // logs and changes nothing.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    // Stays set until a transition uses it (or ResetTrigger).
    void SetTrigger(const std::string& name) { triggers[name] = true; }
    void ResetTrigger(const std::string& name) { triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers.count(name) > 0; }
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name) const;

    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    float normalizedTime() const;
    // Advances by seconds (game or unscaled, as the update mode says): transitions, then the pose.
    void Advance(float seconds);

private:
    const AnimatorState* Current() const;
    void ApplyPose();
    bool TakeTransition();

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::map<std::string, bool> triggers;
    std::map<std::string, bool> bools;
    std::string defaultState;
    int current = -1;
    float stateTime = 0.0f;
};

} // namespace engine
