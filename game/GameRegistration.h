#pragma once
#include <string>

namespace game {

// Registers the game's scenes, script commands and dump sections with the
// engine. Called once by the executable before the first scene loads.
void RegisterGame();

// The scene the executable opens when no --scene is given.
const char* StartScene();

// The scene a second copy on the same data folder shows before it exits,
// and its message.
const char* AlreadyRunningScene();
std::string AlreadyRunningText();
// Shows that scene on the engine's backend until it closes: by itself after a
// few seconds, or on its button, a key or a tap.
void ShowAlreadyRunning();

}  // namespace game
