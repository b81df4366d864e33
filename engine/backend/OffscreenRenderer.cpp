/*
 * Draws render lists through an SdlPainter into a 32-bit surface in memory, which pixel reads and
 * PNG saving then use directly. The constructor makes surface, renderer and painter in that order;
 * if it stops early, error_ keeps the reason and the drawing calls do nothing.
 */
#include "engine/backend/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/SdlPainter.h"
#include "engine/render/RenderList.h"

namespace eng {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    painter_ = std::make_unique<SdlPainter>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The painter was given the renderer, so it goes first; the renderer draws into the surface,
    // so that is freed last.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const RenderList& list) {
    if (!renderer_) return;
    painter_->Draw(list, 0, 0, width_, height_);
    SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::RenderChanges(const RenderList& now, const RenderList& before) {
    if (!renderer_) return false;
    SDL_Rect area;
    if (!painter_->DrawChanges(now, before, 0, 0, width_, height_, static_cast<long long>(width_) * height_, area)) {
        // Render presents by itself, so this path returns without a second present.
        Render(now);
        return false;
    }
    SDL_RenderPresent(renderer_);
    return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows are pitch bytes apart, which may exceed width * 4, so the row is found in bytes before
    // x counts whole pixels.
    auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    Uint32 px = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (!surface_ || !renderer_) {
        if (error) *error = error_;
        return false;
    }
    // With ec, create_directories does not throw; a folder that could not be made shows up as a
    // failed save.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        if (error) *error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace eng
