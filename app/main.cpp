// The game's executable: parses the command line, builds the engine (windowed or headless)
// with every game library registered, and runs it.
#include "app/GameSetup.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/Runtime.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr const char* PROGRAM = "statuewars";
constexpr const char* VERSION = "0.1.0";
} // namespace

int main(int argc, char** argv) {
    // argv[0] is left out, so the parser sees the options alone.
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::ParseResult parsed = engine::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM, parsed.error.c_str());
        // Exit status 2 means the command line was turned down, 1 that the start failed for
        // another reason.
        return 2;
    }
    const engine::RuntimeOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(engine::UsageText(PROGRAM).c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("Statue Wars %s\n", VERSION);
        return 0;
    }

    engine::Runtime runtime(options);
    // The hooks go in before Init, which is handed the opening scene and needs the game's
    // component types by then.
    game::AddGameHooks(runtime);
    std::string error;
    if (!runtime.Init(game::FirstScene(options), error)) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
        // An option can pass the parser and still be refused by Init; that ends with 2 as well.
        return runtime.refusedOption() ? 2 : 1;
    }
    return runtime.Run();
}
