#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/BattleEnums.h"

class PowerBallBase;

// A stage's progress display on the battle canvas.
class ProgressBarBase : public eng::Component {
public:
    const std::vector<std::int32_t>& TotalPower() const { return totalPower_; }
    void SetTotalPower(std::vector<std::int32_t> v) { totalPower_ = std::move(v); }

    virtual void Init(const std::vector<std::int32_t>& totalPower) { totalPower_ = totalPower; }
    // `powerPrefab` is the ball template; objPos in world units.
    virtual void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                          eng::Vec3 objPos) = 0;
    // Every non-empty text the bar draws now, in tree order.
    std::vector<std::string> ShownTexts() const;

protected:
    // A ball from objPos to `target` (world) over 1 s; `arrived` runs as it lands.
    void FlyBall(const eng::TemplateRef<PowerBallBase>& powerPrefab, CollectPowerColor color, eng::Vec3 objPos,
                 eng::Vec3 target, const std::function<void()>& arrived);

private:
    std::vector<std::int32_t> totalPower_;
};
