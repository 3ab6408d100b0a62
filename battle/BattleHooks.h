#pragma once
// The narrow seams through which the battle reaches the parts of the game that are built
// later (HUD, hit feedback, stores, skins, achievements, the bridge, sound). Each default
// does nothing (or answers the neutral value), so a battle runs complete without them; the
// later parts derive from these and install their own through GameController::services.
#include "engine/base/Vec.h"
#include "engine/core/Handle.h"
#include "progress/UnitType.h"
#include "units/Skin.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace battle {

using UnitType = progress::UnitType;
enum class ArmyStance;

// The output groups of a sound (the sound manager's mixer channels).
enum class SoundChannel { UI = 0, DEFAULT = 1, DUCK1 = 2, DUCK2 = 3, DUCK3 = 4 };

class SoundHooks {
public:
    virtual ~SoundHooks() = default;
    // Every sound of the scene stops (leaving the battle).
    virtual void StopAllSounds() {}
    // A random clip of the group at a position; lower priority values are more important.
    virtual void PlayRandomSound(std::string_view group, engine::Vec3 position, float volume, bool onScreenOnly,
                                 int priority, SoundChannel channel) {
        (void)group, (void)position, (void)volume, (void)onScreenOnly, (void)priority, (void)channel;
    }
};

// The kinds the unit-unlocked screen shows, in its own numbering.
enum class UnlockedUnitKind { ARCHER = 0, CASTLE_ARCHER = 1, BRANTOR = 2, PIKOVAR = 3, ZORCANTH = 4, GIANT = 5 };

// What the win screen shows; its background and texts by the game type.
struct WinScreenContent {
    enum class Background { STANDARD, ENDLESS, TOURNAMENT };
    Background background = Background::STANDARD;
    std::string time;       // "mm:ss"
    std::string messageKey; // localisation term of the message; empty keeps the screen's text
    // Survival nights: the message counts the kills (the HUD words it); -1 for other battles.
    int killsTonight = -1;
    int killsTotal = 0;
    // The opponent whose portrait shows (tournament); empty: none.
    std::string portrait;
};

class HudHooks {
public:
    virtual ~HudHooks() = default;
    virtual void UpdateHud() {}
    // The build buttons shown for the level's kinds (called when the level loads).
    virtual void UpdateHudForLockedUnits() {}
    virtual void NotEnoughGold() {}       // the gold animator's "NotEnough"
    virtual void NotEnoughPopulation() {} // the population animator's "NotEnough"
    virtual void ShowAddUnitWidget(bool shown) { (void)shown; }
    virtual void SetAddUnitOffer(UnitType type, int count) { (void)type, (void)count; }
    virtual void HideStartScroll() {}
    virtual void ShowStartScroll() {}
    virtual void ShowTutorialMessage(const std::string& key) { (void)key; }
    virtual void HideTutorialMessage() {}
    // The saga's objective banner: the term's text, shown and swept in.
    virtual void ShowLevelObjective(const std::string& key) { (void)key; }
    // The stance toggles and every build button: interactable (and enabled) or not.
    virtual void SetBattleButtonsInteractable(bool interactable) { (void)interactable; }
    virtual void HideTutorialArrow() {}
    // The tutorial arrow at the stance's toggle, `distance` battle units outside it.
    virtual void PointTutorialArrowAtStance(ArmyStance stance, float distance, float seconds) { (void)stance, (void)distance, (void)seconds; }
    virtual void ShowGetMoreGold(int gold) { (void)gold; }
    virtual void TogglePauseMenu() {}
    // The HUD's graphic raycaster: off while the store screen is open, so the HUD under it
    // takes no touches.
    virtual void SetTouchesEnabled(bool enabled) { (void)enabled; }

    // ---- the result screens ----
    // Deactivates every direct child of the HUD (the result screens are shown afterwards).
    virtual void HideHud() {}
    virtual void SetWinScreenShown(bool shown) { (void)shown; }
    // Fills the shown win screen; its gem counter starts at "0".
    virtual void FillWinScreen(const WinScreenContent& content) { (void)content; }
    virtual void ShowDefeatScreen() {}
    // Queues the kinds on the unit-unlocked screen and shows it in place of the win screen;
    // false when the HUD has no such screen.
    virtual bool ShowUnitUnlocked(const std::vector<UnlockedUnitKind>& kinds) { (void)kinds; return false; }
    // The scene's fade (an object tagged "Fade").
    virtual void FadeOut() {}
};

