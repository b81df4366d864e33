/*
 * Draws one material's cost line and reports whether the player holds enough of it. Init compares
 * the held count with the needed one, and that single result picks the count's colour, the check
 * picture, the drop hint and the line's height, as well as the return value.
 */
#include "game/camp/materialScript.h"

#include <initializer_list>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/camp/CampHelper.h"
#include "game/camp/StageDropHelper.h"
#include "game/items/MakeMaterial.h"
#include "game/progress/ItemBase.h"
#include "game/progress/Local.h"

bool materialScript::Init(const MakeMaterial& material) {
    const ItemBase* item = material.Material();
    // A cost without an item counts as met, and the line keeps whatever it showed before.
    if (!item) return true;
    if (auto* i = icon.Get()) i->SetSprite(item->ShowSprite);
    if (auto* t = nameTxt.Get()) t->SetText(Local::GetItemLocal(item->DisplayName));
    if (auto* t = needNum.Get()) t->SetText("/ " + std::to_string(material.num));
    std::int32_t held = CampHelper::HeldNum(item->ItemKey);
    // Holding exactly the needed number is enough: 5 of 5 passes, 4 of 5 is short.
    bool enough = held >= material.num;
    if (auto* t = hasNum.Get()) {
        t->SetText(std::to_string(held));
        t->color = enough ? EnoughColor() : ShortColor();
    }
    if (auto* c = checkIcon.Get()) c->SetSprite(enough ? check : notcheck);
    // A short material says where to find it; the line grows to hold that.
    if (auto* d = dropText.Get()) {
        d->SetText(enough ? std::string() : StageDropHelper::DropLine(item->ItemKey));
        d->SetActive(!enough);
        // Only the height changes, 110 or 160 by default; without dropText neither the height nor
        // the row is touched.
        if (auto* r = GetComponent<eng::UIRect>()) r->SetSize({r->size.x, enough ? lineHeight : dropLineHeight});
        // The cost row moves up to make room.
        for (eng::Component* c : std::initializer_list<eng::Component*>{icon.Get(), nameTxt.Get(), hasNum.Get(),
                                                                        needNum.Get(), checkIcon.Get()})
            if (c) {
                eng::Vec3 p = c->transform().localPosition();
                // With the default heights a short line lifts the row by (160 - 110) / 2 = 25. The
                // y is set outright, not added to, so repeated Init calls do not pile up and a
                // line that becomes covered returns to 0.
                c->transform().SetLocalPosition({p.x, enough ? 0.f : (dropLineHeight - lineHeight) / 2, p.z});
            }
    }
    return enough;
}

void materialScript::Fields(eng::FieldIO& io) {
    io("icon", icon)("nameTxt", nameTxt)("hasNum", hasNum)("needNum", needNum)("checkIcon", checkIcon)("check", check)(
        "notcheck", notcheck);
    io("dropText", dropText)("lineHeight", lineHeight)("dropLineHeight", dropLineHeight);
}

LIUYAN_COMPONENT(materialScript)
