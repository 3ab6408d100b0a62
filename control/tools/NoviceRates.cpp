// Win rates of the scripted novice (control/tests/NovicePolicy.h) on a skirmish level, over a
// run of seeds at each difficulty. Headless; prints one line per battle and a summary:
//   novice_rates [--level Skirmish1] [--seeds 20] [--difficulty NORMAL|HARD|INSANE]...
//                [--miners N] [--attack-with N]   (the novice's own two numbers, to see how much
//                                                  a slower or bolder player changes the rates)
//                [--every-kind]  (the novice presses every soldier button the HUD shows, not
//                                 only swords and spears, and counts its force by population)
//                [--trace S]   (a line of both sides' armies, gold, stances and statues every S
//                               game seconds, to see how a battle went)
// The aim for Skirmish1, and for FullArmy (the main menu's skirmish, measured with
// --every-kind since its HUD offers six kinds): a new player who mines, builds and defends
// wins most battles on NORMAL and loses most on INSANE.
#include "control/tests/NovicePolicy.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* Name(progress::Difficulty d) {
    return d == progress::Difficulty::NORMAL ? "NORMAL" : d == progress::Difficulty::HARD ? "HARD" : "INSANE";
}

} // namespace

int main(int argc, char** argv) {
    std::string level = "Skirmish1";
    int seeds = 20;
    std::vector<progress::Difficulty> difficulties;
    control::testing::NovicePolicy settings;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--level" && i + 1 < argc) level = argv[++i];
        else if (a == "--seeds" && i + 1 < argc) seeds = std::atoi(argv[++i]);
        else if (a == "--miners" && i + 1 < argc) settings.minersWanted = std::atoi(argv[++i]);
        else if (a == "--attack-with" && i + 1 < argc) settings.attackWithArmy = std::atoi(argv[++i]);
        else if (a == "--every-kind") settings.everyKind = true;
        else if (a == "--trace" && i + 1 < argc) settings.traceEvery = static_cast<float>(std::atof(argv[++i]));
        else if (a == "--difficulty" && i + 1 < argc) {
            std::string d = argv[++i];
            difficulties.push_back(d == "HARD" ? progress::Difficulty::HARD
                                   : d == "INSANE" ? progress::Difficulty::INSANE
                                                   : progress::Difficulty::NORMAL);
        } else {
            std::fprintf(stderr, "usage: novice_rates [--level NAME] [--seeds N] [--difficulty NORMAL|HARD|INSANE]... "
                                 "[--miners N] [--attack-with N] [--every-kind] [--trace SECONDS]\n");
            return 2;
        }
    }
    if (difficulties.empty()) difficulties = {progress::Difficulty::NORMAL, progress::Difficulty::INSANE};
    for (progress::Difficulty d : difficulties) {
        int wins = 0, undecided = 0;
        double seconds = 0.0;
        for (int s = 1; s <= seeds; ++s) {
            control::testing::ControlHarness h;
            control::testing::NovicePolicy novice = settings;
            control::testing::NoviceResult r = novice.Play(h, level, d, static_cast<unsigned>(s));
            wins += r.playerWon ? 1 : 0;
            undecided += r.decided ? 0 : 1;
            seconds += r.seconds;
            std::printf("%s %s seed %2d: %-9s after %6.1f s, first attack %6.1f s, computer's %6.1f s, largest army %d\n",
                        level.c_str(), Name(d), s, r.decided ? (r.playerWon ? "won" : "lost") : "undecided", r.seconds,
                        r.firstAttackAt, r.computerFirstAttackAt, r.largestArmy);
            std::fflush(stdout);
        }
        std::printf("== %s %s (miners %d, attacks with %d%s): novice won %d of %d (%.0f %%), %d undecided, mean %.0f s\n",
                    level.c_str(), Name(d), settings.minersWanted, settings.attackWithArmy,
                    settings.everyKind ? ", every kind" : "", wins, seeds,
                    100.0 * wins / seeds, undecided, seconds / seeds);
        std::fflush(stdout);
    }
    return 0;
}
