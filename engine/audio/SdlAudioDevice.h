#pragma once
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace eng {

// SDL_mixer output (Mix_Chunk for effects, Mix_Music for the music channel).
// Built with the SDL backend, which opens it with the window.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice();

}  // namespace eng
