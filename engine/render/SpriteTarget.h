#pragma once
#include <memory>

#include "engine/render/Sprite.h"

namespace eng {

// A component that shows one sprite, so the animator can swap frames on it
// without knowing whether it is a world sprite or a UI image.
class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual std::shared_ptr<const Sprite> GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<const Sprite> s) = 0;
};

}  // namespace eng
