#pragma once
#include <memory>
#include <string>

#include "engine/app/Backend.h"
#include "engine/backend/CreateBackend.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/web/WebPainter.h"
#include "engine/render/RenderList.h"

namespace eng {

// The page's canvas: the reference screen letterboxed to 9:16 in whatever
// size the browser gives the canvas (resized or turned at any time), drawn
// with WebGL at the canvas's device pixels. The page's script feeds touches,
// the mouse, keys and the tab's visibility into Input (see the functions in
// WebBackend.cpp) and calls the frame loop from the browser's animation
// frames. A frame that draws what the last one drew is not drawn again; a
// hidden tab draws nothing. Screenshots are drawn at 1080 x 1920 off screen.
//
// Headless (tools and replays in the page) it draws nothing and runs on a
// fixed frame time, as the desktop's headless backend does.
class WebBackend : public Backend {
public:
    explicit WebBackend(bool headless);
    ~WebBackend() override;

    bool PumpEvents() override;
    double FrameDelta() override;
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
    bool IsHeadless() const override { return headless_; }
    long long FramesDrawn() const override { return drawn_; }
    void SetFullscreen(bool on) override;
    bool Fullscreen() const override;

    // The letterbox as of the last frame (where touches are mapped from).
    static Letterbox Box();

private:
    bool headless_;
    WebPainter painter_;
    RenderList frame_, shown_;
    Letterbox shownBox_{1, 1};
    double last_ = 0;
    double lastDraw_ = 0;
    long long drawn_ = 0;
};

}  // namespace eng
