/*
 * Runs a queue of texts through one bubble. Init starts a cycle: startShow places the bubble and
 * fades a text in, Update then waits for the time limit or a touch, and hideContent fades it out
 * and either starts the next text or runs the finish action and destroys the object. The fade
 * callbacks drive the cycle, and isRunning keeps Update idle while a fade lasts. Placement comes
 * before fading and in a fixed order: Anchor moves the root, PlaceClear shifts the border relative
 * to that root, and PlaceRing circles the topic.
 */
#include "game/presentation/DialogScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bind.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/ProgressBarBase.h"
#include "game/common/ControlHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/presentation/BattleUIManager.h"
#include "game/presentation/LinkTargetScript.h"
#include "game/stages/scripts/Stage_1_1_Script.h"

LIUYAN_COMPONENT(DialogScript)

void DialogScript::Fields(eng::FieldIO& io) {
    io("ring", ring)("plainSprite", plainSprite);
    io("border", border)("trigger", trigger)("message", message)("Contents", Contents)("AutoCloseTime", AutoCloseTime)(
        "showtime", showtime)("hidetime", hidetime);
}

void DialogScript::Init(eng::Vec3 pos, std::vector<std::string> contents, std::function<void()> finishAction) {
    Contents = std::move(contents);
    FinishAction = std::move(finishAction);
    index = 0;
    // Depth is dropped, and the point is kept because every text without a visible topic goes back
    // to it.
    pos_ = {pos.x, pos.y, 0};
    transform().SetPosition(pos_);
    UI::AnimationHelper::Hide(ring.Get());
    UI::AnimationHelper::Hide(border.Get());
    UI::AnimationHelper::Hide(trigger.Get());
    UI::AnimationHelper::Hide(message.Get());
    startShow();
}

// With an empty list, index 0 already fails the range test, so the finish action still runs after
// the hide fade though no text was shown.
void DialogScript::startShow() {
    currentTime = 0;
    isRunning = true;
    if (index < 0 || index >= static_cast<std::int32_t>(Contents.size())) {
        // Nothing (left) to say: end as if the last text had closed.
        hideContent();
        return;
    }
    if (auto* m = message.Get()) m->SetText(Contents[index]);
    Anchor();
    // PlaceClear stands first in the condition because it must run for every text; its result
    // matters only when a topic was found. shownTopic_ stays set through the fallback, which is
    // what keeps the ring on the topic.
    if (!PlaceClear() && shownTopic_ != DialogTopic::None) {
        // No clear place beside the thing spoken of: beside the player then, the ring still on it.
        transform().SetPosition(pos_);
        // The root has moved, so the offsets have to be tried again from the new anchor. If this
        // fails too, the bubble stays at its authored offset.
        PlaceClear();
    }
    PlaceRing();
    UI::AnimationHelper::Show(border.Get(), showtime, 0);
    UI::AnimationHelper::Show(trigger.Get(), showtime, 0);
    // index moves on only when the fade-in ends. Until then it names the text being shown,
    // afterwards the next one, which is what hideContent tests.
    auto shown = eng::Bind(this, [this] {
        isRunning = false;
        index += 1;
    });
    // Without a message there is no fade to carry the callback, so it is called directly;
    // otherwise isRunning would stay true and Update would never close the bubble.
    if (message)
        UI::AnimationHelper::Show(message.Get(), showtime, 0, 1, shown);
    else
        shown();
}

namespace {

// Returns the first match among the active scene's roots, or null. The search is repeated on each
// call, so no pointer outlives a scene change.
BattleUIManager* FindBattleUI() {
    if (auto* scene = eng::World::ActiveScene())
        for (auto& root : scene->Roots())
            if (auto* ui = root->GetComponentInChildren<BattleUIManager>()) return ui;
    return nullptr;
}

}  // namespace

