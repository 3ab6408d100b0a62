/*
 * Turns the program's arguments into RuntimeOptions or an error text, and supplies the help text.
 * ParseCommandLine walks the list once, checking each value as it is read, and returns at the
 * first error. Rules about which options go together run after the loop, so the order in which
 * options are typed does not matter to them. On an error the options may be partly filled, so a
 * caller has to look at result.error before using them.
 */
#include "engine/runtime/CommandLine.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Accepts digits alone. from_chars stops at the first character it cannot use, so comparing end
// with the end of the text is what refuses "12x"; a sign or a leading space fails at once, and a
// number too large for unsigned comes back as an error in ec. out may already be written when the
// result is false, as 12 is for "12x".
bool ParseUnsigned(const std::string& text, unsigned& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Locale-independent: "2.5" means two and a half everywhere.
bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan", hence isfinite. Zero is allowed and negative numbers
    // are not. As above, out may hold a refused number, such as -1.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0.0;
}

} // namespace

// args must not include the program's name, because its first entry is already read as an option.
// When a single-value option is repeated, the last one wins; --cast and --wear-skin collect all of
// theirs.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    RuntimeOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current option as its value. On failure it sets the error
        // and leaves out untouched, so callers just return result. A following argument that
        // starts with "--" counts as the next option: "--scene --dev" reports that --scene needs a
        // value. A single dash passes, so "--seed -1" is refused later by ParseUnsigned.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = a + " needs a value";
                return false;
            }
            // An empty value used to mean the default silently; for --data-dir that is the
            // player's real saves.
            if (args[i + 1].empty()) {
                result.error = a + " needs a value, not an empty one";
                return false;
            }
            // Moving i here makes the loop step over the value. a still refers to the option's own
            // name, so error texts built afterwards stay right.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--version") {
            o.showVersion = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--tournament") {
            o.tournament = true;
        } else if (a == "--mission") {
            if (!value(v)) return result;
            unsigned n = 0;
            // Missions count from 1, and the upper limit keeps the cast to int below in range.
            // Whether that mission exists is not checked here.
            if (!ParseUnsigned(v, n) || n == 0 || n > 999) {
                result.error = "--mission takes a mission number (1, 2, ...), not '" + v + "'";
                return result;
            }
            o.mission = static_cast<int>(n);
        } else if (a == "--difficulty") {
            if (!value(v)) return result;
            // The match is exact, so "hard" in small letters is refused.
            if (v != "NORMAL" && v != "HARD" && v != "INSANE") {
                result.error = "--difficulty takes NORMAL, HARD or INSANE, not '" + v + "'";
                return result;
            }
            o.difficulty = v;
        } else if (a == "--android") {
            o.android = true;
        } else if (a == "--seed") {
            if (!value(v)) return result;
            unsigned seed = 0;
            if (!ParseUnsigned(v, seed)) {
                result.error = "--seed takes a whole number, not '" + v + "'";
                return result;
            }
            o.seed = seed;
        } else if (a == "--campaign-slot") {
            if (!value(v)) return result;
            unsigned slot = 0;
            // Only the three campaign slots; the others belong to the tournament and the modes.
            if (!ParseUnsigned(v, slot) || slot > 2) {
                result.error = "--campaign-slot takes a campaign slot 0, 1 or 2, not '" + v + "'";
                return result;
            }
            o.campaignSlot = static_cast<int>(slot);
        } else if (a == "--seconds") {
            if (!value(v)) return result;
            double s = 0;
            if (!ParseSeconds(v, s)) {
                result.error = "--seconds takes a number of seconds, not '" + v + "'";
                return result;
            }
            o.seconds = s;
        } else if (a == "--screenshot-at") {
            if (!value(v)) return result;
            // Parsed straight into the option, so a refused number may remain there beside the
            // error.
            if (!ParseSeconds(v, o.screenshotAt)) {
                result.error = "--screenshot-at takes a number of seconds, not '" + v + "'";
                return result;
            }
        } else if (a == "--scene") {
            // Names and paths are stored as typed; nothing here checks that they exist.
            if (!value(o.scene)) return result;
        } else if (a == "--level") {
            if (!value(o.level)) return result;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (a == "--content-dir") {
            if (!value(o.contentDir)) return result;
        } else if (a == "--channel") {
            if (!value(o.channel)) return result;
        } else if (a == "--language") {
            if (!value(o.language)) return result;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) return result;
        } else if (a == "--give-items") {
            if (!value(v)) return result;
            unsigned n = 0;
            if (!ParseUnsigned(v, n)) {
                result.error = "--give-items takes a whole number, not '" + v + "'";
                return result;
            }
            o.giveItems = n;
        } else if (a == "--cast") {
            if (!value(v)) return result;
            // Kept whole and in the order given; the SIDE:ITEM@S form is not taken apart here.
            o.casts.push_back(v);
        } else if (a == "--wear-skin") {
            if (!value(v)) return result;
            o.wearSkins.push_back(v);
        } else {
            result.error = "unknown option '" + a + "' (try --help)";
            return result;
        }
    }
    // The computer plays the tournament's round; a battle of its own would be a second one.
    if (o.tournament && !o.autoplay) {
        result.error = "--tournament needs --autoplay (the computer plays the round)";
        return result;
    }
    // From here on a tournament is known to have --autoplay. The checks run in order and the first
    // that fails gives the message, so "--tournament --level X" without --autoplay reports the
    // missing --autoplay.
    if (o.tournament && (!o.level.empty() || o.campaignSlot || !o.scene.empty())) {
        result.error = "--tournament plays the stored tournament's round: no --level, --campaign-slot or --scene with it";
        return result;
    }
    // A mission is its own level, played in the saga's own slot.
    if (o.mission && (!o.level.empty() || o.campaignSlot || !o.scene.empty() || o.tournament)) {
        result.error = "--mission plays the mission's own level: no --level, --campaign-slot, --scene or --tournament with it";
        return result;
    }
    // Runs after the mission check, so at most one of the two modes is set by now.
    if (!o.difficulty.empty() && !o.tournament && !o.mission) {
        result.error = "--difficulty goes with --tournament or --mission";
        return result;
    }
    // Compared only when a run length and a screenshot path are both given. The end itself is
    // allowed: with --seconds 5, --screenshot-at 5 passes and 6 is refused.
    if (o.seconds && !o.screenshotPath.empty() && o.screenshotAt > *o.seconds) {
        result.error = Cat("--screenshot-at ", o.screenshotAt, " is after the run's end (--seconds ", *o.seconds, ")");
        return result;
    }
    return result;
}

