/*
 * Translates analytics events to their reported names and back through one table, in which an
 * event's numeric value is its position.
 */
#include "bridge/AnalyticsEvent.h"

#include <array>

namespace bridge {
namespace {

// Order is the contract: value 0 reads "OPEN_GAME", value 1 "START_LOADING". An entry inserted
// here without the same change in the enum shifts the names after it. Too many names fail to
// compile, but too few leave empty names at the end.
constexpr std::array<std::string_view, ANALYTICS_EVENT_COUNT> NAMES = {
    "OPEN_GAME",
    "START_LOADING",
    "LOAD_COMPLETE",
    "ENTER_MAIN_SCENE",
    "CLICK_CLASSIC_NORMAL",
    "CLICK_CLASSIC_HARD",
    "CLICK_CLASSIC_INSANE",
    "CLICK_CLASSIC",
    "CLICK_ENDLESSVORLS",
    "CLICK_TOURNAMENT",
    "TUTORIAL_START",
    "TUTORIAL_SKIP",
    "TUTORIAL_BUILD_MINER",
    "TUTORIAL_SELECT_MINER",
    "TUTORIAL_MINE_GOLD",
    "TUTORIAL_DESELECT_MINER",
    "TUTORIAL_BUILD_BRANTOR",
    "TUTORIAL_ATTACK",
    "TUTORIAL_FINISH",
    "PLAY_CLASSIC",
    "CLASSIC_WIN",
    "CLASSIC_LOSE",
    "PLAY_ENDLESSVORLS",
    "ENDLESSVORLS_SURVIVED_DAY",
    "ENDLESSVORLS_LOSE",
    "PLAY_TOURNAMENT",
    "TOURNAMENT_WIN",
    "TOURNAMENT_LOSE",
    "CHEST_RECEIVED",
    "OPEN_CHEST",
    "PURCHASE",
    "CONSUME_ITEM",
    "ITEM_RECEIVE",
    "PURCHASE_SKIN",
    "EQUIP_SKIN",
    "GET_GEMS",
    "GEM_SPENT",
    "TIME_POP_OPEN",
    "TIME_POP_CLOSE",
    "TIME_POP_RV",
    "TIME_POP_RV_COMPLETE",
    "TIME_POP_OPEN_GEM",
    "TIME_POP_CLOSE_GEM",
    "TIME_POP_RV_GEM",
    "TIME_POP_RV_COMPLETE_GEM",
    "ADD_UNIT_OPEN",
    "ADD_UNIT_CLOSE",
    "ADD_UNIT_RV",
    "ADD_UNIT_RV_COMPLETE",
};

} // namespace

std::string_view AnalyticsEventName(AnalyticsEvent event) {
    const auto index = static_cast<int>(event);
    // A cast can produce a value outside the enum; the signed index lets negative ones be caught
    // as well.
    if (index < 0 || index >= ANALYTICS_EVENT_COUNT) return "UNKNOWN";
    return NAMES[static_cast<size_t>(index)];
}

// Compares exactly, case included. "UNKNOWN" is not in the table, so that fallback name does not
// convert back to an event.
std::optional<AnalyticsEvent> AnalyticsEventFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<AnalyticsEvent>(i);
    return std::nullopt;
}

} // namespace bridge
