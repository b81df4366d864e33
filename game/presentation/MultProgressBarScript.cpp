/*
 * Tracks collected power against a goal for each of four colours and fills each colour's track
 * with copied segments. Init takes the goals, resets the counts and starts setSplit, which
 * measures the segment widths a moment later. AddPower picks the colour's fields and sends a ball;
 * its callback raises the count, refreshes the labels and adds a segment. The callback relies on
 * the widths that setSplit has stored.
 */
#include "game/presentation/MultProgressBarScript.h"

#include <algorithm>
#include <string>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/presentation/BattleCore.h"

void MultProgressBarScript::Init(const std::vector<std::int32_t>& totalPower) {
    ProgressBarBase::Init(totalPower);
    // The goals come in the fixed order blue, red, yellow, green. With another number of entries
    // the bars, counts and widths stay as they were and no measuring starts.
    if (totalPower.size() != 4) return;
    blueMax = totalPower[0];
    redMax = totalPower[1];
    yellowMax = totalPower[2];
    greenMax = totalPower[3];
    auto show = [](eng::Ref<eng::UIRect>& bar, int goal) {
        if (auto* b = bar.Get()) b->SetActive(goal != 0);
    };
    show(blueProgress, blueMax);
    show(redProgress, redMax);
    show(yellowProgress, yellowMax);
    show(greenProgress, greenMax);
    // The counts must be zero before ShowCounts, which prints them straight away as "0/goal".
    blueCollected = redCollected = yellowCollected = greenCollected = 0;
    ShowCounts();
    // Runs after the goals are set and the unused bars are hidden, since setSplit reads the goals
    // and measures the bars.
    StartRoutine(setSplit());
}

// Gathers the four colours into rows so that one loop treats them alike. A label or tick missing
// from the template is a null pointer in its row and is skipped.
void MultProgressBarScript::ShowCounts() {
    struct Row {
        eng::Text* text;
        eng::GameObject* tick;
        int n, goal;
    };
    Row rows[] = {{blueCount.Get(), blueTick.Get(), blueCollected, blueMax},
                  {redCount.Get(), redTick.Get(), redCollected, redMax},
                  {yellowCount.Get(), yellowTick.Get(), yellowCollected, yellowMax},
                  {greenCount.Get(), greenTick.Get(), greenCollected, greenMax}};
    for (auto& r : rows) {
        if (r.text) r.text->SetText(std::to_string(r.n) + "/" + std::to_string(r.goal));
        // The goal must be above zero, because 0 of 0 would otherwise count as full and show a
        // tick.
        if (r.tick) r.tick->SetActive(r.goal > 0 && r.n >= r.goal);
    }
}

eng::Routine MultProgressBarScript::setSplit() {
    // The layout settles first.
    co_await eng::Wait(0.1f);
    struct Bar {
        int goal;
        eng::UIRect* model;
        eng::UIRect* bar;
        eng::UIRect* container;
        float* width;
    };
    // Built after the wait, so the references are resolved at the moment of measuring. The width
    // pointers lead back to the component's own fields.
    Bar bars[] = {{blueMax, blueSplit.Get(), blueProgress.Get(), blueContainer.Get(), &blueSplitWitdh},
                  {redMax, redSplit.Get(), redProgress.Get(), redContainer.Get(), &redSplitWitdh},
                  {yellowMax, yellowSplit.Get(), yellowProgress.Get(), yellowContainer.Get(), &yellowSplitWitdh},
                  {greenMax, greenSplit.Get(), greenProgress.Get(), greenContainer.Get(), &greenSplitWitdh}};
    for (auto& b : bars) {
        // A colour without a goal is skipped, which also keeps the division below from dividing by
        // zero.
        if (b.goal == 0) continue;
        // One height serves all four colours: the last bar with both a goal and a model sets it.
        if (b.model) splitHight = b.model->size.y;
        // The container's width offset from its bar (negative for an inset).
        float inset = (b.container && b.bar) ? b.container->size.x - b.bar->size.x : 0;
        // With a container this comes to the container's width divided by the goal. A bar of 200
        // and a container of 190 give an inset of -10, so a goal of 10 makes segments 19 wide.
        // Without a container the full bar width is divided.
        if (b.bar) *b.width = (b.bar->size.x + inset) / static_cast<float>(b.goal);
    }
}

