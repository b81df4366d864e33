#pragma once
#include "game/inhabitants/player/PlayerBase.h"

// The piece placed on the board; adds its picture for the duel banner.
class PlayerBattleManager : public PlayerBase {
public:
    // The object holding the whole figure.
    eng::Ref<eng::GameObject> root;

    void Awake() override;
    // A copy of the figure at double size on the given sorting layer; the caller owns it.
    eng::GameObject* VsShowObject(const std::string& layerName, int layerOrder) override;

    void Fields(eng::FieldIO& io) override;
};
