/*
 * Sells healing for a fixed amount of one material and shows the hearts, the price and the gain.
 * Init fills in the texts and wires both buttons, and RefreshHealButton decides whether healing
 * can be tapped. healplayer relies on that button state and does not test the price again, so both
 * displays are refreshed after each heal.
 */
#include "game/camp/CabinDialogScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/camp/CampHelper.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/items/MaterialItem.h"
#include "game/presentation/HeartRowHelper.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/presentation/PriceText.h"
#include "game/progress/ItemBase.h"
#include "game/progress/PlayerItemModel.h"
#include "game/progress/SaveStore.h"
#include "game/state/GameManager.h"

void CabinDialogScript::Init(std::function<void()> closeaction) {
    closeAction = std::move(closeaction);
    if (const auto* item = consumeItem.Get<ItemBase>(); item && materialIcon) materialIcon->SetSprite(item->ShowSprite);
    RefreshHp();
    if (auto* t = consumeTxt.Get()) t->SetText(std::to_string(consume));
    if (auto* t = healTxt.Get()) t->SetText("+" + std::to_string(heal));
    if (auto* b = btnClose.Get()) b->AddListener([this] { close(); }, this);
    if (auto* b = btnHeal.Get()) b->AddListener([this] { healplayer(); }, this);
    RefreshHealButton();
}

void CabinDialogScript::RefreshHp() { HeartRowHelper::Layout(heartContainer.Get(), heartPrefab, playerHearts); }

// Healing needs the price in stock and missing hit points. At a price of 5, holding 4 disables the
// button and marks the price as not held; holding 5 at full health disables the button but keeps
// the normal ink. Without a consumeItem nothing counts as payable.
void CabinDialogScript::RefreshHealButton() {
    const auto* item = consumeItem.Get<ItemBase>();
    const PlayerItemModel* held = item ? CampHelper::FindHeld(item->ItemKey) : nullptr;
    const auto& basic = GameManager::Instance().PlayerBasic;
    bool payable = held && held->Num >= consume;
    bool can = payable && basic.HP < basic.HPMax;
    if (auto* b = btnHeal.Get()) b->SetInteractable(can);
    // The panel's brown ink, red only while the price is not held.
    PriceText::Show(consumeTxt.Get(), std::to_string(consume), payable, eng::Color::FromBytes(59, 42, 26));
}

void CabinDialogScript::healplayer() {
    if (!canOperate) return;
    auto& gm = GameManager::Instance();
    // Spans the heal and the payment: both happen before Commit, and a further change to the same
    // action belongs before it too.
    SaveAction action;
    gm.HealPlayer(heal);
    if (auto* ps = healps.Get()) ps->Play();
    ObjectAudioHelper::PlayClipOneShot(gameObject(), healClip);
    // Healing first, then the price; the button's state says it is held.
    if (const auto* item = consumeItem.Get<ItemBase>())
        if (auto* held = CampHelper::FindHeld(item->ItemKey)) gm.ConsumeMaterial(held->Item->ItemKey, consume);
    action.Commit();
    RefreshHp();
    // Has to follow the payment to see the reduced stock: at a price of 5 with 9 held, 4 remain
    // and the button goes off even if hit points are still missing.
    RefreshHealButton();
}

void CabinDialogScript::close() {
    if (!canOperate) return;
    // healplayer tests the same flag, so closing also stops further healing while the dialog goes
    // away.
    canOperate = false;
    if (closeAction) closeAction();
}

void CabinDialogScript::Fields(eng::FieldIO& io) {
    io("heartContainer", heartContainer)("heartPrefab", heartPrefab)("btnHeal", btnHeal)("btnClose", btnClose)(
        "consumeTxt", consumeTxt)("healTxt", healTxt)("consumeItem", consumeItem)("healps", healps)(
        "healClip", healClip)("materialIcon", materialIcon);
}

LIUYAN_COMPONENT(CabinDialogScript)
