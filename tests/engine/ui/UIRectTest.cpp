/*
 * Checks how UI rectangles turn into positions: inside a parent, on the screen, in the world and
 * in draw commands. The first two tests read positions back from the rects, the other two build a
 * render list and inspect the corners of its single command. The expected numbers use a screen
 * centre of (540, 960) with y upwards, and 100 screen units to a world unit for the screen-space
 * canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

class UIRectTest : public RenderFixture {};

TEST_F(UIRectTest, AnchoredPositionIsFromTheParentsCentre) {
    Canvas* c = MakeCanvas();
    auto* parent = MakeRect("bar", c->gameObject(), {0, 0}, {400, 40});
    parent->GetComponent<UIRect>()->pivot = {0, 0.5f};  // grows to the right
    auto* child = MakeRect("fill", parent, {0, 0}, {10, 10})->GetComponent<UIRect>();
    child->SetAnchoredPosition({0, 0});
    // The local position counts from the parent's pivot, now its left edge, while the anchored
    // position counts from its centre, half of 400 further right. On the screen that is 540 + 200
    // = 740.
    EXPECT_EQ(child->transform().localPosition().xy(), (Vec2{200, 0}));
    EXPECT_EQ(child->anchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(child->ScreenPosition(), (Vec2{740, 960}));
}

TEST_F(UIRectTest, UIOverAWorldPointSitsWhereTheCameraShowsIt) {
    MakeCamera({1, 2, -10});
    Canvas* c = MakeCanvas();
    auto* plate = MakeRect("plate", c->gameObject(), {0, 0}, {100, 40});
    auto* rect = plate->GetComponent<UIRect>();
    rect->PlaceOverWorldPoint({3, 1, 0});
    // (3 - 1, 1 - 2) world units from the camera, 100 screen units each.
    EXPECT_NEAR(rect->ScreenPosition().x, 740, 1e-3);
    EXPECT_NEAR(rect->ScreenPosition().y, 860, 1e-3);
    // The root canvas follows the camera, so the element's world position is that point too.
    EXPECT_NEAR(plate->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(plate->transform().position().y, 1, 1e-4);
    // Setting a world position directly lands in the same place.
    plate->transform().SetPosition({-1, 0, 0});
    // Two units left of and two below the camera at (1, 2): 540 - 200 = 340 and 960 - 200 = 760.
    EXPECT_NEAR(rect->ScreenPosition().x, 340, 1e-3);
    EXPECT_NEAR(rect->ScreenPosition().y, 760, 1e-3);
}

TEST_F(UIRectTest, CanvasCommandsAreInReferenceUnitsWithScaledText) {
    MakeCamera({5, 5, -10});  // the screen-space UI does not move with it
    Canvas* c = MakeCanvas();
    auto* panel = MakeRect("panel", c->gameObject(), {100, -200}, {300, 100});
    panel->transform().SetLocalScale({2, 2, 1});
    auto* t = panel->AddComponent<Text>();
    t->text = "琉岩秘窟";
    t->fontSize = 40;
    t->alignment = TextAnchor::UpperLeft;
    RenderList list;
    FrameBuilder::Build(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCmd& d = list.commands[0];
    EXPECT_TRUE(d.canvas);
    EXPECT_EQ(d.kind, DrawCmd::Kind::Text);
    // The panel's centre is (640, 760) and its doubled size 600 x 200, so the lower left corner is
    // (340, 660) and the upper right one (940, 860). The scale doubles the font size as well.
    EXPECT_EQ(d.corners[0], (Vec2{340, 660}));
    EXPECT_EQ(d.corners[2], (Vec2{940, 860}));
    EXPECT_FLOAT_EQ(d.fontSize, 80);
    EXPECT_EQ(d.alignX, -1);
    EXPECT_EQ(d.alignY, 1);
}

TEST_F(UIRectTest, WorldSpaceCanvasDrawsInTheWorldSortedLikeASprite) {
    SortingLayers::Set({"Default", "Status"});
    auto* monster = GameObject::Create("monster");
    monster->transform().SetPosition({2, 3, 0});
    auto* plate = GameObject::Create("plate", monster);
    plate->transform().SetLocalScale({0.01f, 0.01f, 1});
    auto* cv = plate->AddComponent<Canvas>();
    cv->renderMode = CanvasRenderMode::WorldSpace;
    cv->sortingLayer = "Status";
    MakeRect("hp", plate, {0, 50}, {100, 40})->AddComponent<Image>();
    RenderList list;
    FrameBuilder::Build(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCmd& d = list.commands[0];
    EXPECT_FALSE(d.canvas);
    // The layer is given as its index in the list set above, where "Status" comes second.
    EXPECT_EQ(d.sortingLayer, 1);
    // At scale 0.01 the offset of 50 becomes 0.5 and the size 1 x 0.4. Around the centre (2, 3.5)
    // that gives x 1.5 to 2.5 and y 3.3 to 3.7.
    EXPECT_NEAR(d.corners[0].x, 1.5f, 1e-5);
    EXPECT_NEAR(d.corners[0].y, 3.3f, 1e-5);
    EXPECT_NEAR(d.corners[2].x, 2.5f, 1e-5);
    EXPECT_NEAR(d.corners[2].y, 3.7f, 1e-5);
}
