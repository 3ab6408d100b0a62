#pragma once
// The executable's own loop, built for a benchmark: the runtime with the game's start-up
// hooks (as app/main.cpp does), an autoplayed Skirmish1 battle, and then N sword and spear units
// added to each side in the middle of the field, so the figures are of a full battle.
#include "app/GameSetup.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/runtime/Runtime.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace bench {

struct LoopSetup {
    bool headless = true;
    int perSide = 50;
    unsigned seed = 1;
    // Filled in: seconds from the call to the end of the first frame (window, content, scene).
    double firstFrameSeconds = 0.0;
};

// Null when the runtime does not start (the reason is printed).
inline std::unique_ptr<engine::Runtime> StartBattleLoop(LoopSetup& setup) {
    const auto begun = std::chrono::steady_clock::now();
    engine::RuntimeOptions options;
    options.headless = setup.headless;
    options.autoplay = true;
    options.level = "Skirmish1";
    options.seed = setup.seed;
    // Saved progress goes to a scratch folder of this process, never the player's own.
    options.dataDir = (std::filesystem::temp_directory_path() / ("statuewars-bench-" + std::to_string(getpid()))).string();
    auto runtime = std::make_unique<engine::Runtime>(options);
    game::AddGameHooks(*runtime);
    std::string error;
    if (!runtime->Init(game::FirstScene(options), error)) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return nullptr;
    }
    runtime->Frame();
    setup.firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    runtime->Frame();
    battle::GameController* gc = battle::GameController::instance;
    if (!gc) {
        std::fprintf(stderr, "bench: no battle started\n");
        return nullptr;
    }
    for (battle::Team* t : {gc->friendlyTeam.get(), gc->enemyTeam.get()}) {
        for (int i = 0; i < setup.perSide; ++i)
            t->SpawnUnitNow(i % 2 ? battle::UnitType::PIKOVAR : battle::UnitType::BRANTOR, true, nullptr, nullptr);
        t->gold = 0; // no more building: the armies are full
        t->OrderAttack();
    }
    return runtime;
}

// Fighting units alive on both sides (statues not counted).
inline int UnitsAlive() {
    battle::GameController* gc = battle::GameController::instance;
    if (!gc) return 0;
    int alive = 0;
    for (battle::Team* t : {gc->friendlyTeam.get(), gc->enemyTeam.get()})
        for (units::Unit* u : t->units)
            if (u != t->statue && !u->IsDead()) ++alive;
    return alive;
}

// Whether the battle is over (a statue fell), so the benchmark starts a new one.
inline bool BattleOver(engine::Runtime& runtime) {
    return runtime.engine().QuitRequested() || !battle::GameController::instance ||
           battle::GameController::instance->winningTeam;
}

// The process's memory now, in megabytes: malloc's bytes in use (the game's own allocations,
// and SDL's and a GL driver's when they allocate through malloc), anonymous resident memory
// (adds thread stacks, memory mapped outside malloc and the libraries' relocated data) and the
// peak resident size (adds the pages of library code read so far; with a window that counts
// the GL driver's, LLVM's among them).
struct Memory {
    double heapInUse = 0.0;
    double anonymous = 0.0;
    double peakResident = 0.0;
};

// A field of /proc/self/status ("VmHWM", "RssAnon") in megabytes, or -1.
inline double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field + ":") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return -1.0;
}

inline Memory MemoryNow() {
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0), StatusMegabytes("RssAnon"),
            StatusMegabytes("VmHWM")};
}

// Starts the peak resident size again from what is resident now, so a later figure is the
// peak of what ran since. False where the kernel does not allow it (the peak is the process's).
inline bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

} // namespace bench
