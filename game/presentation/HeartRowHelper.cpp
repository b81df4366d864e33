/*
 * Rebuilds a heart row from the player's basic data, discarding the old hearts first so that
 * repeated calls do not pile up.
 */
#include "game/presentation/HeartRowHelper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIRect.h"
#include "game/common/AnimationHelper.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/state/GameManager.h"

void HeartRowHelper::Layout(eng::UIRect* container, const eng::TemplateRef<PlayerHeartScript>& heartPrefab,
                            std::vector<eng::Ref<PlayerHeartScript>>& hearts) {
    if (container) AnimationHelper::ClearChildren(&container->transform());
    hearts.clear();
    const auto& basic = GameManager::Instance().PlayerBasic;
    // A negative maximum counts as zero, which gives an empty row.
    int n = basic.HPMax > 0 ? basic.HPMax : 0;
    if (container) container->SetSize({n * 80.f + 70.f, 240.f});
    float s = n < 6 ? 0.7f : 0.6f;
    // Without a template the container is still resized, but no hearts are made.
    for (int i = 0; i < n && heartPrefab.tpl; ++i) {
        auto* obj = eng::GameObject::Instantiate(*heartPrefab.tpl, container ? container->gameObject() : nullptr);
        obj->name = "Heart" + std::to_string(i + 1);
        // Left to right from the container's top-left corner.
        obj->transform().SetLocalPosition({75.f + 80.f * i, -120.f, 0});
        obj->transform().SetLocalScale({s, s, 1});
        auto* heart = obj->GetComponent<PlayerHeartScript>();
        if (heart) heart->Init(i < basic.HP, false);
        hearts.emplace_back(heart);
    }
}
