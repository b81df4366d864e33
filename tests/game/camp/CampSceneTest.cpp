#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/ScriptRunner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/camp/BlacksmithDialogScript.h"
#include "game/camp/BuildDialogScript.h"
#include "game/camp/BuildingPlaceBase.h"
#include "game/camp/CabinDialogScript.h"
#include "game/camp/CampBlueprintScript.h"
#include "game/camp/CampManager.h"
#include "game/camp/SelectEquipmentScript.h"
#include "game/camp/SelectedDetailScript.h"
#include "game/camp/StageDropHelper.h"
#include "game/camp/WarehouseItemScript.h"
#include "game/camp/materialScript.h"
#include "game/items/BuildingBlueprintItem.h"
#include "game/presentation/FloatingHint.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/presentation/PriceText.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/progress/UserData.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoggedErrors.h"

namespace {

using T = ItemType;

class CampSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Reset();
        UserData::Reset();
        eng::Audio::UseSilent();
        Start();
    }
    void TearDown() override {
        errors_.Check();
        GameManager::Reset();
        UserData::Reset();
        EngineFixture::TearDown();
    }
    LoggedErrors errors_;
    // What start-up does: the background, then the records.
    static void Start() {
        MainBackHelper::GetMainBack()->Follow(GameManager::Instance());
        GameManager::Instance().Init();
    }
    // A restart: a new engine and game state over the same data folder.
    void Restart() {
        eng::Engine::Instance().Reset();
        GameManager::Reset();
        UserData::Reset();
        Start();
    }
    static void Give(const std::string& key, ItemType type, int num) {
        auto& gm = GameManager::Instance();
        PlayerItemModel item;
        item.Item = UserData::LoadSingleItemData(key, type);
        ASSERT_NE(item.Item, nullptr) << key;
        item.Num = num;
        gm.PlayerItems.push_back(item);
        gm.AddPoint(key, type);
        UserData::SavePlayerItem(gm.PlayerItems);
    }
    static void Built(const std::string& key) { GameManager::Instance().Build(key); }
    static int Held(const std::string& key) {
        for (auto& i : GameManager::Instance().PlayerItems)
            if (i.Item && i.Item->ItemKey == key) return i.Num;
        return -1;
    }
    void LoadCamp() {
        eng::World::LoadScene("Camp");
        Frames(2);
        ASSERT_NE(CampManager::Find(), nullptr) << eng::World::LastSceneError();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::Instance().Frame(0.02);
    }
    void Run(double seconds) { RunUntil(eng::Time::time() + seconds); }
    static eng::GameObject* Object(const std::string& path) { return eng::ScriptRunner::FindObject(path); }
    template <class C>
    static C* Get(const std::string& path) {
        auto* g = Object(path);
        return g ? g->GetComponent<C>() : nullptr;
    }
    void Click(const std::string& path) {
        auto* b = Get<eng::Button>(path);
        ASSERT_NE(b, nullptr) << path;
        b->Click();
        Frames(1);
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> keys;
        for (auto& ch : Object("Canvas/Blueprints")->Children())
            if (ch->Alive() && ch->activeSelf()) keys.push_back(ch->name);
        return keys;
    }
    static BuildDialogScript* Dialog() { return CampManager::Find()->buildDialog.Get(); }
    static size_t Popups() {
        auto* back = MainBackHelper::GetMainBack();
        return back->consumeContainer->Children().size();
    }
    // A fixture building blueprint whose building costs `materials` (JSON array).
    void WriteBlueprint(const std::string& key, const std::string& materials) {
        WriteAsset("Data/Building/" + key + ".json",
                   R"({"name":")" + key +
                       R"(","components":[{"type":"Building","ShowSprite":"Sprites/Camp/Cabin",)"
                       R"("BuildingKey":")" +
                       key + R"(","DisplayName":"Cabin","Info":"CabinDesc","materials":)" + materials + "}]}");
        WriteAsset("Data/Item/BuildingBlueprint/" + key + ".json",
                   R"({"name":")" + key + R"(","components":[{"type":"BuildingBlueprintItem","ItemKey":")" + key +
                       R"(","DisplayName":"CabinBlueprint","ShowSprite":"Sprites/Items/CabinBlueprint",)"
                       R"("ItemType":"BuildingBlueprint","Building":"Data/Building/)" +
                       key + "\"}]}");
    }
    // A fixture sword and its blueprint.
    void WriteSword(const std::string& key) {
        WriteAsset("Data/Equipment/Weapon/" + key + ".json",
                   R"({"name":")" + key +
                       R"(","components":[{"type":"IronSwordScript","ShowSprite":"Sprites/Player/IronSword",)"
                       R"("EquipmentKey":")" +
                       key + R"(","DisplayName":"IronSword","EquipmentType":"Weapon"}]})");
        WriteAsset(
            "Data/Item/WeaponBlueprint/" + key + "Blueprint.json",
            R"({"name":"B","components":[{"type":"EquipmentBlueprintItem","ItemKey":")" + key +
                R"(Blueprint","DisplayName":"IronSwordBlueprint","ShowSprite":"Sprites/Items/IronSwordBlueprint",)"
                R"("ItemType":"WeaponBlueprint","Equipment":"Data/Equipment/Weapon/)" +
                key + "\"}]}");
    }
    static void Made(const std::string& key) {
        EquipmentModel m;
        m.EquipmentKey = key;
        m.EquipmentLevel = 1;
        GameManager::Instance().Equipments.List().push_back(m);
    }
};

