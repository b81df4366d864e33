/*
 * Fills the lose screen and supplies its part of the shared entrance. Init queues the gem tiles,
 * starts the entrance routine and hands the outcome to the game state. ShowHearts comes last
 * because it reads the hit points, buildings and items back from that state. The three Look
 * methods animate only the border, at the moments the base class's show and SkipEntrance call
 * them.
 */
#include "game/results/LoseResultScript.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/battle/StageBase.h"
#include "game/items/Building.h"
#include "game/items/MaterialItem.h"
#include "game/presentation/HeartRowHelper.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/presentation/PriceText.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/progress/Local.h"
#include "game/progress/PlayerItemModel.h"
#include "game/state/GameManager.h"

namespace {
// Takes null, so callers can pass the refs of optional pieces unchecked.
void SetShown(eng::Component* c, bool on) {
    if (c) c->SetActive(on);
}
}  // namespace

void LoseResultScript::Init(StageBase* stage, const ILife* player) {
    if (auto* back = MainBackHelper::GetMainBack()) back->ChangeLose();
    // Without a stage the list stays empty: no tiles are queued, nothing is saved and
    // OutcomeSaved() stays false.
    RewardList list;
    if (stage) list = stage->GetGemReward(false);
    // Each queued step keeps its own copy of its entry, so the tiles can appear long after this
    // local list is gone.
    QueueTiles(list, [this](const std::string& s, const RewardItemModel& m) { setReward(s, m); });
    // Why it was lost: the only way to lose is the hit points running out.
    if (auto* t = reasonText.Get()) t->SetText(Local::GetUILocal(UIText::LoseReasonHp));
    StartRoutine(show());
    if (stage) SaveOutcome(false, *stage, player, &list, nullptr, nullptr);
    ShowHearts();
}

void LoseResultScript::ShowHearts() {
    if (auto* row = heartContainer.Get()) HeartRowHelper::Layout(row, heartPrefab, playerHearts);
    auto& gm = GameManager::Instance();
    // With 3 of 5 hit points the cabin button and offer appear; with 5 of 5 both are hidden and
    // the rest is skipped.
    const bool hurt = gm.PlayerBasic.HP < gm.PlayerBasic.HPMax;
    SetShown(btnCabin.Get(), hurt);
    if (auto* offer = cabinOffer.Get()) offer->SetActive(hurt);
    if (!hurt) return;
    const auto* building = cabinBuilding.Get<::Building>();
    const auto& built = gm.BuildingList.List();
    // An unset building template counts as not built.
    const bool standing = building && std::any_of(built.begin(), built.end(), [&](const BuildingModel& m) {
                              return m.BuildingKey == building->BuildingKey;
                          });
    const auto* item = cabinItem.Get<MaterialItem>();
    // Stays 0 when the item is unset or not held. The first entry with the key decides; later ones
    // are not added up.
    std::int32_t held = 0;
    if (item)
        for (auto& h : gm.PlayerItems)
            if (h.Item && h.Item->ItemKey == item->ItemKey) {
                held = h.Num;
                break;
            }
    // Either the price and what is held, or why the cabin cannot heal yet.
    for (eng::Component* c : std::initializer_list<eng::Component*>{
             cabinHealIcon.Get(), cabinHealTxt.Get(), cabinIcon.Get(), cabinPriceTxt.Get(), cabinHeldTxt.Get()})
        SetShown(c, standing);
    // The opposite of the price group, so the two never show together.
    SetShown(cabinNote.Get(), !standing);
    if (auto* t = cabinNote.Get()) t->SetText(Local::GetUILocal(UIText::CabinNotBuilt));
    if (!standing) return;
    if (auto* icon = cabinIcon.Get(); icon && item) icon->SetSprite(item->ShowSprite);
    // With a price of 20, holding 20 passes true and holding 19 passes false.
    PriceText::Show(cabinPriceTxt.Get(), std::to_string(cabinPrice), held >= cabinPrice, eng::Color::White());
    if (auto* t = cabinHeldTxt.Get()) t->SetText(Local::GetUILocal(UIText::CabinHeld) + " " + std::to_string(held));
}

float LoseResultScript::OpenLook() {
    // Height zero hides the border until UnveilLook; show waits the returned 0.3 s first.
    if (auto* b = border.Get()) b->transform().SetLocalScale({1, 0, 0});
    return 0.3f;
}

void LoseResultScript::UnveilLook() {
    // Still running when the crown starts to rise, as show waits only 0.1 s after this.
    if (auto* b = border.Get()) eng::Tween::Scale(b, {1, 1, 0}, 0.3f);
}

void LoseResultScript::FinishLook() {
    if (auto* b = border.Get()) {
        // Cancel first, or a running unfold would overwrite the final scale.
        eng::Tween::Cancel(b);
        b->transform().SetLocalScale({1, 1, 0});
    }
}

void LoseResultScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("Banner", Banner)("Crown", Crown)("LeftWing", LeftWing)("RightWing", RightWing)(
        "normalRewardPrefab", normalRewardPrefab)("normalRewardContainer", normalRewardContainer)(
        "btnConfirm", btnConfirm)("RareBorder", RareBorder)("LengdaryBorder", LengdaryBorder)("border", border);
    io("btnRetry", btnRetry)("reasonText", reasonText)("btnCabin", btnCabin)("heartContainer", heartContainer)(
        "heartPrefab", heartPrefab)("cabinOffer", cabinOffer)("cabinHealIcon", cabinHealIcon)(
        "cabinHealTxt", cabinHealTxt)("cabinIcon", cabinIcon)("cabinPriceTxt", cabinPriceTxt)(
        "cabinHeldTxt", cabinHeldTxt)("cabinNote", cabinNote)("cabinItem", cabinItem)("cabinPrice", cabinPrice)(
        "cabinBuilding", cabinBuilding);
}

LIUYAN_COMPONENT(LoseResultScript)
