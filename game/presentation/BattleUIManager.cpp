/*
 * Draws the battle's state and passes the player's confirm and pause requests back to the battle
 * manager. Awake subscribes to the manager's events; its start event runs Init, which builds the
 * background, link line and hearts that later handlers update. Link events drive the line, the
 * target mark and the confirm button together, while Update refreshes the round and boss counts.
 * Prefabs and scene references may be unset, so handlers test them and skip what is absent.
 */
#include "game/presentation/BattleUIManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BackStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePlayerBase.h"
#include "game/battle/BattleStageManager.h"
#include "game/battle/BoardView.h"
#include "game/common/Global.h"
#include "game/common/TransformHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/AttackMapsScript.h"
#include "game/presentation/BattleBlockScript.h"
#include "game/presentation/BattleCore.h"
#include "game/presentation/BossHpBarManager.h"
#include "game/presentation/InfoPlateScript.h"
#include "game/presentation/LinkLineScript.h"
#include "game/presentation/LinkTargetScript.h"
#include "game/presentation/MaterialShowScript.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/presentation/SinglePowerBar.h"
#include "game/presentation/VsShowScript.h"
#include "game/progress/Local.h"
#include "game/stages/scripts/Stage_1_10_Script.h"
#include "game/stages/scripts/Stage_1_20Script.h"
#include "game/state/GameManager.h"

eng::Button* BattleUIManager::BtnConfirmLink() const { return btnConfirm.Get(); }

// Subscribing here, before the battle starts, is what lets OnBattleStart reach Init. The battle
// manager must sit on the same object, or the display stays unconnected.
void BattleUIManager::Awake() {
    auto* bm = gameObject()->GetComponent<BattleManager>();
    if (!bm) return;
    bm->ShowOn(mainCanvas.Get(), btnConfirm.Get());
    bm->OnBattleStart.Subscribe(this, &BattleUIManager::Init);
    bm->OnLinkChanged.Subscribe(this, &BattleUIManager::ShowLinkChange);
    bm->OnLinkCancelled.Subscribe(this, &BattleUIManager::ShowLinkCancel);
    bm->OnLinkLineHidden.Subscribe(this, &BattleUIManager::HideLinkLine);
    bm->OnLinkTargetHidden.Subscribe(this, &BattleUIManager::HideLinkTarget);
    bm->OnInfoShown.Subscribe(this, &BattleUIManager::ShowInfoPlate);
    bm->OnInfoCleared.Subscribe(this, &BattleUIManager::ClearShowInfo);
    bm->OnAttackMapShown.Subscribe(this, &BattleUIManager::ShowAttackMap);
    bm->OnDamageShown.Subscribe(this, &BattleUIManager::ShowDamage);
    bm->OnPlayerStatusChanged.Subscribe(this, &BattleUIManager::RefreshPlayerStatus);
    bm->OnBlocked.Subscribe(this, &BattleUIManager::ShowBlock);
    bm->OnItemsDropped.Subscribe(this, &BattleUIManager::AddItem);
    bm->OnDuel.Subscribe(this, &BattleUIManager::ShowDuel);
}

void BattleUIManager::Init(BattleManager* battleManager) {
    // Must be set before InitUI, which asks it for the background.
    BATTLE_MANAGER = battleManager;
    InitUI();
    if (auto* b = btnConfig.Get()) {
        b->AddListener([this] { ShowConfig(); }, this);
    }
    // Escape and the back key open the battle's dialog, as its button does.
    if (!backId_) {
        // The back stack calls only while this component lives.
        backId_ = eng::BackStack::Push(
            this,
            [this] {
                // Once the result is showing there is nothing left to pause. The handler returns
                // true whether or not it opens the dialog.
                if (BATTLE_MANAGER && BATTLE_MANAGER->CurrentStep != BattleManager::Step::Result) ShowConfig();
                return true;
            },
            eng::BackStack::ScreenLevel);
    }
}

