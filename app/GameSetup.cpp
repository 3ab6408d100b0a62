#include "app/GameSetup.h"

#include "app/BattleBridgeHooks.h"
#include "app/GameEvents.h"
#include "app/HeadlessTournament.h"
#include "battle/Autoplay.h"
#include "battle/CampaignLevels.h"
#include "battle/GameController.h"
#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/PaymentSandboxDialog.h"
#include "bridge/ShopPurchases.h"
#include "control/ControlComponents.h"
#include "control/DevPowerScript.h"
#include "control/HudInventory.h"
#include "control/UserInterface.h"
#include "levels/EndlessVorls.h"
#include "levels/EndlessVorlsData.h"
#include "levels/EndlessVorlsHooks.h"
#include "levels/LevelsComponents.h"
#include "levels/SagaHooks.h"
#include "levels/TournamentHooks.h"
#include "menus/ArmoryMenu.h"
#include "menus/CampaignLevelView.h"
#include "menus/LoadingScreen.h"
#include "menus/LootBoxMenu.h"
#include "menus/MenusComponents.h"
#include "menus/RewardEffects.h"
#include "menus/ShopMenu.h"
#include "menus/TournamentLadder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/RectTransform.h"
#include "progress/AudioSettings.h"
#include "progress/CampaignData.h"
#include "progress/LootBoxData.h"
#include "progress/ProgressServices.h"
#include "progress/SagaProgress.h"
#include "progress/ShopData.h"
#include "progress/SkinData.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace game {

