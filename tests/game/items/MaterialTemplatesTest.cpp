/*
 * Loads the listed materials through UserData::LoadSingleItemData and checks that each template
 * agrees with its key, then that the four gems are rare. One key thus has to match the stored item
 * key, the display name's enumerator and the sprite path at once.
 */
#include "engine/assets/Resources.h"
#include "game/items/MaterialItem.h"
#include "game/progress/UserData.h"
#include "tests/game/progress/SaveFixture.h"

namespace {

using MaterialTemplatesTest = SaveFixture;

// Every material of the item texts has a template under its own key.
TEST_F(MaterialTemplatesTest, EveryMaterialTemplateIsAuthoredUnderItsKey) {
    const char* keys[] = {"BlueGem", "RedGem", "GreenGem",  "YellowGem", "Wood",         "Stone",   "Mucus",
                          "Cloth",   "Coin",   "IronStone", "Copper",    "BrokenEmblem", "BatClaw", "BatWing"};
    for (const char* key : keys) {
        // Adds the current key to any failure inside the loop, as most checks below don't name it.
        SCOPED_TRACE(key);
        auto item = UserData::LoadSingleItemData(key, ItemType::Material);
        ASSERT_TRUE(item) << eng::Resources::LastError();
        EXPECT_NE(dynamic_cast<const MaterialItem*>(item.get()), nullptr);
        EXPECT_EQ(item->ItemKey, key);
        EXPECT_EQ(item->ItemType, ItemType::Material);
        EXPECT_STREQ(eng::EnumName(item->DisplayName), key);
        // The std::string makes the + a concatenation; two character pointers can't be added.
        EXPECT_EQ(item->ShowSprite, std::string("Sprites/Items/") + key);
        EXPECT_GE(item->StackMax, 1);
    }
    for (const char* gem : {"BlueGem", "RedGem", "GreenGem", "YellowGem"})
        EXPECT_EQ(UserData::LoadSingleItemData(gem, ItemType::Material)->ItemLevel, ItemLevel::Rare) << gem;
}

}  // namespace
