/*
 * Tints a particle effect to match a power colour, starts it, and removes it when stopped. Init
 * looks up a pair of shades through ColorA and ColorB and must run before the ball is seen, since
 * it both colours and plays the effect.
 */
#include "game/presentation/CollectPowerBallScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/BattleCore.h"

eng::Color CollectPowerBallScript::ColorA(CollectPowerColor color) {
    switch (color) {
        case CollectPowerColor::Blue:
            return eng::Color::FromBytes(0, 186, 255);
        case CollectPowerColor::Red:
            return eng::Color::FromBytes(255, 31, 0);
        case CollectPowerColor::Yellow:
            return eng::Color::FromBytes(240, 255, 0);
        case CollectPowerColor::Green:
            return eng::Color::FromBytes(0, 255, 44);
        default:
            // A colour without a case of its own comes out white in both tables, so the ball still
            // plays, just untinted.
            return eng::Color::White();
    }
}

eng::Color CollectPowerBallScript::ColorB(CollectPowerColor color) {
    switch (color) {
        case CollectPowerColor::Blue:
            return eng::Color::FromBytes(0, 117, 255);
        case CollectPowerColor::Red:
            return eng::Color::FromBytes(255, 0, 0);
        case CollectPowerColor::Yellow:
            return eng::Color::FromBytes(255, 222, 0);
        case CollectPowerColor::Green:
            return eng::Color::FromBytes(19, 210, 60);
        default:
            return eng::Color::White();
    }
}

void CollectPowerBallScript::Init(CollectPowerColor color) {
    eng::Color a = ColorA(color), b = ColorB(color);
    // Each particle is born white, reaches colour A at half its life and ends on colour B.
    if (auto* nova = psNova.Get()) nova->colorOverLifetime = {{0, eng::Color::White()}, {0.5f, a}, {1, b}};
    // Both ends of the glow's choice are colour A.
    if (auto* glow = psGlow.Get()) glow->startColor = eng::ColorRange(a, a);
    // Played last, so the colours are already set when the effect starts.
    if (auto* main = psMain.Get()) main->Play();
}

// Destroys the whole object along with the effect, so a stopped ball cannot be started again.
void CollectPowerBallScript::Stop() {
    if (auto* main = psMain.Get()) main->Stop();
    Destroy(gameObject());
}

void CollectPowerBallScript::Fields(eng::FieldIO& io) { io("psMain", psMain)("psNova", psNova)("psGlow", psGlow); }

LIUYAN_COMPONENT(CollectPowerBallScript)
