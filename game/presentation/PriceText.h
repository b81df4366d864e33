#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Text;
}

// A price on a screen: red only when the player cannot pay it, otherwise in
// the ink of the text around it.
class PriceText {
public:
    static eng::Color Unpayable() { return eng::Color::FromBytes(207, 34, 10); }
    static void Show(eng::Text* text, const std::string& shown, bool payable, eng::Color ink);
};
