#pragma once
// One campaign slot button of the campaign menu: shows what the slot's stored record holds
// (new campaign, progress and play time, or a finished campaign) and deletes it after a
// confirmation. The slot number is the button's place among its parent's children; the
// record itself belongs to CampaignData, which the widget only reads and deletes.
//
// The template's buttons address the widget by the object name "SaveSlot", searched upward
// from the button, so several slots side by side each reach their own; keep that name.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace menus {

class SaveSlot : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/SaveSlot";
    // The scene a slot with a record opens.
    static constexpr const char* CAMPAIGN_SCENE = "CampaignLevelScene";
    // Full length and height of the progress bar, in the canvas's units.
    static constexpr float BAR_WIDTH = 236.0f;
    static constexpr float BAR_HEIGHT = 23.0f;

    engine::Handle<engine::Object> deleteButton;
    engine::Handle<engine::Object> confirmDeletion;
    engine::Handle<engine::Text> currentProgressText;
    engine::Handle<engine::Image> currentProgress;
    engine::Handle<engine::Text> continueCampaignText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Object> levelPreviews;
    int slotIndex = 0;
    bool hasSave = false;
    // An empty slot was picked: the campaign menu shows its new-campaign (difficulty) screen.
    engine::UiEvent<> onNewCampaign;

    // Fields: the object references above by name, slotIndex, onNewCampaign (template calls).
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override { Refresh(); }
    // "OnButtonPress", "DeleteSaveSlot", "ConfirmDeletion", "CancelDeletion" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void OnButtonPress();
    void DeleteSaveSlot();
    void ConfirmDeletion();
    void CancelDeletion();
    // Reads the slot's record again and shows it.
    void Refresh();

private:
    std::string Localized(std::string_view term) const;
    void ShowInterstitial();
};

} // namespace menus