void MultProgressBarScript::AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power,
                                     CollectPowerColor color, eng::Vec3 objPos) {
    eng::UIRect* container = nullptr;
    eng::UIRect* model = nullptr;
    float* width = nullptr;
    int* collected = nullptr;
    // Selects the colour's track, model, width and count once, so the code below is the same for
    // every colour. Width and count are pointers because the callback must read and change the
    // fields themselves, not copies taken at launch. An unlisted colour sends no ball.
    switch (color) {
        case CollectPowerColor::Blue:
            container = blueContainer, model = blueSplit, width = &blueSplitWitdh, collected = &blueCollected;
            break;
        case CollectPowerColor::Red:
            container = redContainer, model = redSplit, width = &redSplitWitdh, collected = &redCollected;
            break;
        case CollectPowerColor::Yellow:
            container = yellowContainer, model = yellowSplit, width = &yellowSplitWitdh, collected = &yellowCollected;
            break;
        case CollectPowerColor::Green:
            container = greenContainer, model = greenSplit, width = &greenSplitWitdh, collected = &greenCollected;
            break;
        default:
            return;
    }
    if (!container) return;
    // Held as references rather than raw pointers, since either object may be gone by the time the
    // callback runs.
    eng::Ref<eng::UIRect> containerRef(container), modelRef(model);
    FlyBall(powerPrefab, color, objPos, container->transform().position(),
            eng::Bind(this, [this, containerRef, modelRef, width, collected, power] {
                *collected += power;
                // The count is updated before the track is checked, so the number stays right even
                // when no segment can be added. It may pass the goal, as in "12/10".
                ShowCounts();
                if (!containerRef || !modelRef) return;
                // Past the goal the fill stays inside its track.
                float used = 0;
                // Adds up the widths of the active children only, which leaves the hidden segment
                // model out of the sum.
                for (auto& ch : containerRef->gameObject()->Children())
                    if (ch->activeSelf())
                        if (auto* r = ch->GetComponent<eng::UIRect>()) used += r->size.x;
                // The segment is cut to the room left. In a track of 190 with segments of 19, the
                // tenth fills it; the eleventh would get 0 and is dropped below. The small
                // threshold also drops slivers left by float rounding.
                float add = std::min(*width, containerRef->size.x - used);
                if (add <= 0.01f) return;
                auto* seg = eng::GameObject::Instantiate(*modelRef->gameObject(), containerRef->gameObject());
                seg->transform().SetLocalScale({1, 1, 1});
                // The copy comes from a hidden model, so it has to be switched on, which also
                // makes it count in the next sum.
                seg->SetActive(true);
                seg->GetComponent<eng::UIRect>()->SetSize({add, splitHight});
            }));
}

// The collected counts are not listed here; Init sets them to zero.
void MultProgressBarScript::Fields(eng::FieldIO& io) {
    io("blueProgress", blueProgress)("redProgress", redProgress)("yellowProgress", yellowProgress)(
        "greenProgress", greenProgress)("blueContainer", blueContainer)("redContainer", redContainer)(
        "yellowContainer", yellowContainer)("greenContainer", greenContainer)("blueSplit", blueSplit)(
        "redSplit", redSplit)("yellowSplit", yellowSplit)("greenSplit", greenSplit)("blueMax", blueMax)(
        "redMax", redMax)("yellowMax", yellowMax)("greenMax", greenMax)("splitHight", splitHight)(
        "blueSplitWitdh", blueSplitWitdh)("redSplitWitdh", redSplitWitdh)("yellowSplitWitdh", yellowSplitWitdh)(
        "greenSplitWitdh", greenSplitWitdh);
    io("blueCount", blueCount)("redCount", redCount)("yellowCount", yellowCount)("greenCount", greenCount);
    io("blueTick", blueTick)("redTick", redTick)("yellowTick", yellowTick)("greenTick", greenTick);
}

LIUYAN_COMPONENT(MultProgressBarScript)
