#pragma once

// Adds the game state's records to every automation dump.
void RegisterProgressCommands();