// ---- Blueprint list ----

struct ListCase {
    const char* name;
    std::vector<std::pair<const char*, int>> held;  // building blueprints and counts
    std::vector<const char*> built;
    // Expected entries in the order shown, which is the order in which the blueprints were given.
    std::vector<std::string> listed;
};
// GoogleTest prints the parameter with this function; otherwise a failure would show the raw bytes
// of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class BlueprintListTest : public CampSceneTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(BlueprintListTest, ListsBlueprintsWhoseBuildingIsNotRecorded) {
    for (auto& [key, num] : GetParam().held) Give(key, T::BuildingBlueprint, num);
    // A material in the same item list, to show that the list picks out building blueprints.
    Give("Wood", T::Material, 9);
    for (auto* key : GetParam().built) Built(key);
    LoadCamp();
    EXPECT_EQ(Listed(), GetParam().listed);
}

// What hides a blueprint is the record of its building, not its count: three cabin blueprints
// vanish once the cabin stands, and a blacksmith blueprint with count 0 is still listed.
INSTANTIATE_TEST_SUITE_P(Camp, BlueprintListTest,
                         ::testing::Values(ListCase{"NoneHeld", {}, {}, {}},
                                           ListCase{"BothHeld",
                                                    {{"CabinBlueprint", 1}, {"BlacksmithBlueprint", 1}},
                                                    {},
                                                    {"CabinBlueprint", "BlacksmithBlueprint"}},
                                           ListCase{"BuiltIsSkippedWhateverItsCount",
                                                    {{"CabinBlueprint", 3}, {"BlacksmithBlueprint", 0}},
                                                    {"Cabin"},
                                                    {"BlacksmithBlueprint"}},
                                           ListCase{"AllBuilt", {{"CabinBlueprint", 1}}, {"Cabin", "Blacksmith"}, {}}));

// ---- Construction ----

