/*
 * Exercises the skin store through its static interface: the catalogue, ownership, buying and
 * equipping, the stored record, and the look-ups of attachments and names. The tests read results
 * both from the static state and from the stored JSON text, because a query can itself load or
 * write the record. Within a test the gem balance, the reported events and the equipped skins
 * carry on from line to line, so the order of the calls is part of each check.
 */
#include "progress/SkinData.h"
#include "progress/tests/ProgressTestSupport.h"

namespace progress {
namespace {

using testing::StoreTest;

class SkinDataTest : public StoreTest {};

TEST_F(SkinDataTest, CatalogueComesFromTheSkinsFolder) {
    const SkinList& miners = SkinData::GetSkins(UnitType::MINER);
    ASSERT_EQ(miners.size(), 6u);
    for (const auto& skin : miners) EXPECT_EQ(skin->unit, SkinUnit::MINER) << skin->name;
    EXPECT_EQ(SkinData::GetSkins(UnitType::BRANTOR).size(), 6u);
    EXPECT_EQ(SkinData::GetSkins(UnitType::PIKOVAR).size(), 6u);
    // Kinds that wear no skins, and the skin units no kind wears.
    EXPECT_TRUE(SkinData::GetSkins(UnitType::MINION).empty());
    EXPECT_TRUE(SkinData::GetSkins(UnitType::PIKOVAR_GOLD).empty());
    EXPECT_TRUE(SkinData::GetSkins(SkinUnit::CASTLE_ARCHER).empty());
    // The reference points into the miners' list and its fields are read directly, so a missing
    // name would show up as the none skin's values.
    const Skin& fur = SkinData::GetSkinFromName(miners, "minerFur");
    EXPECT_EQ(fur.cost, 150);
    EXPECT_TRUE(fur.perks.hasExtraHealth);
    EXPECT_EQ(fur.weaponAttachments.size(), 4u);
    // The name exists, but for another unit: the search stays within the list it is given. The
    // addresses are compared, so None() has to return the same object on each call.
    EXPECT_EQ(&SkinData::GetSkinFromName(miners, "brantorFur"), &SkinData::None());
    ASSERT_NE(SkinData::data, nullptr);
    // Three units with six skins each, 3 * 6 = 18, so no skin in the catalogue belongs to a unit
    // outside those three.
    EXPECT_EQ(SkinData::data->skins.size(), 18u);
}

TEST_F(SkinDataTest, NewInstallSavesEmptyMapsAndEquipsTheFirstFreeSkin) {
    SkinData::Load();
    // Loading with nothing stored writes the empty record at once, before a skin is asked for.
    EXPECT_EQ(Stored(SkinData::STORAGE_KEY), R"({"currentSkins":{},"purchasedSkins":{}})");
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::MINER).name, "minerDefault");
    // Asking for the current skin chose a default and saved it. The purchased map stays empty,
    // since a free skin counts as owned without an entry there.
    EXPECT_EQ(Stored(SkinData::STORAGE_KEY), R"({"currentSkins":{"MINER":"minerDefault"},"purchasedSkins":{}})");
    EXPECT_EQ(&SkinData::GetCurrentSkin(UnitType::MINION), &SkinData::None());
}

