#pragma once
#include "game/camp/DialogPlaceScript.h"

class BlacksmithDialogScript;

// The blacksmith's place; a tap opens the blacksmith dialog.
class BlacksmithPlaceScript : public DialogPlaceScript<BlacksmithDialogScript, true> {};
