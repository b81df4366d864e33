/*
 * Runs the save layer against real files: each test stores records through UserData or plants raw
 * bytes, then checks what the getters return and what lies in the folder afterwards. Planted
 * content goes through Sealed and stored content through Plain, so both use the key the game
 * itself has in use. A getter can also write, storing defaults or restoring a copy, which is why a
 * plain read is often the action under test. The fixture gives each test new folders, and loops
 * that plant the same file again clear the save folder themselves.
 */
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <regex>

#include "game/progress/Local.h"
#include "tests/game/progress/SaveFixture.h"

namespace {

struct DefaultFile {
    // Starts with a slash because PathOf appends it to the folder path by plain concatenation.
    const char* file;
    // Compared as an exact string, so the order of members and the lack of spaces are part of what
    // is expected.
    const char* json;
};

// The defaults as the save format describes them, member by member.
const DefaultFile kDefaults[] = {
    {"/main1.mm", R"({"areaList":[]})"},
    {"/main2.mm", R"({"HPMax":3,"HP":3,"ShieldMax":0,"Shield":0,"Attack":0,"AttackRange":1})"},
    {"/main3.mm", R"({"mateList":[]})"},
    {"/main4.mm", R"({"list":[]})"},
    {"/main5.mm", R"({"pointList":[]})"},
    {"/main6.mm", R"({"list":[],"Weapon":"","Shield":"","Armor":"","Helmet":""})"},
};

// The results are dropped because the side effect counts: a getter that finds no file writes its
// defaults. One call per entry of kDefaults, so a new save file needs a line in both.
void LoadAll() {
    UserData::GetStageRecord();
    UserData::GetPlayerBasic();
    UserData::GetPlayerItem();
    UserData::GetBuildingList();
    UserData::GetRedPointList();
    UserData::GetEquipmentList();
}

// The fixed values differ from the defaults (HPMax 6 against 3, AttackRange 2 against 1), so a
// record read from a save can be told from a reset one. Callers pass an hp other than 3 for the
// same reason.
PlayerBasicModel Player(int hp, int attack) {
    PlayerBasicModel m;
    m.HPMax = 6;
    m.HP = hp;
    m.ShieldMax = 2;
    m.Shield = 1;
    m.Attack = attack;
    m.AttackRange = 2;
    return m;
}

}  // namespace

using SaveFilesTest = SaveFixture;

TEST_F(SaveFilesTest, FreshFolderGetsSixFilesOfDefaultsInOneLineOfBase64) {
    LoadAll();
    ASSERT_TRUE(FileHelper::IsDirectoryExists(eng::DataFolder::Data().string() + "/Processes"));
    // Leaves no room for line breaks or spaces, so the whole file has to be one unbroken run of
    // Base64.
    const std::regex base64("^[A-Za-z0-9+/]+={0,2}$");
    for (auto& d : kDefaults) {
        SCOPED_TRACE(d.file);
        std::string raw = ReadRaw(PathOf(d.file));
        EXPECT_TRUE(std::regex_match(raw, base64));
        // Base64 writes 4 characters for each 3 bytes and pads the last group, so a whole text has
        // a length divisible by 4.
        EXPECT_EQ(raw.size() % 4, 0u);
        EXPECT_EQ(Plain(PathOf(d.file)), d.json);
        struct stat st {};
        ASSERT_EQ(::stat(PathOf(d.file).c_str(), &st), 0);
        // 077 is octal and selects the group and other permission bits: mode 0600 gives 0 and
        // passes, 0644 gives 044 and fails.
        EXPECT_EQ(st.st_mode & 077, 0u) << "save readable by others";
    }
    EXPECT_TRUE(eng::Log::Contains(UserData::DirPath()));
}

