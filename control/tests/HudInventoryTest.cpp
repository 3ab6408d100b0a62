// The power bar: which cards show, what a tap costs, and what a refused tap leaves alone.
#include "control/HudInventory.h"
#include "control/tests/ControlHarness.h"
#include "battle/GamePool.h"
#include "powers/Summons.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "progress/tests/ProgressTestSupport.h"

#include <gtest/gtest.h>

namespace control {
namespace {

using powers::CastResult;
using progress::ShopData;
using progress::ShopItemType;

class HudInventoryTest : public progress::testing::StoreTest {
protected:
    // The base class prepares the store before the scene loads, so the bar starts on that state.
    // HudInventory::instance is there only once the scene has loaded.
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(h.Start());
        ASSERT_NE(HudInventory::instance, nullptr);
    }
    HudInventory& bar() const { return *HudInventory::instance; }
    // Refreshes the bar at once, so a test can look at the cards without running a frame.
    void Give(ShopItemType item, int n) {
        ShopData::GiveItem(item, n, false);
        bar().UpdateInventory();
    }
    int Count(ShopItemType item) const { return ShopData::GetNumberOfItemInInventory(item); }
    // An item with no card counts as not shown. Only the card's own active flag is read, not those
    // of its parents.
    bool Shown(ShopItemType item) const {
        InventoryCard* card = bar().CardOf(item);
        return card && card->object().activeSelf();
    }
    // Sets the health directly and runs no frame, so the dead units are still in the team's list
    // when the test goes on. A power that needs a living unit must therefore look further than the
    // list.
    void KillPlayers(units::Unit::Type type) {
        for (units::Unit* u : h.player().units)
            if (u->type == type) u->health = 0.0f;
    }

