#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteTarget.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A picture stretched over its rectangle, or a flat colour without one.
class Image : public Graphic, public SpriteTarget {
public:
    std::shared_ptr<const Sprite> sprite;
    // Fit the picture inside the rectangle instead of stretching it.
    bool preserveAspect = false;

    std::shared_ptr<const Sprite> GetSprite() const override { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> s) override { sprite = std::move(s); }
    // By resource path; a missing picture leaves none and is logged.
    void SetSprite(const std::string& path);

    void Populate(const UIDrawContext& ctx) override;
    void Fields(FieldIO& io) override;
};

}  // namespace eng
