/*
 * Enters the menu component classes in the engine's global registry, each under a text name. It
 * builds no screen itself; it links names to types so that components can be created by name.
 */
#include "menus/MenusComponents.h"

#include "engine/core/Templates.h"
#include "levels/LevelsComponents.h"
#include "menus/AchievementScreens.h"
#include "menus/ArmoryMenu.h"
#include "menus/BattleOffers.h"
#include "menus/CampaignLevelView.h"
#include "menus/CampaignMenu.h"
#include "menus/DailyMissionView.h"
#include "menus/EndlessVorlsMenu.h"
#include "menus/GuideMenu.h"
#include "menus/LanguageMenus.h"
#include "menus/ItemShop.h"
#include "menus/LoadingScreen.h"
#include "menus/LootBoxMenu.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "menus/RewardEffects.h"
#include "menus/MissionCard.h"
#include "menus/SagaMenu.h"
#include "menus/SaveSlot.h"
#include "menus/StartMissionPanel.h"
#include "menus/ScrollPageTool.h"
#include "menus/ShopMenu.h"
#include "menus/SkinShop.h"
#include "menus/TournamentLadder.h"
#include "menus/TournamentMenu.h"

namespace menus {

// Call this before building any scene or template that names one of these components. A new menu
// component needs its header included above and a line here, or its name stays unknown to the
// registry.
void RegisterComponents() {
    // The battle HUD these screens lead into carries the survival night's pieces.
    levels::RegisterComponents();
    // Taken by reference, so the entries go into the one shared registry and not into a copy that
    // would be lost on return.
    auto& registry = engine::ComponentRegistry::Global();
    // Each string repeats its class name exactly. The compiler does not check that the two agree,
    // so after renaming a class the string must be looked at separately, along with whatever data
    // uses the old name.
    registry.Register<LoadingScreen>("LoadingScreen");
    registry.Register<SaveSlot>("SaveSlot");
    registry.Register<SagaMenu>("SagaMenu");
    registry.Register<MissionCardClickHandler>("MissionCardClickHandler");
    registry.Register<MissionCard>("MissionCard");
    registry.Register<DailyMissionCard>("DailyMissionCard");
    registry.Register<DailyMissionCardClickHandler>("DailyMissionCardClickHandler");
    registry.Register<DailyMissionItem>("DailyMissionItem");
    registry.Register<DailyMissionView>("DailyMissionView");
    registry.Register<StartMissionPanel>("StartMissionPanel");
    // The start scene's controller. Its buttons reach it by method name through ReceiveMessage, so
    // those names are text that has to match as well, just like the one registered here.
    registry.Register<MainMenu>("MainMenu");
    registry.Register<CampaignMenu>("CampaignMenu");
    registry.Register<EndlessVorlsMenu>("EndlessVorlsMenu");
    registry.Register<EndOfVorlsMenu>("EndOfVorlsMenu");
    // Covers the frame of the campaign map only: counters, view switch and exits.
    registry.Register<MapMenu>("MapMenu");
    registry.Register<CampaignLevelView>("CampaignLevelView");
    registry.Register<CampaignLevelItem>("CampaignLevelItem");
    registry.Register<ItemRewardEffect>("ItemRewardEffect");
    registry.Register<GemRewardEffect>("GemRewardEffect");
    registry.Register<GemRewardEffectGem>("GemRewardEffectGem");
    registry.Register<AwardStarsPopup>("AwardStarsPopup");
    registry.Register<StarEffect>("StarEffect");
    registry.Register<StarsPanel>("StarsPanel");
    registry.Register<AchievementsMenu>("AchievementsMenu");
    registry.Register<AchievementCard>("AchievementCard");
    registry.Register<AchievementPopup>("AchievementPopup");
    registry.Register<GetMoreGoldScreen>("GetMoreGoldScreen");
    registry.Register<AddMoreUnitScreen>("AddMoreUnitScreen");
    registry.Register<SelectLanguage>("SelectLanguage");
    registry.Register<LanguageCard>("LanguageCard");
    registry.Register<LanguageCardClickHandler>("LanguageCardClickHandler");
    registry.Register<SwitchLanguage>("SwitchLanguage");
    registry.Register<ShowOrHideChinese>("ShowOrHideChinese");
    registry.Register<ShopMenu>("ShopMenu");
    registry.Register<TournamentMenu>("TournamentMenu");
    registry.Register<TournamentLadder>("TournamentLadder");
    registry.Register<TournamentCard>("TournamentCard");
    registry.Register<WaitTournamentBoard>("WaitTournamentBoard");
    registry.Register<ContinueBoard>("ContinueBoard");
    registry.Register<TournamentWinAndLose>("TournamentWinAndLose");
    registry.Register<TournamentWinView>("TournamentWinView");
    registry.Register<AvatarSelect>("AvatarSelect");
    registry.Register<AvatarSelection>("AvatarSelection");
    registry.Register<ProfileDisplay>("ProfileDisplay");
    registry.Register<PurchaseCard>("PurchaseCard");
    registry.Register<GemsNotEnoughScreen>("GemsNotEnoughScreen");
    registry.Register<GetMoreGemsScreen>("GetMoreGemsScreen");
    registry.Register<GemsDisplay>("GemsDisplay");
    registry.Register<ItemShop>("ItemShop");
    registry.Register<ShopItemCard>("ShopItemCard");
    registry.Register<ItemParamsScreen>("ItemParamsScreen");
    // The four chest classes are separate components and each needs its own entry: the store
    // panel, the screen that plays the opening, the card that shows a single reward, and the popup
    // for chests earned with stars. The screen alone is not enough, since its cards are components
    // in their own right.
    registry.Register<LootBoxMenu>("LootBoxMenu");
    registry.Register<OpenLootBoxScreen>("OpenLootBoxScreen");
    registry.Register<ChestItemCard>("ChestItemCard");
    registry.Register<AwardedChestPopup>("AwardedChestPopup");
    registry.Register<ScrollPageTool>("ScrollPageTool");
    registry.Register<SkinShop>("SkinShop");
    registry.Register<SkinCard>("SkinCard");
    registry.Register<SelectedSkinPanel>("SelectedSkinPanel");
    registry.Register<SkinDescriptionBox>("SkinDescriptionBox");
    registry.Register<UnitSkinDisplay>("UnitSkinDisplay");
    registry.Register<ArmoryMenu>("ArmoryMenu");
    registry.Register<UpgradeButton>("UpgradeButton");
    registry.Register<SelectUnitButton>("SelectUnitButton");
    registry.Register<GuideMenu>("GuideMenu");
    registry.Register<TestScene>("TestScene");
}

} // namespace menus
