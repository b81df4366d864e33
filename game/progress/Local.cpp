/*
 * Holds the game's Chinese texts in four constant tables and answers two questions from them: the
 * text for a key, and the list of member names for an enumeration. The getters of Local pass their
 * table and key to Lookup, which scans for the row; the EnumNames lists are built by Names from
 * the same rows, so a key's text and its template name are edited in one place. LocalType has
 * names but no texts, so its list is written out by hand. The tables are constants and each list
 * is built once on first use, so no set-up call is needed before asking.
 */
#include "game/progress/Local.h"

namespace {

// One row of a text table, generic over the enumeration so that the four tables share Lookup and
// Names. It is a plain aggregate of a key and two pointers to literals, so the tables are filled
// in before any start-up code runs and can be read even from another file's static initialisers.
template <class E>
struct Entry {
    // Rows are found by comparing this key, never by position, so rows may be reordered or codes
    // may have gaps without changing any text.
    E key;
    // The spelling a template uses for this key. Changing it breaks templates that already name
    // it, even when the enumerator and its code stay the same.
    const char* name;
    // What the player sees. It may carry the markers {0} and {1}, which Lookup hands back
    // untouched for the caller to fill in.
    const char* text;
};

// One row per key: its member name (for templates) and its text.
const Entry<GemText> kGemTexts[] = {
    {GemText::GreenName, "GreenName", "绿色宝石"},
    {GemText::RedName, "RedName", "红色宝石"},
    {GemText::BlueName, "BlueName", "蓝色宝石"},
    {GemText::YellowName, "YellowName", "黄色宝石"},
};

const Entry<UIText> kUITexts[] = {
    {UIText::WinStage, "WinStage", "胜利"},
    {UIText::LoseStage, "LoseStage", "失败"},
    {UIText::Confirm, "Confirm", "确认"},
    {UIText::Reward, "Reward", "奖励"},
    {UIText::ExtraReward, "ExtraReward", "额外奖励"},
    {UIText::DrinkFountain, "DrinkFountain", "喝掉泉水"},
    {UIText::DrinkFountainInfo, "DrinkFountainInfo", "神秘的泉水，安抚旅人的心灵"},
    {UIText::DrinkFountainInfoAgain, "DrinkFountainInfoAgain", "你已经喝过了"},
    {UIText::Config, "Config", "设置"},
    {UIText::WeaknessUp, "WeaknessUp", "弱点在上方"},
    {UIText::WeaknessDown, "WeaknessDown", "弱点在下方"},
    {UIText::WeaknessLeft, "WeaknessLeft", "弱点在左侧"},
    {UIText::WeaknessRight, "WeaknessRight", "弱点在右侧"},
    {UIText::Camp, "Camp", "营地"},
    {UIText::Build, "Build", "建造"},
    {UIText::NotEnoughMaterial, "NotEnoughMaterial", "材料不足"},
    {UIText::Cancel, "Cancel", "取消"},
    {UIText::HoldNum, "HoldNum", "持有"},
    {UIText::Close, "Close", "关闭"},
    {UIText::MakeEquipment, "MakeEquipment", "制作"},
    {UIText::SetEquipment, "SetEquipment", "装备"},
    {UIText::UnsetEquipment, "UnsetEquipment", "卸下装备"},
    {UIText::Blocked, "Blocked", "格挡"},
    {UIText::QuitBattle, "QuitBattle", "放弃"},
    {UIText::RestartBattle, "RestartBattle", "重新开始"},
    {UIText::ConfirmQuitBattle, "ConfirmQuitBattle", "是否退出游戏? 这将丢失本局游戏的进度"},
    {UIText::ConfirmRestartBattle, "ConfirmRestartBattle", "是否重新开始本局游戏?"},
    {UIText::SaveReadTitle, "SaveReadTitle", "无法读取存档"},
    {UIText::SaveReadInfo, "SaveReadInfo",
     "有存档文件暂时无法读取。原有存档保持不动，本次游戏不会保存这部分进度。请检查存储空间和文件权限，然后重新启动游戏"
     "。"},
    {UIText::SaveWriteTitle, "SaveWriteTitle", "进度未能保存"},
    {UIText::SaveWriteInfo, "SaveWriteInfo",
     "刚才的进度没有存入存档，原有存档保持不变。请检查存储空间是否已满，游戏会在下次存档时再试一次。"},
    {UIText::SaveRestoredTitle, "SaveRestoredTitle", "存档已恢复"},
    {UIText::SaveRestoredInfo, "SaveRestoredInfo",
     "有存档文件已损坏，已用上一份备份恢复，最近一次的进度可能没有了。损坏的文件另存了一份，没有删除。"},
    {UIText::SaveResetTitle, "SaveResetTitle", "存档已损坏"},
    {UIText::SaveResetInfo, "SaveResetInfo",
     "有存档文件已损坏，也没有可用的备份，这部分进度从头开始。损坏的文件另存了一份，没有删除。"},
    {UIText::SaveKeyFormTitle, "SaveKeyFormTitle", "存档密钥有误"},
    {UIText::SaveKeyFormInfo, "SaveKeyFormInfo",
     "设置文件里的存档密钥格式不对（应为32位数字和小写字母），本次游戏不读写存档。请改回原来的密钥，然后重新启动游戏"
     "。"},
    {UIText::SettingsReadTitle, "SettingsReadTitle", "无法读取设置"},
    {UIText::SettingsReadInfo, "SettingsReadInfo",
     "设置文件暂时无法读取，存档密钥也就无从得知，本次游戏不读写存档。请检查文件权限，然后重新启动游戏。"},
    {UIText::SaveKeyLostTitle, "SaveKeyLostTitle", "找不到存档密钥"},
    {UIText::SaveKeyLostInfo, "SaveKeyLostInfo",
     "设置文件里没有存档密钥，但已经有存档了，本次游戏不读写存档。请从备份找回设置文件 "
     "settings.json，然后重新启动游戏。"},
    {UIText::SaveKeyStoreTitle, "SaveKeyStoreTitle", "无法保存设置"},
    {UIText::SaveKeyStoreInfo, "SaveKeyStoreInfo",
     "新的存档密钥没能写入设置文件，本次游戏不会保存进度。请检查存储空间和文件权限，然后重新启动游戏。"},
    {UIText::SaveJournalTitle, "SaveJournalTitle", "存档记录已损坏"},
    {UIText::SaveJournalInfo, "SaveJournalInfo",
     "上次没有完成的存档记录已损坏，已另存一份并忽略。存档保持原样，游戏照常保存。"},
    {UIText::Toturial1, "Toturial1", "欢迎来到琉岩秘窟！"},
    {UIText::Toturial2, "Toturial2", "请帮助我收集这些宝石"},
    {UIText::Toturial3, "Toturial3", "从我开始，连线相同颜色的宝石，即可收集"},
    {UIText::Toturial4, "Toturial4", "比如这样:"},
    {UIText::Toturial5, "Toturial5", "连线宝石还可以获得攻击力"},
    {UIText::Toturial6, "Toturial6", "连线上方的数字就是目前的总攻击力"},
    {UIText::Toturial7, "Toturial7", "连线一些宝石之后连线怪物，就可以攻击它"},
    {UIText::Toturial8, "Toturial8", "完成连线后，点击下方按钮，就会收集宝石了"},
    {UIText::Toturial9, "Toturial9", "现在你来试试吧"},
    {UIText::GameSettings, "GameSettings", "游戏设置"},
    {UIText::MusicVolume, "MusicVolume", "音乐音量"},
    {UIText::EffectVolume, "EffectVolume", "音效音量"},
    {UIText::Fullscreen, "Fullscreen", "全屏"},
    {UIText::FrameRate, "FrameRate", "帧率"},
    {UIText::ScreenShake, "ScreenShake", "画面震动"},
    {UIText::SwitchOn, "SwitchOn", "开"},
    {UIText::SwitchOff, "SwitchOff", "关"},
    {UIText::FrameRate60, "FrameRate60", "60帧"},
    {UIText::FrameRate30, "FrameRate30", "30帧 省电"},
    {UIText::ConfirmQuitGame, "ConfirmQuitGame", "是否退出游戏?"},
    {UIText::AlreadyRunning, "AlreadyRunning", "琉岩秘窟已在运行。同一份存档只能由一个游戏使用，请先关闭另一个窗口。"},
    {UIText::QuitGame, "QuitGame", "退出游戏"},
    {UIText::RoundCount, "RoundCount", "第{0}回合"},
    {UIText::BossOnBar, "BossOnBar", "首领 {0}/{1}"},
    {UIText::InfoHp, "InfoHp", "生命 {0}/{1}"},
    {UIText::WoundAny, "WoundAny", "任何连线都能伤害它"},
    {UIText::WoundBlue, "WoundBlue", "只有连着蓝色宝石才能伤害它"},
    {UIText::WoundRed, "WoundRed", "只有连着红色宝石才能伤害它"},
    {UIText::WoundGreen, "WoundGreen", "只有连着绿色宝石才能伤害它"},
    {UIText::WoundYellow, "WoundYellow", "只有连着黄色宝石才能伤害它"},
    {UIText::Unbreakable, "Unbreakable", "无法破坏，也不能连线"},
    {UIText::LoseReasonHp, "LoseReasonHp", "生命值耗尽了"},
    {UIText::DropsFrom, "DropsFrom", "掉落关卡：{0}"},
    {UIText::DropsNowhere, "DropsNowhere", "暂无关卡掉落"},
    {UIText::GemInfo, "GemInfo", "连线收集，增加能量和攻击力"},
    {UIText::NameNormalSlime, "NameNormalSlime", "史莱姆"},
    {UIText::DoNormalSlime, "DoNormalSlime", "向你靠近，攻击上下左右相邻的格子"},
    {UIText::NameBlueSlime, "NameBlueSlime", "蓝史莱姆"},
    {UIText::DoBlueSlime, "DoBlueSlime", "向你靠近，攻击上下左右相邻的格子"},
    {UIText::NameRedSlime, "NameRedSlime", "红史莱姆"},
    {UIText::DoRedSlime, "DoRedSlime", "向你靠近，攻击斜对角相邻的格子"},
    {UIText::NameWhiteSlime, "NameWhiteSlime", "白史莱姆"},
    {UIText::DoWhiteSlime, "DoWhiteSlime", "向你靠近，攻击周围一圈的格子"},
    {UIText::NameSmallSlime, "NameSmallSlime", "小史莱姆"},
    {UIText::DoSmallSlime, "DoSmallSlime", "洞穴孵出的幼体，攻击上下左右相邻的格子"},
    {UIText::NameSquareSlime, "NameSquareSlime", "方块史莱姆"},
    {UIText::DoSquareSlime, "DoSquareSlime", "向你靠近，攻击周围一圈的格子"},
    {UIText::NameBigSquareSlime, "NameBigSquareSlime", "巨型方块史莱姆"},
    {UIText::DoBigSquareSlime, "DoBigSquareSlime", "每回合行动两次，攻击周围一圈的格子"},
    {UIText::NameCaveBat, "NameCaveBat", "洞穴蝙蝠"},
    {UIText::DoCaveBat, "DoCaveBat", "每回合行动两次，扑向身边的你"},
    {UIText::NameBlackBat, "NameBlackBat", "黑蝙蝠"},
    {UIText::DoBlackBat, "DoBlackBat", "每回合行动两次，俯冲攻击正下方的你"},
    {UIText::NameSlimeCave, "NameSlimeCave", "史莱姆洞穴"},
    {UIText::DoSlimeCave, "DoSlimeCave", "不会移动，每隔几回合孵出一只小史莱姆"},
    {UIText::NameAncientSlime, "NameAncientSlime", "远古史莱姆"},
    {UIText::DoAncientSlime, "DoAncientSlime", "拥有多条生命，每失去一条就换一种伤害它的颜色"},
    {UIText::NameBarrel, "NameBarrel", "木桶"},
    {UIText::DoBarrel, "DoBarrel", "打破后会掉落材料"},
    {UIText::NameStone, "NameStone", "石头"},
    {UIText::DoStone, "DoStone", "挡路的石头，打碎可得石块"},
    {UIText::NameIronOre, "NameIronOre", "铁矿"},
    {UIText::DoIronOre, "DoIronOre", "打碎可得铁矿石"},
    {UIText::NameWall, "NameWall", "石墙"},
    {UIText::DoWall, "DoWall", "坚固的石墙，挡住去路"},
    {UIText::NameFountain, "NameFountain", "泉水"},
    {UIText::DoFountain, "DoFountain", "连线到它，可以喝一次泉水恢复生命"},
    {UIText::NameBomb, "NameBomb", "炸弹"},
    {UIText::DoBomb, "DoBomb", "倒数归零时爆炸，伤害周围的一切"},
    {UIText::NameColorBomb, "NameColorBomb", "彩色炸弹"},
    {UIText::DoColorBomb, "DoColorBomb", "收集同色宝石会点燃它，爆炸伤害周围的一切"},
    {UIText::NameHidden, "NameHidden", "神秘物体"},
    {UIText::DoHidden, "DoHidden", "不知道藏着什么，打开看看"},
    {UIText::StageLoadFailedTitle, "StageLoadFailedTitle", "关卡无法载入"},
    {UIText::StageLoadFailedInfo, "StageLoadFailedInfo", "这一关的内容读取失败，战斗无法开始。请返回地图，稍后再试。"},
    {UIText::BoardReshuffle, "BoardReshuffle", "无路可走，宝石重新洗牌"},
    {UIText::BoardCrumble, "BoardCrumble", "四周的障碍崩塌了"},
    {UIText::HeartsLeft, "HeartsLeft", "剩余生命"},
    {UIText::GoToCabin, "GoToCabin", "去疗愈中心"},
    {UIText::CabinHeld, "CabinHeld", "持有"},
    {UIText::CabinNotBuilt, "CabinNotBuilt", "疗愈中心还没有建成"},
    {UIText::WoundFromSide, "WoundFromSide", "只有从{0}连线才能伤害它"},
    {UIText::WoundFromSideColour, "WoundFromSideColour", "只有从{0}连着{1}才能伤害它"},
    {UIText::SideUp, "SideUp", "上方"},
    {UIText::SideDown, "SideDown", "下方"},
    {UIText::Unhurtable, "Unhurtable", "连线不会伤害它"},
    {UIText::BombCount, "BombCount", "数字是爆炸前剩下的回合数"},
    {UIText::ColorBombCount, "ColorBombCount", "数字是能量满后还要收集的{0}数"},
    {UIText::ContinueGame, "ContinueGame", "继续"},
    {UIText::SoundUnavailable, "SoundUnavailable", "没有找到音频设备，游戏暂时没有声音"},
    {UIText::GateLocked, "GateLocked", "通过第 {0} 关后开启"},
    {UIText::Area1Name, "Area1Name", "琉岩浅窟"},
    {UIText::Area2Name, "Area2Name", "琉璃深处"},
    {UIText::MoreGatesAbove, "MoreGatesAbove", "上方还有关卡"},
    {UIText::LotBuilds, "LotBuilds", "这里可以建造{0}"},
    {UIText::LotNeedsBlueprint, "LotNeedsBlueprint", "需要{0}，可在关卡 {1} 获得"},
    {UIText::LotNeedsMaterials, "LotNeedsMaterials", "材料：{0}"},
    {UIText::WarehouseEmpty, "WarehouseEmpty", "还没有材料。打倒怪物、打碎障碍，战斗胜利后都能获得材料"},
};

// Names and descriptions are separate keys here: Cabin gives 疗愈中心 and CabinDesc gives the sentence
// below it. Spellings belong to this table alone: the building is WareHouse here but Warehouse in
// BuildingEnum, so a name taken from one enumeration may not be found in the other. Blueprint's
// plain 图纸 is also what an ItemBase starts with as its DisplayName.
const Entry<ItemText> kItemTexts[] = {
    {ItemText::Blueprint, "Blueprint", "图纸"},
    {ItemText::Building, "Building", "建造"},
    {ItemText::CabinBlueprint, "CabinBlueprint", "疗愈中心图纸"},
    {ItemText::BlacksmithBlueprint, "BlacksmithBlueprint", "铁匠铺图纸"},
    {ItemText::LuckyHouseBlueprint, "LuckyHouseBlueprint", "幸运屋图纸"},
    {ItemText::ClothHouseBlueprint, "ClothHouseBlueprint", "裁缝铺图纸"},
    {ItemText::IronSwordBlueprint, "IronSwordBlueprint", "铁片剑图纸"},
    {ItemText::MinerSwordBlueprint, "MinerSwordBlueprint", "矿工之刃图纸"},
    {ItemText::BucklerBlueprint, "BucklerBlueprint", "小圆盾图纸"},
    {ItemText::BlueGem, "BlueGem", "蓝宝石"},
    {ItemText::RedGem, "RedGem", "红宝石"},
    {ItemText::GreenGem, "GreenGem", "绿宝石"},
    {ItemText::YellowGem, "YellowGem", "黄宝石"},
    {ItemText::Wood, "Wood", "木头"},
    {ItemText::Stone, "Stone", "石块"},
    {ItemText::Mucus, "Mucus", "黏液"},
    {ItemText::Cloth, "Cloth", "粗布"},
    {ItemText::Coin, "Coin", "幸运金币"},
    {ItemText::IronStone, "IronStone", "铁矿石"},
    {ItemText::Copper, "Copper", "铜块"},
    {ItemText::BrokenEmblem, "BrokenEmblem", "破碎徽记"},
    {ItemText::BatClaw, "BatClaw", "蝙蝠爪子"},
    {ItemText::BatWing, "BatWing", "蝙蝠翅膀"},
    {ItemText::WareHouse, "WareHouse", "个人物品"},
    {ItemText::WareHouseDesc, "WareHouseDesc", "可以存放各种物品"},
    {ItemText::Cabin, "Cabin", "疗愈中心"},
    {ItemText::CabinDesc, "CabinDesc", "可以在这里休息，恢复生命值"},
    {ItemText::Blacksmith, "Blacksmith", "铁匠铺"},
    {ItemText::BlacksmithDesc, "BlacksmithDesc", "可以制造武器和盾牌"},
    {ItemText::ClothShop, "ClothShop", "裁缝店"},
    {ItemText::ClothShopDesc, "ClothShopDesc", "可以制作防具"},
    {ItemText::LuckyHouse, "LuckyHouse", "幸运屋"},
    {ItemText::LuckyHouseDesc, "LuckyHouseDesc", "神秘的幸运物，可以试试运气"},
};

// None has no text of its own; its name stands in.
const Entry<EquipmentText> kEquipmentTexts[] = {
    {EquipmentText::None, "None", "None"},
    {EquipmentText::IronSword, "IronSword", "铁片剑"},
    {EquipmentText::IronSwordBasicDesc, "IronSwordBasicDesc", "攻击力+{0}"},
    {EquipmentText::IronSwordAdvanceDesc, "IronSwordAdvanceDesc", "对普通怪物的攻击力+{0}"},
    {EquipmentText::IronSwordActiveDesc, "IronSwordActiveDesc", "下回合攻击力+{0}"},
    {EquipmentText::Buckler, "Buckler", "小圆盾"},
    {EquipmentText::BucklerBasicDesc, "BucklerBasicDesc", "有一定几率格挡攻击"},
    {EquipmentText::BucklerAdvanceDesc, "BucklerAdvanceDesc", "提供格挡的几率"},
    {EquipmentText::BucklerActiveDesc, "BucklerActiveDesc", "下个回合格挡所有攻击"},
};

// Finds a key's text by a linear scan. Taking the table as a reference to an array keeps its
// length N known, so adding a row needs no count to be updated. E is deduced from both arguments
// and must agree: asking kGemTexts for a UIText key does not compile. The result is a fresh string
// owned by the caller, so changing it or filling in its markers leaves the table as it was.
template <class E, size_t N>
std::string Lookup(const Entry<E> (&table)[N], E key) {
    // The first row with the key wins; a second row for the same key would compile but its text
    // would never be returned.
    for (auto& e : table)
        if (e.key == key) return e.text;
    // Reached when no row matches. The number is shown instead of throwing or returning an empty
    // string, so a label stays visible and tells which code was asked for: a GemText holding 9
    // matches none of the codes 0 to 3 and comes back as "9".
    return std::to_string(static_cast<std::int32_t>(key));
}

// Collects the key and name columns of a table and drops the texts. The name pointers refer to
// string literals, which live as long as the program, so the vector can be kept without copying
// the characters.
template <class E, size_t N>
std::vector<std::pair<E, const char*>> Names(const Entry<E> (&table)[N]) {
    // The list keeps the order of the rows, not of the codes: for UIText, SaveReadTitle (500)
    // comes before Toturial1 (201). A binary search by code would therefore not work on it.
    std::vector<std::pair<E, const char*>> out;
    for (auto& e : table) out.emplace_back(e.key, e.name);
    return out;
}

}  // namespace

