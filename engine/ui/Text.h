#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// A UTF-8 text drawn in the CJK font inside its rectangle. Long lines wrap
// at the rectangle's width (anywhere between Chinese characters, at spaces
// in other scripts) unless `wrap` is off or there is no UIRect.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Drawn around the glyphs when not fully transparent; fades with the text.
    Color outlineColor = Color::Clear();
    float outlineWidth = 3;  // canvas units
    bool wrap = true;
    float lineSpacing = 1;
    // Best fit: shrinks the font (not below minFontSize) until the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 24;

    Text() { raycastTarget = false; }
    void SetText(const std::string& t) { text = t; }
    const std::string& GetText() const { return text; }

    // The size the text is drawn at (fontSize unless best fit shrinks it).
    float ShownFontSize() const;

    void Populate(const UIDrawContext& ctx) override;
    void Fields(FieldIO& io) override;

private:
    mutable std::string fitText_;
    mutable float fitFor_ = -1, fitSize_ = 0;
    mutable Vec2 fitBox_;
};

}  // namespace eng
