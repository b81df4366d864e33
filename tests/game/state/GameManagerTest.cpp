/*
 * Checks that the game state in memory and the save files agree. A test changes the state through
 * the one shared GameManager, then compares its fields with what UserData reads back from disk.
 * The fixture resets that manager around each test, so nothing is carried over, and puts an item
 * asset in place before Init. Battle results, spending, healing, building and red points are each
 * taken through their edge cases, and the last test makes the writes themselves fail.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/RewardItemModel.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/presentation/mainback/ShowConsumeScript.h"
#include "game/state/GameManager.h"
#include "tests/game/progress/SaveFixture.h"

namespace {

// Holds just what the progress table compares; the tag of a stage is checked apart from it.
struct StageRow {
    int stage;
    StageStatus status;
};

// Collects rows from each record of the area, so an area stored twice would show up as extra rows.
// An area without a record gives an empty list.
std::vector<StageRow> RowsOf(StagesRecordModel& records, int area) {
    std::vector<StageRow> rows;
    for (auto& a : records.AreaList())
        if (a.Area == area)
            for (auto& s : a.StageList()) rows.push_back({s.Stage, s.Status});
    return rows;
}

// Has to live in the namespace of StageRow: the comparison of two vectors happens inside std and
// finds this operator only through its argument type.
bool operator==(const StageRow& a, const StageRow& b) { return a.stage == b.stage && a.status == b.status; }

// GoogleTest picks this up when a comparison fails and prints a row as stage:status instead of raw
// bytes.
void PrintTo(const StageRow& r, std::ostream* os) { *os << r.stage << ":" << static_cast<int>(r.status); }

BattleOutcome Outcome(int hp, int area, int stage, const std::string& tag = "") {
    BattleOutcome o;
    o.HP = hp;
    // A fixed shield, so that a test can recognise it in the saved player.
    o.Shield = 1;
    o.StageAreaNum = area;
    o.StageNum = stage;
    o.StageTag = tag;
    return o;
}

}  // namespace

class GameManagerTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Drops what the previous test left in the shared manager. The asset is written before
        // Init, so the blueprint is there from the start.
        GameManager::Reset();
        WriteAsset("Data/Item/WeaponBlueprint/IronSwordBlueprint.json",
                   R"({"name":"IronSwordBlueprint","components":[{"type":"EquipmentBlueprintItem",)"
                   R"("ItemKey":"IronSwordBlueprint","ItemType":"WeaponBlueprint"}]})");
        gm().Init();
    }
    void TearDown() override {
        // The reverse of SetUp: the game state goes first, while the save fixture is still
        // standing.
        GameManager::Reset();
        SaveFixture::TearDown();
    }
    static GameManager& gm() { return GameManager::Instance(); }

    static RewardItemModel Reward(const std::string& key, ItemType type, int num) {
        RewardItemModel r;
        // Loads the item itself from its asset. A key without one is reported here, and the reward
        // comes back with an empty Item.
        r.Item = UserData::LoadSingleItemData(key, type);
        EXPECT_TRUE(r.Item) << key;
        r.Num = num;
        r.Rate = 100;
        return r;
    }
    static RewardItemModel Wood(int num) { return Reward("Wood", ItemType::Material, num); }
    static RewardItemModel Sword(int num) { return Reward("IronSwordBlueprint", ItemType::WeaponBlueprint, num); }

    // Counts as the file holds them, read back by a fresh game state.
    static int HeldOnFile(const std::string& key) {
        for (auto& item : UserData::GetPlayerItem())
            if (item.Item && item.Item->ItemKey == key) return item.Num;
        return -1;
    }
    // Replaces the items in memory and on file together, so both sides start equal. It returns
    // void because ASSERT needs that.
    static void Hold(std::vector<RewardItemModel> items) {
        gm().PlayerItems.clear();
        for (auto& r : items) gm().PlayerItems.push_back({r.Item, r.Num});
        ASSERT_TRUE(UserData::SavePlayerItem(gm().PlayerItems));
    }
};

TEST_F(GameManagerTest, AWinFinishesTheStageAndOpensOnlyTheNextOneInItsArea) {
    struct Case {
        const char* name;
        std::vector<StageRow> before;  // area 1
        int stage;
        std::vector<StageRow> after;
    };
    // The stage won becomes Finished. The next one is opened when it is locked or has no record
    // yet; a status of Finished or None is left alone. Winning 20 adds a row for 21 in the same
    // area, not an area of its own.
    const Case cases[] = {
        {"first win on a fresh save", {}, 1, {{1, StageStatus::Finished}, {2, StageStatus::Unlocked}}},
        {"won again, next already finished",
         {{5, StageStatus::Finished}, {6, StageStatus::Finished}},
         5,
         {{5, StageStatus::Finished}, {6, StageStatus::Finished}}},
        {"next locked",
         {{3, StageStatus::Unlocked}, {4, StageStatus::Lock}},
         3,
         {{3, StageStatus::Finished}, {4, StageStatus::Unlocked}}},
        {"next without a status stays so",
         {{3, StageStatus::Unlocked}, {4, StageStatus::None}},
         3,
         {{3, StageStatus::Finished}, {4, StageStatus::None}}},
        {"last stage of the area",
         {{20, StageStatus::Unlocked}},
         20,
         {{20, StageStatus::Finished}, {21, StageStatus::Unlocked}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        StagesRecordModel start;
        // With no rows the saved record has no area at all, so the win has to create it.
        if (!c.before.empty()) {
            AreaRecordModel area;
            area.Area = 1;
            for (auto& r : c.before) area.StageList().push_back({r.status, r.stage, ""});
            start.AreaList().push_back(area);
        }
        ASSERT_TRUE(UserData::SaveStage(start));
        // Brings the record just saved into memory; without it the manager would still work on the
        // state from Init or from the case before.
        gm().LoadModel();

        EXPECT_TRUE(gm().SavePlayerAfterBattle(true, Outcome(2, 1, c.stage, "drunk"), nullptr, nullptr, nullptr));

        EXPECT_EQ(RowsOf(gm().StagesRecord, 1), c.after);
        auto onFile = UserData::GetStageRecord();
        EXPECT_EQ(RowsOf(onFile, 1), c.after);
        EXPECT_EQ(onFile.AreaList().size(), 1u) << "no record in another area";
        for (auto& s : onFile.AreaList()[0].StageList()) {
            if (s.Stage == c.stage) {
                EXPECT_EQ(s.Tag, "drunk");
            }
        }
    }
}

TEST_F(GameManagerTest, ALostBattleKeepsOneHitPointAndTheGemRewardButNoProgress) {
    // Three held and two won must give 5, while BlueGem is new and gets an entry of its own. The
    // last reward has no item and must add nothing, which the count of two entries confirms.
    Hold({Wood(3)});
    const std::vector<RewardItemModel> gems = {Wood(2), Reward("BlueGem", ItemType::Material, 4), RewardItemModel{}};

    // The outcome carries 0 hit points, yet 1 is stored, and no area record appears for a lost
    // stage.
    EXPECT_TRUE(gm().SavePlayerAfterBattle(false, Outcome(0, 1, 1), &gems, nullptr, nullptr));

    EXPECT_EQ(gm().PlayerBasic.HP, 1);
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 1);
    EXPECT_EQ(UserData::GetPlayerBasic().Shield, 1);
    EXPECT_TRUE(UserData::GetStageRecord().AreaList().empty());
    EXPECT_EQ(HeldOnFile("Wood"), 5);
    EXPECT_EQ(HeldOnFile("BlueGem"), 4);
    ASSERT_EQ(gm().PlayerItems.size(), 2u) << "the empty entry is skipped";
}

TEST_F(GameManagerTest, AllThreeRewardListsAreMergedAndDuplicatesAddUp) {
    const std::vector<RewardItemModel> gems = {Wood(1)};
    const std::vector<RewardItemModel> normal = {Wood(2), Wood(3)};
    const std::vector<RewardItemModel> advance = {Sword(1)};

    EXPECT_TRUE(gm().SavePlayerAfterBattle(true, Outcome(3, 1, 1), &gems, &normal, &advance));

    // 1 + 2 + 3 over two lists, one of which names Wood twice. HeldOnFile reads only the first
    // match, so separate entries would fail here.
    EXPECT_EQ(HeldOnFile("Wood"), 6);
    EXPECT_EQ(HeldOnFile("IronSwordBlueprint"), 1);
}

TEST_F(GameManagerTest, OnlyTheFirstBlueprintOfAKindGetsARedPoint) {
    const std::vector<RewardItemModel> sword = {Sword(1)};
    const std::vector<RewardItemModel> wood = {Wood(1)};

    // A lost battle is enough, since its gem rewards are kept. The count of 2 at the end shows
    // that the second blueprint was added although it set no point.
    ASSERT_TRUE(gm().SavePlayerAfterBattle(false, Outcome(3, 1, 1), &sword, nullptr, nullptr));
    ASSERT_TRUE(gm().ReadPoint("IronSwordBlueprint", ItemType::WeaponBlueprint));
    // Gained again after it was looked at: the kind is held, so no new point.
    ASSERT_TRUE(gm().SavePlayerAfterBattle(false, Outcome(3, 1, 1), &sword, &wood, nullptr));

    EXPECT_FALSE(gm().CheckPoint("IronSwordBlueprint", ItemType::WeaponBlueprint));
    EXPECT_FALSE(gm().CheckPoint("Wood", ItemType::Material));
    EXPECT_TRUE(UserData::GetRedPointList().PointList().empty());
    EXPECT_EQ(HeldOnFile("IronSwordBlueprint"), 2);
}

TEST_F(GameManagerTest, RedPointsAreKeptOncePerNameAndTypeAndOnlyForBlueprints) {
    // All four calls report success, though just the first stores something: the second is a
    // repeat, and a material and a finished weapon are not blueprints.
    ASSERT_TRUE(gm().AddPoint("CabinBlueprint", ItemType::BuildingBlueprint));
    ASSERT_TRUE(gm().AddPoint("CabinBlueprint", ItemType::BuildingBlueprint));
    ASSERT_TRUE(gm().AddPoint("Wood", ItemType::Material));
    ASSERT_TRUE(gm().AddPoint("Sword", ItemType::Weapon));

    auto stored = UserData::GetRedPointList().PointList();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Name, "CabinBlueprint");
    EXPECT_TRUE(gm().CheckPointByType(ItemType::BuildingBlueprint));
    EXPECT_FALSE(gm().CheckPointByType(ItemType::WeaponBlueprint));
    EXPECT_FALSE(gm().CheckPoint("CabinBlueprint", ItemType::WeaponBlueprint)) << "the type counts too";

    ASSERT_TRUE(gm().ReadPoint("CabinBlueprint", ItemType::BuildingBlueprint));
    EXPECT_FALSE(gm().CheckPointByType(ItemType::BuildingBlueprint));
    EXPECT_TRUE(UserData::GetRedPointList().PointList().empty());
}

TEST_F(GameManagerTest, SpendingNeverGoesBelowZeroAndChangesOnlyTheFirstMatch) {
    Hold({Wood(3), Reward("Stone", ItemType::Material, 4)});
    // Spending 5 of 3 succeeds and stops at 0 instead of -2.
    EXPECT_TRUE(gm().ConsumeMaterial("Wood", 5));
    EXPECT_EQ(gm().PlayerItems[0].Num, 0);
    EXPECT_EQ(HeldOnFile("Wood"), 0) << "a count of 0 stays on file";
    EXPECT_EQ(HeldOnFile("Stone"), 4);

    // A key not held changes nothing, but the file is still written.
    std::filesystem::remove(PathOf(UserData::playerMaterialFile));
    EXPECT_TRUE(gm().ConsumeMaterial("Copper", 1));
    EXPECT_EQ(HeldOnFile("Stone"), 4);
}

TEST_F(GameManagerTest, ACostOfZeroOrLessSpendsNothing) {
    Hold({Wood(3)});
    // Subtracting -4 as it stands would raise the 3 to 7.
    for (int num : {0, -4}) {
        EXPECT_TRUE(gm().ConsumeMaterial("Wood", num));
        EXPECT_EQ(gm().PlayerItems[0].Num, 3) << num << " is no cost and never adds materials";
    }
}

TEST_F(GameManagerTest, SpendingShowsTheItemsPictureAndTheSpentCountForAWhile) {
    auto* back = MainBackHelper::GetMainBack();
    ASSERT_NE(back, nullptr);
    // Asking twice must not subscribe twice, or a single purchase would show two pop-ups. Init
    // comes after it to show that the subscription outlives a reload.
    back->Follow(gm());
    back->Follow(gm());  // once, however often asked
    gm().Init();
    Hold({Wood(3)});
    // Looks the pop-ups up afresh on each call, as they come and go between the checks.
    auto popups = [&] { return back->consumeContainer->GetComponentsInChildren<ShowConsumeScript>(true); };

    ASSERT_TRUE(gm().ConsumeMaterial("Wood", 5));
    ASSERT_TRUE(gm().ConsumeMaterial("Copper", 1));
    ASSERT_EQ(popups().size(), 1u) << "only a held item shows a pop-up";
    auto* popup = popups()[0];
    ASSERT_TRUE(popup->text && popup->icon && popup->icon->sprite);
    // Shows the cost asked for, not the 3 that were really there to take.
    EXPECT_EQ(popup->text->text, "- 5");
    EXPECT_EQ(popup->icon->sprite->Path(), "Sprites/Items/Wood");

    // After one second the pop-up stands at full height; two seconds later it has removed itself,
    // so the pointer must not be used after the second step.
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_FLOAT_EQ(popup->transform().localScale().y, 1.f);
    eng::Engine::Instance().Advance(2.0, 0.02);
    EXPECT_TRUE(popups().empty()) << "folded and gone";
}

TEST_F(GameManagerTest, HealingStopsAtTheMaximum) {
    struct Case {
        int hp, hpMax, heal, expected;
    };
    // 2 + 2 is cut to the maximum of 3. In the last case the plain sum 3 + 2147483647 does not fit
    // an int, so it must not be formed before the limit is applied.
    const Case cases[] = {{2, 3, 2, 3}, {1, 3, 1, 2}, {3, 3, 1, 3}, {1, 5, 0, 1}, {3, 5, 2147483647, 5}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.hpMax << " + " << c.heal);
        gm().PlayerBasic.HP = c.hp;
        gm().PlayerBasic.HPMax = c.hpMax;
        EXPECT_TRUE(gm().HealPlayer(c.heal));
        EXPECT_EQ(gm().PlayerBasic.HP, c.expected);
        EXPECT_EQ(UserData::GetPlayerBasic().HP, c.expected);
    }
}

// Sums never overflow, and what is stored always reads back: counts stop at
// what a save file may hold, and a battle's hit points and shield too.
TEST_F(GameManagerTest, CountsAndHitPointsStayWithinWhatTheFilesHold) {
    // One below the limit, so the first reward already goes past it and the second is added to a
    // count that is full.
    Hold({Wood(PlayerMaterialModel::kMaxCount - 1)});
    const std::vector<RewardItemModel> rewards = {Wood(5), Wood(1000000)};
    auto big = Outcome(2147483647, 1, 1);
    big.Shield = 2147483647;
    ASSERT_TRUE(gm().SavePlayerAfterBattle(true, big, &rewards, nullptr, nullptr));
    EXPECT_EQ(HeldOnFile("Wood"), PlayerMaterialModel::kMaxCount);
    EXPECT_EQ(UserData::GetPlayerBasic().HP, PlayerBasicModel::kMaxHitPoints);
    EXPECT_EQ(UserData::GetPlayerBasic().Shield, PlayerBasicModel::kMaxHitPoints);
    // A value outside the accepted range would be taken for damage on reading, which is why the
    // limits apply before writing.
    EXPECT_FALSE(NoticeBoard::HasPending()) << "nothing read as damaged";
}

TEST_F(GameManagerTest, BuildingTwiceKeepsOneRecord) {
    EXPECT_TRUE(gm().Build("Cabin"));
    // Building again reports success but adds no second entry and leaves the level at 1.
    EXPECT_TRUE(gm().Build("Cabin"));
    EXPECT_TRUE(gm().Build("Blacksmith"));
    auto list = UserData::GetBuildingList().List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].BuildingKey, "Cabin");
    EXPECT_EQ(list[0].BuildingLevel, 1);
    EXPECT_EQ(list[1].BuildingKey, "Blacksmith");
}

TEST_F(GameManagerTest, AbandoningABattleDropsUnsavedItemsAndEquipmentOnly) {
    Hold({Wood(3)});
    // These three changes are made in memory only. Giving up the battle takes items and equipment
    // from the file again, so 9 goes back to 3, while the lost hit points stay.
    gm().PlayerItems[0].Num = 9;
    gm().Equipments.Weapon = "IronSword";
    gm().PlayerBasic.HP = 1;
    gm().AbandonBattle();
    EXPECT_EQ(gm().PlayerItems[0].Num, 3);
    EXPECT_EQ(gm().Equipments.Weapon, "");
    EXPECT_EQ(gm().PlayerBasic.HP, 1);
}

TEST_F(GameManagerTest, FailedWritesAreReportedAndAStageFailureIsLogged) {
    // A malformed save key: the save layer writes nothing at all.
    ::setenv(FileHelper::KeyEnvironment, "not-a-key", 1);
    // Has to follow the change of the variable, so that the save layer starts over with the
    // malformed key.
    FileHelper::Reset();
    const std::vector<RewardItemModel> gems = {Wood(2)};

    EXPECT_FALSE(gm().SavePlayerAfterBattle(true, Outcome(2, 1, 1), &gems, nullptr, nullptr));
    EXPECT_TRUE(eng::Log::Contains("error:")) << "the stage failure is logged";
    EXPECT_FALSE(gm().Build("Cabin"));
    EXPECT_FALSE(gm().HealPlayer(1));
    EXPECT_FALSE(gm().ConsumeMaterial("Wood", 1));
}
