/*
 * Fills one campaign slot widget from its stored record and acts on its buttons. Refresh does the
 * reading: it runs each time the widget is enabled and again after a deletion, and it sets
 * hasSave, which decides what a press on the slot does. Deletion takes two steps, a question and
 * an answer, and only the confirmed answer touches the record. Pressing, confirming and cancelling
 * each end by asking for a menu interstitial.
 */
#include "menus/SaveSlot.h"

#include "battle/GameController.h"
#include "bridge/AdManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuCommon.h"
#include "progress/CampaignData.h"

#include <algorithm>

namespace menus {

using progress::CampaignData;


void SaveSlot::Configure(const engine::Fields& fields) {
    deleteButton = fields.ObjectRef("deleteButton");
    confirmDeletion = fields.ObjectRef("confirmDeletion");
    currentProgressText = fields.ComponentRef<engine::Text>("currentProgressText");
    currentProgress = fields.ComponentRef<engine::Image>("currentProgress");
    continueCampaignText = fields.ComponentRef<engine::Text>("continueCampaignText");
    titleText = fields.ComponentRef<engine::Text>("titleText");
    levelPreviews = fields.ObjectRef("levelPreviews");
    fields.Read("slotIndex", slotIndex);
    onNewCampaign.SetPersistentCalls(engine::ReadPersistentCalls(fields, "onNewCampaign", object()));
}

void SaveSlot::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "OnButtonPress") OnButtonPress();
    else if (method == "DeleteSaveSlot") DeleteSaveSlot();
    else if (method == "ConfirmDeletion") ConfirmDeletion();
    else if (method == "CancelDeletion") CancelDeletion();
}

std::string SaveSlot::Localized(std::string_view term) const { return menus::Localized(engine(), term); }

void SaveSlot::Refresh() {
    // Under a parent, the place among its children replaces the slotIndex read by Configure, so
    // reordering the slots in the template changes which record each one shows.
    if (object().parent()) slotIndex = object().SiblingIndex();
    const int progress = CampaignData::GetSaveSlotProgress(slotIndex);
    const bool finished = CampaignData::GetSaveSlotIsFinished(slotIndex);
    const float seconds = CampaignData::GetSaveSlotTime(slotIndex);
    const std::string difficultyText = CampaignData::DifficultyToString(CampaignData::GetSaveSlotDifficulty(slotIndex));

    // Everything optional is hidden first, so a slot that goes from saved to empty keeps no stale
    // picture, bar or open question.
    SetShown(confirmDeletion.get(), false);
    if (levelPreviews)
        for (engine::Object* preview : levelPreviews->children()) SetShown(preview, false);
    SetShown(continueCampaignText, false);
    SetShown(titleText, false);
    engine::Object* bar = currentProgress ? currentProgress->object().parent() : nullptr;
    SetShown(bar, false);
    if (currentProgress) {
        // A negative progress would give a negative width, which max turns into 0; half of
        // CAMPAIGN_FINISHED_LEVEL gives 118 of the 236 units.
        const float width = std::max(0.0f, static_cast<float>(progress) / CampaignData::CAMPAIGN_FINISHED_LEVEL * BAR_WIDTH);
        currentProgress->rectTransform().SetSizeDelta({width, BAR_HEIGHT});
    }

    const auto showPreview = [&] {
        // A record never holds a level outside 1 to 12 unless it was damaged: then no picture.
        if (!levelPreviews) return;
        const auto& previews = levelPreviews->children();
        if (progress >= 1 && progress <= static_cast<int>(previews.size())) SetShown(previews[static_cast<size_t>(progress - 1)], true);
    };
    const std::string progressLine = difficultyText + " (" + battle::GameController::FormatTime(static_cast<int>(seconds)) + ")";

    // An unfinished slot with negative progress is treated as empty. Progress 0 does count as a
    // save, though showPreview has no picture for it.
    if (finished || progress >= 0) {
        hasSave = true;
        if (currentProgressText) currentProgressText->SetText(progressLine);
        if (continueCampaignText) continueCampaignText->SetText(Localized(finished ? "Campaign Finished" : "Continue Campaign"));
        SetShown(continueCampaignText, true);
        SetShown(deleteButton.get(), true);
        SetShown(bar, true);
        showPreview();
        return;
    }
    hasSave = false;
    SetShown(deleteButton.get(), false);
    if (titleText) titleText->SetText(Localized("New Campaign"));
    SetShown(titleText, true);
    if (currentProgressText) currentProgressText->SetText("");
}

void SaveSlot::OnButtonPress() {
    // The slot is chosen before either branch because Load and the new-campaign event are given no
    // slot number of their own.
    CampaignData::SetSaveSlot(slotIndex);
    if (hasSave) {
        CampaignData::Load();
        LoadingScreen::LoadLevel(engine(), CAMPAIGN_SCENE, false, LoadingScreen::DEFAULT_MINIMUM_SECONDS);
    } else {
        onNewCampaign.Invoke();
    }
    ShowInterstitial();
}

void SaveSlot::DeleteSaveSlot() {
    // Nothing is deleted yet; the delete button makes way for the question until ConfirmDeletion
    // or CancelDeletion answers it.
    SetShown(confirmDeletion.get(), true);
    SetShown(deleteButton.get(), false);
}

void SaveSlot::ConfirmDeletion() {
    CampaignData::DeleteSaveSlot(slotIndex);
    // Reading again closes the question and updates hasSave, so once the record is gone the next
    // press starts a new campaign.
    Refresh();
    ShowInterstitial();
}

void SaveSlot::CancelDeletion() {
    SetShown(confirmDeletion.get(), false);
    SetShown(deleteButton.get(), true);
    ShowInterstitial();
}

void SaveSlot::ShowInterstitial() { ShowMenuInterstitial(engine()); }

} // namespace menus
