#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/inhabitants/ObjStatusBase.h"
#include "game/presentation/BattleTypes.h"

// The plate over a monster or lifeless object: hit points, wound colour,
// weakness arrow and kill mark.
class ObjStatusScript : public ObjStatusBase {
public:
    eng::Ref<eng::Text> hpText;
    eng::Ref<eng::SpriteRenderer> xmark;
    eng::Ref<eng::Image> hpBack;
    eng::Ref<eng::GameObject> mainCanvas;
    eng::Ref<eng::SpriteRenderer> weaknessIcon;

    eng::GameObject* MainCanvas() const override { return mainCanvas.Get(); }

    void Init(int hp) override;
    void RefreshHP(int hp) override;
    void ShowXMark(bool show) override;
    void ShowWoundType(ObjectTypeEnum type) override;
    void ShowWeakness(WeaknessEnum weakness) override;
    void ChangeWoundType(int hp, ObjectTypeEnum type) override;
    static std::optional<eng::Color> getHpBackColor(ObjectTypeEnum type);
    // The back of a plate whose object has no wound colour.
    static eng::Color NeutralBack();
    // The number on the plate, and whether it is drawn at all.
    std::string ShownHP() const;
    bool HPDrawn() const;

    void Fields(eng::FieldIO& io) override;
};