// Written by hand, apart from the parser: a new option, or a changed limit such as the slots 0-2
// or the difficulty names, has to be changed in both places.
std::string UsageText(const std::string& programName) {
    return "Usage: " + programName + " [options]\n"
           "  --headless            no window and no audio; fixed frame step, as fast as possible\n"
           "  --seed N              seed of the game's random source\n"
           "  --scene NAME          first scene to load\n"
           "  --level NAME          battle level to play\n"
           "  --autoplay            the computer plays both sides\n"
           "  --campaign-slot N     a --level/--autoplay battle plays for campaign slot N (0-2) and\n"
           "                        stores its result there (without it nothing is stored)\n"
           "  --tournament          (with --autoplay) take the stored tournament's next step: play\n"
           "                        its coming round, receive its crown or leave its result screen\n"
           "  --mission N           play saga mission N as from its card (recorded in the saga's\n"
           "                        record); with --autoplay prints mission=N result= highest= gifts=\n"
           "  --difficulty NAME     NORMAL, HARD or INSANE: a new --tournament's or the --mission's\n"
           "                        difficulty\n"
           "  --seconds S           run S game seconds, then exit\n"
           "  --data-dir PATH       where saved progress is kept\n"
           "  --content-dir PATH    where the game's content is (default: the built-in folder)\n"
           "  --screenshot PATH     save a PNG of a frame, then exit\n"
           "  --screenshot-at S     game second of that frame (default 0)\n"
           "  --channel NAME        distribution channel (default Google_Play)\n"
           "  --language NAME       play in the language NAME (\"Russian\", \"Chinese (Simplified)\")\n"
           "                        for this run, not the device's\n"
           "  --android             exercise the phone-only code paths\n"
           "  --dev                 developer shortcuts on\n"
           "  --give-items N        (with --dev) N of each power item before the battle\n"
           "  --wear-skin NAME      (with --dev, repeatable) own and wear the skin NAME (\"minerFur\")\n"
           "  --cast SIDE:ITEM@S    (with --dev, repeatable) cast a power at game second S;\n"
           "                        SIDE is player or computer, ITEM a shop item (HEAL)\n"
           "  --help, --version\n";
}

} // namespace engine
