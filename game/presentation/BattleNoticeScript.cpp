/*
 * Shows the battle's messages that lie outside normal play. Awake subscribes to the battle manager
 * on the same object, and its events then lead to a dialog for a stage that failed to load or a
 * short banner for a board without chains. The dialog waits for the player, while the banner
 * removes itself.
 */
#include "game/presentation/BattleNoticeScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/common/SceneHelper.h"
#include "game/presentation/NoticeDialogScript.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/progress/Local.h"

LIUYAN_COMPONENT(BattleNoticeScript)

void BattleNoticeScript::Fields(eng::FieldIO& io) {
    io("noticePrefab", noticePrefab)("bannerPrefab", bannerPrefab)("canvas", canvas)("BannerTime", BannerTime);
}

void BattleNoticeScript::Awake() {
    auto* bm = GetComponent<BattleManager>();
    // Without a battle manager on this object nothing is subscribed and no message appears.
    if (!bm) return;
    bm->OnStageLoadFailed.Subscribe(this, &BattleNoticeScript::ShowStageLoadFailed);
    bm->OnDeadEnd.Subscribe(this, &BattleNoticeScript::ShowDeadEnd);
}

void BattleNoticeScript::ShowStageLoadFailed(const std::string& stageKey) {
    // While one notice is open, further failures add no second dialog.
    if (notice || !noticePrefab) return;
    eng::Log::Info("battle: notice for stage '" + stageKey + "', back to the map");
    eng::GameObject* obj = eng::GameObject::Instantiate(*noticePrefab.tpl, canvas.Get());
    notice = obj->GetComponent<NoticeDialogScript>();
    if (auto* n = notice.Get())
        n->Init(Local::GetUILocal(UIText::StageLoadFailedTitle), Local::GetUILocal(UIText::StageLoadFailedInfo), [] {
            // The background is looked up when the player confirms, and the callback captures
            // nothing, so it does not depend on this component still existing.
            if (auto* back = MainBackHelper::GetMainBack()) {
                back->ChangeMain();
                back->Jump(SceneHelper::StageSceneName);
            }
        });
}

void BattleNoticeScript::ShowDeadEnd(BoardDeadEnd what) {
    if (!bannerPrefab) return;
    // A new banner replaces one still showing, so two never overlap.
    if (auto* old = banner.Get()) Destroy(old);
    eng::GameObject* obj = eng::GameObject::Instantiate(*bannerPrefab.tpl, canvas.Get());
    banner = obj;
    if (auto* t = obj->GetComponentInChildren<eng::Text>())
        t->SetText(Local::GetUILocal(what == BoardDeadEnd::Reshuffle ? UIText::BoardReshuffle : UIText::BoardCrumble));
    // Starts with no height, so the banner unfolds vertically in the tween below.
    obj->transform().SetLocalScale({1, 0, 0});
    eng::Tween::Scale(obj, {1, 1, 1}, 0.2f).SetEase(eng::EaseType::OutBack);
    eng::Tween::Fade(obj, 0, 0.3f).SetDelay(BannerTime);
    // With the default 1.2 seconds the fade ends at 1.5 and the object goes at 1.6; a shorter
    // delay would cut the fade off.
    Destroy(obj, BannerTime + 0.4f);
}
