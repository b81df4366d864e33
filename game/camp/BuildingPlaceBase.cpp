#include "game/camp/BuildingPlaceBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/camp/CampHelper.h"
#include "game/camp/CampManager.h"
#include "game/common/AnimationHelper.h"
#include "game/items/Building.h"
#include "game/state/GameManager.h"

const ::Building* BuildingPlaceBase::Building() const { return building.Get<::Building>(); }

bool BuildingPlaceBase::IsBuilt() const {
    const auto* b = Building();
    if (!b) return false;
    auto& list = GameManager::Instance().BuildingList.List();
    return std::any_of(list.begin(), list.end(),
                       [&](const BuildingModel& m) { return m.BuildingKey == b->BuildingKey; });
}

void BuildingPlaceBase::Start() {
    if (started_) return;
    started_ = true;
    Init();
}

void BuildingPlaceBase::Init() {
    bool built = IsBuilt();
    if (auto* show = buildingShow.Get()) show->SetActive(built);
    if (auto* lot = placeShow.Get()) lot->SetActive(!built);
    if (built) WireSelect();
}

void BuildingPlaceBase::WireSelect() {
    if (wired_) return;
    wired_ = true;
    if (auto* b = btnSelect.Get()) b->AddListener([this] { Select(); }, this);
}

void BuildingPlaceBase::Build() {
    WireSelect();
    eng::Ref<eng::GameObject> lot = placeShow;
    eng::Ref<eng::GameObject> show = buildingShow;
    auto appear = [lot, show] {
        if (lot) lot->SetActive(false);
        if (!show) return;
        show->SetActive(true);
        AnimationHelper::ShowAllUI(show.Get(), BuildFadeTime, 0);
    };
    if (lot)
        AnimationHelper::HideAllUI(lot.Get(), BuildFadeTime, 0, appear);
    else
        appear();
}

void BuildingPlaceBase::ShowMask() {
    if (auto* m = CampManager::Find()) m->ShowMask();
}

void BuildingPlaceBase::HideMask() {
    if (auto* m = CampManager::Find()) m->HideMask();
}

eng::GameObject* BuildingPlaceBase::OpenDialog(const eng::TemplateRef<>& prefab, eng::Ref<eng::GameObject>& dialog,
                                               const std::function<void(eng::GameObject*)>& init) {
    // The dialog covers the places, but not yet while it unfolds.
    if (!prefab.tpl || dialog) return nullptr;
    ShowMask();
    auto* manager = CampManager::Find();
    eng::GameObject* parent = manager ? manager->gameObject() : gameObject()->parent();
    auto* obj = eng::GameObject::Instantiate(*prefab.tpl, parent);
    dialog = obj;
    if (init) init(obj);
    CampHelper::OpenScale(obj);
    return obj;
}

void BuildingPlaceBase::CloseDialog(eng::Ref<eng::GameObject>& dialog, bool refreshHp) {
    if (refreshHp)
        if (auto* m = CampManager::Find()) m->RefreshHp();
    HideMask();
    auto* obj = dialog.Get();
    if (!obj) return;
    eng::Ref<eng::GameObject> ref(obj);
    eng::Tween::Scale(obj, {1, 0, 0}, CampHelper::CloseTime).OnComplete([ref] {
        if (ref) eng::GameObject::Destroy(ref.Get(), CampHelper::CloseTime);
    });
}

void BuildingPlaceBase::Fields(eng::FieldIO& io) {
    io("building", building)("buildingShow", buildingShow)("placeShow", placeShow)("btnSelect", btnSelect);
}
