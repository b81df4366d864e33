/*
 * Draws an object's status plate from values pushed in by its callers; it keeps no hit points of
 * its own beyond the text. Init decides whether number and back are drawn, RefreshHP changes just
 * the number, and ShowWoundType colours the back. ChangeWoundType combines them in a short swell.
 * Missing parts are skipped.
 */
#include "game/presentation/ObjStatusScript.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/BattleCore.h"

// An empty result means the type has no colour of its own and leaves the choice of a substitute to
// the caller.
std::optional<eng::Color> ObjStatusScript::getHpBackColor(ObjectTypeEnum type) {
    switch (type) {
        case ObjectTypeEnum::BlueGem:
            return eng::Color::FromBytes(0, 186, 255);
        case ObjectTypeEnum::GreenGem:
            return eng::Color::FromBytes(19, 210, 60);
        case ObjectTypeEnum::RedGem:
            return eng::Color::FromBytes(255, 31, 0);
        case ObjectTypeEnum::YellowGem:
            return eng::Color::FromBytes(255, 222, 0);
        default:
            return std::nullopt;
    }
}

eng::Color ObjStatusScript::NeutralBack() { return eng::Color::FromBytes(104, 96, 132); }

void ObjStatusScript::Init(int hp) {
    RefreshHP(hp);
    // At zero or below, number and back are both switched off. RefreshHP alone does not do this,
    // so a plate brought to 0 through it still shows "0".
    bool shown = hp > 0;
    if (auto* t = hpText.Get()) t->SetEnabled(shown);
    if (auto* b = hpBack.Get()) b->SetEnabled(shown);
}

void ObjStatusScript::RefreshHP(int hp) {
    if (auto* t = hpText.Get()) t->SetText(std::to_string(hp));
}

void ObjStatusScript::ShowXMark(bool show) {
    if (auto* x = xmark.Get()) x->SetActive(show);
}

void ObjStatusScript::ShowWoundType(ObjectTypeEnum type) {
    auto* back = hpBack.Get();
    if (!back) return;
    // Without a wound colour the number still shows, on a neutral back.
    back->SetActive(true);
    back->SetColor(getHpBackColor(type).value_or(NeutralBack()));
}

void ObjStatusScript::ShowWeakness(WeaknessEnum weakness) {
    auto* icon = weaknessIcon.Get();
    if (!icon) return;
    // Turned over about x, the arrow points down.
    switch (weakness) {
        case WeaknessEnum::Down:
            icon->SetActive(true);
            // Both directions set the flip explicitly, because the icon keeps its last state
            // between calls.
            icon->flipY = true;
            break;
        case WeaknessEnum::Up:
            icon->SetActive(true);
            icon->flipY = false;
            break;
        default:
            icon->SetActive(false);
            break;
    }
}

void ObjStatusScript::ChangeWoundType(int hp, ObjectTypeEnum type) {
    auto* back = hpBack.Get();
    if (!back) return;
    // The picture lives as long as its object.
    eng::Ref<eng::Image> backRef(back);
    eng::Tween::Scale(back->gameObject(), {1.2f, 1.2f, 1}, 0.2f).OnComplete(eng::Bind(this, [this, backRef, hp, type] {
        // Makes the back active, while Init then sets its enabled flag. These are separate
        // switches, so with hp at 0 the back stays undrawn.
        ShowWoundType(type);
        Init(hp);
        if (backRef) eng::Tween::Scale(backRef->gameObject(), {1, 1, 1}, 0.2f);
    }));
}

std::string ObjStatusScript::ShownHP() const {
    auto* t = hpText.Get();
    return t ? t->GetText() : std::string();
}

bool ObjStatusScript::HPDrawn() const {
    auto* t = hpText.Get();
    // The text must be enabled and active, and the plate's own object active too. A number can
    // therefore be set and readable through ShownHP without being drawn.
    return t && t->enabled() && t->activeInHierarchy() && activeInHierarchy();
}

void ObjStatusScript::Fields(eng::FieldIO& io) {
    io("hpText", hpText)("xmark", xmark)("hpBack", hpBack)("mainCanvas", mainCanvas)("weaknessIcon", weaknessIcon);
}

LIUYAN_COMPONENT(ObjStatusScript)
