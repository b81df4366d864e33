#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Backend.h"
#include "engine/backend/CreateBackend.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/sdl/PointerInput.h"
#include "engine/render/RenderList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class OffscreenRenderer;
class SdlPainter;

// A resizable portrait window showing the reference screen letterboxed to
// 9:16 at the window's full pixel resolution. Frames wait for vsync; without
// it, or while minimised, the loop sleeps to about 60 frames a second.
// F11 toggles fullscreen, remembered in the settings as "fullscreen".
class SdlBackend : public Backend {
public:
    static std::unique_ptr<SdlBackend> Create(const BackendOptions& options, std::string* error);
    ~SdlBackend() override;

    bool PumpEvents() override;
    double FrameDelta() override;
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
    bool IsHeadless() const override { return false; }

    void SetFullscreen(bool on);
    bool Fullscreen() const;

private:
    SdlBackend() = default;
    Letterbox Box() const;
    void Pace(bool idle);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
    PointerInput pointers_;
    RenderList frame_;
    bool vsync_ = false;
    bool audio_ = false;
    uint64_t lastDelta_ = 0;
    uint64_t frameStart_ = 0;
};

}  // namespace eng
