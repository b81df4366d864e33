#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/battle/BattleEnums.h"

class BattleManager;
namespace eng {
class Image;
}
class NoticeDialogScript;

// What the battle tells the player outside the rounds: a stage that cannot be
// loaded (a notice whose 确认 leads back to the map) and a board that had to
// be reshuffled or cleared because no chain was left (a short banner).
class BattleNoticeScript : public eng::Component {
public:
    eng::TemplateRef<NoticeDialogScript> noticePrefab;
    eng::TemplateRef<eng::Image> bannerPrefab;
    eng::Ref<eng::GameObject> canvas;

    eng::Ref<NoticeDialogScript> notice;
    eng::Ref<eng::GameObject> banner;

    // Seconds the dead-end banner stays before it fades; templates may set it.
    float BannerTime = 1.2f;

    void Awake() override;
    void ShowStageLoadFailed(const std::string& stageKey);
    void ShowDeadEnd(BoardDeadEnd what);

    void Fields(eng::FieldIO& io) override;

private:
};
