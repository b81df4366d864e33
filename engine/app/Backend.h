#pragma once
#include <filesystem>
#include <string>

namespace eng {

// What a platform gives the frame loop: events, a clock, a picture.
class Backend {
public:
    virtual ~Backend() = default;
    // Reads pending events into Input; returns false when the user closed the game.
    virtual bool PumpEvents() = 0;
    // Seconds since the previous frame (fixed when headless).
    virtual double FrameDelta() = 0;
    // Draws the current frame of every scene.
    virtual void Present() = 0;
    // Renders the current frame off screen into a PNG file.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string* error) = 0;
    virtual bool IsHeadless() const = 0;
    // Frames shown in a window so far (none without one).
    virtual long long FramesDrawn() const { return 0; }

    // Fullscreen on the window's display; without a window only the flag.
    virtual void SetFullscreen(bool on) { fullscreen_ = on; }
    virtual bool Fullscreen() const { return fullscreen_; }
    // Frames drawn a second (60 or 30). Only the drawing slows: the game's
    // clock, its fixed step and every timing stay as they are.
    virtual void SetFrameRate(int fps) { frameRate_ = fps; }
    int FrameRate() const { return frameRate_; }

protected:
    bool fullscreen_ = false;
    int frameRate_ = 60;
};

}  // namespace eng
