#pragma once
#include "game/inhabitants/nature/NatureBase.h"

// A wall; whether it can be linked at all is its template's immortal flag.
class WallManager : public NatureBase {
public:
    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override {}
};