TEST_F(CampSceneTest, ConfirmedConstructionSpendsBothCostsAndTurnsTheLotIntoTheBuilding) {
    Give("Wood", T::Material, 7);
    Give("Stone", T::Material, 3);
    Give("CabinBlueprint", T::BuildingBlueprint, 1);
    Give("BlacksmithBlueprint", T::BuildingBlueprint, 1);
    LoadCamp();
    auto* cabinButton = Get<CampBlueprintScript>("Canvas/Blueprints/CabinBlueprint");
    ASSERT_NE(cabinButton, nullptr);
    EXPECT_TRUE(cabinButton->redPoint->activeSelf());
    EXPECT_EQ(cabinButton->buildIconBack->color, eng::Color(0, 1, 0, 1));
    EXPECT_EQ(Object("Canvas/Places/Cabin/lot")->activeSelf(), true);
    EXPECT_EQ(Object("Canvas/Places/Cabin/building")->activeSelf(), false);

    Click("Canvas/Blueprints/CabinBlueprint");
    ASSERT_TRUE(Dialog()->activeSelf());
    EXPECT_FALSE(GameManager::Instance().CheckPoint("CabinBlueprint", T::BuildingBlueprint));
    EXPECT_FALSE(cabinButton->redPoint->activeSelf());
    EXPECT_EQ(Dialog()->buildingname->GetText(), "疗愈中心");
    EXPECT_EQ(Dialog()->buildingDesc->GetText(), "可以在这里休息，恢复生命值");
    EXPECT_EQ(Dialog()->btnBuildTxt->GetText(), "建造");
    EXPECT_TRUE(Dialog()->btnBuild->interactable);
    EXPECT_EQ(Dialog()->container->GetComponentsInChildren<materialScript>().size(), 2u);

    // A second blueprint while the first is open changes nothing.
    Click("Canvas/Blueprints/BlacksmithBlueprint");
    EXPECT_EQ(Dialog()->print->ItemKey, "CabinBlueprint");
    EXPECT_TRUE(GameManager::Instance().CheckPoint("BlacksmithBlueprint", T::BuildingBlueprint));

    Click("Canvas/BuildDialog/border/btnBuild");
    Run(0.35);
    EXPECT_FALSE(Dialog()->activeSelf());
    EXPECT_EQ(Held("Wood"), 2);
    EXPECT_EQ(Held("Stone"), 0);
    EXPECT_EQ(Popups(), 2u);
    auto saved = UserData::GetBuildingList().List();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].BuildingKey, "Cabin");
    EXPECT_EQ(saved[0].BuildingLevel, 1);
    EXPECT_EQ(Listed(), std::vector<std::string>{"BlacksmithBlueprint"});
    EXPECT_TRUE(CampManager::Find()->canOperate);
    Run(1.1);
    EXPECT_FALSE(Object("Canvas/Places/Cabin/lot")->activeSelf());
    EXPECT_TRUE(Object("Canvas/Places/Cabin/building")->activeSelf());
    // The built place now opens the cabin.
    Click("Canvas/Places/Cabin");
    EXPECT_NE(Get<CabinDialogScript>("Canvas/CabinDialog"), nullptr);
}

TEST_F(CampSceneTest, CancelSpendsNothingAndFreesTheList) {
    Give("Wood", T::Material, 7);
    Give("Stone", T::Material, 3);
    Give("CabinBlueprint", T::BuildingBlueprint, 1);
    LoadCamp();
    Click("Canvas/Blueprints/CabinBlueprint");
    Click("Canvas/BuildDialog/border/btnCancel");
    Run(0.2);
    EXPECT_FALSE(Dialog()->activeSelf());
    EXPECT_TRUE(CampManager::Find()->canOperate);
    EXPECT_EQ(Held("Wood"), 7);
    EXPECT_TRUE(GameManager::Instance().BuildingList.List().empty());
    EXPECT_EQ(Listed(), std::vector<std::string>{"CabinBlueprint"});
}

TEST_F(CampSceneTest, OneMaterialShortBlocksTheBuildButton) {
    // One wood short of the 5 needed, with the stone complete, so a single missing material must
    // be enough to block.
    Give("Wood", T::Material, 4);
    Give("Stone", T::Material, 3);
    Give("CabinBlueprint", T::BuildingBlueprint, 1);
    LoadCamp();
    EXPECT_NE(Get<CampBlueprintScript>("Canvas/Blueprints/CabinBlueprint")->buildIconBack->color,
              eng::Color(0, 1, 0, 1));
    Click("Canvas/Blueprints/CabinBlueprint");
    auto lines = Dialog()->container->GetComponentsInChildren<materialScript>();
    ASSERT_EQ(lines.size(), 2u);
    // The lines follow the order of the cost list: wood first, then stone. Each line is coloured
    // and ticked on its own.
    EXPECT_EQ(lines[0]->hasNum->GetText(), "4");
    EXPECT_EQ(lines[0]->needNum->GetText(), "/ 5");
    EXPECT_EQ(lines[0]->hasNum->color, materialScript::ShortColor());
    EXPECT_EQ(lines[0]->checkIcon->sprite, lines[0]->notcheck);
    EXPECT_EQ(lines[1]->hasNum->color, materialScript::EnoughColor());
    EXPECT_EQ(lines[1]->checkIcon->sprite, lines[1]->check);
    EXPECT_EQ(Dialog()->btnBuildTxt->GetText(), "材料不足");
    EXPECT_FALSE(Dialog()->btnBuild->interactable);
    // A click on the blocked button reports false, so the check does not rest on the look of the
    // button alone.
    EXPECT_FALSE(Dialog()->btnBuild->Click());
}

