/*
 * Shows one cost entry as a picture and a count, and reports whether the player holds enough of
 * it. SelectedDetailScript calls Init and then RefreshStatus on each line, and joins the answers
 * to decide whether the piece can be made.
 */
#include "game/camp/MakeMaterialScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camp/CampHelper.h"
#include "game/progress/ItemBase.h"
#include "game/progress/PlayerItemModel.h"

void MakeMaterialScript::Init(const MakeMaterial& entry) {
    makeMaterial = entry;
    hasEntry = true;
    const ItemBase* item = entry.Material();
    if (!item) return;
    if (auto* i = icon.Get()) i->SetSprite(item->ShowSprite);
    if (auto* t = num.Get()) t->SetText("×" + std::to_string(entry.num));
}

bool MakeMaterialScript::RefreshStatus() {
    const ItemBase* item = hasEntry ? makeMaterial.Material() : nullptr;
    // A line without an entry or a material asks for nothing, so it counts as covered.
    if (!item) return true;
    auto* held = CampHelper::FindHeld(item->ItemKey);
    // Never held: the line keeps its authored colour.
    if (!held) return false;
    // An exact match is enough: with a price of 5, holding 5 gives the normal colour and holding 4
    // gives red.
    bool enough = held->Num >= makeMaterial.num;
    if (auto* t = num.Get()) t->color = enough ? EnoughColor() : ShortColor();
    return enough;
}

void MakeMaterialScript::Fields(eng::FieldIO& io) { io("icon", icon)("num", num); }

LIUYAN_COMPONENT(MakeMaterialScript)
