/*
 * Carries a board object from fresh copy to removal. BaseInit gives it an id, sounds and a touch
 * target, runs the kind's Init and lets Show grow it into its cell; PrepareAhead may make the
 * sounds and target earlier, and BaseInit then takes them over. DestorySelf marks the object,
 * hands out rewards and takes it off the board before the game object goes. Sizes and row spacing
 * come from Global, so those must be set before objects appear.
 */
#include "game/battle/ObjectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleGemManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/Global.h"
#include "game/common/ObjectAudioHelper.h"

namespace {
void PlayOneOf(eng::GameObject* go, const std::vector<eng::AudioClipRef>& clips) {
    if (clips.empty()) return;
    // A single clip costs no random draw; with three clips the draw is Range(0, 3), whose upper
    // bound must stay excluded for the index to fit.
    size_t i = clips.size() == 1 ? 0 : static_cast<size_t>(eng::Random::Range(0, static_cast<int>(clips.size())));
    ObjectAudioHelper::PlayClipOneShot(go, clips[i]);
}
}  // namespace

void ObjectBase::Fields(eng::FieldIO& io) {
    io("templateKey", templateKey)("attrs", attrs);
    io("showSprite", showSprite);
    io("objectType", objectType)("CollectPower", CollectPower)("LinkClip", LinkClip)("UnlinkClip", UnlinkClip)(
        "ActiveClip", ActiveClip)("Rewards", Rewards);
}

bool ObjectBase::HasAttr(ObjectAttr a) const { return std::find(attrs.begin(), attrs.end(), a) != attrs.end(); }

void ObjectBase::BaseInit(BattleManager* _battleManager, const eng::Template* controller) {
    BATTLE_MANAGER = _battleManager;
    // A target left by PrepareAhead is taken once and the reference cleared; such an object
    // already has its default sounds, so both steps are skipped below.
    GemController* gc = preparedTarget_.Get();
    preparedTarget_.Reset();
    if (!gc) setDefaultAudio();
    InstanceID = eng::Random::NewGuid();
    if (!gc) {
        eng::GameObject* ctrl = nullptr;
        if (controller) {
            ctrl = BATTLE_MANAGER ? BATTLE_MANAGER->InstantiateOnBoard(*controller, gameObject(), true)
                                  : eng::GameObject::Instantiate(*controller, gameObject(), true);
        } else {
            // No authored touch target: a cell-sized box on the touch layer.
            ctrl = eng::GameObject::Create("GemController", gameObject());
            auto* box = ctrl->AddComponent<eng::BoxCollider2D>();
            box->SetLayer("ObjController");
        }
        ctrl->transform().SetLocalPosition({0, 0, 0});
        gc = ctrl->GetComponent<GemController>();
        if (!gc) gc = ctrl->AddComponent<GemController>();
        gc->Init(this);
    }
    Coll = gc;
    linkRange = 1;
    // Coll and linkRange are set before Init, so a kind's Init can use the target and can replace
    // the default range of 1.
    Init();
    Show();
}

void ObjectBase::PrepareAhead(const eng::Template* controller) {
    // An object already in a scene or already prepared is left alone, so a second call adds no
    // second target.
    if (!controller || gameObject()->scene() || preparedTarget_) return;
    setDefaultAudio();
    // Under the fresh copy, which stands where a copy put into the scene stands
    // until BaseInit: the same place, turn and scale result.
    eng::GameObject* ctrl = eng::GameObject::Instantiate(*controller, gameObject(), true);
    ctrl->transform().SetLocalPosition({0, 0, 0});
    auto* gc = ctrl->GetComponent<GemController>();
    if (!gc) gc = ctrl->AddComponent<GemController>();
    gc->Init(this);
    preparedTarget_ = gc;
}

void ObjectBase::Show() {
    gameObject()->transform().SetLocalScale({0, 0, 0});
    eng::Tween::Scale(gameObject(), {Global::BattleObjScale.x, Global::BattleObjScale.y, 1}, 0.1f)
        .SetDelay(eng::Random::Range(0.f, 0.2f));
}