void BattleUIManager::InitUI() {
    if (const eng::Template* back = BATTLE_MANAGER ? BATTLE_MANAGER->BackPrefab() : nullptr)
        eng::GameObject::Instantiate(*back)->transform().SetPosition({0, 0, 0});
    if (linkLinePrefab.tpl) {
        auto* line = eng::GameObject::Instantiate(*linkLinePrefab.tpl);
        linkLine = line->GetComponent<LinkLineScript>();
        if (auto* l = linkLine.Get()) l->ClearLine();
    }
    if (auto* b = btnConfirm.Get()) {
        // Nothing is linked yet; the button is enabled when a new link starts.
        b->SetInteractable(false);
        b->AddListener([this] { OnConfirm(); }, this);
    }

    auto& basic = GameManager::Instance().PlayerBasic;
    int n = basic.HPMax;
    // A negative maximum would turn into a huge size, so it counts as no hearts.
    playerHearts.assign(n > 0 ? n : 0, {});
    auto* container = heartContainer.Get();
    // 80 units a heart plus 70 for the margin: 5 hearts give a width of 470.
    if (container) container->SetSize({n * 80.f + 70.f, 240.f});
    // From six hearts on they are drawn smaller.
    float s = n >= 6 ? 0.6f : 0.7f;
    for (int i = 0; i < n; ++i) {
        if (!heartPrefab.tpl) break;
        auto* obj = eng::GameObject::Instantiate(*heartPrefab.tpl, container ? container->gameObject() : nullptr);
        auto* heart = obj->GetComponent<PlayerHeartScript>();
        // Hearts fill from the left: with 3 of 5 hit points, indexes 0 to 2 are full.
        if (heart) heart->Init(i < basic.HP, false);
        obj->transform().SetLocalScale({s, s, 0});
        // May store null if the prefab lacks the script; RefreshPlayerStatus skips such entries.
        playerHearts[i] = heart;
    }
}

void BattleUIManager::ShowConfig() {
    // The button, the back key and a lost window focus all come through here, so this test keeps a
    // second request from calling Config during a pause.
    if (!BATTLE_MANAGER || BATTLE_MANAGER->Pause) return;
    BATTLE_MANAGER->Config();
}

void BattleUIManager::OnConfirm() {
    if (!BATTLE_MANAGER || BATTLE_MANAGER->Pause) return;
    // Only a result of 1 counts as confirmed. Otherwise the button is enabled again so the player
    // can retry, and the swords stay as they are.
    if (BATTLE_MANAGER->ConfirmLink() != 1) {
        if (auto* b = btnConfirm.Get()) b->SetInteractable(true);
        return;
    }
    eng::Log::Info("anim 1");
    // Disabled at once, so the same chain cannot be confirmed twice from this button.
    if (auto* b = btnConfirm.Get()) b->SetInteractable(false);
    ShowConfirmAnim(false);
}

// Turns the two swords over 0.2 seconds. When a link starts, v runs from 0 to 90, taking the first
// from -90 to 0 degrees and the second from 180 to 90; on confirm or cancel the same path runs
// backwards.
void BattleUIManager::ShowConfirmAnim(bool isLink) {
    // Refs are captured instead of raw pointers and tested on each update, since an image may go
    // away during the tween.
    eng::Ref<eng::Image> s1 = confirmSword1, s2 = confirmSword2;
    float from = isLink ? 0.f : 90.f, to = isLink ? 90.f : 0.f;
    eng::Tween::Value(gameObject(), from, to, 0.2f).OnUpdate([s1, s2](float v) {
        if (s1) s1->transform().SetLocalRotation(v - 90);
        if (s2) s2->transform().SetLocalRotation(180 - v);
    });
}

void BattleUIManager::SetBtnStatus(int status) {
    auto* b = btnConfirm.Get();
    if (!b) return;
    // Statuses other than 0, 1 and 2 leave the button unchanged.
    if (status == 0 || status == 2)
        b->SetInteractable(false);
    else if (status == 1)
        b->SetInteractable(true);
}

