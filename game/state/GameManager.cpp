#include "game/state/GameManager.h"

std::unique_ptr<GameManager>& GameManager::Slot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}

GameManager& GameManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new GameManager());
    return *slot;
}

void GameManager::Reset() { Slot().reset(); }
