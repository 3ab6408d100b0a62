/*
 * Drives the screens that lie over a battle, from the pause menu and start scroll to the offers
 * and the win screen, in a harness whose frames are stepped by hand. A screen is opened by a call,
 * a key or a message, frames run so it can update, and then its objects and the time scale are
 * checked. The time scale is the state these screens share: the pause menu, the scroll and the
 * offers hold it at 0 and set it to 1 on the way out. The current level, the audio switches and
 * the stores are static, so tests that replace them must put them back.
 */
#include "control/tests/ControlHarness.h"

#include "battle/BaseLevel.h"
#include "control/Overlays.h"
#include "control/ResultScreens.h"
#include "control/ScreenComponents.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/BattleOffers.h"
#include "menus/RewardEffects.h"
#include "progress/AudioSettings.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace control::testing {
namespace {

class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The audio switches are reset and the preferences installed before the battle starts, so
        // nothing left by an earlier test is in force when it comes up.
        progress::AudioSettings::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
        ASSERT_TRUE(h.Start());
    }
    // The preferences are a member of this fixture, so the static pointer to them is dropped
    // before they are destroyed.
    void TearDown() override {
        progress::AudioSettings::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
    }
    PauseMenu& menu() { return *h.hud().pauseMenu->GetComponent<PauseMenu>(); }
    // The script takes absolute frame numbers, hence the offset from the current frame. The key
    // goes down in the next frame and up in the one after, and a third frame follows the release.
    void PressEscape() {
        h.script->KeyDown(engine::Key::ESCAPE, h.Frame() + 1);
        h.script->KeyUp(engine::Key::ESCAPE, h.Frame() + 2);
        h.Frames(3);
    }

    // Declared before the harness and so destroyed after it: the preferences are still there while
    // the harness shuts down.
    engine::PlayerPrefs prefs;
    ControlHarness h;
};

