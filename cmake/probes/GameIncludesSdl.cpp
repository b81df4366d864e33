// Built against the battle's include root: SDL belongs to the engine's backend only.
#include <SDL.h>
