/*
 * Sends the player's piece into a fountain and answers the dialog that opens. The strike halts the
 * walk, the drink button settles the heal and lets the walk go on, and the stage tag, shared by
 * all fountains of the stage, decides whether anything is healed: an empty tag still allows it,
 * "1" does not. The drinking tests call Strike, click, and then run the clock through the rest of
 * the walk before they read hit points or positions.
 */
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/inhabitants/nature/FountainManager.h"
#include "game/inhabitants/nature/FountianDialogScript.h"
#include "tests/game/inhabitants/nature/NatureKit.h"

namespace {

class FountainFixture : public NatureFixture {
protected:
    // A Ref, because a fountain struck to 0 is destroyed during the test and must then read as
    // false.
    eng::Ref<FountainManager> fountain;
    void SetUp() override {
        NatureFixture::SetUp();
        // The fountain goes on (1, 0), the gem at (2, 0) gives the walk a cell beyond it, and (3,
        // 0) stays free for a second fountain.
        Build({"P.B."});
        fountain = Put<FountainManager>("Fountain", 1, 0);
        ASSERT_NE(fountain, nullptr);
        board->Player->hp = 3;
    }
    // Strikes the fountain and waits for its dialog to open.
    FountianDialogScript* Strike() {
        // The path leads past the fountain, so a walk that resumes can be told from one that stays
        // stuck.
        Walk({{1, 0}, {2, 0}});
        Run(1.5);
        // Null when the fountain is gone or no dialog has opened, so callers check the result
        // before they use it.
        return fountain ? fountain->openDialog.Get() : nullptr;
    }
    float HealAlpha() const { return fountain->healIcon->color.a; }
};

// The tag is the stage's state before the strike; after the drink it is "1" in both cases. From 3
// hit points, a heal gives 4 and a used tag leaves 3.
struct DrinkCase {
    const char* name;
    const char* tag;
    const char* caption;
    int hpAfter;
};

class FountainDrinkTest : public FountainFixture, public ::testing::WithParamInterface<DrinkCase> {};

TEST_P(FountainDrinkTest, HealsOncePerStageTagAndHoldsTheWalkWhileOpen) {
    const DrinkCase& c = GetParam();
    stage->StageTag = c.tag;
    EXPECT_FLOAT_EQ(HealAlpha(), 0.f);
    FountianDialogScript* dialog = Strike();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Logged(std::string("tag:") + c.tag));
    EXPECT_FLOAT_EQ(fountain->transform().localScale().x, 0.f) << "the fountain vanishes";
    EXPECT_EQ(dialog->btnText->GetText(), c.caption);
    EXPECT_NEAR(dialog->mask->color.a, 0.5f, 1e-4);
    // Nothing is clicked during these 5 s, so the unchanged step and position show that only the
    // answer releases the walk.
    Run(5);
    EXPECT_EQ(bm->CurrentStep, Step::LinkActive) << "the walk waits for the dialog";
    EXPECT_EQ(board->Player->BattlePos, (BattleIntPair{0, 0}));
    ASSERT_TRUE(dialog->btnDrink->Click());
    EXPECT_FALSE(dialog->btnDrink->interactable);
    Run(12);
    EXPECT_EQ(board->Player->hp, c.hpAfter);
    EXPECT_EQ(stage->StageTag, "1");
    EXPECT_FALSE(fountain) << "struck to 0, the fountain is destroyed after its dialog";
    EXPECT_EQ(board->Player->BattlePos, (BattleIntPair{2, 0})) << "the walk went on";
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink);
}

INSTANTIATE_TEST_SUITE_P(Tags, FountainDrinkTest,
                         ::testing::Values(DrinkCase{"FirstDrinkHeals", "", "喝掉泉水", 4},
                                           DrinkCase{"AlreadyDrunk", "1", "你已经喝过了", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FountainFixture, ASecondFountainInTheSameStageHealsNothing) {
    auto* second = Put<FountainManager>("Fountain", 3, 0);
    board->Player->hp = 3;
    FountianDialogScript* dialog = Strike();
    ASSERT_NE(dialog, nullptr);
    Run(0.5);
    dialog->btnDrink->Click();
    Run(12);
    ASSERT_EQ(board->Player->hp, 4);
    ASSERT_EQ(bm->CurrentStep, Step::PlayerLink);
    // The first walk ended on (2, 0), next to this fountain, so the piece and the fountain make a
    // chain of 2. The steps of Walk are written out here to read the heal sign before confirming.
    ASSERT_EQ(Link(3, 0), 2);
    EXPECT_FLOAT_EQ(second->healIcon->color.a, 0.f) << "no heal sign once drunk";
    bm->CurrentStep = Step::PlayerLink;
    ASSERT_EQ(bm->ConfirmLink(), 1);
    Run(1.5);
    FountianDialogScript* again = second->openDialog.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->btnText->GetText(), "你已经喝过了");
    again->btnDrink->Click();
    Run(12);
    EXPECT_EQ(board->Player->hp, 4);
}

TEST_F(FountainFixture, TheHealSignShowsWhileLinkedUntilDrunk) {
    ASSERT_EQ(Link(1, 0), 2);
    Run(0.2);
    EXPECT_FLOAT_EQ(HealAlpha(), 1.f);
    // Linking back to the piece gives up the chain, which must hide the sign again.
    Link(0, 0);
    Run(0.2);
    EXPECT_FLOAT_EQ(HealAlpha(), 0.f);
    // The same link as before, but with the stage's drink already used: now the sign has to stay
    // hidden.
    stage->StageTag = "1";
    Link(1, 0);
    Run(0.2);
    EXPECT_FLOAT_EQ(HealAlpha(), 0.f);
}

TEST_F(FountainFixture, ASurvivorGrowsBackAndCanBeTouchedAndLinkedAgain) {
    // A strike without gems takes 1 hit point, so 5 become 4 and the fountain outlives its dialog.
    fountain->SetHP(5);
    FountianDialogScript* dialog = Strike();
    ASSERT_NE(dialog, nullptr);
    Run(0.5);
    dialog->btnDrink->Click();
    Run(12);
    ASSERT_TRUE(fountain) << "5 hit points outlast the strike";
    EXPECT_EQ(fountain->HP(), 4);
    // The dialog had shrunk the fountain to scale 0, so it must return to full size to be seen and
    // touched.
    EXPECT_NEAR(fountain->transform().localScale().x, Global::BattleObjScale.x, 1e-4);
    EXPECT_NEAR(fountain->transform().localScale().y, Global::BattleObjScale.y, 1e-4);
    eng::Vec3 at = fountain->transform().position();
    eng::Collider2D* hit = eng::Physics2D::OverlapCollider({at.x, at.y});
    ASSERT_NE(hit, nullptr) << "its touch target is back in its cell";
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink);
    EXPECT_EQ(Link(1, 0), 2);
}

TEST_F(FountainFixture, NeverHealsAboveTheMaximum) {
    // Starting at the limit, a heal of 1 would show at once as a value above HPMax.
    board->Player->hp = board->Player->HPMax();
    FountianDialogScript* dialog = Strike();
    ASSERT_NE(dialog, nullptr);
    Run(0.5);
    dialog->btnDrink->Click();
    Run(12);
    EXPECT_EQ(board->Player->hp, board->Player->HPMax());
}

}  // namespace
