// The campaign slot buttons over stored slot records: what each shows, and deleting one.
#include "menus/SaveSlot.h"

#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/DesktopJava.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "menus/LoadingScreen.h"
#include "menus/MenusComponents.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace menus {
namespace {

using progress::CampaignData;

// Three stored records as the campaign store writes them: none, a campaign under way and a
// finished one.
constexpr const char* UNDER_WAY = R"({"level":5,"difficulty":1,"upgradePoints":3,"time":75.5})";
constexpr const char* FINISHED = R"({"level":12,"difficulty":2,"time":3600,"isCampaignFinished":true})";

// Every test starts from the same three slots: slot 0 has no record, slot 1 has the campaign under
// way and slot 2 the finished one. They are built from the real slot template, and the clicks go
// through the input system, so the layout and the click targets are under test as well.
class SaveSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        // The progress code is given pointers to members of this fixture, so TearDown has to clear
        // them before the fixture goes away.
        progress::SetContentStore(&content);
        progress::SetPlayerPrefs(&prefs);
        // A slot's record is kept under "campaign" plus the slot number. The key campaign0 is left
        // unset on purpose: that makes slot 0 the empty one. Both records are stored before the
        // slots are created, so the first thing a slot can read is already there.
        prefs.SetString("campaign1", UNDER_WAY);
        prefs.SetString("campaign2", FINISHED);

        e = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
        e->Set<engine::InputSystem>(engine::CreateInputSystem(true));
        engine::CreateUiSystem(*e);
        e->Set<engine::Localization>(std::make_shared<engine::Localization>(e->content()));
        side = bridge::InstallDesktopBridge(*e, bridge::BridgeSettings{}, nullptr);
        bridge::AdManager::Init(*e);

