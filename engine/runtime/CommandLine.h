#pragma once
// The game's command-line flags. Parsing never exits or prints: it returns the options or
// one line saying what is wrong, and the executable decides what to do with it.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RuntimeOptions {
    bool headless = false;
    bool showHelp = false;
    bool showVersion = false;
    bool dev = false;      // developer shortcuts (test keys) on
    bool autoplay = false; // the player's side is driven by the computer's team AI
    bool android = false;  // exercise the phone-only code paths
    std::optional<unsigned> seed;
    std::optional<int> campaignSlot; // a command-line battle records into this campaign slot
    bool tournament = false;         // one step of the stored tournament (with --autoplay)
    std::optional<int> mission;      // a saga mission by its number, played and recorded as from its card
    std::string difficulty;          // "NORMAL", "HARD" or "INSANE"; empty: NORMAL
    std::string scene;     // empty: the game's first scene
    std::string level;     // battle level to start
    std::string dataDir;   // empty: $XDG_DATA_HOME/<game>
    std::string contentDir;
    std::string channel = "Google_Play";
    std::string language;  // empty: the device's language (checked against the offered ones at start)
    std::optional<double> seconds; // game seconds to run, then exit
    std::string screenshotPath;
    double screenshotAt = 0.0;
    // Developer runs: how many of each power item to give before the battle (none when unset),
    // and the casts to make, each "SIDE:ITEM@SECONDS" as given (the game reads them).
    std::optional<unsigned> giveItems;
    std::vector<std::string> casts;
    // Developer runs: skins (asset names) to own and wear, stored in the data folder.
    std::vector<std::string> wearSkins;
};

struct ParseResult {
    RuntimeOptions options;
    std::string error; // empty when the arguments are fine
    bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText(const std::string& programName);

} // namespace engine
