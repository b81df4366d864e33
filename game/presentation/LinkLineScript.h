#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/presentation/BattleTypes.h"

// The chain line: vertex i is chain member i, the player's piece first.
class LinkLineScript : public eng::Component {
public:
    eng::Ref<eng::LineRenderer> linkLine;

    void Awake() override;
    void FixedUpdate() override;

    void StartNewLine(eng::Vec3 pos);
    void AddLine(eng::Vec3 pos);
    void DecreaseLine(int newSize);
    void ClearLine();
    void HideLine(int index);
    void SetLine(const std::vector<eng::Vec3>& poslist);

    void Fields(eng::FieldIO& io) override;

private:
    double loadedAt_ = 0;
};
