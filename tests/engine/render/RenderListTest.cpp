#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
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
    canvas->transform().SetSiblingIndex(0);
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

// The frame walk visits only the registered drawers; what it sees must match a
// walk of the hierarchy through every way the hierarchy and activity change.
TEST_F(RenderListTest, TheRenderSetFollowsTheHierarchyThroughMovesActivityAndDestroys) {
    WriteSquare("Sprites/Box", 10);
    auto sprite = [&](const char* name, GameObject* parent = nullptr) {
        auto* sr = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        sr->SetSprite("Sprites/Box");
        return sr;
    };
    auto drawn = [] {
        RenderList list;
        FrameBuilder::Build(list);
        std::string names;
        for (auto& c : list.commands) names += (names.empty() ? "" : " ") + c.source->gameObject()->name;
        return names;
    };
    auto* a = sprite("a");
    auto* b = sprite("b");
    auto* b1 = sprite("b1", b->gameObject());
    sprite("c");
    EXPECT_EQ(drawn(), "a b b1 c");

    b1->transform().SetParent(&a->transform());
    EXPECT_EQ(drawn(), "a b1 b c");
    a->transform().SetSiblingIndex(2);
    EXPECT_EQ(drawn(), "b c a b1");

    a->SetEnabled(false);
    EXPECT_EQ(drawn(), "b c b1");
    a->SetActive(false);
    a->SetEnabled(true);
    EXPECT_EQ(drawn(), "b c");
    a->SetActive(true);
    EXPECT_EQ(drawn(), "b c a b1");

    // Re-enabled in the middle: goes back to its place, not to the end.
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(drawn(), "b c a b1");

    GameObject::Destroy(b->gameObject());
    Engine::Instance().Frame(1.0 / 60);
    EXPECT_EQ(drawn(), "c a b1");

    // The persistent scene draws after the active one.
    GameObject::DontDestroyOnLoad(a->gameObject());
    sprite("d");
    EXPECT_EQ(drawn(), "c d a b1");

    // A canvas draws its own subtree, even when it is disabled.
    Canvas* canvas = MakeCanvas();
    sprite("inCanvas", canvas->gameObject());
    canvas->SetEnabled(false);
    EXPECT_EQ(drawn(), "c d a b1");
    GameObject::Destroy(canvas);
    Engine::Instance().Frame(1.0 / 60);
    EXPECT_EQ(drawn(), "c d inCanvas a b1");
}
