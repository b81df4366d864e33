/*
 * Turns the text's fields into one draw command and, with best fit, chooses the font size for it.
 * Populate asks ShownFontSize for a size in canvas units and scales it by the canvas matrix; the
 * fitted size is cached in mutable members.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIRect.h"

namespace eng {

void Text::Populate(const UIDrawContext& ctx) {
    DrawCmd cmd = BaseCommand(ctx, DrawCmd::Kind::Text);
    bool visible = !text.empty() && cmd.color.a > 0;
    // A raycast pass takes touch targets even when they are empty or transparent; a drawing pass
    // takes visible texts whether or not they catch touches.
    if (ctx.list.raycastOnly ? !raycastTarget : !visible) return;
    float scale = ctx.matrix.ScaleY();
    cmd.text = visible ? text : std::string();
    cmd.fontSize = ShownFontSize() * scale;
    cmd.alignX = AnchorX(alignment);
    cmd.alignY = AnchorY(alignment);
    cmd.outline = outlineColor;
    cmd.outline.a *= cmd.color.a;
    cmd.outlineWidth = cmd.outline.a > 0 ? outlineWidth * scale : 0;
    // Without a rectangle there is no width to wrap at.
    cmd.wrap = wrap && GetComponent<UIRect>();
    cmd.lineSpacing = lineSpacing;
    ctx.list.Add(std::move(cmd));
}

float Text::ShownFontSize() const {
    auto* rect = GetComponent<UIRect>();
    if (!bestFit || !rect || text.empty()) return fontSize;
    // Measured again only when the text, its size or its box changed.
    if (fitText_ != text || fitFor_ != fontSize || fitBox_.x != rect->size.x || fitBox_.y != rect->size.y) {
        fitText_ = text;
        fitFor_ = fontSize;
        fitBox_ = rect->size;
        // The outline takes room on both sides, so a width of 3 leaves the text 6 units less each
        // way.
        float pad = outlineColor.a > 0 ? 2 * outlineWidth : 0;
        // The lower limit never exceeds fontSize: a size of 20 with a minimum of 24 stays 20 and
        // is not enlarged.
        fitSize_ = TextMetrics::FitSize(text, fontSize, std::min(minFontSize, fontSize),
                                        {rect->size.x - pad, rect->size.y - pad}, wrap, lineSpacing);
    }
    return fitSize_;
}

void Text::Fields(FieldIO& io) {
    io("text", text)("fontSize", fontSize)("alignment", alignment)("color", color);
    io("outlineColor", outlineColor)("outlineWidth", outlineWidth)("wrap", wrap)("lineSpacing", lineSpacing);
    io("raycastTarget", raycastTarget)("bestFit", bestFit)("minFontSize", minFontSize);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Text)
