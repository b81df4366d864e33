#pragma once

// Adds the battle's commands (stage, cells, confirm) and its part of dump to
// the automation script.
void RegisterBattleCommands();
