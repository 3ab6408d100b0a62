// The armory as authored: what opens at which campaign level, the pips, buying (the
// barricade of the survival run included), Ready and Continue per mode, the full-upgrade
// achievements, the dressed previews, the developer keys, autoplay and a language change.
#include "menus/ArmoryMenu.h"

#include "battle/Autoplay.h"
#include "battle/GameController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/data/Json.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiSystem.h"
#include "levels/EndlessVorlsData.h"
#include "levels/LevelsComponents.h"
#include "menus/LoadingScreen.h"
#include "menus/MapMenu.h"
#include "menus/MenusComponents.h"
#include "menus/ShopMenu.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/SagaProgress.h"
#include "progress/SkinData.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;
using levels::EndlessVorlsData;
using progress::AchievementId;
using progress::Achievements;
using progress::CampaignData;

// Simulated seconds per frame. Waits below are counted in these steps, so Run(0.5f) plays about 25
// frames however fast the machine is.
constexpr float DT = 0.02f;

// The pictures of the HUD are drawn by the control library, above the menus: here they are
// plain objects.
class IconStub : public engine::Component {};

// Keeps the sound names in the order they were asked for: back() is the latest press, and the size
// tells how many sounds there were. The list belongs to the fixture, so a TearDown and SetUp
// called by hand inside a test do not empty it.
class RecordedEvents : public progress::ProgressEvents {
public:
    void PlayUiSound(std::string_view name) override { sounds.emplace_back(name); }
    std::vector<std::string> sounds;
};

