#include "game/camp/materialScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camp/CampHelper.h"
#include "game/items/MakeMaterial.h"
#include "game/progress/ItemBase.h"
#include "game/progress/Local.h"

bool materialScript::Init(const MakeMaterial& material) {
    const ItemBase* item = material.Material();
    if (!item) return true;
    if (auto* i = icon.Get()) i->SetSprite(item->ShowSprite);
    if (auto* t = nameTxt.Get()) t->SetText(Local::GetItemLocal(item->DisplayName));
    if (auto* t = needNum.Get()) t->SetText("/ " + std::to_string(material.num));
    std::int32_t held = CampHelper::HeldNum(item->ItemKey);
    bool enough = held >= material.num;
    if (auto* t = hasNum.Get()) {
        t->SetText(std::to_string(held));
        t->color = enough ? EnoughColor() : ShortColor();
    }
    if (auto* c = checkIcon.Get()) c->SetSprite(enough ? check : notcheck);
    return enough;
}

void materialScript::Fields(eng::FieldIO& io) {
    io("icon", icon)("nameTxt", nameTxt)("hasNum", hasNum)("needNum", needNum)("checkIcon", checkIcon)("check", check)(
        "notcheck", notcheck);
}

LIUYAN_COMPONENT(materialScript)
