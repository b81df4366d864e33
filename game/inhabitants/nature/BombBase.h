#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "game/battle/BattleEnums.h"
#include "game/inhabitants/nature/NatureBase.h"

class PlayerBase;
namespace eng {
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace eng

// What both bombs share: the countdown on the bomb, the turn that waits for
// the blast, the blast's start and its spreading ring by ring. The kinds
// decide when the countdown ticks and what a ring does to each object.
class BombBase : public NatureBase {
public:
    eng::Ref<eng::ParticleSystem> ps;
    eng::Ref<eng::Text> CDText;
    eng::AudioClipRef CDClip;
    eng::Ref<eng::GameObject> explo1;
    eng::Ref<eng::GameObject> explo2;
    eng::TemplateRef<eng::SpriteRenderer> exploWound;
    eng::AudioClipRef exploClip;
    std::int32_t time = 10;
    std::int32_t range = 9;
    AttackMapType mapType = AttackMapType::Square;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    // Exactly three tags: countdown, radius, unused. Anything else keeps the defaults.
    void SetTag(const std::vector<std::int32_t>& tags) override;
    // Blast pictures hidden, countdown shown.
    void Init() override;
    bool CheckRunning() override { return true; }
    void ShowInfo() override;
    void OnDestroy() override;

    eng::Routine explo();
    eng::Routine destory();
    eng::Routine RunningOver(float delay);

    // Seconds between two rings of a blast of radius r (none for r <= 0).
    static float RingDelay(int r);

protected:
    BombBase() = default;

    void ShowCountdown();
    // The tick's particles and sound.
    void PlayTick();
    // The turn ends only when FinishTurn reports it.
    void BeginTurn();
    // At 0 the blast takes the turn, otherwise the turn ends after `delay`.
    void ExplodeOrPass(float delay);
    // Reports this bomb's turn once; also when another blast removes it mid-turn.
    void FinishTurn();

    // Called once the bomb has left the board, before the first ring.
    virtual void BlastStarted(int bx, int by) {
        (void)bx;
        (void)by;
    }
    // One live object of the current ring.
    virtual void BlastReach(ObjectBase* o, BattleManager* bm) = 0;
    virtual void BlastOver(BattleManager* bm) { (void)bm; }
    // Whether the bomb tells the board it left, so the refill fills its cell.
    virtual bool ReportsOwnRemoval() const { return false; }

    // 99 damage; the piece stays on the board.
    void HitPlayer(PlayerBase* player);
    // Blast effect on the object, which shrinks and is removed after 2 s.
    void Sweep(ObjectBase* o, bool callManager);

private:
    bool turnPending_ = false;
    eng::Ref<BattleManager> turnManager_;
};