TEST_F(CampSceneTest, CostEntryOfZeroIsNotListedAndDoesNotBlock) {
    // Copper needs 0 and is not held at all, stone needs -3 and wood needs 1. Only the wood entry
    // is real, so one line shows and one wood is enough.
    WriteBlueprint("Shed", R"([{"material":"Data/Item/Material/Copper","num":0},
        {"material":"Data/Item/Material/Stone","num":-3},{"material":"Data/Item/Material/Wood","num":1}])");
    Give("Wood", T::Material, 1);
    Give("Stone", T::Material, 2);
    Give("Shed", T::BuildingBlueprint, 1);
    LoadCamp();
    Click("Canvas/Blueprints/Shed");
    EXPECT_EQ(Dialog()->container->GetComponentsInChildren<materialScript>().size(), 1u);
    EXPECT_TRUE(Dialog()->btnBuild->interactable);
    // No place stands for it: still spent and recorded.
    Click("Canvas/BuildDialog/border/btnBuild");
    Run(0.35);
    EXPECT_EQ(Held("Wood"), 0);
    // Subtracting -3 would have raised the stone from 2 to 5.
    EXPECT_EQ(Held("Stone"), 2) << "a negative cost is skipped, never paid out";
    EXPECT_EQ(GameManager::Instance().BuildingList.List().at(0).BuildingKey, "Shed");
}

// ---- Blacksmith ----

TEST_F(CampSceneTest, BlacksmithWithoutBlueprintsShowsFourEmptyCells) {
    Built("Blacksmith");
    Give("CabinBlueprint", T::BuildingBlueprint, 1);
    LoadCamp();
    Click("Canvas/Places/Blacksmith");
    auto* smith = Get<BlacksmithDialogScript>("Canvas/BlacksmithDialog");
    ASSERT_NE(smith, nullptr);
    ASSERT_EQ(smith->equipmentList.size(), 4u);
    for (auto& cell : smith->equipmentList) {
        EXPECT_EQ(cell->Blueprint(), nullptr);
        EXPECT_FALSE(cell->btnSelect->interactable);
    }
    EXPECT_TRUE(smith->selectedContainer->Children().empty());
    EXPECT_FALSE(smith->WeaponIcon->activeSelf());
}

TEST_F(CampSceneTest, BlacksmithWithFiveBlueprintsSelectsTheFirstSilently) {
    Built("Blacksmith");
    for (auto* key : {"SwordA", "SwordB", "SwordC"}) WriteSword(key);
    Give("IronSwordBlueprint", T::WeaponBlueprint, 1);
    Give("BucklerBlueprint", T::ShieldBlueprint, 1);
    // Given after the sword and the shield, so the cells are IronSword, Buckler, SwordA, SwordB
    // and SwordC. Five blueprints make the grid grow past its four cells.
    for (auto* key : {"SwordABlueprint", "SwordBBlueprint", "SwordCBlueprint"}) Give(key, T::WeaponBlueprint, 1);
    LoadCamp();
    Click("Canvas/Places/Blacksmith");
    Run(0.2);
    auto* smith = Get<BlacksmithDialogScript>("Canvas/BlacksmithDialog");
    ASSERT_EQ(smith->equipmentList.size(), 5u);
    for (auto& cell : smith->equipmentList) EXPECT_NE(cell->Blueprint(), nullptr);
    EXPECT_TRUE(smith->equipmentList[0]->Selected);
    EXPECT_EQ(smith->selected.Get(), smith->equipmentList[0].Get());
    EXPECT_EQ(smith->equipmentList[0]->nameTxt->GetText(), "铁片剑");
    auto played = eng::Audio::Silent()->Played();
    // The first cell is selected by the dialog itself, not by a tap, so the selection sound must
    // be absent.
    EXPECT_TRUE(std::none_of(played.begin(), played.end(), [](auto& p) { return p.clip == "Audio/UI/Select"; }));
    // Tapping another cell selects it with its sound and replaces the panel.
    Click("Canvas/BlacksmithDialog/border/equipmentContainer/Cell2");
    // Taken again, because the earlier copy does not contain clips played since.
    played = eng::Audio::Silent()->Played();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](auto& p) { return p.clip == "Audio/UI/Select"; }));
    EXPECT_FALSE(smith->equipmentList[0]->Selected);
    EXPECT_EQ(Get<SelectedDetailScript>("Canvas/BlacksmithDialog/border/selectedContainer/Detail")->baseInfo->GetText(),
              "有一定几率格挡攻击");
}