// Compares the whole text, so renumbering an enumerator or moving a member fails here. Saves
// already on a player's disk hold the numbers, for instance 3 for Finished and 1001 for
// BuildingBlueprint.
TEST_F(SaveFilesTest, RecordsAreStoredInTheirOrderWithCodesForEnumerations) {
    StagesRecordModel stages;
    // A reference to an element inside the list. Adding the second area may move the elements, so
    // this one is filled completely before that.
    auto& area = stages.AreaList().emplace_back();
    area.Area = 1;
    area.StageList().push_back({StageStatus::Finished, 1, "drunk"});
    area.StageList().push_back({StageStatus::Unlocked, 2, ""});
    stages.AreaList().emplace_back().Area = 2;

    BuildingListModel buildings;
    buildings.List().push_back({"Cabin", 1});

    RedPointsModel points;
    points.PointList().push_back({"CabinBlueprint", ItemType::BuildingBlueprint});

    EquipmentsModel equipment;
    equipment.List().push_back({"IronSword", 1, 0});
    equipment.Weapon = "IronSword";

    struct Case {
        const char* file;
        // The lambdas capture the records above by reference and run only in the loop below, so
        // those records have to stay alive and unchanged until then.
        std::function<bool()> save;
        const char* json;
    };
    const Case cases[] = {
        {"/main1.mm", [&] { return UserData::SaveStage(stages); },
         R"({"areaList":[{"Area":1,"stageList":[{"Status":3,"Stage":1,"Tag":"drunk"},)"
         R"({"Status":2,"Stage":2,"Tag":""}]},{"Area":2,"stageList":[]}]})"},
        {"/main2.mm", [&] { return UserData::SavePlayerBasic(Player(4, 2)); },
         R"({"HPMax":6,"HP":4,"ShieldMax":2,"Shield":1,"Attack":2,"AttackRange":2})"},
        {"/main4.mm", [&] { return UserData::SaveBuilding(buildings); },
         R"({"list":[{"BuildingKey":"Cabin","BuildingLevel":1}]})"},
        {"/main5.mm", [&] { return UserData::SaveRedpoint(points); },
         R"({"pointList":[{"Name":"CabinBlueprint","PointType":1001}]})"},
        {"/main6.mm", [&] { return UserData::SaveEquipmentList(equipment); },
         R"({"list":[{"EquipmentKey":"IronSword","EquipmentLevel":1,"ActiveNum":0}],)"
         R"("Weapon":"IronSword","Shield":"","Armor":"","Helmet":""})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Stops the test at a failed save, since comparing the text of a file that was not written
        // would only hide the cause.
        ASSERT_TRUE(c.save());
        EXPECT_EQ(Plain(PathOf(c.file)), c.json);
    }
}

TEST_F(SaveFilesTest, EveryRecordComesBackAsSaved) {
    StagesRecordModel stages;
    auto& area = stages.AreaList().emplace_back();
    area.Area = 3;
    // The tag is outside ASCII, so the round trip also covers multi-byte text through JSON,
    // encryption and Base64.
    area.StageList().push_back({StageStatus::Finished, 7, "泉水"});
    ASSERT_TRUE(UserData::SaveStage(stages));
    ASSERT_TRUE(UserData::SavePlayerBasic(Player(5, 3)));
    BuildingListModel buildings;
    buildings.List().push_back({"Blacksmith", 1});
    ASSERT_TRUE(UserData::SaveBuilding(buildings));
    RedPointsModel points;
    points.PointList().push_back({"BucklerBlueprint", ItemType::ShieldBlueprint});
    ASSERT_TRUE(UserData::SaveRedpoint(points));
    EquipmentsModel equipment;
    equipment.List().push_back({"Buckler", 1, 0});
    equipment.Shield = "Buckler";
    // Armor and Helmet name nothing in the equipment list and Weapon stays empty: the slots have
    // to come back as the strings they were, without being checked against the list.
    equipment.Armor = "A";
    equipment.Helmet = "H";
    ASSERT_TRUE(UserData::SaveEquipmentList(equipment));

    // Drops the state in memory, as a restart would, so the values below have to come from the
    // files.
    UserData::Reset();
    auto s = UserData::GetStageRecord();
    ASSERT_EQ(s.AreaList().size(), 1u);
    EXPECT_EQ(s.AreaList()[0].Area, 3);
    ASSERT_EQ(s.AreaList()[0].StageList().size(), 1u);
    auto& st = s.AreaList()[0].StageList()[0];
    EXPECT_EQ(st.Status, StageStatus::Finished);
    EXPECT_EQ(st.Stage, 7);
    EXPECT_EQ(st.Tag, "泉水");

    auto p = UserData::GetPlayerBasic();
    // Comparing all six numbers at once shows the whole record when one is wrong. Player(5, 3)
    // gives 6, 5, 2, 1, 3, 2 in this order.
    EXPECT_EQ(std::vector<int>({p.HPMax, p.HP, p.ShieldMax, p.Shield, p.Attack, p.AttackRange}),
              std::vector<int>({6, 5, 2, 1, 3, 2}));

    auto b = UserData::GetBuildingList();
    ASSERT_EQ(b.List().size(), 1u);
    EXPECT_EQ(b.List()[0].BuildingKey, "Blacksmith");
    EXPECT_EQ(b.List()[0].BuildingLevel, 1);

    auto r = UserData::GetRedPointList();
    ASSERT_EQ(r.PointList().size(), 1u);
    EXPECT_EQ(r.PointList()[0].Name, "BucklerBlueprint");
    EXPECT_EQ(r.PointList()[0].PointType, ItemType::ShieldBlueprint);

    auto e = UserData::GetEquipmentList();
    ASSERT_EQ(e.List().size(), 1u);
    EXPECT_EQ(e.List()[0].EquipmentKey, "Buckler");
    EXPECT_EQ(e.List()[0].EquipmentLevel, 1);
    EXPECT_EQ(e.Shield, "Buckler");
    EXPECT_EQ(e.Weapon, "");
    EXPECT_EQ(e.Armor, "A");
    EXPECT_EQ(e.Helmet, "H");
}

TEST_F(SaveFilesTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The key has to exist before anything is sealed, so that the getters later decrypt with the
    // same one.
    ASSERT_TRUE(FileHelper::KeyReady());
    // ShieldMax and AttackRange are left out and have to read as 0 and 1, while Mana and the
    // nested Extra have to be skipped without upsetting the members around them.
    WriteRaw(PathOf("/main2.mm"), Sealed(R"({"HPMax":5,"HP":2,"Mana":9,"Extra":{"a":[1]}})"));
    WriteRaw(PathOf("/main1.mm"), Sealed(R"({"areaList":[{"Area":2,"Unknown":true,"stageList":[{"Stage":4}]}]})"));

    auto p = UserData::GetPlayerBasic();
    EXPECT_EQ(p.HPMax, 5);
    EXPECT_EQ(p.HP, 2);
    EXPECT_EQ(p.ShieldMax, 0);
    EXPECT_EQ(p.AttackRange, 1);

    auto s = UserData::GetStageRecord();
    ASSERT_EQ(s.AreaList().size(), 1u);
    ASSERT_EQ(s.AreaList()[0].StageList().size(), 1u);
    EXPECT_EQ(s.AreaList()[0].StageList()[0].Stage, 4);
    EXPECT_EQ(s.AreaList()[0].StageList()[0].Status, StageStatus::None);
    // A file with missing or extra members still counts as readable, so it must not be treated as
    // damaged.
    EXPECT_TRUE(KeptAside("/main1.mm").empty());
    EXPECT_TRUE(KeptAside("/main2.mm").empty());
}

// Every kind of damage, in the file and in its previous copy: a good copy
// comes back, else defaults; damaged bytes are kept aside, never deleted; the
// player is told; defaults never become a previous copy.
TEST_F(SaveFilesTest, DamagedInputsComeBackFromTheCopyOrStartAgainAndAreKeptAside) {
    ASSERT_TRUE(FileHelper::KeyReady());
    const std::string otherKey = "0123456789abcdefghijklmnopqrstuv";
    // Guards the "another key" case, which would prove nothing if both keys were equal.
    ASSERT_NE(otherKey, KeyInUse());
    // HP 2 and HPMax 6 both differ from the defaults of 3, so the result shows which source was
    // used.
    const std::string good = Sealed(R"({"HPMax":6,"HP":2})");
    const std::optional<std::string> none;
    struct Case {
        const char* name;
        // No value means the file is not there, while an empty string means a file of zero bytes.
        // The two end differently: only a file that exists can be kept aside.
        std::optional<std::string> main, bak;
        int hp;  // 3: defaults, 2: the copy
        // Text the log must hold after the read, given for the cases where a number is out of
        // range.
        const char* logged = "";
    };
    // The cuts fail at different layers. Ten characters are no whole number of Base64 groups of 4,
    // so decoding stops there. Twenty-four characters decode well, but to 18 bytes, which is no
    // multiple of a Rijndael block of 16. 4294967296 is 2 to the power of 32, one more than 32
    // bits can hold. The range cases decrypt and parse, and are turned down for their values
    // alone.
    const Case cases[] = {
        {"empty file", "", none, 3},
        {"not Base64", "this is *not* base64!", none, 3},
        {"truncated Base64", Sealed(R"({"HPMax":9})").substr(0, 10), none, 3},
        {"truncated ciphertext", Sealed(R"({"HPMax":9,"HP":9,"Shield":0})").substr(0, 24), none, 3},
        {"another key", FileHelper::RijndaelEncrypt(R"({"HPMax":9})", otherKey), none, 3},
        {"bad JSON", Sealed(R"({"HPMax":9,)"), none, 3},
        {"no record", Sealed("null"), none, 3},
        {"not an object", Sealed("[1,2,3]"), none, 3},
        {"wrong member type", Sealed(R"({"HPMax":"nine"})"), none, 3},
        {"number beyond 32 bits", Sealed(R"({"HPMax":4294967296})"), none, 3},
        // Numbers a battle cannot live with (a heart per hit point, attack added per link).
        {"hit points beyond a battle's", Sealed(R"({"HPMax":2147483647,"HP":2147483647})"), good, 2,
         "member 'HPMax' is 2147483647, not 0 to 99"},
        {"attack beyond a battle's", Sealed(R"({"HPMax":3,"Attack":2147483647})"), none, 3, "member 'Attack'"},
        {"negative shield", Sealed(R"({"Shield":-1})"), none, 3, "member 'Shield'"},
        {"damaged with a good copy", "garbage", good, 2},
        {"missing with a good copy", none, good, 2},
        {"both damaged", "garbage", "more garbage", 3},
        {"missing with a damaged copy", none, "more garbage", 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the save folder is emptied. The key must survive, because the texts in the table
        // were sealed with it before the loop began.
        std::filesystem::remove_all(UserData::DirPath());
        UserData::Reset();
        NoticeBoard::Reset();
        ASSERT_TRUE(FileHelper::KeyReady());
        const std::string main = PathOf("/main2.mm");
        // Asks whether there is a value, not whether it is empty, so the "empty file" case does
        // write its file.
        if (c.main) WriteRaw(main, *c.main);
        if (c.bak) WriteRaw(main + ".bak", *c.bak);

        // Cleared just before the read, so a member named in an earlier case cannot satisfy the
        // check.
        eng::Log::Clear();
        auto p = UserData::GetPlayerBasic();
        EXPECT_TRUE(eng::Log::Contains(c.logged)) << "the log names the member";
        EXPECT_EQ(p.HP, c.hp);
        EXPECT_EQ(p.HPMax, c.hp == 2 ? 6 : 3);
        auto aside = KeptAside("/main2.mm");
        // Each main file in the table is unusable, so one that exists is kept aside exactly once,
        // and a missing one leaves nothing to keep.
        ASSERT_EQ(aside.size(), c.main ? 1u : 0u);
        if (c.main) {
            EXPECT_EQ(ReadRaw(aside[0]), *c.main);
            // The stamp is eight digits, a dash and six digits. The closing $ also rules out a
            // name that still carries a temporary ending.
            EXPECT_TRUE(std::regex_search(aside[0], std::regex(R"(main2\.mm\.damaged-\d{8}-\d{6}$)")));
        }
        // A copy was given and yet defaults came back, so the copy was unusable too. "both
        // damaged" gives true, "damaged with a good copy" has hp 2 and gives false.
        const bool badCopy = c.bak && c.hp == 3;
        EXPECT_EQ(KeptAside("/main2.mm.bak").size(), badCopy ? 1u : 0u);
        ASSERT_TRUE(NoticeBoard::HasPending());
        EXPECT_EQ(NoticeBoard::Take().Title,
                  Local::GetUILocal(c.hp == 2 ? UIText::SaveRestoredTitle : UIText::SaveResetTitle));
        // The damaged file has been moved by now, so this second read answers from what the first
        // one stored.
        EXPECT_EQ(UserData::GetPlayerBasic().HP, c.hp) << "the answer was written back";

        // A save normally turns the file it replaces into the previous copy. After a reset that
        // file holds only defaults, and after a restore it holds HP 2, which is what the two
        // branches tell apart.
        ASSERT_TRUE(UserData::SavePlayerBasic(Player(5, 0)));
        if (c.hp == 3) {
            EXPECT_FALSE(FileHelper::IsFileExists(main + ".bak")) << "defaults became a previous copy";
        } else {
            EXPECT_EQ(FileHelper::GetData<PlayerBasicModel>(main + ".bak").HP, 2);
        }
    }
}

TEST_F(SaveFilesTest, DamagedFileComesBackFromItsPreviousCopy) {
    // Two saves are needed: the first has nothing to copy, and the second moves HP 2 into the
    // previous copy while the file gets HP 4.
    ASSERT_TRUE(UserData::SavePlayerBasic(Player(2, 1)));
    ASSERT_TRUE(UserData::SavePlayerBasic(Player(4, 1)));
    WriteRaw(PathOf("/main2.mm"), "garbage");

    auto p = UserData::GetPlayerBasic();
    EXPECT_EQ(p.HP, 2) << "the copy before the last save";
    EXPECT_EQ(p.HPMax, 6);
    EXPECT_EQ(KeptAside("/main2.mm").size(), 1u);
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 2) << "restored copy written back";
}

TEST_F(SaveFilesTest, DamagedFileAndDamagedCopyAreBothKeptAside) {
    ASSERT_TRUE(UserData::SavePlayerBasic(Player(2, 1)));
    ASSERT_TRUE(UserData::SavePlayerBasic(Player(4, 1)));
    WriteRaw(PathOf("/main2.mm"), "garbage");
    WriteRaw(PathOf("/main2.mm.bak"), "more garbage");

    // Neither file reads, so the answer is the default 3, not the 4 or 2 that were saved.
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 3);
    EXPECT_EQ(KeptAside("/main2.mm").size(), 1u);
    EXPECT_EQ(KeptAside("/main2.mm.bak").size(), 1u);
}