        engine::Object* menu = e->CreateObject("Slots");
        engine::RectOf(*menu);
        menu->AddComponent<engine::Canvas>();
        menu->AddComponent<engine::GraphicRaycaster>();
        // The order of creation matters: a slot takes its number from its place among its
        // siblings, so the i-th one made under this menu shows record i.
        for (int i = 0; i < 3; ++i) {
            engine::Object* o = e->Instantiate(SaveSlot::TEMPLATE, menu);
            ASSERT_NE(o, nullptr);
            // Gives x = -350, 0 and 350. Clicks are aimed by position, so the slots must not lie
            // on top of one another.
            engine::RectOf(*o).SetAnchoredPosition({-350.0f + 350.0f * static_cast<float>(i), 0.0f});
            slots[i] = o->GetComponent<SaveSlot>();
            ASSERT_NE(slots[i], nullptr);
        }
        e->Frame(FRAME);
    }
    void TearDown() override {
        // The engine goes first, while the stores are still set, so none of its components is left
        // when they are cleared below.
        e.reset();
        LoadingScreen::ResetForTests();
        CampaignData::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }

    struct Shown {
        bool hasSave;
        const char* title;     // nullptr: hidden
        const char* continued; // nullptr: hidden
        const char* progress;
        bool deleteButton;
        float barWidth;    // < 0: the bar is hidden
        int previewLevel;  // 0: no picture
    };
    // Compares everything the player can see on a slot with the expected state. It also requires
    // the confirmation panel to be closed, so it can't be used while a deletion is being asked
    // about.
    void ExpectShows(const SaveSlot& slot, const Shown& want) {
        // A text counts as hidden when its handle is empty or when it or a parent is switched off,
        // so it does not matter which object the slot hides.
        const auto shownText = [](const engine::Handle<engine::Text>& t) -> std::string {
            return t && t->object().activeInHierarchy() ? t->text : "<hidden>";
        };
        EXPECT_EQ(slot.hasSave, want.hasSave);
        EXPECT_EQ(shownText(slot.titleText), want.title ? want.title : "<hidden>");
        EXPECT_EQ(shownText(slot.continueCampaignText), want.continued ? want.continued : "<hidden>");
        // Read without asking whether the text is shown, so an empty slot must really have cleared
        // it.
        EXPECT_EQ(slot.currentProgressText->text, want.progress);
        EXPECT_EQ(slot.deleteButton->activeSelf(), want.deleteButton);
        EXPECT_FALSE(slot.confirmDeletion->activeSelf());
        // It is the parent of the fill that is switched on and off; the fill itself only changes
        // its width.
        const bool barShown = slot.currentProgress->object().parent()->activeSelf();
        EXPECT_EQ(barShown, want.barWidth >= 0.0f);
        if (barShown) {
            EXPECT_NEAR(slot.currentProgress->rectTransform().sizeDelta().x, want.barWidth, 1e-3f);
        }
        int shownPreviews = 0;
        // Child i is the picture of level i + 1. The check in the loop rejects a wrong picture and
        // the count after it rejects none or several, so together they demand exactly the one
        // wanted.
        const auto& previews = slot.levelPreviews->children();
        for (size_t i = 0; i < previews.size(); ++i) {
            if (!previews[i]->activeSelf()) continue;
            ++shownPreviews;
            EXPECT_EQ(static_cast<int>(i) + 1, want.previewLevel);
        }
        EXPECT_EQ(shownPreviews, want.previewLevel > 0 ? 1 : 0);
    }
    // The path is relative to the slot and must exist, since the result of the search is used
    // unchecked.
    engine::Vec2 Centre(const SaveSlot& slot, const char* path) {
        return engine::RectOf(*slot.object().Find(path)).WorldBounds().center();
    }
    // Press and release get a frame each, so the input system sees two separate changes. When this
    // returns, the click has been handled. The cast relies on SetUp having asked for the scripted
    // input source; with another source it would throw.
    void Click(engine::Vec2 at) {
        auto& script = dynamic_cast<engine::ScriptedInputSource&>(e->Get<engine::InputSystem>()->Source());
        script.MouseDown(at);
        e->Frame(FRAME);
        script.MouseUp(at);
        e->Frame(FRAME);
    }

    static constexpr float FRAME = 0.05f;
    static constexpr Shown EMPTY{false, "New Campaign", nullptr, "", false, -1.0f, 0};
    // Level 5 of 12 fills 5 / 12 of the 236 wide bar, about 98.3. The 75.5 seconds show as 01:15,
    // with the fraction dropped, and difficulty 1 reads as Hard.
    static constexpr Shown UNDER_WAY_SHOWN{true, nullptr, "Continue Campaign", "Hard (01:15)", true, 5.0f / 12.0f * 236.0f, 5};
    // Level 12 of 12 gives the full width. 3600 seconds stay 60:00, because minutes are not
    // carried over into hours.
    static constexpr Shown FINISHED_SHOWN{true, nullptr, "Campaign Finished", "Insane (60:00)", true, 236.0f, 12};

    // Declared before the engine, so that both stores outlive it even when members are destroyed
    // in reverse order.
    engine::ContentStore content{GAME_CONTENT_DIR};
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<bridge::DesktopJava> side;
    SaveSlot* slots[3] = {};
};

TEST_F(SaveSlotTest, EachSlotShowsItsOwnRecord) {
    const Shown expected[] = {EMPTY, UNDER_WAY_SHOWN, FINISHED_SHOWN};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i]->slotIndex, i) << "the slot number is the place among the siblings";
        ExpectShows(*slots[i], expected[i]);
    }
    EXPECT_EQ(CampaignData::saveSlotIndex, 0) << "showing a slot does not switch the active one";
    EXPECT_FALSE(prefs.HasKey("campaign0")) << "showing an empty slot does not create its record";
}

// The slot's picture of level N is that level's own miniature, and every level's picture is
// there to paint (a missing or malformed one would leave an empty frame).
TEST_F(SaveSlotTest, EachLevelsPictureIsItsOwnMiniature) {
    const auto& previews = slots[0]->levelPreviews->children();
    ASSERT_EQ(previews.size(), 12u);
    engine::SpriteLibrary sprites(&content);
    for (size_t i = 0; i < previews.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const std::string name = "LevelPreview" + std::to_string(i + 1);
        bool named = false;
        for (engine::Object* child : previews[i]->children())
            if (const auto* image = child->GetComponent<engine::Image>(); image && image->sprite == name) named = true;
        EXPECT_TRUE(named) << "no picture named " << name << " in " << previews[i]->name();
    }
    // Goes on past the 12 pictures a slot holds: the sprites for levels 13 to 18 have to exist
    // too.
    for (int level = 1; level <= 18; ++level) {
        SCOPED_TRACE(level);
        const engine::SpriteDefinition* sprite = sprites.Find("LevelPreview" + std::to_string(level));
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(sprite->commands.size(), 50u) << "a miniature of the battlefield, not a placeholder";
    }
}

