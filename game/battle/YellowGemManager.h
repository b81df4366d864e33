/*
 * Declares the gem variant that gives GemBase a name, an empty description, an Init that does
 * nothing and a collect effect.
 */
#pragma once
#include "engine/assets/Resources.h"
#include "game/battle/GemBase.h"

class GemBurstBase;

class YellowGemManager : public GemBase {
public:
    // The collection effect template.
    eng::TemplateRef<GemBurstBase> ps;

    std::string GetName() override;
    std::string GetDesc() override { return ""; }
    void Init() override {}
    void ActiveAnimation(int index) override;

    void Fields(eng::FieldIO& io) override;
};
