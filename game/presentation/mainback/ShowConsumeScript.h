#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The pop-up that shows a spent material: its picture and "- <num>". It
// unfolds, stands for a while, folds and goes away.
class ShowConsumeScript : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> text;

    // `iconPath` is the picture's resource path.
    void Init(const std::string& iconPath, std::int32_t num);
    void Fields(eng::FieldIO& io) override;
};