// screen and width are written only when the result is true. A topic that exists but is hidden
// counts as not found.
bool DialogScript::FindTopic(DialogTopic topic, eng::Vec2& screen, float& width) {
    BattleUIManager* ui = FindBattleUI();
    if (!ui || topic == DialogTopic::None) return false;
    switch (topic) {
        case DialogTopic::Monster: {
            BattleManager* battle = ui->BATTLE_MANAGER;
            if (!battle) return false;
            for (auto& o : battle->ObjList()) {
                // The first active enemy in list order is taken, even when several stand on the
                // board.
                if (!o || o->ObjectType() != ObjectTypeEnum::Enemy || !o->gameObject()->activeInHierarchy()) continue;
                eng::Vec3 at = o->transform().position();
                screen = eng::UI::WorldToScreenPoint(at);
                // As wide as the monster is drawn.
                width = 150;
                float drawn = 0;
                // The widest renderer counts, with its world scale. If none has a drawn width, the
                // 150 above stands.
                for (auto* r : o->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>())
                    drawn = std::max(drawn, r->DrawSize().x * std::fabs(r->transform().lossyScale().x));
                // The world width becomes a screen width by projecting two points that far apart:
                // screen x 400 and 580 give 180.
                if (drawn > 0) width = std::fabs(eng::UI::WorldToScreenPoint(at + eng::Vec3{drawn, 0, 0}).x - screen.x);
                return true;
            }
            return false;
        }
        case DialogTopic::ChainDamage: {
            auto* t = ui->linkTarget.Get();
            auto* n = t && t->isShowing ? t->AttackNum.Get() : nullptr;
            if (!n || !n->gameObject()->activeInHierarchy()) return false;
            auto* r = n->gameObject()->GetComponent<eng::UIRect>();
            // An element with a rect already knows its screen position; one without is projected
            // from the world.
            screen = r ? r->ScreenPosition() : eng::UI::WorldToScreenPoint(n->transform().position());
            width = 110;
            return true;
        }
        case DialogTopic::ConfirmButton: {
            auto* b = ui->BtnConfirmLink();
            auto* r = b ? b->gameObject()->GetComponent<eng::UIRect>() : nullptr;
            if (!r || !b->gameObject()->activeInHierarchy()) return false;
            screen = r->ScreenPosition();
            width = r->size.x;
            return true;
        }
        case DialogTopic::None:
            break;
    }
    return false;
}

// topics_ may be shorter than Contents; a text with no entry counts as None and is shown at pos_.
void DialogScript::Anchor() {
    DialogTopic topic =
        index >= 0 && index < static_cast<std::int32_t>(topics_.size()) ? topics_[index] : DialogTopic::None;
    eng::Vec2 screen;
    float width = 0;
    auto* rootRect = gameObject()->GetComponent<eng::UIRect>();
    if (!rootRect || !FindTopic(topic, screen, width)) {
        shownTopic_ = DialogTopic::None;
        transform().SetPosition(pos_);
        // The previous text may have left its ring on show, and PlaceRing does nothing without a
        // topic, so it is faded out here.
        if (auto* r = ring.Get()) UI::AnimationHelper::Hide(r, hidetime, 0);
        return;
    }
    shownTopic_ = topic;
    topicAt_ = screen;
    topicWidth_ = width;
    // The bubble's tail points at what it speaks of.
    rootRect->SetScreenPosition(screen);
}

// Does nothing unless Anchor found a topic, whose position and width it reads from topicAt_ and
// topicWidth_.
void DialogScript::PlaceRing() {
    auto* r = ring.Get();
    if (!r || shownTopic_ == DialogTopic::None) return;
    if (auto* ringRect = r->gameObject()->GetComponent<eng::UIRect>()) {
        // The ring's band leaves its middle seven tenths clear, with a little room to spare.
        float side = topicWidth_ / 0.7f + 12;
        ringRect->SetSize({side, side});
        ringRect->SetScreenPosition(topicAt_);
    }
    // A slow beat, so the eye finds it.
    eng::GameObject* obj = r->gameObject();
    // The loop begun for an earlier text may still be running. It is cancelled and the scale reset
    // first, so that the new beat starts from 1 and not from wherever the old one stood.
    eng::Tween::Cancel(obj);
    obj->transform().SetLocalScale({1, 1, 1});
    eng::Tween::Scale(obj, {1.12f, 1.12f, 1}, 0.5f).SetLoopPingPong();
    UI::AnimationHelper::Show(r, showtime, 0);
}

