#pragma once
// The step machine of the scripted levels: the level holds one current step, an operation
// of its own, and runs it once per tick; a step does that tick's work and moves the machine
// on by entering another step, which first runs on the next tick. Which tick drives it is
// each level's choice. Steps carry their names so logs and tests can read where a lesson is.
#include "engine/base/Log.h"

#include <string>
#include <string_view>

namespace levels {

template <class Level> class LevelStepMachine {
public:
    using LevelStep = void (Level::*)();

    void Enter(LevelStep step, std::string_view name) {
        currentStep = step;
        stepName = name;
        engine::LogInfo("level", engine::Cat("step ", name));
    }
    void Tick(Level& level) {
        if (currentStep) (level.*currentStep)();
    }
    const std::string& Name() const { return stepName; }

    LevelStep currentStep = nullptr;

private:
    std::string stepName = "none";
};

} // namespace levels

// Enters a step of the level class `Level` by its method name.
#define ENTER_STEP(machine, Level, step) (machine).Enter(&Level::step, #step)