TEST_F(SkinDataTest, OwnershipAndEquipping) {
    EXPECT_TRUE(SkinData::IsPurchased(UnitType::BRANTOR, "Default"));
    EXPECT_TRUE(SkinData::IsPurchased(UnitType::BRANTOR, "brantorDefault"));
    EXPECT_TRUE(SkinData::IsPurchased(UnitType::BRANTOR, "no such skin")); // resolves to none
    EXPECT_FALSE(SkinData::IsPurchased(UnitType::BRANTOR, "brantorIce"));
    // A null skin is not owned, unlike the none skin that an unknown name resolves to just above.
    EXPECT_FALSE(SkinData::IsPurchased(nullptr));
    // Equipping a skin that is not owned is refused and leaves no report, although the last
    // argument is the same as in the reported call further down.
    EXPECT_FALSE(SkinData::SetSkin(UnitType::BRANTOR, "brantorIce", true));
    EXPECT_EQ(events.CountReports("EQUIP_SKIN"), 0);

    ShopData::GiveGems(50, "test", false);
    EXPECT_TRUE(SkinData::Purchase(UnitType::BRANTOR, "brantorDefault", false)); // free: owned already
    EXPECT_EQ(ShopData::gems, 50);
    // 50 gems do not cover the price of 200: the purchase fails, raises the not-enough-gems event
    // once and leaves the skin unowned.
    EXPECT_FALSE(SkinData::Purchase(UnitType::BRANTOR, "brantorIce", false));
    EXPECT_EQ(events.notEnoughGems, 1);
    EXPECT_FALSE(SkinData::IsPurchased(UnitType::BRANTOR, "brantorIce"));

    ShopData::GiveGems(200, "test", false);
    EXPECT_TRUE(SkinData::Purchase(UnitType::BRANTOR, "brantorIce", false));
    // 50 left over plus 200 given is 250, less the price of 200 leaves 50.
    EXPECT_EQ(ShopData::gems, 50);
    // A count of one also shows that the free skin and the refused purchase before it reported
    // nothing.
    EXPECT_EQ(events.CountReports("PURCHASE_SKIN"), 1);
    EXPECT_EQ(events.reports.back().value, R"({"skin":"brantorIce","cost":200})");
    EXPECT_TRUE(SkinData::Purchase(UnitType::BRANTOR, "brantorIce", false)); // owned: no second charge
    EXPECT_EQ(ShopData::gems, 50);
    EXPECT_TRUE(SkinData::SetSkin(UnitType::BRANTOR, "brantorIce", true));
    EXPECT_EQ(events.CountReports("EQUIP_SKIN"), 1);
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::BRANTOR).name, "brantorIce");
    // With true as the last argument the skin is granted without payment, so the balance stays at
    // 50.
    EXPECT_TRUE(SkinData::Purchase(*SkinData::GetSkins(SkinUnit::PIKOVAR).back(), true)); // a free grant
    EXPECT_EQ(ShopData::gems, 50);
}

TEST_F(SkinDataTest, BoughtSkinsAndTheEquippedOneSurviveARestart) {
    // Called before the first gem or skin is written, since everything checked after Restart()
    // must come back from storage.
    UseFile();
    ShopData::GiveGems(500, "test", false);
    ASSERT_TRUE(SkinData::Purchase(UnitType::MINER, "minerLava", false));
    ASSERT_TRUE(SkinData::Purchase(UnitType::PIKOVAR, "pikovarLeaf", false));
    ASSERT_TRUE(SkinData::SetSkin(UnitType::PIKOVAR, "pikovarLeaf", false));
    Restart();
    // No explicit SkinData::Load() is needed after the restart: the first query reads the record
    // itself.
    EXPECT_TRUE(SkinData::IsPurchased(UnitType::MINER, "minerLava"));
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::PIKOVAR).name, "pikovarLeaf");
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::MINER).name, "minerDefault"); // bought, not equipped
    // The gem balance is a plain static field, so it has to be loaded before it is read. Of 500
    // gems, 300 went on the lava skin and 100 on the leaf skin, which leaves 100.
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 500 - 300 - 100);
}

TEST_F(SkinDataTest, StoredRecordKeepsKindsWithoutSkinsAndDropsUnknownKeys) {
    // MINION is a known kind without skins, so its entries must be kept. NOT_A_KIND and FOO are
    // unknown keys, and the numbers 7 and 3 stand where a name is expected: these four are
    // dropped.
    prefs->SetString(SkinData::STORAGE_KEY,
                     R"({"currentSkins":{"MINION":"x","NOT_A_KIND":"y","MINER":"minerIce","BRANTOR":7},)"
                     R"("purchasedSkins":{"MINION":["a"],"MINER":["minerIce",3],"FOO":["b"]}})");
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::MINER).name, "minerIce");
    // Writes the maps back from memory, so the text compared next shows exactly what the reading
    // let through.
    SkinData::Save();
    EXPECT_EQ(Stored(SkinData::STORAGE_KEY),
              R"({"currentSkins":{"MINION":"x","MINER":"minerIce"},"purchasedSkins":{"MINION":["a"],"MINER":["minerIce"]}})");
    // An equipped name that matches no skin of the kind reads as none.
    SkinData::currentSkinForEachUnit.Set("PIKOVAR", "minerIce");
    // The miner's skin exists in the catalogue, but the search covers only the skins of the kind
    // that is asked about.
    EXPECT_EQ(&SkinData::GetCurrentSkin(UnitType::PIKOVAR), &SkinData::None());
}