// Gathers bare points in screen units, whether they come from world objects or UI rects. Their
// extent is not included; PlaceClear allows for it with a fixed margin.
std::vector<eng::Vec2> DialogScript::KeepClearPoints() const {
    std::vector<eng::Vec2> out;
    BattleUIManager* ui = FindBattleUI();
    if (!ui) return out;
    auto world = [&](eng::Vec3 p) { out.push_back(eng::UI::WorldToScreenPoint(p)); };
    // The chain and the damage number over its end.
    if (auto* t = ui->linkTarget.Get(); t && t->isShowing) {
        world(t->transform().position());
        if (auto* n = t->AttackNum.Get()) world(n->transform().position());
    }
    if (BattleManager* battle = ui->BATTLE_MANAGER) {
        for (auto& o : battle->LinkList())
            if (o) world(o->transform().position());
        // The hand belongs to this one stage script; for another stage the cast gives null and
        // nothing is added.
        if (auto* stage = dynamic_cast<Stage_1_1_Script*>(battle->CurrentStage()))
            if (auto* h = stage->hand.Get(); h && h->activeInHierarchy()) world(h->transform().position());
    }
    // Added without asking whether the button is active, so its place is kept free while it is
    // hidden too.
    if (auto* b = ui->BtnConfirmLink())
        if (auto* r = b->gameObject()->GetComponent<eng::UIRect>()) out.push_back(r->ScreenPosition());
    // What the screen keeps showing along its top: the goal's counts, the
    // round counter and the settings button.
    auto shown = [&](const eng::GameObject* g) {
        if (!g || !g->activeInHierarchy()) return;
        if (auto* r = g->GetComponent<eng::UIRect>()) out.push_back(r->ScreenPosition());
    };
    if (auto* canvas = ui->mainCanvas.Get())
        for (auto* bar : canvas->GetComponentsInChildren<ProgressBarBase>())
            for (auto* t : bar->gameObject()->GetComponentsInChildren<eng::Text>())
                if (!t->text.empty()) shown(t->gameObject());
    if (auto* t = ui->roundText.Get()) shown(t->gameObject());
    if (auto* b = ui->btnConfig.Get()) shown(b->gameObject());
    return out;
}

// Tries a list of offsets from the root and takes the first that fits the screen and stays away
// from every point to avoid. Without a border or the rects there is nothing to place, and true
// keeps startShow from trying again.
bool DialogScript::PlaceClear() {
    auto* b = border.Get();
    auto* rootRect = gameObject()->GetComponent<eng::UIRect>();
    auto* bubble = b ? b->gameObject()->GetComponent<eng::UIRect>() : nullptr;
    if (!bubble || !rootRect) return true;
    // The authored offset is read once, before the first move; later the local position is only
    // what the last placement left.
    if (!homeKnown_) {
        homeKnown_ = true;
        home_ = b->transform().localPosition();
    }
    eng::Vec2 anchor = rootRect->ScreenPosition();
    std::vector<eng::Vec2> avoid = KeepClearPoints();
    // The anchor counts as well, so the bubble does not cover the thing it points at.
    avoid.push_back(anchor);
    // Nearest first: the authored side, then higher, then the other sides.
    std::vector<eng::Vec2> offsets;
    // Eight heights with three sides each give 24 offsets. For a home of (200, 300) the first are
    // (200, 300), (-200, 300), (0, 300), then the same sides at 500.
    for (float dy : {home_.y, home_.y + 200, home_.y + 400, home_.y + 600, -home_.y, -home_.y - 200, -home_.y - 400,
                     -home_.y - 600})
        for (float dx : {home_.x, -home_.x, 0.f}) offsets.push_back({dx, dy});
    constexpr float kClear = 100, kEdge = 10, kWidth = 1080, kHeight = 1920;
    eng::Vec2 half{bubble->size.x / 2, bubble->size.y / 2};
    // Last, beside the anchor at its height, either side (no tail reaches sideways).
    const float beside = half.x + kClear + kEdge;
    for (float dy : {0.f, 150.f, -150.f})
        for (float dx : {-beside, beside}) offsets.push_back({dx, dy});
    for (size_t k = 0; k < offsets.size(); ++k) {
        const eng::Vec2& o = offsets[k];
        eng::Vec2 c{anchor.x + o.x, anchor.y + o.y};
        // The whole bubble must lie 10 inside the screen: one 600 wide needs its centre x between
        // 310 and 770.
        if (c.x - half.x < kEdge || c.x + half.x > kWidth - kEdge || c.y - half.y < kEdge ||
            c.y + half.y > kHeight - kEdge)
            continue;
        bool clear = true;
        // A point blocks when it lies inside the bubble grown by 100 on each side. For a bubble of
        // 600 by 300 that means nearer than 400 across and nearer than 250 up or down.
        for (auto& p : avoid)
            if (std::abs(p.x - c.x) < half.x + kClear && std::abs(p.y - c.y) < half.y + kClear) clear = false;
        if (!clear) continue;
        b->transform().SetLocalPosition({o.x, o.y, home_.z});
        // Only the two nearest rows above or below let the tail reach towards the anchor.
        const size_t row = k / 3;
        const bool tail = row == 0 || row == 1 || row == 4 || row == 5 || plainSprite.empty();
        // Turned only for the tail's sake: without it the bubble reads as drawn, its "tap" mark at the lower right.
        if (tail)
            Flip(o.x < 0 ? -1.f : 1.f, o.y < 0 ? -1.f : 1.f);
        else
            Flip(1, 1);
        ShowTail(tail);
        return true;
    }
    // Nothing fitted. The authored look is restored so that no offset or flip from an earlier text
    // remains.
    b->transform().SetLocalPosition(home_);
    Flip(1, 1);
    ShowTail(true);
    return false;
}

