#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "game/results/ResultScreenBase.h"

class Building;
class MaterialItem;
class PlayerHeartScript;

namespace eng {
class UIRect;
}

// The lose screen: the few gem materials of a lost battle, handed to the game
// state at once, then the way back to the stage map.
class LoseResultScript : public ResultScreenBase {
public:
    // The frame that unfolds.
    eng::Ref<eng::GameObject> border;

    using ResultScreenBase::Init;
    void Init(StageBase* stage, const ILife* player) override;

    // A battle lost before any colour was collected has an empty list.
    // Says why the battle was lost.
    eng::Ref<eng::Text> reasonText;
    // Optional: the hearts left after the loss, as on the map.
    eng::Ref<eng::UIRect> heartContainer;
    eng::TemplateRef<PlayerHeartScript> heartPrefab;
    std::vector<eng::Ref<PlayerHeartScript>> playerHearts;
    // Optional, with btnCabin: what a heart costs at the cabin and what the
    // player holds, shown below full hearts; `cabinNote` instead while the
    // cabin is not built. The price is the cabin dialog's.
    eng::Ref<eng::GameObject> cabinOffer;
    eng::Ref<eng::Image> cabinHealIcon;
    eng::Ref<eng::Text> cabinHealTxt;
    eng::Ref<eng::Image> cabinIcon;
    eng::Ref<eng::Text> cabinPriceTxt;
    eng::Ref<eng::Text> cabinHeldTxt;
    eng::Ref<eng::Text> cabinNote;
    eng::TemplateRef<MaterialItem> cabinItem;
    std::int32_t cabinPrice = 20;
    eng::TemplateRef<::Building> cabinBuilding;

    // The hearts and, below full, the way to the cabin.
    void ShowHearts();

    void Fields(eng::FieldIO& io) override;

protected:
    float OpenLook() override;
    void UnveilLook() override;
    void FinishLook() override;
};