// The campaign, the achievements and the armory's flags live in statics that outlast a test, so
// they are reset both before and after it. Tests that loop over cases also call TearDown and SetUp
// by hand between cases, so both have to bear being run many times on one fixture object.
class ArmoryMenuTest : public ::testing::Test {
protected:
    // The component types are registered before any scene loads. The stores then get pointers to
    // this fixture's prefs and events, which TearDown has to take back before the fixture dies.
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::RegisterAnimationComponents();
        engine::RegisterAudioComponents();
        units::RegisterComponents();
        battle::RegisterComponents();
        levels::RegisterComponents();
        RegisterComponents();
        engine::ComponentRegistry::Global().Register<IconStub>("VectorIcon");
        ResetStores();
        progress::SetPlayerPrefs(&prefs);
        progress::SetProgressEvents(&events);
    }
    // The engine goes first, while the prefs and the events its objects may still use are
    // installed. The global pointers are cleared last because they would otherwise point into a
    // destroyed fixture or engine when the next test starts.
    void TearDown() override {
        e.reset();
        ResetStores();
        progress::SetProgressEvents(nullptr);
        progress::SetContentStore(nullptr);
        progress::SetPlayerPrefs(nullptr);
    }
    // The game's content, with the scenes the armory leads to standing empty: copied once.
    static void SetUpTestSuite() {
        // The process id keeps test processes that run side by side out of each other's folder.
        // The removal that follows clears what an earlier, interrupted process with the same id
        // may have left.
        root = fs::temp_directory_path() / ("armory-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Scenes");
        // Scenes is the one entry held back from the copy. The armory's scene is then added by
        // itself, and its destinations are written as empty scenes.
        for (const auto& entry : fs::directory_iterator(GAME_CONTENT_DIR))
            if (entry.path().filename() != "Scenes")
                fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
        fs::copy_file(fs::path(GAME_CONTENT_DIR) / "Scenes" / "ArmoryScene.json", root / "Scenes" / "ArmoryScene.json");
        // An empty object list is enough for a scene to load and become the active one, which is
        // what the tests look at. A new destination of the armory needs its name here too.
        for (const char* scene : {"StartScene", "GameScene", "ShopScene", "CampaignLevelScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    // Resets what the armory reads or writes outside its own scene. GameLevel goes back to
    // "Level1", the value ContinueLeadsWhereTheModeGoesNext expects to find untouched in the modes
    // that do not choose a level themselves.
    static void ResetStores() {
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        Achievements::ResetForTests();
        progress::SkinData::ResetForTests();
        ShopMenu::isBackButtonRedirectingToMap = false;
        ShopMenu::shouldOpenSkinShop = false;
        ArmoryMenu::justCameFromMap = false;
        ArmoryMenu::developerKeys = false;
        ArmoryMenu::autoContinue = false;
        battle::GameController::GameLevel = "Level1";
    }

    // A campaign on slot 0 at a level with points to spend, then the armory.
    ArmoryMenu* Open(int level, int points, int slot = 0) {
        UseContent();
        CampaignData::SetSaveSlot(slot);
        CampaignData::Load();
        CampaignData::level = level;
        CampaignData::upgradePoints = points;
        CampaignData::Save();
        return LoadArmory();
    }
    // The content store is a pointer into the engine, so this has to run again each time the
    // engine is replaced. It is separate from LoadArmory so that the mission test can read and
    // start missions before the armory's scene loads.
    void UseContent() {
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        progress::SetContentStore(&e->content());
    }
    // The armory over whatever slot the stores hold now.
    ArmoryMenu* LoadArmory() {
        auto input = engine::CreateInputSystem(true);
        script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
        e->Set<engine::InputSystem>(input);
        texts = e->Set<engine::Localization>(std::make_shared<engine::Localization>(e->content()));
        engine::CreateUiSystem(*e);
        EXPECT_TRUE(e->scenes().LoadScene("ArmoryScene"));
        e->Frame(DT);
        e->Frame(DT);
        armory = e->FindObjectOfType<ArmoryMenu>(true);
        return armory;
    }
    // Plays whole frames until the summed time reaches the given seconds, so the real span can be
    // up to a frame longer. Zero or less plays none.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += DT) e->Frame(DT);
    }
    // Down and up fall into different frames, so the menu sees one complete press and a second
    // Press of the same key counts as a new one. A press therefore costs two frames of simulated
    // time.
    void Press(engine::Key key) {
        script->KeyDown(key);
        e->Frame(DT);
        script->KeyUp(key);
        e->Frame(DT);
    }
    // Gives the upgrade keys or the object names of the buttons that are switched on, in the order
    // of the armory's own lists. Callers compare the result as an ordered list, so a tab in the
    // wrong place fails as well as one too many.
    std::vector<std::string> Shown(bool upgrades) const {
        std::vector<std::string> names;
        if (upgrades) {
            for (const auto& b : armory->upgradeButtons)
                if (b->object().activeSelf()) names.push_back(b->upgrade);
        } else {
            for (const auto& b : armory->selectUnitButtons)
                if (b->object().activeSelf()) names.push_back(b->object().name());
        }
        return names;
    }
    // Counts the pips as the player sees them, from the active children of the progress bar,
    // rather than from the saved level. That way a purchase that is stored but not redrawn is
    // caught.
    int LitPips() const {
        int n = 0;
        for (engine::Object* pip : armory->ProgressBG->children()) n += pip->activeSelf() ? 1 : 0;
        return n;
    }
    // The name of the attachment the preview's skeleton has in a slot. A preview, skeleton or slot
    // that is not there gives an empty string instead of a crash, so a test that only looks for a
    // change should also check that the result is not empty.
    std::string Worn(engine::SkeletonGraphic* preview, const char* slot) const {
        const engine::Slot* s = preview && preview->skeleton() ? preview->skeleton()->FindSlot(slot) : nullptr;
        return s ? s->attachmentName : std::string();
    }

    // Static because the suite's set-up fills the folder once and each engine of the suite reads
    // from it.
    inline static fs::path root;
    // Outlives the engines of a test: what one Open saved can be read by the next after e.reset(),
    // which the barricade test relies on.
    engine::PlayerPrefs prefs;
    RecordedEvents events;
    std::unique_ptr<engine::Engine> e;
    engine::ScriptedInputSource* script = nullptr;
    engine::Localization* texts = nullptr;
    ArmoryMenu* armory = nullptr;
};

// The rows are levels at which something new opens. Not each step brings a kind: level 4 adds one
// upgrade to the same four tabs, while level 5 adds Pikovar together with three upgrades, from 8
// to 11.
TEST_F(ArmoryMenuTest, KindsAndUpgradesOpenWithTheCampaignLevel) {
    struct Case {
        int level;
        std::vector<std::string> kinds;
        size_t upgrades;
    } cases[] = {
        {1, {"MainStatue", "Miner", "Brantor"}, 6},
        {2, {"MainStatue", "Miner", "Brantor", "Archer"}, 7},
        {4, {"MainStatue", "Miner", "Brantor", "Archer"}, 8},
        {5, {"MainStatue", "Miner", "Brantor", "Archer", "Pikovar"}, 11},
        {7, {"MainStatue", "Miner", "Brantor", "Archer", "Pikovar", "Zorcanth"}, 13},
        {10, {"MainStatue", "Miner", "Brantor", "Archer", "Pikovar", "Zorcanth", "Giant"}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Gives each case fresh statics and no engine. The first pass undoes the SetUp the test
        // framework already ran, and the last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        ASSERT_TRUE(Open(c.level, 0));
        EXPECT_EQ(Shown(false), c.kinds) << "the barricade is for sale in the survival mode only";
        EXPECT_EQ(Shown(true).size(), c.upgrades);
        // From here on the checks cover what a freshly opened armory selects by itself, before any
        // key or click, and they hold at each of the listed levels.
        EXPECT_TRUE(armory->statue->object().activeSelf()) << "the statue is shown first";
        EXPECT_TRUE(armory->castleArcher->object().activeSelf());
        EXPECT_FALSE(armory->brantor->object().activeSelf());
        EXPECT_EQ(armory->selectedUpgrade, "statue_income");
        EXPECT_EQ(armory->title->text, "Statue Crown");
    }
}

// The sword's first level comes with the campaign and is not bought, so it lights no pip: level 3
// shows 2 and level 4 shows 3. Level 0 has to give 0 rather than a negative count.
TEST_F(ArmoryMenuTest, TheSwordsPipsLeaveOutTheLevelTheCampaignGives) {
    struct Case {
        int level;
        int pips;
    } cases[] = {{0, 0}, {1, 0}, {3, 2}, {4, 3}};
    ASSERT_TRUE(Open(5, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is written straight into the store, past the menu and without spending points.
        // The selection that follows makes the armory draw the pips again from the new value.
        CampaignData::upgrades.Set(CampaignData::U_BRANTOR_SWORD, c.level);
        EXPECT_EQ(ArmoryMenu::PipsFor(CampaignData::U_BRANTOR_SWORD, c.level), c.pips);
        armory->SelectUnit("Brantor");
        armory->SelectUpgrade("brantor_sword");
        EXPECT_EQ(LitPips(), c.pips);
    }
    CampaignData::upgrades.Set(CampaignData::U_BRANTOR_SPEED, 2);
    armory->SelectUpgrade("brantor_speed");
    EXPECT_EQ(LitPips(), 2) << "other upgrades show their level";
}

// Level 2 is the lowest listed level with a fourth kind, the Archer, which the digit key needs.
// Space buys the upgrade selected on opening: points go from 2 to 1 and pips from 0 to 1.
TEST_F(ArmoryMenuTest, BuyingSpendsAPointAndLightsAPip) {
    ASSERT_TRUE(Open(2, 2));
    EXPECT_EQ(LitPips(), 0);
    Press(engine::Key::SPACE);
    EXPECT_EQ(CampaignData::GetUpgradeLevel("statue_income"), 1);
    EXPECT_EQ(CampaignData::upgradePoints, 1);
    EXPECT_EQ(LitPips(), 1);
    EXPECT_EQ(armory->upgradePoints->text, "1");
    EXPECT_EQ(events.sounds.back(), "ArmoryUpgrade");
    Press(engine::Key::RIGHT_ARROW);
    EXPECT_EQ(armory->selectedUpgrade, "statue_health") << "Right moves along the kind's row";
    Press(engine::Key::DIGIT_4);
    EXPECT_EQ(armory->selectedUpgrade, "quivrel_arrow") << "4 picks the fourth kind shown";
    EXPECT_TRUE(armory->archer->object().activeSelf());
    EXPECT_FALSE(armory->statue->object().activeSelf());
}

// Nine points pay for exactly three upgrades of three levels each, and level 5 is where Pikovar
// opens. The achievement is checked before each press, the ninth included, so it has to come with
// the last purchase and not a step early.
TEST_F(ArmoryMenuTest, TheCompletingPressUnlocksTheFullUpgradeWithTheMaxSound) {
    ASSERT_TRUE(Open(5, 9));
    armory->SelectUnit("Pikovar");
    for (const char* key : {"pikovar_helmet", "pikovar_spear", "pikovar_shield"}) {
        armory->SelectUpgrade(key);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(Achievements::IsAchievementUnlocked(AchievementId::FULL_PIKOVAR)) << key << " " << i;
            armory->Upgrade();
        }
    }
    EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::FULL_PIKOVAR));
    EXPECT_EQ(events.sounds.back(), "ArmoryUpgradeMax");
    EXPECT_FALSE(Achievements::IsAchievementUnlocked(AchievementId::FULL_BRANTOR));
    // The tenth press finds the shield at its third level and the points used up. It has to be
    // answered with the error sound.
    armory->Upgrade();
    EXPECT_EQ(events.sounds.back(), "Error") << "past the top";
}