void BattleUIManager::RefreshPlayerStatus(BattlePlayerBase* player) {
    // Without a player the hit points count as 0 and the hearts are shown empty.
    int hp = player ? player->HP() : 0;
    for (size_t i = 0; i < playerHearts.size(); ++i)
        if (auto* h = playerHearts[i].Get()) h->Refresh(static_cast<int>(i) < hp, false);
}

void BattleUIManager::ShowDamage(int dmg, ObjectBase* target) {
    if (!damageShow.tpl || !target) return;
    auto* obj = eng::GameObject::Instantiate(*damageShow.tpl, mainCanvas.Get());
    auto* text = obj->GetComponent<eng::Text>();
    if (text) text->SetText(std::to_string(dmg));
    // The position is copied now, so the number stays put if the target moves or is removed.
    eng::Vec3 p = target->transform().position();
    obj->transform().SetPosition(TransformHelper::Shift({p.x, p.y + 1, 0}, 0.3f, 0.3f));
    // Starts a little too large and settles to normal size in the tween below.
    obj->transform().SetLocalScale({1.2f, 1.2f, 1});
    UI::AnimationHelper::Hide(text);
    UI::AnimationHelper::Show(text, 0.2f, 0);
    // The callback runs later, when the pop-up may already be gone, so it holds refs and checks
    // them.
    eng::Ref<eng::Text> textRef(text);
    eng::Ref<eng::GameObject> objRef(obj);
    eng::Tween::Scale(obj, {1, 1, 1}, 0.2f).OnComplete([textRef, objRef] {
        UI::AnimationHelper::Hide(textRef.Get(), 0.2f, 1.2f);
        // Two seconds leave room for the text's fade, which takes 1.4 seconds in total.
        if (objRef) eng::GameObject::Destroy(objRef.Get(), 2);
    });
}

void BattleUIManager::ShowBlock() {
    if (!blockPrefab.tpl || !BATTLE_MANAGER) return;
    // The player can be absent, and the pop-up needs its position.
    auto* player = BATTLE_MANAGER->Player();
    if (!player) return;
    auto* obj = eng::GameObject::Instantiate(*blockPrefab.tpl, mainCanvas.Get());
    obj->transform().SetPosition(TransformHelper::Shift(player->transform().position(), 0.3f, 0.3f));
    if (auto* block = obj->GetComponent<BattleBlockScript>()) block->Init();
}

void BattleUIManager::AddItem(ObjectBase* obj, const std::vector<RewardItemModel>& materials) {
    if (!materialShowScript.tpl || materials.empty()) return;
    // Lets a pop-up know whether it stands alone or shares the spot with others.
    bool onlyOne = materials.size() == 1;
    for (auto& m : materials) {
        auto* pop = eng::GameObject::Instantiate(*materialShowScript.tpl, mainCanvas.Get());
        if (auto* show = pop->GetComponent<MaterialShowScript>())
            show->Init(obj, m.Item.get(), m.Num, onlyOne, mainCanvas.Get());
        // Comes after Init because it corrects the position the pop-up has at this moment; a later
        // move would not be held to the board.
        KeepOnBoard(pop);
    }
}

