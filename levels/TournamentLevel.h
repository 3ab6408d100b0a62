#pragma once
// The level of a tournament battle: it attaches the chosen opponent (its personality plays the
// computer's side) and leaves the rest to the base level. The super death match adds gold
// gifts to both sides at set times.
#include "battle/BaseLevel.h"
#include "levels/GoldGift.h"

#include <vector>

namespace levels {

class Personality;

class TournamentLevel : public battle::BaseLevel {
public:
    // Runs when the level's object is made, before the battle builds statues and sides, so the
    // opponent's statue and army are what they are built from.
    void Awake() override;
    battle::GameType GetGameType() override { return battle::GameType::TOURNAMENT; }

    // The opponent named in the level's own template ("personality": a "Personalities/" name);
    // used when the menus chose none.
    std::string templatePersonality;
    void Configure(const engine::Fields& fields) override;

private:
    Personality* Attach(const std::string& asset);
};

// A tournament round where the crowd throws gold to both armies at set seconds.
class SuperDeathMatchLevel : public TournamentLevel {
public:
    void Configure(const engine::Fields& fields) override;
    void Update() override;

    std::vector<GoldGift> goldGifts;
};

} // namespace levels
