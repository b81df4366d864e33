#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

namespace eng {
class SpriteRenderer;
}

// Marks the cells a monster or bomb threatens and tells its weak side.
class AttackMapsScript : public eng::Component {
public:
    using MapType = AttackMapType;

    eng::TemplateRef<eng::SpriteRenderer> slotPrefab;
    eng::TemplateRef<eng::SpriteRenderer> iconPrefab;
    eng::Ref<eng::GameObject> weaknessInfo;
    eng::Ref<eng::SpriteRenderer> weaknessIcon;
    eng::Ref<eng::Text> weaknessText;

    void Init(MapType type, int Range, ObjectBase* obj);
    void LoadWeaknessShow(ObjectBase* obj);
    // Cells (x, y) that a map of `type` and range `R` marks around (X, Y), in drawing order.
    static std::vector<std::pair<int, int>> MarkedCells(MapType type, int R, int X, int Y);

    void Fields(eng::FieldIO& io) override;
};
