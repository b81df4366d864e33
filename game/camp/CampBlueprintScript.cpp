/*
 * Fills one blueprint button from the item it is given and passes taps on through OnClick. Init
 * stores the item first, because both refresh methods read it. CampManager creates these buttons,
 * subscribes to OnClick and asks for the red point again once a blueprint has been opened.
 */
#include "game/camp/CampBlueprintScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Building.h"
#include "game/items/BuildingBlueprintItem.h"
#include "game/progress/Local.h"
#include "game/state/GameManager.h"

void CampBlueprintScript::Init(std::shared_ptr<const BuildingBlueprintItem> item) {
    Item = std::move(item);
    RefreshMaterialStatus();
    RefreshRedPoint();
    if (Item) {
        if (auto* icon = Icon.Get()) icon->SetSprite(Item->ShowSprite);
        const auto* building = Item->GetBuilding();
        if (auto* name = buildingName.Get()) name->SetText(building ? Local::GetItemLocal(building->DisplayName) : "");
    }
    // Init can run again with another item, but the listener is added once. It reads Item at the
    // moment of the tap, so it still passes on the current one.
    if (wired_) return;
    wired_ = true;
    if (auto* button = GetComponent<eng::Button>()) {
        button->AddListener([this] { OnClick.Invoke(this, Item); }, this);
    }
}

void CampBlueprintScript::RefreshMaterialStatus() {
    const auto* building = Item ? Item->GetBuilding() : nullptr;
    // Only the covered look is set here; in the other cases the colour and picture stay as they
    // are.
    if (!building || !building->CheckMaterial()) return;
    if (auto* back = buildIconBack.Get()) back->color = eng::Color(0, 1, 0, 1);
    if (auto* icon = BuildIcon.Get()) icon->SetSprite(canBuildIcon);
}

void CampBlueprintScript::RefreshRedPoint() {
    // Without an item the point is hidden and the game state is not asked.
    bool show = Item && GameManager::Instance().CheckPoint(Item->ItemKey, ItemType::BuildingBlueprint);
    if (auto* point = redPoint.Get()) point->SetActive(show);
}

void CampBlueprintScript::Fields(eng::FieldIO& io) {
    io("canBuildIcon", canBuildIcon)("buildIconBack", buildIconBack)("BuildIcon", BuildIcon)("redPoint", redPoint)(
        "Icon", Icon)("buildingName", buildingName);
}

LIUYAN_COMPONENT(CampBlueprintScript)
