#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/backend/OffscreenRenderer.h"
#include "engine/backend/RendererChoice.h"
#include "engine/backend/SdlPainter.h"
#include "engine/backend/WindowPlacement.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/FrameBuilder.h"

namespace eng {
namespace {
constexpr int kMinWidth = 180, kMinHeight = 320;
// While minimised or hidden: how long one wait for an event may last.
constexpr int kIdleWaitMs = 250;
// How long and how often a window is moved back to where it was asked for.
constexpr double kSettleSeconds = 2;
constexpr int kSettleTries = 3;
double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::optional<Key> KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_F11:
            return Key::F11;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        default:
            return std::nullopt;
    }
}

// The remembered window, if the settings hold a usable one.
std::optional<WindowRect> StoredWindow() {
    WindowRect r;
    r.w = static_cast<int>(Settings::GetNumber("windowWidth", 0));
    r.h = static_cast<int>(Settings::GetNumber("windowHeight", 0));
    if (r.w < kMinWidth || r.h < kMinHeight || r.w > 100000 || r.h > 100000) return std::nullopt;
    r.x = static_cast<int>(Settings::GetNumber("windowX", 0));
    r.y = static_cast<int>(Settings::GetNumber("windowY", 0));
    return r;
}

std::vector<WindowRect> Displays() {
    std::vector<WindowRect> out;
    int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayUsableBounds(i, &b) == 0 && b.w > 0 && b.h > 0) out.push_back({b.x, b.y, b.w, b.h});
    }
    return out;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const BackendOptions& options, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<SdlBackend> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // We read real touches ourselves; no touch events made up from the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The phone's back key arrives as AC_BACK instead of ending the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start the video system");
    if (const char* video = SDL_GetCurrentVideoDriver(); video && std::string(video) == "x11") {
        // The software renderer's window surface goes to the X server in shared
        // memory; left alone, SDL would show it through a hidden OpenGL texture
        // and load the whole GL stack anyway. SDL_* environment variables win.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (!HasGpuDevice()) SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    }

    std::unique_ptr<SdlBackend> b(new SdlBackend());
    const auto displays = Displays();
    WindowRect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    if (auto stored = StoredWindow())
        place = PlaceWindow(*stored, displays, kMinWidth, kMinHeight);
    else if (!displays.empty())
        place = FirstWindow(displays.front(), options.height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (Settings::GetBool("fullscreen", false)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!b->window_) return fail("cannot open a window");
    if (!displays.empty()) b->Settle(place);
    SDL_SetWindowMinimumSize(b->window_, kMinWidth, kMinHeight);
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, 0);
    if (!b->renderer_) return fail("cannot draw in the window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->renderer_, &info) == 0) {
        b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        b->drawsIntoWindow_ = std::string(info.name) == "software";
        Log::Info(std::string("renderer ") + info.name + (b->vsync_ ? " with vsync" : " without vsync"));
    }
    b->painter_ = std::make_unique<SdlPainter>(b->renderer_);
    b->fullscreen_ = b->Fullscreen();
    b->Relayout();
    // The first frame does not wait for the sound system.
    if (options.audio) {
        Audio::OpenInBackground(CreateSdlAudioDevice());
        b->audio_ = true;
    }
    b->frameStart_ = SDL_GetPerformanceCounter();
    return b;
}

SdlBackend::~SdlBackend() {
    SaveGeometry();
    if (audio_) Audio::UseSilent();
    offscreen_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::Relayout() {
    redraw_ = true;
    int w = 0, h = 0;
    // The window's size in pixels as of now; a renderer may report the old one until it draws again.
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox(w, h);
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    // A renderer may keep the viewport of the size it saw last; draw on the whole output.
    SDL_RenderSetViewport(renderer_, nullptr);
}

bool SdlBackend::Idle() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlBackend::HandleEvent(const SDL_Event& e, bool& keep) {
    switch (e.type) {
        case SDL_QUIT:
            keep = false;
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat || e.key.keysym.sym == SDLK_LEFT || e.key.keysym.sym == SDLK_RIGHT ||
                e.key.keysym.sym == SDLK_UP || e.key.keysym.sym == SDLK_DOWN || e.key.keysym.sym == SDLK_PAGEUP ||
                e.key.keysym.sym == SDLK_PAGEDOWN)
                if (auto k = KeyOf(e.key.keysym.sym)) Input::KeyPress(*k, (e.key.keysym.mod & KMOD_ALT) != 0);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            pointers_.CancelAll();
            Input::FocusLost();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    pointers_.CancelAll();
                    Input::FocusLost();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    Relayout();
                    // Where the window manager put it is not the player's doing.
                    if (!KeepSettling()) RememberGeometry();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    redraw_ = true;
                    KeepSettling();
                    break;
                default:
                    break;
            }
            break;
        default:
            pointers_.Handle(e, box_, windowW_, windowH_);
            break;
    }
}

void SdlBackend::Settle(const WindowRect& wanted) {
    settle_ = wanted;
    asked_ = wanted;
    settleTries_ = 0;
    settleStarted_ = SDL_GetPerformanceCounter();
}

