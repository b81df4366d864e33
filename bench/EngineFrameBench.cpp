// The engine's own frame cost, headless: update and render submission of a
// scene with 200 sprites, 20 texts, a polyline and a particle burst.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

using namespace eng;

namespace {

// Builds one fixed scene and times Engine::Frame on it, once with render submission and once
// without. Both benchmarks start with BuildScene, which empties the engine, seeds the random
// source, installs a backend and runs 90 frames before any measurement. The returned pointer does
// not own the backend, so the draw commands are read before SetBackend(nullptr). The render switch
// belongs to the shared engine, so the second benchmark turns it on again before it ends.
HeadlessBackend* BuildScene() {
    Log::SetEcho(false);
    auto& engine = Engine::Instance();
    engine.SetBackend(nullptr);
    engine.Reset();
    Random::Seed(1);
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend* raw = backend.get();
    engine.SetBackend(std::move(backend));

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();

    const char* gems[] = {"Sprites/Gems/BlueGem", "Sprites/Gems/GreenGem", "Sprites/Gems/RedGem",
                          "Sprites/Gems/YellowGem"};
    GameObject* board = GameObject::Create("Board");
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::Create("Gem" + std::to_string(i), board);
        // Ten columns and twenty rows, the row coming from integer division: i = 37 is column 7,
        // row 3, at x = 2.5 and y = -5.6.
        g->transform().SetLocalPosition({-4.5f + (i % 10) * 1.0f, -8.f + (i / 10) * 0.8f, 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->SetSprite(gems[i % 4]);
        // With four sprites and three orders, neighbours differ in both, and the pattern repeats
        // every 12 gems.
        sr->sortingOrder = i % 3;
        // A fifth of them are always moving, as a board mid-refill would be.
        if (i % 5 == 0) Tween::MoveY(g, g->transform().localPosition().y + 0.5f, 0.7f).SetLoopPingPong();
    }

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        GameObject* t = GameObject::Create("Text" + std::to_string(i), canvas);
        // The lines run from y = 900 down to -810. A step of 90 for boxes 80 high leaves a gap of
        // 10.
        t->transform().SetLocalPosition({0, 900.f - i * 90.f, 0});
        t->AddComponent<UIRect>()->size = {900, 80};
        auto* text = t->AddComponent<Text>();
        text->text = "第 " + std::to_string(i + 1) + " 行：伤害 12 点";
        text->fontSize = 40;
    }

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    std::vector<Vec3> points;
    // A zigzag: y switches between 0 and 0.7 while x goes from -4 to 3.7.
    for (int i = 0; i < 12; ++i) points.push_back({-4.f + i * 0.7f, (i % 2) * 0.7f, 0});
    line->SetPositions(points);
    line->sprite = Sprite::Load("Sprites/Battle/LinkLine");
    line->tileLength = 0.64f;
    line->Apply();

    auto* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    // Stopped while it is being set up; Play follows once all values are in place.
    ps->Stop(true);
    ps->loop = true;
    ps->duration = 1;
    ps->startLifetime = {0.8f, 1.f};
    ps->startSpeed = {1, 3};
    // Particles live at most 1 s, as long as the loop, so one burst has faded when the next starts
    // and the load stays near 150.
    ps->bursts = {{0, 150}};
    ps->gravity = 2;
    ps->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    ps->SetSprite(Sprite::Load("Sprites/Effects/Spark"));
    ps->Play();

    // Settle: starts, first layouts, a full particle cycle.
    for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60);
    return raw;
}

void BM_EngineFrame(benchmark::State& state) {
    HeadlessBackend* backend = BuildScene();
    for (auto _ : state) Engine::Instance().Frame(1.0 / 60);
    state.counters["drawCommands"] = static_cast<double>(backend->LastFrame().commands.size());
    state.SetItemsProcessed(state.iterations());
    Engine::Instance().SetBackend(nullptr);
    Engine::Instance().Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same scene without building the render list: what submission costs is
// the difference.
void BM_EngineFrameUpdateOnly(benchmark::State& state) {
    BuildScene();
    // Switched off only after BuildScene, so the scene settles with rendering on, as in the other
    // benchmark.
    Engine::Instance().SetRenderEnabled(false);
    for (auto _ : state) Engine::Instance().Frame(1.0 / 60);
    Engine::Instance().SetRenderEnabled(true);
    Engine::Instance().SetBackend(nullptr);
    Engine::Instance().Reset();
}
BENCHMARK(BM_EngineFrameUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
