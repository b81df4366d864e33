/*
 * Monster waves are checked from the bare conditions up to a board refill. The first tests call
 * the static EnemyWaves functions with waves built in code; later ones ask a stage, which passes
 * in its own round, birth and kill totals and its cap on living monsters. Draws are random, so the
 * tests either use ranges that cover 0 to 99 or read the draws back from the log. A wave's Status
 * is kept inside the wave and changes during the calls, so the order of the calls in a test
 * matters.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/stages/MultPowerStage.h"
#include "game/stages/SinglePowerStage.h"
#include "tests/game/battle/BattleTestKit.h"

namespace {

// Both ends of the range belong to it: 0 to 99 matches every draw, and 0 to 50 still matches 50.
EnemyContent Entry(const eng::TemplateRef<EnemyBase>& t, int from, int to) {
    EnemyContent c;
    c.enemy = t;
    c.rate = {from, to};
    return c;
}

// Status isn't set here, so a new wave begins in its default state, Wait.
EnemyStageContent Wave(EnemyContentType born, int bornNum, EnemyContentOverType over, int overNum,
                       std::vector<EnemyContent> group) {
    EnemyStageContent w;
    w.bornCondition = born;
    w.bornConditionNum = bornNum;
    w.overCondition = over;
    w.overConditionNum = overNum;
    w.EnemyGroup = std::move(group);
    return w;
}

class WaveFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        slime = Tpl("Prefabs/Battle/Enemies/NormalSlime");
        bat = Tpl("Prefabs/Battle/Enemies/CaveBat");
    }
    eng::TemplateRef<EnemyBase> slime, bat;

    // Counts the entries that refer to the same template; entries left empty by an unmatched draw
    // don't count towards a monster.
    static int Count(const std::vector<eng::TemplateRef<ObjectBase>>& answer, const eng::TemplateRef<>& t) {
        int n = 0;
        for (auto& a : answer)
            if (a.tpl == t.tpl) ++n;
        return n;
    }
    // The draws a MultPowerStage logged, in order.
    static std::vector<int> Draws() {
        // The whole log is read, so a test has to clear it just before the call whose draws it
        // wants. The number starts after the 7 characters of the prefix.
        std::vector<int> out;
        for (auto& l : eng::Log::Lines())
            if (l.rfind("random:", 0) == 0) out.push_back(std::stoi(l.substr(7)));
        return out;
    }
};

// The single num serves as both the start and the end number of the wave, so one row checks both
// comparisons.
struct ConditionCase {
    const char* name;
    EnemyContentType born;
    EnemyContentOverType over;
    int num;
    int enemyBorn, kills, round;
    bool starts, ends;
};

class ConditionTest : public ::testing::TestWithParam<ConditionCase> {};

// The two checks are independent of Status and of each other: a wave can meet its end condition
// without meeting its start condition, as with 6 births against 5 in round 0.
TEST_P(ConditionTest, ConditionsCompareTheStageTotalsStrictly) {
    const ConditionCase& c = GetParam();
    EnemyStageContent w = Wave(c.born, c.num, c.over, c.num, {});
    EXPECT_EQ(EnemyWaves::CheckStartContent(w, c.enemyBorn, c.kills, c.round), c.starts);
    EXPECT_EQ(EnemyWaves::CheckFinishContent(w, c.enemyBorn, c.kills, c.round), c.ends);
}

constexpr auto kRound = EnemyContentType::AfterRound;
constexpr auto kKill = EnemyContentType::AfterAllKill;
constexpr auto kOverRound = EnemyContentOverType::AfterRound;
constexpr auto kOverBorn = EnemyContentOverType::AfterBorn;
constexpr auto kOverKill = EnemyContentOverType::AfterAllKill;

// Each pair of rows sits on both sides of a limit: 6 births are more than 5 and end the wave, 5
// are not. In the last row the totals of 9 would pass the number 0, but an enum value outside the
// known ones never holds. The row names become test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    ::testing::Values(ConditionCase{"RoundZeroStartsInRoundOne", kRound, kOverRound, 0, 0, 0, 1, true, true},
                      ConditionCase{"RoundZeroNotBefore", kRound, kOverRound, 0, 0, 0, 0, false, false},
                      ConditionCase{"BornFiveEndsAtTheSixth", kRound, kOverBorn, 5, 6, 0, 0, false, true},
                      ConditionCase{"BornFiveNotAtTheFifth", kRound, kOverBorn, 5, 5, 0, 9, true, false},
                      ConditionCase{"KillsStartAndEnd", kKill, kOverKill, 1, 0, 2, 0, true, true},
                      ConditionCase{"OneKillIsNotMoreThanOne", kKill, kOverKill, 1, 9, 1, 9, false, false},
                      ConditionCase{"UnknownValuesNeverHold", static_cast<EnemyContentType>(7),
                                    static_cast<EnemyContentOverType>(7), 0, 9, 9, 9, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With start number 0 and end number 2, round 0 leaves the wave waiting, round 1 makes it active
// and round 3 ends it; going back to round 0 changes nothing. When both numbers are 0, round 1
// meets both conditions, and a single call goes from Wait to Finish.
TEST_F(WaveFixture, AStatusMovesForwardOnlyAndMayPassActiveInOneUpdate) {
    EnemyStageContent w = Wave(kRound, 0, kOverRound, 2, {});
    EnemyWaves::checkStatus(w, 0, 0, 0);
    EXPECT_EQ(w.Status, EnemyContentStatus::Wait);
    EnemyWaves::checkStatus(w, 0, 0, 1);
    EXPECT_EQ(w.Status, EnemyContentStatus::Active);
    EnemyWaves::checkStatus(w, 0, 0, 3);
    EXPECT_EQ(w.Status, EnemyContentStatus::Finish);
    EnemyWaves::checkStatus(w, 0, 0, 0);
    EXPECT_EQ(w.Status, EnemyContentStatus::Finish) << "never goes back";
    EnemyStageContent quick = Wave(kRound, 0, kOverRound, 0, {});
    EnemyWaves::checkStatus(quick, 0, 0, 1);
    EXPECT_EQ(quick.Status, EnemyContentStatus::Finish);
}

// The expected entries are the smaller of the free cells and the cap of 3 less the living, never
// below zero: 5 cells with 1 alive give 2, and 4 alive give 0, not -1.
struct CapCase {
    const char* name;
    int blank;
    int alive;
    size_t entries;
};

class CapTest : public WaveFixture, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapTest, TheAnswerHasRoomForAsManyAsTheCapAllows) {
    const CapCase& c = GetParam();
    // The range covers every draw, so the size of the answer depends on the room alone and not on
    // chance.
    std::vector<EnemyStageContent> waves = {Wave(kRound, 0, kOverRound, 100, {Entry(slime, 0, 99)})};
    auto answer = EnemyWaves::CheckEnemy(waves, 3, c.blank, c.alive, 0, 0, 1, false);
    EXPECT_EQ(answer.size(), c.entries);
    EXPECT_EQ(Count(answer, slime), static_cast<int>(c.entries));
    EXPECT_EQ(waves[0].Status, c.entries ? EnemyContentStatus::Active : EnemyContentStatus::Wait)
        << "no wave is looked at without room";
}

INSTANTIATE_TEST_SUITE_P(Cases, CapTest,
                         ::testing::Values(CapCase{"CapReached", 5, 3, 0}, CapCase{"OverTheCap", 5, 4, 0},
                                           CapCase{"TwoOfRoom", 5, 1, 2}, CapCase{"FewerCellsThanRoom", 1, 0, 1},
                                           CapCase{"NoFreeCell", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveFixture, EachEntryTakesTheFirstKindWhoseRangeHoldsItsDraw) {
    // 0-50 slime, 40-99 bat overlapping; a second wave checks the gap 80-99.
    auto* go = eng::GameObject::Create("Stage");
    auto* multi = go->AddComponent<MultPowerStage>();
    // The cap is raised so that one call makes 200 draws, enough to make a miss of the overlap or
    // the gap practically impossible.
    multi->EnemySameTime = 200;
    multi->Round = 1;
    multi->enemies = {Wave(kRound, 0, kOverRound, 100, {Entry(slime, 0, 50), Entry(bat, 40, 99)})};
    eng::Log::Clear();
    auto answer = multi->CheckEnemy(200, 0);
    auto draws = Draws();
    ASSERT_EQ(draws.size(), 200u) << "one draw per entry, logged";
    bool overlapSeen = false;
    for (size_t i = 0; i < draws.size(); ++i) {
        ASSERT_GE(draws[i], 0);
        ASSERT_LE(draws[i], 99);
        // Entry i belongs to draw i. Draws of 40 to 50 fit both ranges and must give the slime,
        // because it stands first in the group.
        EXPECT_EQ(answer[i].tpl, (draws[i] <= 50 ? slime : bat).tpl) << draws[i];
        overlapSeen |= draws[i] >= 40 && draws[i] <= 50;
    }
    EXPECT_TRUE(overlapSeen);

    multi->enemies = {Wave(kRound, 0, kOverRound, 100, {Entry(slime, 0, 59), Entry(bat, 60, 79)})};
    // Without a second clear, Draws would return the 200 earlier numbers first and the indexes
    // would no longer match the new answer.
    eng::Log::Clear();
    answer = multi->CheckEnemy(200, 0);
    draws = Draws();
    int gaps = 0;
    for (size_t i = 0; i < draws.size(); ++i)
        if (draws[i] >= 80) {
            EXPECT_FALSE(answer[i]) << "a draw of " << draws[i] << " gives nothing";
            ++gaps;
        }
    EXPECT_GT(gaps, 0);
}

// The draw still happens in SinglePowerStage, as the three entries show; it just leaves no line in
// the log.
TEST_F(WaveFixture, OnlyTheMultiColourStageLogsItsDraws) {
    auto* go = eng::GameObject::Create("Stage");
    auto* single = go->AddComponent<SinglePowerStage>();
    single->Round = 1;
    single->enemies = {Wave(kRound, 0, kOverRound, 100, {Entry(slime, 0, 99)})};
    eng::Log::Clear();
    EXPECT_EQ(single->CheckEnemy(5, 0).size(), 3u) << "the default cap is 3";
    EXPECT_TRUE(Draws().empty());
}

TEST_F(WaveFixture, TheWorkedTwoWaveExample) {
    auto* go = eng::GameObject::Create("Stage");
    auto* s = go->AddComponent<SinglePowerStage>();
    s->EnemySameTime = 3;
    // Wave 1 ends once births pass 2. Wave 2 needs more than one kill, and its end condition is a
    // value outside the known ones, so it can never end.
    s->enemies = {Wave(kRound, 0, kOverBorn, 2, {Entry(slime, 0, 99)}),
                  Wave(kKill, 1, static_cast<EnemyContentOverType>(99), 0, {Entry(bat, 0, 99)})};
    auto& w1 = s->enemies[0];
    auto& w2 = s->enemies[1];
    EXPECT_TRUE(s->CheckEnemy(5, 0).empty()) << "round 0: nothing yet";
    s->Round = 1;
    auto a = s->CheckEnemy(5, 0);
    EXPECT_EQ(Count(a, slime), 3);
    EXPECT_EQ(w2.Status, EnemyContentStatus::Wait) << "a later wave is not looked at while an earlier one is active";
    // Three births already pass the end number, but three living monsters fill the cap, and then
    // the call returns before any status is updated.
    s->EnemyBorn = 3;
    EXPECT_TRUE(s->CheckEnemy(5, 3).empty());
    EXPECT_EQ(w1.Status, EnemyContentStatus::Active) << "without room the ended wave is not updated";
    // With two alive there is room for one, so the waves are looked at again: wave 1 ends at 3
    // births, while 1 kill isn't more than 1 and wave 2 keeps waiting.
    s->EnemyKill = 1;
    EXPECT_TRUE(s->CheckEnemy(5, 2).empty()) << "wave 1 is over, wave 2 needs more than one kill";
    EXPECT_EQ(w1.Status, EnemyContentStatus::Finish);
    EXPECT_EQ(w2.Status, EnemyContentStatus::Wait);
    s->EnemyKill = 2;
    // The second kill starts wave 2, and 3 - 2 alive leaves room for a single bat although five
    // cells are free.
    a = s->CheckEnemy(5, 2);
    EXPECT_EQ(Count(a, bat), 1);
    EXPECT_EQ(w2.Status, EnemyContentStatus::Active);
    s->Round = 500;
    s->EnemyBorn = 500;
    s->EnemyKill = 500;
    EXPECT_EQ(Count(s->CheckEnemy(5, 0), bat), 3) << "an end value that never holds keeps the wave going";
}

TEST_F(WaveFixture, ARefillGivesTheWaveMonstersUpToTheLivingCap) {
    auto* go = eng::GameObject::Create("Stage");
    auto* s = go->AddComponent<SinglePowerStage>();
    s->BATTLE_MANAGER = bm;
    s->Round = 1;
    s->enemies = {Wave(kRound, 0, kOverRound, 100, {Entry(slime, 0, 99)})};
    // The stage has to be in place before the board refills, since the refill takes its monsters
    // from the current stage.
    bridge->CurrentStage = s;
    // The last string is row y = 0, so the hero stands at (0, 0) and the living monster at (2, 1);
    // the other seven cells hold blue gems.
    Build({"BBB", "BBE", "PBB"});
    // Five gems leave; one monster is alive, so two of the five cells get monsters.
    for (auto cell : {BattleIntPair{1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}) At(cell.x, cell.y)->DestorySelf(true, 0);
    board->SetBlockFixed();
    Run(1);
    int slimes = 0, gems = 0;
    for (auto& r : board->ObjList()) {
        if (!r) continue;
        if (r->TemplateKey() == "NormalSlime") ++slimes;
        if (r->ObjectType() == ObjectTypeEnum::BlueGem) ++gems;
    }
    EXPECT_EQ(slimes, 2);
    // Seven gems less the five removed, plus the three cells that the two slimes leave for gems.
    EXPECT_EQ(gems, 7 - 5 + 3);
    EXPECT_EQ(s->EnemyBorn, 2);
    EXPECT_TRUE(eng::Log::Contains("enemy:1"));
    EXPECT_EQ(board->ObjList().size(), 9u);
}

}  // namespace
