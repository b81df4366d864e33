#pragma once
#include "game/inhabitants/nature/NatureBase.h"

// What a plain bomb leaves behind; its template decides what it is.
class HiddengObjManager : public NatureBase {
public:
    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override {}
};
