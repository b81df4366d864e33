#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRect.h"

namespace eng {

void Text::Populate(const UIDrawContext& ctx) {
    DrawCmd cmd = BaseCommand(ctx, DrawCmd::Kind::Text);
    bool visible = !text.empty() && cmd.color.a > 0;
    if (ctx.list.raycastOnly ? !raycastTarget : !visible) return;
    float scale = ctx.matrix.ScaleY();
    cmd.text = visible ? text : std::string();
    cmd.fontSize = fontSize * scale;
    cmd.alignX = AnchorX(alignment);
    cmd.alignY = AnchorY(alignment);
    cmd.outline = outlineColor;
    cmd.outline.a *= cmd.color.a;
    cmd.outlineWidth = cmd.outline.a > 0 ? outlineWidth * scale : 0;
    // Without a rectangle there is no width to wrap at.
    cmd.wrap = wrap && gameObject()->GetComponent<UIRect>();
    cmd.lineSpacing = lineSpacing;
    ctx.list.Add(std::move(cmd));
}

void Text::Fields(FieldIO& io) {
    io("text", text)("fontSize", fontSize)("alignment", alignment)("color", color);
    io("outlineColor", outlineColor)("outlineWidth", outlineWidth)("wrap", wrap)("lineSpacing", lineSpacing);
    io("raycastTarget", raycastTarget);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Text)