bool ObjectBase::CoversWhenSettled(eng::Vec2 world) {
    // Asked of every object while the finger is between targets: the cheap
    // tests first.
    if (WaitDestory) return false;
    // Every way onto the board (appearing, a fountain growing back, a gem a
    // monster stepped over) grows the object to this scale.
    const eng::Vec3 settled{Global::BattleObjScale.x, Global::BattleObjScale.y, 1};
    eng::Transform& t = gameObject()->transform();
    const eng::Vec3 now = t.localScale();
    // Only an object still short of full size on some axis goes on: at settled scale 0.87, 0.4
    // passes and 0.87 returns false. Absolute values let a mirrored object count by its size.
    if (std::fabs(now.x) >= settled.x && std::fabs(now.y) >= settled.y) return false;
    auto* gc = Coll.Get();
    if (!gc || !gc->Touchable()) return false;
    auto* col = gc->coll.Get();
    if (!col) return false;
    // The full scale is borrowed for one overlap test and put back before returning, so the
    // running growth is not disturbed.
    t.SetLocalScale(settled);
    const bool in = col->OverlapPoint(world);
    t.SetLocalScale(now);
    return in;
}

bool ObjectBase::CheckNextLink(ObjectTypeEnum, ObjectBase* next) {
    return next && next->objectType == objectType && ObjectHelper::CheckDistance(this, next, linkRange);
}

void ObjectBase::PlayLinkAudio() { PlayOneOf(gameObject(), LinkClip); }

void ObjectBase::PlayActiveAudio() { PlayOneOf(gameObject(), ActiveClip); }

void ObjectBase::PlayUnlinkAudio() { ObjectAudioHelper::PlayClipOneShot(gameObject(), UnlinkClip); }

void ObjectBase::DestorySelf(bool callManager, float destoryDelay) {
    WaitDestory = true;
    // Rewards are handed over before the manager is told of the removal, since AddItem is given
    // this object.
    SetRewards();
    if (auto* c = Coll.Get()) c->SetTouchable(false);
    if (callManager) {
        if (BATTLE_MANAGER) BATTLE_MANAGER->NotifyRemove(this);
    } else if (BATTLE_MANAGER) {
        BATTLE_MANAGER->RemoveFromList(this);
    }
    // During a delay the object stays in the scene, but it is already marked and its touch target
    // is off.
    if (destoryDelay > 0)
        StartRoutine(delayDestory(destoryDelay));
    else
        eng::GameObject::Destroy(gameObject());
}

eng::Routine ObjectBase::delayDestory(float delay) {
    co_await eng::Wait(delay);
    eng::GameObject::Destroy(gameObject());
}

void ObjectBase::SetRewards() {
    if (Rewards.empty()) return;
    std::vector<RewardItemModel> list;
    for (const auto& r : Rewards) {
        // Rate is a percentage: 30 wins on draws 1 to 30 out of 1 to 100, 0 never wins, and 100 or
        // more wins without a draw.
        if (r.Rate >= 100)
            list.push_back(r);
        else if (r.Rate >= eng::Random::Range(1, 101))
            list.push_back(r);
    }
    if (BATTLE_MANAGER) BATTLE_MANAGER->AddItem(this, list);
}

std::int32_t ObjectBase::CheckCollectPower() { return CollectPower; }

bool ObjectBase::CheckRunning() { return false; }

void ObjectBase::Running(int) {}

void ObjectBase::StartLink() {}

void ObjectBase::FinishLink() {}

void ObjectBase::SetTag(const std::vector<std::int32_t>&) {}

eng::GameObject* ObjectBase::VsShowObject(const std::string&, int) { return nullptr; }

void ObjectBase::setDefaultAudio() {
    if (LinkClip.empty()) LinkClip = {eng::AudioClip::Load(Global::DefaultLinkSound)};
    if (!UnlinkClip) UnlinkClip = eng::AudioClip::Load(Global::DefaultUnlinkSound);
    if (ActiveClip.empty()) ActiveClip = {eng::AudioClip::Load(Global::DefaultActiveSound)};
}

void ObjectBase::UpdatePosition(float time, int YposChange) {
    eng::Vec3 p = gameObject()->transform().position();
    // The cell changes at once while the picture slides after it: two rows at a spacing of 1.5
    // move it down 3 units.
    BattlePos.y -= YposChange;
    eng::Tween::MoveY(gameObject(), p.y - Global::BattleBlockSplit * static_cast<float>(YposChange), time)
        .SetEase(eng::EaseType::OutBack);
}
