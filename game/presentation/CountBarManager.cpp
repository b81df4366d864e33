/*
 * Shows a countdown as plain decimal text; the number is displayed exactly as given, with no lower
 * limit.
 */
#include "game/presentation/CountBarManager.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Text.h"

void CountBarManager::SetCD(int cd) {
    if (auto* t = NumTxt.Get()) t->SetText(std::to_string(cd));
}

void CountBarManager::Fields(eng::FieldIO& io) { io("NumTxt", NumTxt); }

LIUYAN_COMPONENT(CountBarManager)
