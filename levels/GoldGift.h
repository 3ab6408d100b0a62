#pragma once
// Gold handed to both sides at set seconds of a level's time, each with a message on the
// battle's message panel. The saga missions and the super death match levels carry a list.
#include "engine/data/Json.h"

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace battle {
class BaseLevel;
}

namespace levels {

struct GoldGift {
    int friendlyAmount = 0;
    int enemyAmount = 0;
    int time = 0;        // seconds of level time
    std::string message; // a term key, or a text shown as written
    bool hasGifted = false;
};

// Seconds a gift's message stays up.
inline constexpr float GOLD_GIFT_MESSAGE_SECONDS = 5.0f;

void ReadRecord(const engine::Json& json, GoldGift& out);
// The template's list under the key ("goldGifts"); a missing key leaves the list empty.
std::vector<GoldGift> ReadGoldGifts(const engine::Fields& fields, const char* key = "goldGifts");

// One frame of the gifts: each one not given yet whose time is below the level's time gives
// its gold to the player's and the computer's side and shows its message, hidden by name
// ("HideTutorialMessage") five seconds later; gifts due on the same frame are all given and
// the last message stays. Returns how many were given. Nothing without both sides.
int GiveDueGoldGifts(std::vector<GoldGift>& gifts, battle::BaseLevel& level);

} // namespace levels
