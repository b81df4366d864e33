#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

struct MakeMaterial;

namespace eng {
class Image;
class Text;
}  // namespace eng

// One cost line of the construction dialog: picture, name, held / needed.
class materialScript : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Text> hasNum;
    eng::Ref<eng::Text> needNum;
    eng::Ref<eng::Image> checkIcon;
    eng::SpriteRef check;
    eng::SpriteRef notcheck;
    // Optional: which stages drop a material that is short, on a taller line.
    eng::Ref<eng::Text> dropText;
    float lineHeight = 110, dropLineHeight = 160;

    static eng::Color EnoughColor() { return eng::Color::FromBytes(17, 161, 0); }
    static eng::Color ShortColor() { return eng::Color::FromBytes(207, 34, 10); }

    // Draws the line; true when the player holds enough.
    bool Init(const MakeMaterial& material);

    void Fields(eng::FieldIO& io) override;
};
