// What the controller asks of the parts around it: the start event and the channel's ads,
// the store screen, the one-shot sound list and the effects' sorting layer.
#include "battle/BaseLevel.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/render/RendererComponent.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace battle::testing {
namespace {

// A level that differs from BaseLevel only in the game type it reports. HookedBattle::Start
// registers one per type under a component name, and the level's JSON picks it by that name.
template <GameType TYPE> class TypedLevel : public BaseLevel {
public:
    GameType GetGameType() override { return TYPE; }
};

// The numbers differ for each mode (7, 2 and 5), so the text of a start event shows which progress
// value the controller asked for.
struct NamedProgress : ProgressHooks {
    std::string DifficultyName() override { return "HARD"; }
    int CampaignLevel() override { return 7; }
    std::string TournamentDifficultyName() override { return "INSANE"; }
    int TournamentTier() override { return 2; }
    std::string EndlessVorlsDifficultyName() override { return "HARD"; }
    int EndlessVorlsCurrentDay() override { return 5; }
};

// Counts the overlay calls. Showing or hiding does not touch open, which the test sets by hand to
// play the part of an open store.
struct RecordingShop : ShopHooks {
    int shown = 0, hidden = 0;
    bool open = false;
    void ShowLoadingScreen() override { ++shown; }
    void HideLoadingScreen() override { ++hidden; }
    bool IsShopOpen() override { return open; }
};

// A quiet battle whose controller gets these hooks before its start-up runs.
struct HookedBattle {
    // The hooks exist before Start, so a test can set the bridge's channel and switches first, and
    // being shared with the controller they can still be read afterwards.
    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
    std::shared_ptr<RecordingHud> hud = std::make_shared<RecordingHud>();
    std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
    std::unique_ptr<BattleHarness> h;

