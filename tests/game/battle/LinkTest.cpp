/*
 * Checks how touches build, shorten and give up a chain, and what the battle reports about it. The
 * tests call Link on the board for the bare result code, or Onlink on the battle to go through the
 * object information and events as well. A chain starts with the player, carries a link colour and
 * a damage on offer, and each touch depends on what the earlier ones left behind.
 */
#include "tests/game/battle/BattleTestKit.h"

#include "engine/core/GameObject.h"

namespace {

// One touch and the code it must return: 1 starts with the player alone, 2 starts with the touched
// object after the player, 3 appends, 0 refuses, -1 cuts back to a member, -2 gives the chain up,
// and -3 means that no chain could start.
struct Touch {
    int x, y;
    int code;
};

// The length and colour are read after the last touch. Giving up empties the chain but keeps its
// last colour, as PlayerTouchedGivesUp expects; cutting back to a leading monster does reset it to
// None.
struct ChainCase {
    const char* name;
    std::vector<Touch> touches;
    size_t chainLength;
    ObjectTypeEnum linkType;
};

// Row 0 is the bottom row; the player stands at (0, 0).
//   y=2  R B B
//   y=1  B E R
//   y=0  P B R
const std::vector<std::string> kBoard = {"RBB", "BER", "PBR"};

class LinkTest : public BattleFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LinkTest, ResultCodesFollowTheChainRules) {
    Build(kBoard);
    const ChainCase& c = GetParam();
    for (size_t i = 0; i < c.touches.size(); ++i) {
        const Touch& t = c.touches[i];
        EXPECT_EQ(Link(t.x, t.y), t.code) << "touch " << i << " at (" << t.x << ", " << t.y << ")";
    }
    EXPECT_EQ(board->LinkList().size(), c.chainLength);
    EXPECT_EQ(board->CurrentLinkType(), c.linkType);
    // Even when the first touch was on a gem, the player must hold the first place.
    if (!board->LinkList().empty()) {
        EXPECT_EQ(board->LinkList()[0].Get(), board->Player.Get());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, LinkTest,
    ::testing::Values(
        ChainCase{"PlayerAlone", {{0, 0, 1}}, 1, ObjectTypeEnum::None},
        ChainCase{"GemBesidePlayer", {{1, 0, 2}}, 2, ObjectTypeEnum::BlueGem},
        ChainCase{"GemTwoCellsAway", {{2, 0, -3}}, 0, ObjectTypeEnum::None},
        ChainCase{"OtherColourRefused", {{1, 0, 2}, {2, 0, 0}}, 2, ObjectTypeEnum::BlueGem},
        ChainCase{"SameColourAppended", {{1, 0, 2}, {0, 1, 3}}, 3, ObjectTypeEnum::BlueGem},
        ChainCase{"MonsterKeepsColour", {{1, 0, 2}, {1, 1, 3}}, 3, ObjectTypeEnum::BlueGem},
        ChainCase{"AfterMonsterOtherColourRefused", {{1, 0, 2}, {1, 1, 3}, {2, 1, 0}}, 3, ObjectTypeEnum::BlueGem},
        ChainCase{"AfterMonsterSameColour", {{1, 0, 2}, {1, 1, 3}, {2, 2, 3}}, 4, ObjectTypeEnum::BlueGem},
        ChainCase{"MonsterFirstAnyColourFollows", {{1, 1, 2}, {2, 1, 3}}, 3, ObjectTypeEnum::RedGem},
        ChainCase{"CutBackToGem", {{1, 0, 2}, {1, 1, 3}, {2, 2, 3}, {1, 0, -1}}, 2, ObjectTypeEnum::BlueGem},
        ChainCase{"CutBackToMonsterTakesColourBefore", {{1, 1, 2}, {2, 1, 3}, {1, 1, -1}}, 2, ObjectTypeEnum::None},
        ChainCase{"PlayerTouchedGivesUp", {{1, 0, 2}, {0, 1, 3}, {0, 0, -2}}, 0, ObjectTypeEnum::BlueGem},
        ChainCase{"PlayerAloneGivenUp", {{0, 0, 1}, {0, 0, -2}}, 0, ObjectTypeEnum::None},
        ChainCase{"PlayerThenGem", {{0, 0, 1}, {1, 0, 3}}, 2, ObjectTypeEnum::BlueGem}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleFixture, CutBackGivesBackTheDamageOnOfferAndHidesKillMarks) {
    Build({"RBB", "BER", "PBR"});
    auto* enemy = AtAs<TestEnemy>(1, 1);
    // With 2 hit points the monster uses up the whole offer: 1 + 1 = 2, then 2 - 2 = 0, and the
    // gem after it brings the offer to 1. These are previews, so its hp must stay at 2; otherwise
    // taking it again at the end could not bring the offer back to 0.
    enemy->hp = 2;
    ASSERT_EQ(Link(1, 0), 2);  // piece 1 + gem 1
    EXPECT_EQ(board->ActiveResult().Damage, 2);
    ASSERT_EQ(Link(1, 1), 3);  // the monster takes its 2 hit points
    EXPECT_EQ(board->ActiveResult().Damage, 0);
    EXPECT_TRUE(enemy->killShown);
    ASSERT_EQ(Link(2, 2), 3);
    EXPECT_EQ(board->ActiveResult().Damage, 1);

    ASSERT_EQ(Link(1, 0), -1);
    EXPECT_EQ(board->ActiveResult().Damage, 2);
    EXPECT_FALSE(enemy->killShown);
    EXPECT_EQ(enemy->testDamage, -1) << "cut members hear FinishLink";

    // Taken again, the monster previews against the damage on offer now.
    ASSERT_EQ(Link(1, 1), 3);
    EXPECT_EQ(board->ActiveResult().Damage, 0);
}

TEST_F(BattleFixture, GiveUpEmptiesTheChainAndTheDamageOnOffer) {
    Build({"BBB", "BBB", "PBB"});
    // Each cell touches the one before it, so all five gems join, and with the player the chain
    // has 6 members.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}) Link(x, y);
    ASSERT_EQ(board->LinkList().size(), 6u);
    EXPECT_EQ(Link(0, 0), -2);
    EXPECT_TRUE(board->LinkList().empty());
    EXPECT_EQ(board->ActiveResult().Damage, 0);
}

// The stone at (1, 1) is next to the player, so distance is not the reason. The code differs with
// the chain: -3 while it is empty, a plain refusal once it has members.
TEST_F(BattleFixture, ImmortalObjectShowsInfoOnEmptyChainAndNeverJoins) {
    Build({"BI", "PB"});
    EXPECT_EQ(Link(1, 1), -3);
    EXPECT_EQ(Link(1, 0), 2);
    EXPECT_EQ(Link(1, 1), 0);
    EXPECT_EQ(board->LinkList().size(), 2u);
}

TEST_F(BattleFixture, OutOfReachTouchTogglesTheObjectInformation) {
    Build({"PBB"});
    ObjectBase* far = At(2, 0);
    bm->Onlink(far);
    EXPECT_EQ(bm->showInfoObj.Get(), far);
    bm->Onlink(far);
    EXPECT_EQ(bm->showInfoObj.Get(), nullptr);
}

TEST_F(BattleFixture, ConfirmNeedsTwoMembers) {
    Build({"PB"});
    bm->CurrentStep = BattleManager::Step::PlayerLink;
    EXPECT_EQ(bm->ConfirmLink(), 0);
    // The player alone is a chain of one, still too short to confirm. A failed confirm must leave
    // step and chain as they are; the -2 at the end shows that the player was still linked.
    Link(0, 0);
    EXPECT_EQ(bm->ConfirmLink(), 0);
    EXPECT_EQ(bm->CurrentStep, BattleManager::Step::PlayerLink);
    EXPECT_EQ(Link(0, 0), -2);
}

TEST_F(BattleFixture, TheTouchedObjectIsUntouchableUntilTheFingerMovesOn) {
    Build({"PBB"});
    ObjectBase* a = At(1, 0);
    ObjectBase* b = At(2, 0);
    Link(1, 0);
    EXPECT_FALSE(a->Coll->Touchable());
    Link(2, 0);
    EXPECT_TRUE(a->Coll->Touchable());
    EXPECT_FALSE(b->Coll->Touchable());
    // LinkOver frees the last touched object; without that the gem would still refuse touches
    // after the finger is lifted.
    board->LinkOver();
    EXPECT_TRUE(b->Coll->Touchable());
    EXPECT_EQ(board->lastTouch.Get(), nullptr);
}

}  // namespace

// The battle shows through its events only: with no screen at all, a
// listener hears every touch's outcome in order.
TEST_F(BattleFixture, EveryTouchIsHeardAsTheBattlesEventsWithNoScreen) {
    Build({"RBB", "BER", "PBR"});
    std::vector<std::string> heard;
    {
        // The subscriptions end with this object, so the block decides how long the battle is
        // heard. The vector the callbacks write to is declared outside and outlives them.
        eng::Object listener;
        bm->OnInfoCleared.Subscribe(&listener, [&] { heard.emplace_back("clear"); });
        bm->OnLinkChanged.Subscribe(&listener, [&](LinkResult r, ObjectBase* o) {
            heard.push_back("link " + std::to_string(static_cast<int>(r)) + " " + o->gameObject()->name);
        });
        bm->OnLinkCancelled.Subscribe(&listener, [&](bool audio, bool anim) {
            heard.push_back(std::string("cancel") + (audio ? " audio" : "") + (anim ? " anim" : ""));
        });
        bm->OnInfoShown.Subscribe(&listener, [&](ObjectBase* o) { heard.push_back("info " + o->gameObject()->name); });
        At(1, 0)->gameObject()->name = "gem";
        At(1, 1)->gameObject()->name = "monster";
        At(2, 2)->gameObject()->name = "far";
        for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 0}, {0, 0}, {2, 2}})
            bm->Onlink(At(x, y));
    }
    bm->Onlink(At(1, 0));  // the listener is gone: nothing more is heard
    // Each touch first clears the information. The fourth, on the player, cancels the chain, so
    // the fifth finds it empty and is out of reach: it clears a second time and then shows the far
    // object.
    EXPECT_EQ(heard, (std::vector<std::string>{"clear", "link 2 gem", "clear", "link 3 monster", "clear", "link -1 gem",
                                               "clear", "cancel audio anim", "clear", "clear", "info far"}));
}