// The first opening only puts the stores on the survival slot, so that the run's barricade and
// gold can be set. The armory is then opened again to show that state from the start.
TEST_F(ArmoryMenuTest, TheBarricadeIsBoughtOnceARunAndOnlyInTheSurvivalMode) {
    ASSERT_TRUE(Open(1, 3, CampaignData::ENDLESS_VORLS_SAVE_SLOT));
    EndlessVorlsData::SetHasBarricade(false);
    EndlessVorlsData::SetGold(EndlessVorlsData::STARTING_GOLD);
    e.reset();
    ASSERT_TRUE(Open(1, 3, CampaignData::ENDLESS_VORLS_SAVE_SLOT));
    EXPECT_EQ(Shown(false).back(), "Barricade");
    armory->SelectUnit("Barricade");
    EXPECT_TRUE(armory->barricade->activeSelf());
    EXPECT_EQ(LitPips(), 0);
    armory->Upgrade();
    // The second press must change nothing: the gold has grown by one BARRICADE_GOLD, the points
    // went from 3 to 2 and not to 1, and the only trace is the error sound.
    armory->Upgrade();
    EXPECT_TRUE(EndlessVorlsData::HasBarricade());
    EXPECT_EQ(EndlessVorlsData::Gold(), EndlessVorlsData::STARTING_GOLD + ArmoryMenu::BARRICADE_GOLD);
    EXPECT_EQ(CampaignData::upgradePoints, 2);
    EXPECT_EQ(LitPips(), 1);
    EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::ENDLESS_VORL_BARRICADE));
    // The exact count also shows that opening the armory and choosing a tab make no sound through
    // these events. It is an ASSERT because the next lines index the list.
    ASSERT_EQ(events.sounds.size(), 2u);
    EXPECT_EQ(events.sounds[0], "ArmoryUpgrade");
    EXPECT_EQ(events.sounds[1], "Error");

    e.reset();
    // The purchase above left the barricade owned, so it is cleared again. Otherwise the last
    // check could not tell an old barricade from a new one.
    EndlessVorlsData::SetHasBarricade(false);
    ASSERT_TRUE(Open(1, 3, 0));
    // The campaign shows no barricade tab, but the upgrade can still be selected by its key. The
    // refusal therefore has to sit in Upgrade itself and not just in the hidden button.
    armory->SelectUpgrade("endless_barricade");
    armory->Upgrade();
    EXPECT_FALSE(EndlessVorlsData::HasBarricade()) << "a campaign point never buys the run's barricade";
    EXPECT_EQ(CampaignData::upgradePoints, 3);
}

