#pragma once
// Difficulty of a save slot and the multipliers the battle applies to the computer's army.
#include <string_view>

namespace progress {

// Stored as its number in the slot records.
enum class Difficulty { NORMAL = 0, HARD = 1, INSANE = 2 };

// The value's name, as the saga's gift records and the command line write it.
constexpr const char* DifficultyValueName(Difficulty d) {
    switch (d) {
    case Difficulty::HARD: return "HARD";
    case Difficulty::INSANE: return "INSANE";
    default: return "NORMAL";
    }
}

// The difficulty named so; NORMAL for any other text.
constexpr Difficulty DifficultyNamed(std::string_view name) {
    return name == "HARD" ? Difficulty::HARD : name == "INSANE" ? Difficulty::INSANE : Difficulty::NORMAL;
}

struct DifficultyModifiers {
    float health = 1.0f;
    float damage = 1.0f;
    float unitCost = 1.0f;
    int extraMiners = 0;
};

} // namespace progress
