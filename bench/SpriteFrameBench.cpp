// The engine's whole frame against a plain SDL2 loop drawing the same 200 gem
// sprites (same textures, sizes and order) with the same 1080 x 1920 software
// renderer; and cold starts to the first frames of the title screen and the map.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/OffscreenRenderer.h"
#include "engine/backend/PictureCache.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameRegistration.h"

using namespace eng;

namespace {

// Shared by all the benchmarks here, so each draws into the same number of pixels.
constexpr int kWidth = 1080, kHeight = 1920;

// Builds a world whose only sprites are the gems, with a headless backend so that Engine::Frame
// also goes through its event and present steps. The backend is set after the reset, and one frame
// runs before anything is measured.
void BuildGems() {
    Log::SetEcho(false);
    auto& engine = Engine::Instance();
    engine.SetBackend(nullptr);
    engine.Reset();
    engine.SetBackend(std::make_unique<HeadlessBackend>());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    const char* gems[] = {"Sprites/Gems/BlueGem", "Sprites/Gems/GreenGem", "Sprites/Gems/RedGem",
                          "Sprites/Gems/YellowGem"};
    GameObject* board = GameObject::Create("Board");
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::Create("Gem", board);
        // Column is i % 10 and row is i / 10: gem 57 is in column 7 and row 5, at (2.5, -4).
        g->transform().SetLocalPosition({-4.5f + (i % 10) * 1.0f, -8.f + (i / 10) * 0.8f, 0});
        g->transform().SetLocalScale({0.8f, 0.8f, 1});
        g->AddComponent<SpriteRenderer>()->SetSprite(gems[i % 4]);
    }
    engine.Frame(1.0 / 60);
}

// Update, render list, painter and present, caches warm.
void BM_EngineSpriteFrame(benchmark::State& state) {
    BuildGems();
    OffscreenRenderer off(kWidth, kHeight);
    RenderList list;
    // The warm-up and the timed passes share these steps. The list is built after the update, so
    // it shows the state of this very frame, and the fixed step keeps passes alike.
    auto frame = [&] {
        Engine::Instance().Frame(1.0 / 60);
        FrameBuilder::Build(list);
        off.Render(list);
    };
    frame();
    for (auto _ : state) frame();
    // Both sprite benchmarks report this count, which lets a reader check that they drew the same
    // number.
    state.counters["sprites"] = static_cast<double>(list.commands.size());
    Engine::Instance().SetBackend(nullptr);
    Engine::Instance().Reset();
}
BENCHMARK(BM_EngineSpriteFrame)->Unit(benchmark::kMicrosecond);

