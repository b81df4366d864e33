#pragma once

// Adds the camp's widgets and state to every automation dump.
void RegisterCampCommands();
