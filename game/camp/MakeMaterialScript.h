#pragma once
#include "engine/core/Component.h"
#include "game/items/MakeMaterial.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One cost line of the blacksmith's detail panel: picture and "×<num>".
class MakeMaterialScript : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> num;
    MakeMaterial makeMaterial;
    bool hasEntry = false;

    static eng::Color EnoughColor() { return eng::Color::FromBytes(50, 50, 50); }
    static eng::Color ShortColor() { return eng::Color(1, 0, 0, 1); }

    void Init(const MakeMaterial& entry);
    // True when the player holds enough of it.
    bool RefreshStatus();

    void Fields(eng::FieldIO& io) override;
};
