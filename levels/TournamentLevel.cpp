/*
 * Picks one personality asset, from the menus' choice or else from the level's own fields, and
 * makes it the opponent while the level awakes. If no asset is named or it can't be attached, the
 * level goes on without one. The death match variant adds timed gold to the same course.
 */
#include "levels/TournamentLevel.h"

#include "battle/GameController.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "levels/Personality.h"

namespace levels {

void TournamentLevel::Configure(const engine::Fields& fields) {
    BaseLevel::Configure(fields);
    fields.Read("personality", templatePersonality);
}

// Returns null when the asset can't be made or carries no Personality; in the second case the
// useless object is destroyed again.
Personality* TournamentLevel::Attach(const std::string& asset) {
    engine::Object* o = engine().Instantiate(asset, &object());
    Personality* p = o ? o->GetComponent<Personality>() : nullptr;
    if (!p) {
        engine::LogError("tournament", engine::Cat("no personality template ", asset));
        if (o) engine().Destroy(o);
    }
    return p;
}

void TournamentLevel::Awake() {
    engine::LogInfo("tournament", "Load level");
    // The choice is taken: a reload of the level without a new choice plays the template's.
    const std::string chosen = std::exchange(battle::GameController::personalityToLoad, std::string());
    const std::string& asset = chosen.empty() ? templatePersonality : chosen;
    if (asset.empty()) return;
    if (Personality* p = Attach(asset)) {
        engine::LogInfo("tournament", engine::Cat("Load personality: ", progress::PersonalityTypeName(p->type)));
        Personality::Init(*p, *this);
    }
}

void SuperDeathMatchLevel::Configure(const engine::Fields& fields) {
    TournamentLevel::Configure(fields);
    goldGifts = ReadGoldGifts(fields);
}

void SuperDeathMatchLevel::Update() {
    BaseLevel::Update();
    GiveDueGoldGifts(goldGifts, *this);
}

} // namespace levels
