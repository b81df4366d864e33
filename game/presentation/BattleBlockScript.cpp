/*
 * Plays the block pop-up from appearance to removal: it grows in, sounds its clip, fades out and
 * destroys its own object.
 */
#include "game/presentation/BattleBlockScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/common/UIAnimationHelper.h"

void BattleBlockScript::Init() {
    UI::AnimationHelper::Hide(Icon.Get());
    UI::AnimationHelper::Hide(txt.Get());
    // Starts at half the final size of 0.8, so the tween below has something to grow from.
    transform().SetLocalScale({0.4f, 0.4f, 0});
    UI::AnimationHelper::ChangeAlpha(Icon.Get(), 0.1f, 0, 0, 0.5f);
    UI::AnimationHelper::Show(txt.Get(), 0.1f, 0);
    eng::Tween::Scale(gameObject(), {0.8f, 0.8f, 0}, 0.1f)
        .SetEase(eng::EaseType::OutBack)
        .OnComplete(eng::Bind(this, [this] {
            ObjectAudioHelper::PlayClipOneShot(gameObject(), clip);
            UI::AnimationHelper::ChangeAlpha(Icon.Get(), 0.1f, 1, 0.5f, 0);
            UI::AnimationHelper::Hide(txt.Get(), 0.3f, 1);
            // The delay must outlast the fades started above; the longer one, the text's, needs
            // 1.3 seconds in total.
            Destroy(gameObject(), 2);
        }));
}

void BattleBlockScript::Fields(eng::FieldIO& io) { io("Icon", Icon)("txt", txt)("clip", clip); }

LIUYAN_COMPONENT(BattleBlockScript)