TEST_F(SaveSlotTest, DeletingAfterConfirmationEmptiesOnlyThatSlot) {
    // The first click only swaps the delete button for the question; the record goes with the
    // second one.
    Click(Centre(*slots[1], "DeleteButton"));
    EXPECT_TRUE(slots[1]->confirmDeletion->activeSelf());
    EXPECT_FALSE(slots[1]->deleteButton->activeSelf());
    EXPECT_TRUE(prefs.HasKey("campaign1")) << "nothing is deleted before the confirmation";

    Click(Centre(*slots[1], "ConfirmDeletion/Yes"));
    EXPECT_FALSE(prefs.HasKey("campaign1"));
    EXPECT_EQ(prefs.GetString("campaign2"), FINISHED);
    ExpectShows(*slots[1], EMPTY);
    ExpectShows(*slots[2], FINISHED_SHOWN);
    EXPECT_EQ(side->CountCalls("ShowInterstitial"), 1u) << "the menus' interstitial on the Google Play channel";
}

TEST_F(SaveSlotTest, CancelledDeletionKeepsTheRecordAndAClickOnThePanelOpensNothing) {
    // Opens the question directly instead of through the button, then runs a frame before anything
    // in the panel is clicked.
    slots[2]->DeleteSaveSlot();
    e->Frame(FRAME);
    // The question text lies over the slot's own click area. If the panel let the click through,
    // slot 2 would open, the active index would become 2 and an interstitial would be counted.
    Click(Centre(*slots[2], "ConfirmDeletion/Question"));
    EXPECT_TRUE(slots[2]->confirmDeletion->activeSelf());
    EXPECT_EQ(CampaignData::saveSlotIndex, 0) << "the slot underneath did not open";
    EXPECT_EQ(side->CountCalls("ShowInterstitial"), 0u);
    Click(Centre(*slots[2], "ConfirmDeletion/No"));
    EXPECT_EQ(prefs.GetString("campaign2"), FINISHED);
    ExpectShows(*slots[2], FINISHED_SHOWN);
}

TEST_F(SaveSlotTest, DeletingAnEmptySlotChangesNoRecord) {
    // An empty slot hides its delete button, so the confirmation is called directly. The
    // neighbours' records are compared as whole strings to catch a deletion under the wrong key.
    slots[0]->ConfirmDeletion();
    EXPECT_FALSE(prefs.HasKey("campaign0"));
    EXPECT_EQ(prefs.GetString("campaign1"), UNDER_WAY);
    EXPECT_EQ(prefs.GetString("campaign2"), FINISHED);
    ExpectShows(*slots[0], EMPTY);
}

TEST_F(SaveSlotTest, PickingASlotMakesItActiveAndAnEmptyOneAsksForANewCampaign) {
    int newCampaignAsked = 0;
    slots[0]->onNewCampaign.AddListener([&] { ++newCampaignAsked; });
    // The title is visible only on an empty slot and the continue text only on one with a record,
    // so each click lands on something the player would see there.
    Click(Centre(*slots[0], "Title"));
    EXPECT_EQ(newCampaignAsked, 1);
    EXPECT_EQ(CampaignData::saveSlotIndex, 0);

    Click(Centre(*slots[1], "ContinueText"));
    // Still 1: a slot with a record loads it and does not ask for a new campaign.
    EXPECT_EQ(newCampaignAsked, 1);
    EXPECT_EQ(CampaignData::saveSlotIndex, 1);
    EXPECT_EQ(CampaignData::level, 5) << "the slot's record is loaded";
    EXPECT_EQ(CampaignData::difficulty, progress::Difficulty::HARD);
    // One for each of the two picks, the empty slot included.
    EXPECT_EQ(side->CountCalls("ShowInterstitial"), 2u);
}

TEST_F(SaveSlotTest, TextsFollowThePlayersLanguage) {
    ASSERT_TRUE(e->Get<engine::Localization>()->SetCurrentLanguage("Russian"));
    // The slots were filled in before the language changed, so they are refreshed by hand. The
    // texts are then read directly, whether shown or not.
    slots[0]->Refresh();
    slots[1]->Refresh();
    EXPECT_EQ(slots[0]->titleText->text, "Новая кампания");
    EXPECT_EQ(slots[1]->continueCampaignText->text, "Продолжить кампанию");
}

} // namespace
} // namespace menus
