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
};

}  // namespace eng
