/*
 * Chooses what the stage spawns next: the first wave found Active supplies the group, and one
 * random roll picks a template from it.
 */
#include "game/stages/scripts/Stage_1_21_Script.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Random.h"
#include "game/inhabitants/enemies/EnemyBase.h"

LIUYAN_COMPONENT(Stage_1_21_Script)

std::vector<eng::TemplateRef<ObjectBase>> Stage_1_21_Script::CheckEnemy(int, int enemylive) {
    if (enemylive >= EnemySameTime) return {};
    EnemyStageContent* wave = nullptr;
    for (auto& w : enemies) {
        EnemyWaves::checkStatus(w, EnemyBorn, EnemyKill, Round);
        if (w.Status == EnemyContentStatus::Active) {
            wave = &w;
            break;
        }
    }
    if (!wave) return {};
    const int r = eng::Random::Range(0, 100);
    for (const auto& c : wave->EnemyGroup)
        if (c.rate.x <= r && r <= c.rate.y) return {c.enemy};
    // A roll outside the rate bands yields one empty reference, not the empty list returned above.
    return {eng::TemplateRef<ObjectBase>{}};
}
