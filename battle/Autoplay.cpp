#include "battle/Autoplay.h"

#include "battle/UnitTypeNames.h"

#include "battle/CorrectDepth.h"
#include "battle/SetInActiveAfterTime.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/LayerExtent.h"
#include "battle/SoundManager.h"
#include "battle/Team.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "powers/Spell.h"
#include "units/Unit.h"

#include <cstdio>

namespace battle {

namespace {

std::string FieldedKinds(const Team& side) {
    std::string out;
    for (size_t i = 0; i < side.fielded.size(); ++i) {
        if (side.fielded[i] == 0) continue;
        if (!out.empty()) out += ',';
        out += std::string(UnitTypeName(static_cast<UnitType>(i))) + ":" + std::to_string(side.fielded[i]);
    }
    return out.empty() ? "none" : out;
}

// Waits for the controller of the next battle scene and hands it the autoplay settings.
struct AutoplayRequest {
    bool listening = false;
    std::function<void(const AutoplayResult&)> onResult;
};

class AutoplayResultHook : public ResultHooks {
public:
    AutoplayResultHook(GameController& controller, std::function<void(const AutoplayResult&)> callback)
        : gc(controller), onResult(std::move(callback)) {}
    void BattleDecided(bool playerWon) override {
        if (reported || !onResult) return;
        reported = true;
        AutoplayResult r;
        r.decided = true;
        r.playerWon = playerWon;
        r.gameSeconds = gc.decidedAt - gc.startedAt;
        if (gc.friendlyTeam) {
            r.playerFielded = FieldedKinds(*gc.friendlyTeam);
            r.playerBuilt = gc.friendlyTeam->unitsBuilt;
            r.playerLost = gc.friendlyTeam->unitsLost;
        }
        if (gc.enemyTeam) {
            r.computerFielded = FieldedKinds(*gc.enemyTeam);
            r.computerBuilt = gc.enemyTeam->unitsBuilt;
            r.computerLost = gc.enemyTeam->unitsLost;
        }
        onResult(r);
    }
    void BattleCannotStart(const std::string& why) override {
        if (reported || !onResult) return;
        reported = true;
        AutoplayResult r;
        r.error = why;
        onResult(r);
    }

private:
    GameController& gc;
    std::function<void(const AutoplayResult&)> onResult;
    bool reported = false;
};

} // namespace

std::string AutoplayResult::Line() const {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "winner=%s time=%.2f player_built=%d player_lost=%d computer_built=%d computer_lost=%d",
                  !decided ? "none" : (playerWon ? "player" : "computer"), static_cast<double>(gameSeconds), playerBuilt,
                  playerLost, computerBuilt, computerLost);
    return buffer;
}

std::string AutoplayResult::FieldedLine() const {
    return "fielded player=" + playerFielded + " computer=" + computerFielded;
}

void RegisterComponents() {
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents(); // the battle scene's music source
    engine::RegisterRenderComponents();
    auto& r = engine::ComponentRegistry::Global();
    r.Register<GameController>("GameController");
    r.Register<GamePool>("GamePool");
    r.Register<BaseLevel>("BaseLevel");
    r.Register<LayerExtent>("LayerExtent");
    r.Register<SoundManager>("SoundManager");
    r.Register<CorrectDepth>("CorrectDepth");
    r.Register<SortingOrder>("SortingOrder");
    r.Register<SetInActiveAfterTime>("SetInActiveAfterTime");
    r.Register<SetInActiveAfterTimeOnDemand>("SetInActiveAfterTimeOnDemand");
    units::RegisterComponents();
    powers::RegisterComponents();
}

bool StartAutoplay(engine::Engine& engine, const std::string& level, std::function<void(const AutoplayResult&)> onResult) {
    if (!engine.scenes().Exists("GameScene")) {
        engine::LogError("battle", "no scene GameScene");
        return false;
    }
    if (!engine.templates().Exists("Levels/" + level)) {
        engine::LogError("battle", engine::Cat("no level template Levels/", level));
        return false;
    }
    GameController::GameLevel = level;
    auto request = std::make_shared<AutoplayRequest>();
    request->onResult = std::move(onResult);
    engine.Set<AutoplayRequest>(request);
    // The scene-loaded call comes after the scene is built and before its first frame, so the
    // controller learns it plays both sides before its start-up runs.
    engine.scenes().AddSceneLoadedListener([&engine](const std::string& name) {
        if (name != "GameScene") return;
        GameController* gc = engine.FindObjectOfType<GameController>();
        auto* pending = engine.Get<AutoplayRequest>();
        if (!gc || !pending || gc->started()) return;
        gc->autoplay = true;
        gc->services.result = std::make_shared<AutoplayResultHook>(*gc, pending->onResult);
    });
    return engine.scenes().LoadScene("GameScene");
}

GameController* BuildBattle(engine::Engine& engine, const std::string& level, bool autoplay) {
    if (!engine.templates().Exists("Levels/" + level)) {
        engine::LogError("battle", engine::Cat("no level template Levels/", level));
        return nullptr;
    }
    GameController::GameLevel = level;
    engine::Object* left = engine.CreateObject("ScreenEdgeLeft");
    engine::Object* right = engine.CreateObject("ScreenEdgeRight");
    left->transform().SetPosition(engine::Vec3{-30.0f, -3.5f, 0.0f});
    right->transform().SetPosition(engine::Vec3{30.0f, -3.5f, 0.0f});
    engine::Object* root = engine.CreateObject("GameController");
    root->AddComponent<GamePool>();
    auto* gc = root->AddComponent<GameController>();
    gc->screenEdgeLeft = left;
    gc->screenEdgeRight = right;
    gc->autoplay = autoplay;
    return gc;
}

} // namespace battle