    testing::ControlHarness h;
};

TEST_F(HudInventoryTest, EveryItemGetsACardInEnumOrderBeforeTheShopAndFoldButtons) {
    ASSERT_EQ(bar().itemToButtons.size(), static_cast<size_t>(progress::SHOP_ITEM_TYPE_COUNT));
    const auto& kids = bar().content->children();
    ASSERT_GE(kids.size(), 3u);
    EXPECT_EQ(kids[kids.size() - 2]->name(), "ShopButton");
    EXPECT_EQ(kids.back()->name(), "Fold");
    EXPECT_FALSE(bar().inventoryPrefab->activeSelf());
    // Starts below the lowest enum value, so the first card passes too.
    int last = -1;
    // Leaves out the last two children, the shop and fold buttons checked above.
    for (size_t i = 0; i + 2 < kids.size(); ++i) {
        auto* card = kids[i]->GetComponent<InventoryCard>();
        // The template card may sit among the children; it is skipped, as it stands for no item of
        // its own.
        if (!card || kids[i] == bar().inventoryPrefab.get()) continue;
        // Strictly greater, so a second card for the same item fails as well as a wrong order.
        EXPECT_GT(static_cast<int>(card->itemToSelect), last);
        last = static_cast<int>(card->itemToSelect);
    }
}

// The refusal must come before anything is spent: all 3 items remain, the power is not active and
// the error sounds once.
TEST_F(HudInventoryTest, RageWithoutASwordUnitPlaysErrorAndKeepsTheCount) {
    Give(ShopItemType::BRANTOR_RAGE, 3);
    KillPlayers(units::Unit::Type::BRANTOR);
    EXPECT_EQ(bar().UseItem(ShopItemType::BRANTOR_RAGE), CastResult::MAY_NOT);
    EXPECT_EQ(h.sounds->Count("Error"), 1);
    EXPECT_EQ(Count(ShopItemType::BRANTOR_RAGE), 3);
    EXPECT_FALSE(h.player().IsPowerActive(ShopItemType::BRANTOR_RAGE));
}

TEST_F(HudInventoryTest, TheLastItemHidesItsCardWhileItsPowerRuns) {
    Give(ShopItemType::TRAINING_HASTE, 1);
    EXPECT_TRUE(Shown(ShopItemType::TRAINING_HASTE));
    EXPECT_EQ(bar().UseItem(ShopItemType::TRAINING_HASTE), CastResult::CAST);
    EXPECT_EQ(h.sounds->Count("SpellActivate"), 1);
    EXPECT_EQ(Count(ShopItemType::TRAINING_HASTE), 0);
    EXPECT_FALSE(Shown(ShopItemType::TRAINING_HASTE));
    // The card is hidden, not destroyed: it can still be looked up and holds the running spell.
    InventoryCard* card = bar().CardOf(ShopItemType::TRAINING_HASTE);
    ASSERT_NE(card->GetAttachedSpell(), nullptr);
    EXPECT_TRUE(h.player().IsPowerActive(ShopItemType::TRAINING_HASTE));
}

// Of the 2 items the first cast takes one, the press during the power takes none, and the cast
// after it takes the last.
TEST_F(HudInventoryTest, ASecondPressWhileThePowerRunsDoesNothingAndCastsAgainAfterIt) {
    Give(ShopItemType::TRAINING_HASTE, 2);
    EXPECT_EQ(bar().UseItem(ShopItemType::TRAINING_HASTE), CastResult::CAST);
    h.Frames(2);
    InventoryCard* card = bar().CardOf(ShopItemType::TRAINING_HASTE);
    // The fill is the share of the cooldown still to run: nearly 1 two frames after the cast and 0
    // when the power ends.
    float ratio = card->cooldownImage->fillAmount();
    EXPECT_GT(ratio, 0.9f);
    EXPECT_TRUE(card->activated->activeSelf());
    EXPECT_EQ(bar().UseItem(ShopItemType::TRAINING_HASTE), CastResult::RUNNING);
    EXPECT_EQ(Count(ShopItemType::TRAINING_HASTE), 1);
    ASSERT_NE(card->GetAttachedSpell(), nullptr);
    float seconds = card->GetAttachedSpell()->cooldown;
    // Runs the whole cooldown and half a second more at 60 frames a second; a cooldown of 10 s
    // would take 630 frames.
    h.Frames(static_cast<int>((seconds + 0.5f) * 60.0f));
    EXPECT_EQ(card->GetAttachedSpell(), nullptr);
    EXPECT_FLOAT_EQ(card->cooldownImage->fillAmount(), 0.0f);
    EXPECT_EQ(bar().UseItem(ShopItemType::TRAINING_HASTE), CastResult::CAST);
    EXPECT_EQ(Count(ShopItemType::TRAINING_HASTE), 0);
}

TEST_F(HudInventoryTest, TheChestCardNeverShows) {
    Give(ShopItemType::BASIC_LOOT_BOX, 5);
    // Five are owned, so it is the kind of item and not an empty count that hides the card.
    EXPECT_FALSE(Shown(ShopItemType::BASIC_LOOT_BOX));
}

TEST_F(HudInventoryTest, AnItemThatCannotBeCastKeepsItsCount) {
    struct Case {
        const char* name;
        ShopItemType item;
        CastResult result;
    };
    const Case cases[] = {
        {"no power template", ShopItemType::BASIC_LOOT_BOX, CastResult::NO_TEMPLATE},
        {"a summon whose unit has no template", ShopItemType::SUMMON_QETH, CastResult::NO_UNIT},
    };
    // Every summon's unit has a template in the game's content: the Qeth card is pointed at a
    // kind that has none.
    auto* qeth = static_cast<powers::SpawnUnit*>(battle::GamePool::GetSpellPrefab(*h.engine, ShopItemType::SUMMON_QETH));
    ASSERT_NE(qeth, nullptr);
    // This changes the shared template that the cast copies its settings from, not a single card,
    // so it has to be done before UseItem.
    qeth->unitToSpawn = units::Unit::Type::KING;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Give(c.item, 2);
        // Cleared after Give, so a report made while giving the items cannot be mistaken for one
        // made by the refused cast.
        events.reports.clear();
        EXPECT_EQ(bar().UseItem(c.item), c.result);
        EXPECT_EQ(Count(c.item), 2);
        EXPECT_TRUE(events.reports.empty()); // nothing consumed, nothing reported
    }
}

