/*
 * Looks up held items by key and plays the opening animation that the camp's dialogs share.
 */
#include "game/camp/CampHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

PlayerItemModel* CampHelper::FindHeld(const std::string& key) {
    // The pointer leads to the list's own entry, not to a copy.
    for (auto& item : GameManager::Instance().PlayerItems)
        if (item.Item && item.Item->ItemKey == key) return &item;
    return nullptr;
}

std::int32_t CampHelper::HeldNum(const std::string& key) {
    auto* held = FindHeld(key);
    return held ? held->Num : 0;
}

void CampHelper::OpenScale(eng::GameObject* dialog) {
    if (!dialog) return;
    // Full width but no height at first; OutBack runs a little past 1 before it settles.
    dialog->transform().SetLocalScale({1, 0, 0});
    eng::Tween::Scale(dialog, {1, 1, 1}, OpenTime).SetEase(eng::EaseType::OutBack);
}