// Shifts a pop-up so that its whole rectangle stays over the board. It works in screen coordinates
// because the board lies in the world and the pop-up on the canvas.
void BattleUIManager::KeepOnBoard(eng::GameObject* popup) const {
    auto* rect = popup ? popup->GetComponent<eng::UIRect>() : nullptr;
    const BoardView* board = BATTLE_MANAGER ? BATTLE_MANAGER->Board() : nullptr;
    if (!rect || !board) return;
    // The board's inner area on the screen: the outer cells' centres.
    eng::Vec2 a = eng::UI::WorldToScreenPoint(board->CellWorldPosition(0, 0));
    eng::Vec2 b = eng::UI::WorldToScreenPoint(board->CellWorldPosition(Global::BattleXNum - 1, Global::BattleYNum - 1));
    // Sorting the corners keeps the limits right whichever way the screen axes run.
    eng::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Half the pop-up's size is taken off the limits because they apply to its centre.
    eng::Vec2 half{rect->size.x / 2, rect->size.y / 2};
    // A cell's half reaches the frame; the pop-up stays inside it.
    float cell = Global::BattleXNum > 1 ? (hi.x - lo.x) / static_cast<float>(Global::BattleXNum - 1) / 2 : 0;
    eng::Vec2 p = rect->ScreenPosition();
    // A pop-up larger than the board has its limits reversed, which std::clamp does not allow, so
    // it is centred instead.
    auto clamp = [](float v, float l, float h) { return l > h ? (l + h) / 2 : std::clamp(v, l, h); };
    // Half a cell, measured across, serves both axes, as cells are equally spaced both ways. With
    // outer centres at 100 and 500 and 5 columns it is 50, so a pop-up 120 wide may be centred
    // from 110 to 490.
    rect->SetScreenPosition({clamp(p.x, lo.x - cell + half.x, hi.x + cell - half.x),
                             clamp(p.y, lo.y - cell + half.y, hi.y + cell - half.y)});
}

void BattleUIManager::ShowAttackMap(ObjectBase* obj, AttackMapType mapType, int range) {
    if (!attackMapPrefab.tpl) return;
    // Created in the world and not on the canvas, since its markers are placed at world positions.
    auto* map = eng::GameObject::Instantiate(*attackMapPrefab.tpl);
    currentAttackMap = map->GetComponent<AttackMapsScript>();
    if (auto* m = currentAttackMap.Get()) m->Init(mapType, range, obj);
}

// Removes both displays that describe an object, the threatened cells and the plate.
void BattleUIManager::ClearShowInfo() {
    if (auto* m = currentAttackMap.Get()) eng::GameObject::Destroy(m->gameObject());
    if (auto* p = currentInfoPlate.Get()) eng::GameObject::Destroy(p->gameObject());
    currentInfoPlate.Reset();
}

void BattleUIManager::ShowInfoPlate(ObjectBase* obj) {
    if (!infoPlatePrefab.tpl || !obj) return;
    // The old plate goes first, so at most one is tracked and shown.
    if (auto* p = currentInfoPlate.Get()) eng::GameObject::Destroy(p->gameObject());
    auto* plate = eng::GameObject::Instantiate(*infoPlatePrefab.tpl, mainCanvas.Get());
    currentInfoPlate = plate->GetComponent<InfoPlateScript>();
    if (auto* p = currentInfoPlate.Get()) p->Init(obj);
}

namespace {
// Puts values[i] in place of the first "{i}": "{0}/{1}" with 3 and 10 gives "3/10". A mark the
// text lacks is skipped, so translations may leave one out.
std::string FormatText(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[i]);
    }
    return text;
}
}  // namespace

void BattleUIManager::Update() {
    // Leaving the window (or the phone's home key) pauses as the dialog does.
    if (eng::Input::FocusLostThisFrame() && BATTLE_MANAGER &&
        BATTLE_MANAGER->CurrentStep != BattleManager::Step::Result)
        ShowConfig();
    RefreshHud();
}

