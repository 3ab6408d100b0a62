#pragma once
// A component that writes each lifecycle call into a shared journal, for order tests.
#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace engine::testing {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    std::string Joined() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void Clear() { lines.clear(); }
};

class Recorder : public Component {
public:
    // Journal of new recorders (their Awake runs inside AddComponent, before a field could be set).
    inline static Journal* current = nullptr;
    Journal* journal = current;
    inline static std::string nextLabel = "R";
    std::string label = nextLabel;
    bool recordFrames = true;

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override {
        if (recordFrames) Add("Fixed");
    }
    void Update() override {
        if (recordFrames) Add("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Add("Late");
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) {
        if (journal) journal->Add(label + "." + what);
    }
};

// Frames of exactly one physics step each.
inline void RunFrames(Engine& engine, int frames, float seconds = Time::FIXED_DELTA) {
    for (int i = 0; i < frames; ++i) engine.Frame(seconds);
}

} // namespace engine::testing
