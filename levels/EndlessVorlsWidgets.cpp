/*
 * Reads the survival widgets' template fields and decides what they show. The survivors display
 * fills its child rows with unit counts whenever it is enabled, while the conditional object and
 * the barricade set their own visibility from the mode.
 */
#include "levels/EndlessVorlsWidgets.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "levels/EndlessVorlsData.h"
#include "progress/CampaignData.h"

namespace levels {

void EndlessVorlsNightBackground::Configure(const engine::Fields& fields) { stars = fields.ObjectRef("stars"); }

void SignPost::SetText(const std::string& value) {
    // Stored even when there is no label to show it, so Text() still answers.
    text = value;
    if (auto* label = object().GetComponentInChildren<engine::TextRenderer>(true)) label->text = value;
}

// ---- survivors ----------------------------------------------------------------------------

void EndlessVorlSurvivingUnit::Configure(const engine::Fields& fields) {
    image = engine::Handle<engine::Image>(fields.ComponentRef<engine::Image>("image"));
    text = engine::Handle<engine::Text>(fields.ComponentRef<engine::Text>("text"));
}

void EndlessVorlSurvivorsDisplay::Configure(const engine::Fields& fields) {
    const engine::Json& j = fields.json();
    // Without a list the current entries stay as they are; a list replaces them.
    if (!j.contains("unitsToShow") || !j["unitsToShow"].is_array()) return;
    unitsToShow.clear();
    for (const engine::Json& row : j["unitsToShow"]) {
        UnitShowData d;
        if (!row.is_object() || !row.contains("type") || !battle::ReadUnitType(row["type"], d.type)) {
            engine::LogWarning("levels", engine::Cat(fields.source(), ": unitsToShow: a row without a known type is left out"));
            // Rows are matched by position, so leaving one out moves the later entries up a row.
            continue;
        }
        battle::ReadUnitTypes(row, "smuggledInTypes", d.smuggledInTypes);
        engine::ReadField(row, "sprite", d.sprite);
        unitsToShow.push_back(std::move(d));
    }
}

void EndlessVorlSurvivorsDisplay::OnEnable() {
    battle::GameController* gc = battle::GameController::instance;
    if (!gc || !gc->friendlyTeam) return;
    const battle::Team& player = *gc->friendlyTeam;
    std::vector<EndlessVorlSurvivingUnit*> rows = object().GetComponentsInChildren<EndlessVorlSurvivingUnit>(true);
    // Entry i goes to child row i, so the order of the rows in the template has to match
    // unitsToShow.
    for (size_t i = 0; i < rows.size(); ++i) {
        EndlessVorlSurvivingUnit& row = *rows[i];
        // A row without an entry has nothing to count: it stays hidden.
        if (i >= unitsToShow.size()) {
            row.object().SetActive(false);
            continue;
        }
        const UnitShowData& show = unitsToShow[i];
        int n = player.CountUnits(show.type);
        // The extra kinds go into the same number: 3 of the main kind and 1 of an extra show as
        // "x4".
        for (UnitType extra : show.smuggledInTypes) n += player.CountUnits(extra);
        if (row.image) row.image->sprite = show.sprite;
        if (row.text) row.text->SetText("x" + std::to_string(n));
        // Set both ways, so a row hidden at 0 comes back when the display is next enabled with
        // such units alive.
        row.object().SetActive(n != 0);
    }
}

// ---- shown by mode and night -------------------------------------------------------------------

void EndlessVorlsConditionalShow::Configure(const engine::Fields& fields) {
    fields.Read("levelToShowAt", levelToShowAt);
    fields.Read("onlyIfNotEndlessVorls", onlyIfNotEndlessVorls);
    fields.Read("onlyIfEndlessVorls", onlyIfEndlessVorls);
    fields.Read("showForAllAbove", showForAllAbove);
}

// In the survival mode an object shows unless it is meant only for the other modes, and only
// on the nights its condition names; outside it shows only when meant for the other modes.
bool EndlessVorlsConditionalShow::ShouldShow(bool inEndlessVorls, int night) const {
    if (!inEndlessVorls) return onlyIfNotEndlessVorls;
    if (onlyIfNotEndlessVorls) return false;
    if (levelToShowAt == 0) return true;
    // With levelToShowAt 3, night 2 hides the object and night 3 shows it; night 4 shows it if
    // showForAllAbove is set.
    return showForAllAbove ? night >= levelToShowAt : night == levelToShowAt;
}

void EndlessVorlsConditionalShow::Update() {
    if (done) return;
    done = true;
    battle::BaseLevel* level = battle::BaseLevel::instance;
    // Outside a battle (the armory) the campaign data's slot tells the mode.
    bool inMode = level ? level->GetGameType() == battle::GameType::ENDLESS_VORLS : progress::CampaignData::IsInEndlessVorlsMode();
    // The stored day counts from 0 and nights from 1, so day 2 is tested as night 3.
    object().SetActive(ShouldShow(inMode, EndlessVorlsData::CurrentDay() + 1));
    // Ends the updates. The done flag keeps the choice from being made again should the component
    // be enabled later.
    SetEnabled(false);
}

// ---- the armory's barricade --------------------------------------------------------------------

void EndlessVorlsBarricadeUpgrade::Start() { object().SetActive(progress::CampaignData::IsInEndlessVorlsMode()); }

void EndlessVorlsBarricadeUpgrade::ReceiveMessage(std::string_view method, const std::string&) {
    // Messages with another name are ignored.
    if (method == "Upgrade") Upgrade();
}

} // namespace levels
