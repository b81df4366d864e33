/*
 * Runs the plain bomb's turn and decides what its blast does to each object. A call to Running
 * takes one off the countdown and hands the turn to ExplodeOrPass. Once the blast starts, the
 * three Blast methods share cleared_: it is begun with the bomb's own cell, grows ring by ring and
 * is turned into hidden objects at the end.
 */
#include "game/inhabitants/nature/BombManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/inhabitants/nature/HiddengObjManager.h"
#include "game/inhabitants/player/PlayerBase.h"

LIUYAN_COMPONENT(BombManager)

void BombManager::Fields(eng::FieldIO& io) {
    NatureBase::Fields(io);
    io("ps", ps)("CDText", CDText)("CDClip", CDClip)("explo1", explo1)("explo2", explo2)("exploWound", exploWound)(
        "exploClip", exploClip)("hiddenTemplate", hiddenTemplate)("time", time)("range", range)("mapType", mapType);
}

// The turn is opened before ExplodeOrPass can end it or give it to the blast. From the default
// time of 10, the tenth call reaches 0.
void BombManager::Running(int) {
    BeginTurn();
    time -= 1;
    ShowCountdown();
    if (auto* t = CDText.Get()) {
        eng::GameObject* text = t->gameObject();
        eng::Tween::Scale(text, {1.2f, 1.2f, 1}, 0.3f).OnComplete([text] { eng::Tween::Scale(text, {1, 1, 1}, 0.3f); });
    }
    PlayTick();
    ExplodeOrPass(1);
}

void BombManager::BlastStarted(int bx, int by) { cleared_ = {{bx, by}}; }

void BombManager::BlastReach(ObjectBase* o, BattleManager*) {
    // The player's piece stays on the board, so its cell must not enter cleared_, or a hidden
    // object would be generated on top of it.
    if (auto* player = dynamic_cast<PlayerBase*>(o)) {
        eng::Log::Info("player bomb");
        HitPlayer(player);
        return;
    }
    // Silently off the board: the hidden objects take the cells, not the refill.
    cleared_.push_back(o->BattlePos);
    Sweep(o, false);
}

void BombManager::BlastOver(BattleManager* bm) {
    if (bm && hiddenTemplate)
        for (const auto& c : cleared_) bm->genrateObj(*hiddenTemplate.tpl, c.x, c.y);
}
