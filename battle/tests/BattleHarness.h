#pragma once
// A headless battle for tests: an engine on the content folder (or an inline content folder
// written for the test), the battle's components registered, "GameScene" with a level, and
// fixed frames until the battle is decided or a step budget runs out.
#include "battle/Autoplay.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Engine.h"
#include "engine/data/ContentStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace battle::testing {

inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

class BattleHarness {
public:
    explicit BattleHarness(std::filesystem::path contentRoot = GAME_CONTENT_DIR)
        : engine(std::make_unique<engine::Engine>(engine::ContentStore(contentRoot))) {
        RegisterComponents();
    }

    // Starts a battle of both sides by team AI (autoplay) or with the player's side idle.
    bool Start(const std::string& level, unsigned seed, bool autoplay = true) {
        engine->random().Seed(seed);
        engine->cosmeticRandom().Seed(seed ^ 0x9e3779b9u);
        if (autoplay) return StartAutoplay(*engine, level, [this](const AutoplayResult& r) { result = r; });
        GameController::GameLevel = level;
        return engine->scenes().LoadScene("GameScene");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(FRAME_SECONDS);
    }
    // Runs until the result call (or the budget of game seconds).
    bool RunUntilDecided(float maxGameSeconds) {
        int frames = static_cast<int>(maxGameSeconds / FRAME_SECONDS);
        for (int i = 0; i < frames && !result; ++i) engine->Frame(FRAME_SECONDS);
        return result.has_value();
    }

    GameController* controller() const { return GameController::instance; }
    Team& player() const { return *GameController::instance->friendlyTeam; }
    Team& computer() const { return *GameController::instance->enemyTeam; }

    std::unique_ptr<engine::Engine> engine;
    std::optional<AutoplayResult> result;
};

} // namespace battle::testing
