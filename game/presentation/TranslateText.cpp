/*
 * Picks one of three localisation lookups by localtype when the component awakes and writes the
 * result into the Text on the same object; a key changed after that does not reach the widget.
 */
#include "game/presentation/TranslateText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"

void TranslateText::Awake() {
    auto* text = GetComponent<eng::Text>();
    if (!text) return;
    switch (localtype) {
        case ::LocalType::ItemText:
            text->SetText(Local::GetItemLocal(itemText));
            break;
        case ::LocalType::UIText:
            text->SetText(Local::GetUILocal(uiText));
            break;
        case ::LocalType::GemText:
            text->SetText(Local::GetGemLocal(gemtext));
            break;
        // Any other kind keeps the text the widget already has.
        default:
            break;
    }
}

void TranslateText::Fields(eng::FieldIO& io) {
    io("localtype", localtype)("gemtext", gemtext)("uiText", uiText)("itemText", itemText);
}

LIUYAN_COMPONENT(TranslateText)
