#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Backend.h"
#include "engine/backend/CreateBackend.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/WindowPlacement.h"
#include "engine/backend/sdl/PointerInput.h"
#include "engine/render/RenderList.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

class OffscreenRenderer;
class SdlPainter;

// A resizable portrait window showing the reference screen letterboxed to
// 9:16 at the window's full pixel resolution. The loop sleeps to the frame
// rate whenever a present did not wait for vsync; a frame that draws what the
// last one drew is not drawn again; minimised or hidden it draws nothing and
// waits on events. Its size and place are kept in the settings and restored
// on a visible display.
class SdlBackend : public Backend {
public:
    static std::unique_ptr<SdlBackend> Create(const BackendOptions& options, std::string* error);
    ~SdlBackend() override;

    bool PumpEvents() override;
    double FrameDelta() override;
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
    bool IsHeadless() const override { return false; }

    void SetFullscreen(bool on) override;
    bool Fullscreen() const override;

    // Where the picture is drawn and touches are mapped from, as of the
    // window's current size.
    Letterbox Box() const { return box_; }
    SDL_Window* Window() const { return window_; }
    // Frames drawn so far (a still or minimised window draws none).
    long long FramesDrawn() const override { return drawn_; }

private:
    SdlBackend() = default;
    // Reads the window's size again: the letterbox and the pointer mapping.
    void Relayout();
    void HandleEvent(const SDL_Event& e, bool& keep);
    bool Idle() const;
    void Pace(bool idle);
    void RememberGeometry();
    void SaveGeometry();
    // Watches the window land at `wanted` (its inside), moving it back when
    // the window manager shifts it by its decorations, for a moment.
    void Settle(const WindowRect& wanted);
    // True while settling: the window's moves are then not the player's.
    bool KeepSettling();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
    PointerInput pointers_;
    RenderList frame_, shown_;
    bool redraw_ = true;
    Letterbox box_{1, 1};
    int windowW_ = 1, windowH_ = 1;
    bool vsync_ = false;
    // The renderer draws into the window's surface (SDL's software one), so
    // a frame may redraw and send only its changed part.
    bool drawsIntoWindow_ = false;
    bool audio_ = false;
    bool geometryDirty_ = false;
    uint64_t geometryChanged_ = 0;
    uint64_t lastDelta_ = 0;
    uint64_t frameStart_ = 0;
    long long drawn_ = 0;
    std::optional<WindowRect> settle_, windowed_;
    WindowRect asked_;
    int settleTries_ = 0;
    uint64_t settleStarted_ = 0;
};

}  // namespace eng