TEST_F(CampSceneTest, MakingSpendsTheCostAndOffersToWearWithoutWearing) {
    Built("Blacksmith");
    Give("IronSwordBlueprint", T::WeaponBlueprint, 1);
    Give("IronStone", T::Material, 3);
    Give("Wood", T::Material, 2);
    LoadCamp();
    Click("Canvas/Places/Blacksmith");
    const std::string detail = "Canvas/BlacksmithDialog/border/selectedContainer/Detail";
    auto* panel = Get<SelectedDetailScript>(detail);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->baseInfo->GetText(), "攻击力+1");
    EXPECT_FALSE(panel->btnEquipment->activeSelf());
    Click(detail + "/btnMake");
    EXPECT_EQ(Held("IronStone"), 0);
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_EQ(Popups(), 2u);
    auto saved = UserData::GetEquipmentList();
    ASSERT_EQ(saved.List().size(), 1u);
    EXPECT_EQ(saved.List()[0].EquipmentKey, "IronSword");
    EXPECT_EQ(saved.List()[0].EquipmentLevel, 1);
    EXPECT_EQ(saved.Weapon, "");
    EXPECT_FALSE(panel->btnMake->activeSelf());
    EXPECT_TRUE(panel->baseCheck->activeSelf());
    EXPECT_TRUE(panel->btnEquipment->activeSelf());
    EXPECT_EQ(panel->btnEquipmentTxt->GetText(), "装备");
    auto* cell = Get<SelectEquipmentScript>("Canvas/BlacksmithDialog/border/equipmentContainer/Cell1");
    EXPECT_FALSE(cell->checkImg->activeSelf());
    // Wearing it marks the cell and shows the icon.
    Click(detail + "/btnEquipment");
    EXPECT_EQ(GameManager::Instance().Equipments.Weapon, "IronSword");
    EXPECT_TRUE(cell->checkImg->activeSelf());
    EXPECT_EQ(panel->btnEquipmentTxt->GetText(), "卸下装备");
    auto* dialog = Get<BlacksmithDialogScript>("Canvas/BlacksmithDialog");
    EXPECT_TRUE(dialog->WeaponIcon->activeSelf());
    // The cell and the slot show the sword on its own, the figure holds it.
    EXPECT_EQ(cell->Icon->sprite->Path(), "Sprites/Items/IronSword");
    EXPECT_EQ(dialog->WeaponIcon->sprite->Path(), "Sprites/Items/IronSword");
    EXPECT_EQ(dialog->weaponRenderer->sprite->Path(), "Sprites/Player/IronSword");
}

TEST_F(CampSceneTest, MaterialNeverHeldKeepsItsColourAndBlocksMaking) {
    Built("Blacksmith");
    Give("IronSwordBlueprint", T::WeaponBlueprint, 1);
    // One wood of the 2 needed and no iron stone record at all: the two ways of being short, which
    // the panel colours differently.
    Give("Wood", T::Material, 1);
    LoadCamp();
    Click("Canvas/Places/Blacksmith");
    auto* panel = Get<SelectedDetailScript>("Canvas/BlacksmithDialog/border/selectedContainer/Detail");
    auto* lines = panel->baseMakeMaterialContainer.Get();
    auto* ore = lines->Find("Material1")->GetComponentInChildren<eng::Text>();
    auto* wood = lines->Find("Material2")->GetComponentInChildren<eng::Text>();
    EXPECT_EQ(ore->GetText(), "×3");
    // A material without a record keeps the text colour of the panel, while one that is held but
    // short turns red. Both block the making.
    EXPECT_EQ(ore->color, eng::Color::FromBytes(0x3b, 0x2a, 0x1a));
    EXPECT_EQ(wood->color, eng::Color(1, 0, 0, 1));
    EXPECT_FALSE(panel->btnMake->interactable);
}

