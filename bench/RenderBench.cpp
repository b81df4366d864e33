// Drawing costs, headless: building the render list of a busy battle screen
// (200 sprites, 20 texts, a polyline), and drawing it with the software
// renderer that screenshots use.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/backend/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

using namespace eng;

namespace {

// Starts from an empty world with no backend, so the closing Frame call pumps no events and
// presents nothing. The backend is dropped separately because Engine::Reset leaves it in place.
void BuildScreen() {
    Log::SetEcho(false);
    Engine::Instance().SetBackend(nullptr);
    Engine::Instance().Reset();
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto* back = GameObject::Create("Back")->AddComponent<SpriteRenderer>();
    back->SetSprite("Sprites/Backgrounds/BattleCave");
    // Far below the 0 to 2 used by the gems, so the backdrop has a sorting order of its own.
    back->sortingOrder = -100;
    const char* gems[] = {"Sprites/Gems/BlueGem", "Sprites/Gems/GreenGem", "Sprites/Gems/RedGem",
                          "Sprites/Gems/YellowGem"};
    auto* board = GameObject::Create("Board");
    for (int i = 0; i < 200; ++i) {
        auto* g = GameObject::Create("Gem", board);
        // Ten columns and twenty rows: gem 0 sits at (-4.5, -8), gem 199 in column 9 and row 19 at
        // (4.5, 7.2).
        g->transform().SetLocalPosition({-4.5f + (i % 10) * 1.0f, -8.f + (i / 10) * 0.8f, 0});
        g->transform().SetLocalScale({0.8f, 0.8f, 1});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->SetSprite(gems[i % 4]);
        // Sprites repeat every four gems and orders every three, so a pairing returns only after
        // twelve. Gems 0 and 4 share a sprite but have orders 0 and 1.
        sr->sortingOrder = i % 3;
    }
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UIRect>()->size = {1080, 1920};
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        auto* t = GameObject::Create("Text", canvas);
        // The lines run from y 900 down to -810, and the 90 step leaves 10 units between boxes 80
        // high.
        t->transform().SetLocalPosition({0, 900.f - i * 90.f, 0});
        t->AddComponent<UIRect>()->size = {900, 80};
        auto* text = t->AddComponent<Text>();
        text->text = "第 " + std::to_string(i + 1) + " 行：伤害 12 点";
        text->fontSize = 40;
        text->outlineColor = Color::FromBytes(42, 31, 61);
    }
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    std::vector<Vec3> points;
    // A zigzag from x -4 to 3.7, with y switching between 0 and 0.7 at each point.
    for (int i = 0; i < 12; ++i) points.push_back({-4.f + i * 0.7f, (i % 2) * 0.7f, 0});
    line->SetPositions(points);
    line->sprite = Sprite::Load("Sprites/Battle/LinkLine");
    line->tileLength = 0.64f;
    line->width = 0.3f;
    // Called once the points, sprite, tile length and width are all set.
    line->Apply();
    Engine::Instance().Frame(1.0 / 60);
}

// The screen is built outside the timed loop and does not change during it, so each pass builds
// from the same objects.
void BM_BuildRenderList(benchmark::State& state) {
    BuildScreen();
    RenderList list;
    for (auto _ : state) {
        FrameBuilder::Build(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["drawCommands"] = static_cast<double>(list.commands.size());
    Engine::Instance().Reset();
}
BENCHMARK(BM_BuildRenderList)->Unit(benchmark::kMicrosecond);

// A whole frame drawn in memory at the given size, caches warm.
void BM_SoftwareRender(benchmark::State& state) {
    BuildScreen();
    RenderList list;
    FrameBuilder::Build(list);
    // Multiplying before dividing keeps the 16:9 height exact in integers: 540 gives 960 and 1080
    // gives 1920.
    OffscreenRenderer off(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 16 / 9);
    off.Render(list);
    for (auto _ : state) off.Render(list);
    Engine::Instance().Reset();
}
BENCHMARK(BM_SoftwareRender)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