TEST_F(SkinDataTest, DamagedRecordIsKeptAsideAndStartsEmpty) {
    engine::testing::LogCapture log;
    prefs->SetString(SkinData::STORAGE_KEY, "{not json");
    // This first query triggers the load. The text does not parse, so the maps start empty and a
    // skin that costs gems reads as not owned.
    EXPECT_FALSE(SkinData::IsPurchased(UnitType::MINER, "minerFur"));
    // The unreadable text is kept unchanged under the key with the suffix added.
    EXPECT_EQ(Stored(std::string(SkinData::STORAGE_KEY) + ".damaged"), "{not json");
}

TEST_F(SkinDataTest, AttachmentLookUps) {
    // The expected value tells two outcomes apart: nullopt when the slot or the unit has no skins
    // to look in, and an empty text when the slot exists but holds nothing to wear.
    struct Case {
        const char* name;
        SkinUnit unit;
        const char* skin;
        std::string_view slot;
        int level;
        std::optional<std::string> expected;
    };
    // Levels are clamped to the list: the bag's last entry is number 3, so level 9 gives 3 and
    // level -2 gives 0.
    const Case cases[] = {
        {"first level", SkinUnit::MINER, "minerFur", skin_slots::WEAPON, 0, "pickaxe-fur-0"},
        {"level beyond the list gives the last", SkinUnit::MINER, "minerFur", skin_slots::BAG, 9, "bag-fur-3"},
        {"a negative level gives the first", SkinUnit::MINER, "minerFur", skin_slots::BAG, -2, "bag-fur-0"},
        {"empty list gives the empty text", SkinUnit::MINER, "minerFur", skin_slots::HELMET, 1, ""},
        {"the giant's helmet slot reads the helmets", SkinUnit::BRANTOR, "brantorIce", skin_slots::GIANT_HELMET, 2,
         "helm-ice-2"},
        {"the shield", SkinUnit::PIKOVAR, "pikovarLava", skin_slots::ARROW, 3, "shield-lava-3"},
        {"no such slot", SkinUnit::MINER, "minerFur", "torso", 0, std::nullopt},
        {"a unit without skins", SkinUnit::CASTLE_ARCHER, "minerFur", skin_slots::WEAPON, 0, std::nullopt},
        {"an unknown name is none, which dresses nothing", SkinUnit::MINER, "nope", skin_slots::WEAPON, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SkinData::GetAttachment(c.unit, c.skin, c.slot, c.level), c.expected);
    }
}

TEST_F(SkinDataTest, NamesAndKinds) {
    EXPECT_EQ(SkinData::GetUnitName(SkinUnit::ARCHER), "Quivrel");
    EXPECT_EQ(SkinData::GetUnitName(SkinUnit::CASTLE_ARCHER), "");
    EXPECT_EQ(SkinData::GetUnitName(SkinUnit::STATUE), "");
    // Skin units without a kind of their own fall back to MINER, so a MINER result alone does not
    // prove that the skin unit was the miner.
    EXPECT_EQ(Skin::UnitTypeOf(SkinUnit::STATUE), UnitType::MINER);
    EXPECT_EQ(Skin::UnitTypeOf(SkinUnit::CASTLE_ARCHER), UnitType::MINER);
    EXPECT_EQ(Skin::UnitTypeOf(SkinUnit::PIKOVAR), UnitType::PIKOVAR);
    // The theme starts at the first capital letter, which is made lower case: "brantorIceAge"
    // loses "brantor" and gives "iceAge". A later capital stays, and a name without capitals is
    // returned whole.
    const std::pair<const char*, const char*> themes[] = {
        {"minerFur", "fur"}, {"pikovarPurple", "purple"}, {"Default", "default"}, {"plain", "plain"},
        {"brantorIceAge", "iceAge"}, {"", ""},
    };
    for (const auto& [name, theme] : themes) EXPECT_EQ(Skin::ThemeName(name), theme) << name;
    EXPECT_EQ(SkinData::None().ThemeName(), "default");
}

} // namespace
} // namespace progress
