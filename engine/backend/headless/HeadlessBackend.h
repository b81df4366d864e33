#pragma once
#include <memory>

#include "engine/app/Backend.h"
#include "engine/render/RenderList.h"

namespace eng {

class ShotRenderer;

// No window, no audio device, a fixed frame of 1/60 s (1/30 s at the lower
// frame rate). Present does no render work at all; screenshots build the
// frame's render list and draw it with a software renderer in memory.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int shotWidth = 1080, int shotHeight = 1920);
    ~HeadlessBackend() override;

    bool PumpEvents() override { return true; }
    double FrameDelta() override { return 1.0 / frameRate_; }
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
    bool IsHeadless() const override { return true; }

    // The render list of the frame as it stands (built on each call).
    const RenderList& LastFrame();
    // The renderer behind screenshots (made on first use, from the window
    // module); null, with the reason, when the module cannot be loaded.
    ShotRenderer* Offscreen(std::string* error);

private:
    int shotWidth_, shotHeight_;
    RenderList frame_;
    std::unique_ptr<ShotRenderer> offscreen_;
};

}  // namespace eng
