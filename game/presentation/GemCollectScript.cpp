/*
 * Tints both particle systems, sets the main one's burst by step, then plays it. Init comes before
 * Play, which launches with those settings.
 */
#include "game/presentation/GemCollectScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/ParticleSystem.h"

void GemCollectScript::Init(Step _step, const eng::Color& colorMax, const eng::Color& colorMin) {
    for (auto* ps : {psmain.Get(), pssecond.Get()})
        if (ps) ps->startColor = eng::ColorRange(colorMin, colorMax);
    auto* ps = psmain.Get();
    if (!ps) return;
    int count;
    eng::FloatRange speed;
    switch (_step) {
        case Step::Small:
            count = 10, speed = {0.5f, 1.5f};
            break;
        case Step::Middle:
            count = 20, speed = {1.f, 2.5f};
            break;
        case Step::Big:
            count = 30, speed = {1.5f, 4.f};
            break;
        default:
            // An unknown step keeps the authored count and speed.
            return;
    }
    // The count needs a burst to go into.
    if (ps->bursts.empty()) ps->bursts.push_back({});
    ps->bursts[0].count = count;
    ps->startSpeed = speed;
}

float GemCollectScript::Play() {
    if (auto* ps = psmain.Get()) ps->Play();
    // The object lives 3 seconds, longer than the 1 returned, so particles can outlast the
    // caller's wait.
    Destroy(gameObject(), 3);
    return 1;
}

void GemCollectScript::Fields(eng::FieldIO& io) { io("psmain", psmain)("pssecond", pssecond); }

LIUYAN_COMPONENT(GemCollectScript)