TEST_F(SaveFilesTest, SaveOverAFileThatDoesNotReadKeepsItAside) {
    ASSERT_TRUE(FileHelper::KeyReady());
    WriteRaw(PathOf("/main4.mm"), "garbage");
    BuildingListModel b;
    b.List().push_back({"Cabin", 1});
    // No getter ran before this, so the save itself has to look at the old file before replacing
    // it.
    ASSERT_TRUE(UserData::SaveBuilding(b));
    auto aside = KeptAside("/main4.mm");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadRaw(aside[0]), "garbage");
    EXPECT_FALSE(FileHelper::IsFileExists(PathOf("/main4.mm.bak"))) << "an unreadable file is no previous copy";
}

// Each state a save can be cut off in: the previous copy half written, the new
// file half or fully written to its temporary name, or the rename done.
TEST_F(SaveFilesTest, InterruptedSaveLeavesOldOrNewContent) {
    const auto oldText = FileHelper::SerializeObject(Player(2, 0));
    const auto newText = FileHelper::SerializeObject(Player(5, 0));
    struct Case {
        const char* step;
        // Each flag plants one leftover. The partial and the full temporary file share the name
        // ending in .tmp, so a case sets at most one of them.
        bool bakTmp, bakDone, mainTmpPartial, mainTmpFull, renamed;
        int expectHp;
    };
    const Case cases[] = {
        {"copy half written", true, false, false, false, false, 2},
        {"copy written", false, true, false, false, false, 2},
        {"new file half written", false, true, true, false, false, 2},
        {"new file written, not renamed", false, true, false, true, false, 2},
        {"renamed", false, true, false, false, true, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.step);
        std::filesystem::remove_all(UserData::DirPath());
        const auto main = PathOf("/main2.mm");
        WriteRaw(main, Sealed(oldText));
        // Seven characters here and nine below are no multiple of 4, so neither fragment would
        // decode if a reader picked it up.
        if (c.bakTmp) WriteRaw(main + ".bak.tmp", Sealed(oldText).substr(0, 7));
        if (c.bakDone) WriteRaw(main + ".bak", Sealed(oldText));
        if (c.mainTmpPartial) WriteRaw(main + ".tmp", Sealed(newText).substr(0, 9));
        if (c.mainTmpFull) WriteRaw(main + ".tmp", Sealed(newText));
        // Overwrites the old content written above, which leaves the state after a rename, so it
        // has to come after that write.
        if (c.renamed) WriteRaw(main, Sealed(newText));

        // Even a complete temporary file does not count until it is renamed: "new file written,
        // not renamed" still gives 2, and only "renamed" gives 5.
        EXPECT_EQ(UserData::GetPlayerBasic().HP, c.expectHp);
        EXPECT_TRUE(KeptAside("/main2.mm").empty());
        // A later save goes through despite the leftovers.
        ASSERT_TRUE(UserData::SavePlayerBasic(Player(6, 0)));
        EXPECT_EQ(UserData::GetPlayerBasic().HP, 6);
    }
}

