#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class BattleManager;
namespace eng {
class Collider2D;
}
class ObjectBase;

// Turns the first touch into chain events, sampled once per physics step.
class BattleControllerManager : public eng::Component {
public:
    using BlockTouchDelegate = eng::Event<ObjectBase*>;

    BattleManager* BATTLE_MANAGER = nullptr;
    BlockTouchDelegate OnLink;
    BlockTouchDelegate OnLinkOver;
    std::uint32_t layermask = 0;

    const std::string& ManagerName() const {
        static const std::string n = "BattleControllerManager";
        return n;
    }

    void Init(BattleManager* battleManager);
    void FixedUpdate() override;
    // The board object under a world point on the touch layer, or null.
    ObjectBase* HitTest(eng::Vec2 worldPoint) const;

private:
    // World units between the points tested along a fast drag: well under a cell.
    static constexpr float kSegmentStep = 0.08f;
    void LinkAlong(eng::Vec2 from, eng::Vec2 to);
    // The board object whose touch target `hit` is, or null.
    static ObjectBase* Owner(eng::Collider2D* hit);
    eng::Vec2 prevSample_;
    // Kept between hit tests so a test allocates nothing.
    mutable std::vector<ObjectBase*> near_;
    mutable std::vector<eng::Collider2D*> candidates_;
    bool hasPrevSample_ = false;
};
