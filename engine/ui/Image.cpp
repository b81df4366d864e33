/*
 * Draws a sprite, or a plain coloured quad, over the element's rectangle. Populate takes a command
 * from BaseCommand, shrinks its corners if the aspect is to be kept, and adds it to the list.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Log.h"

namespace eng {

void Image::SetSprite(const std::string& path) {
    sprite = path.empty() ? nullptr : Sprite::Load(path);
    if (!sprite && !path.empty()) Log::Error("no picture '" + path + "'");
}

void Image::Populate(const UIDrawContext& ctx) {
    DrawCmd cmd = BaseCommand(ctx, DrawCmd::Kind::Quad);
    // A raycast pass keeps transparent images that catch touches, while a drawing pass skips them.
    if (ctx.list.raycastOnly ? !raycastTarget : cmd.color.a <= 0) return;
    cmd.sprite = sprite;
    if (preserveAspect && sprite && sprite->width() > 0 && sprite->height() > 0) {
        // Shrink the quad about its centre along the axis that is too long.
        Vec2* c = cmd.corners;
        // Working along the quad's own edges keeps the fit right when the element is rotated.
        Vec2 u = c[1] - c[0], v = c[3] - c[0];
        float w = u.Length(), h = v.Length();
        float want = sprite->width() / sprite->height();
        if (w > 0 && h > 0) {
            float fx = 1, fy = 1;
            // A square picture in a 200 x 100 quad has 2 > 1, so fx = 1 * 100 / 200 = 0.5 and it
            // is drawn 100 wide.
            if (w / h > want)
                fx = want * h / w;
            else
                fy = w / (want * h);
            Vec2 mid = (c[0] + c[2]) * 0.5f;
            Vec2 hu = u * (0.5f * fx), hv = v * (0.5f * fy);
            c[0] = mid - hu - hv;
            c[1] = mid + hu - hv;
            c[2] = mid + hu + hv;
            c[3] = mid - hu + hv;
        }
    }
    ctx.list.Add(std::move(cmd));
}

void Image::Fields(FieldIO& io) {
    io("sprite", sprite)("color", color)("raycastTarget", raycastTarget)("preserveAspect", preserveAspect);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Image)
