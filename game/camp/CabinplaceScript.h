#pragma once
#include "game/camp/DialogPlaceScript.h"

class CabinDialogScript;

// The cabin's place; a tap opens the cabin dialog.
class CabinplaceScript : public DialogPlaceScript<CabinDialogScript, true> {};