// The one point is what makes Ready stop. Once Upgrade has spent it, the same message goes through
// without a warning. The second half shows that Escape skips the warning and leaves all four
// points unspent.
TEST_F(ArmoryMenuTest, ReadyWarnsWhilePointsAreLeftAndEscapeContinuesAnyway) {
    ASSERT_TRUE(Open(2, 1));
    EXPECT_FALSE(armory->youHavePointsLeftToSpend->activeSelf());
    armory->ReceiveMessage("ReadyButton", "");
    EXPECT_TRUE(armory->youHavePointsLeftToSpend->activeSelf());
    // Waits as long as the successful exits below do, so a scene change that was merely delayed
    // would show up here as well.
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "ArmoryScene");
    armory->ReceiveMessage("CloseWarning", "");
    EXPECT_FALSE(armory->youHavePointsLeftToSpend->activeSelf());
    armory->Upgrade();
    armory->ReceiveMessage("ReadyButton", "");
    EXPECT_FALSE(armory->youHavePointsLeftToSpend->activeSelf());
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "ShopScene");

    TearDown();
    SetUp();
    ASSERT_TRUE(Open(2, 4));
    Press(engine::Key::ESCAPE);
    Run(0.5f);
    EXPECT_EQ(e->scenes().activeSceneName(), "ShopScene") << "with points left";
    EXPECT_EQ(CampaignData::upgradePoints, 4);
}

