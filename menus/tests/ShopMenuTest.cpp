// The store: its tabs and Back, the offer cards, the item and skin tabs and the chest screen
// over the stores as they are saved.
#include "menus/ShopMenu.h"

#include "menus/SkinShop.h"

#include <gtest/gtest.h>

namespace menus {
namespace {

TEST(SkinShopNames, LargePreviewSkinsFollowTheNamingRule) {
    struct Case {
        progress::SkinUnit unit;
        const char* asset;
        const char* expected;
    };
    const Case cases[] = {
        {progress::SkinUnit::MINER, "minerDefault", "Miner_jingdian"},
        {progress::SkinUnit::BRANTOR, "brantorFur", "Brantor_fur"},
        {progress::SkinUnit::ARCHER, "archerUndead", "Quivrel_gutou"},
        {progress::SkinUnit::PIKOVAR, "pikovarLava", "Pikovar_lava"},
    };
    for (const Case& c : cases) {
        progress::Skin skin;
        skin.unit = c.unit;
        skin.name = c.asset;
        EXPECT_EQ(SelectedSkinPanel::LargePreviewSkinName(skin), c.expected) << c.asset;
    }
    EXPECT_EQ(SelectedSkinPanel::FirstLetterToUpper(""), "");
    EXPECT_EQ(SelectedSkinPanel::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(SelectedSkinPanel::FirstLetterToUpper("quivrel"), "Quivrel");
}

TEST(SkinShopNames, DescriptionsSplitAtBackslashN) {
    EXPECT_EQ(SelectedSkinPanel::Paragraphs("One.\\nTwo.\\nThree."), (std::vector<std::string>{"One.", "Two.", "Three."}));
    EXPECT_EQ(SelectedSkinPanel::Paragraphs("Plain"), (std::vector<std::string>{"Plain"}));
    EXPECT_EQ(SelectedSkinPanel::Paragraphs("A real\nnewline"), (std::vector<std::string>{"A real\nnewline"}));
}

TEST(ShopCounter, ShowsTheNearestWholeNumberHalvesToEven) {
    EXPECT_EQ(ShopMenu::DisplayedGems(2.5f), 2);
    EXPECT_EQ(ShopMenu::DisplayedGems(3.5f), 4);
    EXPECT_EQ(ShopMenu::DisplayedGems(499.6f), 500);
    EXPECT_EQ(PurchaseCard::VideoCountText(1, 3), "(1/3)");
}

} // namespace
} // namespace menus
