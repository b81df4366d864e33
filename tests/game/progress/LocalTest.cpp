/*
 * Holds the game's text enums and their lookups to a table of keys, codes and texts kept here as
 * JSON. One template compares an enum with its table in both directions: first the enum names the
 * table lacks, then each row of the table against the enum and the lookup. Two smaller tests cover
 * codes that have no text, which come back as digits, and the enum that numbers the tables. The
 * tests share only the constant JSON, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/progress/Local.h"

namespace {

// The four tables as the game's text list gives them: key, code, text.
const char* const kTables = R"json(
{
  "GemText": [
    ["GreenName", 0, "绿色宝石"],
    ["RedName", 1, "红色宝石"],
    ["BlueName", 2, "蓝色宝石"],
    ["YellowName", 3, "黄色宝石"]
  ],
  "UIText": [
    ["WinStage", 0, "胜利"],
    ["LoseStage", 1, "失败"],
    ["Confirm", 2, "确认"],
    ["Reward", 3, "奖励"],
    ["ExtraReward", 4, "额外奖励"],
    ["DrinkFountain", 5, "喝掉泉水"],
    ["DrinkFountainInfo", 6, "神秘的泉水，安抚旅人的心灵"],
    ["DrinkFountainInfoAgain", 7, "你已经喝过了"],
    ["Config", 8, "设置"],
    ["WeaknessUp", 9, "弱点在上方"],
    ["WeaknessDown", 10, "弱点在下方"],
    ["WeaknessLeft", 11, "弱点在左侧"],
    ["WeaknessRight", 12, "弱点在右侧"],
    ["Camp", 13, "营地"],
    ["Build", 14, "建造"],
    ["NotEnoughMaterial", 15, "材料不足"],
    ["Cancel", 16, "取消"],
    ["HoldNum", 17, "持有"],
    ["Close", 18, "关闭"],
    ["MakeEquipment", 19, "制作"],
    ["SetEquipment", 20, "装备"],
    ["UnsetEquipment", 21, "卸下装备"],
    ["Blocked", 22, "格挡"],
    ["QuitBattle", 23, "放弃"],
    ["RestartBattle", 24, "重新开始"],
    ["ConfirmQuitBattle", 25, "是否退出游戏? 这将丢失本局游戏的进度"],
    ["ConfirmRestartBattle", 26, "是否重新开始本局游戏?"],
    ["SaveReadTitle", 500, "无法读取存档"],
    ["SaveReadInfo", 501, "有存档文件暂时无法读取。原有存档保持不动，本次游戏不会保存这部分进度。请检查存储空间和文件权限，然后重新启动游戏。"],
    ["SaveWriteTitle", 502, "进度未能保存"],
    ["SaveWriteInfo", 503, "刚才的进度没有存入存档，原有存档保持不变。请检查存储空间是否已满，游戏会在下次存档时再试一次。"],
    ["SaveRestoredTitle", 504, "存档已恢复"],
    ["SaveRestoredInfo", 505, "有存档文件已损坏，已用上一份备份恢复，最近一次的进度可能没有了。损坏的文件另存了一份，没有删除。"],
    ["SaveResetTitle", 506, "存档已损坏"],
    ["SaveResetInfo", 507, "有存档文件已损坏，也没有可用的备份，这部分进度从头开始。损坏的文件另存了一份，没有删除。"],
    ["SaveKeyFormTitle", 508, "存档密钥有误"],
    ["SaveKeyFormInfo", 509, "设置文件里的存档密钥格式不对（应为32位数字和小写字母），本次游戏不读写存档。请改回原来的密钥，然后重新启动游戏。"],
    ["SettingsReadTitle", 510, "无法读取设置"],
    ["SettingsReadInfo", 511, "设置文件暂时无法读取，存档密钥也就无从得知，本次游戏不读写存档。请检查文件权限，然后重新启动游戏。"],
    ["SaveKeyLostTitle", 512, "找不到存档密钥"],
    ["SaveKeyLostInfo", 513, "设置文件里没有存档密钥，但已经有存档了，本次游戏不读写存档。请从备份找回设置文件 settings.json，然后重新启动游戏。"],
    ["SaveKeyStoreTitle", 514, "无法保存设置"],
    ["SaveKeyStoreInfo", 515, "新的存档密钥没能写入设置文件，本次游戏不会保存进度。请检查存储空间和文件权限，然后重新启动游戏。"],
    ["SaveJournalTitle", 516, "存档记录已损坏"],
    ["SaveJournalInfo", 517, "上次没有完成的存档记录已损坏，已另存一份并忽略。存档保持原样，游戏照常保存。"],
    ["Toturial1", 201, "欢迎来到琉岩秘窟！"],
    ["Toturial2", 202, "请帮助我收集这些宝石"],
    ["Toturial3", 203, "从我开始，连线相同颜色的宝石，即可收集"],
    ["Toturial4", 204, "比如这样:"],
    ["Toturial5", 205, "连线宝石还可以获得攻击力"],
    ["Toturial6", 206, "连线上方的数字就是目前的总攻击力"],
    ["Toturial7", 207, "连线一些宝石之后连线怪物，就可以攻击它"],
    ["Toturial8", 208, "完成连线后，点击下方按钮，就会收集宝石了"],
    ["Toturial9", 209, "现在你来试试吧"],
    ["GameSettings", 400, "游戏设置"],
    ["MusicVolume", 401, "音乐音量"],
    ["EffectVolume", 402, "音效音量"],
    ["Fullscreen", 403, "全屏"],
    ["FrameRate", 404, "帧率"],
    ["ScreenShake", 405, "画面震动"],
    ["SwitchOn", 406, "开"],
    ["SwitchOff", 407, "关"],
    ["FrameRate60", 408, "60帧"],
    ["FrameRate30", 409, "30帧 省电"],
    ["ConfirmQuitGame", 410, "是否退出游戏?"],
    ["AlreadyRunning", 411, "琉岩秘窟已在运行。同一份存档只能由一个游戏使用，请先关闭另一个窗口。"],
    ["QuitGame", 412, "退出游戏"],
    ["StageLoadFailedTitle", 600, "关卡无法载入"],
    ["StageLoadFailedInfo", 601, "这一关的内容读取失败，战斗无法开始。请返回地图，稍后再试。"],
    ["BoardReshuffle", 602, "无路可走，宝石重新洗牌"],
    ["BoardCrumble", 603, "四周的障碍崩塌了"],
    ["HeartsLeft", 720, "剩余生命"],
    ["GoToCabin", 721, "去疗愈中心"],
    ["CabinHeld", 722, "持有"],
    ["CabinNotBuilt", 723, "疗愈中心还没有建成"]
  ],
  "ItemText": [
    ["Blueprint", 0, "图纸"],
    ["Building", 1, "建造"],
    ["CabinBlueprint", 101, "疗愈中心图纸"],
    ["BlacksmithBlueprint", 102, "铁匠铺图纸"],
    ["LuckyHouseBlueprint", 103, "幸运屋图纸"],
    ["ClothHouseBlueprint", 104, "裁缝铺图纸"],
    ["IronSwordBlueprint", 201, "铁片剑图纸"],
    ["MinerSwordBlueprint", 202, "矿工之刃图纸"],
    ["BucklerBlueprint", 301, "小圆盾图纸"],
    ["BlueGem", 601, "蓝宝石"],
    ["RedGem", 602, "红宝石"],
    ["GreenGem", 603, "绿宝石"],
    ["YellowGem", 604, "黄宝石"],
    ["Wood", 605, "木头"],
    ["Stone", 606, "石块"],
    ["Mucus", 607, "黏液"],
    ["Cloth", 608, "粗布"],
    ["Coin", 609, "幸运金币"],
    ["IronStone", 610, "铁矿石"],
    ["Copper", 611, "铜块"],
    ["BrokenEmblem", 612, "破碎徽记"],
    ["BatClaw", 613, "蝙蝠爪子"],
    ["BatWing", 614, "蝙蝠翅膀"],
    ["WareHouse", 1001, "个人物品"],
    ["WareHouseDesc", 1002, "可以存放各种物品"],
    ["Cabin", 1011, "疗愈中心"],
    ["CabinDesc", 1012, "可以在这里休息，恢复生命值"],
    ["Blacksmith", 1021, "铁匠铺"],
    ["BlacksmithDesc", 1022, "可以制造武器和盾牌"],
    ["ClothShop", 1031, "裁缝店"],
    ["ClothShopDesc", 1032, "可以制作防具"],
    ["LuckyHouse", 1041, "幸运屋"],
    ["LuckyHouseDesc", 1042, "神秘的幸运物，可以试试运气"]
  ],
  "EquipmentText": [
    ["None", 0, "None"],
    ["IronSword", 1, "铁片剑"],
    ["IronSwordBasicDesc", 2, "攻击力+{0}"],
    ["IronSwordAdvanceDesc", 3, "对普通怪物的攻击力+{0}"],
    ["IronSwordActiveDesc", 4, "下回合攻击力+{0}"],
    ["Buckler", 11, "小圆盾"],
    ["BucklerBasicDesc", 12, "有一定几率格挡攻击"],
    ["BucklerAdvanceDesc", 13, "提供格挡的几率"],
    ["BucklerActiveDesc", 14, "下个回合格挡所有攻击"]
  ]
}
)json";

// Takes the lookup as a plain function pointer, so one body serves all four enums. It has to
// return void because ASSERT_TRUE leaves by a bare return. That return ends only this table's
// check: the caller goes on to its next table.
template <class E>
void CheckTable(const char* table, std::string (*lookup)(E)) {
    SCOPED_TRACE(table);
    // The copy is needed: at() gives a reference into a parsed document that is gone after this
    // statement. A wrong table name makes at() throw, so the test fails instead of passing over no
    // rows.
    auto rows = nlohmann::json::parse(kTables).at(table);
    // Texts the game adds beyond these take codes of 300 and up, each with a text of its own.
    for (auto& [value, name] : eng::EnumNames<E>::List()) {
        // Only the key decides whether a name is listed. A listed name with a wrong code or text
        // is skipped here and caught by the second loop.
        bool listed = false;
        for (auto& row : rows) listed = listed || row[0] == name;
        if (listed) continue;
        SCOPED_TRACE(name);
        EXPECT_GE(static_cast<int>(value), 300) << "a key beside the listed ones";
        // A lookup answers with the code's digits when it has no text, so digits here mean a
        // missing text: an unlisted key with code 305 that answers "305" fails.
        EXPECT_NE(lookup(value), std::to_string(static_cast<int>(value)));
        EXPECT_FALSE(lookup(value).empty());
    }
    // The other direction: a row whose key was dropped or renamed in the enum is found here, which
    // the loop above can't see.
    for (auto& row : rows) {
        std::string key = row[0];
        SCOPED_TRACE(key);
        E value{};
        // Stops at the first key the enum doesn't know, since value would then say nothing about
        // this row. The rows after it are not checked in that run.
        ASSERT_TRUE(eng::EnumFromName(key, value));
        // The number is held as well as the name, so inserting an enumerator that shifts the later
        // ones fails here even when each key still finds its text.
        EXPECT_EQ(static_cast<int>(value), row[1].get<int>());
        // Compared as the raw string, so placeholders must come back unfilled: IronSwordBasicDesc
        // still ends in {0}.
        EXPECT_EQ(lookup(value), row[2].get<std::string>());
    }
}

}  // namespace

// Enum, table name and lookup are matched by hand. The name is a plain string the compiler can't
// check against the enum, so a new table needs its own line here.
TEST(LocalTest, EveryKeyHasItsCodeAndText) {
    CheckTable<GemText>("GemText", &Local::GetGemLocal);
    CheckTable<UIText>("UIText", &Local::GetUILocal);
    CheckTable<ItemText>("ItemText", &Local::GetItemLocal);
    CheckTable<EquipmentText>("EquipmentText", &Local::GetEquiepmentLocal);
}

// The codes are picked around the tables' edges: 9999 lies past the last item code, 27 in the gap
// between 26 and 201, -1 below the first gem, and 5 between the equipment codes 4 and 11. If one
// of them is ever given a text, its line needs another unused code.
TEST(LocalTest, CodesOutsideATableAnswerWithTheirDigits) {
    EXPECT_EQ(Local::GetItemLocal(static_cast<ItemText>(9999)), "9999");
    EXPECT_EQ(Local::GetUILocal(static_cast<UIText>(27)), "27");
    // A negative code keeps its sign in the answer.
    EXPECT_EQ(Local::GetGemLocal(static_cast<GemText>(-1)), "-1");
    EXPECT_EQ(Local::GetEquiepmentLocal(static_cast<EquipmentText>(5)), "5");
}

TEST(LocalTest, LocalTypeNamesTheTables) {
    const std::pair<const char*, int> expected[] = {{"GemText", 0}, {"UIText", 1}, {"ItemText", 2}};
    // The size is checked so that the three names below are the whole enum: a fourth entry fails
    // here, where the loop alone would miss it. EquipmentText has a table above but is not among
    // these names.
    ASSERT_EQ(eng::EnumNames<LocalType>::List().size(), 3u);
    for (auto& [name, code] : expected) {
        LocalType t{};
        // Stops on an unknown name, because t starts as zero and zero is also the valid code of
        // GemText.
        ASSERT_TRUE(eng::EnumFromName(name, t)) << name;
        EXPECT_EQ(static_cast<int>(t), code);
    }
}