void BattleUIManager::RefreshHud() {
    StageBase* stage = BATTLE_MANAGER ? BATTLE_MANAGER->CurrentStage() : nullptr;
    if (!stage) return;
    // Only when the round changes: no text built every frame. Before the first turn it reads as the first.
    if (auto* t = roundText.Get(); t && (stage->Round != shownRound_ || t != shownRoundText_)) {
        // A round of 0 is shown as 1.
        t->SetText(FormatText(Local::GetUILocal(UIText::RoundCount), {std::to_string(std::max(1, stage->Round))}));
        shownRound_ = stage->Round;
        // The text object is remembered with the round, so a replaced label is filled even if the
        // round has not changed.
        shownRoundText_ = t;
    }
    // Once the boss is out, its hit points are on its bar: the goal stage's
    // power bar takes them as its count, the boss stage's own bar shows them.
    if (kindOf_.Get() != stage) {
        // The two casts are made once per stage and kept, which spares them in every frame; both
        // pointers are null for other kinds of stage.
        kindOf_ = stage;
        bossStage_ = dynamic_cast<Stage_1_10_Script*>(stage);
        duelStage_ = dynamic_cast<Stage_1_20Script*>(stage);
    }
    auto* boss = bossStage_;
    auto* duel = duelStage_;
    // The goal stage names its boss only after it is born, the duel stage from the start. With no
    // name there is no bar to label.
    const std::string* bossName = boss && boss->bossBorn ? &boss->bossName : duel ? &duel->bossName : nullptr;
    if (!bossName || bossName->empty()) return;
    for (auto& o : BATTLE_MANAGER->ObjList()) {
        auto* life = dynamic_cast<ILife*>(o.Get());
        // A ref whose object is gone gives a null life, and testing that first keeps TemplateKey
        // from being called on it.
        if (!life || o->TemplateKey() != *bossName) continue;
        // Hit points below zero are shown as 0.
        std::string count = FormatText(Local::GetUILocal(UIText::BossOnBar),
                                       {std::to_string(std::max(0, life->HP())), std::to_string(life->HPMax())});
        if (boss) {
            if (auto* bar = dynamic_cast<SinglePowerBar*>(boss->progressBar.Get())) bar->SetCountOverride(count);
        } else if (auto* bar = dynamic_cast<BossHpBarManager*>(duel->bossHpBar.Get())) {
            bar->SetCount(count);
        }
        // The first object with the boss's template key supplies the count; later ones are not
        // looked at.
        return;
    }
}

// Returns how long the banner runs, or 0 when it cannot be shown, so that a caller adding it up
// waits for nothing.
float BattleUIManager::ShowVsAnimation(eng::GameObject* one, eng::GameObject* other) {
    if (!VsShowPrefab.tpl) return 0;
    auto* show = eng::GameObject::Instantiate(*VsShowPrefab.tpl, mainCanvas.Get());
    auto* vs = show->GetComponent<VsShowScript>();
    return vs ? vs->Init(one, other) : 0;
}

void BattleUIManager::ShowDuel(BattlePlayerBase* player, ObjectBase* born, float& seconds) {
    eng::GameObject* one = player ? player->VsShowObject(Global::BattleEffectLayer, 10) : nullptr;
    eng::GameObject* other = born ? born->VsShowObject(Global::BattleEffectLayer, 10) : nullptr;
    // Added and not assigned, so time already in seconds is kept.
    seconds += ShowVsAnimation(one, other);
}

void BattleUIManager::ShowLinkChange(LinkResult result, ObjectBase* obj) {
    switch (result) {
        case LinkResult::NewWithPlayer:
            ShowNewLinkWithPlayer(obj);
            break;
        case LinkResult::NewWithObj:
            ShowNewLinkWithObj(obj);
            break;
        case LinkResult::Increase:
            ShowLinkIncrease(obj);
            break;
        case LinkResult::Decrease:
            ShowLinkDecrease(obj);
            break;
        // Other results leave the display as it is.
        default:
            break;
    }
}

void BattleUIManager::ShowNewLinkWithPlayer(ObjectBase* obj) {
    ShowLinkTarget(obj);
    // The line starts at the player's piece and gets no second point yet.
    if (auto* l = linkLine.Get(); l && BATTLE_MANAGER && BATTLE_MANAGER->Player())
        l->StartNewLine(BATTLE_MANAGER->Player()->transform().position());
    if (obj) obj->PlayLinkAudio();
    ShowConfirmAnim(true);
    if (auto* b = btnConfirm.Get()) b->SetInteractable(true);
}

