/*
 * Runs the camp screen: it shows the hearts, lists the blueprints still to be built, and takes a
 * tapped blueprint through the construction dialog to a finished building. Awake loads the
 * progress, and Start then fills the screen and connects the dialog, the cave button and the back
 * key. canOperate is the shared lock: opening a blueprint or leaving takes it, and the dialog's
 * build or cancel event gives it back. After a build the blueprint list is made anew from the game
 * state.
 */
#include "game/camp/CampManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BackStack.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/camp/BuildDialogScript.h"
#include "game/camp/BuildingPlaceBase.h"
#include "game/camp/CabinplaceScript.h"
#include "game/camp/CampBlueprintScript.h"
#include "game/camp/CampHelper.h"
#include "game/common/AnimationHelper.h"
#include "game/common/SceneHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/items/Building.h"
#include "game/items/BuildingBlueprintItem.h"
#include "game/presentation/HeartRowHelper.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/progress/SaveStore.h"
#include "game/state/GameManager.h"

CampManager* CampManager::Find() {
    auto* scene = eng::World::ActiveScene();
    return scene ? scene->FindObjectOfType<CampManager>(true) : nullptr;
}

void CampManager::Awake() { GameManager::Instance().EnsureLoaded(); }

void CampManager::Start() {
    // A second run would subscribe to the dialog twice and push a second entry on the back stack.
    if (started_) return;
    started_ = true;
    RefreshHp();
    LoadBlueprint();
    if (auto* dialog = buildDialog.Get()) {
        // The dialog is prepared once and left inactive; Blueprint_OnClick activates it before
        // handing it a blueprint.
        dialog->InitHide();
        dialog->OnBuild.Subscribe(this, &CampManager::BuildDialog_OnBuild);
        dialog->OnCancel.Subscribe(this, &CampManager::BuildDialog_OnCancel);
        dialog->SetActive(false);
    }
    if (auto* b = btnEnterCave.Get()) {
        b->AddListener([this] { enterCave(); }, this);
    }
    // Sent here to heal (the lose screen, the map's hearts): the cabin opens
    // at once when it stands; else the camp shows where it would.
    auto& gm = GameManager::Instance();
    if (gm.OpenCabinInCamp) {
        // Cleared before the cabin is opened, so one request serves one visit to the camp.
        gm.OpenCabinInCamp = false;
        // The cast picks the cabin out of the mixed list of places; an empty reference gives null
        // and is passed over as well.
        for (auto& p : buildingPlaces)
            if (auto* cabin = dynamic_cast<CabinplaceScript*>(p.Get())) cabin->OpenIfBuilt();
    }
    // Escape and the back key: back to the map, as the cave button (open dialogs close first).
    eng::BackStack::Push(
        this,
        [this] {
            // True is returned even when enterCave does nothing because canOperate is false.
            enterCave();
            return true;
        },
        eng::BackStack::ScreenLevel);
}

void CampManager::RefreshHp() { HeartRowHelper::Layout(heartContainer.Get(), heartPrefab, playerHearts); }

// Makes the whole list anew: the old buttons are cleared first, then each held blueprint whose
// building does not stand yet gets a button.
void CampManager::LoadBlueprint() {
    auto* container = blueprintContainer.Get();
    if (container) AnimationHelper::ClearChildren(&container->transform());
    if (!blueprintPrefab.tpl) return;
    auto& gm = GameManager::Instance();
    auto& buildings = gm.BuildingList.List();
    for (auto& held : gm.PlayerItems) {
        if (!held.Item || held.Item->ItemType != ItemType::BuildingBlueprint) continue;
        auto blueprint = std::dynamic_pointer_cast<const BuildingBlueprintItem>(held.Item);
        if (!blueprint) continue;
        const auto* building = blueprint->GetBuilding();
        // Blueprint and building are matched by BuildingKey. A blueprint whose building cannot be
        // found counts as not built and keeps its button.
        bool built = building && std::any_of(buildings.begin(), buildings.end(), [&](const BuildingModel& m) {
                         return m.BuildingKey == building->BuildingKey;
                     });
        if (built) continue;
        auto* obj = eng::GameObject::Instantiate(*blueprintPrefab.tpl, container);
        // Named by key so automation can tap a blueprint by path.
        obj->name = blueprint->ItemKey;
        obj->transform().SetLocalScale({1, 1, 1});
        auto* button = obj->GetComponent<CampBlueprintScript>();
        if (!button) continue;
        button->Init(blueprint);
        // The buttons are new after each load, so each one needs its own subscription.
        button->OnClick.Subscribe(this, &CampManager::Blueprint_OnClick);
    }
}

