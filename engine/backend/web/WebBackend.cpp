#include "engine/backend/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/backend/web/WebAudioDevice.h"
#include "engine/backend/web/WebCalls.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/TextMetrics.h"

namespace eng {
namespace {

Letterbox CanvasBox() {
    int size[2] = {1, 1};
    liuyan_web_canvas_size(size);
    return Letterbox(size[0], size[1]);
}

// Who holds which finger index: the mouse is finger 0 unless a touch holds
// it; each touch takes the lowest free index (the game plays finger 0 only).
struct Pointers {
    bool mouseDown = false;
    std::vector<std::pair<int, int>> touches;  // the browser's touch id, finger index
    Letterbox box{1, 1};

    int FreeIndex() const {
        for (int i = mouseDown ? 1 : 0;; ++i)
            if (std::none_of(touches.begin(), touches.end(), [&](auto& t) { return t.second == i; })) return i;
    }
    int IndexOf(int id) const {
        for (auto& t : touches)
            if (t.first == id) return t.second;
        return -1;
    }
    void CancelAll() {
        if (mouseDown) Input::PointerCancel(0);
        for (auto& t : touches) Input::PointerCancel(t.second);
        mouseDown = false;
        touches.clear();
    }
};
Pointers& State() {
    static Pointers p;
    return p;
}

const bool kMeasurerSet = [] {
    TextMetrics::SetMeasurer([](const std::string& text, float px, float wrapWidth, float lineSpacing) {
        int p = std::clamp(static_cast<int>(std::lround(px)), 1, 1024);
        int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth))) : 0;
        int out[2] = {0, 0};
        if (!text.empty()) liuyan_web_measure(text.c_str(), p, wrap, lineSpacing, out);
        return Vec2{static_cast<float>(out[0]), static_cast<float>(out[1])};
    });
    return true;
}();

}  // namespace

WebBackend::WebBackend(bool headless) : headless_(headless) {
    State().box = CanvasBox();
    last_ = liuyan_web_now();
}

WebBackend::~WebBackend() { State().CancelAll(); }

Letterbox WebBackend::Box() { return State().box; }

bool WebBackend::PumpEvents() {
    // The page's events reach Input as they come; nothing is queued here.
    return true;
}

double WebBackend::FrameDelta() {
    if (headless_) return 1.0 / frameRate_;
    double now = liuyan_web_now();
    double dt = now - last_;
    last_ = now;
    return dt;
}

void WebBackend::Present() {
    if (headless_ || !liuyan_web_visible()) return;
    WebAudioDevice::Pump();
    // At 30 frames a second every other animation frame draws nothing.
    double now = liuyan_web_now();
    if (drawn_ > 0 && now - lastDraw_ < 1.0 / frameRate_ - 0.004) return;
    Letterbox box = CanvasBox();
    State().box = box;
    FrameBuilder::Build(frame_);
    bool resized = box.outputWidth() != shownBox_.outputWidth() || box.outputHeight() != shownBox_.outputHeight();
    // A still screen is not drawn again: the canvas keeps showing it.
    if (drawn_ > 0 && !resized && SameDrawing(frame_, shown_)) return;
    painter_.Draw(frame_, box, false);
    // A drawing that still misses a picture is neither the first frame nor
    // kept as the one shown: the next frame draws it again.
    if (!painter_.Complete()) return;
    if (drawn_ == 0) liuyan_web_frame_shown();
    ++drawn_;
    lastDraw_ = now;
    shownBox_ = box;
    std::swap(frame_, shown_);
}

bool WebBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    RenderList list;
    FrameBuilder::Build(list);
    painter_.Draw(list, Letterbox(1080, 1920), true);
    if (!painter_.Complete()) {
        if (error) *error = "the page is still decoding a picture of the frame";
        return false;
    }
    if (!liuyan_web_save_shot(file.string().c_str())) {
        if (error) *error = "the page could not make a picture of the frame";
        return false;
    }
    return true;
}

void WebBackend::SetFullscreen(bool on) {
    fullscreen_ = on;
    if (!headless_) liuyan_web_set_fullscreen(on ? 1 : 0);
}

bool WebBackend::Fullscreen() const { return headless_ ? fullscreen_ : liuyan_web_fullscreen() != 0; }

std::unique_ptr<Backend> CreateBackend(bool headless, const BackendOptions&, std::string*) {
    return std::make_unique<WebBackend>(headless);
}

}  // namespace eng

// The page's events, in the canvas's device pixels from its top-left.
extern "C" {

EMSCRIPTEN_KEEPALIVE void liuyan_mouse(int phase, float x, float y) {
    auto& s = eng::State();
    eng::Vec2 p{x, y};
    if (phase == 0) {
        bool zeroHeld = std::any_of(s.touches.begin(), s.touches.end(), [](auto& t) { return t.second == 0; });
        if (s.mouseDown || zeroHeld || !s.box.Contains(p)) return;
        s.mouseDown = true;
        eng::Input::PointerDown(0, s.box.ToScreen(p));
    } else if (phase == 1) {
        if (s.mouseDown) eng::Input::PointerMove(0, s.box.ToScreen(p));
    } else if (s.mouseDown) {
        s.mouseDown = false;
        eng::Input::PointerUp(0, s.box.ToScreen(p));
    }
}

// phase: 0 start, 1 move, 2 end, 3 cancel.
EMSCRIPTEN_KEEPALIVE void liuyan_touch(int phase, int id, float x, float y) {
    auto& s = eng::State();
    eng::Vec2 p{x, y};
    int index = s.IndexOf(id);
    if (phase == 0) {
        if (index >= 0 || !s.box.Contains(p)) return;
        index = s.FreeIndex();
        s.touches.emplace_back(id, index);
        eng::Input::PointerDown(index, s.box.ToScreen(p));
        return;
    }
    if (index < 0) return;
    if (phase == 1) {
        eng::Input::PointerMove(index, s.box.ToScreen(p));
        return;
    }
    if (phase == 2)
        eng::Input::PointerUp(index, s.box.ToScreen(p));
    else
        eng::Input::PointerCancel(index);
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), [&](auto& t) { return t.first == id; }),
                    s.touches.end());
}

EMSCRIPTEN_KEEPALIVE void liuyan_key(const char* name, int alt) {
    if (auto k = eng::Input::KeyFromName(name)) eng::Input::KeyPress(*k, alt != 0);
}

// The tab was hidden (or the phone locked): as a window losing the focus.
EMSCRIPTEN_KEEPALIVE void liuyan_focus_lost() {
    eng::State().CancelAll();
    eng::Input::FocusLost();
}
}
