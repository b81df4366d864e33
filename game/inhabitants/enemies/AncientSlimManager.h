#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "game/inhabitants/enemies/EnemyBase.h"

class GemBase;

namespace eng {
class ParticleSystem;
}

// The boss: several lives, each hurt only by one gem colour; a spent life
// stuns it until its next turn, the last one ends in a blast that hurts the
// monsters around it.
class AncientSlimManager : public EnemyBase {
public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::ParticleSystem> stunPs;
    // Hit points of each life, in order.
    std::vector<std::int32_t> Hps;
    eng::Ref<eng::ParticleSystem> exploPs;
    eng::AudioClipRef exploClip;
    // The stage's gem kinds in the order the lives use their colours.
    std::vector<eng::TemplateRef<GemBase>> gemlist;
    std::int32_t hpIndex = 0;
    std::int32_t gemIndex = 0;
    // Stunned: the next turn starts the next life.
    bool needChangeGem = false;
    bool deadExploFinished = true;

    void Init() override;
    eng::Routine Action(int index) override;
    AttackResult DirectDamage(ObjectBase* source, ObjectTypeEnum sourceType, const BattleActiveResult& AR,
                              bool IgnoreSource) override;
    void PlayWoundAnimation(const AttackResult& ar) override;
    bool WoundAnimationFinished() override { return deadExploFinished; }
    bool CheckAttackRange(int xrange, int xdir, int yrange, int ydir) override;
    void StartAttack(float& ReadyTime, float& FinishTime) override;
    void PlayAnimation(LiveAnimStatus status) override;
    void ShowInfo() override;
    eng::GameObject* VsShowObject(const std::string& layerName, int layerOrder) override;

    // The kind of a gem template (None when it is not a board object).
    static ObjectTypeEnum GemKind(const eng::TemplateRef<GemBase>& gem);

    void Fields(eng::FieldIO& io) override;

private:
    eng::Routine deadExplo();
    eng::Routine BaseAction(int index) { return EnemyBase::Action(index); }
};