// The four getters differ only in the table they choose; the type of the key ties each one to its
// own table, and the fallback to digits is the same for all four.
std::string Local::GetGemLocal(GemText str) { return Lookup(kGemTexts, str); }
std::string Local::GetUILocal(UIText str) { return Lookup(kUITexts, str); }
std::string Local::GetItemLocal(ItemText str) { return Lookup(kItemTexts, str); }
// Goes through the same scan without a special case for None: its row holds the text "None", and
// without that row the scan would fall through and answer "0".
std::string Local::GetEquiepmentLocal(EquipmentText str) { return Lookup(kEquipmentTexts, str); }

// Defines the name list that the enumeration's EnumNames specialisation declares. It is defined
// here because the tables are private to this file. The returned reference stays valid until the
// static objects are destroyed at exit, so callers need not copy the list.
const std::vector<std::pair<GemText, const char*>>& eng::EnumNames<GemText>::List() {
    // Built on the first call and reused afterwards. The language guarantees that only one thread
    // builds it when several make that first call together, and being built on demand it does not
    // depend on the start-up order of other files.
    static const auto list = Names(kGemTexts);
    return list;
}
// A UIText key can be named in a template only through its row in kUITexts, since this list is
// taken from the rows and not from the enumeration itself.
const std::vector<std::pair<UIText, const char*>>& eng::EnumNames<UIText>::List() {
    static const auto list = Names(kUITexts);
    return list;
}
// These names cover descriptions as well as item names, because both kinds are rows of the one
// table.
const std::vector<std::pair<ItemText, const char*>>& eng::EnumNames<ItemText>::List() {
    static const auto list = Names(kItemTexts);
    return list;
}
// Includes None, so a template can state it by name like any other member.
const std::vector<std::pair<EquipmentText, const char*>>& eng::EnumNames<EquipmentText>::List() {
    static const auto list = Names(kEquipmentTexts);
    return list;
}
// LocalType chooses a table and has no text of its own, so there are no rows to feed to Names.
const std::vector<std::pair<LocalType, const char*>>& eng::EnumNames<LocalType>::List() {
    // The type is written out because a braced list of pairs does not tell the compiler which
    // vector to make. Equipment texts are left out here as in the enumeration itself; a further
    // choice has to be added in both places.
    static const std::vector<std::pair<LocalType, const char*>> list = {
        {LocalType::GemText, "GemText"}, {LocalType::UIText, "UIText"}, {LocalType::ItemText, "ItemText"}};
    return list;
}