TEST_F(CampSceneTest, WearingASecondWeaponTakesTheFirstOffAndTakingOffTheShieldShowsTheDefault) {
    Built("Blacksmith");
    WriteSword("SwordA");
    Give("IronSwordBlueprint", T::WeaponBlueprint, 1);
    Give("SwordABlueprint", T::WeaponBlueprint, 1);
    Give("BucklerBlueprint", T::ShieldBlueprint, 1);
    Made("IronSword");
    Made("SwordA");
    Made("Buckler");
    LoadCamp();
    Click("Canvas/Places/Blacksmith");
    const std::string cells = "Canvas/BlacksmithDialog/border/equipmentContainer/";
    const std::string detail = "Canvas/BlacksmithDialog/border/selectedContainer/Detail";
    auto* smith = Get<BlacksmithDialogScript>("Canvas/BlacksmithDialog");
    Click(detail + "/btnEquipment");
    EXPECT_TRUE(smith->equipmentList[0]->Equiped);
    Click(cells + "Cell2");
    Frames(1);
    Click(detail + "/btnEquipment");
    auto& worn = GameManager::Instance().Equipments;
    EXPECT_EQ(worn.Weapon, "SwordA");
    EXPECT_FALSE(smith->equipmentList[0]->checkImg->activeSelf());
    EXPECT_TRUE(smith->equipmentList[1]->checkImg->activeSelf());
    EXPECT_EQ(UserData::GetEquipmentList().Weapon, "SwordA");

    Click(cells + "Cell3");
    Frames(1);
    Click(detail + "/btnEquipment");
    EXPECT_EQ(worn.Shield, "Buckler");
    EXPECT_TRUE(smith->ShieldIcon->activeSelf());
    Click(detail + "/btnEquipment");
    EXPECT_EQ(worn.Shield, "");
    EXPECT_EQ(worn.ShieldModel, nullptr);
    EXPECT_FALSE(smith->ShieldIcon->activeSelf());
    EXPECT_EQ(smith->shieldRenderer->sprite, smith->defaultShield);
    EXPECT_EQ(UserData::GetEquipmentList().Shield, "");
}

// ---- Cabin and warehouse ----

struct CabinCase {
    // Hit points, their maximum and the mucus held before the cabin is opened.
    int hp, hpMax, mucus;
    bool enabled;
};
void PrintTo(const CabinCase& c, std::ostream* os) { *os << c.hp << "/" << c.hpMax << " with " << c.mucus; }

class CabinButtonTest : public CampSceneTest, public ::testing::WithParamInterface<CabinCase> {};

TEST_P(CabinButtonTest, HealButtonNeedsThePriceAndMissingHitPoints) {
    auto& basic = GameManager::Instance().PlayerBasic;
    basic.HP = GetParam().hp;
    basic.HPMax = GetParam().hpMax;
    Built("Cabin");
    Give("Mucus", T::Material, GetParam().mucus);
    LoadCamp();
    Click("Canvas/Places/Cabin");
    auto* cabin = Get<CabinDialogScript>("Canvas/CabinDialog");
    ASSERT_NE(cabin, nullptr);
    EXPECT_EQ(cabin->btnHeal->interactable, GetParam().enabled);
    EXPECT_EQ(cabin->consumeTxt->GetText(), "20");
    EXPECT_EQ(cabin->healTxt->GetText(), "+1");
    // Red only while the price is not held, whatever the hearts.
    EXPECT_EQ(cabin->consumeTxt->color == PriceText::Unpayable(), GetParam().mucus < 20);
}

// The lose screen and the map's hearts send the player here to heal: the
// cabin opens by itself when it stands, and the request is used up either way.
TEST_F(CampSceneTest, SentToHealTheCampOpensItsCabinWhenItStands) {
    auto& gm = GameManager::Instance();
    gm.OpenCabinInCamp = true;
    LoadCamp();
    EXPECT_EQ(Object("Canvas/CabinDialog"), nullptr) << "only the lot stands";
    EXPECT_FALSE(gm.OpenCabinInCamp);

    Built("Cabin");
    gm.OpenCabinInCamp = true;
    LoadCamp();
    EXPECT_NE(Get<CabinDialogScript>("Canvas/CabinDialog"), nullptr);
    EXPECT_FALSE(gm.OpenCabinInCamp);
    LoadCamp();
    EXPECT_EQ(Object("Canvas/CabinDialog"), nullptr) << "an ordinary visit opens nothing";
}

// Full hit points block the button even with 60 mucus, 19 is one short of the price of 20, and
// exactly 20 is enough.
INSTANTIATE_TEST_SUITE_P(Camp, CabinButtonTest,
                         ::testing::Values(CabinCase{3, 3, 60, false}, CabinCase{2, 3, 19, false},
                                           CabinCase{2, 3, 20, true}, CabinCase{1, 5, 20, true}));

