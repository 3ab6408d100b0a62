#pragma once
// Difficulty of a save slot and the multipliers the battle applies to the computer's army.

namespace progress {

// Stored as its number in the slot records.
enum class Difficulty { NORMAL = 0, HARD = 1, INSANE = 2 };

struct DifficultyModifiers {
    float health = 1.0f;
    float damage = 1.0f;
    float unitCost = 1.0f;
    int extraMiners = 0;
};

} // namespace progress
