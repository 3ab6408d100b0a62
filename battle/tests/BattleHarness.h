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
#include <fstream>
#include <map>
#include <unistd.h>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace battle::testing {

inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// The game's content folder copied to a scratch folder with extra files written over it
// (name without extension -> JSON text), so a test can bring its own level.
// A suite run makes thousands of these copies, a few megabytes each, so every one goes when the
// test process ends.
struct ScratchContentFolders {
    std::vector<std::filesystem::path> roots;
    ~ScratchContentFolders() {
        std::error_code ignored;
        for (const auto& root : roots) std::filesystem::remove_all(root, ignored);
    }
};

inline std::filesystem::path ContentWith(const std::map<std::string, std::string>& extra) {
    namespace fs = std::filesystem;
    static int counter = 0;
    static ScratchContentFolders scratch;
    fs::path root = fs::temp_directory_path() /
                    ("battle_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(root);
    scratch.roots.push_back(root);
    fs::copy(GAME_CONTENT_DIR, root, fs::copy_options::recursive);
    for (const auto& [name, text] : extra) {
        fs::path file = root / (name + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    return root;
}

// A quiet test level: no commander moves (SANDBOX), no mines, no starting units, statues of
// the given health at the two ends.
inline std::string QuietLevel(const std::string& type = "SANDBOX", const std::string& extraFields = "") {
    return R"({"name": "TestLevel", "components": [{"type": "BaseLevel", "fields": {
        "levelType": ")" + type + R"(", "goldDistrubtionType": "NONE", "foregroundPrefab": "Prefab/Battlefield/Ground",
        "friendlyTeam": {"statue": "Prefab/Statue", "statueHealth": 1000, "startingGold": 1000,
                         "unitTypes": ["BRANTOR", "PIKOVAR"]},
        "enemyTeam": {"statue": "Prefab/Statue", "statueHealth": 1000, "startingGold": 1000,
                      "unitTypes": ["BRANTOR", "PIKOVAR"]})" + extraFields + R"(}}]})";
}

class BattleHarness {
public:
    explicit BattleHarness(std::filesystem::path contentRoot = GAME_CONTENT_DIR)
        : engine(std::make_unique<engine::Engine>(engine::ContentStore(contentRoot))) {
        RegisterComponents();
    }
    // Runs a quiet level (see QuietLevel) and lets the battle start.
    static std::unique_ptr<BattleHarness> Quiet(const std::string& level = QuietLevel()) {
        auto h = std::make_unique<BattleHarness>(ContentWith({{"Levels/TestLevel", level}}));
        h->Start("TestLevel", 7, false);
        h->Frames(2);
        return h;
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
