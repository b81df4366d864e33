/*
 * Plays the versus banner as one timed routine and switches the music around it. Init places both
 * pictures off to the sides, starts the routine and returns at once with the time the caller
 * should wait. The routine fades the mask, sign and strip in, slides the pictures to the middle,
 * holds, then reverses all of it and destroys the pictures and itself.
 */
#include "game/presentation/VsShowScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"

LIUYAN_COMPONENT(VsShowScript)

namespace {
constexpr eng::Vec3 kOneOut{-9, 3, 0};
constexpr eng::Vec3 kOtherOut{9, -3, 0};
constexpr eng::Vec3 kOneIn{-2, 3, 0};
constexpr eng::Vec3 kOtherIn{2, -3, 0};
}  // namespace

void VsShowScript::Fields(eng::FieldIO& io) {
    io("clip", clip)("mask", mask)("vsImg", vsImg)("vsPs", vsPs)("banner", banner);
}

float VsShowScript::Init(eng::GameObject* one, eng::GameObject* other) {
    if (auto* back = MainBackHelper::GetMainBack()) back->ChangeBossReady();
    if (one) one->transform().SetPosition(kOneOut);
    if (other) other->transform().SetPosition(kOtherOut);
    StartRoutine(show(one, other));
    SetDestroyerValue(0);
    return ShowTime;
}

void VsShowScript::SetDestroyerValue(float value) {
    ShowObjectMaterial = value;
    // No dissolve shader here: the sign fades out through its tint instead,
    // which leaves its own fade-in alone.
    if (auto* img = vsImg.Get()) {
        eng::Color t = img->tint();
        t.a = 1 - value;
        img->SetTint(t);
    }
}

// The pictures are held as Refs so they can be tested again after the waits, when a raw pointer
// might no longer be valid.
eng::Routine VsShowScript::show(eng::Ref<eng::GameObject> one, eng::Ref<eng::GameObject> other) {
    UI::AnimationHelper::Hide(mask.Get());
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 1, 0, 0, 0.75f);
    if (auto* img = vsImg.Get()) {
        UI::AnimationHelper::Hide(img);
        UI::AnimationHelper::Show(img, 0.5f, 0);
        img->transform().SetLocalScale({0, 0, 1});
        eng::Tween::Scale(img->gameObject(), {0.6f, 0.6f, 1}, 0.6f).SetEase(eng::EaseType::OutBack);
    }
    UI::AnimationHelper::Hide(banner.Get());
    UI::AnimationHelper::Show(banner.Get(), 0.5f, 0);
    co_await eng::Wait(0.1f);

    ObjectAudioHelper::PlayClipOneShot(gameObject(), clip);
    if (auto* ps = vsPs.Get()) ps->Play();
    if (one) eng::Tween::Move(one.Get(), kOneIn, 1).SetEase(eng::EaseType::OutBack);
    if (other) eng::Tween::Move(other.Get(), kOtherIn, 1).SetEase(eng::EaseType::OutBack);
    // The exit starts 3.6 seconds in (0.1 + 3.5) and the object goes 0.5 later, at about 4.1,
    // which is inside the 4.5 of ShowTime.
    co_await eng::Wait(3.5f);

    eng::Tween::Value(gameObject(), 0, 1, 0.5f).OnUpdate(eng::Bind(this, &VsShowScript::SetDestroyerValue));
    for (auto& [picture, out] : {std::pair{one, kOneOut}, std::pair{other, kOtherOut}}) {
        if (!picture) continue;
        // The completion callback outlives this loop, so it captures its own copy of the Ref. A
        // picture is gone about 0.4 seconds after the exit starts (0.3 of sliding, 0.1 of delay),
        // just before the banner.
        eng::Ref<eng::GameObject> p = picture;
        eng::Tween::Move(p.Get(), out, 0.3f).OnComplete([p] {
            if (p) Destroy(p.Get(), 0.1f);
        });
    }
    UI::AnimationHelper::Hide(banner.Get(), 0.5f, 0);
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 0.5f, 0, 1, 0);
    // The ready clip plays without looping; the looping boss clip takes over as the banner leaves.
    if (auto* back = MainBackHelper::GetMainBack()) back->ChangeBoss();
    // The banner itself goes once the sign and the mask are gone.
    Destroy(gameObject(), 0.5f);
}