bool SdlBackend::KeepSettling() {
    if (!settle_ || Fullscreen()) return false;
    // A manager that never answers, or a player who moves the window, ends it.
    if (Seconds(SDL_GetPerformanceCounter() - settleStarted_) > kSettleSeconds) {
        settle_.reset();
        return false;
    }
    WindowRect now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.w, &now.h);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && (top || left || bottom || right)) {
        // The decorations known now may not fit where the window was asked for.
        WindowRect fitted = PlaceWindow(*settle_, Displays(), kMinWidth, kMinHeight, {top, left, bottom, right});
        if (fitted != *settle_) {
            settle_ = fitted;
            SDL_SetWindowSize(window_, fitted.w, fitted.h);
        }
    }
    if (now.x == settle_->x && now.y == settle_->y) {
        settle_.reset();
        RememberGeometry();  // a window made to fit is kept so
        return true;
    }
    if (++settleTries_ > kSettleTries) {
        settle_.reset();
        return false;
    }
    // First the place itself once more: SDL keeps the inside there by the
    // decorations it now knows (the window was made before it knew them, and
    // a manager that puts the decorated frame where the inside was asked for
    // shifted it by them). Should it still land off, ask off by as much.
    asked_ = settleTries_ == 1 ? *settle_ : CorrectPlace(*settle_, asked_, now);
    SDL_SetWindowPosition(window_, asked_.x, asked_.y);
    return true;
}

bool SdlBackend::PumpEvents() {
    bool keep = true;
    SDL_Event e;
    // Minimised or hidden: sleep in the event queue, waking a few times a second.
    if (Idle() && SDL_WaitEventTimeout(&e, kIdleWaitMs)) HandleEvent(e, keep);
    while (SDL_PollEvent(&e)) HandleEvent(e, keep);
    if (geometryDirty_ && Seconds(SDL_GetPerformanceCounter() - geometryChanged_) > 0.5) SaveGeometry();
    return keep;
}

double SdlBackend::FrameDelta() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = lastDelta_ ? Seconds(now - lastDelta_) : 1.0 / frameRate_;
    lastDelta_ = now;
    return dt;
}

void SdlBackend::Present() {
    bool idle = Idle();
    if (!idle) {
        FrameBuilder::Build(frame_);
        // A still screen is not drawn again: the window keeps showing it.
        if (redraw_ || !SameDrawing(frame_, shown_)) {
            // SDL's software renderer draws into the window's own pixels,
            // which keep the last frame: only what changed is drawn again
            // and sent to the display (an idle animation, not the screen).
            SDL_Rect area{};
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(renderer_, &ow, &oh);
            if (!redraw_ && drawsIntoWindow_ &&
                painter_->DrawChanges(frame_, shown_, box_.x(), box_.y(), box_.width(), box_.height(),
                                      static_cast<long long>(ow) * oh / 2, area)) {
                SDL_RenderFlush(renderer_);
                if (area.w > 0 && area.h > 0) SDL_UpdateWindowSurfaceRects(window_, &area, 1);
            } else {
                painter_->Draw(frame_, box_.x(), box_.y(), box_.width(), box_.height());
                SDL_RenderPresent(renderer_);
            }
            ++drawn_;
            redraw_ = false;
            std::swap(frame_, shown_);
        }
    }
    Pace(idle);
}

void SdlBackend::Pace(bool idle) {
    // An idle frame already slept in the event queue.
    if (!idle) {
        // Sleep out what is left of the frame. A present that waited for vsync
        // leaves nothing; one that did not (no vsync, a virtual display) never
        // lets the loop run faster than the frame rate.
        double rest = 1.0 / frameRate_ - Seconds(SDL_GetPerformanceCounter() - frameStart_);
        if (rest >= 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
    frameStart_ = SDL_GetPerformanceCounter();
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(1080, 1920);
    if (!offscreen_->Ok()) {
        if (error) *error = offscreen_->Error();
        return false;
    }
    RenderList list;
    FrameBuilder::Build(list);
    offscreen_->Render(list);
    return offscreen_->SavePng(file, error);
}

bool SdlBackend::Fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlBackend::SetFullscreen(bool on) {
    if (on == Fullscreen()) return;
    if (on) {
        SaveGeometry();
        windowed_ = WindowRect{};
        SDL_GetWindowPosition(window_, &windowed_->x, &windowed_->y);
        SDL_GetWindowSize(window_, &windowed_->w, &windowed_->h);
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
    // Back in a window: exactly where it was before, whatever the manager does with it.
    if (!on && windowed_) {
        SDL_SetWindowSize(window_, windowed_->w, windowed_->h);
        SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
        Settle(*windowed_);
    }
    // The size events may come later or not at all; the picture must not wait for them.
    Relayout();
}

void SdlBackend::RememberGeometry() {
    geometryDirty_ = true;
    geometryChanged_ = SDL_GetPerformanceCounter();
}

void SdlBackend::SaveGeometry() {
    geometryDirty_ = false;
    // Only a normal window has a size worth keeping.
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
        return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    if (w == Settings::GetNumber("windowWidth", 0) && h == Settings::GetNumber("windowHeight", 0) &&
        x == Settings::GetNumber("windowX", 0) && y == Settings::GetNumber("windowY", 0))
        return;
    Settings::Set("windowX", x);
    Settings::Set("windowY", y);
    Settings::Set("windowWidth", w);
    Settings::Set("windowHeight", h);
    Settings::Save();
}

}  // namespace eng
