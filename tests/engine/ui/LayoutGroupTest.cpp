/*
 * Checks where layout groups put the children of a fixed container. Each test creates the children
 * first, then adds a group, then lets the layout run, through an engine frame or a direct Apply(),
 * and reads the children's local positions. Those positions are child centres measured from the
 * container's centre with y upwards, so the padded area spans x -190 to 190 and y -90 to 90.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LineLayoutGroup.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

// A 400 x 200 container centred in a canvas, with padding 10 on every side.
class LayoutGroupTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        container_ = MakeRect("container", MakeCanvas()->gameObject(), {0, 0}, {400, 200});
    }
    template <class T>
    T* Group() {
        auto* g = container_->AddComponent<T>();
        g->padding = {10, 10, 10, 10};
        return g;
    }
    void Children(std::vector<Vec2> sizes) {
        // The far-off start position makes a child that the group never placed fail its check.
        for (size_t i = 0; i < sizes.size(); ++i) MakeRect("c" + std::to_string(i), container_, {999, 999}, sizes[i]);
    }
    Vec2 At(size_t i) const { return container_->Children()[i]->transform().localPosition().xy(); }
    GameObject* container_ = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalRowFollowsSpacingPaddingAndAlignment) {
    struct Case {
        TextAnchor align;
        Vec2 first, second;
    };
    // Children 100 x 40 and 60 x 80, 20 apart: a run 180 wide.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-140, 70}, {-40, 50}},
        {TextAnchor::MiddleCenter, {-40, 0}, {60, 0}},
        {TextAnchor::LowerRight, {60, -70}, {160, -50}},
    };
    Children({{100, 40}, {60, 80}});
    auto* g = Group<HorizontalLayoutGroup>();
    g->spacing = 20;
    for (auto& c : cases) {
        // UpperLeft puts the first centre at -190 + 50 = -140 and the second at -190 + 100 + 20 +
        // 30 = -40. Heights differ, so the centres do too: 90 - 20 = 70 and 90 - 40 = 50.
        g->childAlignment = c.align;
        Engine::Instance().Frame(1.0 / 60);
        EXPECT_EQ(At(0), c.first) << EnumName(c.align);
        EXPECT_EQ(At(1), c.second) << EnumName(c.align);
    }
}

TEST_F(LayoutGroupTest, VerticalColumnRunsDownAndSkipsInactiveChildren) {
    Children({{100, 40}, {50, 50}, {60, 30}});
    container_->Children()[1]->SetActive(false);
    auto* g = Group<VerticalLayoutGroup>();
    g->spacing = 5;
    g->childAlignment = TextAnchor::UpperCenter;
    g->Apply();
    EXPECT_EQ(At(0), (Vec2{0, 70}));
    // The inactive child takes neither height nor spacing: 90 - 40 - 5 leaves 45 as this child's
    // top, and half its height of 30 puts the centre at 30.
    EXPECT_EQ(At(2), (Vec2{0, 30}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAndSizesCells) {
    Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto* g = Group<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    // Fits three columns in 380: 100 + 10 + 100 + 10 + 100 = 320.
    g->Apply();
    EXPECT_EQ(g->Columns(5), 3);
    EXPECT_EQ(At(0), (Vec2{-140, 65}));
    EXPECT_EQ(At(2), (Vec2{80, 65}));
    // The fourth child wraps to the second row, one cell plus one gap lower: 65 - 50 - 10 = 5.
    EXPECT_EQ(At(3), (Vec2{-140, 5}));
    EXPECT_EQ(container_->Children()[4]->GetComponent<UIRect>()->size, (Vec2{100, 50}));
    g->constraintCount = 2;
    g->childAlignment = TextAnchor::MiddleCenter;
    g->Apply();
    // Two columns, three rows: a block 210 x 170 centred.
    EXPECT_EQ(At(0), (Vec2{-55, 60}));
    EXPECT_EQ(At(3), (Vec2{55, 0}));
    EXPECT_EQ(At(4), (Vec2{-55, -60}));
}