TEST_F(SaveFilesTest, FailedWriteReportsFailureAndLeavesTheOldFile) {
    ASSERT_TRUE(UserData::SavePlayerBasic(Player(2, 0)));
    const auto main = PathOf("/main2.mm");
    const auto before = ReadRaw(main);
    // Blocks the temporary file even for root.
    std::filesystem::create_directories(main + ".tmp/x");

    // The temporary name is now a folder with something in it, so it can neither be opened as a
    // file nor removed by a simple delete.
    eng::Log::Clear();
    EXPECT_FALSE(UserData::SavePlayerBasic(Player(5, 0)));
    // Compares the stored bytes, so even rewriting the same record would have to produce identical
    // text to pass.
    EXPECT_EQ(ReadRaw(main), before);
    EXPECT_TRUE(eng::Log::Contains("save failed"));
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 2);
}

TEST_F(SaveFilesTest, SaveIntoAFolderThatCannotBeMadeReportsFailure) {
    UserData::Reset();
    // /proc takes no new folders, whatever the user's rights, so creating the save folder has to
    // fail.
    eng::DataFolder::SetDataOverride("/proc/liuyan-no-such-folder");
    // Holds even here, so the failure below comes from the folder and not from a missing key.
    ASSERT_TRUE(FileHelper::KeyReady());
    EXPECT_FALSE(UserData::SavePlayerBasic(Player(5, 0)));
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 3) << "defaults in memory when nothing can be stored";
}

TEST_F(SaveFilesTest, ReadersIgnoreWhiteSpaceInTheBase64) {
    ASSERT_TRUE(UserData::SavePlayerBasic(Player(4, 0)));
    auto raw = ReadRaw(PathOf("/main2.mm"));
    // Puts a space in front, a line break after the first 8 characters and one at the end. The
    // game writes a single line, but a file wrapped by another tool has to read the same.
    WriteRaw(PathOf("/main2.mm"), " " + raw.substr(0, 8) + "\r\n" + raw.substr(8) + "\n");
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 4);
    // Shows that the text was read directly, not treated as damaged first.
    EXPECT_TRUE(KeptAside("/main2.mm").empty());
}