TEST_F(CampSceneTest, TwoHealingsFillTheHeartsAndSpendForty) {
    auto& basic = GameManager::Instance().PlayerBasic;
    basic.HP = 1;
    basic.HPMax = 3;
    Built("Cabin");
    // Two healings at 20 each leave 20, enough for a third. The button must therefore be off
    // because hit points went from 1 to 3, the maximum.
    Give("Mucus", T::Material, 60);
    LoadCamp();
    Click("Canvas/Places/Cabin");
    auto* cabin = Get<CabinDialogScript>("Canvas/CabinDialog");
    Click("Canvas/CabinDialog/border/btnHeal");
    EXPECT_TRUE(cabin->healps->isPlaying());
    Click("Canvas/CabinDialog/border/btnHeal");
    EXPECT_EQ(GameManager::Instance().PlayerBasic.HP, 3);
    // The save must agree with memory after healing, without the dialog being closed first.
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 3);
    EXPECT_EQ(Held("Mucus"), 20);
    EXPECT_FALSE(cabin->btnHeal->interactable);
    auto* text = MainBackHelper::GetMainBack()->consumeContainer->GetComponentInChildren<eng::Text>();
    EXPECT_EQ(text->GetText(), "- 20");
    // Closing redraws the camp's hearts.
    Click("Canvas/CabinDialog/border/btnClose");
    // The dialog is removed after its closing animation, and the camp's hearts are redrawn then.
    // The third heart must be full.
    Run(0.3);
    EXPECT_EQ(Object("Canvas/CabinDialog"), nullptr);
    auto& hearts = CampManager::Find()->playerHearts;
    ASSERT_EQ(hearts.size(), 3u);
    EXPECT_TRUE(hearts[2]->ShowsFull());
}

// Open, a building's dialog keeps its close button clear of the camp's own
// buttons and hearts, so neither hides the other.
TEST_F(CampSceneTest, ADialogsCloseButtonStandsClearOfTheCampsButtons) {
    Built("Cabin");
    Built("Blacksmith");
    LoadCamp();
    auto onScreen = [](const std::string& path) {
        auto* r = Get<eng::UIRect>(path);
        EXPECT_NE(r, nullptr) << path;
        return r ? r->ScreenRect() : eng::Rect{};
    };
    for (const std::string place : {"Cabin", "Blacksmith", "Warehouse"}) {
        SCOPED_TRACE(place);
        Click("Canvas/Places/" + place);
        Run(0.5);  // opened all the way
        const std::string close = "Canvas/" + place + "Dialog/border/btnClose";
        const eng::Rect x = onScreen(close);
        for (const char* camp : {"Canvas/btnSettings", "Canvas/btnEnterCave", "Canvas/Hearts"}) {
            const eng::Rect c = onScreen(camp);
            EXPECT_FALSE(x.x < c.x + c.w && c.x < x.x + x.w && x.y < c.y + c.h && c.y < x.y + x.h)
                << close << " over " << camp;
        }
        Click(close);
        Run(0.5);
    }
}

TEST_F(CampSceneTest, WarehouseListsMaterialsColouredByRarity) {
    Give("Wood", T::Material, 0);
    Give("BlueGem", T::Material, 12);
    Give("BrokenEmblem", T::Material, 1);
    Give("CabinBlueprint", T::BuildingBlueprint, 1);
    LoadCamp();
    Click("Canvas/Places/Warehouse");
    auto* dialog = Object("Canvas/WarehouseDialog");
    ASSERT_NE(dialog, nullptr);
    auto cells = dialog->GetComponentsInChildren<WarehouseItemScript>();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->nameTxt->GetText(), "木头");
    EXPECT_EQ(cells[0]->num->GetText(), "0");
    EXPECT_EQ(cells[0]->nameTxt->color, eng::Color::FromBytes(210, 210, 210));
    EXPECT_EQ(cells[1]->nameTxt->color, eng::Color::FromBytes(74, 164, 255));
    EXPECT_EQ(cells[1]->num->GetText(), "12");
    EXPECT_EQ(cells[2]->nameTxt->color, eng::Color::FromBytes(255, 219, 0));
    EXPECT_FALSE(Object("Canvas/WarehouseDialog/border/emptyText")->activeSelf()) << "materials held: no hint";
}

// An empty lot says what builds there and what it takes; once built it opens its dialog.
TEST_F(CampSceneTest, TappingAnEmptyLotSaysWhatBuildsThere) {
    LoadCamp();
    auto* lot = Get<BuildingPlaceBase>("Canvas/Places/Cabin");
    ASSERT_NE(lot, nullptr);
    const std::string needs = "这里可以建造疗愈中心\n需要疗愈中心图纸，可在关卡 " +
                              StageDropHelper::StagesDropping("CabinBlueprint").front() + " 获得\n材料：木头×5、石块×3";
    EXPECT_EQ(lot->LotHint(), needs);
    Click("Canvas/Places/Cabin");
    auto hint = FloatingHint::Shown(CampManager::Find()->gameObject());
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->GetComponentInChildren<eng::Text>(), nullptr);
    EXPECT_EQ(hint->GetComponentInChildren<eng::Text>()->GetText(), needs);
    Run(2.5);
    EXPECT_EQ(FloatingHint::Shown(CampManager::Find()->gameObject()), nullptr) << "it goes by itself";
    // With the blueprint held only the materials are left to find.
    Give("CabinBlueprint", T::BuildingBlueprint, 1);
    EXPECT_EQ(lot->LotHint(), "这里可以建造疗愈中心\n材料：木头×5、石块×3");
}