// The warning's dimming lies over everything else of the armory, the key line at the bottom
// and the points label at the top included: all of it is drawn before the dimming.
TEST_F(ArmoryMenuTest, ThePointsWarningDimsTheWholeArmory) {
    ASSERT_TRUE(Open(2, 1));
    armory->ReceiveMessage("ReadyButton", "");
    engine::Object& warning = *armory->youHavePointsLeftToSpend;
    ASSERT_TRUE(warning.activeSelf());
    // Collected after the warning is open, in drawing order: whatever comes later in the list is
    // painted over what comes earlier.
    const auto drawn = armory->object().GetComponent<engine::Canvas>()->CollectGraphics();
    // The dimming is the graphic on the warning object itself. The window's text and buttons are
    // its children and may follow it.
    const auto dimming = std::find_if(drawn.begin(), drawn.end(), [&](const engine::Canvas::Entry& entry) {
        return &entry.graphic->object() == &warning;
    });
    ASSERT_NE(dimming, drawn.end());
    // Climbs from each later graphic through its parents until it meets the warning or runs out of
    // them. Running out means the graphic belongs to the armory behind and would stay bright over
    // the dimming.
    for (auto it = dimming + 1; it != drawn.end(); ++it) {
        const engine::Object* up = &it->graphic->object();
        while (up && up != &warning) up = up->parent();
        EXPECT_EQ(up, &warning) << it->graphic->object().name() << " is drawn over the warning's dimming";
    }
}

