#pragma once
// The result screens live with the other screens.
#include "game/results/LoseResultScript.h"
