/*
 * Keeps the campaign map's counters current, switches between its two views and handles the ways
 * out of the screen. Buttons arrive through ReceiveMessage and keys through Update, and both end
 * in the same methods. Which view is up is not stored separately: it is read from the list
 * object's own active flag.
 */
#include "menus/MapMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "menus/ArmoryMenu.h"
#include "menus/MenuCommon.h"
#include "progress/CampaignData.h"
#include "progress/ShopData.h"

namespace menus {

void MapMenu::Configure(const engine::Fields& fields) {
    gemsText = fields.ComponentRef<engine::Text>("gemsText");
    upgradePointsText = fields.ComponentRef<engine::Text>("upgradePointsText");
    mapView = fields.ObjectRef("mapView");
    listView = fields.ObjectRef("listView");
    shopButton = fields.ObjectRef("shopButton");
    armoryButton = fields.ObjectRef("armoryButton");
}

// Shop data is loaded first because the counters read from it. The direct FixedUpdate call fills
// them at once, so they do not show the scene's placeholder text until the first fixed step.
void MapMenu::Start() {
    progress::ShopData::Load();
    HideUnlessSceneExists(engine(), shopButton.get(), "ShopScene");
    HideUnlessSceneExists(engine(), armoryButton.get(), "ArmoryScene");
    SetShown(listView, false);
    SetShown(mapView, true);
    FixedUpdate();
}

// Reads the shared totals afresh on each step, so a change made elsewhere appears without any
// notification.
void MapMenu::FixedUpdate() {
    if (gemsText) gemsText->SetText(std::to_string(progress::ShopData::gems));
    if (upgradePointsText) upgradePointsText->SetText(std::to_string(progress::CampaignData::upgradePoints));
}

void MapMenu::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    // The card list answers its own keys (Escape included) while it is up.
    if (input->GetKeyDown(engine::Key::ESCAPE) && !ListShown()) Back();
    if (input->GetKeyDown(engine::Key::TAB)) ToggleList();
}

void MapMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "Back") Back();
    else if (method == "LoadShop") LoadShop();
    else if (method == "LoadArmory") LoadArmory();
    else if (method == "ToggleList") ToggleList();
}

void MapMenu::Back() { LoadScene(engine(), "StartScene", false); }
void MapMenu::LoadShop() { LoadScene(engine(), "ShopScene", false); }
void MapMenu::LoadArmory() {
    // Set before the scene is requested, so the armory can already read it when it starts.
    ArmoryMenu::justCameFromMap = true;
    LoadScene(engine(), "ArmoryScene", false);
}

// A scene without a list counts as not showing it, so Escape still leads back there.
bool MapMenu::ListShown() const { return listView && listView->activeSelf(); }

void MapMenu::ToggleList() {
    // Needs both views; with only one, a switch could leave the screen empty.
    if (!listView || !mapView) return;
    // Worked out once up front, since the next line changes what ListShown returns.
    const bool list = !ListShown();
    SetShown(listView, list);
    SetShown(mapView, !list);
}

} // namespace menus
