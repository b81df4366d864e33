/*
 * Switches a camp place between its empty lot and its building, and gives derived places the steps
 * for opening and closing their dialogs. A lookup in GameManager's building list decides what Init
 * shows and which listener the button gets. Build later adds the select listener and cross-fades
 * to the building. The lot's listener stays attached but falls silent once wired_ is set.
 */
#include "game/camp/BuildingPlaceBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/camp/CampHelper.h"
#include "game/camp/CampManager.h"
#include "game/camp/StageDropHelper.h"
#include "game/common/AnimationHelper.h"
#include "game/items/Building.h"
#include "game/presentation/FloatingHint.h"
#include "game/progress/Local.h"
#include "game/progress/UserData.h"
#include "game/state/GameManager.h"

// The leading :: names the class, which this method of the same name hides inside the scope.
const ::Building* BuildingPlaceBase::Building() const { return building.Get<::Building>(); }

// Matches by BuildingKey alone, so two places with the same key would both count as built. A place
// without a Building template counts as not built.
bool BuildingPlaceBase::IsBuilt() const {
    const auto* b = Building();
    if (!b) return false;
    auto& list = GameManager::Instance().BuildingList.List();
    return std::any_of(list.begin(), list.end(),
                       [&](const BuildingModel& m) { return m.BuildingKey == b->BuildingKey; });
}

// OpenIfBuilt also calls this, possibly before the engine does; the flag lets Init run once
// whichever comes first.
void BuildingPlaceBase::Start() {
    if (started_) return;
    started_ = true;
    Init();
}

void BuildingPlaceBase::Init() {
    bool built = IsBuilt();
    if (auto* show = buildingShow.Get()) show->SetActive(built);
    if (auto* lot = placeShow.Get()) lot->SetActive(!built);
    if (built) {
        WireSelect();
    } else if (auto* b = btnSelect.Get(); b && !lotWired_) {
        lotWired_ = true;
        // Until it is built, a tap says what it would take.
        b->AddListener(
            [this] {
                // After Build the button carries both listeners. This test keeps one tap from
                // opening the dialog and showing the hint together.
                if (!wired_) ShowLotHint();
            },
            this);
    }
}

// Joins up to three lines: what builds here, the blueprint while it is not held, and the materials
// when at least one entry is usable. Without a Building the hint is empty.
std::string BuildingPlaceBase::LotHint() const {
    const auto* b = Building();
    if (!b) return "";
    // Puts the values in place of {0}, {1} and so on, replacing the first occurrence of each: "{0}
    // from {1}" with A and B becomes "A from B". A value whose mark is absent from the text is
    // dropped.
    auto fill = [](UIText key, const std::vector<std::string>& values) {
        std::string text = Local::GetUILocal(key);
        for (size_t i = 0; i < values.size(); ++i) {
            std::string mark = "{" + std::to_string(i) + "}";
            if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[i]);
        }
        return text;
    };
    std::string out = fill(UIText::LotBuilds, {Local::GetItemLocal(b->DisplayName)});
    // The blueprint that builds it is named after it.
    const std::string print = b->BuildingKey + "Blueprint";
    auto& held = GameManager::Instance().PlayerItems;
    bool hasPrint = std::any_of(held.begin(), held.end(), [&](const PlayerItemModel& m) {
        return m.Item && m.Item->ItemKey == print && m.Item->ItemType == ItemType::BuildingBlueprint;
    });
    if (!hasPrint)
        if (auto tpl = UserData::LoadSingleItemData(print, ItemType::BuildingBlueprint)) {
            auto stages = StageDropHelper::StagesDropping(print);
            std::string where;
            // Stages A and B read "A、B"; an empty list is shown as "?" below.
            for (auto& st : stages) where += (where.empty() ? "" : "、") + st;
            out += "\n" + fill(UIText::LotNeedsBlueprint,
                               {Local::GetItemLocal(tpl->DisplayName), where.empty() ? "?" : where});
        }
    std::string list;
    for (auto& m : b->materials) {
        const ItemBase* item = m.Material();
        if (!item || m.num <= 0) continue;
        // Three of A and five of B read "A×3、B×5".
        list += (list.empty() ? "" : "、") + Local::GetItemLocal(item->DisplayName) + "×" + std::to_string(m.num);
    }
    if (!list.empty()) out += "\n" + fill(UIText::LotNeedsMaterials, {list});
    return out;
}

void BuildingPlaceBase::ShowLotHint() {
    auto* manager = CampManager::Find();
    eng::GameObject* parent = manager ? manager->gameObject() : gameObject()->parent();
    FloatingHint::Show(parent, eng::UI::WorldToScreenPoint(transform().position()), LotHint());
}

bool BuildingPlaceBase::OpenIfBuilt() {
    // Makes sure the place is set up, even when it is opened before its regular start.
    Start();
    if (!IsBuilt()) return false;
    Select();
    return true;
}

void BuildingPlaceBase::WireSelect() {
    if (wired_) return;
    wired_ = true;
    if (auto* b = btnSelect.Get()) b->AddListener([this] { Select(); }, this);
}

// Changes only what is shown and wired. IsBuilt answers from the building record, which is not
// written here.
void BuildingPlaceBase::Build() {
    WireSelect();
    eng::Ref<eng::GameObject> lot = placeShow;
    eng::Ref<eng::GameObject> show = buildingShow;
    // The callback holds its own references and tests them when the fade ends, so it needs neither
    // the place nor its members by then.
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

eng::GameObject* BuildingPlaceBase::DialogParent() {
    ShowMask();
    auto* manager = CampManager::Find();
    return manager ? manager->gameObject() : gameObject()->parent();
}

void BuildingPlaceBase::KeepDialog(eng::Ref<eng::GameObject>& dialog, const eng::Component& d) {
    dialog = d.gameObject();
}

void BuildingPlaceBase::UnfoldDialog(const eng::Ref<eng::GameObject>& dialog) { CampHelper::OpenScale(dialog.Get()); }

// The caller's reference is not cleared. OpenDialog refuses to open while it still holds an
// object, so a tap during the folding opens no second dialog. The mask is hidden even when there
// is no dialog.
void BuildingPlaceBase::CloseDialog(eng::Ref<eng::GameObject>& dialog, bool refreshHp) {
    if (refreshHp)
        if (auto* m = CampManager::Find()) m->RefreshHp();
    HideMask();
    auto* obj = dialog.Get();
    if (!obj) return;
    eng::Ref<eng::GameObject> ref(obj);
    eng::Tween::Scale(obj, {1, 0, 0}, CampHelper::CloseTime).OnComplete([ref] {
        if (ref) Destroy(ref.Get(), CampHelper::CloseTime);
    });
}

void BuildingPlaceBase::Fields(eng::FieldIO& io) {
    io("building", building)("buildingShow", buildingShow)("placeShow", placeShow)("btnSelect", btnSelect);
}
