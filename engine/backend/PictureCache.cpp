#include "engine/backend/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/backend/RasterWidth.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {
constexpr int kMaxSide = 4096;
constexpr size_t kBudgetBytes = size_t{256} << 20;
constexpr uint64_t kKeepFrames = 600;
// Threads besides the caller's that rasterise side by side: each holds a
// picture's working memory at once, which is what a window's peak is made of.
constexpr size_t kMaxHelpers = 3;

// A flat picture (a dialog's mask): most pictures differ in their first row.
bool AllPixelsAlike(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0 || SDL_LockSurface(s) != 0) return false;
    const auto* rows = static_cast<const Uint8*>(s->pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(rows);
    bool alike = true;
    for (int y = 0; y < s->h && alike; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<ptrdiff_t>(y) * s->pitch);
        alike = std::all_of(row, row + s->w, [first](Uint32 p) { return p == first; });
    }
    SDL_UnlockSurface(s);
    return alike;
}
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureCache::~PictureCache() {
    for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
}

int PictureCache::RasterWidth(float nw, float nh, float w, float h) {
    return PictureRasterWidth(nw, nh, w, h, kMaxSide);
}

int PictureCache::RasterOf(const Sprite& sprite, float w, float h) const {
    return sprite.format() == Sprite::Format::Svg ? RasterWidth(sprite.width(), sprite.height(), w, h) : 0;
}

SDL_Texture* PictureCache::Get(const Sprite& sprite, float w, float h) {
    if (failed_.count(sprite.id())) return nullptr;
    int raster = RasterOf(sprite, w, h);
    auto key = std::make_pair(sprite.id(), raster);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture;
    }
    Uploaded t = Load(sprite, raster);
    Insert(sprite, raster, t);
    return t.texture;
}

bool PictureCache::Uniform(const Sprite& sprite, float w, float h) const {
    auto it = textures_.find({sprite.id(), RasterOf(sprite, w, h)});
    return it != textures_.end() && it->second.uniform;
}

void PictureCache::Insert(const Sprite& sprite, int raster, Uploaded t) {
    if (!t.texture) {
        failed_.insert(sprite.id());
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(t.texture, nullptr, nullptr, &tw, &th);
    size_t bytes = static_cast<size_t>(tw) * static_cast<size_t>(th) * 4;
    textures_[{sprite.id(), raster}] = {t.texture, frame_, bytes, t.uniform};
    bytes_ += bytes;
    if (bytes_ > kBudgetBytes) Evict();
}

void PictureCache::Prepare(const std::vector<Request>& requests) {
    struct Job {
        const Sprite* sprite;
        int raster;
        const std::string* svg;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    std::vector<Job> jobs;
    std::set<std::pair<uint32_t, int>> seen;
    for (auto& r : requests) {
        const Sprite& s = *r.sprite;
        // Only vector pictures: SDL_image's lazy set-up of its PNG decoder is not thread-safe.
        if (s.format() != Sprite::Format::Svg || failed_.count(s.id())) continue;
        int raster = RasterWidth(s.width(), s.height(), r.w, r.h);
        auto key = std::make_pair(s.id(), raster);
        if (textures_.count(key) || !seen.insert(key).second) continue;
        // A file that is no picture any more is reported by Get, on this thread.
        const std::string& svg = SvgText(s);
        if (svg.find("<svg") == std::string::npos) continue;
        jobs.push_back({&s, raster, &svg, nullptr, {}});
    }
    if (jobs.size() < 2) return;  // one is drawn as it comes
    // Each picture is rasterised by one thread exactly as it would be alone,
    // so the pixels do not depend on how the work was shared.
    // The largest first, so that no big one is left for the end.
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto area = [&](size_t i) {
        const Sprite& s = *jobs[i].sprite;
        return static_cast<double>(jobs[i].raster) * jobs[i].raster * s.height() / s.width();
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) > area(b); });
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t k; (k = next.fetch_add(1)) < jobs.size();) {
            Job& j = jobs[order[k]];
            SDL_RWops* rw = SDL_RWFromConstMem(j.svg->data(), static_cast<int>(j.svg->size()));
            j.surface = rw ? IMG_LoadSizedSVG_RW(rw, j.raster, 0) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!j.surface) j.error = SDL_GetError();
        }
    };
    size_t helpers = std::min<size_t>(jobs.size(), std::max(2u, std::thread::hardware_concurrency())) - 1;
    // SDL's own threads, whose per-thread state SDL frees when they end.
    auto run = [](void* w) {
        (*static_cast<decltype(work)*>(w))();
        return 0;
    };
    std::vector<SDL_Thread*> threads;
    for (size_t i = 0; i < std::min<size_t>(helpers, kMaxHelpers); ++i)
        if (SDL_Thread* t = SDL_CreateThread(run, "rasterise", &work)) threads.push_back(t);
    work();
    for (SDL_Thread* t : threads) SDL_WaitThread(t, nullptr);
    // Textures, errors and the cache on this thread, in the frame's order.
    for (auto& j : jobs) Insert(*j.sprite, j.raster, Upload(*j.sprite, j.surface, j.error));
    // The helpers' working memory went back to their threads' heaps, which
    // keep it; hand it back to the system instead.
    malloc_trim(0);
}

const std::string& PictureCache::SvgText(const Sprite& sprite) {
    std::string file = sprite.File().string();
    auto it = svgText_.find(file);
    if (it == svgText_.end()) {
        std::ifstream in(sprite.File(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        it = svgText_.emplace(file, ss.str()).first;
    }
    return it->second;
}

PictureCache::Uploaded PictureCache::Load(const Sprite& sprite, int rasterWidth) {
    SDL_Surface* surface = nullptr;
    if (sprite.format() == Sprite::Format::Svg) {
        const std::string& svg = SvgText(sprite);
        // Changed since its size was read; SDL_image would leak what it parsed of it.
        if (svg.find("<svg") == std::string::npos) return Upload(sprite, nullptr, "the file is no SVG picture now");
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        surface = rw ? IMG_LoadSizedSVG_RW(rw, rasterWidth, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(sprite.File().string().c_str());
    }
    return Upload(sprite, surface, surface ? "" : SDL_GetError());
}

PictureCache::Uploaded PictureCache::Upload(const Sprite& sprite, SDL_Surface* surface, const std::string& error) {
    if (!surface) {
        Log::Error("cannot draw picture '" + sprite.Path() + "': " + error);
        return {};
    }
    bool uniform = AllPixelsAlike(surface);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!t) {
        Log::Error("cannot make a texture of '" + sprite.Path() + "': " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return {t, uniform};
}

void PictureCache::NextFrame() {
    ++frame_;
    if (frame_ % 120 == 0) Evict();
}

void PictureCache::Evict() {
    // First what has not been drawn for a while, then the oldest until within budget.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUse > kKeepFrames) {
            bytes_ -= it->second.bytes;
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    while (bytes_ > kBudgetBytes && !textures_.empty()) {
        auto oldest = std::min_element(textures_.begin(), textures_.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        if (oldest->second.lastUse == frame_) break;  // all in use this frame
        bytes_ -= oldest->second.bytes;
        SDL_DestroyTexture(oldest->second.texture);
        textures_.erase(oldest);
    }
}

}  // namespace eng
