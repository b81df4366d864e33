/*
 * Loads or builds the small battle displays (power bars, boss bar, status plate, link target,
 * translated label) and reads their widths, colours, texts and scales. Most changes are animated,
 * so tests move the clock with RunUntil and look just before and just after a change is due.
 * RunUntil takes an absolute time, which is why a loop that needs a delay adds it to the current
 * time. The bars and the plate come from templates, while the boss bar, link target and label are
 * put together by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/GameRegistration.h"
#include "game/common/Global.h"
#include "game/presentation/BossHpBarManager.h"
#include "game/presentation/LinkTargetScript.h"
#include "game/presentation/MultProgressBarScript.h"
#include "game/presentation/ObjStatusScript.h"
#include "game/presentation/SinglePowerBar.h"
#include "game/presentation/TranslateText.h"
#include "tests/support/EngineFixture.h"

namespace {

// The real templates, made live on an empty scene.
class DisplaysTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterGame();
    }
    template <class T>
    T* Make(const std::string& path) {
        auto tpl = eng::Resources::LoadTemplate(path);
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. The null
        // result lets the caller stop with its own ASSERT.
        EXPECT_TRUE(tpl) << eng::Resources::LastError();
        if (!tpl) return nullptr;
        return eng::Component::Instantiate<T>(*tpl);
    }
};

TEST_F(DisplaysTest, SinglePowerBarStartsASegmentAtEachChangeOfColour) {
    auto* bar = Make<SinglePowerBar>("Prefabs/Battle/PowerBar/SinglePowerBar");
    ASSERT_NE(bar, nullptr);
    // The width is set before Init because the unit width derives from it: 500 / 10 objects = 50.
    bar->container->size.x = 500;
    bar->Init({10});
    EXPECT_FLOAT_EQ(bar->singleWidth, 50);
    EXPECT_FLOAT_EQ(bar->splitHight, bar->split->size.y);
    using C = CollectPowerColor;
    // The power value does not matter: every object is one unit.
    for (C c : {C::Blue, C::Blue, C::Blue, C::Red, C::Red, C::Blue}) bar->setPowerBar(7, c);
    // Three blue, two red and one blue at 50 each give 150, 100 and 50. The last blue does not
    // join the first segment, since a colour is compared only with the one directly before it.
    EXPECT_EQ(bar->SegmentWidths(), (std::vector<float>{150, 100, 50}));
    EXPECT_EQ(bar->lastColor, C::Blue);
}

TEST_F(DisplaysTest, SinglePowerBarGrowsWhenTheBallArrives) {
    auto* bar = Make<SinglePowerBar>("Prefabs/Battle/PowerBar/SinglePowerBar");
    ASSERT_NE(bar, nullptr);
    bar->Init({4});
    eng::TemplateRef<PowerBallBase> ball;
    ball.path = "Prefabs/Effect/PowerBall";
    ball.tpl = eng::Resources::LoadTemplate(ball.path);
    ASSERT_TRUE(ball.tpl);
    bar->AddPower(ball, 1, CollectPowerColor::Green, {2, -3, 0});
    // The ball is in flight for about a second. The bar must still be empty at 0.9 s and hold one
    // unit at 1.1 s, so the power counts on arrival and not when AddPower is called.
    RunUntil(0.9);
    EXPECT_TRUE(bar->SegmentWidths().empty());
    RunUntil(1.1);
    EXPECT_EQ(bar->SegmentWidths(), std::vector<float>{bar->singleWidth});
}

TEST_F(DisplaysTest, MultProgressBarShowsOnlyColoursWithAGoal) {
    struct Case {
        std::vector<int> goals;
        std::vector<bool> shown;  // blue, red, yellow, green
    };
    const Case cases[] = {{{5, 0, 3, 0}, {true, false, true, false}},
                          {{0, 2, 0, 9}, {false, true, false, true}},
                          {{5, 3}, {true, true, true, true}}};  // not four goals: left as authored
    for (auto& c : cases) {
        auto* bar = Make<MultProgressBarScript>("Prefabs/Battle/PowerBar/MultProgressBar");
        ASSERT_NE(bar, nullptr);
        bar->Init(c.goals);
        std::vector<bool> shown;
        // The bars are listed in the order of the goals, blue, red, yellow, green, so that index i
        // means the same colour in each list.
        for (auto* b :
             {bar->blueProgress.Get(), bar->redProgress.Get(), bar->yellowProgress.Get(), bar->greenProgress.Get()})
            shown.push_back(b->activeSelf());
        EXPECT_EQ(shown, c.shown);
        // Segment widths are taken once the layout has settled, for goals only.
        RunUntil(eng::Time::time() + 0.2);
        const float widths[] = {bar->blueSplitWitdh, bar->redSplitWitdh, bar->yellowSplitWitdh, bar->greenSplitWitdh};
        const eng::UIRect* tracks[] = {bar->blueContainer.Get(), bar->redContainer.Get(), bar->yellowContainer.Get(),
                                       bar->greenContainer.Get()};
        for (size_t i = 0; i < 4; ++i) {
            // The size test comes first because {5, 3} has no elements 2 and 3. With such a list
            // the bars stay visible but their unit widths stay 0. A zero goal is left out as well,
            // which keeps the division below from dividing by zero.
            bool goal = c.goals.size() == 4 && c.goals[i] != 0;
            if (goal) {
                // One unit is the track's width shared among the goal, so a goal of 5 takes a
                // fifth of the track per object.
                EXPECT_NEAR(widths[i], tracks[i]->size.x / c.goals[i], 1e-3);
            } else {
                EXPECT_EQ(widths[i], 0);
            }
        }
    }
}

TEST_F(DisplaysTest, BossBarBackTrailsTheFrontBarByTwoUnitsAStep) {
    auto* go = eng::GameObject::Create("boss");
    auto* bar = go->AddComponent<BossHpBarManager>();
    // Front and back are plain rectangles of 400 units, so a rate turns directly into a width:
    // 0.25 gives 100.
    auto* front = eng::GameObject::Create("front", go)->AddComponent<eng::UIRect>();
    auto* back = eng::GameObject::Create("back", go)->AddComponent<eng::UIRect>();
    front->size = {400, 30};
    back->size = {400, 30};
    bar->hpBar = front;
    bar->hpBack = back;
    bar->Init({1});
    bar->setRate(0.25f);
    EXPECT_FLOAT_EQ(front->size.x, 100);
    // FixedUpdate is called by hand to count steps exactly; the first one takes the back from 400
    // to 398.
    bar->FixedUpdate();
    EXPECT_FLOAT_EQ(back->size.x, 398);
    // From 398 down to 100 takes 149 steps of two. The other 51 show that the back stops at the
    // front's width and does not shrink past it.
    for (int i = 0; i < 200; ++i) bar->FixedUpdate();
    EXPECT_FLOAT_EQ(back->size.x, 100);
    bar->setRate(0.5f);
    bar->FixedUpdate();
    // When the front grows beyond the back, the back does not creep up by two units: it jumps from
    // 100 to 200 in one step.
    EXPECT_FLOAT_EQ(back->size.x, 200);
}

TEST_F(DisplaysTest, StatusPlateShowsHitPointsWoundColourAndWeakness) {
    auto tpl = eng::Resources::LoadTemplate(Global::ObjStatusPath);
    ASSERT_TRUE(tpl) << eng::Resources::LastError();
    auto* plate = eng::Component::Instantiate<ObjStatusScript>(*tpl);
    ASSERT_NE(plate, nullptr);
    // With zero hit points both the number and its back are disabled; a later Init with a positive
    // value must enable them again on the same plate.
    plate->Init(0);
    EXPECT_FALSE(plate->hpText->enabled());
    EXPECT_FALSE(plate->hpBack->enabled());
    plate->Init(4);
    EXPECT_TRUE(plate->hpText->enabled());
    EXPECT_EQ(plate->hpText->text, "4");

    struct Case {
        ObjectTypeEnum type;
        bool shown;
        eng::Color color;
    };
    const Case cases[] = {{ObjectTypeEnum::BlueGem, true, eng::Color::FromBytes(0, 186, 255)},
                          {ObjectTypeEnum::GreenGem, true, eng::Color::FromBytes(19, 210, 60)},
                          {ObjectTypeEnum::RedGem, true, eng::Color::FromBytes(255, 31, 0)},
                          {ObjectTypeEnum::YellowGem, true, eng::Color::FromBytes(255, 222, 0)},
                          // No wound colour: the number stays, on the neutral back.
                          {ObjectTypeEnum::None, true, ObjStatusScript::NeutralBack()},
                          {ObjectTypeEnum::Enemy, true, ObjStatusScript::NeutralBack()}};
    // One plate goes through the cases in turn, so the neutral back after YellowGem also proves
    // that the previous wound colour is cleared.
    for (auto& c : cases) {
        plate->ShowWoundType(c.type);
        EXPECT_EQ(plate->hpBack->activeSelf(), c.shown);
        EXPECT_EQ(plate->hpBack->color, c.color);
        EXPECT_TRUE(plate->HPDrawn());
    }

    plate->ShowWeakness(WeaknessEnum::Down);
    EXPECT_TRUE(plate->weaknessIcon->activeSelf());
    // Up and Down share one icon: Down is the same picture flipped vertically, and None
    // deactivates it.
    EXPECT_TRUE(plate->weaknessIcon->flipY);
    plate->ShowWeakness(WeaknessEnum::Up);
    EXPECT_FALSE(plate->weaknessIcon->flipY);
    plate->ShowWeakness(WeaknessEnum::None);
    EXPECT_FALSE(plate->weaknessIcon->activeSelf());
}

TEST_F(DisplaysTest, StatusPlateChangesWoundTypeAfterItsPopOut) {
    auto tpl = eng::Resources::LoadTemplate(Global::ObjStatusPath);
    ASSERT_TRUE(tpl);
    auto* plate = eng::Component::Instantiate<ObjStatusScript>(*tpl);
    plate->ShowWoundType(ObjectTypeEnum::BlueGem);
    plate->ChangeWoundType(6, ObjectTypeEnum::RedGem);
    // The old colour must last while the plate pops out. The new colour and number are both in
    // place by 0.22 s, and by 0.5 s the scale is back to 1.
    RunUntil(0.1);
    EXPECT_EQ(plate->hpBack->color, eng::Color::FromBytes(0, 186, 255));
    RunUntil(0.22);
    EXPECT_EQ(plate->hpBack->color, eng::Color::FromBytes(255, 31, 0));
    EXPECT_EQ(plate->hpText->text, "6");
    RunUntil(0.5);
    EXPECT_FLOAT_EQ(plate->hpBack->transform().localScale().x, 1);
}

TEST_F(DisplaysTest, LinkTargetShowsPopsInOnceAndGlidesAfter) {
    auto* go = eng::GameObject::Create("target");
    // The object stays inactive while the component is added and its references are set, because
    // waking it hides the parts through those references.
    go->SetActive(false);
    auto* t = go->AddComponent<LinkTargetScript>();
    t->sprite = eng::GameObject::Create("sprite", go)->AddComponent<eng::SpriteRenderer>();
    t->attackNumIcon = eng::GameObject::Create("icon", go)->AddComponent<eng::SpriteRenderer>();
    t->AttackNum = eng::GameObject::Create("num", go)->AddComponent<eng::Text>();
    go->SetActive(true);  // awake: all hidden
    EXPECT_FLOAT_EQ(t->sprite->color.a, 0);
    EXPECT_EQ(t->AttackNum->text, "");

    // The input is normalised: -3 is shown as 0, and the z of 5 is dropped, so the target lands at
    // (1, 2, 0).
    t->Show({1, 2, 5}, -3);
    EXPECT_EQ(t->AttackNum->text, "0");
    EXPECT_FLOAT_EQ(t->AttackNum->color.a, 1);
    EXPECT_EQ(go->transform().position(), eng::Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.2f);
    RunUntil(0.2);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(t->sprite->color.a, 1);

    // Already showing: no pop-in, a 0.1 s glide.
    t->Show({3, 2, 0}, 12);
    EXPECT_EQ(t->AttackNum->text, "12");
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
    // Right after the second Show the target is still at its old place, since the glide needs the
    // clock to move.
    EXPECT_EQ(go->transform().position(), eng::Vec3(1, 2, 0));
    RunUntil(0.4);
    EXPECT_NEAR(go->transform().position().x, 3, 1e-4);

    // Hide clears the flag and the number at once, while the sprite fades and is transparent by
    // 0.6 s.
    t->Hide();
    EXPECT_FALSE(t->isShowing);
    EXPECT_EQ(t->AttackNum->text, "");
    RunUntil(0.6);
    EXPECT_FLOAT_EQ(t->sprite->color.a, 0);
}

TEST_F(DisplaysTest, TranslateTextSetsItsTextOnceFromTheChosenTable) {
    struct Case {
        LocalType type;
        GemText gem;
        UIText ui;
        ItemText item;
        std::string expected;
    };
    // Rows fill in the keys of the tables that are not chosen too, so reading the wrong table
    // gives a different text. The value 7 selects no table, and the authored text stays.
    const Case cases[] = {
        {LocalType::UIText, GemText::GreenName, UIText::Close, ItemText::Blueprint, "关闭"},
        {LocalType::GemText, GemText::YellowName, UIText::Close, ItemText::Blueprint, "黄色宝石"},
        {LocalType::ItemText, GemText::GreenName, UIText::Close, ItemText::Building, "建造"},
        {static_cast<LocalType>(7), GemText::GreenName, UIText::Close, ItemText::Building, "as authored"},
    };
    for (auto& c : cases) {
        auto* go = eng::GameObject::Create("label");
        // The label is inactive until its keys are set, because the text is looked up when the
        // object wakes.
        go->SetActive(false);
        auto* text = go->AddComponent<eng::Text>();
        text->text = "as authored";
        auto* tr = go->AddComponent<TranslateText>();
        tr->localtype = c.type;
        tr->gemtext = c.gem;
        tr->uiText = c.ui;
        tr->itemText = c.item;
        go->SetActive(true);
        EXPECT_EQ(text->text, c.expected);
        // Later changes of the key have no effect.
        tr->uiText = UIText::Cancel;
        RunUntil(eng::Time::time() + 0.05);
        EXPECT_EQ(text->text, c.expected);
    }
}

}  // namespace
