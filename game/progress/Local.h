#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

enum class GemText : std::int32_t { GreenName = 0, RedName = 1, BlueName = 2, YellowName = 3 };

enum class UIText : std::int32_t {
    WinStage = 0,
    LoseStage = 1,
    Confirm = 2,
    Reward = 3,
    ExtraReward = 4,
    DrinkFountain = 5,
    DrinkFountainInfo = 6,
    DrinkFountainInfoAgain = 7,
    Config = 8,
    WeaknessUp = 9,
    WeaknessDown = 10,
    WeaknessLeft = 11,
    WeaknessRight = 12,
    Camp = 13,
    Build = 14,
    NotEnoughMaterial = 15,
    Cancel = 16,
    HoldNum = 17,
    Close = 18,
    MakeEquipment = 19,
    SetEquipment = 20,
    UnsetEquipment = 21,
    Blocked = 22,
    QuitBattle = 23,
    RestartBattle = 24,
    ConfirmQuitBattle = 25,
    ConfirmRestartBattle = 26,
    SaveReadTitle = 500,
    SaveReadInfo = 501,
    SaveWriteTitle = 502,
    SaveWriteInfo = 503,
    SaveRestoredTitle = 504,
    SaveRestoredInfo = 505,
    SaveResetTitle = 506,
    SaveResetInfo = 507,
    SaveKeyFormTitle = 508,
    SaveKeyFormInfo = 509,
    SettingsReadTitle = 510,
    SettingsReadInfo = 511,
    SaveKeyLostTitle = 512,
    SaveKeyLostInfo = 513,
    SaveKeyStoreTitle = 514,
    SaveKeyStoreInfo = 515,
    SaveJournalTitle = 516,
    SaveJournalInfo = 517,
    Toturial1 = 201,
    Toturial2 = 202,
    Toturial3 = 203,
    Toturial4 = 204,
    Toturial5 = 205,
    Toturial6 = 206,
    Toturial7 = 207,
    Toturial8 = 208,
    Toturial9 = 209,
    GameSettings = 400,
    MusicVolume = 401,
    EffectVolume = 402,
    Fullscreen = 403,
    FrameRate = 404,
    ScreenShake = 405,
    SwitchOn = 406,
    SwitchOff = 407,
    FrameRate60 = 408,
    FrameRate30 = 409,
    ConfirmQuitGame = 410,
    AlreadyRunning = 411,
    QuitGame = 412,
    RoundCount = 300,
    BossOnBar = 301,
    InfoHp = 302,
    WoundAny = 303,
    WoundBlue = 304,
    WoundRed = 305,
    WoundGreen = 306,
    WoundYellow = 307,
    Unbreakable = 308,
    LoseReasonHp = 309,
    DropsFrom = 310,
    DropsNowhere = 311,
    GemInfo = 312,
    NameNormalSlime = 320,
    DoNormalSlime = 321,
    NameBlueSlime = 322,
    DoBlueSlime = 323,
    NameRedSlime = 324,
    DoRedSlime = 325,
    NameWhiteSlime = 326,
    DoWhiteSlime = 327,
    NameSmallSlime = 328,
    DoSmallSlime = 329,
    NameSquareSlime = 330,
    DoSquareSlime = 331,
    NameBigSquareSlime = 332,
    DoBigSquareSlime = 333,
    NameCaveBat = 334,
    DoCaveBat = 335,
    NameBlackBat = 336,
    DoBlackBat = 337,
    NameSlimeCave = 338,
    DoSlimeCave = 339,
    NameAncientSlime = 340,
    DoAncientSlime = 341,
    NameBarrel = 342,
    DoBarrel = 343,
    NameStone = 344,
    DoStone = 345,
    NameIronOre = 346,
    DoIronOre = 347,
    NameWall = 348,
    DoWall = 349,
    NameFountain = 350,
    DoFountain = 351,
    NameBomb = 352,
    DoBomb = 353,
    NameColorBomb = 354,
    DoColorBomb = 355,
    NameHidden = 356,
    DoHidden = 357,
    StageLoadFailedTitle = 600,
    StageLoadFailedInfo = 601,
    BoardReshuffle = 602,
    BoardCrumble = 603,
    HeartsLeft = 720,
    GoToCabin = 721,
    CabinHeld = 722,
    CabinNotBuilt = 723,
    WoundFromSide = 740,
    WoundFromSideColour = 741,
    SideUp = 742,
    SideDown = 743,
    Unhurtable = 744,
    BombCount = 745,
    ColorBombCount = 746,
    ContinueGame = 747,
    SoundUnavailable = 748,
    GateLocked = 749,
    Area1Name = 750,
    Area2Name = 751,
    MoreGatesAbove = 752,
    LotBuilds = 753,
    LotNeedsBlueprint = 754,
    LotNeedsMaterials = 755,
    WarehouseEmpty = 756,
};

enum class ItemText : std::int32_t {
    Blueprint = 0,
    Building = 1,
    CabinBlueprint = 101,
    BlacksmithBlueprint = 102,
    LuckyHouseBlueprint = 103,
    ClothHouseBlueprint = 104,
    IronSwordBlueprint = 201,
    MinerSwordBlueprint = 202,
    BucklerBlueprint = 301,
    BlueGem = 601,
    RedGem = 602,
    GreenGem = 603,
    YellowGem = 604,
    Wood = 605,
    Stone = 606,
    Mucus = 607,
    Cloth = 608,
    Coin = 609,
    IronStone = 610,
    Copper = 611,
    BrokenEmblem = 612,
    BatClaw = 613,
    BatWing = 614,
    WareHouse = 1001,
    WareHouseDesc = 1002,
    Cabin = 1011,
    CabinDesc = 1012,
    Blacksmith = 1021,
    BlacksmithDesc = 1022,
    ClothShop = 1031,
    ClothShopDesc = 1032,
    LuckyHouse = 1041,
    LuckyHouseDesc = 1042,
};

enum class EquipmentText : std::int32_t {
    None = 0,
    IronSword = 1,
    IronSwordBasicDesc = 2,
    IronSwordAdvanceDesc = 3,
    IronSwordActiveDesc = 4,
    Buckler = 11,
    BucklerBasicDesc = 12,
    BucklerAdvanceDesc = 13,
    BucklerActiveDesc = 14,
};

// Which table a labelled widget reads; equipment texts are used from code only.
enum class LocalType : std::int32_t { GemText = 0, UIText = 1, ItemText = 2 };

// The game's texts. One language, fixed tables, no text files.
class Local {
public:
    // A code outside the enumeration answers with its decimal digits.
    static std::string GetGemLocal(GemText str);
    static std::string GetUILocal(UIText str);
    static std::string GetItemLocal(ItemText str);
    // EquipmentText::None has no text and answers with its own name, "None".
    static std::string GetEquiepmentLocal(EquipmentText str);
};

// Member names, as scenes and templates write the keys.
template <>
struct eng::EnumNames<GemText> {
    static const std::vector<std::pair<GemText, const char*>>& List();
};
template <>
struct eng::EnumNames<UIText> {
    static const std::vector<std::pair<UIText, const char*>>& List();
};
template <>
struct eng::EnumNames<ItemText> {
    static const std::vector<std::pair<ItemText, const char*>>& List();
};
template <>
struct eng::EnumNames<EquipmentText> {
    static const std::vector<std::pair<EquipmentText, const char*>>& List();
};
template <>
struct eng::EnumNames<LocalType> {
    static const std::vector<std::pair<LocalType, const char*>>& List();
};