// The slot tells the mode. Only the two campaign rows differ by fromMap: one goes to the level
// cards, the other to the shop, whose back button then leads to the map. The saga row sets fromMap
// too and still goes to the battle, so the mode outweighs it.
TEST_F(ArmoryMenuTest, ContinueLeadsWhereTheModeGoesNext) {
    struct Case {
        const char* name;
        int slot;
        bool fromMap;
        const char* scene;
        const char* level;
        bool shopBackToMap;
    } cases[] = {
        {"campaign from the map", 0, true, "CampaignLevelScene", "Level1", false},
        {"campaign after a win", 1, false, "ShopScene", "Level1", true},
        {"survival night", CampaignData::ENDLESS_VORLS_SAVE_SLOT, false, "GameScene", "EndlessVorls", false},
        {"tournament round", CampaignData::TOURNAMENT_SAVE_SLOT, false, "GameScene", "Level1", false},
        {"saga mission", CampaignData::SAGA_SAVE_SLOT, true, "GameScene", "Level1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Has to come after SetUp, which clears the flag, and before Open, so that the armory
        // finds it as the map would have left it.
        ArmoryMenu::justCameFromMap = c.fromMap;
        ASSERT_TRUE(Open(3, 0, c.slot));
        armory->ReceiveMessage("MapButton", "");
        Run(0.5f);
        EXPECT_EQ(e->scenes().activeSceneName(), c.scene);
        EXPECT_EQ(battle::GameController::GameLevel, c.level);
        EXPECT_EQ(ShopMenu::isBackButtonRedirectingToMap, c.shopBackToMap);
        EXPECT_FALSE(ArmoryMenu::justCameFromMap) << "the armory forgets it when it goes";
    }
}

// No frame runs after the call, so the flag has to be set by LoadArmory itself and not by some
// later step of the scene change.
TEST_F(ArmoryMenuTest, TheMapSaysTheArmoryCameFromIt) {
    e = std::make_unique<engine::Engine>(engine::ContentStore(root));
    MapMenu* map = e->CreateObject("Map")->AddComponent<MapMenu>();
    map->LoadArmory();
    EXPECT_TRUE(ArmoryMenu::justCameFromMap);
}

// Level 5 has Pikovar open, and the six points cover the five purchases made here. What the
// previews wear at first is remembered, because the test asks for a change and not for particular
// attachment names.
TEST_F(ArmoryMenuTest, PreviewsWearTheUpgradesAndTheStatueItsCrownAndSize) {
    ASSERT_TRUE(Open(5, 6));
    const std::string swordBefore = Worn(armory->brantor.get(), "weapon");
    const std::string helmBefore = Worn(armory->pikovar.get(), "helm");
    armory->SelectUpgrade("brantor_sword");
    armory->Upgrade();
    armory->SelectUpgrade("pikovar_helmet");
    armory->Upgrade();
    armory->Upgrade();
    EXPECT_NE(Worn(armory->brantor.get(), "weapon"), swordBefore);
    EXPECT_NE(Worn(armory->pikovar.get(), "helm"), helmBefore);
    // A slot that lost its attachment would also differ from before, so the helmet has to be
    // something.
    EXPECT_FALSE(Worn(armory->pikovar.get(), "helm").empty());

    armory->SelectUpgrade("statue_income");
    armory->Upgrade();
    armory->SelectUpgrade("statue_health");
    armory->Upgrade();
    units::MainStatue* statue = armory->statue.get();
    ASSERT_EQ(statue->crowns.size(), 3u);
    EXPECT_TRUE(statue->crowns[0]->activeSelf());
    EXPECT_FALSE(statue->crowns[1]->activeSelf());
    // One health level gives one step of scalePerHealthLevel on top of 1, and the whole is
    // multiplied by the preview's own scale.
    EXPECT_FLOAT_EQ(statue->transform().localScale.y, (1.0f + statue->scalePerHealthLevel) * ArmoryMenu::STATUE_PREVIEW_SCALE);
    e.reset();
    // menuServices is a static pointer that outlives the scene. Left set, it would send a later
    // unit to an armory that no longer exists.
    EXPECT_EQ(units::Unit::menuServices, nullptr) << "the armory takes its services with it";
}

// Both keys are tried first with the flag off, where level 3 and 4 points must stay. R comes last
// because it puts the campaign back to level 1 with no points, which would spoil the check of N
// going from 3 to 4.
TEST_F(ArmoryMenuTest, DeveloperKeysAnswerOnlyInDeveloperRuns) {
    ASSERT_TRUE(Open(3, 4));
    Press(engine::Key::R);
    Press(engine::Key::N);
    EXPECT_EQ(CampaignData::level, 3);
    EXPECT_EQ(CampaignData::upgradePoints, 4);
    ArmoryMenu::developerKeys = true;
    Press(engine::Key::N);
    EXPECT_EQ(CampaignData::level, 4);
    EXPECT_EQ(Shown(true).size(), 8u) << "the sword opens with level 4";
    Press(engine::Key::R);
    EXPECT_EQ(CampaignData::level, 1);
    EXPECT_EQ(CampaignData::upgradePoints, 0);
}

// Opening has already used two frames, so 0.8 s more stays under the second and 0.6 s after that
// passes it with time left for the scene change. The five points would make Ready warn, yet
// autoplay goes on and keeps them.
TEST_F(ArmoryMenuTest, AutoplaySpendsNothingAndGoesOnAfterASecond) {
    ArmoryMenu::autoContinue = true;
    ASSERT_TRUE(Open(3, 5, CampaignData::ENDLESS_VORLS_SAVE_SLOT));
    Run(0.8f);
    EXPECT_EQ(e->scenes().activeSceneName(), "ArmoryScene");
    Run(0.6f);
    EXPECT_EQ(e->scenes().activeSceneName(), "GameScene");
    EXPECT_EQ(CampaignData::upgradePoints, 5);
}

// The language changes while the armory is open, and one frame has to be enough without selecting
// the upgrade again. The expected texts come from the same term table, so a reworded translation
// does not break the test.
TEST_F(ArmoryMenuTest, ALanguageChangeRewritesTheUpgradesTexts) {
    ASSERT_TRUE(Open(2, 0));
    EXPECT_EQ(armory->title->text, "Statue Crown");
    ASSERT_TRUE(texts->SetCurrentLanguage("Russian"));
    e->Frame(DT);
    EXPECT_EQ(armory->title->text, texts->GetTerm("Statue Crown", "Russian"));
    EXPECT_EQ(armory->description->text, texts->GetTerm("Statue Income Description", "Russian"));
}

// A mission's armory is prepared by the mission start alone: it opens a tab for each kind the
// mission's battle lets the player buy, and no other.
TEST_F(ArmoryMenuTest, AMissionsArmoryOpensATabForEachKindItsBattleOffers) {
    // The unit type as the battle data writes it, next to the name of its tab. The order of the
    // rows is the order of the tabs and must stay so, because the lists are compared in order.
    const std::pair<const char*, const char*> KINDS[] = {{"MINER", "Miner"},       {"BRANTOR", "Brantor"},
                                                         {"ARCHER", "Archer"},     {"PIKOVAR", "Pikovar"},
                                                         {"ZORCANTH", "Zorcanth"}, {"GIANT", "Giant"}};
    // Counts the missions really checked. Without it the test would pass with nothing tested if no
    // mission gave points.
    size_t withPoints = 0;
    UseContent();
    progress::SagaProgress::ResetForTests();
    // A copy of its own, because the saga progress is reset inside the loop while the loop is
    // still walking over the missions and handing out pointers to them.
    const std::vector<progress::MissionLevelDataCache> missions = progress::SagaProgress::GetSagaProgress().missions.Levels();
    for (const progress::MissionLevelDataCache& mission : missions) {
        if (mission.upgradePoints < 1) continue;
        ++withPoints;
        SCOPED_TRACE(mission.levelName);
        TearDown();
        SetUp();
        // TearDown has dropped the engine and its content store, so both are made again before the
        // saga progress is rebuilt and the mission started.
        UseContent();
        progress::SagaProgress::ResetForTests();
        ASSERT_TRUE(progress::SagaProgress::GetSagaProgress().StartMission(&mission, progress::Difficulty::NORMAL));
        engine::Json level;
        ASSERT_TRUE(engine::TryParseJson(e->content().ReadText("Levels/Missions/" + mission.levelName).value_or(""), level));
        std::vector<std::string> offered{"MainStatue"};
        // The table is the outer loop, so the result follows the tabs whatever order the mission
        // lists its units in: ARCHER before MINER still gives MainStatue, Miner, Archer.
        for (const auto& [type, tab] : KINDS)
            for (const engine::Json& t : level["components"][0]["fields"]["friendlyTeam"]["unitTypes"])
                if (t == type) offered.push_back(tab);
        // LoadArmory and not Open: Open would choose a slot and write its own level and points
        // over what StartMission has prepared, which is the very thing under test.
        ASSERT_TRUE(LoadArmory());
        EXPECT_EQ(Shown(false), offered);
        EXPECT_EQ(CampaignData::upgradePoints, mission.upgradePoints);
    }
    EXPECT_GE(withPoints, 1u);
    // ResetStores does not cover the saga progress, so it is put back here for the tests that
    // follow.
    progress::SagaProgress::ResetForTests();
}

} // namespace
} // namespace menus