TEST_F(OverlaysTest, EscapeOpensThePauseMenuAndNothingRestartsTheClockUnderIt) {
    PressEscape();
    ASSERT_TRUE(h.hud().pauseMenu->activeSelf());
    EXPECT_EQ(h.engine->time().timeScale, 0.0f);
    // Stands for other code that sets the clock running. The open menu must bring it back to 0
    // within one frame.
    h.engine->time().timeScale = 1.0f;
    h.Frames(1);
    EXPECT_EQ(h.engine->time().timeScale, 0.0f);
    // A build press under the menu does nothing.
    h.player().gold = 10000;
    // There is gold enough, so it is the stopped clock and not the price that keeps the queue
    // empty.
    h.hud().BuildBrantor();
    EXPECT_TRUE(h.player().buildQueue.empty());
    PressEscape();
    EXPECT_FALSE(h.hud().pauseMenu->activeSelf());
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

TEST_F(OverlaysTest, ClosingThePauseMenuRunsTimeAtOneEvenAfterSlowMotion) {
    // The menu does not remember the scale it found: opened at 0.5, it leaves at 1, so slow motion
    // does not survive a pause.
    h.engine->time().timeScale = 0.5f;
    h.hud().TogglePauseMenu();
    menu().Resume();
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

TEST_F(OverlaysTest, ResumeButtonClosesTheMenu) {
    h.hud().TogglePauseMenu();
    h.Frames(1);
    engine::Object* resume = h.hud().pauseMenu->Find("Panel/Resume");
    ASSERT_NE(resume, nullptr);
    // A real click at the button's centre rather than a call to Resume, so the button's place on
    // the screen and its wiring are covered too.
    h.Click(engine::RectOf(*resume).WorldBounds().center());
    EXPECT_FALSE(h.hud().pauseMenu->activeSelf());
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

TEST_F(OverlaysTest, TogglesShowTheStoredSwitchesAndMoveTheMixer) {
    // Stored while the battle already runs and before the menu opens, so the toggle can only be
    // right if opening the menu reads the stored value. Music has no stored value here and counts
    // as on.
    prefs.SetInt("isEffectsEnabled", 0);
    h.hud().TogglePauseMenu();
    EXPECT_TRUE(menu().toggleMusic->isOn());
    EXPECT_FALSE(menu().toggleSound->isOn()) << "the sound toggle shows the stored switch";
    menu().toggleMusic->SetIsOn(false);
    EXPECT_FALSE(progress::AudioSettings::IsMusicEnabled());
    // The default of -1 tells a switch that was never stored from one stored as off.
    EXPECT_EQ(prefs.GetInt("isMusicEnabled", -1), 0);
    EXPECT_EQ(prefs.GetInt("isEffectsEnabled", -1), 0);
    // The mixer blends to "NoMusicNoEffects" on real time, also under the pause.
    h.Frames(60);
    auto* audio = h.engine->Get<engine::AudioSystem>();
    EXPECT_NEAR(audio->mixer().GroupVolume("MUSIC"), 0.0f, 1e-3f);
    EXPECT_NEAR(audio->mixer().GroupVolume("DEFAULT"), 0.0f, 1e-3f);
    // The two switches combine: sound comes back to full volume while music, still switched off,
    // stays silent.
    menu().toggleSound->SetIsOn(true);
    h.Frames(60);
    EXPECT_NEAR(audio->mixer().GroupVolume("DEFAULT"), 1.0f, 1e-3f);
    EXPECT_NEAR(audio->mixer().GroupVolume("MUSIC"), 0.0f, 1e-3f);
}

TEST_F(OverlaysTest, PauseMenuShowsTheCampaignButtonsInACampaignBattle) {
    h.hud().TogglePauseMenu();
    EXPECT_TRUE(menu().campaignMenu->activeSelf());
    EXPECT_FALSE(menu().tournamentMenu->activeSelf());
    EXPECT_FALSE(menu().endlessVorlMenu->activeSelf());
    EXPECT_FALSE(menu().areyouSure->activeSelf());
    // Asking to quit only opens the confirmation, and cancelling takes it away again with the
    // battle still in place.
    menu().AskQuit();
    EXPECT_TRUE(menu().areyouSure->activeSelf());
    menu().CancelQuit();
    EXPECT_FALSE(menu().areyouSure->activeSelf());
}

// A level of another mode, standing in for the battle's own while the pause menu opens.
template <battle::GameType TYPE> class TypedLevel : public battle::BaseLevel {
public:
    // Only the reported type differs from a plain level, which is enough for the menu to choose
    // its set of buttons.
    battle::GameType GetGameType() override { return TYPE; }
};

// Without Restart (a tournament round, a survival night) the box loses that button row, so
// Quit ends it as in a campaign battle, with no empty band under it; the next campaign pause
// has the full box again.
TEST_F(OverlaysTest, PauseMenuBoxFitsTheButtonsItShows) {
    TypedLevel<battle::GameType::TOURNAMENT> round;
    TypedLevel<battle::GameType::ENDLESS_VORLS> night;
    struct Case {
        const char* name;
        battle::BaseLevel* level; // nullptr: the campaign battle itself
        bool restart;
    };
    battle::BaseLevel* const campaign = battle::BaseLevel::instance;
    ASSERT_NE(campaign, nullptr);
    // Zero means not measured yet. The first case is the campaign and sets the full height; the
    // shorter boxes are compared with it less one button row. The last case must reach the full
    // height again, so a box that stayed short would be noticed.
    float full = 0.0f;
    for (const Case& c : {Case{"campaign", nullptr, true}, Case{"tournament", &round, false},
                          Case{"survival", &night, false}, Case{"campaign again", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        battle::BaseLevel::instance = c.level ? c.level : campaign;
        h.hud().TogglePauseMenu();
        h.Frames(1);
        // Put back before the checks: a failed ASSERT leaves the test at once, and the static
        // pointer would then lead to a local level that is gone.
        battle::BaseLevel::instance = campaign;
        ASSERT_TRUE(menu().panel);
        EXPECT_EQ(menu().campaignMenu->activeSelf(), c.restart);
        const float height = menu().panel->size().y;
        if (full == 0.0f) full = height;
        EXPECT_FLOAT_EQ(height, c.restart ? full : full - PauseMenu::BUTTON_ROW);
        // Closes the menu, so that the next case opens it afresh and it fits its box to that
        // case's level.
        h.hud().TogglePauseMenu();
        h.Frames(1);
    }
}

TEST_F(OverlaysTest, StartScrollShowsTheLevelsTextsAndStartsTheBattleOnce) {
    battle::BaseLevel* level = battle::BaseLevel::instance;
    ASSERT_NE(level, nullptr);
    h.hud().ShowStartScroll();
    h.Frames(1);
    auto* scroll = h.hud().startOfGameScroll->GetComponent<StartOfGameScroll>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(h.engine->time().timeScale, 0.0f);
    // Without a translation the key itself shows.
    EXPECT_FALSE(scroll->title->text.empty());
    EXPECT_FALSE(scroll->objective->text.empty());
    EXPECT_EQ(h.sounds->Count("ScrollOpen"), 1);
    // Counted before the scroll closes, as closing it brings the level's starting units onto the
    // field.
    size_t members = h.player().units.size();
    // The harness has already started this battle, so the mark is cleared to let the scroll start
    // it. The second Close must then add nothing: the side grows by one set of starting units, not
    // two.
    h.controller()->hasStarted = false;
    scroll->Close();
    scroll->Close();
    EXPECT_FALSE(h.hud().startOfGameScroll->activeSelf());
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
    EXPECT_EQ(h.player().units.size(), members + level->friendlyTeam.startingUnits.size());
}

TEST_F(OverlaysTest, TutorialArrowShowsForItsDurationFromTheLastCall) {
    engine::Object* o = h.engine->CreateObject("Arrow", &h.hud().object());
    auto* arrow = o->AddComponent<TutorialArrow>();
    h.Frames(1);
    ASSERT_EQ(TutorialArrow::instance, arrow);
    // Adding the component is enough to hide the arrow; it shows only once it is told where to
    // point.
    EXPECT_FALSE(o->activeSelf());
    // The second call starts the three seconds anew. After 120 and 150 frames the first call is
    // 4.5 s old and would have run out, but the second is only 2.5 s old. Another 40 frames make
    // it about 3.2 s, and the arrow is gone.
    arrow->PointAt({600.0f, 400.0f, 0.0f}, 50.0f, 3.0f);
    h.Frames(120); // 2 s
    arrow->PointAt({600.0f, 400.0f, 0.0f}, 50.0f, 3.0f);
    h.Frames(150); // 2.5 s after the second call
    EXPECT_TRUE(o->activeSelf());
    h.Frames(40);
    EXPECT_FALSE(o->activeSelf());
    h.engine->Destroy(o);
    // The destroyed arrow gives up its static pointer by the next frame.
    h.Frames(1);
    EXPECT_EQ(TutorialArrow::instance, nullptr);
}

TEST_F(OverlaysTest, FaderGoesAfterAbout228Frames) {
    engine::Object* o = h.engine->CreateObject("Fade");
    auto* fade = o->AddComponent<FadeOutIn>();
    engine::Object* child = h.engine->CreateObject("Group", o);
    auto* group = child->AddComponent<engine::CanvasGroup>();
    // The fader destroys its own object. A handle turns false when that happens, while a plain
    // pointer would still look valid.
    engine::Handle<engine::Object> alive(o);
    h.Frames(1);
    fade->StartFadeOut();
    // The two waits bracket the end of the fade: the object is still there after 226 frames and
    // gone after 230.
    h.Frames(226);
    ASSERT_TRUE(alive) << group->alpha;
    h.Frames(4);
    EXPECT_FALSE(alive);
}

TEST_F(OverlaysTest, NotchedScreenInsetOnlyForItsExactSize) {
    engine::Object* o = h.engine->CreateObject("Safe", &h.hud().object());
    auto* inset = o->AddComponent<AutoSetAnchorPosForIphonex>();
    engine::RectTransform& rt = engine::RectOf(*o);
    // Anchored to all of its parent with no size difference, so a negative width delta makes the
    // rectangle narrower than the parent.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    // A size that does not match is refused, and the rectangle keeps the width it had.
    EXPECT_FALSE(inset->Apply(1124, 2436));
    EXPECT_EQ(rt.sizeDelta().x, 0.0f);
    EXPECT_TRUE(inset->Apply(2436, 1125));
    // Works out at -168.96, which is 84.48 taken off twice.
    EXPECT_NEAR(rt.sizeDelta().x, -2.0f * 720.0f / 1125.0f * 132.0f, 1e-3f);
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

// The scene loader's last step set the time running a frame after the scroll had paused it,
// so a survival night went on behind its start scroll.
TEST_F(OverlaysTest, TheStartScrollHoldsTheBattleUntilItIsClosed) {
    h.hud().ShowStartScroll();
    h.Frames(1);
    h.engine->time().timeScale = 1.0f; // as the end of a scene load does
    const float clock = h.engine->time().time;
    h.Frames(60);
    EXPECT_EQ(h.engine->time().timeScale, 0.0f);
    // The scroll resets the scale during its own update, so a single frame can still pass at scale
    // 1. Without that hold the 60 frames would move the clock by a whole second.
    EXPECT_LE(h.engine->time().time - clock, 1.0f / 60.0f) << "at most the one frame already under way";
    h.hud().startOfGameScroll->GetComponent<StartOfGameScroll>()->Close();
    h.Frames(2);
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

TEST_F(OverlaysTest, NoPauseOverTheStartScroll) {
    h.hud().ShowStartScroll();
    h.Frames(1);
    // The request is dropped while the scroll is open, so two screens never hold the clock at once
    // and the scroll alone decides when the battle goes on.
    h.hud().TogglePauseMenu();
    EXPECT_FALSE(h.hud().pauseMenu->activeSelf());
    EXPECT_EQ(h.engine->time().timeScale, 0.0f);
}

TEST_F(OverlaysTest, LongPressFiresOnceAndSwallowsTheClick) {
    auto* button = h.hud().object().Find("Battlefield/ClickButton")->GetComponent<EffectButton>();
    ASSERT_NE(button, nullptr);
    int longPresses = 0, clicks = 0;
    button->my_onLongPress.AddListener([&] { ++longPresses; });
    button->onClick.AddListener([&] { ++clicks; });
    engine::Vec2 at{700.0f, 400.0f};
    h.script->MouseDown(at, engine::MOUSE_LEFT, h.Frame() + 1);
    // Held for 42 frames, from the first to the forty-third. That is long enough for the long
    // press, and the release that follows must not count as a click as well.
    h.script->MouseUp(at, engine::MOUSE_LEFT, h.Frame() + 43); // 0.7 s
    h.Frames(46);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 0);
    h.Frames(30);
    // An ordinary click later on counts again, so the long press swallows its own release and not
    // the next one.
    h.Click(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 1);
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

TEST_F(OverlaysTest, RestartBuildsAFreshBattleWithItsOwnHud) {
    // A handle can still be asked after the restart whether the old HUD exists; a reference could
    // not.
    engine::Handle<HudController> oldHud(&h.hud());
    h.hud().TogglePauseMenu();
    h.hud().pauseMenu->GetComponent<PauseMenu>()->Restart();
    h.Frames(3);
    ASSERT_NE(HudController::instance, nullptr);
    EXPECT_FALSE(oldHud) << "the old HUD went with the old scene";
    // Exactly one HUD may be left, or two would answer the same battle.
    EXPECT_EQ(h.engine->FindObjectsOfType<HudController>(true).size(), 1u);
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
    // The new battle talks to the new HUD: a refused purchase pulses its gold read-out.
    h.player().gold = 0;
    // The trigger is looked up on the new HUD's animator, so a battle still tied to the old HUD
    // would fail here.
    h.hud().BuildBrantor();
    EXPECT_TRUE(h.hud().goldAnimator->IsTriggerSet("NotEnough") || h.hud().goldAnimator->IsInState("NotEnough"));
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

// After a lost battle, Pause, Quit battle, Yes, the start screen ignored Escape; after a
// battle that was not lost it quit. Both ways must reach a start screen that hears Escape.
TEST_F(OverlaysTest, StartScreenHearsEscapeAfterQuittingABattle) {
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "after a lost battle" : "during a battle");
        // Each pass gets a harness of its own, because it ends on another scene with a request to
        // quit, which the next pass must not inherit.
        ControlHarness run;
        ASSERT_TRUE(run.Start());
        if (lost) {
            run.controller()->Lose();
            run.Frames(240); // past the delayed defeat call
        }
        run.hud().TogglePauseMenu();
        run.Frames(2);
        PauseMenu& pause = *run.hud().pauseMenu->GetComponent<PauseMenu>();
        pause.AskQuit();
        run.Frames(2);
        pause.ConfirmQuit();
        // Waits for the scene for at most 120 frames and goes on as soon as it is there; the
        // assertion after it catches a load that never came.
        for (int i = 0; i < 120 && run.engine->scenes().activeSceneName() != "StartScene"; ++i) run.Frames(1);
        ASSERT_EQ(run.engine->scenes().activeSceneName(), "StartScene");
        run.Frames(30);
        // A clock still stopped by the pause menu or the lost battle would show here, before the
        // key is tried.
        EXPECT_EQ(run.engine->time().timeScale, 1.0f);
        run.script->KeyDown(engine::Key::ESCAPE, run.Frame() + 1);
        run.script->KeyUp(engine::Key::ESCAPE, run.Frame() + 2);
        run.Frames(3);
        EXPECT_TRUE(run.engine->QuitRequested()) << "Escape on the start screen leaves the game";
    }
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

// The battle's timed gold offer: shown over a stopped clock with the amount, a watched video
// pays that amount to the player, and either way out runs the clock again.
TEST_F(OverlaysTest, GoldOfferStopsTheClockAndAWatchedVideoPaysItsAmount) {
    struct Case {
        const char* how;
        bool watched;
        // The offer is worth 700, so a watched video takes 100 to 800 and the other two ways leave
        // the 100 untouched.
        int goldAfter; // from 100
    };
    const Case cases[] = {{"closed", false, 100}, {"watched", true, 800}, {"escape", false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto* offer = h.hud().getMoreGoldScreen->GetComponent<menus::GetMoreGoldScreen>();
        ASSERT_NE(offer, nullptr);
        h.player().gold = 100;
        // Set by hand, as the offer is opened here by a direct call. Leaving without payment must
        // clear it; the check at the end of the pass looks at just those ways out.
        h.controller()->showGetMoreGold = true;
        HudBattleHooks(h.hud()).ShowGetMoreGold(700);
        h.Frames(1);
        ASSERT_TRUE(h.hud().getMoreGoldScreen->activeSelf());
        EXPECT_EQ(offer->goldText->text, "700");
        EXPECT_EQ(h.engine->time().timeScale, 0.0f);
        // Called directly, in place of a video that has been watched to its end.
        if (c.watched) offer->Grant();
        else if (std::string_view(c.how) == "escape") PressEscape();
        else offer->CloseView();
        EXPECT_FALSE(h.hud().getMoreGoldScreen->activeSelf());
        EXPECT_FALSE(h.hud().pauseMenu->activeSelf()) << "Escape closes the offer, not opens the pause menu as well";
        EXPECT_EQ(h.engine->time().timeScale, 1.0f);
        EXPECT_EQ(h.player().gold, c.goldAfter);
        if (!c.watched) {
            EXPECT_FALSE(h.controller()->showGetMoreGold) << "the next timed offer may come";
        }
    }
}

TEST_F(OverlaysTest, NoGoldOfferInAutoplay) {
    h.controller()->autoplay = true;
    // With autoplay on the request must do nothing at all. An offer would hold the clock at 0
    // until somebody closed it.
    HudBattleHooks(h.hud()).ShowGetMoreGold(500);
    EXPECT_FALSE(h.hud().getMoreGoldScreen->activeSelf());
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

// The extra-units offer shows the offered kind's picture and count; a watched video adds all
// of them even when the army is at its population limit.
TEST_F(OverlaysTest, UnitsOfferShowsItsKindAndGrantsPastThePopulationLimit) {
    battle::GameController& gc = *h.controller();
    gc.addUnitType = progress::UnitType::MINER;
    gc.addUnitCount = 3;
    // Reports a full population, so the miners can only join if the grant passes over the limit.
    h.player().SetPopulation(battle::GameController::POPULATION_LIMIT);
    auto* widget = h.hud().hudAddUnit->GetComponent<HudAddUnit>();
    ASSERT_NE(widget, nullptr);
    widget->ReceiveMessage("OpenOffer", "");
    h.Frames(1);
    ASSERT_TRUE(h.hud().addMoreUnitScreen->activeSelf());
    auto* offer = h.hud().addMoreUnitScreen->GetComponent<menus::AddMoreUnitScreen>();
    EXPECT_EQ(offer->unitCount->text, "X3");
    EXPECT_EQ(h.engine->time().timeScale, 0.0f);
    // The pictures are children named after their kinds, and exactly the offered one may be
    // active.
    for (engine::Object* child : offer->unitView->children())
        EXPECT_EQ(child->activeSelf(), child->name() == "MINER") << child->name();
    // Taken just before the grant, so the difference is what the offer added: three miners, as the
    // label says.
    const size_t before = h.player().units.size();
    offer->Grant();
    EXPECT_EQ(h.player().units.size(), before + 3);
    EXPECT_FALSE(h.hud().addMoreUnitScreen->activeSelf());
    EXPECT_EQ(h.engine->time().timeScale, 1.0f);
}

} // namespace
} // namespace control::testing

namespace control::testing {
namespace {

// The star popup sits over the win screen and goes with it: Continue shows the unlocked
// units with nothing on top of them.
// The screens that stop the battle dim the whole HUD: the HUD's widgets (the reinforcements
// offer among them) are drawn under each screen's dimming, not over it.
TEST_F(OverlaysTest, ScreensOverTheBattleDimEveryHudWidget) {
    HudController& hud = h.hud();
    // Switched on so that the widget has something to draw; an inactive one would not stand in the
    // list to be compared.
    hud.hudAddUnit->SetActive(true);
    const std::vector<engine::Object*> widgets = {hud.hudAddUnit.get(), hud.object().Find("Top")};
    for (engine::Object* screen : {hud.pauseMenu.get(), hud.winScreen.get(), hud.defeatScreen.get()}) {
        SCOPED_TRACE(screen->name());
        screen->SetActive(true);
        std::vector<engine::Canvas::Entry> drawn = hud.object().GetComponent<engine::Canvas>()->CollectGraphics();
        // Gives the position of the first drawn graphic that belongs to the object or to anything
        // below it, found by walking up from each graphic. The list is in drawing order, so a
        // smaller number lies further down.
        auto at = [&](const engine::Object* o) {
            auto it = std::find_if(drawn.begin(), drawn.end(), [&](const engine::Canvas::Entry& e) {
                for (const engine::Object* up = &e.graphic->object(); up; up = up->parent())
                    if (up == o) return true;
                return false;
            });
            // An object that draws nothing yields the size of the list, one past the last
            // position.
            return it - drawn.begin();
        };
        const auto dimming = at(screen);
        // The screen itself must be in the list, or its position would lie past the end and any
        // widget would seem to be under it.
        ASSERT_LT(dimming, static_cast<long>(drawn.size()));
        for (engine::Object* widget : widgets) {
            ASSERT_NE(widget, nullptr);
            EXPECT_LT(at(widget), dimming) << widget->name();
        }
        // Hidden again, so that the next screen is measured without this one in the list.
        screen->SetActive(false);
    }
}

TEST_F(OverlaysTest, TheStarPopupLeavesWithTheWinScreen) {
    h.hud().winScreen->SetActive(true);
    menus::AwardStarsPopup::Init(*h.engine, 3, 2);
    h.Frames(2);
    ASSERT_NE(menus::AwardStarsPopup::instance, nullptr);
    // Only the win screen is switched off; the popup is not told to close and must follow by
    // itself within a frame.
    h.hud().winScreen->SetActive(false);
    h.Frames(1);
    EXPECT_EQ(menus::AwardStarsPopup::instance, nullptr);
}

TEST_F(OverlaysTest, TheOpponentsPortraitStandsBesideItsLineOnTheWinScreen) {
    HudController& hud = h.hud();
    hud.winScreen->SetActive(true);
    WinMenu* win = hud.winScreen->GetComponent<WinMenu>();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->tournamentModeProfiles && !win->tournamentModeProfiles->children().empty());
    // Takes the first portrait the screen holds, so the test does not depend on a particular name.
    const std::string face = win->tournamentModeProfiles->children().front()->name();
    // Measured anew at each call, because filling the screen changes the room the text has.
    auto width = [&] { return win->winMessageText->rectTransform().WorldBounds().width; };
    battle::WinScreenContent standard;
    standard.messageKey = "win_title";
    win->Fill(standard);
    h.Frames(1);
    const float fullWidth = width();
    battle::WinScreenContent tournament = standard;
    tournament.background = battle::WinScreenContent::Background::TOURNAMENT;
    tournament.portrait = face;
    // Twice: the room beside the face is made once, not once more per showing.
    for (int showing = 0; showing < 2; ++showing) {
        win->Fill(tournament);
        h.Frames(1);
        const engine::Rect words = win->winMessageText->rectTransform().WorldBounds();
        const engine::Rect portrait = engine::RectOf(*win->tournamentModeProfiles).WorldBounds();
        // An empty portrait would overlap nothing, so the check below would pass without proving
        // anything.
        EXPECT_GT(portrait.width, 0.0f);
        // The area of the overlap. Rectangles that only touch along an edge have one side of 0 and
        // pass.
        EXPECT_EQ(words.Intersect(portrait).width * words.Intersect(portrait).height, 0.0f) << showing;
        EXPECT_LT(width(), fullWidth);
    }
    // A standard result after a tournament one must give the text its whole width back, so the
    // narrower layout may not stick to the screen.
    win->Fill(standard);
    h.Frames(1);
    EXPECT_FLOAT_EQ(width(), fullWidth);
}

} // namespace
} // namespace control::testing
