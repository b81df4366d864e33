#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/ShotRenderer.h"
#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class RenderList;
class SdlPainter;

// A software renderer drawing into memory: pictures of a frame without a
// window, a display or a video driver. Its caches live as long as it does.
class OffscreenRenderer : public ShotRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool Ok() const override { return renderer_ != nullptr; }
    const std::string& Error() const override { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Render(const RenderList& list) override;
    // Draws `now` over the picture of `before` (the list rendered last),
    // changing only the pixels where the two differ; false when it drew the
    // whole picture instead. The window draws its frames this way.
    bool RenderChanges(const RenderList& now, const RenderList& before);
    // The colour of a pixel of the last picture (origin top-left).
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file, std::string* error) const override;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::string error_;
};

}  // namespace eng
