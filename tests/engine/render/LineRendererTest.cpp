/*
 * Checks that a line draws the vertices last applied, not the ones being edited, and what geometry
 * it builds from them. Edits to vertices and to properties such as the texture offset are applied
 * by separate calls, and Drawn then builds a frame to see the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

class LineRendererTest : public RenderFixture {
protected:
    // The width is the full width of the strip; each vertex scales it by its own factor.
    LineRenderer* MakeLine() {
        auto* l = GameObject::Create("line")->AddComponent<LineRenderer>();
        l->width = 0.5f;
        return l;
    }
    // The line's one draw command, or null.
    const DrawCmd* Drawn() {
        FrameBuilder::Build(list_);
        return list_.commands.empty() ? nullptr : &list_.commands[0];
    }
    RenderList list_;
};

TEST_F(LineRendererTest, VerticesChangeOnlyWhenApplied) {
    LineRenderer* l = MakeLine();
    l->vertices = {{{0, 0, 0}}, {{2, 0, 0}}};
    EXPECT_TRUE(l->AppliedVertices().empty());
    EXPECT_EQ(Drawn(), nullptr);

    l->ApplyVertices();
    ASSERT_NE(Drawn(), nullptr);
    size_t two = Drawn()->vertices.size();

    // Both kinds of edit, a new vertex and a changed one, must stay out of the drawn line until
    // the next apply.
    l->vertices.push_back({{2, 2, 0}});
    l->vertices[0].color = Color::Clear();
    EXPECT_EQ(l->AppliedVertices().size(), 2u);
    EXPECT_EQ(Drawn()->vertices.size(), two);
    EXPECT_EQ(Drawn()->vertices[0].color, Color::White());

    l->ApplyVertices();
    EXPECT_GT(Drawn()->vertices.size(), two);
    EXPECT_EQ(Drawn()->vertices[0].color, Color::Clear());

    // The texture offset is a property: applied separately.
    l->textureOffset = -0.25f;
    l->ApplyVertices();
    EXPECT_EQ(l->AppliedTextureOffset(), 0);
    l->ApplyProperties();
    EXPECT_EQ(l->AppliedTextureOffset(), -0.25f);

    // Explicit positions apply at once; a single vertex draws nothing.
    l->SetPositions({{1, 1, 0}});
    EXPECT_EQ(l->AppliedVertices().size(), 1u);
    EXPECT_EQ(Drawn(), nullptr);
}

TEST_F(LineRendererTest, StripFollowsWidthsAndRepeatsTheTextureAlongTheLine) {
    WriteSquare("Sprites/Chain", 64);
    LineRenderer* l = MakeLine();
    l->sprite = Sprite::Load("Sprites/Chain");
    l->tileLength = 0.5f;
    // The last value of a vertex multiplies the line's width: 0.5 * 1 at the start and 0.5 * 2 at
    // the end.
    l->vertices = {{{0, 0, 0}, Color::White(), 1}, {{2, 0, 0}, Color::White(), 2}};
    l->Apply();
    struct Case {
        float offset;
        size_t pieces;
    };
    // Two units at 0.5 a tile make 4 whole tiles. The offset moves the seams away from the ends,
    // leaving 3 whole tiles and a part at each end, so 5 pieces.
    for (auto c : {Case{0, 4}, Case{-0.25f, 5}}) {
        l->textureOffset = c.offset;
        l->ApplyProperties();
        const DrawCmd* d = Drawn();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->vertices.size(), c.pieces * 4) << c.offset;
        for (auto& v : d->vertices) {
            // Each piece carries its own stretch of the texture, so coordinates stay within 0 to 1
            // and need no repeating sampler.
            EXPECT_GE(v.uv.x, -1e-4f);
            EXPECT_LE(v.uv.x, 1 + 1e-4f);
        }
        // Cross-sections: 0.5 wide at the start, twice that at the end.
        auto [lo, hi] = std::minmax_element(d->vertices.begin(), d->vertices.end(),
                                            [](auto& a, auto& b) { return a.pos.x < b.pos.x; });
        EXPECT_NEAR(lo->pos.x, 0, 1e-5);
        EXPECT_NEAR(hi->pos.x, 2, 1e-5);
        float startHalf = 0, endHalf = 0;
        for (auto& v : d->vertices) {
            // The line runs along the x axis, so the largest distance from it at either end is
            // half the width there: 0.25 and 0.5.
            if (std::abs(v.pos.x) < 1e-5f) startHalf = std::max(startHalf, std::abs(v.pos.y));
            if (std::abs(v.pos.x - 2) < 1e-5f) endHalf = std::max(endHalf, std::abs(v.pos.y));
        }
        EXPECT_NEAR(startHalf, 0.25f, 1e-5);
        EXPECT_NEAR(endHalf, 0.5f, 1e-5);
    }
}

TEST_F(LineRendererTest, AHiddenVertexFadesTheSegmentsTowardsIt) {
    LineRenderer* l = MakeLine();
    l->vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}};
    l->vertices[1].color = {1, 1, 1, 0};
    l->ApplyVertices();
    const DrawCmd* d = Drawn();
    ASSERT_NE(d, nullptr);
    for (auto& v : d->vertices) {
        // A box of 0.3 around the corner (1, 0) is wider than the half-width of 0.25, so it takes
        // in the corner's vertices, while both far ends lie a whole unit away. The fade itself
        // comes from blending between the two alphas.
        bool atHidden = std::abs(v.pos.x - 1) < 0.3f && std::abs(v.pos.y) < 0.3f;
        if (atHidden)
            EXPECT_EQ(v.color.a, 0);
        else
            EXPECT_EQ(v.color.a, 1);
    }
}
