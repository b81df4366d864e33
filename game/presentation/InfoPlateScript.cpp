/*
 * Turns a board object into up to five lines of localized text and fits a plate to them. Init runs
 * the whole path: Describe gathers the lines, Show writes them, hides the empty ones and sets the
 * height, and only then is the plate placed, because its position depends on that height. Describe
 * touches no plate and can be used alone. Its later checks deliberately overwrite what earlier
 * ones filled in, so their order matters.
 */
#include "game/presentation/InfoPlateScript.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/battle/GemBase.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/inhabitants/nature/BombBase.h"
#include "game/inhabitants/nature/ColorBombManager.h"
#include "game/inhabitants/nature/FountainManager.h"
#include "game/inhabitants/nature/NatureBase.h"
#include "game/presentation/BattleCore.h"
#include "game/progress/Local.h"

namespace {

struct KindText {
    const char* keyPrefix;
    UIText name, does;
};

// Board templates by key; a key that starts with the prefix takes the row.
const KindText kKinds[] = {
    {"NormalSlime", UIText::NameNormalSlime, UIText::DoNormalSlime},
    {"BlueSlime", UIText::NameBlueSlime, UIText::DoBlueSlime},
    {"RedSlime", UIText::NameRedSlime, UIText::DoRedSlime},
    {"WhiteSlime", UIText::NameWhiteSlime, UIText::DoWhiteSlime},
    {"SmallSlime", UIText::NameSmallSlime, UIText::DoSmallSlime},
    {"SquareSlime", UIText::NameSquareSlime, UIText::DoSquareSlime},
    {"BigSquareSlime", UIText::NameBigSquareSlime, UIText::DoBigSquareSlime},
    {"CaveBat", UIText::NameCaveBat, UIText::DoCaveBat},
    {"BlackBat", UIText::NameBlackBat, UIText::DoBlackBat},
    {"SlimeCave", UIText::NameSlimeCave, UIText::DoSlimeCave},
    {"AncientSlime", UIText::NameAncientSlime, UIText::DoAncientSlime},
    {"Barrel", UIText::NameBarrel, UIText::DoBarrel},
    {"Stone", UIText::NameStone, UIText::DoStone},
    {"IronOre", UIText::NameIronOre, UIText::DoIronOre},
    {"Wall", UIText::NameWall, UIText::DoWall},
    {"Fountain", UIText::NameFountain, UIText::DoFountain},
    {"ColorBomb", UIText::NameColorBomb, UIText::DoColorBomb},
    {"Bomb", UIText::NameBomb, UIText::DoBomb},
    {"Hidden", UIText::NameHidden, UIText::DoHidden},
};

// Puts values[i] in place of the mark {i}: "{0}/{1}" with 3 and 5 becomes "3/5". Only the first
// occurrence of each mark is replaced, and a text without the mark is left as it is.
std::string Format(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// A type that is not one of the four gems gives WoundAny, which Describe also uses as its test for
// "no colour needed".
UIText WoundLine(ObjectTypeEnum type) {
    switch (type) {
        case ObjectTypeEnum::BlueGem:
            return UIText::WoundBlue;
        case ObjectTypeEnum::RedGem:
            return UIText::WoundRed;
        case ObjectTypeEnum::GreenGem:
            return UIText::WoundGreen;
        case ObjectTypeEnum::YellowGem:
            return UIText::WoundYellow;
        default:
            return UIText::WoundAny;
    }
}

GemText GemNameOf(CollectPowerColor c) {
    switch (c) {
        case CollectPowerColor::Blue:
            return GemText::BlueName;
        case CollectPowerColor::Red:
            return GemText::RedName;
        case CollectPowerColor::Yellow:
            return GemText::YellowName;
        default:
            return GemText::GreenName;
    }
}

// Anything other than blue, red or yellow is named green, so for a wound Describe asks only after
// it knows that there is a colour.
GemText GemName(ObjectTypeEnum type) {
    switch (type) {
        case ObjectTypeEnum::BlueGem:
            return GemText::BlueName;
        case ObjectTypeEnum::RedGem:
            return GemText::RedName;
        case ObjectTypeEnum::YellowGem:
            return GemText::YellowName;
        default:
            return GemText::GreenName;
    }
}

// An empty line is switched off, not just blanked, because Show leaves inactive lines out of the
// height. A missing text is skipped.
void Put(const eng::Ref<eng::Text>& ref, const std::string& text) {
    auto* t = ref.Get();
    if (!t) return;
    t->SetText(text);
    t->SetActive(!text.empty());
}

}  // namespace

InfoPlateScript::Lines InfoPlateScript::Describe(ObjectBase* obj) {
    Lines out;
    if (!obj) return out;
    // Gems leave here with a name and one shared description; they get no hit points or wound
    // line.
    if (dynamic_cast<GemBase*>(obj)) {
        out.name = Local::GetGemLocal(GemName(obj->ObjectType()));
        out.does = Local::GetUILocal(UIText::GemInfo);
        return out;
    }
    const std::string& key = obj->TemplateKey();
    for (auto& k : kKinds)
        if (key.rfind(k.keyPrefix, 0) == 0) {
            out.name = Local::GetUILocal(k.name);
            out.does = Local::GetUILocal(k.does);
            break;
        }
    // A key that is not in the table is shown as it stands, so the plate still has a heading.
    if (out.name.empty()) out.name = key;
    if (auto* life = dynamic_cast<ILife*>(obj)) {
        out.hp = Format(Local::GetUILocal(UIText::InfoHp), {std::to_string(life->HP()), std::to_string(life->HPMax())});
        const ObjectTypeEnum wound = life->WoundType();
        const bool coloured = WoundLine(wound) != UIText::WoundAny;
        const WeaknessEnum side = life->Weakness();
        if (side == WeaknessEnum::Up || side == WeaknessEnum::Down) {
            // Hurt from one side only: the wound line says so, with the colour it needs if any.
            std::string where = Local::GetUILocal(side == WeaknessEnum::Up ? UIText::SideUp : UIText::SideDown);
            // The colour is the second value and is passed only when there is one; the plain text
            // takes the side alone.
            out.wound = coloured ? Format(Local::GetUILocal(UIText::WoundFromSideColour),
                                          {where, Local::GetGemLocal(GemName(wound))})
                                 : Format(Local::GetUILocal(UIText::WoundFromSide), {where});
        } else {
            out.wound = Local::GetUILocal(WoundLine(wound));
        }
    }
    // Comes after the life block because it replaces what that block wrote: no hit points, and a
    // fixed wound line.
    if (auto* n = dynamic_cast<NatureBase*>(obj); n && n->Immortal()) {
        out.hp.clear();
        out.wound = Local::GetUILocal(UIText::Unbreakable);
    }
    // A chain that reaches the fountain drinks it; it is never worn down.
    if (dynamic_cast<FountainManager*>(obj)) {
        out.hp.clear();
        out.wound = Local::GetUILocal(UIText::Unhurtable);
    }
    // Asked before BombBase, so that a colour bomb gets the line naming its colour even if it is
    // also a BombBase.
    if (auto* cb = dynamic_cast<ColorBombManager*>(obj))
        out.note = Format(Local::GetUILocal(UIText::ColorBombCount), {Local::GetGemLocal(GemNameOf(cb->BombColor))});
    else if (dynamic_cast<BombBase*>(obj))
        out.note = Local::GetUILocal(UIText::BombCount);
    return out;
}

void InfoPlateScript::Show(const Lines& l) {
    Put(nameText, l.name);
    Put(hpText, l.hp);
    Put(woundText, l.wound);
    Put(doesText, l.does);
    Put(noteText, l.note);
    auto* rect = GetComponent<eng::UIRect>();
    if (!rect) return;
    // The shown lines stack from the top; the plate fits them, clear of the
    // shaded band along the bottom of its parchment.
    constexpr float kPad = 42, kBottomPad = 72, kGap = 4;
    // One gap is taken off in advance because the loop adds one after every line, the last
    // included. Lines of 50 and 30 give 110 + 54 + 34 = 198.
    float height = kPad + kBottomPad - kGap;
    for (auto* r : {&nameText, &hpText, &woundText, &doesText, &noteText})
        if (auto* t = r->Get(); t && t->activeSelf())
            if (auto* tr = t->GetComponent<eng::UIRect>()) height += tr->size.y + kGap;
    rect->SetSize({rect->size.x, height});
    // Measured from the plate's middle, upwards. At height 198 the top is 57, so a line of 50 is
    // centred at 32 and the next, 30 high, at -12, which leaves 72 below it.
    float top = height / 2 - kPad;
    for (auto* r : {&nameText, &hpText, &woundText, &doesText, &noteText})
        if (auto* t = r->Get(); t && t->activeSelf())
            if (auto* tr = t->GetComponent<eng::UIRect>()) {
                tr->SetAnchoredPosition({0, top - tr->size.y / 2});
                top -= tr->size.y + kGap;
            }
}

// A null object still empties the plate, since Describe then returns blank lines, but the plate is
// not moved.
void InfoPlateScript::Init(ObjectBase* obj) {
    Show(Describe(obj));
    auto* rect = GetComponent<eng::UIRect>();
    if (!rect || !obj) return;
    // This first placement serves to read the object's screen position; the final one is set
    // below.
    rect->PlaceOverWorldPoint(obj->transform().position());
    eng::Vec2 s = rect->ScreenPosition();
    // Above an object in the lower half, below one in the upper half, clear of
    // the cells its attack map marks next to it.
    constexpr float kClear = 200, kMargin = 20, kWidth = 1080, kHeight = 1920;
    float half = rect->size.y / 2;
    // For a plate 198 high, an object at 500 puts the centre at 500 + 200 + 99 = 799, and one at
    // 1400 puts it at 1101.
    float y = s.y < kHeight / 2 ? s.y + kClear + half : s.y - kClear - half;
    // Keeps a margin of 20 at the sides: a plate 600 wide stays between 320 and 760. The range
    // holds only for plates up to 1040 wide.
    float x = std::clamp(s.x, rect->size.x / 2 + kMargin, kWidth - rect->size.x / 2 - kMargin);
    rect->SetScreenPosition({x, y});
}

std::vector<std::string> InfoPlateScript::ShownTexts() const {
    std::vector<std::string> out;
    // Asks for activity in the whole hierarchy, unlike Show, so a hidden plate reports no texts.
    for (auto* r : {&nameText, &hpText, &woundText, &doesText, &noteText})
        if (auto* t = r->Get(); t && t->activeInHierarchy() && !t->text.empty()) out.push_back(t->text);
    return out;
}

void InfoPlateScript::Fields(eng::FieldIO& io) {
    io("nameText", nameText)("hpText", hpText)("woundText", woundText)("doesText", doesText)("noteText", noteText);
}

LIUYAN_COMPONENT(InfoPlateScript)