// What the battle reads of the saved progress (campaign data, difficulty, upgrades).
class ProgressHooks {
public:
    virtual ~ProgressHooks() = default;
    virtual int GetUpgradeLevel(std::string_view key) { (void)key; return 0; }
    virtual float HealthModifier() { return 1.0f; }
    virtual float DamageModifier() { return 1.0f; }
    virtual float UnitCostModifier() { return 1.0f; }
    virtual int ExtraMiners() { return 0; }
    virtual bool IsInTournamentMode() { return false; }
    // A tournament battle with the giant avatar: giants cost less.
    virtual bool HasGiantAvatarDiscount() { return false; }
    virtual bool IsInEndlessVorlsMode() { return false; }
    virtual bool IsInSagaMode() { return false; }
    virtual bool IsCampaignFinished() { return false; }
    virtual bool HasShownAttackTip() { return true; }
    virtual void SetShownAttackTip() {}
    virtual bool HasSeenPoison() { return true; }
    virtual void SetSeenPoison() {}
    // For the start event: difficulty names are the enum value names ("NORMAL", "HARD",
    // "INSANE"), never their translations. The campaign's difficulty and level number; the
    // tournament's difficulty and tier (rounds still to win); the survival run's difficulty
    // and current day.
    virtual std::string DifficultyName() { return "NORMAL"; }
    virtual int CampaignLevel() { return 1; }
    virtual std::string TournamentDifficultyName() { return "NORMAL"; }
    virtual int TournamentTier() { return 4; }
    virtual std::string EndlessVorlsDifficultyName() { return "NORMAL"; }
    virtual int EndlessVorlsCurrentDay() { return 0; }
    // The survival run's store (levels/ wires it): an undead of the computer's side fell,
    // counted in the run's and the all-time kills.
    virtual void CountUndeadKill() {}
    // A barricade bought for this night: true once, the purchase is used up by the answer.
    virtual bool TakeEndlessVorlsBarricade() { return false; }
};

class AchievementHooks {
public:
    virtual ~AchievementHooks() = default;
    // The achievement's enum value name ("MAX_POPULATION", "PHALANX", ...).
    virtual void Unlock(std::string_view achievement) { (void)achievement; }
};

// The distribution channels whose advertising the battle treats differently; every other
// channel (and a run without the bridge) is OTHER.
enum class AdChannel { OTHER, GOOGLE_PLAY, XIAO_MI };

class BridgeHooks {
public:
    virtual ~BridgeHooks() = default;
    virtual AdChannel Channel() { return AdChannel::OTHER; }
    // The channel's remote switch for an interstitial when a battle opens.
    virtual bool GameOpenAd() { return false; }
    virtual void ShowBannerAd(std::string_view position) { (void)position; }
    // The banner call of channels that place it by numbers.
    virtual void ShowBannerAd(int a, int b, int c) { (void)a, (void)b, (void)c; }
    virtual void HideBannerAd() {}
    virtual void ShowInterstitialAd(std::string_view placement) { (void)placement; }
    // An analytics event by its value name ("PLAY_CLASSIC"); an empty key sends it bare.
    virtual void LogEvent(std::string_view event, std::string_view key, std::string_view value) {
        (void)event, (void)key, (void)value;
    }
    // Seconds between in-battle gold offers (remote configuration); not positive = none.
    virtual float DialogPopTime() { return 0.0f; }
    // The native advertisement some channels show over the result screens.
    virtual void ShowNativeAd(int a, int b, int c) { (void)a, (void)b, (void)c; }
};

// Leaving the battle: the next scene goes through the menus' scene loader. The default only
// remembers the request (runs without menus, tests).
class SceneHooks {
public:
    virtual ~SceneHooks() = default;
    virtual void LoadScene(std::string_view scene, bool showLoadingImage) {
        (void)showLoadingImage;
        lastRequested = std::string(scene);
    }
    std::string lastRequested;
};