// The gear button is greyed out and does nothing while a dialog is open over the camp.
TEST_F(CampSceneTest, TheGearButtonRestsWhileADialogIsOpen) {
    LoadCamp();
    auto* gear = Get<eng::Button>("Canvas/btnSettings");
    ASSERT_NE(gear, nullptr);
    EXPECT_TRUE(gear->interactable);
    Click("Canvas/Places/Warehouse");
    Frames(1);
    EXPECT_FALSE(gear->interactable);
    EXPECT_FALSE(gear->Click()) << "no settings over the warehouse";
    Click("Canvas/WarehouseDialog/border/btnClose");
    Run(0.5);
    EXPECT_TRUE(gear->interactable);
}

TEST_F(CampSceneTest, EmptyWarehouseOpensOnAFreshSave) {
    LoadCamp();
    Click("Canvas/Places/Warehouse");
    auto* dialog = Object("Canvas/WarehouseDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->GetComponentsInChildren<WarehouseItemScript>().empty());
    auto* hint = Object("Canvas/WarehouseDialog/border/emptyText");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy());
    EXPECT_EQ(hint->GetComponent<eng::Text>()->GetText(), "还没有材料。打倒怪物、打碎障碍，战斗胜利后都能获得材料");
}

// ---- Saved at once ----

TEST_F(CampSceneTest, BuildingMakingAndWearingSurviveARestart) {
    Give("Stone", T::Material, 5);
    // Six iron stone cover two costs: 3 for the blacksmith, together with the 5 stone, and 3 for
    // the sword, together with the 2 wood.
    Give("IronStone", T::Material, 6);
    Give("Wood", T::Material, 2);
    Give("BlacksmithBlueprint", T::BuildingBlueprint, 1);
    Give("IronSwordBlueprint", T::WeaponBlueprint, 1);
    LoadCamp();
    Click("Canvas/Blueprints/BlacksmithBlueprint");
    Click("Canvas/BuildDialog/border/btnBuild");
    // Covers both the closing of the dialog and the later swap of the lot, since the place opens
    // the blacksmith only once it is built.
    Run(1.5);
    Click("Canvas/Places/Blacksmith");
    const std::string detail = "Canvas/BlacksmithDialog/border/selectedContainer/Detail";
    Click(detail + "/btnMake");
    Click(detail + "/btnEquipment");

    Restart();
    auto& gm = GameManager::Instance();
    EXPECT_EQ(gm.Equipments.Weapon, "IronSword");
    // Only the key is stored text; the model behind it has to be loaded again at start.
    EXPECT_NE(gm.Equipments.WeaponModel, nullptr);
    EXPECT_EQ(Held("IronStone"), 0);
    EXPECT_EQ(Held("Stone"), 0);
    EXPECT_FALSE(gm.CheckPoint("BlacksmithBlueprint", T::BuildingBlueprint));
    LoadCamp();
    EXPECT_TRUE(Listed().empty());
    // After a restart the place shows the building straight away, without the construction being
    // played.
    EXPECT_TRUE(Object("Canvas/Places/Blacksmith/building")->activeSelf());
    EXPECT_FALSE(Object("Canvas/Places/Blacksmith/lot")->activeSelf());
    Click("Canvas/Places/Blacksmith");
    // Looked up afresh, because the restart destroyed the earlier scene. The label proves that the
    // sword counts as worn.
    auto* panel = Get<SelectedDetailScript>(detail);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->btnEquipmentTxt->GetText(), "卸下装备");
}

TEST_F(CampSceneTest, BackButtonReturnsToTheMapOnce) {
    LoadCamp();
    Click("Canvas/btnEnterCave");
    // Operation is blocked at the click, before the scene changes, so a second tap during the
    // transition has no effect.
    EXPECT_FALSE(CampManager::Find()->canOperate);
    Run(1.0);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Stage");
}

}  // namespace