namespace {

// The stores are static; they reach the running engine's preferences and content through
// these, set once per run and taken back when the runtime ends.
struct StoreWiring {
    std::unique_ptr<GameEvents> events;
    ~StoreWiring() {
        progress::SetProgressEvents(nullptr);
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }
};

// The store screen over a battle: its loading overlay belongs to the menus' scene loader,
// and it is open while its menu lives.
class MenusShopHooks : public battle::ShopHooks {
public:
    explicit MenusShopHooks(engine::Engine& engine) : owner(engine) {}
    void ShowLoadingScreen() override {
        menus::LoadingScreen::ShowLoadingScreen(owner);
        // The store is where a player looks for what was paid for.
        bridge::CheckWaitingOrders(owner);
    }
    void HideLoadingScreen() override { menus::LoadingScreen::HideLoadingScreen(); }
    bool IsShopOpen() override { return menus::ShopMenu::instance != nullptr; }
    void ShopClosed() override {
        if (control::HudInventory::instance) control::HudInventory::instance->UpdateInventory();
    }

private:
    engine::Engine& owner;
};

// A headless run has nobody to look at a battle that cannot start: it ends at once, failed.
class HeadlessResultHooks : public battle::ResultHooks {
public:
    explicit HeadlessResultHooks(engine::Engine& engine) : owner(engine) {}
    void BattleCannotStart(const std::string& why) override {
        std::fprintf(stderr, "statuewars: the battle cannot start: %s\n", why.c_str());
        owner.Quit(1);
    }

private:
    engine::Engine& owner;
};

// Every battle scene gets the bridge and the menus' overlay before its
// controller starts. A battle the command line started without a campaign slot (and its
// restarts) stores nothing, until the player leaves it for the menus.
void AddBattleHooksToBattleScenes(engine::Engine& engine, bool commandLineBattleStoresNothing, bool headless) {
    auto storesNothing = std::make_shared<bool>(commandLineBattleStoresNothing);
    engine.scenes().AddSceneLoadedListener([&engine, storesNothing, headless](const std::string& name) {
        if (name != "GameScene") {
            *storesNothing = false;
            return;
        }
        battle::GameController* gc = engine.FindObjectOfType<battle::GameController>(true);
        if (!gc || gc->started()) return;
        gc->services.bridge = std::make_shared<BattleBridgeHooks>(engine, !headless);
        gc->services.shop = std::make_shared<MenusShopHooks>(engine);
        // The survival run's store answers for the battle and the units (levels/ sits above them).
        gc->services.progress = std::make_shared<levels::EndlessVorlsProgressHooks>();
        // The tournament's hooks answer the saga's and the survival run's as well.
        gc->services.modes = std::make_shared<levels::TournamentModeHooks>();
        if (*storesNothing) gc->writesProgress = false;
        if (headless) gc->services.result = std::make_shared<HeadlessResultHooks>(engine);
    });
}

// "campaign slot=0 level=5 upgradePoints=8 stars=3/20 chests=0 gems=7": the slot's record
// after a command-line battle.
std::string CampaignLine(int slot) {
    progress::CampaignData::Load();
    return "campaign slot=" + std::to_string(slot) + " level=" + std::to_string(progress::CampaignData::level) +
           " upgradePoints=" + std::to_string(progress::CampaignData::upgradePoints) +
           " stars=" + std::to_string(progress::LootBoxData::GetCurrentStars()) + "/" +
           std::to_string(progress::LootBoxData::CHEST_UNLOCK_WITH_STARS_AMOUNT) +
           " chests=" + std::to_string(progress::LootBoxData::GetNumberOfStarChestsToCollect()) +
           " gems=" + std::to_string(progress::ShopData::gems);
}

// Developer runs: --give-items fills the saved inventory before the battle; --cast makes
// casts at their game seconds in the first battle scene, one printed line each.
bool SetUpDevPowers(engine::Engine& engine, const engine::RuntimeOptions& options, std::string& error) {
    if ((options.giveItems || !options.casts.empty()) && !options.dev) {
        error = "--give-items and --cast need --dev";
        return false;
    }
    std::vector<control::ScriptedCast> casts;
    for (const std::string& text : options.casts) {
        auto c = control::ParseScriptedCast(text, error);
        if (!c) return false;
        casts.push_back(*c);
    }
    if (options.giveItems) {
        progress::ShopData::Load();
        if (!progress::ShopData::data) {
            error = "--give-items: the shop catalogue could not be read";
            return false;
        }
        for (const progress::ItemData& row : progress::ShopData::data->items)
            if (row.isInGameSpell) progress::ShopData::GiveItem(row.item, static_cast<int>(*options.giveItems), false);
    }
    if (casts.empty()) return true;
    auto pending = std::make_shared<std::vector<control::ScriptedCast>>(std::move(casts));
    engine.scenes().AddSceneLoadedListener([&engine, pending](const std::string& name) {
        if (name != "GameScene" || pending->empty()) return;
        auto* script = engine.CreateObject("DevPowerScript")->AddComponent<control::DevPowerScript>();
        script->casts = std::move(*pending);
        pending->clear();
        script->report = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    });
    return true;
}

// Developer runs: --wear-skin owns and equips skins in the data folder, so the battle shows
// them on the player's units.
bool WearDevSkins(const engine::RuntimeOptions& options, std::string& error) {
    if (options.wearSkins.empty()) return true;
    if (!options.dev) {
        error = "--wear-skin needs --dev";
        return false;
    }
    progress::SkinData::Load();
    for (const std::string& name : options.wearSkins) {
        const progress::Skin* found = nullptr;
        for (const auto& skin : progress::SkinData::data->skins)
            if (skin->name == name) found = skin.get();
        if (!found) {
            error = "--wear-skin: no skin named '" + name + "'";
            return false;
        }
        progress::SkinData::Purchase(*found, true);
        progress::SkinData::SetSkin(progress::Skin::UnitTypeOf(found->unit), name, false);
    }
    return true;
}

// "mission=3 result=won highest=HARD gifts=NORMAL,HARD": the mission's saga record after a
// command-line run (highest difficulty won, the difficulties its first-play gift was given at).
std::string MissionLine(int number, bool won) {
    const progress::SagaProgress& saga = progress::SagaProgress::GetSagaProgress();
    const progress::SagaLevelStatus status = saga.GetHighestSagaDifficulty(number);
    std::string gifts;
    for (const progress::SagaLevelGiftGiven& g : saga.saveRecord.sagaLevelsGiftsGiven)
        if (g.levelNumber == number) gifts += (gifts.empty() ? "" : ",") + g.difficulty;
    return "mission=" + std::to_string(number) + " result=" + (won ? "won" : "lost") +
           " highest=" + (status.completed ? progress::DifficultyValueName(status.highestDifficulty) : "none") +
           " gifts=" + (gifts.empty() ? "none" : gifts);
}

// --mission N: the mission prepared as its card's start button does (the saga slot with its
// points, the difficulty, the selection), then its battle, without the armory: the points
// stay unspent. With --autoplay the computer plays it and the run prints its record and stops.
bool StartMission(engine::Engine& engine, const engine::RuntimeOptions& options, std::string& error) {
    const int number = *options.mission;
    progress::SagaProgress& saga = progress::SagaProgress::GetSagaProgress();
    const progress::MissionLevelDataCache* mission = saga.FindMission(number);
    if (!mission || !saga.PrepareMission(mission, progress::DifficultyNamed(options.difficulty))) {
        error = "no mission " + std::to_string(number) + " to play";
        return false;
    }
    const std::string level = saga.StartedLevelName();
    if (!options.autoplay) return true;
    const bool started = battle::StartAutoplay(engine, level, [&engine, number](const battle::AutoplayResult& result) {
        if (!result.error.empty()) {
            std::fprintf(stderr, "statuewars: the battle cannot start: %s\n", result.error.c_str());
            engine.Quit(1);
            return;
        }
        std::printf("%s\n%s\n", result.Line().c_str(), MissionLine(number, result.playerWon).c_str());
        std::fflush(stdout);
        engine.Quit(0);
    });
    if (!started) error = "the mission's battle could not be started";
    return started;
}

// The level a battle run plays when --autoplay names none.
constexpr const char* DEFAULT_SKIRMISH = "Skirmish1";

bool Start(engine::Engine& engine, const engine::RuntimeOptions& options, std::string& error) {
    menus::RegisterComponents();
    battle::RegisterComponents();
    bridge::RegisterComponents();
    control::RegisterComponents();
    levels::RegisterComponents();
    control::AddHudToBattleScenes(engine);
    const bool commandLineBattle = options.autoplay || !options.level.empty();
    // A tournament round from the command line plays for the stored tournament, as from the
    // ladder, and a mission records into the saga's record, as from its card.
    AddBattleHooksToBattleScenes(engine, commandLineBattle && !options.campaignSlot && !options.tournament && !options.mission,
                                 options.headless);
    // The test keys answer only in developer runs (D is also a movement key).
    control::UserInterface::developerShortcuts = options.dev;
    menus::CampaignLevelView::developerKeys = options.dev;
    menus::ShopMenu::developerKeys = options.dev;
    menus::ArmoryMenu::developerKeys = options.dev;
    menus::TournamentLadder::developerReset = options.dev;
    menus::ArmoryMenu::autoContinue = options.autoplay;
    levels::EndlessVorls::developerKeys = options.dev;
    // A chest earned with stars is announced by its own popup, one after another.
    menus::AwardStarsPopup::awardedChest = [&engine](bool forced) { menus::AwardedChestPopup::AwardedChest(engine, forced); };

    // An item given in battle flies to its card in the power bar.
    menus::ItemRewardEffect::findInventoryTarget = [](engine::Engine&, progress::ShopItemType item) -> std::optional<engine::Vec3> {
        control::HudInventory* bar = control::HudInventory::instance;
        if (!bar) return std::nullopt;
        auto it = bar->itemToButtons.find(item);
        if (it == bar->itemToButtons.end() || !it->second) return std::nullopt;
        engine::Vec2 c = engine::RectOf(*it->second).WorldBounds().center();
        return engine::Vec3{c.x, c.y, 0.0f};
    };

    static StoreWiring wiring;
    progress::SetPlayerPrefs(engine.Get<engine::PlayerPrefs>());
    progress::SetContentStore(&engine.content());
    wiring.events = std::make_unique<GameEvents>(engine);
    progress::SetProgressEvents(wiring.events.get());
    // The player's music and effects switches hold from the first frame, not only once the
    // pause menu's toggles are touched.
    if (auto* audio = engine.Get<engine::AudioSystem>()) {
        audio->Attach(engine);
        audio->TransitionToSnapshot(progress::AudioSettings::SnapshotName(), 0.0f);
    }

    auto channel = bridge::ParseDistributionChannel(options.channel);
    if (!channel) {
        error = "unknown distribution channel '" + options.channel + "'";
        return false;
    }
    bridge::BridgeSettings settings;
    settings.channel = *channel;
    settings.android = options.android;
    if (auto* prefs = engine.Get<engine::PlayerPrefs>()) settings.dataFolder = prefs->file().parent_path();
    bridge::InstallDesktopBridge(engine, settings, std::make_shared<bridge::ShopPurchases>());
    // Payments on the desktop are granted only by someone answering this dialog; without it
    // (damaged content, logged) every order times out as a failure.
    bridge::InstallPaymentSandboxDialog(engine);
    // The out-of-battle gem offer waits while a battle runs.
    bridge::BridgeContext::Of(engine).battleRunning = [] { return battle::GameController::instance != nullptr; };
    // The timed gem offer stops the clock until someone answers it: a headless run has nobody.
    if (!options.headless)
        bridge::BridgeContext::Of(engine).openGemOffer = [&engine](bridge::AdManager& manager, int gems) {
            menus::GetMoreGemsScreen::Open(engine, &manager.object(), gems);
        };
    // An order paid for in an earlier run but never delivered (killed in between) is granted now.
    bridge::CheckWaitingOrders(engine);
    // The gem counters start from the balance in every scene.
    engine.scenes().AddSceneLoadedListener([](const std::string&) { progress::ShopData::OnSceneLoaded(); });

    if (!SetUpDevPowers(engine, options, error)) return false;
    if (!WearDevSkins(options, error)) return false;

    if (options.tournament) return RunTournamentStep(engine, options, error);
    if (options.mission) return StartMission(engine, options, error);
    if (options.autoplay || !options.level.empty()) {
        std::string level = options.level.empty() ? DEFAULT_SKIRMISH : options.level;
        if (!engine.templates().Exists("Levels/" + level)) {
            error = "no level named '" + level + "'";
            return false;
        }
        battle::GameController::GameLevel = level;
        // A survival night plays on the run's slot, as the survival menu switches to it.
        if (level == "EndlessVorls") levels::EndlessVorlsData::SwitchToEndlessVorlsMode();
        if (options.campaignSlot) {
            // The battle plays for that campaign: its win advances the slot's record.
            progress::CampaignData::SetSaveSlot(*options.campaignSlot);
            progress::CampaignData::Load();
            progress::ShopData::Load();
            if (int n = battle::CampaignLevelNumber(level); n > 0) progress::CampaignData::campaignMapLevelSelected = n;
        }
        if (options.autoplay) {
            const std::optional<int> slot = options.campaignSlot;
            bool dev = options.dev;
            bool started = battle::StartAutoplay(engine, level, [&engine, slot, dev](const battle::AutoplayResult& result) {
                if (!result.error.empty()) {
                    std::fprintf(stderr, "statuewars: the battle cannot start: %s\n", result.error.c_str());
                    engine.Quit(1);
                    return;
                }
                std::printf("%s\n", result.Line().c_str());
                if (dev) std::printf("%s\n", result.FieldedLine().c_str());
                if (slot) std::printf("%s\n", CampaignLine(*slot).c_str());
                std::fflush(stdout);
                engine.Quit(0);
            });
            if (!started) {
                error = "the battle could not be started";
                return false;
            }
        }
    }
    return true;
}

} // namespace

void AddGameHooks(engine::Runtime& runtime) { runtime.AddStartupHook(Start); }

std::string FirstScene(const engine::RuntimeOptions& options) {
    return options.autoplay || !options.level.empty() || options.mission ? "GameScene" : "StartScene";
}

} // namespace game
