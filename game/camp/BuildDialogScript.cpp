/*
 * Shows a building with its material cost and reports the player's answer through OnBuild or
 * OnCancel. Init may run again for another blueprint: it resets the look, fills in the building,
 * starts the opening tweens and rebuilds the cost lines, but wires the buttons only once. Either
 * tap goes through CloseThen, which locks the dialog, folds it and raises the event when the
 * folding is over.
 */
#include "game/camp/BuildDialogScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camp/materialScript.h"
#include "game/common/AnimationHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/items/Building.h"
#include "game/items/BuildingBlueprintItem.h"
#include "game/progress/Local.h"

// The starting pose for opening: a clear mask, and a frame of full width but no height, which the
// tween in Init then unfolds.
void BuildDialogScript::InitHide() {
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 0);
    if (auto* b = border.Get()) b->transform().SetLocalScale({1, 0, 0});
}

void BuildDialogScript::Init(Blueprint blueprint) {
    print = std::move(blueprint);
    InitHide();
    const auto* building = print ? print->GetBuilding() : nullptr;
    if (building) {
        if (auto* i = Icon.Get()) i->SetSprite(building->ShowSprite);
        if (auto* t = buildingname.Get()) t->SetText(Local::GetItemLocal(building->DisplayName));
        if (auto* t = buildingDesc.Get()) t->SetText(Local::GetItemLocal(building->Info));
    }
    UI::AnimationHelper::ChangeAlpha(mask.Get(), OpenTime, 0, 0, MaskAlpha);
    // OutBack carries the frame a little past full size before it settles.
    if (auto* b = border.Get()) eng::Tween::Scale(b, {1, 1, 1}, OpenTime).SetEase(eng::EaseType::OutBack);
    LoadMaterial();
    WireOnce();
}

void BuildDialogScript::LoadMaterial() {
    if (auto* c = container.Get()) AnimationHelper::ClearChildren(&c->transform());
    const auto* building = print ? print->GetBuilding() : nullptr;
    bool covered = true;
    int line = 0;
    if (building && materialPrefab.tpl)
        for (const auto& entry : building->materials) {
            // Entries without a material or with no positive amount get no line, leave no gap in
            // the numbering and do not affect the build button.
            if (!entry.Material() || entry.num <= 0) continue;
            auto* obj = eng::GameObject::Instantiate(*materialPrefab.tpl, container.Get());
            obj->name = "Material" + std::to_string(++line);
            obj->transform().SetLocalScale({1, 1, 1});
            // Init stands left of && so that it runs for each line. With the operands swapped, the
            // lines after the first shortage would stay unfilled.
            if (auto* m = obj->GetComponent<materialScript>()) covered = m->Init(entry) && covered;
        }
    if (auto* b = btnBuild.Get()) b->SetInteractable(covered);
    if (auto* t = btnBuildTxt.Get()) t->SetText(Local::GetUILocal(covered ? UIText::Build : UIText::NotEnoughMaterial));
}

void BuildDialogScript::WireOnce() {
    // The dialog is reused, and without this flag each Init would add another pair of listeners.
    if (wired_) return;
    wired_ = true;
    // Disabled while the cost is not covered, so a tap always means build.
    if (auto* b = btnBuild.Get()) b->AddListener([this] { BuildClick(); }, this);
    if (auto* b = btnCancel.Get()) b->AddListener([this] { CancelClick(); }, this);
}

void BuildDialogScript::BuildClick() {
    if (!canOperate) return;
    CloseThen(BuildCloseTime, true);
}

void BuildDialogScript::CancelClick() {
    if (!canOperate) return;
    CloseThen(CancelCloseTime, false);
}

// Both buttons ignore taps while canOperate is false, so one closing raises one event. The flag is
// raised again before the event, so a handler may call Init at once. The blueprint is read when
// the tween ends, so print must not be replaced during the folding.
void BuildDialogScript::CloseThen(float time, bool build) {
    canOperate = false;
    UI::AnimationHelper::ChangeAlpha(mask.Get(), time, 0, 1, 0);
    // Without a frame the whole dialog object is folded instead, so the completion and its event
    // still happen.
    auto* frame = border.Get() ? border.Get() : gameObject();
    eng::Tween::Scale(frame, {1, 0, 0}, time).OnComplete(eng::Bind(this, [this, build] {
        canOperate = true;
        if (build)
            OnBuild.Invoke(this, print);
        else
            OnCancel.Invoke(this, print);
    }));
}

void BuildDialogScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("border", border)("Icon", Icon)("buildingname", buildingname)("buildingDesc", buildingDesc)(
        "container", container)("materialPrefab", materialPrefab)("btnBuild", btnBuild)("btnBuildTxt", btnBuildTxt)(
        "btnCancel", btnCancel);
}

LIUYAN_COMPONENT(BuildDialogScript)