    // Writes the level, loads it and puts the hooks in from a scene listener. The listener keeps
    // this, so the struct must not be moved or copied away once started.
    void Start(const std::string& levelType = "BaseLevel", std::map<std::string, std::string> extra = {}) {
        // The type names have to be known before the scene loads, since the level file refers to
        // its component by name.
        auto& registry = engine::ComponentRegistry::Global();
        registry.Register<TypedLevel<GameType::TOURNAMENT>>("TournamentTestLevel");
        registry.Register<TypedLevel<GameType::ENDLESS_VORLS>>("EndlessTestLevel");
        registry.Register<TypedLevel<GameType::SAGA>>("SagaTestLevel");
        std::string level = QuietLevel();
        // Replaces the component type, quotes included: nine letters and two quotes make the 11
        // characters.
        level.replace(level.find("\"BaseLevel\""), 11, "\"" + levelType + "\"");
        extra["Levels/TestLevel"] = level;
        h = std::make_unique<BattleHarness>(ContentWith(extra));
        // The controller comes with the scene, so there is nothing to hand the hooks to before the
        // load, and after Start returns it would be too late for calls made during start-up.
        h->engine->scenes().AddSceneLoadedListener([this](const std::string&) {
            GameController* gc = h->engine->FindObjectOfType<GameController>();
            ASSERT_NE(gc, nullptr);
            gc->services.bridge = bridge;
            gc->services.hud = hud;
            gc->services.shop = shop;
            gc->services.progress = std::make_shared<NamedProgress>();
        });
        ASSERT_TRUE(h->Start("TestLevel", 7, false));
        h->Frames(2);
    }
    GameController& gc() const { return *h->controller(); }
};

// Classic, tournament and endless battles each send one start event, made of the mode, a label,
// the difficulty and the progress number: HARD and 7 give "Level HARD_7". A saga battle sends
// none.
TEST(ControllerHooksTest, StartEventNamesTheGameTypesDifficultyAndProgress) {
    struct Case {
        const char* levelType;
        const char* event; // nullptr: no start event
    };
    const Case cases[] = {
        {"BaseLevel", "event PLAY_CLASSIC Level HARD_7"},
        {"TournamentTestLevel", "event PLAY_TOURNAMENT Round INSANE_2"},
        {"EndlessTestLevel", "event PLAY_ENDLESSVORLS Day HARD_5"},
        {"SagaTestLevel", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType);
        HookedBattle b;
        b.Start(c.levelType);
        int startEvents = 0;
        // rfind with position 0 matches only at the start of the text. Counting every PLAY_ event
        // also catches a second one sent for the wrong mode, which the exact match below would
        // miss.
        for (const auto& call : b.bridge->calls) startEvents += call.rfind("event PLAY_", 0) == 0 ? 1 : 0;
        EXPECT_EQ(startEvents, c.event ? 1 : 0);
        if (c.event) {
            EXPECT_EQ(b.bridge->Count(c.event), 1);
        }
    }
}

// The numbered banner belongs to Xiao Mi and the interstitial to Google Play, where the switch
// must also be on. The rows check both counts, so an ad on the wrong channel fails as well.
TEST(ControllerHooksTest, BattleOpensWithTheChannelsOwnAdvertising) {
    struct Case {
        const char* name;
        AdChannel channel;
        bool gameOpenAd;
        int numberedBanners, interstitials;
    };
    const Case cases[] = {
        {"other channel", AdChannel::OTHER, true, 0, 0},
        {"Xiao Mi", AdChannel::XIAO_MI, true, 1, 0},
        {"Google Play with the switch on", AdChannel::GOOGLE_PLAY, true, 0, 1},
        {"Google Play with the switch off", AdChannel::GOOGLE_PLAY, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HookedBattle b;
        // Set before Start, because the opening ads are asked for while the battle starts up.
        b.bridge->channel = c.channel;
        b.bridge->gameOpenAd = c.gameOpenAd;
        b.Start();
        EXPECT_EQ(b.bridge->Count("banner 3,0,2"), c.numberedBanners);
        EXPECT_EQ(b.bridge->Count("interstitial normal"), c.interstitials);
        EXPECT_EQ(b.bridge->Count("banner up"), 1) << "the battle start asks for the top banner on every channel";
    }
}

// Two result calls give two hide calls on Xiao Mi, although the second one no longer changes the
// winner; on Google Play there are none.
TEST(ControllerHooksTest, EveryResultCallHidesTheXiaoMiBanner) {
    for (AdChannel channel : {AdChannel::XIAO_MI, AdChannel::GOOGLE_PLAY}) {
        HookedBattle b;
        b.bridge->channel = channel;
        b.Start();
        b.gc().Win();
        b.gc().Lose(); // latched, but the banner goes all the same
        EXPECT_EQ(b.bridge->Count("hide banner"), channel == AdChannel::XIAO_MI ? 2 : 0);
    }
}

TEST(ControllerHooksTest, StoreOpensFrozenBehindTheOverlayAndClosesBackToPlay) {
    HookedBattle b;
    // The store screen is a single tagged object written into the scratch content, so counting the
    // tag tells how many screens were made.
    b.Start("BaseLevel", {{"ShopScene", R"({"name": "ShopScene", "tag": "Shop"})"}});
    b.gc().OpenShop();
    b.gc().OpenShop(); // a second press while it loads
    EXPECT_TRUE(b.gc().IsPaused());
    EXPECT_EQ(b.shop->shown, 1);
    // The screen appears during the frames after the call, while the pause and the overlay are
    // already checked above. One object and one overlay show that the second press was ignored.
    b.h->Frames(2);
    EXPECT_EQ(b.h->engine->FindAllWithTag("Shop").size(), 1u);
    EXPECT_EQ(b.hud->touches, std::vector<bool>{false});
    b.gc().CloseShop();
    EXPECT_FALSE(b.gc().IsPaused());
    // The HUD loses touches once when the store appears and gets them back once on closing, in
    // that order.
    EXPECT_EQ(b.hud->touches, (std::vector<bool>{false, true}));
}

// When the template cannot be made, the controller must undo what OpenShop began: the pause ends
// and the overlay that was shown once is hidden once.
TEST(ControllerHooksTest, MissingStoreScreenDoesNotLeaveTheBattleFrozen) {
    HookedBattle b;
    b.Start();
    // Changed after start-up and before OpenShop, so the battle itself loads normally and only the
    // store fails.
    b.gc().shopTemplate = "NoSuchStoreScreen";
    engine::testing::LogCapture log;
    b.gc().OpenShop();
    b.h->Frames(2);
    EXPECT_FALSE(b.gc().IsPaused());
    EXPECT_EQ(b.shop->shown, 1);
    EXPECT_EQ(b.shop->hidden, 1);
    EXPECT_EQ(b.hud->touches, std::vector<bool>{true}) << "the HUD never stopped taking touches";
    EXPECT_GE(log.CountProblems(), 1u);
}

TEST(ControllerHooksTest, EscapeLeavesThePauseMenuAloneWhileTheStoreIsOpen) {
    for (bool storeOpen : {false, true}) {
        SCOPED_TRACE(storeOpen);
        HookedBattle b;
        b.Start();
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // The input system takes ownership of the source below, so this reference is the test's
        // way to press keys and lives only as long as that system.
        engine::ScriptedInputSource& keys = *source;
        b.h->engine->Set<engine::InputSystem>(std::make_shared<engine::InputSystem>(std::move(source)));
        // Only the shop's answer differs between the two runs; the battle is not paused by
        // OpenShop, so the toggle count depends on IsShopOpen alone.
        b.shop->open = storeOpen;
        keys.KeyDown(engine::Key::ESCAPE);
        b.h->Frames(1);
        EXPECT_EQ(b.hud->pauseToggles, storeOpen ? 0 : 1);
    }
}

TEST(ControllerHooksTest, SpawnedEffectTakesTheAskedSortingLayerAndDepth) {
    auto h = BattleHarness::Quiet();
    // Effects are refused off screen, so the spawn point starts from the camera's own x.
    float x = h->controller()->CameraX();
    struct Case {
        const char* layer;
        const char* expected;
    };
    // The first two layers are taken as asked; an unknown name falls back to "Default" and the
    // effect still appears.
    for (const Case& c : {Case{"Stage", "Stage"}, Case{"Foreground", "Foreground"}, Case{"NoSuchLayer", "Default"}}) {
        SCOPED_TRACE(c.layer);
        engine::Object* fx = GameController::SpawnEffect("Mine Spark", 0.0f, {x, -3.0f, -4.5f}, c.layer);
        ASSERT_NE(fx, nullptr);
        auto* renderer = fx->GetComponent<engine::RendererComponent>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingLayer(), c.expected);
        // The z of -4.5 must survive along with x and y, so choosing a layer does not flatten the
        // depth.
        EXPECT_EQ(fx->transform().position(), (engine::Vec3{x, -3.0f, -4.5f}));
    }
    // The screen reaches half its width to each side of the camera, so a full width away is well
    // outside and no object is made.
    float offScreen = x + GameController::ScreenWidth();
    EXPECT_EQ(GameController::SpawnEffect("Mine Spark", 0.0f, {offScreen, -3.0f, 0.0f}, "Stage"), nullptr);
}

} // namespace
} // namespace battle::testing
