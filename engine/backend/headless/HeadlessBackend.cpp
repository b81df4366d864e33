#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/backend/OffscreenRenderer.h"
#include "engine/render/FrameBuilder.h"

namespace eng {

HeadlessBackend::HeadlessBackend(int shotWidth, int shotHeight) : shotWidth_(shotWidth), shotHeight_(shotHeight) {}
HeadlessBackend::~HeadlessBackend() = default;

// Nothing is drawn headless, so nothing is built; a screenshot or LastFrame()
// builds the list when it is asked for.
void HeadlessBackend::Present() {}

const RenderList& HeadlessBackend::LastFrame() {
    FrameBuilder::Build(frame_);
    return frame_;
}

OffscreenRenderer& HeadlessBackend::Offscreen() {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(shotWidth_, shotHeight_);
    return *offscreen_;
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    auto& off = Offscreen();
    if (!off.Ok()) {
        if (error) *error = off.Error();
        return false;
    }
    // The frame as it stands now, even if nothing was presented yet.
    RenderList list;
    FrameBuilder::Build(list);
    off.Render(list);
    return off.SavePng(file, error);
}

}  // namespace eng
