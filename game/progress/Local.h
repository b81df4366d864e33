/*
 * Declares the keys of the game's texts and the getters that turn a key into a string. Each
 * enumeration is written once as a member list with fixed codes and handed to LIUYAN_ENUM; the
 * tables in Local.cpp then attach a name and a text to the keys. Code calls the getter that
 * matches the key's type, while templates refer to keys by name through the EnumNames lists, which
 * are defined in Local.cpp as well. The getters are static and keep no state, so no Local object
 * is needed and calls may come in any order.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

// Each X(name, code) row gives a member and its fixed number. The codes belong to this enumeration
// alone and must not be cast from a similar one: MaterialType::BlueGem is 1, but 1 here is
// RedName, so a cast would show the wrong colour. Rows are joined by the backslash at the end of
// the line, and that joining happens before comments are removed, so a double-slash comment inside
// the list would swallow the rows after it.
#define LIUYAN_GEM_TEXT_MEMBERS(X) \
    X(GreenName, 0)                \
    X(RedName, 1)                  \
    X(BlueName, 2)                 \
    X(YellowName, 3)
// The list macro is passed by its bare name and expands only when LIUYAN_ENUM supplies an X for
// it. This makes the enumeration but not its texts: a new member also needs a row in the matching
// table of Local.cpp, which gives it both its text and its name for templates. The compiler does
// not check this; a member without a row still builds, and its getter answers with the number. The
// same holds for the UI, item and equipment lists below.
LIUYAN_ENUM(GemText, LIUYAN_GEM_TEXT_MEMBERS)

#define LIUYAN_U_I_TEXT_MEMBERS(X) \
    X(WinStage, 0)                 \
    X(LoseStage, 1)                \
    X(Confirm, 2)                  \
    X(Reward, 3)                   \
    X(ExtraReward, 4)              \
    X(DrinkFountain, 5)            \
    X(DrinkFountainInfo, 6)        \
    X(DrinkFountainInfoAgain, 7)   \
    X(Config, 8)                   \
    X(WeaknessUp, 9)               \
    X(WeaknessDown, 10)            \
    X(WeaknessLeft, 11)            \
    X(WeaknessRight, 12)           \
    X(Camp, 13)                    \
    X(Build, 14)                   \
    X(NotEnoughMaterial, 15)       \
    X(Cancel, 16)                  \
    X(HoldNum, 17)                 \
    X(Close, 18)                   \
    X(MakeEquipment, 19)           \
    X(SetEquipment, 20)            \
    X(UnsetEquipment, 21)          \
    X(Blocked, 22)                 \
    X(QuitBattle, 23)              \
    X(RestartBattle, 24)           \
    X(ConfirmQuitBattle, 25)       \
    X(ConfirmRestartBattle, 26)    \
    X(SaveReadTitle, 500)          \
    X(SaveReadInfo, 501)           \
    X(SaveWriteTitle, 502)         \
    X(SaveWriteInfo, 503)          \
    X(SaveRestoredTitle, 504)      \
    X(SaveRestoredInfo, 505)       \
    X(SaveResetTitle, 506)         \
    X(SaveResetInfo, 507)          \
    X(SaveKeyFormTitle, 508)       \
    X(SaveKeyFormInfo, 509)        \
    X(SettingsReadTitle, 510)      \
    X(SettingsReadInfo, 511)       \
    X(SaveKeyLostTitle, 512)       \
    X(SaveKeyLostInfo, 513)        \
    X(SaveKeyStoreTitle, 514)      \
    X(SaveKeyStoreInfo, 515)       \
    X(SaveJournalTitle, 516)       \
    X(SaveJournalInfo, 517)        \
    X(SettingsWriteTitle, 518)     \
    X(SettingsWriteInfo, 519)      \
    X(Toturial1, 201)              \
    X(Toturial2, 202)              \
    X(Toturial3, 203)              \
    X(Toturial4, 204)              \
    X(Toturial5, 205)              \
    X(Toturial6, 206)              \
    X(Toturial7, 207)              \
    X(Toturial8, 208)              \
    X(Toturial9, 209)              \
    X(GameSettings, 400)           \
    X(MusicVolume, 401)            \
    X(EffectVolume, 402)           \
    X(Fullscreen, 403)             \
    X(FrameRate, 404)              \
    X(ScreenShake, 405)            \
    X(SwitchOn, 406)               \
    X(SwitchOff, 407)              \
    X(FrameRate60, 408)            \
    X(FrameRate30, 409)            \
    X(ConfirmQuitGame, 410)        \
    X(AlreadyRunning, 411)         \
    X(QuitGame, 412)               \
    X(AlreadyRunningInTab, 413)    \
    X(RoundCount, 300)             \
    X(BossOnBar, 301)              \
    X(InfoHp, 302)                 \
    X(WoundAny, 303)               \
    X(WoundBlue, 304)              \
    X(WoundRed, 305)               \
    X(WoundGreen, 306)             \
    X(WoundYellow, 307)            \
    X(Unbreakable, 308)            \
    X(LoseReasonHp, 309)           \
    X(DropsFrom, 310)              \
    X(DropsNowhere, 311)           \
    X(GemInfo, 312)                \
    X(NameNormalSlime, 320)        \
    X(DoNormalSlime, 321)          \
    X(NameBlueSlime, 322)          \
    X(DoBlueSlime, 323)            \
    X(NameRedSlime, 324)           \
    X(DoRedSlime, 325)             \
    X(NameWhiteSlime, 326)         \
    X(DoWhiteSlime, 327)           \
    X(NameSmallSlime, 328)         \
    X(DoSmallSlime, 329)           \
    X(NameSquareSlime, 330)        \
    X(DoSquareSlime, 331)          \
    X(NameBigSquareSlime, 332)     \
    X(DoBigSquareSlime, 333)       \
    X(NameCaveBat, 334)            \
    X(DoCaveBat, 335)              \
    X(NameBlackBat, 336)           \
    X(DoBlackBat, 337)             \
    X(NameSlimeCave, 338)          \
    X(DoSlimeCave, 339)            \
    X(NameAncientSlime, 340)       \
    X(DoAncientSlime, 341)         \
    X(NameBarrel, 342)             \
    X(DoBarrel, 343)               \
    X(NameStone, 344)              \
    X(DoStone, 345)                \
    X(NameIronOre, 346)            \
    X(DoIronOre, 347)              \
    X(NameWall, 348)               \
    X(DoWall, 349)                 \
    X(NameFountain, 350)           \
    X(DoFountain, 351)             \
    X(NameBomb, 352)               \
    X(DoBomb, 353)                 \
    X(NameColorBomb, 354)          \
    X(DoColorBomb, 355)            \
    X(NameHidden, 356)             \
    X(DoHidden, 357)               \
    X(StageLoadFailedTitle, 600)   \
    X(StageLoadFailedInfo, 601)    \
    X(BoardReshuffle, 602)         \
    X(BoardCrumble, 603)           \
    X(HeartsLeft, 720)             \
    X(GoToCabin, 721)              \
    X(CabinHeld, 722)              \
    X(CabinNotBuilt, 723)          \
    X(WoundFromSide, 740)          \
    X(WoundFromSideColour, 741)    \
    X(SideUp, 742)                 \
    X(SideDown, 743)               \
    X(Unhurtable, 744)             \
    X(BombCount, 745)              \
    X(ColorBombCount, 746)         \
    X(ContinueGame, 747)           \
    X(SoundUnavailable, 748)       \
    X(GateLocked, 749)             \
    X(Area1Name, 750)              \
    X(Area2Name, 751)              \
    X(MoreGatesAbove, 752)         \
    X(LotBuilds, 753)              \
    X(LotNeedsBlueprint, 754)      \
    X(LotNeedsMaterials, 755)      \
    X(WarehouseEmpty, 756)
LIUYAN_ENUM(UIText, LIUYAN_U_I_TEXT_MEMBERS)

#define LIUYAN_ITEM_TEXT_MEMBERS(X) \
    X(Blueprint, 0)                 \
    X(Building, 1)                  \
    X(CabinBlueprint, 101)          \
    X(BlacksmithBlueprint, 102)     \
    X(LuckyHouseBlueprint, 103)     \
    X(ClothHouseBlueprint, 104)     \
    X(IronSwordBlueprint, 201)      \
    X(MinerSwordBlueprint, 202)     \
    X(BucklerBlueprint, 301)        \
    X(BlueGem, 601)                 \
    X(RedGem, 602)                  \
    X(GreenGem, 603)                \
    X(YellowGem, 604)               \
    X(Wood, 605)                    \
    X(Stone, 606)                   \
    X(Mucus, 607)                   \
    X(Cloth, 608)                   \
    X(Coin, 609)                    \
    X(IronStone, 610)               \
    X(Copper, 611)                  \
    X(BrokenEmblem, 612)            \
    X(BatClaw, 613)                 \
    X(BatWing, 614)                 \
    X(WareHouse, 1001)              \
    X(WareHouseDesc, 1002)          \
    X(Cabin, 1011)                  \
    X(CabinDesc, 1012)              \
    X(Blacksmith, 1021)             \
    X(BlacksmithDesc, 1022)         \
    X(ClothShop, 1031)              \
    X(ClothShopDesc, 1032)          \
    X(LuckyHouse, 1041)             \
    X(LuckyHouseDesc, 1042)
LIUYAN_ENUM(ItemText, LIUYAN_ITEM_TEXT_MEMBERS)

#define LIUYAN_EQUIPMENT_TEXT_MEMBERS(X) \
    X(None, 0)                           \
    X(IronSword, 1)                      \
    X(IronSwordBasicDesc, 2)             \
    X(IronSwordAdvanceDesc, 3)           \
    X(IronSwordActiveDesc, 4)            \
    X(Buckler, 11)                       \
    X(BucklerBasicDesc, 12)              \
    X(BucklerAdvanceDesc, 13)            \
    X(BucklerActiveDesc, 14)
LIUYAN_ENUM(EquipmentText, LIUYAN_EQUIPMENT_TEXT_MEMBERS)

// Which table a labelled widget reads; equipment texts are used from code only.
#define LIUYAN_LOCAL_TYPE_MEMBERS(X) \
    X(GemText, 0)                    \
    X(UIText, 1)                     \
    X(ItemText, 2)
LIUYAN_ENUM(LocalType, LIUYAN_LOCAL_TYPE_MEMBERS)

// The game's texts. One language, fixed tables, no text files.
class Local {
public:
    // A code outside the enumeration answers with its decimal digits.
    static std::string GetGemLocal(GemText str);
    // Returns the text with its markers still in place: RoundCount gives "第{0}回合", and putting the
    // round number in is up to the caller. A text without markers, such as Confirm, can be shown
    // as it is. The codes of UIText are grouped with gaps and are not listed in rising order, so
    // they must not be used as array indexes or walked through by counting up; go by the member
    // names.
    static std::string GetUILocal(UIText str);
    // Takes the same type as ItemBase::DisplayName, so a template's name field can be passed
    // directly. An item's name does not lead to its description: CabinDesc is a key of its own and
    // has to be asked for separately. ItemText codes are unrelated to those of MaterialType and
    // BuildingEnum, even where the names agree: Wood is 605 here and 5 in MaterialType, so passing
    // a cast material code would answer "5" instead of 木头.
    static std::string GetItemLocal(ItemText str);
    // EquipmentText::None has no text and answers with its own name, "None".
    static std::string GetEquiepmentLocal(EquipmentText str);
};