void CampManager::Blueprint_OnClick(CampBlueprintScript* sender, const Blueprint& item) {
    // While the dialog is open, or the camp is being left, further taps on blueprints are ignored.
    if (!canOperate || !item) return;
    canOperate = false;
    if (auto* dialog = buildDialog.Get()) {
        dialog->SetActive(true);
        dialog->Init(item);
    }
    // The point is marked as read before the button refreshes, because RefreshRedPoint asks the
    // game state for this same key.
    GameManager::Instance().ReadPoint(item->ItemKey, item->ItemType);
    if (sender) sender->RefreshRedPoint();
}

// Finishes a confirmed construction: the place shows the building, the price is taken and the
// building is recorded. Without a building only the list is reloaded and the lock released.
void CampManager::BuildDialog_OnBuild(BuildDialogScript*, const Blueprint& blueprint) {
    if (auto* dialog = buildDialog.Get()) dialog->SetActive(false);
    const auto* building = blueprint ? blueprint->GetBuilding() : nullptr;
    if (building) {
        // Only the first place with the same key is told to build. The price and the record below
        // do not depend on a place having been found.
        for (auto& place : buildingPlaces) {
            const auto* own = place ? place->Building() : nullptr;
            if (own && own->BuildingKey == building->BuildingKey) {
                place->Build();
                break;
            }
        }
        auto& gm = GameManager::Instance();
        // The price and the building are stored together or not at all.
        SaveAction action;
        // Each entry takes its own count: one with num 3 consumes 3 of that material. An entry
        // without a material is passed over.
        for (const auto& entry : building->materials)
            if (const auto* material = entry.Material()) gm.ConsumeMaterial(material->ItemKey, entry.num);
        gm.Build(building->BuildingKey);
        action.Commit();
    }
    // Comes after gm.Build, since LoadBlueprint compares the held blueprints with the recorded
    // buildings to leave out the one just used.
    LoadBlueprint();
    canOperate = true;
}

// Nothing was spent or recorded while the dialog was open, so cancelling only releases the lock
// and hides the dialog.
void CampManager::BuildDialog_OnCancel(BuildDialogScript*, const Blueprint&) {
    canOperate = true;
    if (auto* dialog = buildDialog.Get()) dialog->SetActive(false);
}

void CampManager::enterCave() {
    // The lock is not released here, so a second tap or the back key cannot ask for the jump again
    // while the scene is changing.
    if (!canOperate) return;
    canOperate = false;
    if (auto* back = MainBackHelper::GetMainBack()) back->Jump(SceneHelper::StageSceneName);
}

void CampManager::ShowMask() {
    if (auto* m = dialogMask.Get()) UI::AnimationHelper::Show(m, MaskFadeTime, 0, 1);
}

void CampManager::HideMask() {
    if (auto* m = dialogMask.Get()) UI::AnimationHelper::ChangeAlpha(m, MaskFadeTime, 0, 0.5f, 0);
}

void CampManager::Fields(eng::FieldIO& io) {
    io("heartContainer", heartContainer)("heartPrefab", heartPrefab)("blueprintPrefab", blueprintPrefab)(
        "blueprintContainer", blueprintContainer)("buildingPlaces", buildingPlaces)("buildDialog", buildDialog)(
        "btnEnterCave", btnEnterCave)("dialogMask", dialogMask)("canOperate", canOperate);
}

LIUYAN_COMPONENT(CampManager)
