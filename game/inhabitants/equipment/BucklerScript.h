/*
 * Declares a shield whose effect is a block rate, with both rates kept as template fields.
 */
#pragma once
#include "game/inhabitants/equipment/ShieldBase.h"

// The buckler: a chance to block hits.
class BucklerScript : public ShieldBase {
public:
    // The rate InitEffect hands to the player, 0.15 unless the template differs.
    float baseBlock = 0.15f;
    float advanceBlock = 0.25f;

    std::string GetBasicDesc() const override;
    std::string GetAdvanceDesc() const override;
    std::string GetActiveDesc() const override;
    void Init() override {}
    void InitEffect(PlayerBase* player) const override;

    void Fields(eng::FieldIO& io) override;
};