TEST_F(HudInventoryTest, AnItemNotOwnedBlinksTheShopButton) {
    EXPECT_EQ(bar().UseItem(ShopItemType::HEAL), CastResult::NONE_OWNED);
    EXPECT_EQ(h.sounds->Count("Error"), 1);
    // No frame has run since the tap, so the trigger may still be waiting or the animator may
    // already be in the state; either one passes.
    EXPECT_TRUE(bar().shopButtonAnimator->IsTriggerSet("Blink") || bar().shopButtonAnimator->IsInState("Blink"));
}

TEST_F(HudInventoryTest, NumberKeysCastTheVisibleCardsFromTheLeftOnlyWhileTheClockRuns) {
    Give(ShopItemType::MINER_GOLD_RUSH, 1);
    Give(ShopItemType::TRAINING_HASTE, 1);
    ASSERT_EQ(bar().VisibleCards().size(), 2u);
    // Frames still run at a time scale of zero, so the key press does arrive and it is the stopped
    // clock that must hold the cast back.
    h.engine->time().timeScale = 0.0f;
    h.script->KeyDown(engine::Key::DIGIT_2, h.Frame() + 1);
    h.script->KeyUp(engine::Key::DIGIT_2, h.Frame() + 2);
    h.Frames(3);
    EXPECT_EQ(Count(ShopItemType::TRAINING_HASTE), 1);
    h.engine->time().timeScale = 1.0f;
    h.script->KeyDown(engine::Key::DIGIT_2, h.Frame() + 1);
    h.script->KeyUp(engine::Key::DIGIT_2, h.Frame() + 2);
    h.Frames(3);
    EXPECT_EQ(Count(ShopItemType::TRAINING_HASTE), 0);
    // Key 2 took the second visible card only; the first one, MINER_GOLD_RUSH, keeps its item.
    EXPECT_EQ(Count(ShopItemType::MINER_GOLD_RUSH), 1);
}

TEST_F(HudInventoryTest, FoldingHidesTheCardsAndTheTooltipNamesTheItem) {
    Give(ShopItemType::HEAL, 1);
    bar().ShowTooltip(ShopItemType::HEAL);
    ASSERT_TRUE(bar().tooltip->activeSelf());
    // Compares the text keys, not the translated words, so the language in use does not matter.
    EXPECT_EQ(bar().tooltipTitle->termKey, "HEAL_TITLE");
    EXPECT_EQ(bar().tooltipDescription->termKey, "HEAL_DESCRIPTION");
    // Folding also closes the open tooltip, since the card it belongs to is no longer on view.
    bar().SetFolded(true);
    EXPECT_FALSE(Shown(ShopItemType::HEAL));
    EXPECT_FALSE(bar().tooltip->activeSelf());
    bar().SetFolded(false);
    EXPECT_TRUE(Shown(ShopItemType::HEAL));
}

// The pointer rests on the last card of a kind while it is cast: the card goes, and its
// tooltip with it; a tooltip naming another card stays.
TEST_F(HudInventoryTest, CastingTheLastItemUnderThePointerTakesItsTooltipAway) {
    Give(ShopItemType::MINER_GOLD_RUSH, 1);
    Give(ShopItemType::HEAL, 2);
    bar().ShowTooltip(ShopItemType::MINER_GOLD_RUSH);
    EXPECT_EQ(bar().UseItem(ShopItemType::MINER_GOLD_RUSH), CastResult::CAST);
    EXPECT_FALSE(Shown(ShopItemType::MINER_GOLD_RUSH));
    EXPECT_FALSE(bar().tooltip->activeSelf());
    bar().ShowTooltip(ShopItemType::HEAL);
    // TRAINING_HASTE also loses its last item and its card here, but the tooltip names HEAL, so it
    // must stay open with its title unchanged.
    Give(ShopItemType::TRAINING_HASTE, 1);
    EXPECT_EQ(bar().UseItem(ShopItemType::TRAINING_HASTE), CastResult::CAST);
    EXPECT_TRUE(bar().tooltip->activeSelf());
    EXPECT_EQ(bar().tooltipTitle->termKey, "HEAL_TITLE");
}

} // namespace
} // namespace control
