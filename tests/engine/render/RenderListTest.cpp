#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

class RenderListTest : public RenderFixture {};

TEST_F(RenderListTest, WorldSortsByLayerThenOrderThenSubmissionAndTheCanvasComesLast) {
    SortingLayers::Set({"Background", "Board", "Effect"});
    WriteSquare("Sprites/Box", 10);
    struct Case {
        const char* name;
        const char* layer;
        int order;
    };
    // Submitted in this order; expected drawing order below.
    const Case cases[] = {{"fx", "Effect", -5}, {"gemB", "Board", 2}, {"back", "Background", 100},
                          {"gemA", "Board", 1}, {"gemC", "Board", 2}, {"typo", "Bord", 0}};
    for (auto& c : cases) {
        auto* sr = GameObject::Create(c.name)->AddComponent<SpriteRenderer>();
        sr->SetSprite("Sprites/Box");
        sr->sortingLayer = c.layer;
        sr->sortingOrder = c.order;
    }
    // A canvas before them all in the hierarchy still draws on top.
    Canvas* canvas = MakeCanvas();
    canvas->gameObject()->transform().SetSiblingIndex(0);
    MakeRect("panel", canvas->gameObject(), {0, 0}, {10, 10})->AddComponent<Image>();

    RenderList list;
    FrameBuilder::Build(list);
    std::vector<std::string> names;
    for (auto& c : list.commands) names.push_back(c.source->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"typo", "back", "gemA", "gemB", "gemC", "fx", "panel"}));
    EXPECT_TRUE(Log::Contains("unknown sorting layer 'Bord'"));
}

TEST_F(RenderListTest, CanvasesSortByOrderAndKeepHierarchyOrderWithin) {
    Canvas* high = MakeCanvas("high");
    high->sortingOrder = 10;
    MakeRect("dialog", high->gameObject(), {0, 0}, {10, 10})->AddComponent<Image>();
    Canvas* low = MakeCanvas("low");
    auto* a = MakeRect("a", low->gameObject(), {0, 0}, {10, 10});
    a->AddComponent<Image>();
    MakeRect("a1", a, {0, 0}, {10, 10})->AddComponent<Image>();
    // A nested canvas with its own order lifts its subtree.
    auto* popup = MakeRect("popup", a, {0, 0}, {10, 10});
    popup->AddComponent<Canvas>()->sortingOrder = 20;
    MakeRect("popupImage", popup, {0, 0}, {10, 10})->AddComponent<Image>();
    MakeRect("b", low->gameObject(), {0, 0}, {10, 10})->AddComponent<Image>();

    RenderList list;
    FrameBuilder::Build(list);
    std::vector<std::string> names;
    for (auto& c : list.commands) names.push_back(c.source->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "b", "dialog", "popupImage"}));
}
