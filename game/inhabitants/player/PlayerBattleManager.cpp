/*
 * Starts the board piece in its idle animation and builds the enlarged copy of its figure for the
 * duel banner.
 */
#include "game/inhabitants/player/PlayerBattleManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/SpriteRenderer.h"

LIUYAN_COMPONENT(PlayerBattleManager)

void PlayerBattleManager::Fields(eng::FieldIO& io) {
    PlayerBase::Fields(io);
    io("root", root);
}

void PlayerBattleManager::Awake() { PlayAnimation(LiveAnimStatus::Idle); }

eng::GameObject* PlayerBattleManager::VsShowObject(const std::string& layerName, int layerOrder) {
    // Callers must accept null, which is returned when no figure is set.
    if (!root) return nullptr;
    eng::GameObject* copy = eng::GameObject::Instantiate(*root.Get());
    auto s = copy->transform().localScale();
    copy->transform().SetLocalScale({s.x * 2, s.y * 2, 0});
    // The copy draws as one group on the banner's layer; its parts keep their stacking.
    for (auto* r : copy->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        r->sortingLayer = layerName;
        // Added rather than assigned: with layerOrder 10, parts at 1 and 3 become 11 and 13.
        r->sortingOrder += layerOrder;
    }
    return copy;
}