void DialogScript::ShowTail(bool shown) {
    auto* b = border.Get();
    if (!b || plainSprite.empty()) return;
    // The path is remembered before the plain picture can replace it; without it the tail could
    // not be brought back.
    if (tailSprite_.empty() && b->sprite) tailSprite_ = b->sprite->Path();
    const std::string& want = shown ? tailSprite_ : plainSprite;
    if (!want.empty() && (!b->sprite || b->sprite->Path() != want)) b->SetSprite(want);
}

void DialogScript::Flip(float x, float y) {
    // The picture's tail is at its lower left; turned over, it points at the
    // anchor from whichever side the bubble stands. What is written on it is not turned.
    auto* b = border.Get();
    if (!b) return;
    b->transform().SetLocalScale({x, y, 1});
    for (auto& child : b->gameObject()->Children()) {
        eng::Vec3 sc = child->transform().localScale();
        // Each child takes the parent's sign, and the two cancel: -1 times -1 is 1. The absolute
        // value keeps repeated flips from undoing each other.
        child->transform().SetLocalScale({x * std::fabs(sc.x), y * std::fabs(sc.y), sc.z});
    }
}

void DialogScript::Update() {
    // A touch during a fade is ignored, so it can neither cut the fade-in short nor start a second
    // hide.
    if (isRunning) return;
    currentTime += eng::Time::deltaTime();
    if (currentTime >= AutoCloseTime || ControlHelper::TouchDown()) hideContent();
}

void DialogScript::hideContent() {
    // Set before the fades begin, so that Update does not call this again in the next frame.
    isRunning = true;
    currentTime = 0;
    shownTopic_ = DialogTopic::None;
    UI::AnimationHelper::Hide(ring.Get(), hidetime, 0);
    UI::AnimationHelper::Hide(border.Get(), hidetime, 0);
    UI::AnimationHelper::Hide(trigger.Get(), hidetime, 0);
    auto hidden = eng::Bind(this, [this] {
        // The show callback has already moved index on. With two texts it is 1 after the first,
        // which starts the second, and 2 after that, which ends the dialog.
        if (index < static_cast<std::int32_t>(Contents.size())) {
            startShow();
            return;
        }
        eng::Ref<DialogScript> self(this);  // the finish action may destroy the dialog
        // The action is moved into a local first: it cannot run twice, and it stays alive while it
        // runs even if the dialog is destroyed.
        if (auto finish = std::exchange(FinishAction, nullptr)) finish();
        if (self) eng::GameObject::Destroy(gameObject(), 0.5f);
    });
    if (message)
        UI::AnimationHelper::Hide(message.Get(), hidetime, 0, hidden);
    else
        hidden();
}
