#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/Math.h"
#include "game/battle/GemBase.h"
#include "game/progress/Local.h"

class GemBurstBase;

// The four gems: one behaviour, registered under the name of each kind
// (BlueGemManager, GreenGemManager, RedGemManager, YellowGemManager). A kind
// is its name's text and the two colours of its burst (the table in
// ColorGemManager.cpp).
class ColorGemManager : public GemBase {
public:
    struct Kind {
        GemText name = GemText::BlueName;
        eng::Color bright;
        eng::Color dark;
    };

    // The blue gem.
    ColorGemManager();
    explicit ColorGemManager(const Kind& kind) : kind_(kind) {}

    // The collection effect template.
    eng::TemplateRef<GemBurstBase> ps;

    std::string GetName() override;
    std::string GetDesc() override { return ""; }
    void Init() override {}
    void ActiveAnimation(int index) override;

    void Fields(eng::FieldIO& io) override;

private:
    Kind kind_;
};
