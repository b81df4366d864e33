#pragma once

namespace eng {

// The reference screen every picture is composed on. Backends letterbox it
// into their window, so the game always sees a 9:16 screen of this size.
struct Screen {
    static constexpr float width = 1080;
    static constexpr float height = 1920;
    static constexpr float aspect = width / height;
};

}  // namespace eng
