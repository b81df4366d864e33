#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/backend/WindowModule.h"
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

ShotRenderer* HeadlessBackend::Offscreen(std::string* error) {
    if (!offscreen_)
        if (const WindowModule* module = LoadWindowModule(error))
            offscreen_ = module->offscreen(shotWidth_, shotHeight_);
    return offscreen_.get();
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    ShotRenderer* shots = Offscreen(error);
    if (!shots) return false;
    auto& off = *shots;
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
