/*
 * Saves held items and worn equipment through UserData and reads them back, with template files
 * written by the tests to decide what can be loaded. A save holds only keys, types and counts, and
 * reading turns each key back into an object through its template. The tests therefore put their
 * templates in place before they load, and then check both what resolves and what is kept when
 * nothing does.
 */
#include "game/items/EquipmentBlueprintItem.h"
#include "tests/game/progress/SaveFixture.h"

namespace {

// Builds a template with a single component; key serves as both the template's name and the
// ItemKey. The arguments go into the JSON unescaped, so they must not hold quotes or backslashes.
std::string ItemTemplate(const std::string& type, const std::string& key, const std::string& itemType) {
    return R"({"name":")" + key + R"(","components":[{"type":")" + type + R"(","ItemKey":")" + key +
           R"(","ItemType":")" + itemType + R"("}]})";
}

}  // namespace

using PlayerItemsTest = SaveFixture;

TEST_F(PlayerItemsTest, HeldItemsAreStoredByTheirTemplatesKeyAndType) {
    WriteAsset("Data/Item/WeaponBlueprint/IronSwordBlueprint.json",
               ItemTemplate("EquipmentBlueprintItem", "IronSwordBlueprint", "WeaponBlueprint"));
    auto gem = UserData::LoadSingleItemData("BlueGem", ItemType::Material);
    auto print = UserData::LoadSingleItemData("IronSwordBlueprint", ItemType::WeaponBlueprint);
    ASSERT_TRUE(gem);
    ASSERT_TRUE(print);

    // Three cases in one list: a count of 0 is still stored, the entry without an item is dropped
    // along with its 5, and the blueprint follows directly after the gem.
    std::vector<PlayerItemModel> held = {{gem, 0}, {nullptr, 5}, {print, 2}};
    ASSERT_TRUE(UserData::SavePlayerItem(held));
    // The whole text is compared, which fixes the field order and the types as numbers, 1000 and
    // 1002, not names.
    EXPECT_EQ(Plain(PathOf("/main3.mm")), R"({"mateList":[{"ItemName":"BlueGem","ItemNum":0,"ItemType":1000},)"
                                          R"({"ItemName":"IronSwordBlueprint","ItemNum":2,"ItemType":1002}]})");

    auto back = UserData::GetPlayerItem();
    ASSERT_EQ(back.size(), 2u);
    // Compares addresses: reading the list must hand out the very object loaded above, not an
    // equal copy.
    EXPECT_EQ(back[0].Item.get(), gem.get());
    EXPECT_EQ(back[0].Num, 0);
    // The template's "type" picks the class, so the blueprint must come back as its own subclass
    // and not as a plain item.
    EXPECT_NE(dynamic_cast<const EquipmentBlueprintItem*>(back[1].Item.get()), nullptr);
    EXPECT_EQ(back[1].Num, 2);
}

TEST_F(PlayerItemsTest, EntriesWithoutTemplateStayInTheList) {
    // What the keys below would reach if they were put into paths unchecked.
    WriteAsset("Data/Item/x.json", ItemTemplate("MaterialItem", "x", "Material"));
    WriteAsset("Data/Item/Material/Sub/x.json", ItemTemplate("MaterialItem", "x", "Material"));
    // This key is well formed and its file exists, but without a component there is no item to
    // make, so the fourth entry stays empty too.
    WriteAsset("Data/Item/Material/x.json", R"({"name":"x","components":[]})");
    ASSERT_TRUE(FileHelper::KeyReady());
    WriteRaw(PathOf("/main3.mm"), Sealed(R"({"mateList":[{"ItemName":"../x","ItemNum":1,"ItemType":1000},)"
                                         R"({"ItemName":"Sub/x","ItemNum":2,"ItemType":1000},)"
                                         R"({"ItemName":"","ItemNum":3,"ItemType":1000},)"
                                         R"({"ItemName":"x","ItemNum":4,"ItemType":1000},)"
                                         R"({"ItemName":"Wood","ItemNum":5,"ItemType":1000}]})"));

    auto held = UserData::GetPlayerItem();
    ASSERT_EQ(held.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(held[i].Item) << "entry " << i;
    ASSERT_TRUE(held[4].Item);
    EXPECT_EQ(held[4].Item->ItemKey, "Wood");
    std::vector<int> nums;
    for (auto& h : held) nums.push_back(h.Num);
    // Counts and order survive for the unresolved entries as well; the numbers 1 to 5 would show a
    // lost or moved one.
    EXPECT_EQ(nums, std::vector<int>({1, 2, 3, 4, 5}));
}

TEST_F(PlayerItemsTest, TemplatePathIsTheTypeNameOrItsDigits) {
    WriteAsset("Data/Item/Material/K.json", ItemTemplate("MaterialItem", "K", "Material"));
    // No enumerator is named for 4242, so its digits become the folder. The template says Other on
    // purpose: the item's type is taken from the template, not from the type asked for.
    WriteAsset("Data/Item/4242/K.json", ItemTemplate("MaterialItem", "K", "Other"));
    WriteAsset("Data/Item/BuildingBlueprint/K.json", R"({"name":"K","components":[]})");

    auto material = UserData::LoadSingleItemData("K", static_cast<ItemType>(1000));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->ItemType, ItemType::Material);
    auto undefined = UserData::LoadSingleItemData("K", static_cast<ItemType>(4242));
    ASSERT_TRUE(undefined);
    EXPECT_EQ(undefined->ItemType, ItemType::Other);
    EXPECT_FALSE(UserData::LoadSingleItemData("K", ItemType::Weapon)) << "no such template";
    EXPECT_FALSE(UserData::LoadSingleItemData("K", ItemType::BuildingBlueprint)) << "template without an item";
}

TEST_F(PlayerItemsTest, WornEquipmentIsLoadedFromItsKey) {
    WriteAsset("Data/Equipment/Weapon/IronSword.json", R"({"name":"IronSword","components":[]})");
    // This file exists so that the third case is refused for the slash in its key and not for want
    // of a template.
    WriteAsset("Data/Equipment/Weapon/Sub/IronSword.json", R"({"name":"IronSword","components":[]})");
    WriteAsset("Data/Equipment/Shield/Broken.json", R"({"name": "Broken", )");
    struct Case {
        const char* weapon;
        const char* shield;
        const char* weaponAfter;
        const char* shieldAfter;
        bool weaponModel;
    };
    // In the last case the shield's path would lead to the broken template. Its key stays while
    // plain "Broken" is emptied, which shows that the file was not tried.
    const Case cases[] = {
        {"IronSword", "", "IronSword", "", true},
        {"Gone", "Broken", "Gone", "", false},  // missing keeps the key; a failing template empties the slot
        {"Sub/IronSword", "../Shield/Broken", "Sub/IronSword", "../Shield/Broken", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        EquipmentsModel e;
        e.Weapon = c.weapon;
        e.Shield = c.shield;
        ASSERT_TRUE(UserData::SaveEquipmentList(e));
        auto back = UserData::GetEquipmentList();
        EXPECT_EQ(back.Weapon, c.weaponAfter);
        EXPECT_EQ(back.Shield, c.shieldAfter);
        EXPECT_EQ(static_cast<bool>(back.WeaponModel), c.weaponModel);
        // None of the three shields can give a model, so the cases have no field for it.
        EXPECT_FALSE(back.ShieldModel);
    }
}