// The reference: clear, SDL_RenderCopyExF per sprite, present, with the
// textures the engine would make for the same sprites at the same sizes.
void BM_RawSpriteFrame(benchmark::State& state) {
    // The engine only supplies the geometry here. Its render list is turned into plain textures
    // and rectangles before timing starts, so the loop holds nothing but SDL calls.
    BuildGems();
    RenderList list;
    FrameBuilder::Build(list);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface also gives a null renderer, so one check covers both.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
    };
    std::vector<Copy> copies;
    // Owns the textures; the entries in copies only borrow them, and gems with the same picture
    // and raster width share one.
    std::map<std::pair<std::string, int>, SDL_Texture*> textures;
    for (const DrawCmd& c : list.commands) {
        Vec2 p[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 s = list.view.WorldToScreenPoint(c.corners[i]);
            // Screen points count y upwards and SDL counts it downwards, hence the 1 - y: a point
            // at y 0 lands on 1920 and one at the full height on 0.
            p[i] = {s.x / Screen::width * kWidth, (1 - s.y / Screen::height) * kHeight};
        }
        // The corners run round the quad, so 0 to 1 is its width and 0 to 3 its height.
        float w = (p[1] - p[0]).Length(), h = (p[3] - p[0]).Length();
        int raster = PictureCache::RasterWidth(c.sprite->width(), c.sprite->height(), w, h);
        // The raster width is part of the key because one file drawn at two sizes needs two
        // textures.
        auto key = std::make_pair(c.sprite->File().string(), raster);
        // A new key starts with a null pointer, and the reference writes the finished texture
        // straight into the map.
        SDL_Texture*& tex = textures[key];
        if (!tex) {
            std::ifstream in(c.sprite->File(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            std::string svg = ss.str();
            // The stream reads from svg without copying it, so the string has to live until the
            // stream is closed.
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            // Height 0 lets SDL_image derive it from the width and keep the proportions. The call
            // leaves the stream open, so it is closed below.
            SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, raster, 0);
            SDL_RWclose(rw);
            // The texture takes its own copy of the pixels, so the surface can be freed right
            // after.
            tex = SDL_CreateTextureFromSurface(renderer, img);
            SDL_FreeSurface(img);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
        // Corners 0 and 2 are opposite, so their mean is the centre. A centre of (540, 960) with a
        // size of 80 by 80 gives a rectangle starting at (500, 920).
        Vec2 centre = (p[0] + p[2]) * 0.5f;
        copies.push_back({tex, {centre.x - w / 2, centre.y - h / 2, w, h}});
    }
    // From here on only the textures and rectangles are used, so the engine's world can go before
    // timing starts.
    Engine::Instance().SetBackend(nullptr);
    Engine::Instance().Reset();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (auto& c : copies) SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, 0, nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(renderer);
    }
    state.counters["sprites"] = static_cast<double>(copies.size());
    // Textures go before the renderer that made them, and the surface goes last because the
    // renderer draws into it.
    for (auto& [k, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSpriteFrame)->Unit(benchmark::kMicrosecond);

// From empty caches to the first frame of a scene drawn in memory at
// 1080 x 1920: the scene, its templates, sounds' headers and pictures. Wall
// time: a frame's new pictures are rasterised on worker threads.
void ColdStartTo(benchmark::State& state, const std::string& scene) {
    // Everything inside the loop is timed, including the emptying of the caches. The data folder
    // is set up once, serves all passes of the run and is removed at the end.
    Log::SetEcho(false);
    game::RegisterGame();
    auto dir = std::filesystem::temp_directory_path() / ("liuyan-cold-bench-" + std::to_string(::getpid()));
    DataFolder::SetDataOverride(dir / "data");
    DataFolder::SetConfigOverride(dir / "config");
    auto& engine = Engine::Instance();
    for (auto _ : state) {
        engine.SetBackend(nullptr);
        engine.Reset();
        // The world is emptied first, so no objects of the last pass are left when the caches are
        // dropped.
        Resources::ClearCache();
        Sprite::ClearCache();
        AudioClip::ClearCache();
        AnimatorController::ClearCache();
        engine.SetBackend(std::make_unique<HeadlessBackend>());
        // Created anew in each pass, so its setup counts and nothing it holds carries over.
        OffscreenRenderer off(kWidth, kHeight);
        World::LoadScene(scene);
        engine.Frame(1.0 / 60);  // the scene comes in at the end of this frame
        engine.Frame(1.0 / 60);
        RenderList list;
        FrameBuilder::Build(list);
        off.Render(list);
        // An empty list would otherwise pass as a very quick start.
        if (list.commands.empty()) {
            state.SkipWithError(("the " + scene + " scene drew nothing").c_str());
            break;
        }
    }
    engine.SetBackend(nullptr);
    // The world is emptied while the overrides still hold, so anything written on the way out
    // stays in the temporary folder.
    engine.Reset();
    DataFolder::ClearOverrides();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_ColdStartToTitle(benchmark::State& state) { ColdStartTo(state, "Logo"); }
BENCHMARK(BM_ColdStartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stage map: many pictures new in its first frame.
void BM_ColdStartToMap(benchmark::State& state) { ColdStartTo(state, "Stage"); }
BENCHMARK(BM_ColdStartToMap)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
