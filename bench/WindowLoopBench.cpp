// The executable's windowed loop at full population: the runtime with a real window (run it
// under Xvfb on a machine without a display), paced as statuewars paces itself, with N
// units a side added to an autoplayed Skirmish1 battle. Prints frames per second and the main
// thread's CPU time per frame.
//
//   window_loop_bench [--units N] [--seconds S]
// The SDL software renderer is measured with SDL_RENDER_DRIVER=software in the environment.
#include "bench/LoopSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/FramePacer.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

namespace {

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The first frames load and warm caches; they are not measured.
constexpr double WARM_UP_SECONDS = 1.0;

} // namespace

int main(int argc, char** argv) {
    bench::LoopSetup setup;
    setup.headless = false;
    double seconds = 10.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--units") == 0) setup.perSide = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    }
    auto runtime = bench::StartBattleLoop(setup);
    if (!runtime) return 1;
    long frames = 0;
    double wallStart = 0.0, cpuStart = 0.0, worstFrame = 0.0, frameWall = 0.0;
    long longFrames = 0; // frames whose own work took more than a 60 Hz period
    const double begun = WallSeconds();
    bool measuring = false;
    // As engine::Runtime::Run paces the game.
    engine::RenderSystem* drawing = runtime->engine().Get<engine::RenderSystem>();
    engine::FramePacer pacer(drawing && drawing->renderer().PresentWaitsForDisplay(),
                             drawing ? drawing->renderer().RefreshSeconds() : 0.0);
    while (true) {
        double now = WallSeconds();
        if (!measuring && now - begun >= WARM_UP_SECONDS) {
            measuring = true;
            wallStart = now;
            cpuStart = ThreadCpuSeconds();
        }
        if (measuring && now - wallStart >= seconds) break;
        if (bench::BattleOver(*runtime)) {
            std::fprintf(stderr, "bench: the battle ended before the measurement did\n");
            break;
        }
        runtime->Frame();
        double spent = WallSeconds() - now;
        if (measuring) {
            ++frames;
            if (spent > worstFrame) worstFrame = spent;
            frameWall += spent;
            if (spent > engine::FramePacer::FRAME_SECONDS) ++longFrames;
        }
        const double wait = pacer.SecondsToWait(now, WallSeconds());
        if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    double wall = WallSeconds() - wallStart;
    double cpu = ThreadCpuSeconds() - cpuStart;
    if (frames == 0) return 1;
    std::printf("units_a_side=%d frames=%ld seconds=%.2f fps=%.1f main_thread_cpu_ms_per_frame=%.2f "
                "frame_wall_ms=%.2f frames_over_16ms=%ld worst_frame_ms=%.1f start_to_first_frame_ms=%.0f paced_by=%s\n",
                setup.perSide, frames, wall, static_cast<double>(frames) / wall, 1000.0 * cpu / static_cast<double>(frames),
                1000.0 * frameWall / static_cast<double>(frames), longFrames, 1000.0 * worstFrame,
                1000.0 * setup.firstFrameSeconds, pacer.DisplayPaces() ? "display" : "loop");
    // Memory at full population: malloc's bytes in use (the game's, SDL's and the GL
    // driver's own allocations), anonymous memory (adds the driver's mapped buffers) and the
    // peak resident size (adds the libraries' code, LLVM's among them).
    const bench::Memory memory = bench::MemoryNow();
    std::printf("malloc_in_use_mb=%.1f anonymous_mb=%.1f peak_rss_mb=%.1f\n", memory.heapInUse, memory.anonymous,
                memory.peakResident);
    return 0;
}
