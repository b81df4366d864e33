/*
 * Sets text and colour together, so a reused label never keeps an earlier price's red.
 */
#include "game/presentation/PriceText.h"

#include "engine/ui/Text.h"

void PriceText::Show(eng::Text* text, const std::string& shown, bool payable, eng::Color ink) {
    if (!text) return;
    text->SetText(shown);
    text->color = payable ? ink : Unpayable();
}
