#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

#include "game/presentation/BattleTypes.h"
#include "game/stages/BossHpBarBase.h"

// The boss's hit points with a back bar that trails behind.
class BossHpBarManager : public BossHpBarBase {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::UIRect> hpBar;
    eng::Ref<eng::UIRect> hpBack;
    float maxLen = 0, currentBarLen = 0, currentBackLen = 0, height = 0;
    // Optional: the boss's hit points as a number.
    eng::Ref<eng::Text> countText;

    void Init(const std::vector<std::int32_t>& totalPower) override;
    void AddPower(const eng::TemplateRef<PowerBallBase>&, int, CollectPowerColor, eng::Vec3) override {}
    void SetIcon(const std::shared_ptr<const eng::Sprite>& _icon) override;
    void setRate(float rate) override;
    void SetCount(const std::string& text);
    std::string CountText() const;
    void FixedUpdate() override;

    void Fields(eng::FieldIO& io) override;
};
