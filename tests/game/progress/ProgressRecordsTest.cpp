/*
 * Pins down the numbers and the JSON text that progress records are stored as, without touching
 * any file. Enumerations are checked name by name against their codes, and records are taken
 * through SerializeObject and DeserializeObject and compared as exact strings. Output fields come
 * in a fixed order without spaces, so a renamed or added field breaks these tests just as a
 * changed code does.
 */
#include <gtest/gtest.h>

#include "game/progress/FileHelper.h"
#include "game/progress/ItemEnums.h"
#include "game/progress/PlayerMaterialListModel.h"
#include "game/progress/Serialization.h"
#include "game/progress/StagesRecordModel.h"

namespace {

// The equal count together with every expected name being found makes the match exact in both
// directions: an enumerator added without a row here fails on the size, and a renamed one fails on
// the lookup.
template <class E>
void CheckCodes(const std::vector<std::pair<const char*, int>>& expected) {
    ASSERT_EQ(eng::EnumNames<E>::List().size(), expected.size());
    for (auto& [name, code] : expected) {
        E v{};
        ASSERT_TRUE(eng::EnumFromName(name, v)) << name;
        EXPECT_EQ(static_cast<int>(v), code) << name;
    }
}

}  // namespace

TEST(ProgressRecordsTest, EnumerationsHaveTheirCodes) {
    // None is 99999 and no entry has code 0, so a zeroed ItemType is not None and matches no named
    // type.
    CheckCodes<ItemType>({{"None", 99999},
                          {"Other", 100000},
                          {"Building", 1},
                          {"Weapon", 2},
                          {"Shield", 3},
                          {"Armor", 4},
                          {"Helmet", 5},
                          {"Material", 1000},
                          {"BuildingBlueprint", 1001},
                          {"WeaponBlueprint", 1002},
                          {"ShieldBlueprint", 1003},
                          {"ArmorBlueprint", 1004},
                          {"HelmetBlueprint", 1005}});
    CheckCodes<ItemLevel>({{"Normal", 0}, {"Rare", 1}, {"Lengedary", 2}});
    // These codes are not interchangeable with those of the texts: RedGem is 3 here but 602 in
    // ItemText, and RedName is 1 in GemText.
    CheckCodes<MaterialType>({{"None", 0},
                              {"BlueGem", 1},
                              {"GreenGem", 2},
                              {"RedGem", 3},
                              {"YellowGem", 4},
                              {"Wood", 5},
                              {"Stone", 6},
                              {"Mucus", 7},
                              {"Cloth", 8}});
    CheckCodes<BuildingEnum>({{"Warehouse", 0}, {"Cabin", 1}, {"Blacksmith", 2}, {"ClothShop", 3}, {"LuckyHouse", 4}});
    CheckCodes<StageStatus>({{"None", 0}, {"Lock", 1}, {"Unlocked", 2}, {"Finished", 3}});
}

TEST(ProgressRecordsTest, TypeNamesAreFolderNamesOrDigits) {
    EXPECT_EQ(ItemTypeName(ItemType::Material), "Material");
    EXPECT_EQ(ItemTypeName(ItemType::ShieldBlueprint), "ShieldBlueprint");
    EXPECT_EQ(ItemTypeName(static_cast<ItemType>(777)), "777");
}

TEST(ProgressRecordsTest, ListsAppearOnFirstUseAndAreWrittenEmptyBefore) {
    StagesRecordModel fresh;
    // Has to run before the first AreaList() call, because it checks that a list nobody has asked
    // for is still written as [] and not left out or written as null.
    EXPECT_EQ(FileHelper::SerializeObject(fresh), R"({"areaList":[]})");
    EXPECT_TRUE(fresh.AreaList().empty());

    // The area has no stageList at all. It reads as an empty list, and writing it back adds the
    // field.
    auto read = FileHelper::DeserializeObject<StagesRecordModel>(R"({"areaList":[{"Area":1}]})");
    ASSERT_EQ(read.AreaList().size(), 1u);
    EXPECT_TRUE(read.AreaList()[0].StageList().empty());
    EXPECT_EQ(FileHelper::SerializeObject(read), R"({"areaList":[{"Area":1,"stageList":[]}]})");
}

TEST(ProgressRecordsTest, UnknownTypeCodesSurviveARoundTrip) {
    // The input gives its fields in another order than the output, so the result shows that the
    // order comes from the writer. Neither the unnamed code 4242 nor the negative count is
    // corrected on the way.
    auto m = FileHelper::DeserializeObject<PlayerMaterialListModel>(
        R"({"mateList":[{"ItemType":4242,"ItemName":"K","ItemNum":-3}]})");
    ASSERT_EQ(m.MaterialList().size(), 1u);
    EXPECT_EQ(static_cast<int>(m.MaterialList()[0].ItemType), 4242);
    EXPECT_EQ(FileHelper::SerializeObject(m), R"({"mateList":[{"ItemName":"K","ItemNum":-3,"ItemType":4242}]})");
}

TEST(ProgressRecordsTest, DeserialiseFailuresCarryNoMessage) {
    // The inputs fail at different depths: the first two are not complete JSON, the next two are
    // valid JSON but no object, then comes an object where a list belongs, and last a fraction
    // where a whole number belongs. An exception of a type other than runtime_error is not caught
    // here and fails the test.
    for (const char* bad : {"", "{", "[]", "3", R"({"mateList":{}})", R"({"mateList":[{"ItemNum":1.5}]})"}) {
        try {
            FileHelper::DeserializeObject<PlayerMaterialListModel>(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "") << bad;
        }
    }
}

TEST(ProgressRecordsTest, ListWrapperCarriesItsList) {
    // The status is given as an enumerator and stored as its number, so Lock becomes 1.
    Serialization<StageRecordModel> wrapped({{StageStatus::Lock, 2, "t"}});
    auto text = FileHelper::SerializeObject(wrapped);
    EXPECT_EQ(text, R"({"target":[{"Status":1,"Stage":2,"Tag":"t"}]})");
    auto back = FileHelper::DeserializeObject<Serialization<StageRecordModel>>(text);
    ASSERT_EQ(back.ToList().size(), 1u);
    EXPECT_EQ(back.ToList()[0].Stage, 2);
}

TEST(ProgressRecordsTest, DictionaryWrapperStoresKeysAndValuesNotTheDictionary) {
    Serialization<std::string, std::int32_t> wrapped({{"a", 1}, {"b", 2}});
    EXPECT_EQ(FileHelper::SerializeObject(wrapped), R"({"keys":["a","b"],"values":[1,2]})");

    // Keys and values are paired by position, and the shorter list sets the length: x gets 7, y
    // gets 8, and z has no partner and is dropped without an error.
    auto uneven = FileHelper::DeserializeObject<Serialization<std::string, std::int32_t>>(
        R"({"keys":["x","y","z"],"values":[7,8]})");
    EXPECT_EQ(uneven.ToDictionary(), (std::map<std::string, std::int32_t>{{"x", 7}, {"y", 8}}));
}
