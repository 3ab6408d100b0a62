/*
 * Reads a list of timed gold gifts from level data and hands out those that are due.
 * GiveDueGoldGifts marks a gift in the caller's list once it is given, so the same list must be
 * passed on each call.
 */
#include "levels/GoldGift.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Templates.h"

namespace levels {

void ReadRecord(const engine::Json& json, GoldGift& out) {
    engine::ReadField(json, "friendlyAmount", out.friendlyAmount);
    engine::ReadField(json, "enemyAmount", out.enemyAmount);
    engine::ReadField(json, "time", out.time);
    engine::ReadField(json, "message", out.message);
    // Data may set this flag, and such a gift is then never given.
    engine::ReadField(json, "hasGifted", out.hasGifted);
}

std::vector<GoldGift> ReadGoldGifts(const engine::Fields& fields, const char* key) {
    std::vector<GoldGift> gifts;
    if (!fields.Has(key) || !fields.json()[key].is_array()) return gifts;
    for (const engine::Json& entry : fields.json()[key]) {
        GoldGift g;
        ReadRecord(entry, g);
        gifts.push_back(std::move(g));
    }
    return gifts;
}

int GiveDueGoldGifts(std::vector<GoldGift>& gifts, battle::BaseLevel& level) {
    battle::GameController* gc = battle::GameController::instance;
    if (!gc || !gc->friendlyTeam || !gc->enemyTeam) return 0;
    int given = 0;
    for (GoldGift& gift : gifts) {
        // The comparison is strict: a gift at 30 is not due at level time 30.0 but is at 30.02.
        if (gift.hasGifted || !(static_cast<float>(gift.time) < level.levelTime)) continue;
        gc->friendlyTeam->gold += gift.friendlyAmount;
        gc->enemyTeam->gold += gift.enemyAmount;
        gift.hasGifted = true;
        ++given;
        // A gift without text still pays and counts, and leaves the panel alone.
        if (gift.message.empty()) continue;
        // The panel keeps one message: a second gift's text replaces the first at once.
        level.currentTutorialMessage.clear();
        level.ShowTutorialMessage(gift.message);
        // An earlier gift's pending hide would otherwise cut this message short.
        level.CancelInvoke("HideTutorialMessage");
        level.Invoke("HideTutorialMessage", GOLD_GIFT_MESSAGE_SECONDS, [&level] { level.HideTutorialMessage(); });
    }
    return given;
}

} // namespace levels