// The stores of the modes that are built later (tournament, survival, saga); until they are,
// their answers are neutral and their records untouched.
class ModeHooks {
public:
    virtual ~ModeHooks() = default;
    // The opponent is beaten: on to the next round; true when that won the whole tournament.
    virtual bool TournamentProgressToNextRound() { return false; }
    virtual void FinishTournament() {}
    // Lines of the tournament opponent for a lost battle (its `aiWon`) and a won one (`aiLost`).
    virtual std::vector<std::string> OpponentWonLines() { return {}; }
    virtual std::vector<std::string> OpponentLostLines() { return {}; }
    virtual std::string OpponentName() { return {}; }
    // The survival run: zombies killed in all and before this night; the run ends after a loss.
    virtual int EndlessVorlsKills() { return 0; }
    virtual int EndlessVorlsKillsBeforeNight() { return 0; }
    virtual void FinishEndlessVorlsRun() {}
    // Saga missions.
    virtual void RecordSagaLevelComplete() {}
    // Starts the current mission again (the saga store loads the scene itself).
    virtual void RestartSagaMission() {}
};

// What one target remembers of its latest floating number of each tick kind, so that blows
// landing on it within a moment add up in one number instead of stacking a pile of them. The
// target keeps it (no search, nothing allocated per hit); the feedback service fills it.
struct HealthTickTrail {
    static constexpr int KINDS = 5;
    struct Live {
        engine::Handle<engine::Object> tick;
        int showing = 0; // which showing of the pooled tick it was (the tick counts them)
        int amount = 0;  // the total it shows
    };
    Live kinds[KINDS];
    void Clear() {
        for (Live& live : kinds) live = Live{};
    }
};

// The floating numbers, blood and stone bursts of a hit.
class FeedbackHooks {
public:
    virtual ~FeedbackHooks() = default;
    // kind: the tick kind's number (NORMAL 0, FIRE 1, POISON 2, CRIT 3, HEALING 4). trail: the
    // target's record; with one, a number of the same kind just shown on it may take the
    // amount instead of a new number (null: always a new one).
    virtual void HealthTick(int direction, engine::Vec3 position, int amount, int kind, float share,
                            HealthTickTrail* trail) {
        (void)direction, (void)position, (void)amount, (void)kind, (void)share, (void)trail;
    }
    virtual void BlockTick(engine::Vec3 position, const std::string& text) { (void)position, (void)text; }
    // Gold coming in at a point ("+30" over a statue or a miner at the wall).
    virtual void GoldIncome(engine::Vec3 position, const std::string& text) { (void)position, (void)text; }
    virtual void StoneBurst(engine::Vec3 position, int particles) { (void)position, (void)particles; }
};

// The battle's result hook: the delayed result calls report here last, after the records are
// written and the result screens shown (headless runs end with it).
class ResultHooks {
public:
    virtual ~ResultHooks() = default;
    virtual void BattleDecided(bool playerWon) { (void)playerWon; }
    // The battle cannot start at all (no level, a statue or every unit template missing); the
    // error is already logged. A headless run ends on it instead of waiting for ever.
    virtual void BattleCannotStart(const std::string& why) { (void)why; }
};

// The store screen and the loading overlay shown while it loads; both belong to the menus.
class ShopHooks {
public:
    virtual ~ShopHooks() = default;
    virtual void ShowLoadingScreen() {}
    virtual void HideLoadingScreen() {}
    // The store screen is open (its menu exists): Escape leaves the pause menu alone then.
    virtual bool IsShopOpen() { return false; }
    // The store over the battle closed: what it sold shows in the battle's power bar.
    virtual void ShopClosed() {}
};

struct BattleServices {
    std::shared_ptr<SoundHooks> sound = std::make_shared<SoundHooks>();
    std::shared_ptr<HudHooks> hud = std::make_shared<HudHooks>();
    std::shared_ptr<ProgressHooks> progress = std::make_shared<ProgressHooks>();
    std::shared_ptr<AchievementHooks> achievements = std::make_shared<AchievementHooks>();
    std::shared_ptr<BridgeHooks> bridge = std::make_shared<BridgeHooks>();
    std::shared_ptr<ShopHooks> shop = std::make_shared<ShopHooks>();
    std::shared_ptr<FeedbackHooks> feedback = std::make_shared<FeedbackHooks>();
    std::shared_ptr<ResultHooks> result = std::make_shared<ResultHooks>();
    std::shared_ptr<units::SkinHooks> skins = std::make_shared<units::SkinHooks>();
    std::shared_ptr<SceneHooks> scenes = std::make_shared<SceneHooks>();
    std::shared_ptr<ModeHooks> modes = std::make_shared<ModeHooks>();
};

} // namespace battle
