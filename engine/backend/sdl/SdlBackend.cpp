#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/backend/OffscreenRenderer.h"
#include "engine/backend/SdlPainter.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/FrameBuilder.h"

namespace eng {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start the video system");

    std::unique_ptr<SdlBackend> b(new SdlBackend());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (Settings::GetBool("fullscreen", false)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!b->window_) return fail("cannot open a window");
    SDL_SetWindowMinimumSize(b->window_, 180, 320);
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, 0);
    if (!b->renderer_) return fail("cannot draw in the window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->renderer_, &info) == 0) {
        b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("renderer ") + info.name + (b->vsync_ ? " with vsync" : " without vsync"));
    }
    b->painter_ = std::make_unique<SdlPainter>(b->renderer_);
    if (options.audio) b->audio_ = Audio::UseDevice(CreateSdlAudioDevice());
    b->frameStart_ = SDL_GetPerformanceCounter();
    return b;
}

SdlBackend::~SdlBackend() {
    if (audio_) Audio::UseSilent();
    offscreen_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Letterbox SdlBackend::Box() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox(w, h);
}

bool SdlBackend::PumpEvents() {
    bool keep = true;
    Letterbox box = Box();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keep = false;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!Fullscreen());
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers_.CancelAll();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    box = Box();
                    SDL_GetWindowSize(window_, &ww, &wh);
                }
                break;
            default:
                pointers_.Handle(e, box, ww, wh);
                break;
        }
    }
    return keep;
}

double SdlBackend::FrameDelta() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = lastDelta_ ? Seconds(now - lastDelta_) : kFrameSeconds;
    lastDelta_ = now;
    return dt;
}

void SdlBackend::Present() {
    Uint32 flags = SDL_GetWindowFlags(window_);
    bool idle = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (!idle) {
        FrameBuilder::Build(frame_);
        Letterbox box = Box();
        painter_->Draw(frame_, box.x(), box.y(), box.width(), box.height());
        SDL_RenderPresent(renderer_);
    }
    Pace(idle);
}

void SdlBackend::Pace(bool idle) {
    double elapsed = Seconds(SDL_GetPerformanceCounter() - frameStart_);
    // A present that returned much sooner than a 60 Hz frame did not wait for vsync.
    if (!vsync_ || idle || elapsed < kFrameSeconds * 0.75) {
        double rest = kFrameSeconds - elapsed;
        if (rest > 0.001)
            SDL_Delay(static_cast<Uint32>(rest * 1000));
        else if (idle)
            SDL_Delay(1);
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
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    Settings::Set("fullscreen", on);
    Settings::Save();
}

}  // namespace eng
