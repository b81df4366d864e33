/*
 * Grows a bar of coloured segments as collected balls land, and prints the running count against
 * the goal. Init derives the width of one unit from the container and the first goal, so it has to
 * run before a ball lands. AddPower only launches a ball; its arrival calls setPowerBar, which
 * does the counting and the drawing. Consecutive landings of one colour widen the last segment,
 * and a change of colour adds a new one.
 */
#include "game/presentation/SinglePowerBar.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/presentation/BattleCore.h"

namespace {
eng::UIRect* SegmentModel(SinglePowerBar& bar, CollectPowerColor color) {
    switch (color) {
        case CollectPowerColor::Blue:
            return bar.bluesplit.Get();
        case CollectPowerColor::Red:
            return bar.redsplit.Get();
        case CollectPowerColor::Yellow:
            return bar.yellowsplit.Get();
        case CollectPowerColor::Green:
            return bar.greensplit.Get();
        default:
            return bar.split.Get();
    }
}
}  // namespace

void SinglePowerBar::Init(const std::vector<std::int32_t>& totalPower) {
    ProgressBarBase::Init(totalPower);
    if (auto* s = split.Get()) splitHight = s->size.y;
    // A container 300 wide with a goal of 20 gives 15 per unit. An empty or zero goal skips the
    // division and leaves singleWidth as it was.
    if (auto* c = container.Get(); c && !TotalPower().empty() && TotalPower()[0] != 0)
        singleWidth = c->size.x / static_cast<float>(TotalPower()[0]);
    collected = 0;
    ShowCount();
}

void SinglePowerBar::ShowCount() {
    if (overridden_) return;
    auto* t = countText.Get();
    if (!t) return;
    int goal = TotalPower().empty() ? 0 : TotalPower()[0];
    t->SetText(std::to_string(collected) + "/" + std::to_string(goal));
}

void SinglePowerBar::SetCountOverride(const std::string& text) {
    // Nothing here clears this flag, so ShowCount leaves the text alone from now on, while
    // collected goes on counting.
    overridden_ = true;
    if (auto* t = countText.Get()) t->SetText(text);
}

float SinglePowerBar::FilledWidth() const {
    float sum = 0;
    for (float w : SegmentWidths()) sum += w;
    return sum;
}

void SinglePowerBar::AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                              eng::Vec3 objPos) {
    // A repeated colour flies to the segment it will widen, any other to the plain model. With
    // neither present the ball ends where it started, and the landing still counts.
    eng::UIRect* target = (lastColor != CollectPowerColor::None && lastColor == color) ? lastSplit.Get() : split.Get();
    eng::Vec3 to = target ? target->transform().position() : objPos;
    FlyBall(powerPrefab, color, objPos, to, eng::Bind(this, [this, power, color] { setPowerBar(power, color); }));
}

void SinglePowerBar::setPowerBar(int power, CollectPowerColor color) {
    collected += power;
    ShowCount();
    // Past the goal the fill stays inside its track.
    auto* c = container.Get();
    float room = c ? c->size.x - FilledWidth() : singleWidth;
    // With 300 of track, 290 filled and a unit of 15, only 10 is added, and the next landing adds
    // 0. The outer max keeps an overfull track from giving a negative width.
    float add = std::max(0.f, std::min(singleWidth, room));
    if (lastColor != CollectPowerColor::None && lastColor == color) {
        if (auto* last = lastSplit.Get()) last->SetSize({last->size.x + add, splitHight});
        return;
    }
    // Leaving before lastColor changes keeps it describing the segment in lastSplit when the track
    // is full.
    if (add <= 0) return;
    lastColor = color;
    auto* model = SegmentModel(*this, color);
    if (!model || !c) return;
    auto* seg = eng::GameObject::Instantiate(*model->gameObject(), c->gameObject());
    seg->transform().SetLocalScale({1, 1, 1});
    // The models are hidden, so their copy must be switched on. SegmentWidths also skips inactive
    // children, and FilledWidth would otherwise miss this segment.
    seg->SetActive(true);
    auto* rect = seg->GetComponent<eng::UIRect>();
    rect->SetSize({add, splitHight});
    lastSplit = rect;
}

std::vector<float> SinglePowerBar::SegmentWidths() const {
    std::vector<float> out;
    if (auto* c = container.Get())
        for (auto& ch : c->gameObject()->Children())
            if (ch->activeSelf())
                if (auto* r = ch->GetComponent<eng::UIRect>()) out.push_back(r->size.x);
    return out;
}

void SinglePowerBar::Fields(eng::FieldIO& io) {
    io("split", split)("redsplit", redsplit)("yellowsplit", yellowsplit)("bluesplit", bluesplit)(
        "greensplit", greensplit)("container", container)("lastColor", lastColor)("splitHight", splitHight)(
        "singleWidth", singleWidth)("countText", countText);
}

LIUYAN_COMPONENT(SinglePowerBar)