void BattleUIManager::ShowNewLinkWithObj(ObjectBase* obj) {
    ShowLinkTarget(obj);
    if (auto* l = linkLine.Get()) {
        // The player's piece heads the chain even when the link began on another object, so the
        // line starts there and then runs to obj.
        if (BATTLE_MANAGER && BATTLE_MANAGER->Player())
            l->StartNewLine(BATTLE_MANAGER->Player()->transform().position());
        if (obj) l->AddLine(obj->transform().position());
    }
    if (obj) obj->PlayLinkAudio();
    ShowConfirmAnim(true);
    if (auto* b = btnConfirm.Get()) b->SetInteractable(true);
}

// The swords and button were already set when the link began, so just the mark, line and sound
// change.
void BattleUIManager::ShowLinkIncrease(ObjectBase* obj) {
    ShowLinkTarget(obj);
    if (auto* l = linkLine.Get(); l && obj) l->AddLine(obj->transform().position());
    if (obj) obj->PlayLinkAudio();
}

void BattleUIManager::ShowLinkDecrease(ObjectBase* obj) {
    // Hands over the link list's present size instead of taking one point off, so the line follows
    // the list even if several members went at once.
    if (auto* l = linkLine.Get(); l && BATTLE_MANAGER)
        l->DecreaseLine(static_cast<int>(BATTLE_MANAGER->LinkList().size()));
    ShowLinkTarget(obj);
    if (obj) obj->PlayUnlinkAudio();
}

// The flags cover just the sound and the sword animation; the mark, the line and the button are
// reset in either case.
void BattleUIManager::ShowLinkCancel(bool needUnlinkAudio, bool needplayAnim) {
    if (auto* t = linkTarget.Get()) t->Hide();
    if (auto* l = linkLine.Get()) l->ClearLine();
    if (needUnlinkAudio && BATTLE_MANAGER && BATTLE_MANAGER->Player()) BATTLE_MANAGER->Player()->PlayUnlinkAudio();
    if (needplayAnim) ShowConfirmAnim(false);
    if (auto* b = btnConfirm.Get()) b->SetInteractable(false);
}

void BattleUIManager::ShowLinkTarget(ObjectBase* obj) {
    auto* t = linkTarget.Get();
    if (!t || !obj || !BATTLE_MANAGER) return;
    eng::Vec3 p = obj->transform().position();
    // Flattened to z = 0; the number shown is the damage from the manager's current active result.
    t->Show({p.x, p.y, 0}, BATTLE_MANAGER->ActiveResult().Damage);
}

void BattleUIManager::HideLinkLine(int index) {
    if (auto* l = linkLine.Get()) l->HideLine(index);
}

void BattleUIManager::HideLinkTarget() {
    if (auto* t = linkTarget.Get()) t->Hide();
}

void BattleUIManager::Fields(eng::FieldIO& io) {
    // The key "linkLine" fills the prefab; the linkLine member itself holds the instance that
    // InitUI creates from it.
    io("PowerBarPos", powerBarPos_)("linkTarget", linkTarget)("linkLine", linkLinePrefab)(
        "singlePowerPrefab", singlePowerPrefab)("btnConfirm", btnConfirm)("confirmSword1", confirmSword1)(
        "confirmSword2", confirmSword2)("damageShow", damageShow)("materialShowScript", materialShowScript)(
        "mainCanvas", mainCanvas)("heartPrefab", heartPrefab)("heartContainer", heartContainer)(
        "attackMapPrefab", attackMapPrefab)("VsShowPrefab", VsShowPrefab)("btnConfig", btnConfig)("blockPrefab",
                                                                                                  blockPrefab);
    io("roundText", roundText)("infoPlatePrefab", infoPlatePrefab);
}

LIUYAN_COMPONENT(BattleUIManager)
